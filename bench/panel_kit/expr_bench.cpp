// The curve language at the waveform's default expression: one frame's 4,096
// positions evaluated from the compiled program, against the same formula
// written in C++.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "panel_kit/expr/expr.h"

namespace {

using Clock = std::chrono::steady_clock;

// Median of `runs` timings of f, in microseconds.
double median_us(int runs, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    // With 301 runs this is index 150, the true middle sample; an even count would give the upper
    // of the two middle ones. It needs at least one run.
    return t[t.size() / 2];
}

}  // namespace

int main() {
    constexpr std::size_t kPositions = 4096;
    const char* text = "0.5 * sin(6.28 * x - 1.2 * t) + 0.25 * sin(12.6 * x + 0.7 * t)";
    auto program = zyv::panel_kit::compile_expr(text);
    if (!program) {
        std::fprintf(stderr, "expr bench: %s\n",
                     zyv::panel_kit::expr_error_text(program.error()).c_str());
        return 1;
    }
    std::vector<float> xs(kPositions), ours(kPositions), native(kPositions);
    // Dividing by kPositions - 1 makes both ends exact: xs[0] is 0 and xs[4095] is 1.
    for (std::size_t i = 0; i < kPositions; ++i) xs[i] = float(i) / float(kPositions - 1);
    // The read through a volatile keeps the compiler from treating the start time as a known
    // constant and working out parts of the native formula in advance.
    volatile float time = 1.75f;
    float t = time;

    auto run_ours = [&] {
        zyv::panel_kit::eval_expr_many(**program, xs.data(), ours.data(), kPositions, t);
        // Both lambdas advance the same t, so no two successive calls evaluate the same instant.
        t += 0.016f;
    };
    auto run_native = [&] {
        for (std::size_t i = 0; i < kPositions; ++i) {
            const float x = xs[i];
            native[i] =
                0.5f * std::sin(6.28f * x - 1.2f * t) + 0.25f * std::sin(12.6f * x + 0.7f * t);
        }
        t += 0.016f;
    };
    // These untimed pairs warm caches and code paths before either side is measured.
    for (int i = 0; i < 20; ++i) run_ours(), run_native();
    const double a = median_us(301, run_ours);
    const double b = median_us(301, run_native);
    // Both write the same curve at the same instant.
    t = time;
    run_ours();
    // run_ours has just moved t from 1.75 to about 1.766; without this second reset the curves
    // would be compared at different instants.
    t = time;
    run_native();
    double diff = 0;
    for (std::size_t i = 0; i < kPositions; ++i)
        diff = std::max(diff, double(std::abs(ours[i] - native[i])));
    if (diff > 1e-3) {
        std::fprintf(stderr, "expr bench: the program and the formula differ by %g\n", diff);
        return 1;
    }
    fmt::print(
        "panel_kit/expr-eval: {:.1f} us ratio {:.2f} vs native ({} positions, native {:.1f} us)\n",
        a, a / b, kPositions, b);
    return 0;
}
