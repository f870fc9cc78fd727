// The per-frame cost of the signal path, measured in one run against
// references of the same run (ratios are ours over the reference):
//
//   viz/spectrum-2048: a 2048-point spectrum for a counter value the feed has
//                      not seen (128 new values pushed, then the spectrum
//                      asked for), against FFTW's planned 2048-point real
//                      transform alone on a prepared buffer.
//   viz/spectrum-2048-frame: the same spectrum against the 16.7 ms of a
//                      60 Hz frame, the unit in which a person sees a
//                      visualizer late. The aim is this one: under 1 % of a
//                      frame. The analyser is its own complex radix-2
//                      transform, pinned to the bit so that every build reads
//                      the same spectra, and keeps FFTW's planner (2 MB of
//                      pages) out of the program; it does about twice
//                      FFTW's work (real input as complex) with half its
//                      vector width, and the few µs that costs are far below
//                      anything a frame shows.
//   viz/router-tick-64: one router tick that sees new audio (the spectrum
//                      plus 64 signals of all five kinds), against that
//                      spectrum alone.
//
// Each figure is the median over 201 batches of 50 runs, the three
// measured in turn; the slowest batch is given beside it.

#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "services/player/analysis_feed.h"
#include "viz/signals/signal_router.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double median_us, slowest_us;
};

// The median time of one run of each, in µs, and that of the slowest batch.
// Their batches take turns, so a busy moment of the machine weighs on every
// figure alike and the ratios stay put.
std::vector<Timing> timings_us(const std::vector<std::function<void()>>& runs) {
    constexpr int kBatches = 201, kRuns = 50;
    for (const auto& run : runs)
        for (int i = 0; i < kRuns; ++i) run();  // warm
    std::vector<std::vector<double>> us(runs.size());
    for (auto& u : us) u.reserve(kBatches);
    for (int b = 0; b < kBatches; ++b) {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const auto t0 = Clock::now();
            for (int i = 0; i < kRuns; ++i) runs[r]();
            us[r].push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() /
                            kRuns);
        }
    }
    std::vector<Timing> out;
    for (auto& u : us) {
        std::sort(u.begin(), u.end());
        out.push_back({u[kBatches / 2], u.back()});
    }
    return out;
}

std::vector<float> music(std::size_t frames, std::size_t from) {
    std::vector<float> v(2 * frames);
    for (std::size_t f = 0; f < frames; ++f) {
        const double t = double(from + f) / 48000.0;
        v[2 * f] = float(0.5 * std::sin(2 * M_PI * 60 * t) + 0.2 * std::sin(2 * M_PI * 3000 * t));
        v[2 * f + 1] = float(0.4 * std::sin(2 * M_PI * 440 * t));
    }
    return v;
}

}  // namespace

int main() {
    using namespace zyv;
    constexpr int n = 2048;

    float* in = fftwf_alloc_real(n);
    fftwf_complex* out = fftwf_alloc_complex(n / 2 + 1);
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    const auto block = music(n, 0);
    for (int i = 0; i < n; ++i) in[i] = block[std::size_t(2 * i)];
    const auto fftw_run = [&] { fftwf_execute(plan); };

    auto feed = services::analysis_feed_new();
    feed->push(music(4096, 0));
    const auto chunk = music(64, 0);
    const auto spectrum_run = [&] {
        feed->push(chunk);
        auto s = feed->spectrum(n);
        if (!s) std::abort();
    };

    // 64 signals, the five kinds in turn, over several bands.
    std::vector<core::Signal> pool;
    for (std::uint64_t i = 0; i < 64; ++i) {
        core::Signal s;
        s.id = i + 1;
        const float lo = 30.0f * std::pow(1.9f, float(i % 10));
        switch (i % 5) {
            case 0: s.source = {core::Source::Kind::band, lo, lo * 3}; break;
            case 1: s.source = {core::Source::Kind::level}; break;
            case 2: s.source = {core::Source::Kind::onset, lo, lo * 2}; break;
            case 3:
                s.source = {core::Source::Kind::trigger, lo, lo * 2};
                s.threshold = 0.5f;
                break;
            default: s.source = {core::Source::Kind::aggregate, 30, 120, i, 0.5f}; break;
        }
        s.smooth = float(i % 4) / 3.0f;
        pool.push_back(s);
    }
    auto now = Clock::time_point(std::chrono::seconds(100));
    auto router = viz::signal_router_with_feed(pool, feed, [&] { return now; });
    const auto tick_run = [&] {
        feed->push(chunk);
        now += std::chrono::milliseconds(4);
        if (!router->signal_value(1)) std::abort();
    };

    const auto us = timings_us({fftw_run, spectrum_run, tick_run});
    const double fftw = us[0].median_us, spectrum = us[1].median_us, tick = us[2].median_us;
    constexpr double kFrameUs = 1e6 / 60.0;

    std::printf(
        "viz/spectrum-2048: %.2f µs ratio %.3f vs fftw-r2c-2048 (slowest batch %.2f µs; a "
        "comparison, the aim is spectrum-2048-frame's)\n",
        spectrum, spectrum / fftw, us[1].slowest_us);
    std::printf(
        "viz/spectrum-2048-frame: %.2f µs ratio %.5f vs frame-60hz (aim: under 0.01, a hundredth "
        "of a frame; slowest batch %.2f µs, ratio %.5f)\n",
        spectrum, spectrum / kFrameUs, us[1].slowest_us, us[1].slowest_us / kFrameUs);
    std::printf("viz/router-tick-64: %.2f µs ratio %.3f vs spectrum-2048 (slowest batch %.2f µs)\n",
                tick, tick / spectrum, us[2].slowest_us);
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
    return 0;
}
