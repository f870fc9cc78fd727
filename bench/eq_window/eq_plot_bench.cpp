// One frame of the equaliser window's plot at 600 x 150 px: an analyzer step
// over a fresh 8k spectrum (96 bars from their bin ranges), the 192-point
// response of ten shaped bands at 48 kHz, and the wave look, grid and curve
// turned into the reused vertex list the plot item hands the scene graph.
// Checks that no buffer grows after the first frame; the reference is a
// 1 ms share of the frame.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/eq_window/eq_plot.h"
#include "app/eq_window/eq_plot_item.h"
#include "playback/dsp/eq.h"

int main() {
    namespace ew = zyv::eq_window;
    using Clock = std::chrono::steady_clock;
    const std::vector<float> gains = {3, -2, 1, 0, 4, -6, 2, 5, -3, 1};
    auto eq = zyv::playback::eq_from_settings(true, gains, {}, {});
    constexpr std::size_t kFft = 8192;
    // Two spectra swapped each frame, so every step sees a fresh counter.
    std::vector<std::shared_ptr<const std::vector<float>>> spectra;
    for (int s = 0; s < 2; ++s) {
        std::vector<float> m(kFft / 2);
        for (std::size_t i = 0; i < m.size(); ++i)
            m[i] = float(0.5 + 0.5 * std::sin(double(i) * 0.01 + s)) * 0.1f;
        spectra.push_back(std::make_shared<const std::vector<float>>(std::move(m)));
    }
    ew::Analyzer analyzer(zyv::core::AnalyzerStyle::wave, kFft, 0.0);
    ew::PlotFrame plot;
    std::vector<ew::PlotVertex> vertices;
    const ew::PlotColors colors{QColor(0x6d, 0x8c, 0xff), QColor(0x90, 0x90, 0x90)};
    constexpr float kW = 600, kH = 150;
    auto frame = [&](int i) {
        ew::AnalyzerFeed feed;
        feed.rate = 48000;
        feed.generation = std::uint64_t(i);
        feed.spectrum = [&spectra, i](std::size_t) { return spectra[std::size_t(i % 2)]; };
        analyzer.step(feed, i / 60.0);
        plot.eq_on = true;
        for (std::size_t k = 0; k < ew::kCurvePoints; ++k) {
            const float x = float(k) / float(ew::kCurvePoints - 1);
            const float db = eq->response_db(48000, ew::freq_at(x));
            plot.curve[k] = {x * kW, std::clamp(0.5f - db / 36.0f, 0.0f, 1.0f) * kH};
        }
        ew::plot_vertices(plot, analyzer.levels(), analyzer.mode(), kW, kH, colors, vertices);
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
        "eq_window/plot-frame: %.1f µs ratio %.4f vs target-1000 (%zu vertices, vertex buffer "
        "regrown in %d of %d frames after the first)\n",
        median, median / 1000.0, vertices.size(), regrown, kFrames);
    return regrown == 0 ? 0 : 1;
}
