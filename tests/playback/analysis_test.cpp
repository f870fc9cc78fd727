#include "playback/decode/analysis.h"

#include <gtest/gtest.h>

#include <fstream>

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
    for (const auto& t : (*set)[0]) EXPECT_EQ(t, (PeakTriple{0, 0, 0}));
    std::ifstream f(dir / "quiet.wav", std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(f),
                                                             std::istreambuf_iterator<char>());
    auto from_memory = bytes_peaks(bytes, "wav", 50);
    ASSERT_TRUE(from_memory);
    EXPECT_EQ(*from_memory, *set);
}

TEST(Analysis, ReduceAndFinish) {
    std::vector<PeakTriple> list = {{-1, 1, 1}, {-0.5f, 0.5f, 0}, {-0.2f, 0.1f, 0.5f}};
    auto two = peaks_reduce_one(list, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], (PeakTriple{-1, 1, 1}));
    EXPECT_FLOAT_EQ(two[1].min, -0.5f);
    EXPECT_FLOAT_EQ(two[1].rms, float(std::sqrt(0.125)));
    PeakAccumulator a;
    a.sum_squares = 8, a.min = -1, a.max = 2, a.count = 2;
    auto done = finish_peaks({a, PeakAccumulator{}});
    EXPECT_EQ(done[0], (PeakTriple{-1, 2, 2}));
    EXPECT_EQ(done[1], (PeakTriple{0, 0, 0}));
}

}  // namespace
}  // namespace zyv::playback
