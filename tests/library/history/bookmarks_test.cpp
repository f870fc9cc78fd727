/*
 * Exercises bookmarks from creation to relinking on a scratch library database. Each bookmark
 * stores a track id plus a copy of the track's key, and that copy is what lets it find its track
 * again after a rescan gives the file a new row. The tests therefore delete or alter tracks behind
 * the bookmarks' back with plain SQL and check what the listing, counting and relinking calls make
 * of it. Results often nest an optional in an expected: the outer layer tells whether the query
 * worked, the inner one whether there was anything to report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/bookmarks/bookmark_keys.h"
#include "library/bookmarks/bookmark_store.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class Bookmarks : public testing_support::LibraryDb {
protected:
    // Computes the key with the library's own SQL expression, so bookmarks made here carry the
    // same key that relinking looks for.
    std::string key_of(std::int64_t track) {
        return text(std::string("SELECT ") + kTrackKeySql +
                    " FROM tracks t WHERE t.id = " + std::to_string(track));
    }
    // A failed add is reported and yields -1, so the test runs on instead of reading an empty
    // result.
    std::int64_t mark(std::int64_t track, std::uint32_t at, const std::string& name = "m") {
        auto id = add_bookmark(conn(), track, key_of(track), at, name, std::nullopt);
        EXPECT_TRUE(id) << (id ? "" : id.error().message);
        return id ? *id : -1;
    }
    std::vector<std::int64_t> ids(const std::vector<Bookmark>& marks) {
        std::vector<std::int64_t> out;
        for (const auto& b : marks) out.push_back(b.id);
        return out;
    }
};

TEST_F(Bookmarks, AddTrimsNameAndColourAndReadsBlankColourAsNone) {
    const auto t = add({.path = "/m/a.flac"});
    auto id = add_bookmark(conn(), t, "/m/a.flac", 1500, "  Chorus  ", "  ");
    ASSERT_TRUE(id) << id.error().message;
    auto b = bookmark(conn(), *id);
    ASSERT_TRUE(b && b->has_value());
    EXPECT_EQ((*b)->name, "Chorus");
    EXPECT_EQ((*b)->color, std::nullopt);
    EXPECT_EQ((*b)->position_ms, 1500);
    // No time was passed in, so add_bookmark itself must stamp the row.
    EXPECT_GT((*b)->created, 1'700'000'000);
    // In SQL a NULL colour would turn the whole concatenation into NULL, so this text shows that a
    // blank colour is stored as an empty string.
    EXPECT_EQ(text("SELECT color || '|' || path FROM bookmarks"), "|/m/a.flac");
    ASSERT_TRUE(set_bookmark_color(conn(), *id, " #ff0000 "));
    EXPECT_EQ((*bookmark(conn(), *id))->color, "#ff0000");
    // The no-break space goes as well as the tab, so trimming covers more than ASCII blanks.
    ASSERT_TRUE(rename_bookmark(conn(), *id, "\u00a0Bridge\t"));
    ASSERT_TRUE(move_bookmark(conn(), *id, 99));
    EXPECT_EQ((*bookmark(conn(), *id))->name, "Bridge");
    EXPECT_EQ((*bookmark(conn(), *id))->position_ms, 99);
    ASSERT_TRUE(set_bookmark_color(conn(), *id, std::nullopt));
    EXPECT_EQ(text("SELECT color FROM bookmarks"), "");
    ASSERT_TRUE(delete_bookmark(conn(), *id));
    EXPECT_FALSE(bookmark(conn(), *id)->has_value());
    // Moving an id that does not exist changes no row and still counts as success.
    EXPECT_TRUE(move_bookmark(conn(), 4242, 1));
}

TEST_F(Bookmarks, TrackKeysOfLocalCueAndRemoteTracks) {
    struct Case {
        testing_support::TrackSeed seed;
        std::string key;
    };
    // A sub above zero adds "#n", and a source other than local is put in front with '|'. Both can
    // apply, as in plugin:p|y#2.
    const std::vector<Case> cases = {
        {{.path = "/m/a.flac"}, "/m/a.flac"},
        {{.path = "/m/a.flac", .sub = 3}, "/m/a.flac#3"},
        {{.source = "subsonic:home", .path = "x"}, "subsonic:home|x"},
        {{.source = "plugin:p", .path = "y", .sub = 2}, "plugin:p|y#2"},
    };
    for (const Case& c : cases) EXPECT_EQ(key_of(add(c.seed)), c.key);
}

TEST_F(Bookmarks, ListsOrderAndClampAndSkipGoneTracks) {
    // Year and rating lie beyond what the listing returns; they must come back as 65535 and 100
    // rather than fail the whole list.
    const auto late = add({.path = "/m/z",
                           .title = "z",
                           .album_artist = "B",
                           .album = "A",
                           .year = 70'000,
                           .extra = "rating = 250, sub = 0"});
    const auto early =
        add({.path = "/m/a", .title = "a", .album_artist = "A", .album = "A", .track_no = 2});
    const auto first =
        add({.path = "/m/b", .title = "b", .album_artist = "A", .album = "A", .track_no = 1});
    const auto gone = add({.path = "/m/gone"});
    const auto m1 = mark(early, 500);
    const auto m2 = mark(early, 500);
    const auto m3 = mark(early, 100);
    const auto m4 = mark(late, 0);
    const auto m5 = mark(first, 7);
    mark(gone, 1);
    // The bookmark outlives its track: asking by track id still finds it, while the list joined
    // with tracks leaves it out.
    sql("DELETE FROM tracks WHERE id = " + std::to_string(gone));
    // Set by SQL because mark takes an unsigned position; the listing must read it as 0.
    sql("UPDATE bookmarks SET position_ms = -5 WHERE id = " + std::to_string(m4));
    // Position decides first, then id, so m3 at 100 precedes m1 and m2, both at 500.
    EXPECT_EQ(ids(*bookmarks_for_track(conn(), early)), (std::vector<std::int64_t>{m3, m1, m2}));
    EXPECT_EQ(bookmarks_for_track(conn(), gone)->size(), 1u);
    auto all = all_bookmarks(conn());
    ASSERT_TRUE(all) << all.error().message;
    std::vector<std::int64_t> order;
    for (const auto& b : *all) order.push_back(b.bookmark.id);
    // Album artist, album and track number come before position: track 1 of A, then track 2 with
    // its three marks, then B.
    EXPECT_EQ(order, (std::vector<std::int64_t>{m5, m3, m1, m2, m4}));
    const BookmarkWithTrack& clamped = all->back();
    EXPECT_EQ(clamped.bookmark.position_ms, 0);
    EXPECT_EQ(clamped.track.year, 65535);
    EXPECT_EQ(clamped.track.rating, 100);
    EXPECT_EQ(clamped.track.path, "/m/z");
    EXPECT_EQ(clamped.track.source, "local");
}

TEST_F(Bookmarks, CountAndDeleteByTrack) {
    const auto a = add({.path = "/m/a"});
    const auto b = add({.path = "/m/b"});
    mark(a, 1);
    mark(a, 2);
    mark(b, 3);
    // A repeated id counts its bookmarks again, 2 + 2. Deleting returns the rows really removed.
    EXPECT_EQ(*bookmark_count(conn(), std::vector<std::int64_t>{a, a}), 4);
    EXPECT_EQ(*bookmark_count(conn(), {}), 0);
    EXPECT_EQ(*delete_bookmarks_of_tracks(conn(), std::vector<std::int64_t>{a, 4242}), 2);
    EXPECT_EQ(*delete_bookmarks_of_tracks(conn(), {}), 0);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM bookmarks"), 1);
}

TEST_F(Bookmarks, RelinkFollowsTheKeyOfRescannedTracks) {
    const auto a = add({.path = "/m/a.flac", .sub = 2});
    const auto moved = add({.path = "/m/old.flac"});
    mark(a, 1);
    mark(a, 2);
    mark(moved, 3);
    // The track row still exists, so relinking only refreshes the copied path and returns an empty
    // optional, meaning no bookmark was detached.
    sql("UPDATE tracks SET path = '/m/new.flac' WHERE id = " + std::to_string(moved));
    auto none = relink_bookmarks(conn());
    ASSERT_TRUE(none) << none.error().message;
    EXPECT_FALSE(none->has_value());
    EXPECT_EQ(text("SELECT path FROM bookmarks WHERE track_id = " + std::to_string(moved)),
              "/m/new.flac");

    sql("DELETE FROM tracks WHERE id = " + std::to_string(a));
    // The same file comes back as a new row. Its key /m/a.flac#2 equals the copy in both
    // bookmarks, which is how they are attached again.
    const auto again = add({.path = "/m/a.flac", .sub = 2});
    sql("INSERT INTO bookmarks (track_id, position_ms, created, path) VALUES (4242, 0, 0, "
        "'/nowhere')");
    auto r = relink_bookmarks(conn());
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_TRUE(r->has_value());
    EXPECT_EQ(**r, 2);
    EXPECT_EQ(bookmarks_for_track(conn(), again)->size(), 2u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM bookmarks WHERE track_id = 4242"), 1);
    EXPECT_EQ(**relink_bookmarks(conn()), 0);  // still one detached, nothing to attach it to
}

}  // namespace
}  // namespace zyv::library
