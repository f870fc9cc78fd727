/*
 * Checks the sample rate converter on interleaved stereo. A push appends whatever output is ready
 * to the caller's vector, and a flush appends the rest, so the tests judge a stream only after its
 * flush. They pin the frame count for several rates and push sizes, compare the waveform with the
 * formula it was made from, and check that a reset leaves no trace of earlier input.
 */
#include "playback/dsp/resampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zyv::playback {
namespace {

// The two sides differ in level and phase, so the channels can be told apart. The left side is the
// formula that the analytic comparison evaluates again.
std::vector<float> sine(std::size_t frames, double hz, double rate) {
    std::vector<float> v(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        v[2 * i] = float(0.5 * std::sin(2 * M_PI * hz * double(i) / rate));
        v[2 * i + 1] = float(0.25 * std::cos(2 * M_PI * hz * double(i) / rate));
    }
    return v;
}

TEST(Resampler, EqualOrZeroRatesPassThrough) {
    // Five samples end in half a frame, which a pass-through must hand on unchanged.
    const std::vector<float> in = {0.1f, -0.2f, 0.3f, 0.4f, 0.5f};
    for (auto [from, to] : {std::pair{44100u, 44100u}, {0u, 48000u}, {48000u, 0u}}) {
        Resampler r(from, to);
        std::vector<float> out;
        r.push(in.data(), in.size(), out);
        r.flush(out);
        EXPECT_EQ(out, in) << from << " -> " << to;
    }
}

TEST(Resampler, DelayCutMatchesFilterHalfLength) {
    // The cut is 64 input frames expressed in output frames and rounded down: 64 * 48000 / 44100
    // is 69.66, and the opposite direction gives 58.8.
    EXPECT_EQ(Resampler::delay_frames(44100, 48000), 69u);
    EXPECT_EQ(Resampler::delay_frames(48000, 44100), 58u);
}

TEST(Resampler, FlushedStreamHasExactFrameCount) {
    struct Case {
        std::uint32_t from, to;
        std::size_t frames;
        std::size_t push_size;
    };
    // The first two cases are the same stream pushed whole and in pieces of 333 frames, so the
    // length must not depend on how the input is split.
    for (const Case& c : {Case{44100, 48000, 44100, 44100}, Case{44100, 48000, 44100, 333},
                          Case{48000, 44100, 96000, 4096}, Case{44100, 48000, 1000, 1000},
                          Case{8000, 192000, 12345, 777}, Case{96000, 44100, 50001, 5000}}) {
        Resampler r(c.from, c.to);
        auto in = sine(c.frames, 1000, c.from);
        std::vector<float> out;
        for (std::size_t at = 0; at < c.frames; at += c.push_size) {
            std::size_t n = std::min(c.push_size, c.frames - at);
            r.push(in.data() + at * 2, n * 2, out);
        }
        // Adding half the divisor rounds to the nearest frame: 1000 frames from 44100 to 48000
        // give 1088.4, so 1088.
        std::uint64_t expected = (std::uint64_t(c.frames) * c.to + c.from / 2) / c.from;
        r.flush(out);
        EXPECT_EQ(out.size(), expected * 2) << c.from << "->" << c.to << " " << c.frames;
    }
}

TEST(Resampler, LessThanAChunkWaitsForTheFlush) {
    Resampler r(44100, 48000);
    auto in = sine(1000, 440, 44100);
    std::vector<float> out;
    r.push(in.data(), in.size(), out);
    EXPECT_TRUE(out.empty());
    r.flush(out);
    EXPECT_EQ(out.size() / 2, (1000u * 48000 + 22050) / 44100);
    // A flush with nothing pushed since yields nothing.
    std::vector<float> again;
    r.flush(again);
    EXPECT_TRUE(again.empty());
}

// The output is the band-limited input, time-aligned to within the fraction of
// a frame the whole-frame delay cut leaves: compare it against the analytic
// signal at the exact instants the converter samples.
TEST(Resampler, OutputFollowsTheAnalyticSignal) {
    for (auto [from, to] : {std::pair{44100u, 48000u}, {48000u, 44100u}, {44100u, 96000u}}) {
        const double hz = 997;
        const std::size_t frames = 20000;
        Resampler r(from, to);
        auto in = sine(frames, hz, from);
        std::vector<float> out;
        r.push(in.data(), in.size(), out);
        r.flush(out);
        const double j0 = double(Resampler::delay_frames(from, to));
        double worst = 0;
        // Skip the edges, where the filter sees the silence around the signal.
        for (std::size_t k = 200; k + 200 < out.size() / 2; ++k) {
            // Turns output frame k into a time in input frames: add the cut delay, scale by the
            // rate ratio and subtract the filter's 64 frames. From 44100 to 48000, frame 0 lies at
            // 69 * 0.91875 - 64, about -0.61, and that fraction is the misalignment the
            // whole-frame cut leaves.
            double t_in = (double(k) + j0) * double(from) / double(to) - 64.0;
            double want = 0.5 * std::sin(2 * M_PI * hz * t_in / from);
            worst = std::max(worst, std::abs(double(out[2 * k]) - want));
        }
        EXPECT_LT(worst, 2e-3) << from << " -> " << to;
    }
}

TEST(Resampler, ResetRestartsTheStream) {
    Resampler a(44100, 48000), b(44100, 48000);
    auto in = sine(5000, 300, 44100);
    std::vector<float> junk, out_a, out_b;
    // These 3000 frames leave converter a with history that b has not seen. After the reset both
    // must agree exactly, so any leftover input or phase would show.
    a.push(in.data(), 3000, junk);
    a.reset();
    a.push(in.data(), in.size(), out_a);
    a.flush(out_a);
    b.push(in.data(), in.size(), out_b);
    b.flush(out_b);
    EXPECT_EQ(out_a, out_b);
}

}  // namespace
}  // namespace zyv::playback
