// The network path's resampler: lengths, copies and its flat response at
// the ends. Its agreement with numpy is checked in the network suite.

#include "acoustic/resample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zyv::acoustic {
namespace {

TEST(ResampleMono, LengthsAndTrivialCases) {
    struct Case {
        std::size_t n;
        std::uint32_t from, to;
        std::size_t out;
    };
    const Case cases[] = {{48000, 48000, 32000, 32000}, {44100, 44100, 32000, 32000},
                          {1000, 8000, 32000, 4000},    {7, 44100, 32000, 5},
                          {100, 0, 32000, 0},           {100, 44100, 0, 0},
                          {0, 44100, 32000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(resample_mono(std::vector<float>(c.n, 0.25f), c.from, c.to).size(), c.out)
            << c.n << " " << c.from << "->" << c.to;
    const std::vector<float> x = {0.1f, -0.2f, 0.3f};
    EXPECT_EQ(resample_mono(x, 32000, 32000), x);
}

TEST(ResampleMono, AConstantStaysConstantToTheLastSample) {
    // 44101 Hz has no short period of phases, so it takes the per-sample path.
    for (std::uint32_t from : {48000u, 44100u, 44101u, 8000u}) {
        const auto out = resample_mono(std::vector<float>(from / 10, 0.5f), from, 32000);
        ASSERT_FALSE(out.empty());
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], 0.5f, 1e-6) << from << " at " << i;
    }
}

TEST(ResampleMono, ATonePassesBelowTheCutOffAndStopsAboveIt) {
    auto tone = [](double hz, std::uint32_t rate, std::size_t n) {
        std::vector<float> x(n);
        for (std::size_t i = 0; i < n; ++i)
            x[i] = float(std::sin(2 * M_PI * hz * double(i) / rate));
        return x;
    };
    auto rms = [](const std::vector<float>& v) {
        double s = 0;
        for (std::size_t i = v.size() / 4; i < 3 * v.size() / 4; ++i) s += double(v[i]) * v[i];
        return std::sqrt(s / double(v.size() / 2));
    };
    EXPECT_NEAR(rms(resample_mono(tone(1000, 48000, 48000), 48000, 32000)), std::sqrt(0.5), 0.01);
    // 20 kHz lies above 16 kHz, the new Nyquist frequency.
    EXPECT_LT(rms(resample_mono(tone(20000, 48000, 48000), 48000, 32000)), 0.01);
}

}  // namespace
}  // namespace zyv::acoustic
