/*
 * Exercises the functions that store, release and query remote tracks by membership, against a
 * test library database. A track row of a plugin source is dropped once no collection, pick list
 * or save holds it; the pick list is simply the collection with the empty name. Tests store items
 * through remember_picks, keep_collection or save_source_tracks, take one hold away and compare
 * what is left, which the fixture reads back as a single ordered string. Raw SQL sets the times
 * and marks that the tested calls would otherwise choose themselves. The tests after the queries
 * marker cover the read side of the same tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/playlists/favourites.h"
#include "library/playlists/playlist_entries.h"
#include "library/playlists/playlist_records.h"
#include "library/sources/membership.h"
#include "library/sources/membership_queries.h"
#include "library/sqlite/error.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

// Several SQL strings below, among them those in expect_clean, spell this value out, so the two
// must change together.
constexpr const char* kSrc = "plugin:tube";

// The key alone tells two items apart: item("a") gets the title "T a" and the other fields are
// fixed. An empty go_to stands for no new target when the item is stored.
SourceTrack item(const std::string& key, const std::string& go_to = "") {
    SourceTrack t;
    t.key = key;
    t.title = "T " + key;
    t.artist = "Art";
    t.album = "Alb";
    t.go_to = go_to;
    t.duration_ms = 1000;
    return t;
}

class Membership : public testing_support::LibraryDb {
protected:
    // COALESCE turns an absent row into -1, so a lookup that finds nothing shows up as a wrong id
    // rather than a failed query. The key is put straight into the SQL and must be free of single
    // quotes.
    std::int64_t id_of(const std::string& key, const std::string& source = kSrc) {
        return integer("SELECT COALESCE((SELECT id FROM tracks WHERE source = '" + source +
                       "' AND path = '" + key + "'), -1)");
    }
    // Gives path@position pairs such as "a@0 b@1". The inner query orders the rows before
    // group_concat joins them, and COALESCE makes an empty collection "" instead of NULL. Pass ""
    // to read the pick list.
    std::string members(const std::string& collection) {
        return text(
            "SELECT COALESCE(group_concat(path || '@' || position, ' '), '') FROM (SELECT * FROM "
            "source_members WHERE source = '" +
            std::string(kSrc) + "' AND collection = '" + collection + "' ORDER BY position)");
    }
    // Sorted by path, so the result doesn't depend on ids or on the order of storing.
    std::string track_paths() {
        return text(
            "SELECT COALESCE(group_concat(path, ' '), '') FROM (SELECT path FROM tracks WHERE "
            "source = '" +
            std::string(kSrc) + "' ORDER BY path)");
    }
    // Not limited to kSrc, so a target left under another source would show as well.
    std::string go_tos() {
        return text(
            "SELECT COALESCE(group_concat(path || '>' || go_to, ' '), '') FROM (SELECT * FROM "
            "source_go_to "
            "ORDER BY path)");
    }
    // No track outside every collection and unsaved, no target without its track.
    void expect_clean() {
        // A row in the pick list counts as held here, since picks live in source_members too.
        EXPECT_EQ(
            integer("SELECT COUNT(*) FROM tracks t WHERE t.source = 'plugin:tube' AND NOT EXISTS "
                    "(SELECT 1 "
                    "FROM source_members m WHERE m.source = t.source AND m.path = t.path) AND NOT "
                    "EXISTS "
                    "(SELECT 1 FROM source_saved s WHERE s.source = t.source AND s.path = t.path)"),
            0);
        EXPECT_EQ(integer("SELECT COUNT(*) FROM source_go_to g WHERE NOT EXISTS (SELECT 1 FROM "
                          "tracks t WHERE "
                          "t.source = g.source AND t.path = g.path)"),
                  0);
    }
};

// Each refused name has to fail in all three writes before a row is touched, which the unchanged
// id of the local track and the row count of 1 confirm at the end.
TEST_F(Membership, RefusedSourcesFailBeforeWriting) {
    const auto local = add({.path = "/m/a"});
    for (const std::string source : {"local", "radio", "unknown", "subsonic:", "subsonic:home"}) {
        auto r = forget_source(conn(), source);
        ASSERT_FALSE(r) << source;
        EXPECT_EQ(r.error().message, source + " doesn't hold its rows by membership");
        // 21 is SQLite's own SQLITE_MISUSE code.
        EXPECT_EQ(sqlite::error_code(r.error()), 21);
        EXPECT_EQ(sqlite::error_kind(r.error()), sqlite::ErrorKind::Misuse);
        const SourceTrack one[] = {item("x")};
        EXPECT_FALSE(remember_picks(conn(), source, one));
        EXPECT_FALSE(keep_collection(conn(), source, "c", one));
    }
    EXPECT_EQ(id_of("/m/a", "local"), local);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 1);
    // Any name after "plugin:" will do, but "subsonic" passes only bare: the loop above has
    // "subsonic:" and "subsonic:home" refused.
    EXPECT_TRUE(require_membership_source("plugin:x"));
    EXPECT_TRUE(require_membership_source("subsonic"));
}

TEST_F(Membership, PicksStoreRowsAndKeepTheirPositions) {
    SourceTrack a = item("a", "go:a");
    // An empty album artist is filled from the artist on storing, hence the "Art" read back below.
    a.album_artist = "";
    a.live = true;
    a.year = 1999;
    // With a given twice, the result still has one location for each input, three in all, while
    // the pick list takes a once at 0 and b at 1.
    const SourceTrack first[] = {a, item("b"), a};
    auto locs = remember_picks(conn(), kSrc, first);
    ASSERT_TRUE(locs) << locs.error().message;
    ASSERT_EQ(locs->size(), 3u);
    EXPECT_EQ(*(*locs)[0].source, kSrc);
    EXPECT_EQ((*locs)[0].source.get(), (*locs)[1].source.get());  // one handle for the result
    EXPECT_EQ((*locs)[2].path, "a");
    EXPECT_EQ(members(""), "a@0 b@1");
    EXPECT_EQ(text("SELECT album_artist || ':' || remote_live || ':' || year || ':' || sub FROM "
                   "tracks WHERE path = 'a'"),
              "Art:1:1999:0");
    const auto id = id_of("a");
    // Sets a low mtime so that the next pick's refresh can be seen. expire_picks goes by this
    // time, so picking a track again must renew it while the row keeps its id.
    sql("UPDATE tracks SET mtime = 5 WHERE id = " + std::to_string(id));
    // c is new and goes after the last position, to 2; a is known and stays at 0 although it comes
    // second here.
    const SourceTrack again[] = {item("c"), item("a")};
    ASSERT_TRUE(remember_picks(conn(), kSrc, again));
    EXPECT_EQ(members(""), "a@0 b@1 c@2");
    EXPECT_EQ(id_of("a"), id);
    EXPECT_GT(integer("SELECT mtime FROM tracks WHERE id = " + std::to_string(id)), 5);
    EXPECT_EQ(go_tos(), "a>go:a");  // an empty target leaves the stored one
    EXPECT_TRUE(remember_picks(conn(), kSrc, {})->empty());
}

// The call returns how many track rows it removed, not how many members left the collection.
TEST_F(Membership, KeepingACollectionReplacesItWholesale) {
    const SourceTrack first[] = {item("a", "go:a"), item("b"), item("c")};
    auto removed = keep_collection(conn(), kSrc, "col", first);
    ASSERT_TRUE(removed) << removed.error().message;
    EXPECT_EQ(*removed, 0u);
    const auto b = id_of("b");
    // Same tracks in another order: the positions are rewritten from 0, no track row goes, and b
    // keeps its id, so whatever refers to that id stays attached.
    const SourceTrack reordered[] = {item("c"), item("b"), item("a")};
    EXPECT_EQ(*keep_collection(conn(), kSrc, "col", reordered), 0u);
    EXPECT_EQ(members("col"), "c@0 b@1 a@2");
    EXPECT_EQ(id_of("b"), b);
    // c gets a save and b a pick as a second hold. Emptying the collection can then remove only a,
    // and its target go:a has to go with it.
    const SourceTrack saved[] = {item("c")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, saved));
    const SourceTrack pick[] = {item("b")};
    ASSERT_TRUE(remember_picks(conn(), kSrc, pick));
    EXPECT_EQ(*keep_collection(conn(), kSrc, "col", {}),
              1u);  // only a was held by the collection alone
    EXPECT_EQ(members("col"), "");
    EXPECT_EQ(track_paths(), "b c");
    EXPECT_EQ(go_tos(), "");
    expect_clean();
}

TEST_F(Membership, ResyncMarksGoWithKeepAndDrop) {
    // The collection "other" has a mark but no members, so its drop shows that the mark is cleared
    // even when there is nothing to remove.
    sql("INSERT INTO source_resync VALUES ('plugin:tube', 'col'), ('plugin:tube', 'other')");
    EXPECT_TRUE(*needs_resync(conn(), kSrc, "col"));
    const SourceTrack one[] = {item("a")};
    ASSERT_TRUE(keep_collection(conn(), kSrc, "col", one));
    EXPECT_FALSE(*needs_resync(conn(), kSrc, "col"));
    ASSERT_TRUE(drop_collection(conn(), kSrc, "other"));
    EXPECT_FALSE(*needs_resync(conn(), kSrc, "other"));
    // Counts removed track rows: a was held by col alone, so it goes and the result is 1.
    EXPECT_EQ(*drop_collection(conn(), kSrc, "col"), 1u);
    expect_clean();
}

TEST_F(Membership, SavingKeepsTheFirstTimeAndUnsavingOnlyDropsUnheldRows) {
    const SourceTrack items[] = {item("a"), item("b"), item("c")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, items));
    // Puts a known time in place, so that a repeated save which wrote a new one would show in MAX.
    sql("UPDATE source_saved SET saved_at = 7");
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, items));
    EXPECT_EQ(integer("SELECT MAX(saved_at) FROM source_saved"), 7);
    const SourceTrack kept[] = {item("b")};
    ASSERT_TRUE(keep_collection(conn(), kSrc, "col", kept));
    const SourceTrack picked[] = {item("c")};
    ASSERT_TRUE(remember_picks(conn(), kSrc, picked));
    // Only a loses its last hold. b is still in col, c is still picked, and zz was never stored
    // and is passed over without an error, so the count is 1.
    const std::vector<std::string> paths = {"a", "b", "c", "zz"};
    auto removed = unsave_source_tracks(conn(), kSrc, paths);
    ASSERT_TRUE(removed) << removed.error().message;
    EXPECT_EQ(*removed, 1u);
    EXPECT_EQ(track_paths(), "b c");
    EXPECT_EQ(*unsave_source_tracks(conn(), kSrc, {}), 0u);
    expect_clean();
}

// Forgetting a source deletes its tracks but not the user's entries, listens and bookmarks, which
// keep a dead id. Storing the same path again has to point all three at the new row.
TEST_F(Membership, ChangesRelinkPlaylistEntriesListensAndBookmarks) {
    const SourceTrack one[] = {item("a")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, one));
    const auto old_id = id_of("a");
    const auto list = *create_playlist(conn(), "p", 1);
    ASSERT_TRUE(add_to_playlist(conn(), list, std::vector<std::int64_t>{old_id}, 1));
    // The title, artist and album are empty, so this listen has just its path and source to be
    // recognised by.
    sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, source) "
        "VALUES (" +
        std::to_string(old_id) + ", 1, '', '', '', '', 'a', 'plugin:tube')");
    // A bookmark has no source column filled here; its path carries source and key joined by a
    // bar.
    sql("INSERT INTO bookmarks (track_id, position_ms, created, path) VALUES (" +
        std::to_string(old_id) + ", 1, 0, 'plugin:tube|a')");
    ASSERT_EQ(*forget_source(conn(), kSrc), 1u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM source_saved"), 0);
    // Without a row at id 500, SQLite could give the stored track its old id again, and the links
    // would look repaired with no relink done.
    sql("INSERT INTO tracks (id, path, title, artist, album, genre, year, track_no, duration_ms, "
        "size, mtime) "
        "VALUES (500, '/m/high', '', '', '', '', 0, 0, 0, 0, 0)");
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, one));
    const auto new_id = id_of("a");
    ASSERT_NE(new_id, old_id);
    EXPECT_EQ(integer("SELECT track_id FROM playlist_tracks"), new_id);
    EXPECT_EQ(integer("SELECT track_id FROM listens"), new_id);
    EXPECT_EQ(integer("SELECT track_id FROM bookmarks"), new_id);
}

// The cutoff is 500 and each pick but "old" and "late" has one reason to stay: a recent mtime, a
// listen, a bookmark, a favourite, a collection, a save, or its id in the keep set.
TEST_F(Membership, ExpiryKeepsProtectedPicks) {
    const std::vector<std::string> keys = {"old",   "heard", "marked", "fav", "kept",
                                           "saved", "fresh", "spared", "late"};
    std::vector<SourceTrack> items;
    for (const auto& k : keys) items.push_back(item(k, "go:" + k));
    ASSERT_TRUE(remember_picks(conn(), kSrc, items));
    const SourceTrack kept[] = {item("kept")};
    ASSERT_TRUE(keep_collection(conn(), kSrc, "col", kept));
    const SourceTrack saved[] = {item("saved")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, saved));
    // Has to come after the stores, which set mtime themselves. Everything is now older than the
    // cutoff except "fresh" at 1000.
    sql("UPDATE tracks SET mtime = 100 WHERE source = 'plugin:tube'");
    sql("UPDATE tracks SET mtime = 1000 WHERE path = 'fresh'");
    // The two listens lie on either side of the limit: 500 is at the cutoff and protects "heard",
    // 499 is before it and doesn't protect "late".
    sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES (" +
        std::to_string(id_of("heard")) + ", 500, '', '', '', ''), (" +
        std::to_string(id_of("late")) + ", 499, '', '', '', '')");
    sql("INSERT INTO bookmarks (track_id, position_ms, created) VALUES (" +
        std::to_string(id_of("marked")) + ", 0, 0)");
    ASSERT_TRUE(set_favourite(conn(), id_of("fav"), true, 1));
    const std::unordered_set<TrackId> keep = {id_of("spared")};
    auto removed = expire_picks(conn(), 500, keep);
    ASSERT_TRUE(removed) << removed.error().message;
    EXPECT_EQ(*removed, 2u);  // "old" and "late" (heard only before the cutoff)
    EXPECT_EQ(track_paths(), "fav fresh heard kept marked saved spared");
    EXPECT_EQ(
        go_tos(),
        "fav>go:fav fresh>go:fresh heard>go:heard kept>go:kept marked>go:marked saved>go:saved "
        "spared>go:spared");
    sql("UPDATE listens SET path = 'stale'");  // a relink would refresh it if it ran
    // Same cutoff and keep set as before, so nothing is left to expire and the relink has to be
    // skipped.
    auto none = expire_picks(conn(), 500, keep);
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, 0u);
    EXPECT_EQ(text("SELECT path FROM listens WHERE track_id = " + std::to_string(id_of("heard"))),
              "stale");
    // A transaction left open by either run would show here.
    EXPECT_FALSE(conn().in_transaction());
}

TEST_F(Membership, GoToTargetsNeedATrackAndCountOnlyChanges) {
    const SourceTrack one[] = {item("a", "go:1")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, one));
    // None of these is a change: go:1 is stored already, an empty target leaves the stored one
    // alone, and ghost has no track row.
    const std::vector<GoToTarget> targets = {{"a", "go:1"}, {"a", ""}, {"ghost", "go:x"}};
    EXPECT_EQ(*set_go_to_targets(conn(), kSrc, targets), 0u);
    const std::vector<GoToTarget> change = {{"a", "go:2"}};
    EXPECT_EQ(*set_go_to_targets(conn(), kSrc, change), 1u);
    EXPECT_EQ(go_tos(), "a>go:2");
    // A repeated path gives one map entry and a path without a target gives none.
    const std::vector<std::string> paths = {"a", "ghost", "a"};
    auto got = go_to_targets(conn(), kSrc, paths);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), 1u);
    EXPECT_EQ(got->at("a"), "go:2");
}

// ---- queries ----

TEST_F(Membership, CountsAndListings) {
    const SourceTrack picks[] = {item("p1"), item("both")};
    ASSERT_TRUE(remember_picks(conn(), kSrc, picks));
    // Picks alone don't count as library rows, though collection_counts below lists them under the
    // empty name.
    EXPECT_EQ(*library_row_counts(conn(), kSrc), (LibraryRowCounts{0, 0}));
    auto groups = collection_counts(conn(), kSrc);
    ASSERT_TRUE(groups);
    EXPECT_EQ(*groups, (std::vector<std::pair<std::string, std::int64_t>>{{"", 2}}));
    // "both" ends up picked, saved and in two collections, which shows whether a listing repeats a
    // track with several holds.
    const SourceTrack kept[] = {item("both"), item("k1")};
    ASSERT_TRUE(keep_collection(conn(), kSrc, "b-col", kept));
    // Stored after b-col but listed before it, since the counts come back ordered by name.
    ASSERT_TRUE(keep_collection(conn(), kSrc, "a-col", kept));
    const SourceTrack saved[] = {item("both"), item("s2"), item("s1")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, saved));
    // s2 gets the latest time and so must lead the saved items, ahead of the two that share 10.
    sql("UPDATE source_saved SET saved_at = 10; UPDATE source_saved SET saved_at = 20 WHERE path = "
        "'s2'");
    EXPECT_EQ(*library_row_counts(conn(), kSrc), (LibraryRowCounts{4, 3}));
    EXPECT_EQ(*collection_counts(conn(), kSrc), (std::vector<std::pair<std::string, std::int64_t>>{
                                                    {"", 2}, {"a-col", 2}, {"b-col", 2}}));
    auto paths_of = [](const std::vector<TrackLocation>& locs) {
        std::vector<std::string> out;
        for (const auto& l : locs) out.push_back(l.path);
        return out;
    };
    EXPECT_EQ(paths_of(*saved_items(conn(), kSrc)), (std::vector<std::string>{"s2", "both", "s1"}));
    EXPECT_EQ(paths_of(*collection_items(conn(), kSrc, "b-col")),
              (std::vector<std::string>{"both", "k1"}));
    // Paths come in the order the rows were first stored, not sorted: s2 was saved before s1.
    EXPECT_EQ(*source_track_paths(conn(), kSrc),
              (std::vector<std::string>{"p1", "both", "k1", "s2", "s1"}));
    // "both" was picked as well, but its other holds keep it out, which leaves p1.
    EXPECT_EQ(*pick_only_track_ids(conn()), std::vector<TrackId>{id_of("p1")});
}

TEST_F(Membership, MembershipsOfIdsArePluginOnlyAndDeduplicated) {
    const SourceTrack kept[] = {item("a"), item("b")};
    ASSERT_TRUE(keep_collection(conn(), kSrc, "col2", kept));
    ASSERT_TRUE(keep_collection(conn(), kSrc, "col1", kept));
    const SourceTrack saved[] = {item("a")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, saved));
    const auto a = id_of("a");
    const auto b = id_of("b");
    const auto local = add({.path = "/m/x"});
    const auto sub = add({.source = "subsonic:home", .path = "a"});
    // Same path as the plugin's a under another source, so a lookup by path alone would wrongly
    // add a pair.
    sql("INSERT INTO source_saved VALUES ('subsonic:home', 'a', 1)");
    // Mixes a repeat, a local track, a subsonic track and an id without a row; these must neither
    // add pairs nor make the call fail.
    const std::vector<TrackId> ids = {b, a, a, local, sub, 4242};
    auto m = memberships_of(conn(), ids);
    ASSERT_TRUE(m) << m.error().message;
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // a and b share both collections, yet each collection appears once, sorted by name although
    // col2 was stored first.
    EXPECT_EQ(m->kept, (Pairs{{kSrc, "col1"}, {kSrc, "col2"}}));
    EXPECT_EQ(m->saved, (Pairs{{kSrc, "a"}}));
}

TEST_F(Membership, TrackDetailsRebuildTheItem) {
    SourceTrack full = item("a", "go:a");
    full.album_artist = "AA";
    full.genre = "Pop";
    full.codec = "opus";
    full.year = 2001;
    full.disc_no = 2;
    full.track_no = 7;
    full.bitrate = 160;
    full.live = true;
    const SourceTrack items[] = {full, item("b")};
    ASSERT_TRUE(save_source_tracks(conn(), kSrc, items));
    // The outer star unwraps the call's result and the inner one the optional track. An unknown
    // path such as zz is a success without a track.
    EXPECT_EQ(**plugin_track_details(conn(), kSrc, "a"), full);
    EXPECT_EQ((*plugin_track_details(conn(), kSrc, "b"))->go_to, "");
    EXPECT_EQ((*plugin_track_details(conn(), kSrc, "b"))->album_artist, "Art");
    EXPECT_FALSE(plugin_track_details(conn(), kSrc, "zz")->has_value());
    // A year the item can't take makes the call itself fail, unlike the unknown path above.
    sql("UPDATE tracks SET year = 70000 WHERE path = 'a'");
    EXPECT_FALSE(plugin_track_details(conn(), kSrc, "a"));
}

TEST_F(Membership, CreditedTitles) {
    // Artist and album artist differ, so this track gives two rows, one for A and one for B. The
    // next has A in both places and gives one.
    add({.source = "plugin:p", .path = "1", .title = "Two", .artist = "A", .album_artist = "B"});
    add({.source = "plugin:p", .path = "2", .title = "One", .artist = "A", .album_artist = "A"});
    // An empty title gives no row, and neither does the next source, which lacks the colon after
    // "plugin".
    add({.source = "plugin:p", .path = "3", .title = "", .artist = "A"});
    add({.source = "pluginx", .path = "4", .title = "No", .artist = "A"});
    add({.path = "/m/5", .title = "Local", .artist = "A"});
    auto rows = plugin_credited_titles(conn());
    ASSERT_TRUE(rows) << rows.error().message;
    std::vector<std::string> got;
    for (const auto& [id, name, title] : *rows)
        got.push_back(std::to_string(id) + ":" + name + ":" + title);
    // The order of the rows isn't part of the check. The leading numbers are track ids, which
    // follow the order of the adds above.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"1:A:Two", "1:B:Two", "2:A:One"}));
}

}  // namespace
}  // namespace zyv::library
