/*
 * Writes peak files into a temporary folder and reads them back, checking both the byte layout and
 * the cases that must count as a miss. A stamped file belongs to a track on disk and is valid only
 * while the track's stamp and the stored path match, whereas a stampless one is found by two key
 * strings. The codec underneath is tested by itself with cut, overlong and oversized input.
 */
#include "library/peaks/peak_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/log.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing_support::TempDir;

class PeakCache : public testing::Test {
protected:
    void SetUp() override {
        track = dir / "a.flac";
        std::ofstream(track) << "audio";
        // Two hours back, so that a later touch to the present changes the time even where the
        // file system stores it coarsely.
        std::filesystem::last_write_time(track, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
    TempDir dir;
    std::filesystem::path track;
    std::filesystem::path cache() const { return dir / "waveforms"; }
    // The middle lane has no peaks, so the round trips also cover an empty lane between filled
    // ones.
    const PeakLanes lanes = {{{-0.5f, 0.5f, 0.25f}, {-1, 1, 0.7f}}, {}, {{0, 0.1f, 0.05f}}};
};

TEST_F(PeakCache, StampedRoundTripAndLayout) {
    write_stamped_peaks_file(cache(), track, peak_file_stamp(track), {lanes[0]});
    const auto file = cache() / stamped_peaks_name(track);
    // After the 28 bytes and the path come 4 for the lane count, 4 for the lane's peak count and
    // 24 for two peaks of three floats.
    EXPECT_EQ(std::filesystem::file_size(file), 28 + track.native().size() + 4 + 4 + 24);
    auto got = read_stamped_peaks_file(cache(), track);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, PeakLanes{lanes[0]});
    write_stamped_peaks_file(cache(), track, peak_file_stamp(track), lanes);
    EXPECT_EQ(read_stamped_peaks_file(cache(), track), lanes);
}

TEST_F(PeakCache, NineBytePathGivesSixtyNineBytes) {
    // The layout arithmetic with a fixed key length.
    std::vector<std::uint8_t> b;
    encode_peak_lanes({{{1, 2, 3}, {4, 5, 6}}}, b);
    // The encoded lanes take 4 + 4 + 24 = 32 bytes, and 28 + 9 + 32 = 69.
    EXPECT_EQ(28 + std::string("/m/a.flac").size() + b.size(), 69u);
    EXPECT_EQ(stamped_peaks_name("/m/a.flac"), "3a66534078ce3d0b.peaks") << "FNV-1a of the 9 path bytes";
}

TEST_F(PeakCache, ChangedTrackOrForeignKeyIsAMiss) {
    write_stamped_peaks_file(cache(), track, peak_file_stamp(track), lanes);
    const auto other = dir / "b.flac";
    std::ofstream(other) << "audio";
    // With the same size and the same time, only the path stored in the copied file can tell the
    // two tracks apart.
    std::filesystem::last_write_time(other, std::filesystem::last_write_time(track));
    std::filesystem::copy_file(cache() / stamped_peaks_name(track), cache() / stamped_peaks_name(other));
    EXPECT_FALSE(read_stamped_peaks_file(cache(), other));  // key differs
    std::filesystem::last_write_time(track, std::filesystem::file_time_type::clock::now());
    EXPECT_FALSE(read_stamped_peaks_file(cache(), track));  // touched
}

TEST_F(PeakCache, ChangeDuringComputationWritesNothing) {
    const auto before = peak_file_stamp(track);
    // Appending changes the size, so the stamp taken earlier no longer fits and the peaks computed
    // from the old content are dropped.
    std::ofstream(track, std::ios::app) << "more";
    write_stamped_peaks_file(cache(), track, before, lanes);
    EXPECT_FALSE(std::filesystem::exists(cache() / stamped_peaks_name(track)));
    // Without a stamp nothing is written, and the folder is not created either.
    write_stamped_peaks_file(cache(), track, std::nullopt, lanes);
    EXPECT_FALSE(std::filesystem::exists(cache()));
}

TEST_F(PeakCache, StamplessFiles) {
    write_peaks_file(cache(), "a", "b", lanes);
    const auto name = stampless_peaks_name("a", "b");
    // Stamped names begin with a hexadecimal digit, so an "r" keeps the two kinds apart in one
    // folder.
    EXPECT_EQ(name.string().front(), 'r');
    std::ifstream in(cache() / name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The two keys are joined by a zero byte. The length 3 must be given, or the string would end
    // at that byte.
    EXPECT_EQ(bytes.substr(12, 3), std::string("a\0b", 3));
    EXPECT_EQ(read_peaks_file(cache(), "a", "b"), lanes);
    EXPECT_FALSE(read_peaks_file(cache(), "a", "c"));
    clear_peak_files(cache());
    EXPECT_FALSE(read_peaks_file(cache(), "a", "b"));
    clear_peak_files(cache());  // missing folder is fine
}

TEST(PeakLanesCodec, TruncationAndLeftovers) {
    std::vector<std::uint8_t> b;
    encode_peak_lanes({{{1, 2, 3}}, {{4, 5, 6}, {7, 8, 9}}}, b);
    // The data is 4 + 16 + 28 = 48 bytes long, and no shorter prefix may parse, not even one that
    // ends between two lanes.
    for (std::size_t cut = 0; cut < b.size(); ++cut) {
        EXPECT_FALSE(parse_peak_lanes(std::span(b).first(cut))) << "prefix of " << cut << " bytes";
    }
    b.push_back(0xAB);
    EXPECT_EQ(parse_peak_lanes(b)->size(), 2u);
    const std::uint8_t empty[] = {0, 0, 0, 0};
    EXPECT_TRUE(parse_peak_lanes(empty)->empty());
    const std::uint8_t huge[] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_FALSE(parse_peak_lanes(huge));
}

TEST_F(PeakCache, UnwritableFolderWarnsAndReadsMiss) {
    // A plain file stands where the folder should be, so creating the folder fails whatever rights
    // the user has.
    std::ofstream(dir / "blocker") << "x";
    std::vector<std::string> warnings;
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.level == base::LogLevel::Warn && r.target == "zyv_library::peaks") warnings.emplace_back(r.text);
    });
    write_peaks_file(dir / "blocker", "a", "b", lanes);
    // The sink refers to a local vector and must be removed before the test can return, hence also
    // before the ASSERT below.
    base::set_log_sink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("peaks cache: writing ", 0), 0u);
    EXPECT_FALSE(read_peaks_file(dir / "blocker", "a", "b"));
}

}  // namespace
}  // namespace zyv::library
