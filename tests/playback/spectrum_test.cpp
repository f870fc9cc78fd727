// The shared magnitude analyser against a direct DFT, and the band layout.

#include "playback/dsp/spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace zyv::playback {
namespace {

TEST(SpectrumAnalyzer, MatchesADirectTransformOfTheWindowedFrame) {
    for (std::size_t size : {512u, 2048u}) {
        std::mt19937 gen(7);
        std::uniform_real_distribution<float> dist(-1, 1);
        std::vector<float> x(size + 100);  // longer than a frame: only the first size count
        for (float& v : x) v = dist(gen);
        auto analyzer = spectrum_analyzer_new(size);
        const auto& m = spectrum_analyzer_run(analyzer, x);
        ASSERT_EQ(m.size(), size / 2);
        double wsum = 0;
        std::vector<double> w(size);
        for (std::size_t i = 0; i < size; ++i) {
            w[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(size - 1));
            wsum += w[i];
        }
        EXPECT_NEAR(analyzer.window_sum(), wsum, wsum * 1e-6);
        for (std::size_t k : {std::size_t(0), std::size_t(1), size / 7, size / 2 - 1}) {
            std::complex<double> acc = 0;
            for (std::size_t i = 0; i < size; ++i)
                acc += double(x[i]) * w[i] *
                       std::polar(1.0, -2 * std::numbers::pi * double(k * i) / double(size));
            EXPECT_NEAR(m[k], 2 * std::abs(acc) / wsum, 1e-4) << "size " << size << " bin " << k;
        }
    }
}

TEST(SpectrumAnalyzer, AFullScaleSineOnABinReadsItsAmplitudeAndShortInputIsPadded) {
    constexpr std::size_t n = 2048;
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = 0.5f * float(std::sin(2 * std::numbers::pi * 100.0 * double(i) / double(n)));
    auto analyzer = spectrum_analyzer_new(n);
    auto m = spectrum_analyzer_run(analyzer, x);
    EXPECT_NEAR(m[100], 0.5f, 0.01f);
    EXPECT_LT(m[300], 1e-4f);
    // Half a frame: the rest counts as silence, not as what the last run left.
    std::vector<float> half(x.begin(), x.begin() + n / 2);
    auto padded = spectrum_analyzer_run(analyzer, half);
    std::vector<float> zeros(n, 0.0f);
    std::copy(half.begin(), half.end(), zeros.begin());
    auto again = spectrum_analyzer_new(n);
    auto full = spectrum_analyzer_run(again, zeros);
    EXPECT_EQ(padded, full);
}

TEST(SpectrumBands, Layouts) {
    struct Case {
        std::size_t count;
        std::uint32_t rate;
        std::size_t bins;
        float low, high;
        std::vector<BinRange> bands;
    };
    const Case cases[] = {
        {2, 1000, 10, 50, 450, {{1, 3}, {3, 9}}},
        // Every edge below the first bin: each band still holds bin 1.
        {3, 1000, 10, 10, 20, {{1, 2}, {1, 2}, {1, 2}}},
        // Above half the rate: the end stops at the last bin.
        {1, 1000, 10, 100, 1000, {{2, 10}}},
        // A lower edge past the last bin starts at the last bin.
        {1, 1000, 10, 600, 800, {{9, 10}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spectrum_bands(c.count, c.rate, c.bins, c.low, c.high), c.bands)
            << c.count << " bands " << c.low << ".." << c.high;
}

TEST(SpectrumBands, TheSketchLayoutCoversItsRangeWithoutGapsOrBinZero) {
    const auto bands = spectrum_bands(28, 44100, 1024, 40, 16000);
    ASSERT_EQ(bands.size(), 28u);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_GE(bands[i].start, 1u);
        EXPECT_LT(bands[i].start, bands[i].end);
        if (i > 0) {
            EXPECT_LE(bands[i].start, bands[i - 1].end) << i;
        }
    }
    // 40 Hz sits in bin 1 of 21.5 Hz bins, 16 kHz at bin 743.
    EXPECT_EQ(bands.front().start, 1u);
    EXPECT_EQ(bands.back().end, 743u);
}

}  // namespace
}  // namespace zyv::playback
