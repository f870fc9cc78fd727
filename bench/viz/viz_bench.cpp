// The per-frame cost of the signal path, measured in one run against
// references of the same run (ratios are ours over the reference):
//
//   viz/spectrum-2048: a 2048-point spectrum for a counter value the feed has
//                      not seen (128 new values pushed, then the spectrum
//                      asked for), against FFTW's planned 2048-point real
//                      transform alone on a prepared buffer.
//   viz/router-tick-64: one router tick that sees new audio (the spectrum
//                      plus 64 signals of all five kinds), against that
//                      spectrum alone.
//
// Each figure is the median over 201 batches of 50 runs, the three
// measured in turn.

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

// The median time of one run of each, in µs. Their batches take turns, so
// a busy moment of the machine weighs on every figure alike and the ratios
// stay put.
std::vector<double> medians_us(const std::vector<std::function<void()>>& runs) {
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
    std::vector<double> medians;
    for (auto& u : us) {
        std::nth_element(u.begin(), u.begin() + kBatches / 2, u.end());
        medians.push_back(u[kBatches / 2]);
    }
    return medians;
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

    const auto us = medians_us({fftw_run, spectrum_run, tick_run});
    const double fftw = us[0], spectrum = us[1], tick = us[2];

    std::printf("viz/spectrum-2048: %.2f µs ratio %.3f vs fftw-r2c-2048\n", spectrum,
                spectrum / fftw);
    std::printf("viz/router-tick-64: %.2f µs ratio %.3f vs spectrum-2048\n", tick, tick / spectrum);
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
    return 0;
}
