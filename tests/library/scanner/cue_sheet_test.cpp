/*
 * Follows a cue sheet through three stages: parse_cue_sheet turns text into files and tracks,
 * cue_track_records combines those tracks with the scanned file's tags into rows, and
 * build_cue_map decides which audio file on disk a sheet belongs to. The first two stages are
 * tested on values built in memory. The map tests write real files, because the sheets are read
 * from disk.
 */
#include "library/scanner/cue_sheet.h"

#include <gtest/gtest.h>

#include <fstream>

#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

namespace fs = std::filesystem;

// Takes the times before the texts, unlike CueTrack's own field order, so that untitled tracks can
// leave the texts out.
CueTrack track(std::uint16_t n, std::uint32_t start, std::optional<std::uint32_t> end,
               std::string title = {}, std::string performer = {}) {
    return CueTrack{n, std::move(title), std::move(performer), start, end};
}

TEST(CueSheet, TwoFilesWithEndsFromTheNextTrack) {
    // Times are minutes, seconds and frames, with 75 frames to the second: 05:00:74 is 300000 ms
    // plus 74 * 1000 / 75, cut to 986. Track 2 has two indexes, and INDEX 01 at 03:15 wins over
    // INDEX 00 at 03:10.
    const auto s = parse_cue_sheet(
        "REM GENRE Rock\nREM DATE 1999-05-01\nPERFORMER \"The Band\"\nTITLE \"Live At Home\"\n"
        "FILE \"one.wav\" WAVE\n"
        "  TRACK 01 AUDIO\n    TITLE \"First Song\"\n    INDEX 01 00:00:00\n"
        "  TRACK 02 AUDIO\n    TITLE Second Song\n    PERFORMER \"Guest\"\n    INDEX 00 03:10:00\n"
        "    INDEX 01 03:15\n"
        "  TRACK 03 AUDIO\n    INDEX 01 05:00:74\n"
        "FILE two.flac WAVE\n  TRACK 4 AUDIO\n    INDEX 01 00:00:00\n  TRACK +5 audio\n"
        "    INDEX 01 01:00:00\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title, "Live At Home");
    EXPECT_EQ(s->performer, "The Band");
    EXPECT_EQ(s->genre, "Rock");
    // The year is taken from the front of the full date.
    EXPECT_EQ(s->year, 1999);
    ASSERT_EQ(s->files.size(), 2u);
    EXPECT_EQ(s->files[0].path, "one.wav");
    // A track ends where the next one of the same file starts, and the last has no end. Without
    // quotes a value stops at the first space, hence "Second". Tracks with no performer of their
    // own take the sheet's.
    EXPECT_EQ(s->files[0].tracks,
              (std::vector<CueTrack>{track(1, 0, 195000, "First Song", "The Band"),
                                     track(2, 195000, 300986, "Second", "Guest"),
                                     track(3, 300986, std::nullopt, "", "The Band")}));
    EXPECT_EQ(s->files[1].path, "two.flac");
    // The times start over with the new file, so track 3 above does not take its end from track 4.
    EXPECT_EQ(s->files[1].tracks,
              (std::vector<CueTrack>{track(4, 0, 60000, "", "The Band"),
                                     track(5, 60000, std::nullopt, "", "The Band")}));
}

TEST(CueSheet, TracksThatAreDropped) {
    // Same start: the first ends where it starts and goes. INDEX 00 alone
    // starts a track; no index loses it; a data track hides what follows it.
    const auto s = parse_cue_sheet(
        "TRACK 01 AUDIO\nINDEX 01 00:00:00\n"  // before any FILE: lost
        "FILE a.wav WAVE\n"
        "TRACK 01 AUDIO\nINDEX 01 00:10:00\n"
        "TRACK 02 AUDIO\nINDEX 01 00:10:00\n"
        "TRACK 03 AUDIO\nINDEX 00 00:20:00\n"
        "TRACK 04 AUDIO\nTITLE none\n"
        "TRACK 05 MODE1/2352\nTITLE data\nINDEX 01 00:30:00\n"
        "TRACK 06 AUDIO\nINDEX 01 0040\nINDEX 01 00:40:xx\n"
        "TRACK 70000 AUDIO\nINDEX 01 00:50:00\n");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->files.size(), 1u);
    std::vector<std::uint16_t> numbers;
    for (const auto& t : s->files[0].tracks) numbers.push_back(t.number);
    // Track 1 has zero length, 4 has no index, 5 is data, and 70000 does not fit the 16-bit
    // number.
    EXPECT_EQ(numbers, (std::vector<std::uint16_t>{2, 3, 6}));
    EXPECT_EQ(s->files[0].tracks[1].start_ms, 20000u);
    // "0040" has no colon and is passed over, so the second INDEX line gives the start.
    EXPECT_EQ(s->files[0].tracks[2].start_ms, 40000u);  // frames "xx" count as 0
    // The refused track 70000 leaves no start behind that could end track 6 at 50 seconds.
    EXPECT_FALSE(s->files[0].tracks[2].end_ms);
    EXPECT_EQ(s->files[0].tracks[0].title, "");  // TITLE of the lost track 4 never reaches 2
}

TEST(CueSheet, EncodingsAndQuoting) {
    // These bytes are not valid UTF-8, so they are read as Windows-1252: E9 is é and 80 is the
    // euro sign, while 81 has no character there and becomes U+FFFD.
    const auto latin = parse_cue_sheet(
        "FILE a.wav WAVE\nTRACK 1 AUDIO\nTITLE \"Caf\xE9 \x80\x81\"\nINDEX 01 0:0\n");
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->files[0].tracks[0].title, "Caf\u00e9 \u20ac\ufffd");
    // Combines a byte order mark, CRLF line ends, lower-case keywords, a missing closing quote
    // with trailing spaces, and a FILE line without a type.
    const auto bom = parse_cue_sheet(
        "\xEF\xBB\xBFtitle \"unclosed   \r\nfile a.wav\r\ntrack 1 audio\r\nindex 1 0:1\r\n");
    ASSERT_TRUE(bom);
    EXPECT_EQ(bom->title, "unclosed");
    EXPECT_EQ(bom->files[0].tracks[0].start_ms, 1000u);
    // This date does not begin with a four-digit year, so the year stays 0, meaning unknown.
    EXPECT_EQ(parse_cue_sheet("REM DATE 05/01/99\nFILE a.wav\nTRACK 1 AUDIO\nINDEX 01 0:0\n")->year,
              0);
    // A sheet that yields no playable track gives no result, whether it is empty or its track
    // lacks an index.
    EXPECT_FALSE(parse_cue_sheet(""));
    EXPECT_FALSE(parse_cue_sheet("FILE a.wav\nTRACK 1 AUDIO\n"));
    // Saturation instead of overflow.
    EXPECT_EQ(
        parse_cue_sheet("FILE a\nTRACK 1 AUDIO\nINDEX 1 99999999:0\n")->files[0].tracks[0].start_ms,
        4294967295u);
}

TEST(CueSheet, RecordsTakeFieldsFromTrackSheetAndFile) {
    // Fields are filled with distinct values so that a row shows where each one came from.
    ScannedTrack f;
    f.title = "File Title";
    f.title_sort = "title sort";
    f.artist = "Guest";
    f.artist_sort = "guest sort";
    f.album_artist = "FA";
    f.album_artist_sort = "fa sort";
    f.album = "File Album";
    f.album_sort = "album sort";
    f.genre = "Jazz";
    f.year = 1980;
    f.duration_ms = 3600000;
    f.codec = "flac";
    f.disc_no = 2;
    f.bitrate = 900;
    f.sample_rate = 44100;
    f.bit_depth = 16;
    f.comment = "c";
    f.rg_track_gain = -3;
    f.rg_track_peak = 0.9f;
    f.rg_album_gain = -4;
    f.rg_album_peak = 0.95f;
    f.bpm = 120;
    f.rating = 80;
    CueSheet sheet;  // no title, no performer, no genre, no year
    // Track 2 deliberately ends before it starts, and track 3 is open, so its length must come
    // from the file: 3600000 - 3000000 = 600000.
    const std::vector<CueTrack> tracks = {track(1, 0, 3100000, "", "Guest"),
                                          track(2, 3100000, 3000000, "Other", "X"),
                                          track(3, 3000000, std::nullopt, "Last", "Guest")};
    const auto rows = cue_track_records(tracks, f, sheet, "/m/a.flac", "/m/a.cue", 77, 123);
    ASSERT_EQ(rows.size(), 3u);
    const auto& r = rows[0];
    EXPECT_EQ(r.path, "/m/a.flac");
    EXPECT_EQ(r.title, "File Title");
    // A sort name is kept only while it belongs to the name in use: track 1 has no title of its
    // own and its performer equals the file's artist, so both sort names still fit.
    EXPECT_EQ(r.title_sort, "title sort");
    EXPECT_EQ(r.artist_sort, "guest sort");
    EXPECT_EQ(r.album_artist, "Guest");
    EXPECT_EQ(r.album_artist_sort, "");  // "Guest" is not the file's album artist
    EXPECT_EQ(r.album, "File Album");
    EXPECT_EQ(r.album_sort, "album sort");
    EXPECT_EQ(r.genre, "Jazz");
    EXPECT_EQ(r.year, 1980);
    EXPECT_EQ(r.duration_ms, 3100000u);
    EXPECT_EQ(r.sub, 1);
    EXPECT_EQ(r.track_no, 1);
    // Track gain, peak and tempo describe the whole file and would be wrong for a part of it; the
    // album gain still holds.
    EXPECT_FALSE(r.rg_track_gain);
    EXPECT_FALSE(r.rg_track_peak);
    EXPECT_FALSE(r.bpm);
    EXPECT_EQ(r.rg_album_gain, -4.0f);
    EXPECT_EQ(r.rating, 0);
    // Size and time are the values passed in, by which a caller can stamp the row.
    EXPECT_EQ(r.size, 77);
    EXPECT_EQ(r.mtime, 123);
    EXPECT_EQ(r.codec, "flac");
    ASSERT_TRUE(r.cue);
    EXPECT_EQ(r.cue->sheet_path, "/m/a.cue");
    // The title "Other" came from the sheet, so the file's title sort no longer fits.
    EXPECT_EQ(rows[1].title_sort, "");
    EXPECT_EQ(rows[1].duration_ms, 0u);  // ends before it starts
    EXPECT_EQ(rows[2].duration_ms, 600000u);
    // The row keeps the open end even though a duration was worked out for it.
    EXPECT_FALSE(rows[2].cue->end_ms);

    // Once the sheet has its own values they win over the file's, and the album sort name goes
    // with the replaced album.
    sheet.performer = "Band";
    sheet.title = "Sheet Album";
    sheet.year = 1999;
    sheet.genre = "Pop";
    const auto named = cue_track_records(tracks, f, sheet, "/m/a.flac", "/m/a.cue", 1, 1);
    EXPECT_EQ(named[0].album_artist, "Band");
    EXPECT_EQ(named[0].album, "Sheet Album");
    EXPECT_EQ(named[0].album_sort, "");
    EXPECT_EQ(named[0].year, 1999);
    EXPECT_EQ(named[0].genre, "Pop");
}

// GoogleTest builds a new fixture for each test, so the tests do not see each other's files.
class CueMapTest : public ::testing::Test {
protected:
    fs::path write(const std::string& rel, const std::string& text) {
        const fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // sheet is parsed.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    testing_support::TempDir dir_;
};

TEST_F(CueMapTest, MatchesByNameThenCaseThenStem) {
    // The first two names differ only in case, so this test needs a case-sensitive file system.
    const auto exact = write("A/Album.flac", "x");
    const auto other = write("A/album.FLAC", "x");
    const auto disc = write("A/Disc 1/Album.flac", "x");
    const auto sheet = write("A/s.cue",
                             "FILE \"Album.flac\" WAVE\nTRACK 1 AUDIO\nINDEX 01 0:0\n"
                             "FILE \"Disc 1\\album.WAV\" WAVE\nTRACK 2 AUDIO\nINDEX 01 0:0\n"
                             "FILE \"missing.wav\" WAVE\nTRACK 3 AUDIO\nINDEX 01 0:0\n");
    // The near match is listed first to show that an exact name beats list order. "Disc
    // 1\album.WAV" reaches Album.flac through the backslash as separator and the stem compared
    // without case. The nonexistent sheet and missing.wav add nothing.
    const auto map = build_cue_map({sheet, dir_ / "none.cue"}, {other, exact, disc});
    ASSERT_EQ(map.size(), 2u);
    ASSERT_TRUE(map.contains(exact.native()));
    EXPECT_EQ(map.at(exact.native()).tracks.size(), 1u);
    EXPECT_EQ(map.at(exact.native()).sheet_path, sheet.string());
    EXPECT_GT(map.at(exact.native()).sheet_mtime, 0);
    ASSERT_TRUE(map.contains(disc.native()));
    EXPECT_EQ(map.at(disc.native()).tracks[0].number, 2);

    // Case-blind name before stem; a later sheet replaces an earlier one.
    const auto later = write("A/t.cue", "FILE \"ALBUM.flac\"\nTRACK 9 AUDIO\nINDEX 01 0:0\n");
    const auto remap = build_cue_map({sheet, later}, {other, exact, disc});
    EXPECT_EQ(remap.at(other.native()).tracks[0].number, 9);  // first case-blind match in order
}

}  // namespace
}  // namespace zyv::library
