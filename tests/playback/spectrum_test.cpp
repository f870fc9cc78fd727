// The shared magnitude analyser against a direct DFT, and the band layout.

#include "playback/dsp/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <utility>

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
        // The reference is computed in double precision, so the tolerances below mostly cover the
        // analyser's own float rounding.
        double wsum = 0;
        std::vector<double> w(size);
        for (std::size_t i = 0; i < size; ++i) {
            // Dividing by size - 1 rather than size makes the window symmetric, with zeros at both
            // ends. The analyser's window has to use the same form for the sums to agree.
            w[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(size - 1));
            wsum += w[i];
        }
        EXPECT_NEAR(analyzer.window_sum(), wsum, wsum * 1e-5);
        // Samples the constant term, its neighbour, a bin in the middle (73 or 292) and the last
        // one returned. The bin at half the rate is not part of the result, which holds size / 2
        // values.
        for (std::size_t k : {std::size_t(0), std::size_t(1), size / 7, size / 2 - 1}) {
            std::complex<double> acc = 0;
            for (std::size_t i = 0; i < size; ++i)
                acc += double(x[i]) * w[i] *
                       std::polar(1.0, -2 * std::numbers::pi * double(k * i) / double(size));
            // A real sine splits its amplitude between a bin and its mirror image, hence the
            // factor 2. Dividing by the window sum undoes the window's attenuation, so a sine
            // reads its own amplitude.
            EXPECT_NEAR(m[k], 2 * std::abs(acc) / wsum, 1e-4) << "size " << size << " bin " << k;
        }
    }
}

TEST(SpectrumAnalyzer, AFullScaleSineOnABinReadsItsAmplitudeAndShortInputIsPadded) {
    constexpr std::size_t n = 2048;
    std::vector<float> x(n);
    // Exactly 100 cycles fit into the frame, so the peak falls on bin 100, and bin 300 is far
    // enough away to read almost nothing.
    for (std::size_t i = 0; i < n; ++i)
        x[i] = 0.5f * float(std::sin(2 * std::numbers::pi * 100.0 * double(i) / double(n)));
    auto analyzer = spectrum_analyzer_new(n);
    // The analyser now holds a full frame of sine. Running it again on half a frame would expose
    // any old samples left in the second half.
    auto m = spectrum_analyzer_run(analyzer, x);
    EXPECT_NEAR(m[100], 0.5f, 0.01f);
    EXPECT_LT(m[300], 1e-4f);
    // Half a frame: the rest counts as silence, not as what the last run left.
    std::vector<float> half(x.begin(), x.begin() + n / 2);
    auto padded = spectrum_analyzer_run(analyzer, half);
    std::vector<float> zeros(n, 0.0f);
    std::copy(half.begin(), half.end(), zeros.begin());
    // A fresh analyser has no earlier run to remember, so its result on the written-out zeros is
    // the reference, and the two must be equal without a tolerance.
    auto again = spectrum_analyzer_new(n);
    auto full = spectrum_analyzer_run(again, zeros);
    EXPECT_EQ(padded, full);
}

TEST(SpectrumAnalyzer, SilenceAndTheWindowEnds) {
    auto analyzer = spectrum_analyzer_new(512);
    // The window is 0.5 - 0.5 * cos, which is zero at the first and last sample, where the cosine
    // is 1.
    EXPECT_EQ(analyzer.window().front(), 0.0f);
    EXPECT_EQ(analyzer.window().back(), 0.0f);
    const auto& m = spectrum_analyzer_run(analyzer, std::vector<float>(512, 0.0f));
    EXPECT_EQ(m, std::vector<float>(256, 0.0f));
    // A constant reads twice its value in bin 0.
    const auto& dc = spectrum_analyzer_run(analyzer, std::vector<float>(512, 0.25f));
    // Bin 0 sums to the constant times the window sum. It has no mirror bin, yet the factor 2
    // still applies, so 0.25 reads as 0.5.
    EXPECT_NEAR(dc[0], 0.5f, 1e-5f);
}

TEST(SpectrumAnalyzer, ASineBetweenTwoBinsPeaksThereJustBelowItsAmplitude) {
    constexpr std::size_t n = 2048;
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = float(std::sin(2 * std::numbers::pi * 1000.0 * double(i) / 48000.0));
    auto analyzer = spectrum_analyzer_new(n);
    const auto& m = spectrum_analyzer_run(analyzer, x);
    const auto peak = std::max_element(m.begin(), m.end()) - m.begin();
    EXPECT_TRUE(peak == 42 || peak == 43) << peak;  // 1000 * 2048 / 48000 = 42.7
    // Bin 43 is a third of a bin away from the tone, so part of the amplitude goes to its
    // neighbours. The two bounds allow that loss but not a wrong scale.
    EXPECT_LT(m[std::size_t(peak)], 1.0f);
    EXPECT_GT(m[std::size_t(peak)], 0.8f);
}

// The transform step by step as written down: swap into bit-reversed order,
// then per stage and block a twiddle recurrence from (1, 0). The analyser
// runs each stage's recurrence once for all its blocks; the bits must not
// notice, at the smallest and the largest size.
TEST(SpectrumAnalyzer, GivesTheBitsOfTheRadixTwoPassWithItsTwiddleRecurrence) {
    for (std::size_t n : {512u, 16384u}) {
        std::mt19937 gen(11);
        std::uniform_real_distribution<float> dist(-1, 1);
        std::vector<float> x(n);
        for (float& v : x) v = dist(gen);
        auto analyzer = spectrum_analyzer_new(n);
        const auto& w = analyzer.window();
        std::vector<float> re(n), im(n, 0.0f);
        // The input is windowed before reordering and its imaginary part is zero, as the signal is
        // real.
        for (std::size_t i = 0; i < n; ++i) re[i] = x[i] * w[i];
        // Here j is i with its bits reversed, kept up by adding one from the top bit down: set
        // bits are cleared until a clear one is found and set. For 512 points, i = 1, 2, 3 give j
        // = 256, 128, 384.
        for (std::size_t i = 1, j = 0; i < n; ++i) {
            std::size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            // Each pair is met twice, once from either side; swapping only when i is the smaller
            // keeps the second visit from undoing the first.
            if (i < j) {
                std::swap(re[i], re[j]);
                std::swap(im[i], im[j]);
            }
        }
        for (std::size_t len = 2; len <= n; len *= 2) {
            // The float type and this literal are part of what is tested: a step worked out in
            // double could differ in its last bits, and the final comparison is exact.
            const float angle = -6.2831855f / float(len);
            const float sr = std::cos(angle), si = std::sin(angle);
            for (std::size_t k = 0; k < n; k += len) {
                // The twiddle starts again at (1, 0) in each block, so all blocks of a stage go
                // through the same sequence of rounded values. That is why running the recurrence
                // once per stage can give the same bits.
                float tr = 1, ti = 0;
                for (std::size_t j = 0; j < len / 2; ++j) {
                    const std::size_t a = k + j, b = k + j + len / 2;
                    const float vr = re[b] * tr - im[b] * ti, vi = re[b] * ti + im[b] * tr;
                    // The upper value is saved first because both results need it and re[a] is
                    // overwritten next.
                    const float ur = re[a], ui = im[a];
                    re[a] = ur + vr;
                    im[a] = ui + vi;
                    re[b] = ur - vr;
                    im[b] = ui - vi;
                    // Rotates the twiddle by one step. The new real part waits in nr because the
                    // imaginary part still needs the old one.
                    const float nr = tr * sr - ti * si;
                    ti = tr * si + ti * sr;
                    tr = nr;
                }
            }
        }
        const auto& m = spectrum_analyzer_run(analyzer, x);
        std::size_t differing = 0;
        for (std::size_t k = 0; k < n / 2; ++k) {
            // The order of operations matters as much as the formula, since regrouping the factor
            // 2 or the division could change the last bit.
            const float expected =
                2.0f * std::sqrt(re[k] * re[k] + im[k] * im[k]) / analyzer.window_sum();
            // Differences are counted rather than reported one by one, so a failure prints one
            // line instead of up to 8192.
            if (m[k] != expected) ++differing;
        }
        EXPECT_EQ(differing, 0u) << "size " << n;
    }
}

TEST(SpectrumAnalyzerDeathTest, ABadSizeEndsTheProcessWithItsMessage) {
    // Each size breaks the rule in its own way: 256 is a power of two but too small, 1000 is in
    // range but no power of two, and 32768 is too large.
    for (std::size_t size : {256u, 1000u, 32768u})
        EXPECT_DEATH(spectrum_analyzer_new(size),
                     "analyzer size must be a power of two in 512\\.\\.=16384")
            << size;
}

TEST(SpectrumBands, Layouts) {
    struct Case {
        std::size_t count;
        std::uint32_t rate;
        std::size_t bins;
        float low, high;
        // The ranges are half-open: {3, 9} holds bins 3 to 8.
        std::vector<BinRange> bands;
    };
    // In the first case ten bins share 500 Hz, so each is 50 Hz wide. Band edges are spaced by
    // equal ratios: between 50 and 450 the middle edge is 150, which gives the bins 1, 3 and 9.
    const Case cases[] = {
        {2, 1000, 10, 50, 450, {{1, 3}, {3, 9}}},
        // Every edge below the first bin: each band still holds bin 1.
        {3, 1000, 10, 10, 20, {{1, 2}, {1, 2}, {1, 2}}},
        // Above half the rate: the end stops at the last bin.
        {1, 1000, 10, 100, 1000, {{2, 10}}},
        // A lower edge past the last bin starts at the last bin.
        {1, 1000, 10, 600, 800, {{9, 10}}},
        // 20 Hz falls into bin 0 and is raised; 20000 / 24000 * 1024 = 853.3.
        {1, 48000, 1024, 20, 20000, {{1, 853}}},
        // Edges past the integer range and below zero.
        {1, 1000, 10, -5, 1e30f, {{1, 10}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spectrum_bands(c.count, c.rate, c.bins, c.low, c.high), c.bands)
            << c.count << " bands " << c.low << ".." << c.high;
        // A band asked for alone must match its entry in the whole layout, so callers can use
        // either function.
        for (std::size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(spectrum_band(i, c.count, c.rate, c.bins, c.low, c.high), c.bands[i])
                << "band " << i << " alone";
    }
}

TEST(SpectrumBands, TheSketchLayoutCoversItsRangeWithoutGapsOrBinZero) {
    const auto bands = spectrum_bands(28, 44100, 1024, 40, 16000);
    ASSERT_EQ(bands.size(), 28u);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_GE(bands[i].start, 1u);
        EXPECT_LT(bands[i].start, bands[i].end);
        if (i > 0) {
            // A start may lie below the previous end: the lowest bands are about 10 Hz wide, less
            // than one bin, so neighbours share a bin. A start above that end would be a gap.
            EXPECT_LE(bands[i].start, bands[i - 1].end) << i;
        }
    }
    // 40 Hz sits in bin 1 of 21.5 Hz bins, 16 kHz at bin 743.
    EXPECT_EQ(bands.front().start, 1u);
    EXPECT_EQ(bands.back().end, 743u);
}

TEST(FrequencyTicks, DecadesWithTheirOneTwoFiveMajors) {
    const auto ticks = log_frequency_ticks(20, 20000);
    ASSERT_EQ(ticks.size(), 28u);  // 20 … 90, 100 … 900, 1k … 9k, 10k, 20k
    const std::vector<float> first = {20, 30, 40, 50, 60, 70, 80, 90, 100, 200};
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ticks[i].frequency, first[i]);
    EXPECT_EQ(ticks.front(), (FrequencyTick{20, 0, true}));
    EXPECT_FALSE(ticks[1].major);
    EXPECT_TRUE(ticks[3].major) << "50";
    EXPECT_TRUE(ticks[8].major && ticks[9].major) << "100, 200";
    EXPECT_EQ(ticks[ticks.size() - 2].frequency, 10000);
    EXPECT_TRUE(ticks[ticks.size() - 2].major);
    EXPECT_EQ(ticks.back().frequency, 20000);
    EXPECT_TRUE(ticks.back().major);
    EXPECT_NEAR(ticks.back().position, 1.0f, 1e-6f);
    // Positions run from 0 to 1 on a logarithmic scale. 100 Hz is 5 times the low end of a range
    // spanning a factor of 1000, so it sits at about 0.233.
    EXPECT_NEAR(ticks[8].position, std::log(5.0f) / std::log(1000.0f), 1e-6f);

    const auto small = log_frequency_ticks(1, 10);
    ASSERT_EQ(small.size(), 10u);
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(small[i].frequency, float(i + 1));
        // These indexes are the frequencies 1, 2, 5 and 10.
        const bool major = i == 0 || i == 1 || i == 4 || i == 9;
        EXPECT_EQ(small[i].major, major) << small[i].frequency;
    }

    struct Empty {
        float low, high;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // A logarithmic axis needs a positive, finite range with its high end above the low one. NaN
    // is listed because every ordered comparison with it is false, so a check for low >= high
    // alone would let it through.
    const Empty empty[] = {{0, 100}, {-1, 100}, {100, 100}, {200, 100}, {10, inf}, {NAN, 100}};
    for (const auto& e : empty)
        EXPECT_TRUE(log_frequency_ticks(e.low, e.high).empty()) << e.low << ".." << e.high;
}

}  // namespace
}  // namespace zyv::playback
