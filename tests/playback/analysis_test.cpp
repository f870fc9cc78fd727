/*
 * Writes small WAV files into a temporary folder and checks what decode_window and file_peaks make
 * of them, then tests the reducing and finishing of peak lists directly. Expected samples come
 * from the same generated signal that was written, converted by to_float, so decoded audio can be
 * compared exactly. The peak cases cover bucket counts, scaling, silence and samples that aren't
 * finite.
 */
#include "playback/decode/analysis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "audio_fixtures.h"

namespace zyv::playback {
namespace {

using testing::TempDir;

TEST(Analysis, DecodeWindow) {
    TempDir dir;
    auto sig = testing::test_signal(20000);
    testing::write_wav16(dir / "w.wav", sig, 44100, 2);
    auto all = testing::to_float(sig);
    auto whole = decode_window(LocalEntry{dir / "w.wav"}, 44100, 50000, 0);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, all);  // shorter than asked: what the track holds
    auto part = decode_window(LocalEntry{dir / "w.wav"}, 44100, 1000, 0.1);
    ASSERT_TRUE(part);
    // The offset is in seconds and the length in frames: 0.1 s at 44100 Hz is frame 4410, or
    // sample 8820 of the interleaved stereo. More than the 1000 frames asked for may come back, so
    // just the first 2000 samples are compared.
    ASSERT_GE(part->size(), 2000u);
    EXPECT_TRUE(std::equal(part->begin(), part->begin() + 2000, all.begin() + 4410 * 2));
    auto remote = decode_window(RemoteEntry{"http://127.0.0.1/x.mp3", {}, "", false}, 44100, 10, 0);
    ASSERT_FALSE(remote);
    EXPECT_EQ(remote.error().message, "no decode window for a remote track");
    testing::write_wav16(dir / "empty.wav", {}, 44100, 2);
    auto empty = decode_window(LocalEntry{dir / "empty.wav"}, 44100, 10, 0);
    ASSERT_FALSE(empty);
}

TEST(Analysis, PeaksOfATenSecondFile) {
    TempDir dir;
    testing::write_wav16(dir / "ten.wav", testing::test_signal(441000), 44100, 2);
    struct Case {
        std::size_t buckets, expected;
    };
    // The bucket count is an upper limit. 441000 frames in blocks of 2048 make 215.3, so 216
    // entries; asking for 100 reduces them, asking for 500 can't add any.
    for (const Case& c : {Case{100, 100}, Case{500, 216}}) {
        auto set = file_peaks(dir / "ten.wav", c.buckets);
        ASSERT_TRUE(set) << set.error().message;
        ASSERT_EQ(set->size(), 3u);
        for (const auto& list : *set) {
            ASSERT_EQ(list.size(), c.expected);
            float loudest = 0;
            for (const auto& t : list) {
                loudest = std::max({loudest, std::abs(t.min), std::abs(t.max)});
                EXPECT_LE(t.rms, std::max(std::abs(t.min), std::abs(t.max)) + 1e-6f);
            }
            // The signal stays below 0.4 of full scale and the right channel is quieter than the
            // left, so a peak of 1.0 in each list means that each is scaled by its own loudest
            // value.
            EXPECT_FLOAT_EQ(loudest, 1.0f);
        }
    }
}

TEST(Analysis, MonoSilenceAndBytes) {
    TempDir dir;
    testing::write_wav16(dir / "quiet.wav", std::vector<std::int16_t>(30000, 0), 22050, 1);
    auto set = file_peaks(dir / "quiet.wav", 50);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->size(), 1u);
    // Scaling by a peak of zero would give NaN, which compares unequal even to itself; silence has
    // to stay at exact zeros.
    for (const auto& t : (*set)[0]) EXPECT_EQ(t, (PeakTriple{0, 0, 0}));
    std::ifstream f(dir / "quiet.wav", std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(f),
                                                             std::istreambuf_iterator<char>());
    auto from_memory = bytes_peaks(bytes, "wav", 50);
    ASSERT_TRUE(from_memory);
    EXPECT_EQ(*from_memory, *set);
}

// A damaged float file: a sample without a level (NaN, infinite) draws as
// silence would, and no drawn value becomes NaN.
TEST(Analysis, ASampleWithoutALevelDrawsAsSilence) {
    TempDir dir;
    const auto clean = testing::to_float(testing::test_signal(8000));
    testing::write_wav_float(dir / "clean.wav", clean, 8000, 2);
    struct Case {
        const char* name;
        float sample;
    };
    for (const Case& c : {Case{"nan", std::numeric_limits<float>::quiet_NaN()},
                          Case{"inf", std::numeric_limits<float>::infinity()},
                          Case{"-inf", -std::numeric_limits<float>::infinity()}}) {
        auto damaged = clean, silenced = clean;
        // Both channels of frame 1000: silence there leaves every block's
        // minimum and maximum as they are (each spans zero).
        damaged[2000] = damaged[2001] = c.sample;
        silenced[2000] = silenced[2001] = 0.0f;
        testing::write_wav_float(dir / "damaged.wav", damaged, 8000, 2);
        testing::write_wav_float(dir / "silenced.wav", silenced, 8000, 2);
        for (std::size_t buckets : {std::size_t(2), std::size_t(100)}) {
            auto got = file_peaks(dir / "damaged.wav", buckets);
            auto want = file_peaks(dir / "silenced.wav", buckets);
            ASSERT_TRUE(got && want) << c.name;
            ASSERT_EQ(got->size(), 3u);
            for (const auto& list : *got)
                for (const auto& t : list)
                    EXPECT_TRUE(std::isfinite(t.min) && std::isfinite(t.max) &&
                                std::isfinite(t.rms))
                        << c.name;
            // The RMS has to match too, so a bad sample counts as a zero in its block's average;
            // leaving it out would divide by fewer samples and raise the RMS.
            EXPECT_EQ(*got, *want) << c.name << " with " << buckets << " buckets";
        }
    }
    // A block of nothing but such samples is silent, not the float range.
    std::vector<float> all_nan(2 * 4096, std::numeric_limits<float>::quiet_NaN());
    // 4096 frames of NaN fill the first two blocks of 2048 exactly, so entries 0 and 1 contain
    // none of the signal.
    all_nan.insert(all_nan.end(), clean.begin(), clean.end());
    testing::write_wav_float(dir / "nan_start.wav", all_nan, 8000, 2);
    auto set = file_peaks(dir / "nan_start.wav", 1000);
    ASSERT_TRUE(set);
    EXPECT_EQ((*set)[0][0], (PeakTriple{0, 0, 0}));
    EXPECT_EQ((*set)[0][1], (PeakTriple{0, 0, 0}));
    float loudest = 0;
    for (const auto& t : (*set)[0]) loudest = std::max({loudest, std::abs(t.min), std::abs(t.max)});
    EXPECT_FLOAT_EQ(loudest, 1.0f);
}

TEST(Analysis, ReduceAndFinish) {
    std::vector<PeakTriple> list = {{-1, 1, 1}, {-0.5f, 0.5f, 0}, {-0.2f, 0.1f, 0.5f}};
    // Three entries into two: the first stands alone and the other two merge. Their RMS values are
    // averaged as squares: sqrt((0 * 0 + 0.5 * 0.5) / 2) = sqrt(0.125).
    auto two = peaks_reduce_one(list, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], (PeakTriple{-1, 1, 1}));
    EXPECT_FLOAT_EQ(two[1].min, -0.5f);
    EXPECT_FLOAT_EQ(two[1].rms, float(std::sqrt(0.125)));
    PeakAccumulator a;
    a.sum_squares = 8, a.min = -1, a.max = 2, a.count = 2;
    // The RMS is sqrt(8 / 2) = 2, and the maximum of 2 passes through unscaled. A count of zero
    // gives zeros instead of a division by zero.
    auto done = finish_peaks({a, PeakAccumulator{}});
    EXPECT_EQ(done[0], (PeakTriple{-1, 2, 2}));
    EXPECT_EQ(done[1], (PeakTriple{0, 0, 0}));
}

}  // namespace
}  // namespace zyv::playback
