// What a steady frame of a panel shader costs on the UI thread before the
// draw, against a fixed target of 30 µs:
//
//   shader_paint/paint-step: the draw state looked up with a bound file
//       (checked at most every 0.5 s, unchanged, so never read), the build
//       key over the text, origin, pool revision and cover, four routed
//       slots from a router over a fed analysis feed, and user_meta.
//
// The figure is a median over 201 batches of 200 frames.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/panel_shader.h"
#include "services/player/analysis_feed.h"
#include "viz/signals/shader_slots.h"
#include "viz/signals/signal_router.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace pa = zyv::panel_api;

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    std::string made = (std::filesystem::temp_directory_path() / "zyv-bench-paint-XXXXXX").string();
    if (!mkdtemp(made.data())) return 1;
    const std::filesystem::path dir = made;
    const std::string source(pa::BUILTIN_SHADERS[0].source);
    std::ofstream(dir / "plasma.wgsl") << source;

    pa::ShaderSurfaceSetting setting;
    setting.source = source;
    setting.path = dir / "plasma.wgsl";
    std::vector<zyv::core::Signal> pool;
    for (std::uint64_t id = 1; id <= 4; ++id) {
        zyv::core::Signal s;
        s.id = id;
        s.source.lo = 30.0f * float(id);
        s.source.hi = 120.0f * float(id);
        pool.push_back(s);
        setting.routes.push_back(zyv::core::Route{true, id, zyv::viz::slot_target_id(id - 1)});
    }
    auto feed = std::make_shared<zyv::services::AnalysisFeed>();
    auto router = zyv::viz::signal_router_with_feed(pool, feed);
    std::vector<float> tone(2048);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = float(std::sin(0.05 * double(i)));

    const zyv::panel_kit::Clock& clock = zyv::panel_kit::steady_clock();
    float sink = 0;
    auto frame = [&] {
        const pa::PanelShaderFrame step = pa::begin_panel_shader_frame(
            1, 1, setting, [] { return std::uint64_t(0); }, clock);
        const auto slots = zyv::viz::compute_slot_values(setting.manual, setting.routes, *router);
        const auto meta = pa::shader_user_meta(1);
        sink += slots.values[0] + meta[4] + float(step.build_key & 1);
    };
    for (int i = 0; i < 50; ++i) frame();
    std::vector<double> us;
    for (int b = 0; b < 201; ++b) {
        // New audio between batches, as the player pushes it every 16 ms.
        feed->push(tone);
        const auto t0 = Clock::now();
        for (int i = 0; i < 200; ++i) frame();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / 200);
    }
    const double m = median(us);
    std::printf("shader_paint/paint-step: %.2f µs ratio %.3f vs target-30\n", m, m / 30.0);
    if (dir.filename().string().starts_with("zyv-bench-paint-")) std::filesystem::remove_all(dir);
    return sink == -1.0f ? 2 : 0;
}
