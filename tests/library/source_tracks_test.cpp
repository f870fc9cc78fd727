/*
 * Covers saving the tracks of a source, the stub rows for songs known only by name, lookups by
 * path, and title sort names. Saves are run twice on the same rows to see what survives, and the
 * tables are then read directly with SQL. Failures are provoked through a trigger and an
 * out-of-range cell, to see that nothing is left half written or silently altered.
 */
#include "library/store/source_tracks.h"

#include <gtest/gtest.h>

#include "library/sqlite/error.h"
#include "library/support/library_fixture.h"
#include "library/track_meta/title_sort.h"

namespace zyv::library {
namespace {

class SourceTracks : public testing_support::LibraryDb {
protected:
    // The rating is 0 unless given, which a later save treats as no rating.
    static TrackUpsert item(std::string path, std::uint8_t rating = 0, std::uint16_t sub = 0) {
        TrackUpsert t;
        t.path = std::move(path);
        t.title = "T";
        t.artist = "A";
        t.album = "B";
        t.rating = rating;
        t.sub = sub;
        t.duration_ms = 1000;
        return t;
    }
    // Selects by path alone, so it suits tests where one source holds each path once.
    std::string row(const std::string& path, const std::string& cols) {
        return text("SELECT " + cols + " FROM tracks WHERE path = '" + path + "'");
    }
};

TEST_F(SourceTracks, ResaveKeepsIdsAddedRatingAndMeasuredValues) {
    const TrackUpsert first[] = {item("p1", 3), item("p2")};
    ASSERT_TRUE(save_source_tracks(conn(), "plugin:x", first));
    // Has no WHERE, so both rows get these values; none of them is part of the second save.
    sql("UPDATE tracks SET added = 5, comment = 'c', bpm = 120, bpm_source = 1, rg_track_gain = -3, "
        "rg_source = 1");
    const std::string before = row("p1", "id || '|' || added");
    TrackUpsert changed = item("p1", 0);
    changed.title = "New";
    const TrackUpsert second[] = {changed, item("p2")};
    ASSERT_TRUE(save_source_tracks(conn(), "plugin:x", second));
    EXPECT_EQ(row("p1", "id || '|' || added"), before);
    // The title follows the new data while the rating of 3 stays. Only a rating other than 0
    // replaces it, as the third save shows with 5.
    EXPECT_EQ(row("p1", "title || '|' || rating"), "New|3");  // a new 0 keeps the stored rating
    EXPECT_EQ(row("p2", "comment || '|' || bpm || '|' || bpm_source || '|' || rg_track_gain || '|' || rg_source"),
              "c|120.0|1|-3.0|1");
    const TrackUpsert third[] = {item("p1", 5)};
    ASSERT_TRUE(save_source_tracks(conn(), "plugin:x", third));
    EXPECT_EQ(row("p1", "rating"), "5");
}

TEST_F(SourceTracks, NewRowsLeaveProvenanceNullAndKeyOnSourcePathSub) {
    const TrackUpsert rows[] = {item("p", 0, 1), item("p", 0, 2)};
    ASSERT_TRUE(save_source_tracks(conn(), "plugin:x", rows));
    ASSERT_TRUE(save_source_tracks(conn(), "subsonic:me", rows));
    // Two subs under two sources make four rows from one path.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 4);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE bpm_source IS NULL AND rg_source IS NULL"), 4);
    EXPECT_GT(integer("SELECT MIN(added) FROM tracks"), 0);
}

TEST_F(SourceTracks, FailedSaveWritesNothing) {
    std::vector<TrackUpsert> rows;
    // Nine rows go in before the refused one, so an empty table proves that the whole save was
    // rolled back.
    for (int i = 0; i < 10; ++i) rows.push_back(item("p" + std::to_string(i)));
    // A trigger makes the tenth row fail the way a broken row would.
    sql("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tracks WHEN NEW.path = 'p9' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto r = save_source_tracks(conn(), "plugin:x", rows);
    ASSERT_FALSE(r);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 0);
    EXPECT_FALSE(conn().in_transaction());
}

TEST_F(SourceTracks, StubTracksShareOneFoldedKey) {
    // The key is the trimmed, lower-cased artist and title. The album is not part of it, so the
    // second call finds the first row and leaves its spelling and empty album as they were.
    auto a = ensure_stub_track(conn(), "  The Band ", "Song", "");
    auto b = ensure_stub_track(conn(), "the band", "SONG", "Live");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(text("SELECT artist || '|' || album_artist || '|' || album || '|' || path FROM tracks"),
              "The Band|The Band||the band\x1fsong");
    auto empty1 = ensure_stub_track(conn(), "", "", "");
    auto empty2 = ensure_stub_track(conn(), " ", "", "");
    EXPECT_EQ(*empty1, *empty2);
    // With both names empty only the separator remains, which is still a valid key and gives a
    // single shared row.
    EXPECT_EQ(text("SELECT path FROM tracks WHERE id = " + std::to_string(*empty1)), "\x1f");
    EXPECT_TRUE(*has_unknown_tracks(conn()));
    EXPECT_EQ(unknown_tracks(conn())->size(), 2u);
}

TEST_F(SourceTracks, DetailsByPathAndSongKeys) {
    const auto id = add({.source = "radio", .path = "http://s", .title = "Song (Live)", .artist = "X feat. Y"});
    auto d = track_details_by_path(conn(), "radio", "http://s");
    ASSERT_TRUE(d && *d);
    EXPECT_EQ((*d)->id, id);
    // The same path under another source is a successful lookup without a track, not an error.
    EXPECT_FALSE(*track_details_by_path(conn(), "local", "http://s"));
    // No track has id 999; it is simply absent from the map.
    const TrackId ids[] = {id, 999};
    auto keys = track_artist_title(conn(), ids);
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->size(), 1u);
    EXPECT_EQ(keys->at(id), std::string("x\x01song"));

    // A bitrate this large is reported as its own kind of error and not cut to fit.
    sql("UPDATE tracks SET bitrate = 70000");
    auto bad = track_details_by_path(conn(), "radio", "http://s");
    ASSERT_FALSE(bad);
    EXPECT_EQ(sqlite::error_kind(bad.error()), sqlite::ErrorKind::OutOfRange);
}

TEST_F(SourceTracks, TitleSortPriorityAndStaleness) {
    // No tracks are added in this test; sort names are stored by id alone.
    ASSERT_TRUE(save_title_sort(conn(), 1, " Mine ", "user"));
    ASSERT_TRUE(save_title_sort(conn(), 1, "roma", "romanized:3"));
    ASSERT_TRUE(save_title_sort(conn(), 2, "old", "romanized"));
    ASSERT_TRUE(save_title_sort(conn(), 3, "older", "romanized:2"));
    ASSERT_TRUE(save_title_sort(conn(), 4, "now", "romanized:3"));
    ASSERT_TRUE(save_title_sort(conn(), 5, "mb", "musicbrainz"));
    ASSERT_TRUE(save_title_sort(conn(), 6, "   ", "user"));
    ASSERT_TRUE(save_title_sort(conn(), 3, "newer", "romanized:3"));  // equal priority replaces
    auto sorts = load_title_sorts(conn());
    ASSERT_TRUE(sorts);
    EXPECT_EQ(sorts->at(1), "Mine");
    EXPECT_EQ(sorts->at(3), "newer");
    EXPECT_EQ(sorts->count(6), 0u);
    auto stale = stale_title_sort_ids(conn(), "romanized:3");
    // Id 3 dropped out when it was saved again under the current tag.
    EXPECT_EQ(*stale, (std::vector<std::int64_t>{2}));
    // The result is the number of rows removed, so a repeated delete gives 0 and no error.
    EXPECT_EQ(*delete_title_sort(conn(), 2), 1);
    EXPECT_EQ(*delete_title_sort(conn(), 2), 0);
}

}  // namespace
}  // namespace zyv::library
