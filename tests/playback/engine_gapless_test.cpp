// Track changes through the whole decode loop: gapless hand-over, resampled
// hand-over, loop track and the equal-power crossfade.

#include <gtest/gtest.h>

#include <cmath>

#include "audio_fixtures.h"
#include "engine_rig.h"

namespace zyv::playback {
namespace {

using testing::EngineRig;
using testing::TempDir;

// Entries keep the order of the list, so the first file is entry 0 and the second entry 1, the
// indexes the timeline checks compare against.
cmd::AddEntries play(std::vector<std::filesystem::path> files) {
    cmd::AddEntries add;
    for (auto& f : files) add.entries.push_back(LocalEntry{f});
    add.play = true;
    return add;
}

// Two stereo tracks cut from one continuous signal, with the samples kept in memory as the
// reference for what should be heard. Lengths na and nb count frames; a and b hold interleaved
// samples, two per frame.
struct Pair {
    TempDir dir;
    std::vector<std::int16_t> a, b;
    std::filesystem::path pa, pb;
    Pair(std::size_t na, std::size_t nb, std::uint32_t rate, const char* ext = "wav") {
        auto all = testing::test_signal(na + nb);
        // With na = 33333, a takes the first 66666 values and b starts at the very next one, so a
        // correct join restores the uncut signal.
        a.assign(all.begin(), all.begin() + std::ptrdiff_t(na * 2));
        b.assign(all.begin() + std::ptrdiff_t(na * 2), all.end());
        pa = dir / "a.wav";
        pb = dir / "b.wav";
        testing::write_wav16(pa, a, rate, 2);
        testing::write_wav16(pb, b, rate, 2);
        // The std::string makes this compare text; two const char* would compare addresses. FLAC
        // is lossless, so a and b stay valid as references after the conversion.
        if (std::string(ext) == "flac") {
            for (auto* p : {&pa, &pb}) {
                // A copy, because *p must go on naming the WAV until the encoder has read it.
                auto flac = *p;
                flac.replace_extension(".flac");
                testing::run_tool({"flac", "-s", "-f", "-o", flac.string(), p->string()});
                *p = flac;
            }
        }
    }
};

TEST(EngineGapless, SameRateTracksJoinBitExactly) {
    for (const char* ext : {"wav", "flac"}) {
        // Odd lengths so that no packet boundary lines up with the seam.
        Pair files(33333, 27777, 44100, ext);
        // The output rate equals the file rate, which is what allows exact float equality below
        // instead of a tolerance.
        EngineRig rig(44100);
        rig.send(play({files.pa, files.pb}));
        rig.start();
        ASSERT_TRUE(rig.pump_to_end());
        auto want = testing::to_float(files.a);
        auto wb = testing::to_float(files.b);
        want.insert(want.end(), wb.begin(), wb.end());
        auto got = rig.audio();
        ASSERT_EQ(got.size(), want.size()) << ext;
        // One dropped, repeated or altered sample at the seam fails this, even when the total
        // length is right.
        EXPECT_TRUE(got == want) << ext;
        // The timeline switches to the second entry exactly at the seam.
        auto at_seam = rig.shared->timeline_position(33333, 44100);
        // Stops here on an empty result, since the next lines dereference it. Frames count from 0,
        // so 33333 is the first frame of the second track.
        ASSERT_TRUE(at_seam);
        EXPECT_EQ(at_seam->first, 1u);
        EXPECT_EQ(at_seam->second, 0.0);
        auto segments = rig.shared->timeline();
        ASSERT_FALSE(segments.empty());
        EXPECT_EQ(segments.back().start, 33333u) << ext;
        EXPECT_EQ(segments.back().offset, 0u);
    }
}

TEST(EngineGapless, ResampledTracksEachYieldTheirExactLength) {
    Pair files(30011, 25013, 44100);
    EngineRig rig(48000);
    rig.send(play({files.pa, files.pb}));
    rig.start();
    ASSERT_TRUE(rig.pump_to_end());
    // Expected output for one track: a fresh resampler per call, flushed to get its tail. Filter
    // state carried from one track into the next would therefore show up as a mismatch.
    auto alone = [](const std::vector<std::int16_t>& s) {
        Resampler r(44100, 48000);
        auto f = testing::to_float(s);
        std::vector<float> out;
        r.push(f.data(), f.size(), out);
        r.flush(out);
        return out;
    };
    auto want = alone(files.a);
    auto wb = alone(files.b);
    // Adding half the divisor rounds to the nearest frame: 30011 * 48000 / 44100 is about
    // 32665.03, giving 32665, and the second track gives 27225.
    EXPECT_EQ(want.size() / 2, (30011u * 48000 + 22050) / 44100);
    EXPECT_EQ(wb.size() / 2, (25013u * 48000 + 22050) / 44100);
    // Must be read before the insert below makes want cover both tracks.
    const std::size_t seam = want.size() / 2;
    want.insert(want.end(), wb.begin(), wb.end());
    auto got = rig.audio();
    ASSERT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want);
    auto at = rig.shared->timeline_position(seam, 48000);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->first, 1u);
}

TEST(EngineGapless, LoopTrackRestartsWithoutAGap) {
    Pair files(12345, 10, 44100);
    EngineRig rig(44100);
    rig.send(cmd::SetLoopMode{2});
    // The crossfade is on, yet each repeat must still match the file sample for sample, so looping
    // may not blend the track with itself.
    rig.send(cmd::SetCrossfade{2.0f, false});
    rig.send(play({files.pa}));
    rig.start();
    auto one = testing::to_float(files.a);
    // A looping track has no end to pump to, so this stops after three rounds' worth of samples: 3
    // * 12345 * 2 = 74070.
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= one.size() * 3; }));
    auto got = rig.audio();
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(std::equal(one.begin(), one.end(), got.begin() + std::ptrdiff_t(round * one.size())))
            << "round " << round;
}

// Constant-level tracks show the fade curves directly: new x sin, old x cos.
TEST(EngineCrossfade, EqualPowerCurvesAndTimelineSwitchMidway) {
    TempDir dir;
    const std::uint32_t rate = 8000;
    const std::size_t na = 16000, nb = 12000;
    // As floats these are 0.5 and -0.25. Different levels of opposite sign let the share of each
    // track be read from a single sample.
    testing::write_wav16(dir / "a.wav", std::vector<std::int16_t>(na * 2, 16384), rate, 2);
    testing::write_wav16(dir / "b.wav", std::vector<std::int16_t>(nb * 2, -8192), rate, 2);
    EngineRig rig(rate);
    rig.send(cmd::SetCrossfade{0.5f, false});
    rig.send(play({dir / "a.wav", dir / "b.wav"}));
    rig.start();
    ASSERT_TRUE(rig.pump_to_end());
    auto got = rig.audio();
    // The length is taken from the engine because it may be under the requested 0.5 s, or 4000
    // frames; the checks below scale with it.
    const std::uint64_t fade = rig.shared->crossfade_frames.load();
    ASSERT_GT(fade, 0u);
    ASSERT_LE(fade, 4000u);
    const std::uint64_t start = rig.shared->crossfade_start.load();
    // The fade ends on the first track's last frame. A fade of 4000 starts at 12000 and leaves
    // 24000 frames in total, as the overlap is counted once.
    EXPECT_EQ(start, na - fade);
    ASSERT_EQ(got.size(), (na + nb - fade) * 2);
    for (std::size_t k = 0; k < na + nb - fade; ++k) {
        float want;
        if (k < start) want = 0.5f;
        else if (k < start + fade) {
            // Runs from 0 towards 1. Halfway, sine and cosine are both about 0.7071, so the sample
            // is 0.7071 * (0.5 - 0.25), about 0.177.
            float t = float(double(k - start) / double(fade));
            want = -0.25f * std::sin(t * 1.5707964f) + 0.5f * std::cos(t * 1.5707964f);
        } else want = -0.25f;
        ASSERT_NEAR(got[2 * k], want, 1e-6) << k;
    }
    // The middle frame already belongs to the new entry and the one before it to the old; with the
    // numbers above, frames 14000 and 13999.
    auto mid = rig.shared->timeline_position(start + fade / 2, rate);
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->first, 1u);
    EXPECT_EQ(rig.shared->timeline_position(start + fade / 2 - 1, rate)->first, 0u);
}

TEST(EngineCrossfade, SameAlbumJoinsGaplesslyUnlessAsked) {
    for (bool albums : {false, true}) {
        Pair files(20000, 20000, 8000);
        EngineRig rig(8000);
        rig.send(cmd::SetCrossfade{1.0f, albums});
        auto add = play({files.pa, files.pb});
        // Equal identities mark both entries as the same album, so the flag given to SetCrossfade
        // decides alone whether they fade.
        add.album_identities = {7, 7};
        rig.send(add);
        rig.start();
        ASSERT_TRUE(rig.pump_to_end());
        // Without a fade, all 40000 frames are heard, 80000 values. With one, the overlap shortens
        // the output by its own length.
        EXPECT_EQ(rig.audio().size(), albums ? (40000u - rig.shared->crossfade_frames.load()) * 2 : 80000u);
        EXPECT_EQ(rig.shared->crossfade_frames.load() > 0, albums);
    }
}

TEST(EngineCrossfade, FadeIsAtMostHalfTheTrack) {
    TempDir dir;
    // Ten seconds, 80000 frames, is shorter than the 12 s fade requested below, so the half-track
    // limit of 40000 frames has to apply.
    testing::write_wav16(dir / "s.wav", std::vector<std::int16_t>(8000 * 2 * 10, 100), 8000, 2);
    testing::write_wav16(dir / "t.wav", std::vector<std::int16_t>(8000 * 2 * 10, 100), 8000, 2);
    EngineRig rig(8000);
    rig.send(cmd::SetCrossfade{12.0f, false});
    rig.send(play({dir / "s.wav", dir / "t.wav"}));
    rig.start();
    ASSERT_TRUE(rig.pump_to_end());
    EXPECT_GT(rig.shared->crossfade_frames.load(), 0u);
    EXPECT_LE(rig.shared->crossfade_frames.load(), 40000u);
}

}  // namespace
}  // namespace zyv::playback

namespace zyv::playback {
namespace {

// Next during playback: what was audible fades out from exactly where it
// was, the new entry fades in.
TEST(EngineCrossfade, NextFadesFromWhatWasAudible) {
    testing::TempDir dir;
    const std::uint32_t rate = 8000;
    auto a = testing::test_signal(rate * 6, 0, rate);
    auto b = testing::test_signal(rate * 6, 777777, rate);
    testing::write_wav16(dir / "a.wav", a, rate, 2);
    testing::write_wav16(dir / "b.wav", b, rate, 2);
    testing::EngineRig rig(rate);
    rig.send(cmd::SetCrossfade{1.0f, false});
    rig.send(play({dir / "a.wav", dir / "b.wav"}));
    rig.start();
    // Two seconds of stereo samples, which leaves about four seconds of the first track, enough
    // for the whole one-second fade.
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= rate * 2 * 2; }));
    rig.send(cmd::Next{});
    // Waits until the fade is published, so that its start and length are set when read below.
    ASSERT_TRUE(rig.pump_until([&] { return rig.shared->crossfade_frames.load() > 0; }));
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= rate * 2 * 5; }));
    const std::uint64_t q = rig.shared->crossfade_start.load();
    const std::uint64_t fade = rig.shared->crossfade_frames.load();
    EXPECT_EQ(fade, rate);
    EXPECT_FALSE(rig.shared->crossfade_from_previous.load());
    auto got = rig.audio();
    auto fa = testing::to_float(a), fb = testing::to_float(b);
    ASSERT_GE(got.size(), (q + fade) * 2);
    // Everything before the fade is still the first track, untouched from its beginning.
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + std::ptrdiff_t(q * 2), fa.begin()));
    for (std::uint64_t k = 0; k < fade; ++k) {
        float t = float(double(k) / double(fade)) * 1.5707964f;
        // The new track starts at its own frame 0 while the old one carries on at q + k. Had the
        // old one resumed from a later decoded position, the cosine part would not match.
        float want = fb[2 * k] * std::sin(t) + fa[2 * (q + k)] * std::cos(t);
        ASSERT_NEAR(got[2 * (q + k)], want, 1e-6) << k;
    }
}

}  // namespace
}  // namespace zyv::playback
