// The timbre sketch: its flux tracker, excerpt plan and combination rules on
// made-up windows, and what it reads from real audio files.

#include "acoustic/sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "playback/audio_fixtures.h"

namespace zyv::acoustic {
namespace {

using playback::testing::run_tool;
using playback::testing::TempDir;

// Checks the timbre sketch from its parts up to whole files. The flux tracker and the excerpt plan
// are tested on small numbers worked out by hand; timbre_sketch_from is then fed by lambdas that
// record the start times they are asked for and return made-up stereo or an error. The last test
// has sox write real audio and looks for its known pitch and click rate at fixed places in the
// vector, so those positions are part of what the tests pin down.
TEST(SpectralFlux, RisesOnlyAndPerBin) {
    SpectralFlux same;
    const std::vector<float> a = {1, 2, 3, 4};
    same.push(a);
    EXPECT_TRUE(same.values().empty());  // the first spectrum has nothing to rise from
    same.push(a);
    ASSERT_EQ(same.values().size(), 1u);
    EXPECT_EQ(same.values()[0], 0.0f);

    SpectralFlux doubled;
    doubled.push(a);
    doubled.push(std::vector<float>{2, 4, 6, 8});
    EXPECT_FLOAT_EQ(doubled.values()[0], 2.5f);  // the mean magnitude of the first

    SpectralFlux falling;
    falling.push(a);
    falling.push(std::vector<float>{0, 0, 5, 4});
    EXPECT_FLOAT_EQ(falling.values()[0], 0.5f);  // only bin 2 rose, by 2, over 4 bins
}

// Whatever a track has beyond 10 seconds is cut into quarters, and the excerpts start at the three
// inner cuts. At 40000 ms there are 30 s to spare, giving 7.5, 15 and 22.5; at 10001 ms the spare
// is 0.001 s, giving 0.00025 and its multiples. Up to 10 s, and for a duration of 0, all three
// start at 0.
TEST(ExcerptPlan, StartsByDuration) {
    struct Case {
        std::uint32_t ms;
        std::array<double, 3> starts;
    };
    const Case cases[] = {{10000, {0, 0, 0}},
                          {10001, {0.00025, 0.0005, 0.00075}},
                          {40000, {7.5, 15, 22.5}},
                          {0, {0, 0, 0}}};
    for (const auto& c : cases) {
        const auto got = excerpt_starts(c.ms);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.starts[i], 1e-12) << c.ms << " " << i;
    }
}

// Stereo frames of a tone with a quiet pulse every `pulse` frames.
std::vector<float> stereo_tone(std::size_t frames, double hz, std::size_t pulse = 0) {
    // Samples are interleaved, left then right, so there are two floats per frame.
    std::vector<float> s(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        float v = 0.3f * float(std::sin(2 * std::numbers::pi * hz * double(i) / 44100.0));
        // The multiplication and remainder make a rough, noise-like burst of 200 frames that is
        // the same on every run. Testing pulse first also avoids a remainder by zero when no
        // pulses are wanted.
        if (pulse && i % pulse < 200) v += 0.5f * float((i * 7919) % 13) / 13.0f;
        s[2 * i] = v;
        // The right channel is half as loud, so the mean of both is 0.75 of the left; taking one
        // channel or the plain sum would give another level.
        s[2 * i + 1] = v * 0.5f;
    }
    return s;
}

// Averages the two channels, so that sketch_excerpt can be called directly and compared with a
// sketch made from the same stereo.
std::vector<float> mono_of(const std::vector<float>& stereo) {
    std::vector<float> m(stereo.size() / 2);
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = (stereo[2 * i] + stereo[2 * i + 1]) * 0.5f;
    return m;
}

TEST(TimbreSketch, TheShortestWindowThatCountsAndTheFirstThatDoesNot) {
    std::vector<double> asked;
    // The returned lambda outlives this call, so it copies frames and refers only to asked, which
    // lives until the test ends.
    auto source_of = [&](std::size_t frames) {
        return [&asked, frames](double start) -> base::Result<std::vector<float>> {
            asked.push_back(start);
            return stereo_tone(frames, 440);
        };
    };
    // 5120 stereo frames: 4 analysis frames, 3 flux values, a vector.
    auto ok = timbre_sketch_from(8000, source_of(5120));
    ASSERT_TRUE(ok) << ok.error().message;
    EXPECT_EQ(asked, std::vector<double>{0});
    asked.clear();
    auto short_one = timbre_sketch_from(8000, source_of(5119));
    ASSERT_FALSE(short_one);
    EXPECT_EQ(short_one.error().message, "window too short to analyze");
    EXPECT_EQ(asked, std::vector<double>{0});  // a track of 10 s or less stops there
}

// A failed decode is treated differently from a window that is too short: all three planned starts
// are tried even though they are equal, and the last error is the one reported.
TEST(TimbreSketch, AShortTrackWhoseWindowsFailIsTriedThreeTimesAtItsStart) {
    std::vector<double> asked;
    int calls = 0;
    auto failing = [&](double start) -> base::Result<std::vector<float>> {
        asked.push_back(start);
        return base::fail("decode failure " + std::to_string(++calls));
    };
    auto r = timbre_sketch_from(8000, failing);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "decode failure 3");
    EXPECT_EQ(asked, (std::vector<double>{0, 0, 0}));
}

// The middle excerpt fails, so the result must be the sum of two vectors divided by 2, not by 3.
// The two tones differ in pitch and pulses, so leaving either out would show.
TEST(TimbreSketch, ALongTrackAveragesTheExcerptsThatGaveAVector) {
    const auto first = stereo_tone(44100 * 3, 300, 11025);
    const auto third = stereo_tone(44100 * 3, 2500);
    std::vector<double> asked;
    auto source = [&](double start) -> base::Result<std::vector<float>> {
        asked.push_back(start);
        // The start was pushed just above, so a size of 1 means the first call.
        if (asked.size() == 1) return first;
        if (asked.size() == 2) return base::fail("no decodable audio");
        return third;
    };
    auto r = timbre_sketch_from(40000, source);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(asked, (std::vector<double>{7.5, 15, 22.5}));
    const auto a = sketch_excerpt(mono_of(first)), b = sketch_excerpt(mono_of(third));
    ASSERT_TRUE(a && b);
    for (std::size_t k = 0; k < kSketchDim; ++k)
        EXPECT_NEAR((*r)[k], ((*a)[k] + (*b)[k]) / 2, 1e-5 * (1 + std::fabs((*a)[k]))) << k;
}

// Shows the layout of the 64 values: 28 band levels, 28 more per-band values from index 28, and 8
// single figures from index 56. Silence gives a floor of log(1e-9), about -20.72, instead of minus
// infinity, and zeros elsewhere.
TEST(TimbreSketch, DigitalSilence) {
    const std::vector<float> silence(44100 * 2, 0.0f);
    auto v = sketch_excerpt(silence);
    ASSERT_TRUE(v);
    for (std::size_t b = 0; b < 28; ++b) {
        EXPECT_NEAR((*v)[b], std::log(1e-9f), 1e-4) << b;
        EXPECT_EQ((*v)[28 + b], 0.0f) << b;
    }
    for (std::size_t k = 56; k < 64; ++k) EXPECT_EQ((*v)[k], 0.0f) << k;
}

class SketchFiles : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(SketchFiles, AToneShowsItsBandAndBrightnessAndClicksTheirRate) {
    const auto tone = dir / "tone.flac";
    // The 12 s tone is longer than 10 s, so three different excerpts are used, at 0.5, 1 and 1.5
    // s.
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", tone.string(), "synth",
                          "12", "sine", "1000", "vol", "0.5"}));
    auto v = timbre_sketch(tone, 12000);
    ASSERT_TRUE(v) << v.error().message;
    std::size_t loudest = 0;
    for (std::size_t b = 0; b < 28; ++b)
        if ((*v)[b] > (*v)[loudest]) loudest = b;
    // Band i spans 40 * 400^(i/28) .. 40 * 400^((i+1)/28) Hz.
    const double lo = 40 * std::pow(400.0, double(loudest) / 28),
                 hi = 40 * std::pow(400.0, double(loudest + 1) / 28);
    // By the formula above, 1000 Hz falls in band 15, about 991 to 1227 Hz. It lies so near the
    // lower edge that the 5% slack also accepts band 14, which spans about 800 to 991 Hz.
    EXPECT_LE(lo, 1000 * 1.05);
    EXPECT_GE(hi, 1000 / 1.05);
    // The centroid is kept as the log of 1 plus its frequency, so 1000 Hz gives log(1001), about
    // 6.91.
    EXPECT_NEAR((*v)[56], std::log(1001.0), 0.05);  // centroid
    EXPECT_NEAR((*v)[61], 0.0, 1e-4);               // a steady tone barely changes

    // A click every half second: about two onsets a second.
    const auto click = dir / "click.wav", clicks = dir / "clicks.flac";
    // A click of 0.01 s and 0.49 s of silence make half a second. Repeating it 29 times after the
    // first gives 30 copies, or 15 s, which matches the duration passed below.
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", click.string(),
                          "synth", "0.01", "square", "2000", "pad", "0", "0.49"}));
    ASSERT_TRUE(run_tool({"sox", click.string(), clicks.string(), "repeat", "29"}));
    auto c = timbre_sketch(clicks, 15000);
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_NEAR((*c)[62], 2.0, 0.3);
    EXPECT_GT((*c)[63], 0.0f);  // loudness varies between clicks and gaps

    auto missing = timbre_sketch(dir / "gone.flac", 12000);
    EXPECT_FALSE(missing);
}

}  // namespace
}  // namespace zyv::acoustic
