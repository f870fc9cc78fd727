// The cost of rendering a preset through its own host process:
//
//   milkdrop/render-640x360: milliseconds per published frame of a renderer
//                            in a host process (frames read back, copied
//                            through the shared ring and taken by the owner),
//                            against the same preset on a render thread in
//                            this process ("projectm-direct").
//
// Both run unpaced (a frame rate far above what llvmpipe reaches) for three
// seconds after their first frame, one after the other, three rounds each;
// the figure is the median of the rounds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>

#include "milkdrop/host.h"
#include "milkdrop/memory_feed.h"
#include "milkdrop/render_thread.h"
#include "milkdrop/renderer.h"

using namespace zyv::milkdrop;
using Clock = std::chrono::steady_clock;

namespace {

// A preset with a moving wave, so every frame has work in it.
const char* kPreset = R"([preset00]
fDecay=0.96
zoom=1.01
rot=0.01
warp=0.5
nWaveMode=2
fWaveAlpha=1.0
wave_r=0.4
wave_g=0.8
wave_b=1.0
ob_size=0.02
ob_a=1.0
per_frame_1=wave_r = 0.5 + 0.5*sin(time*1.3);
per_frame_2=rot = 0.02*sin(time);
)";

// Milliseconds a frame; nothing when the renderer failed before its first frame.
std::optional<double> ms_per_frame(bool host, const std::filesystem::path& preset) {
    auto feed = std::make_shared<MemoryFeed>();
    RendererConfig c;
    c.initial_preset = preset;
    c.feed = feed;
    c.fps = 1000;
    c.width = 640;
    c.height = 360;
    MilkdropRenderer r = host ? start_renderer(std::move(c)) : start_renderer_in_process(std::move(c));
    std::vector<float> block(1920, 0.0f);
    std::optional<RenderedFrame> first;
    while (!(first = latest_frame(r, 0))) {
        RendererStatus status = renderer_status(r);
        if (auto* failed = std::get_if<StatusFailed>(&status)) {
            std::fprintf(stderr, "milkdrop renderer failed: %s\n", failed->message.c_str());
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    auto t0 = Clock::now();
    std::uint64_t seq0 = first->seq, seq = seq0;
    while (Clock::now() - t0 < std::chrono::seconds(3)) {
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = float((i * 7919 + seq) % 200) / 400.0f - 0.25f;
        feed->push(block);
        if (auto f = latest_frame(r, seq)) seq = f->seq;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    stop_renderer(r);
    wait_renderer_stopped(r);
    return seq > seq0 ? elapsed / double(seq - seq0) : elapsed;
}

}  // namespace

int main(int argc, char**) {
    zyv::milkdrop::testing::set_host_program(ZYV_MILKDROP_HOST);
    char dir[] = "/tmp/zyv-milkdrop-bench-XXXXXX";
    if (!::mkdtemp(dir)) return 1;
    // Only the folder mkdtemp made, by its prefix, is taken away.
    const auto remove_own = [&dir] {
        if (std::string_view(dir).starts_with("/tmp/zyv-milkdrop-bench-"))
            std::filesystem::remove_all(dir);
    };
    std::filesystem::path preset = std::filesystem::path(dir) / "wave.milk";
    std::ofstream(preset) << kPreset;
    std::vector<double> hosted, direct;
    for (int round = 0; round < 3; ++round) {
        auto d = ms_per_frame(false, preset);
        auto h = argc < 2 ? ms_per_frame(true, preset) : d;
        if (!d || !h) {
            remove_own();
            return 1;
        }
        hosted.push_back(*h);
        direct.push_back(*d);
    }
    remove_own();
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    double h = median(hosted), d = median(direct);
    std::printf("milkdrop/render-640x360: %.2f ms ratio %.3f vs projectm-direct\n", h, h / d);
    return 0;
}
