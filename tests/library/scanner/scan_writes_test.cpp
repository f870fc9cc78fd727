/*
 * Checks how scanned rows are written to the tracks and cue_tracks tables, and how tracks that are
 * gone are removed again. Most tests build rows with row() or varied_row(), send them through
 * upsert(), and compare the stored columns with plain SQL. Some first change columns directly, to
 * stand for values measured or set since the last scan, and then write the same paths again to see
 * what survives. Triggers that refuse one path show that a failed call leaves no row and no open
 * transaction. The last database tests follow the tag index as it is dropped and rebuilt.
 */
#include "library/scanner/scan_writes.h"

#include <gtest/gtest.h>

#include "library/album_group_key.h"
#include "library/store/library_db.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class ScanWrites : public testing_support::LibraryDb {
protected:
    // Rows made here carry no gain and no tempo, and share artist and album artist, so two of them
    // are on the same album unless another album name is passed.
    static ScannedTrack row(std::string path, std::string album = "Album") {
        ScannedTrack r;
        r.path = std::move(path);
        r.title = "T";
        r.artist = "A";
        r.album_artist = "A";
        r.album = std::move(album);
        r.codec = "flac";
        r.size = 10;
        r.mtime = 5;
        r.duration_ms = 1000;
        return r;
    }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void upsert(std::vector<ScannedTrack> rows) {
        auto r = upsert_scanned_tracks(conn(), rows);
        ASSERT_TRUE(r) << r.error().message;
    }
};

TEST_F(ScanWrites, RescanKeepsMeasuredGainsTemposRatingsAndAdded) {
    auto r = row("/m/a.flac");
    r.rating = 60;
    upsert({r});
    // A source of 1 marks gains and tempo as measured rather than read from the file. The row
    // written next has neither, nor a rating, and must not wipe them.
    sql("UPDATE tracks SET rg_track_gain = -5, rg_album_gain = -6, rg_source = 1, bpm = 99, "
        "bpm_source = 1, added = 42");
    r.rating = 0;
    r.title = "New";
    r.size = 11;
    upsert({r});
    // The texts run together: title New, size 11, rating 60, added 42. The file's title and size
    // win, while a rating of 0 keeps the old 60.
    EXPECT_EQ(text("SELECT title || size || rating || added FROM tracks"), "New116042");
    EXPECT_EQ(
        text("SELECT rg_track_gain || rg_album_gain || rg_source || bpm || bpm_source FROM tracks"),
        "-5.0-6.0199.01");

    r.rg_album_gain = -2.5f;  // the file now carries a gain: it wins
    r.bpm = 128.5f;
    upsert({r});
    // One gain from the file replaces the measured set as a whole. The track gain of -5 becomes
    // NULL instead of staying beside the file's -2.5, and both sources return to 0.
    EXPECT_EQ(text("SELECT quote(rg_track_gain) || rg_album_gain || rg_source || bpm || bpm_source "
                   "FROM tracks"),
              "NULL-2.50128.50");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 1);
}

TEST_F(ScanWrites, NewUntaggedTrackClearsMeasuredGainsOfItsAlbum) {
    upsert({row("/m/1.flac"), row("/m/2.flac"), row("/m/x.flac", "Other")});
    sql("UPDATE tracks SET rg_track_gain = -5, rg_source = 1");
    upsert({row("/m/1.flac")});  // rescanning an existing track changes nothing
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE rg_source = 1"), 3);
    // A path not seen before joins the album of 1.flac and 2.flac, so the gains measured without
    // it no longer hold for the album and both lose them. x.flac is on another album and keeps its
    // own.
    upsert({row("/m/3.flac")});
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE rg_source = 1"), 1);
    EXPECT_EQ(text("SELECT path FROM tracks WHERE rg_source = 1"), "/m/x.flac");

    // 300 new albums in one call: two invalidation statements of 256 and 44 pairs.
    std::vector<ScannedTrack> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back(row("/n/" + std::to_string(i) + ".flac", "Al" + std::to_string(i)));
    upsert(rows);
    sql("UPDATE tracks SET rg_track_gain = -1, rg_source = 1 WHERE path LIKE '/n/%'");
    rows.clear();
    // These are new paths on the same 300 albums, so each of the 300 marks set above must go,
    // whichever statement its album falls in. The one row left is x.flac.
    for (int i = 0; i < 300; ++i)
        rows.push_back(row("/n/new" + std::to_string(i) + ".flac", "Al" + std::to_string(i)));
    upsert(rows);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE rg_source = 1"), 1);
}

TEST_F(ScanWrites, CueRowsAndWholeFileRows) {
    auto a = row("/m/a.flac");
    a.sub = 1;
    a.cue = CuePart{"/m/a.cue", 0, 1000};
    auto b = a;
    b.sub = 2;
    b.cue = CuePart{"/m/a.cue", 1000, std::nullopt};
    upsert({a, b});
    EXPECT_EQ(text("SELECT group_concat(start_ms || ':' || quote(end_ms), ',') FROM cue_tracks"),
              "0:1000,1000:NULL");
    // The track itself stays; only its own cue row is removed, so the row of sub 2 is the one
    // still counted.
    a.cue.reset();  // written without a cue part: its cue row goes
    upsert({a});
    EXPECT_EQ(integer("SELECT COUNT(*) FROM cue_tracks"), 1);

    upsert({row("/m/a.flac")});
    // The list names the subs to keep. With only 0 in it, the two cue tracks are removed along
    // with the last cue row, and the whole-file row just written stays.
    auto pruned = prune_sub_tracks(conn(), "/m/a.flac", std::vector<std::uint16_t>{0});
    ASSERT_TRUE(pruned);
    EXPECT_EQ(*pruned, 2);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM cue_tracks"), 0);
    EXPECT_EQ(text("SELECT sub FROM tracks"), "0");
}

TEST_F(ScanWrites, FailedUpsertWritesNothing) {
    auto bad = row("/m/b.flac");
    upsert({row("/m/a.flac")});
    sql("CREATE TRIGGER no_b BEFORE INSERT ON tracks WHEN NEW.path = '/m/b.flac' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The accepted row comes first, so it has already been written when the trigger refuses the
    // second. A count of 1 shows that it was undone too.
    const std::vector<ScannedTrack> rows = {row("/m/c.flac"), bad};
    EXPECT_FALSE(upsert_scanned_tracks(conn(), rows));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 1);
    EXPECT_FALSE(conn().in_transaction());
}

// A row whose every field differs from its neighbours', under `dir`.
ScannedTrack varied_row(const std::string& dir, int i) {
    char n[8];
    // Padding to three digits makes text order the same as number order (T009 before T010), which
    // the later comparison of ids with titles relies on.
    std::snprintf(n, sizeof n, "%03d", i);
    const std::string k = std::to_string(i);
    ScannedTrack r;
    r.path = dir + "f" + n + ".flac";
    r.title = std::string("T") + n;
    r.artist = "Ar" + std::to_string(i % 7);
    r.album_artist = "Aa" + std::to_string(i % 5);
    r.album = "Al" + std::to_string(i % 9);
    r.genre = "G" + std::to_string(i % 4);
    r.comment = "c" + k;
    r.codec = i % 2 ? "flac" : "mp3";
    // The optional fields come and go at different steps, so neighbouring rows lack different
    // ones, and a value bound to the wrong row or column shows up.
    if (i % 3 == 0) r.title_sort = "St" + k;
    if (i % 4 == 0) r.artist_sort = "Sa" + k;
    if (i % 5 == 0) r.album_artist_sort = "Sb" + k;
    if (i % 6 == 0) r.album_sort = "Sc" + k;
    r.year = static_cast<std::uint16_t>(1900 + i);
    r.disc_no = static_cast<std::uint16_t>(i % 3);
    r.track_no = static_cast<std::uint16_t>(i);
    r.duration_ms = static_cast<std::uint32_t>(1000 + i);
    r.bitrate = static_cast<std::uint16_t>(100 + i);
    r.sample_rate = static_cast<std::uint32_t>(44100 + i);
    r.bit_depth = static_cast<std::uint8_t>(16 + i % 9);
    r.rating = static_cast<std::uint8_t>(i % 11 * 9);
    r.size = 1000 + i;
    r.mtime = 50 + i;
    // Row 0 has no gain, peak or tempo at all, row 1 has all of them, and row 2 has only the album
    // pair and the tempo.
    if (i % 2) r.rg_track_gain = -1.5f - static_cast<float>(i);
    if (i % 2) r.rg_track_peak = 0.5f;
    if (i % 3) r.rg_album_gain = -2.0f - static_cast<float>(i);
    if (i % 3) r.rg_album_peak = 0.25f;
    if (i % 4) r.bpm = 100.0f + static_cast<float>(i);
    return r;
}

TEST_F(ScanWrites, ManyRowsInOneCallStoreWhatOneRowAtATimeStores) {
    // 70 rows: more than two statements' worth of rows with some left over.
    std::vector<ScannedTrack> many;
    for (int i = 0; i < 70; ++i) many.push_back(varied_row("/m1/", i));
    upsert(many);
    for (int i = 0; i < 70; ++i) upsert({varied_row("/m2/", i)});
    // substr from position 5 cuts off "/m1/" or "/m2/", leaving names such as f000.flac that can
    // match between the two sets. The id is left out, as it has to differ.
    const std::string columns =
        "substr(path, 5), sub, title, artist, album_artist, album, genre, year, disc_no, "
        "track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, size, mtime, "
        "quote(rg_track_gain), quote(rg_track_peak), quote(rg_album_gain), quote(rg_album_peak), "
        "rg_source, quote(bpm), bpm_source, title_sort, artist_sort, album_artist_sort, "
        "album_sort, comment";
    // EXCEPT only finds rows of the first set that the second lacks, so it is run in both
    // directions.
    for (const auto& [from, to] : {std::pair{"m1", "m2"}, std::pair{"m2", "m1"}})
        EXPECT_EQ(integer("SELECT COUNT(*) FROM (SELECT " + columns +
                          " FROM tracks WHERE path "
                          "LIKE '/" +
                          from + "/%' EXCEPT SELECT " + columns +
                          " FROM tracks WHERE path LIKE '/" + to + "/%')"),
                  0)
            << from << " has rows " << to << " lacks";
    // The rows are added in their order: ids rise with the titles.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks a JOIN tracks b ON a.id < b.id "
                      "WHERE a.path LIKE '/m1/%' AND b.path LIKE '/m1/%' AND a.title > b.title"),
              0);

    // Written again with new titles and no ratings: each row keeps its id,
    // its rating and the time it was added.
    sql("UPDATE tracks SET added = 7 WHERE path LIKE '/m1/%'");
    // The inner ORDER BY passes the rows on by id, so the two texts can be compared as a whole.
    const std::string kept =
        "SELECT group_concat(x, ',') FROM (SELECT id || ':' || rating || ':' || added AS x "
        "FROM tracks WHERE path LIKE '/m1/%' ORDER BY id)";
    const std::string before = text(kept);
    for (auto& r : many) {
        r.title += " new";
        r.rating = 0;
    }
    upsert(many);
    EXPECT_EQ(text(kept), before);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE path LIKE '/m1/%' AND title LIKE '% new'"),
              70);
    // 70 rows under each folder: writing the first set again updated its rows and added none.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 140);
}

TEST_F(ScanWrites, ARefusedRowAmongManyWritesNoneOfThem) {
    sql("CREATE TRIGGER refuse BEFORE INSERT ON tracks WHEN NEW.path LIKE '%/no.flac' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The refused row inside the first statement of rows, and among the rows
    // left over after the last.
    for (const std::size_t refused : {std::size_t{5}, std::size_t{35}}) {
        std::vector<ScannedTrack> rows;
        for (int i = 0; i < 40; ++i) rows.push_back(varied_row("/r/", i));
        rows[refused].path = "/r/no.flac";
        EXPECT_FALSE(upsert_scanned_tracks(conn(), rows)) << refused;
        // With the refused row at 35, rows from an earlier statement had already gone in, and they
        // must be undone as well. The second round also relies on the first leaving the table
        // empty.
        EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 0) << refused;
        EXPECT_FALSE(conn().in_transaction());
    }
}

TEST_F(ScanWrites, RemoveVanishedLeavesNeighbourFoldersAlone) {
    // A space and a dot sort just before the slash and the letter b sorts after it, so these
    // neighbours lie on both sides of /m/a/. A match on the bare prefix /m/a would take them all.
    for (const char* p : {"/m/a/x.flac", "/m/a/y.flac", "/m/a/sub/z.flac", "/m/a b/1.flac",
                          "/m/a.b/2.flac", "/m/ab/3.flac"})
        add({.path = p});
    add({.path = "/m/a/y.flac", .sub = 1});
    sql("INSERT INTO cue_tracks VALUES ((SELECT id FROM tracks WHERE sub = 1), '/m/a/y.cue', 0, "
        "NULL)");
    const std::vector<std::filesystem::path> walked = {"/m/a/x.flac"};
    auto n = remove_vanished_tracks(conn(), "/m/a", walked);
    ASSERT_TRUE(n) << n.error().message;
    // y.flac counts twice, once for each sub, and sub/z.flac once. Only x.flac was named as still
    // there.
    EXPECT_EQ(*n, 3);
    EXPECT_EQ(text("SELECT group_concat(path, ',') FROM (SELECT path FROM tracks ORDER BY path)"),
              "/m/a b/1.flac,/m/a.b/2.flac,/m/a/x.flac,/m/ab/3.flac");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM cue_tracks"), 0);
    // An empty list means nothing was found, so every track below the folder goes.
    EXPECT_EQ(*remove_vanished_tracks(conn(), "/m/ab", {}), 1);
}

// The tag index is dropped only for the writes into a library with no track
// yet, and is there again after them, whether they end by `restore` or not.
TEST_F(ScanWrites, TagIndexIsSetAsideOnlyOverAnEmptyLibraryAndComesBack) {
    const std::string has_index =
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'idx_tracks_tags'";
    struct Case {
        const char* name;
        bool with_track;
        bool restore;
        int during;
    };
    // The last value is how many tag indexes should exist while the object lives: 0 once it was
    // dropped, 1 when a track was already there.
    for (const Case c : {Case{"empty, restored", false, true, 0},
                         Case{"empty, left as the scan fails", false, false, 0},
                         Case{"a track there", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM tracks");
        if (c.with_track) upsert({row("/m/kept.flac")});
        {
            TagIndexSetAside aside(conn());
            EXPECT_EQ(integer(has_index), c.during);
            upsert({row("/m/a.flac"), row("/m/b.flac")});
            if (c.restore) {
                auto r = aside.restore();
                ASSERT_TRUE(r) << r.error().message;
                EXPECT_EQ(integer(has_index), 1);
            }
        }
        // In the second case nothing called restore(), so the index must have come back as the
        // object left its scope.
        EXPECT_EQ(integer(has_index), 1);
        // INDEXED BY makes SQLite refuse the query unless it can use that index, so this also
        // shows that rows written while it was gone are in it.
        EXPECT_EQ(
            integer("SELECT COUNT(*) FROM tracks INDEXED BY idx_tracks_tags WHERE title = 'T'"),
            c.with_track ? 3 : 2);
    }
}

// A program ended while a first scan had the tag index aside gets it back as
// its library is opened again.
TEST_F(ScanWrites, OpeningALibraryBringsBackAMissingTagIndex) {
    sql("DROP INDEX idx_tracks_tags");
    auto m = migrate_library_db(conn());
    ASSERT_TRUE(m) << m.error().message;
    // Comparing the whole statement also fixes the columns and their order, not just the index's
    // name.
    EXPECT_EQ(text("SELECT sql FROM sqlite_master WHERE name = 'idx_tracks_tags'"),
              "CREATE INDEX idx_tracks_tags ON tracks (title, artist, album)");
}

TEST(AlbumGroupKey, SeparatesTheTwoTexts) {
    EXPECT_FALSE(album_group_key("anyone", ""));
    // Joined without a mark between them, both pairs would read "abc" and two albums would share
    // one key. Without an album name there is no key at all.
    EXPECT_NE(album_group_key("ab", "c"), album_group_key("a", "bc"));
}

}  // namespace
}  // namespace zyv::library
