// One seek strip frame: a 1920 px line for a ten-minute remote track with 64
// loaded ranges, 200 bookmarks, 100 cues and a running A-B loop, painted
// into the reused shapes and turned into the reused vertex list the strip
// item hands the scene graph. Checks that no buffer grows after the first
// frame (the program's allocator replaces operator new, so buffers are
// watched instead of calls); the reference is the 2 ms frame budget.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "panels/transport/seek/seek_config.h"
#include "panels/transport/seek/seek_paint.h"
#include "panels/transport/seek/seek_strip_item.h"

int main() {
    namespace sk = zyv::panels::transport::seek;
    using Clock = std::chrono::steady_clock;
    std::vector<std::pair<float, float>> loaded;
    for (int i = 0; i < 64; ++i) loaded.emplace_back(i / 64.0f, i / 64.0f + 0.01f);
    std::vector<float> bookmarks, cues;
    for (int i = 0; i < 200; ++i) bookmarks.push_back(i / 200.0f);
    for (int i = 0; i < 100; ++i) cues.push_back(i / 100.0f + 0.003f);
    const sk::SeekConfig config = sk::seek_config_default();
    const sk::StripBounds bounds{0, 0, 1920, 24};
    const sk::StripColors colors{QColor(0x6d, 0x8c, 0xff), QColor(0xff, 0xff, 0xff),
                                 QColor(0x10, 0x10, 0x10), QColor(0x90, 0x90, 0x90)};
    sk::SeekPaint paint;
    std::vector<sk::StripVertex> vertices;
    auto frame = [&](int i) {
        sk::LineInputs in;
        in.loaded = loaded;
        in.played = float(i % 600) / 600.0f;  // a second a frame through ten minutes
        in.ab = sk::AbFractions{0.25f, 0.5f};
        in.bookmarks = bookmarks;
        in.cues = cues;
        const sk::SeekLook look = sk::seek_look(config, false, i / 60.0);
        paint.clear();
        sk::paint_seek_line(bounds, look, in, paint);
        sk::strip_vertices(paint, colors, vertices);
    };
    frame(0);
    const auto* first_data = vertices.data();
    const auto first_capacity = vertices.capacity();
    int regrown = 0;
    constexpr int kFrames = 2000;
    std::vector<double> us;
    us.reserve(kFrames);
    for (int i = 1; i <= kFrames; ++i) {
        const auto t0 = Clock::now();
        frame(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        if (vertices.data() != first_data || vertices.capacity() != first_capacity) ++regrown;
    }
    std::sort(us.begin(), us.end());
    const double median = us[us.size() / 2];
    std::printf(
        "transport_panels/seek-frame: %.1f µs ratio %.4f vs target-2000 (%zu vertices, vertex "
        "buffer regrown in %d of %d frames after the first)\n",
        median, median / 2000.0, vertices.size(), regrown, kFrames);
    return regrown == 0 ? 0 : 1;
}
