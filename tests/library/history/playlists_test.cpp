/*
 * Tests playlists on a real database: creating and upgrading their tables, the records and smart
 * definitions, the entries, the favourites list, and the relinking of entries whose track has
 * gone. State is built with the library's own calls and then aged or broken with raw SQL, and the
 * rows are read back as strings such as entry:position. Times are passed in as small numbers, so
 * the value in updated tells which call touched a playlist last. Each appended entry carries
 * copies of its track's text and path, which the last groups depend on once the track row is
 * deleted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/playlists/favourites.h"
#include "library/playlists/playlist_entries.h"
#include "library/playlists/playlist_records.h"
#include "library/playlists/playlist_tables.h"
#include "library/support/library_fixture.h"
#include "library/support/schema_fixture.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing_support::LibraryDb;

// Any value of the first column as text.
std::string scalar(sqlite::Connection& conn, const std::string& sql) {
    // Failures come back as text in angle brackets, so a comparison fails with the reason in its
    // output instead of reading a value that isn't there. It serves the tests that open their own
    // connection without the fixture.
    auto st = conn.prepare(sql);
    if (!st) return "<" + st.error().message + ">";
    auto row = st->step();
    if (!row || !*row) return "<no row>";
    return st->value_text(0);
}

// The helpers that wrap a library call record a test failure on an error and then return a
// harmless value, so the test goes on without unwrapping a failed result.
class Playlists : public LibraryDb {
protected:
    // Ordered by cid, the column's place in the table, so a column in the wrong place fails as
    // well as an absent one.
    std::string column_names(const std::string& table) {
        return text("SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('" +
                    table + "') ORDER BY cid)");
    }
    // updated starts at 0 unless given, which lets a later touch by any other time be seen.
    std::int64_t playlist(const std::string& name, std::int64_t updated = 0) {
        auto id = create_playlist(conn(), name, updated);
        EXPECT_TRUE(id) << (id ? "" : id.error().message);
        return id ? *id : -1;
    }
    // The time passed on becomes the playlist's updated, even when nothing is added. With the
    // default, a playlist reads 1 after this call whatever it held before.
    std::vector<std::int64_t> added(std::int64_t list, std::vector<std::int64_t> tracks,
                                    std::int64_t now = 1) {
        auto ids = add_to_playlist(conn(), list, tracks, now);
        EXPECT_TRUE(ids) << (ids ? "" : ids.error().message);
        return ids ? *ids : std::vector<std::int64_t>{};
    }
    // "entry:position" of the playlist in playlist order.
    std::string order(std::int64_t list) {
        // Positions are printed as stored, so gaps left by removals show up. Entries sharing a
        // position fall back to their id, which keeps the string fixed.
        return text(
            "SELECT group_concat(id || ':' || position, ' ') FROM (SELECT id, position FROM "
            "playlist_tracks "
            "WHERE playlist_id = " +
            std::to_string(list) + " ORDER BY position, id)");
    }
    std::int64_t updated(std::int64_t list) {
        return integer("SELECT updated FROM playlists WHERE id = " + std::to_string(list));
    }
    // The ids are given as 3, 1 in a set without order; the stored text has to list them as 1, 3.
    SmartDef sample_def() {
        SmartDef def;
        def.query = "love";
        def.filter.fields.push_back({FilterField::Genre, {"Rock", "Pop"}});
        def.filter.ids = std::unordered_set<TrackId>{3, 1};
        def.sort = SortColumn::Year;
        def.limit = 25;
        return def;
    }
};

// ---- tables ----

TEST_F(Playlists, FreshTablesHaveTheFinalLayout) {
    EXPECT_EQ(column_names("playlists"), "id,name,created,updated,favourite,kind,definition");
    EXPECT_EQ(column_names("playlist_tracks"),
              "id,playlist_id,track_id,position,title,artist,album,path,source");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM sqlite_master WHERE name = 'playlist_tracks_list'"), 1);
    // Takes the SQL of the whole schema, since a second create on an up-to-date database must
    // leave every table and index as it is.
    const std::string before = text("SELECT group_concat(sql, ';') FROM sqlite_master");
    ASSERT_TRUE(create_playlist_tables(conn()));
    EXPECT_EQ(text("SELECT group_concat(sql, ';') FROM sqlite_master"), before);
}

TEST(PlaylistTables, OldUniqueEntriesAndMissingFavouriteAreUpgraded) {
    testing_support::TempDir dir;
    auto conn = open_library_connection(dir / "library.db");
    ASSERT_TRUE(conn);
    testing_support::create_schema(*conn, 0);
    // Ids 7 and 3 are out of order and the positions 5 and 9 have gaps, so an upgrade that
    // renumbered the entries while copying them would be noticed.
    ASSERT_TRUE(conn->exec(
        "INSERT INTO playlists (id, name, created, updated) VALUES (4, 'p', 1, 2);"
        "INSERT INTO playlist_tracks (id, playlist_id, track_id, position, title, artist, album) "
        "VALUES (7, 4, 1, 5, 'a', 'b', 'c'), (3, 4, 2, 9, 'd', 'e', 'f');"));
    ASSERT_TRUE(migrate_library_db(*conn));
    // instr gives 0 when the text isn't found, so the constraint has to be gone. Ordinary
    // playlists take the same track more than once, which a unique pair of playlist and track
    // would refuse.
    EXPECT_EQ(
        scalar(*conn,
               "SELECT instr(sql, 'UNIQUE') FROM sqlite_master WHERE name = 'playlist_tracks'"),
        "0");
    EXPECT_EQ(
        scalar(
            *conn,
            "SELECT group_concat(id || ':' || position, ' ') FROM (SELECT * FROM playlist_tracks "
            "ORDER BY id)"),
        "3:9 7:5");
    // A playlist from before the column existed must read as not favourite.
    EXPECT_EQ(scalar(*conn, "SELECT favourite FROM playlists"), "0");
    EXPECT_EQ(
        scalar(*conn, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'playlist_tracks_list'"),
        "1");
}

TEST(PlaylistTables, LowerCaseUniqueIsNotRebuilt) {
    testing_support::TempDir dir;
    auto conn = open_library_connection(dir / "library.db");
    ASSERT_TRUE(conn);
    // Only the spelling of the constraint in capitals marks a table as the old layout. SQLite
    // keeps the column text as it was written, so comparing the whole statement at the end shows
    // that the table wasn't rebuilt.
    const std::string table =
        "CREATE TABLE playlist_tracks (id INTEGER PRIMARY KEY, playlist_id INTEGER NOT NULL, "
        "track_id INTEGER NOT "
        "NULL, position INTEGER NOT NULL, title TEXT NOT NULL, artist TEXT NOT NULL, album TEXT "
        "NOT NULL, "
        "unique (playlist_id, track_id))";
    ASSERT_TRUE(conn->exec(table));
    ASSERT_TRUE(create_playlist_tables(*conn));
    EXPECT_EQ(scalar(*conn, "SELECT sql FROM sqlite_master WHERE name = 'playlist_tracks'"), table);
}

// ---- records ----

TEST_F(Playlists, ListOrdersFavouritesFirstThenRecentThenNewerIds) {
    EXPECT_TRUE(list_playlists(conn())->empty());
    // Has the lowest time of all, 1, and must still come first because the flag outranks the time.
    const auto old_fav = *ensure_favourites_playlist(conn(), 1);
    const auto a = playlist("a", 50);
    const auto b = playlist("b", 50);
    const auto c = playlist("c", 99);
    sql("UPDATE playlists SET kind = 2 WHERE id = " + std::to_string(c));
    const auto gone = add({.path = "/m/x"});
    // Two entries for one track, which is deleted next; both still have to be counted for a.
    added(a, {gone, gone});
    sql("DELETE FROM tracks WHERE id = " + std::to_string(gone));
    // Adding the entries set the time of a to 1. Putting it back to 50 makes it tie with b again,
    // and the tie goes to the higher id, b.
    sql("UPDATE playlists SET updated = 50 WHERE id = " + std::to_string(a));
    auto list = list_playlists(conn());
    ASSERT_TRUE(list) << list.error().message;
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0].id, old_fav);
    EXPECT_TRUE((*list)[0].favourite);
    EXPECT_EQ((*list)[0].name, "Favourites");
    EXPECT_EQ((*list)[1].id, c);
    EXPECT_FALSE((*list)[1].smart);  // kind 2 is not smart
    EXPECT_EQ((*list)[2].id, b);
    EXPECT_EQ((*list)[3].id, a);
    EXPECT_EQ((*list)[3].count, 2);  // entries of a deleted track still count
}

TEST_F(Playlists, SmartDefinitionsRoundTripAndBadOnesReadAsNone) {
    const SmartDef def = sample_def();
    auto id = create_smart_playlist(conn(), "smart", def, 7);
    ASSERT_TRUE(id);
    // Pins the stored text exactly, since definitions already saved must stay readable. The ids
    // come out sorted, and the sort is a column with its descending flag, false here for direction
    // 0.
    EXPECT_EQ(
        text("SELECT definition FROM playlists WHERE id = " + std::to_string(*id)),
        R"({"query":"love","filter":{"fields":[["Genre",["Rock","Pop"]]],"ids":[1,3]},"sort":["Year",false],"limit":25})");
    // The outer star unwraps the call's result, the inner one the optional definition.
    EXPECT_EQ(**playlist_definition(conn(), *id), def);
    EXPECT_TRUE(list_playlists(conn())->front().smart);

    const auto plain = playlist("plain");
    struct Case {
        std::string what;
        std::optional<std::string> stored;
    };
    // None of these may be an error: the call succeeds and the optional is empty, so one
    // unreadable definition doesn't fail the reader. In "member missing" it is the limit that
    // isn't there, and a direction of 3 is one past the highest known value, 2.
    const std::vector<Case> cases = {
        {"static playlist", std::nullopt},
        {"not JSON", "{nope"},
        {"text after the object", smart_def_to_json(def) + " x"},
        {"member missing", R"({"query":"","filter":{"fields":[],"ids":null},"sort":"Year"})"},
        {"unknown column",
         R"({"query":"","filter":{"fields":[],"ids":null},"sort":"Nope","limit":null})"},
        {"direction beyond none",
         R"({"query":"","filter":{"fields":[],"ids":null},"sort":"Year","sort_direction":3,"limit":null})"},
        {"sort pair without its flag",
         R"({"query":"","filter":{"fields":[],"ids":null},"sort":["Year"],"limit":null})"},
        {"sort flag not true or false",
         R"({"query":"","filter":{"fields":[],"ids":null},"sort":["Year",1],"limit":null})"},
        {"sort pair naming no column",
         R"({"query":"","filter":{"fields":[],"ids":null},"sort":["Nope",true],"limit":null})"},
        {"empty text", ""},
    };
    for (const Case& c : cases) {
        // Written with plain SQL because set_playlist_definition takes a SmartDef and couldn't
        // store broken text.
        auto st = conn().prepare("UPDATE playlists SET definition = ?2 WHERE id = ?1");
        ASSERT_TRUE(st && st->bind_all(plain, c.stored) && st->run());
        auto got = playlist_definition(conn(), plain);
        ASSERT_TRUE(got) << c.what;
        EXPECT_FALSE(got->has_value()) << c.what;
    }
    // An id without a playlist reads the same way as a playlist without a definition.
    EXPECT_FALSE(playlist_definition(conn(), 4242)->has_value());
    SmartDef loose;
    loose.query = "x";
    EXPECT_TRUE(smart_def_from_json(smart_def_to_json(loose)).has_value());
    // Direction 0 is covered by the sample above, so these are the two others a definition can
    // hold.
    for (std::uint8_t direction : {1, 2}) {
        loose.sort_direction = direction;
        const auto back = smart_def_from_json(smart_def_to_json(loose));
        ASSERT_TRUE(back) << int(direction);
        EXPECT_EQ(*back, loose) << int(direction);
    }
    loose.sort_direction = 0;
    // Blank space after the object is accepted, unlike the trailing x in the cases above.
    EXPECT_TRUE(smart_def_from_json(smart_def_to_json(loose) + " \n").has_value());
    // The byte 0xff never occurs in UTF-8, so this query can't be written as JSON. The writer
    // answers with empty text, which the reader in turn takes as no definition.
    loose.query = "\xff";
    EXPECT_EQ(smart_def_to_json(loose), "");
}

// The order is kept as null or [column, descending]; the bare column name an
// older definition holds still reads, with its direction beside it.
TEST(SmartDefJson, SortOrderIsNullOrAColumnAndDescendingPair) {
    // Everything up to the value of sort. Each case appends the rest, so whole definitions are
    // compared and not fragments.
    const std::string head = R"({"query":"","filter":{"fields":[],"ids":null},"sort":)";
    struct Case {
        std::uint8_t direction;
        SortColumn column;
        std::string sort;  // the stored "sort" member and what follows it
    };
    // Direction 0 is written as false, 1 as true and 2 as null. The null carries no column, and
    // the text read back equals a definition with Title and direction 2.
    const std::vector<Case> written = {
        {0, SortColumn::Year, R"(["Year",false],"limit":null})"},
        {1, SortColumn::Duration, R"(["Duration",true],"limit":null})"},
        {2, SortColumn::Title, R"(null,"limit":null})"},
    };
    for (const Case& c : written) {
        SmartDef def;
        def.sort = c.column;
        def.sort_direction = c.direction;
        EXPECT_EQ(smart_def_to_json(def), head + c.sort) << int(c.direction);
        auto back = smart_def_from_json(head + c.sort);
        ASSERT_TRUE(back) << c.sort;
        EXPECT_EQ(*back, def) << c.sort;
    }
    // Read only, since the writer now produces the pair. Where no sort_direction follows the bare
    // name, the direction reads as 0.
    const std::vector<Case> older = {
        {0, SortColumn::Year, R"("Year","limit":null})"},
        {1, SortColumn::Bpm, R"("Bpm","sort_direction":1,"limit":null})"},
        {2, SortColumn::Album, R"("Album","sort_direction":2,"limit":null})"},
    };
    for (const Case& c : older) {
        auto back = smart_def_from_json(head + c.sort);
        ASSERT_TRUE(back) << c.sort;
        EXPECT_EQ(back->sort, c.column) << c.sort;
        EXPECT_EQ(back->sort_direction, c.direction) << c.sort;
    }
}

TEST_F(Playlists, SettingADefinitionMakesAStaticPlaylistSmartAndKeepsEntries) {
    const auto id = playlist("p");
    added(id, {add({.path = "/m/a"})});
    // The playlist was static and holds an entry. The change sets kind to 1, the value for smart,
    // and the time to 42, but must not clear the entry.
    ASSERT_TRUE(set_playlist_definition(conn(), id, sample_def(), 42));
    EXPECT_EQ(integer("SELECT kind FROM playlists WHERE id = " + std::to_string(id)), 1);
    EXPECT_EQ(updated(id), 42);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks"), 1);
}

TEST_F(Playlists, RenameKeepsBlanksAndDeleteTakesEntriesAlong) {
    const auto id = playlist("p");
    // The blanks at both ends are part of the name and aren't trimmed.
    ASSERT_TRUE(rename_playlist(conn(), id, "  spaced  ", 9));
    EXPECT_EQ(text("SELECT name FROM playlists"), "  spaced  ");
    EXPECT_EQ(updated(id), 9);
    // Renaming an id that has no playlist counts as success, not as an error.
    EXPECT_TRUE(rename_playlist(conn(), 4242, "x", 9));
    const auto t = add({.path = "/m/a"});
    added(id, {t, t});
    const auto other = playlist("q");
    // Both playlists hold t, so the delete has to pick entries by playlist and not by track. Three
    // entries become one, the one in q.
    added(other, {t});
    ASSERT_TRUE(delete_playlist(conn(), id));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks"), 1);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlists"), 1);
}

TEST_F(Playlists, AFailedDeleteLeavesTheEntries) {
    const auto id = playlist("p");
    added(id, {add({.path = "/m/a"})});
    // The trigger aborts the removal of the playlist row. Entries deleted in the same call must
    // then come back with the rollback, and no transaction may stay open.
    sql("CREATE TEMP TRIGGER keep BEFORE DELETE ON playlists BEGIN SELECT RAISE(ABORT, 'kept'); "
        "END");
    EXPECT_FALSE(delete_playlist(conn(), id));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks"), 1);
    EXPECT_FALSE(conn().in_transaction());
}

// ---- entries ----

TEST_F(Playlists, AppendKeepsRepeatsExceptInFavourites) {
    const auto a = add({.path = "/m/a"});
    const auto b = add({.path = "/m/b"});
    const auto list = playlist("p");
    // The repeat of a gets an entry of its own, and the ids come back in the order of the tracks,
    // at positions 0, 1 and 2.
    const auto ids = added(list, {a, b, a});
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(order(list), std::to_string(ids[0]) + ":0 " + std::to_string(ids[1]) + ":1 " +
                               std::to_string(ids[2]) + ":2");
    const auto fav = *ensure_favourites_playlist(conn(), 1);
    // The same input gives two entries here: favourites take a track once, and the second a is
    // left out of the returned ids too.
    const auto fav_ids = added(fav, {a, b, a});
    ASSERT_EQ(fav_ids.size(), 2u);
    EXPECT_EQ(
        integer("SELECT COUNT(*) FROM playlist_tracks WHERE playlist_id = " + std::to_string(fav)),
        2);
    // The first id belongs to a, so the ids left still follow the input order.
    EXPECT_EQ(
        integer("SELECT track_id FROM playlist_tracks WHERE id = " + std::to_string(fav_ids[0])),
        a);
    EXPECT_TRUE(added(list, {}).empty());
}

TEST_F(Playlists, AppendSkipsUnknownTracksExceptForFavouritesAndStartsAfterTheLastPosition) {
    // The hex escape ends at 1f because t isn't a hex digit, so the path is the letter a, the byte
    // 0x1f and the letter t.
    const auto stub = add({.source = "unknown", .path = "a\x1ft"});
    const auto list = playlist("p", 0);
    // Neither goes in, the stub because of its unknown source and 4242 because it has no track
    // row. The time still moves to 77, although nothing was added.
    EXPECT_TRUE(added(list, {stub, 4242}, 77).empty());
    EXPECT_EQ(updated(list), 77);
    const auto fav = *ensure_favourites_playlist(conn(), 1);
    // Favourites do accept a track of unknown source, as long as its row exists.
    EXPECT_EQ(added(fav, {stub}).size(), 1u);
    const auto t = add({.path = "/m/a"});
    // The highest position, 9, is neither the last one inserted nor equal to the row count. The
    // next entry must therefore get 9 + 1 = 10, not 6 or 3.
    sql("INSERT INTO playlist_tracks (playlist_id, track_id, position, title, artist, album) "
        "VALUES (" +
        std::to_string(list) + ", 1, 0, '', '', ''), (" + std::to_string(list) +
        ", 1, 9, '', '', ''), (" + std::to_string(list) + ", 1, 5, '', '', '')");
    const auto ids = added(list, {t});
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(integer("SELECT position FROM playlist_tracks WHERE id = " + std::to_string(ids[0])),
              10);
    // The path and source are copied into the entry, which is how it can be matched again after
    // its track is deleted.
    EXPECT_EQ(text("SELECT path || ':' || source FROM playlist_tracks WHERE id = " +
                   std::to_string(ids[0])),
              "/m/a:local");
}

TEST_F(Playlists, AFailingAppendLeavesNoEntry) {
    const auto a = add({.path = "/m/a"});
    const auto b = add({.path = "/m/b"});
    const auto list = playlist("p", 3);
    // Refuses b alone, so the insert of a has already succeeded when the call fails. Both that
    // entry and the new time 9 have to be undone, which leaves no entry and the time at 3.
    sql("CREATE TEMP TRIGGER refuse BEFORE INSERT ON playlist_tracks WHEN NEW.track_id = " +
        std::to_string(b) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(add_to_playlist(conn(), list, std::vector<std::int64_t>{a, b}, 9));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks"), 0);
    EXPECT_EQ(updated(list), 3);
}

TEST_F(Playlists, MovingBetweenPlaylistsPlacesTheBlockBeforeTheAnchor) {
    const auto t = add({.path = "/m/a"});
    const auto p = playlist("P");
    const auto q = playlist("Q");
    const auto pe = added(p, {t, t, t, t});  // positions 0..3
    const auto qe = added(q, {t, t, t});
    // Spreads Q's positions to 0, 10 and 20, so the 0 to 4 expected below shows that the target is
    // numbered afresh.
    sql("UPDATE playlist_tracks SET position = position * 10 WHERE playlist_id = " +
        std::to_string(q));
    // The block keeps the order in which the ids are passed, x before y, although y stood first in
    // P. Both go directly before qe[1] and keep their entry ids.
    const std::int64_t x = pe[3], y = pe[1];
    ASSERT_TRUE(move_playlist_entries(conn(), q, std::vector<std::int64_t>{x, y}, qe[1], 500));
    auto s = [](std::int64_t v) { return std::to_string(v); };
    EXPECT_EQ(order(q),
              s(qe[0]) + ":0 " + s(x) + ":1 " + s(y) + ":2 " + s(qe[1]) + ":3 " + s(qe[2]) + ":4");
    EXPECT_EQ(order(p), s(pe[0]) + ":0 " + s(pe[2]) + ":2");  // not renumbered
    // The source playlist gets the new time as well, because it lost entries.
    EXPECT_EQ(updated(p), 500);
    EXPECT_EQ(updated(q), 500);
}

TEST_F(Playlists, MoveAnchorsThatAreNotOtherTargetEntriesMeanTheEnd) {
    const auto t = add({.path = "/m/a"});
    const auto p = playlist("P");
    const auto q = playlist("Q");
    const auto e = added(p, {t, t, t});
    const auto foreign = added(q, {t});
    auto s = [](std::int64_t v) { return std::to_string(v); };
    struct Case {
        std::string what;
        std::vector<std::int64_t> moving;
        std::optional<std::int64_t> before;
    };
    // These run one after another on the same playlist, each from the order the last one left: e0
    // e1 e2 becomes e1 e2 e0, then e2 e0 e1, then e2 e1 e0. Changing one case or its place changes
    // the orders expected after it.
    const std::vector<Case> cases = {
        {"anchor is moved itself", {e[0]}, e[0]},
        {"anchor in another playlist", {e[1]}, foreign[0]},
        {"no anchor", {e[1], e[0]}, std::nullopt},
    };
    ASSERT_TRUE(move_playlist_entries(conn(), p, cases[0].moving, cases[0].before, 2));
    EXPECT_EQ(order(p), s(e[1]) + ":0 " + s(e[2]) + ":1 " + s(e[0]) + ":2") << cases[0].what;
    ASSERT_TRUE(move_playlist_entries(conn(), p, cases[1].moving, cases[1].before, 2));
    EXPECT_EQ(order(p), s(e[2]) + ":0 " + s(e[0]) + ":1 " + s(e[1]) + ":2") << cases[1].what;
    ASSERT_TRUE(move_playlist_entries(conn(), p, cases[2].moving, cases[2].before, 2));
    EXPECT_EQ(order(p), s(e[2]) + ":0 " + s(e[1]) + ":1 " + s(e[0]) + ":2") << cases[2].what;
    // Naming an entry of Q as the anchor must not pull anything into Q or renumber it.
    EXPECT_EQ(order(q), s(foreign[0]) + ":0");
}

TEST_F(Playlists, MovingIntoFavouritesDropsRepeats) {
    const auto t = add({.path = "/m/a"});
    const auto p = playlist("P");
    const auto fav = *ensure_favourites_playlist(conn(), 1);
    // This older entry for t has to win. The one moved in from P would be a repeat, so it isn't
    // added.
    const auto kept = added(fav, {t});
    const auto e = added(p, {t});
    ASSERT_TRUE(move_playlist_entries(conn(), fav, e, std::nullopt, 5));
    EXPECT_EQ(order(fav), std::to_string(kept[0]) + ":0");
}

TEST_F(Playlists, RemovingTouchesEachPlaylistThatLostAnEntry) {
    const auto t = add({.path = "/m/a"});
    const auto p = playlist("P");
    const auto q = playlist("Q");
    const auto r = playlist("R");
    const auto pe = added(p, {t, t, t});
    const auto qe = added(q, {t});
    added(r, {t});
    // 4242 is no entry and is passed over without failing the others.
    ASSERT_TRUE(
        remove_playlist_entries(conn(), std::vector<std::int64_t>{pe[1], qe[0], 4242}, 900));
    // The gap at position 1 stays; removing doesn't renumber what is left.
    EXPECT_EQ(order(p), std::to_string(pe[0]) + ":0 " + std::to_string(pe[2]) + ":2");
    EXPECT_EQ(updated(p), 900);
    EXPECT_EQ(updated(q), 900);
    // Still the time from added(), since R holds the same track but lost no entry.
    EXPECT_EQ(updated(r), 1);
}

TEST_F(Playlists, EntriesOfGoneTracksShowTheirCopies) {
    const auto live = add({.path = "/m/a", .title = "Live", .album_artist = "AA", .year = 1990});
    const auto gone = add({.path = "/m/gone", .title = "Old", .artist = "OA", .album = "OB"});
    const auto remote = add({.source = "plugin:p", .path = "k"});
    const auto list = playlist("p");
    // The deleted track is listed twice, first and last, to show that each of its entries remains
    // while the id and export lists below skip both.
    added(list, {gone, live, remote, gone});
    sql("DELETE FROM tracks WHERE id = " + std::to_string(gone));
    auto entries = playlist_entries(conn(), list);
    ASSERT_TRUE(entries) << entries.error().message;
    ASSERT_EQ(entries->size(), 4u);
    // The track row is gone, so the title, artist, album and path come from the copies in the
    // entry. The source reads as empty, and the year and duration, which have no copy, read as 0.
    const PlaylistEntry& e = (*entries)[0];
    EXPECT_EQ(e.title, "Old");
    EXPECT_EQ(e.artist, "OA");
    EXPECT_EQ(e.album, "OB");
    EXPECT_EQ(e.path, "/m/gone");
    EXPECT_EQ(e.source, "");
    EXPECT_EQ(e.year, 0);
    EXPECT_EQ(e.duration_ms, 0u);
    EXPECT_EQ((*entries)[1].album_artist, "AA");
    EXPECT_EQ((*entries)[1].year, 1990);
    // Only tracks that still exist are listed, in playlist order.
    EXPECT_EQ(*playlist_track_ids(conn(), list), (std::vector<std::int64_t>{live, remote}));
    auto exported = playlist_export_rows(conn(), list);
    ASSERT_TRUE(exported);
    // Export also leaves out the plugin track, so of four entries the live local file is the only
    // one exported.
    EXPECT_EQ(*exported, (std::vector<PlaylistExportRow>{{"/m/a", "Live", "a", 1000}}));
    // A rating the entry can't take fails the whole call, rather than dropping or altering that
    // one entry.
    sql("UPDATE tracks SET rating = 300 WHERE id = " + std::to_string(live));
    EXPECT_FALSE(playlist_entries(conn(), list));
}

// ---- favourites ----

TEST_F(Playlists, FavouriteReadsNeverCreateThePlaylist) {
    EXPECT_FALSE(*is_favourite(conn(), 1));
    EXPECT_TRUE(favourite_track_ids(conn())->empty());
    EXPECT_EQ(*dedupe_favourites(conn(), 5), 0);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlists"), 0);
    // Unlike the reads above, setting creates the playlist even when the value is false and there
    // is nothing to remove. The time 5 is stored, but no entry is.
    ASSERT_TRUE(set_favourite(conn(), 1, false, 5));
    EXPECT_EQ(text("SELECT name || ':' || favourite || ':' || updated FROM playlists"),
              "Favourites:1:5");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks"), 0);
}

TEST_F(Playlists, SetFavouriteAddsOnceAndRemovesEveryEntry) {
    const auto t = add({.path = "/m/a"});
    ASSERT_TRUE(set_favourite(conn(), t, true, 10));
    ASSERT_TRUE(set_favourite(conn(), t, true, 20));  // already one: nothing changes
    // The outer star unwraps the call's result and the inner one the optional id, which is empty
    // until the playlist exists.
    const auto fav = **find_favourites_playlist(conn());
    EXPECT_EQ(updated(fav), 10);
    EXPECT_TRUE(*is_favourite(conn(), t));
    // Goes past the library's calls, which would refuse both rows: a second entry for t, and one
    // for 4242, which has no track.
    sql("INSERT INTO playlist_tracks (playlist_id, track_id, position, title, artist, album) "
        "VALUES (" +
        std::to_string(fav) + ", " + std::to_string(t) + ", 5, '', '', ''), (" +
        std::to_string(fav) + ", 4242, 6, '', '', '')");
    auto ids = *favourite_track_ids(conn());
    std::sort(ids.begin(), ids.end());
    // The id list reports entries as they are, so the repeat and the id without a track both
    // appear.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{t, t, 4242}));
    // Both entries of t must go at once, or is_favourite would still say yes. The entry of 4242
    // isn't concerned and stays.
    ASSERT_TRUE(set_favourite(conn(), t, false, 30));
    EXPECT_FALSE(*is_favourite(conn(), t));
    EXPECT_EQ(updated(fav), 30);
    EXPECT_EQ(*favourite_track_ids(conn()), std::vector<std::int64_t>{4242});
}

TEST_F(Playlists, DedupeKeepsTheFirstEntryOfEachTrack) {
    const auto fav = *ensure_favourites_playlist(conn(), 1);
    // Track 1 has entry 5 at position 0 and entry 3 at position 1, so id and position disagree
    // about which is first. The lower id decides: 3 stays and 5 goes. For track 2 it is 8 that
    // stays and 9 that goes.
    sql("INSERT INTO playlist_tracks (id, playlist_id, track_id, position, title, artist, album) "
        "VALUES "
        "(5, " +
        std::to_string(fav) + ", 1, 0, '', '', ''), (3, " + std::to_string(fav) +
        ", 1, 1, '', '', ''), "
        "(8, " +
        std::to_string(fav) + ", 2, 2, '', '', ''), (9, " + std::to_string(fav) +
        ", 2, 3, '', '', '')");
    EXPECT_EQ(*dedupe_favourites(conn(), 44), 2);
    EXPECT_EQ(text("SELECT group_concat(id) FROM (SELECT id FROM playlist_tracks ORDER BY id)"),
              "3,8");
    EXPECT_EQ(updated(fav), 44);
    // A run that finds no repeat leaves the time at 44, so the playlist doesn't look changed.
    EXPECT_EQ(*dedupe_favourites(conn(), 55), 0);
    EXPECT_EQ(updated(fav), 44);
}

// ---- relink ----

TEST_F(Playlists, RelinkReattachesDetachedEntries) {
    const auto list = playlist("p");
    // Each of the five tracks stands for one case: renamed under the same id, scanned again at the
    // same path, moved with unchanged tags, moved with two possible matches, and a plugin track
    // stored anew.
    const auto kept = add({.path = "/m/kept.flac"});
    const auto rescanned = add({.path = "/m/again.flac"});
    const auto moved = add({.path = "/m/old.flac", .title = "Solo", .artist = "X", .album = "L"});
    const auto twin = add({.path = "/m/t0.flac", .title = "Twin", .artist = "X", .album = "L"});
    const auto remote = add({.source = "plugin:p", .path = "key"});
    sql("INSERT INTO tracks (id, path, title, artist, album, genre, year, track_no, duration_ms, "
        "size, mtime) "
        "VALUES (1000, '/m/high', '', '', '', '', 0, 0, 0, 0, 0)");  // new rows get new ids
    added(list, {kept, rescanned, moved, twin, remote});
    sql("UPDATE tracks SET path = '/m/renamed.flac' WHERE id = " + std::to_string(kept));
    sql("DELETE FROM tracks WHERE id IN (" + std::to_string(rescanned) + ", " +
        std::to_string(moved) + ", " + std::to_string(twin) + ", " + std::to_string(remote) + ")");
    const auto again = add({.path = "/m/again.flac"});
    const auto solo =
        add({.path = "/m/new/solo.flac", .title = "Solo", .artist = "X", .album = "L"});
    // Two tracks now carry the tags of the lost twin. Neither can be preferred, so its entry keeps
    // the dead id and the old path.
    add({.path = "/m/t1.flac", .title = "Twin", .artist = "X", .album = "L"});
    add({.path = "/m/t2.flac", .title = "Twin", .artist = "X", .album = "L"});
    const auto remote2 = add({.source = "plugin:p", .path = "key"});
    auto r = relink_playlist_tracks(conn());
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_TRUE(r->has_value());
    // Counts the entries that got a new track id: again, solo and the plugin track. The refreshed
    // path of kept isn't counted, and twin wasn't matched.
    EXPECT_EQ(**r, 3);
    EXPECT_EQ(text("SELECT group_concat(track_id || ':' || path, ' | ') FROM (SELECT * FROM "
                   "playlist_tracks "
                   "ORDER BY position)"),
              std::to_string(kept) + ":/m/renamed.flac | " + std::to_string(again) +
                  ":/m/again.flac | " + std::to_string(solo) + ":/m/new/solo.flac | " +
                  std::to_string(twin) + ":/m/t0.flac | " + std::to_string(remote2) + ":key");
    // With the twin gone no entry is detached any more. The call then returns an empty optional
    // instead of 0, yet it must still bring the path copy of the renamed track up to date.
    sql("DELETE FROM playlist_tracks WHERE track_id = " + std::to_string(twin));
    sql("UPDATE tracks SET path = '/m/third.flac' WHERE id = " + std::to_string(kept));
    auto none = relink_playlist_tracks(conn());
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());
    EXPECT_EQ(text("SELECT path FROM playlist_tracks WHERE track_id = " + std::to_string(kept)),
              "/m/third.flac");
}

}  // namespace
}  // namespace zyv::library
