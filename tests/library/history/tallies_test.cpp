// The tallies kept as listens and tracks are written must give, after any
// kind of change, exactly what the plain queries over every listen give.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "library/listens/backfill.h"
#include "library/listens/history_lists.h"
#include "library/listens/history_writes.h"
#include "library/listens/listen_stats.h"
#include "library/listens/listen_tallies.h"
#include "library/listens/relink.h"
#include "library/listens/top_lists.h"
#include "library/listens/track_merge.h"
#include "library/support/library_fixture.h"
#include "library/support/schema_fixture.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
// Periods over the history below: all of it, a trailing part, a span inside
// the first listens and one holding only imported and estimated plays.
constexpr std::pair<std::int64_t, std::int64_t> kPeriods[] = {
    {kEarliest, kLargest}, {1008, kLargest}, {1003, 1012}, {0, 1000}};

// Each row becomes one line of text, so a failed comparison prints both lists readably, and the
// order of the rows counts as well as their values. A field left out here would go unchecked in
// the tests below.
std::string describe(const std::vector<TopListRow>& names) {
    std::string s;
    for (const auto& n : names)
        s += n.name + "|" + n.detail + "|" + std::to_string(n.plays) + "|" + n.art + "\n";
    return s;
}

// The track id and last play time are part of the text, so lists with equal titles and counts
// still differ when a row stands for another track or ends at another time.
std::string describe(const std::vector<HistoryRow>& rows) {
    std::string s;
    for (const auto& r : rows)
        s += std::to_string(r.track_id) + "|" + std::to_string(r.plays) + "|" +
             std::to_string(r.last_played_at) + "|" + r.title + "|" + r.artist + "|" + r.album +
             "|" + r.path + "|" + r.source + "|" + (r.remote_live ? "live" : "") + "\n";
    return s;
}

// The rows of the three tallies, in key order.
std::string tally_rows(sqlite::Connection& conn) {
    std::string s;
    for (const char* query :
         {"SELECT facet || '|' || name || '|' || plays FROM listen_names ORDER BY facet, name",
          "SELECT track_id || '|' || artist || '|' || title || '|' || plays || '|' || last_at "
          "FROM listen_tracks ORDER BY track_id, artist, title",
          "SELECT listen_id FROM listen_orphans ORDER BY listen_id"}) {
        auto st = conn.prepare(query);
        EXPECT_TRUE(st) << st.error().message;
        // Returning here keeps the loop below from using a statement that was never prepared. The
        // expectation above has already failed the test by then.
        if (!st) return s;
        while (*st->step()) s += st->value_text(0) + "\n";
        // The mark closes one table's rows, so a line that moved from one tally to the next can't
        // produce the same text.
        s += "--\n";
    }
    return s;
}

// The tallies the upgrade step makes from the listens as they stand, read
// inside a transaction that is then rolled back.
std::string refilled_tally_rows(sqlite::Connection& conn) {
    // SQLite undoes created and dropped tables on rollback like any other change, so the rebuild
    // below leaves the kept tallies in place for the next change to act on.
    auto tx = sqlite::Transaction::begin(conn);
    EXPECT_TRUE(tx);
    if (!tx) return {};
    // The statements are gathered before any of them runs, because each drop alters sqlite_master,
    // the table being read. Taking the type from the row lets one query name triggers, tables and
    // listens_imported correctly. The filter takes every trigger in the schema, not just those
    // that feed the tallies.
    std::vector<std::string> drops;
    auto st = conn.prepare(
        "SELECT 'DROP ' || type || ' ' || name FROM sqlite_master WHERE type = 'trigger' OR "
        "name IN ('listen_names', 'listen_tracks', 'listen_orphans', 'listens_imported')");
    EXPECT_TRUE(st);
    while (*st->step()) drops.push_back(st->value_text(0));
    // Ends the read of the schema, so that no open statement stands in the way of the drops.
    st->reset();
    for (const std::string& drop : drops) EXPECT_TRUE(conn.exec(drop)) << drop;
    auto made = create_listen_tallies(*tx);
    EXPECT_TRUE(made) << made.error().message;
    // The rows have to be read before the rollback, which takes the fresh tallies away again.
    std::string rows = tally_rows(conn);
    tx->rollback();
    return rows;
}

// Every all-time figure from the tallies, and every period's lists counted
// per track, against the plain queries.
void expect_tallies_agree(sqlite::Connection& conn, const std::string& after) {
    // Three facets, two fold settings and two limits make 12 comparisons. A limit of 2 can cut a
    // list between names with equal plays, so ties must be ordered alike on both sides, while 10
    // lets lower rows be compared too.
    for (TopListKind facet : {TopListKind::Artist, TopListKind::Album, TopListKind::Genre})
        for (bool fold : {false, true})
            for (std::uint64_t limit : {2u, 10u}) {
                const std::string where = "after " + after + ", facet " +
                                          std::to_string(int(facet)) + ", fold " +
                                          std::to_string(fold) + ", limit " + std::to_string(limit);
                auto kept = top_list_all_time(conn, facet, limit, fold);
                auto plain = top_list(conn, facet, kEarliest, kLargest, limit, fold);
                // A failed ASSERT in a helper returns from the helper alone, so the calling test
                // still goes on to its next change. The checks are needed because both results are
                // dereferenced right after.
                ASSERT_TRUE(kept) << kept.error().message;
                ASSERT_TRUE(plain) << plain.error().message;
                EXPECT_EQ(describe(*kept), describe(*plain)) << where;
            }
    for (bool fold : {false, true})
        for (std::uint64_t limit : {2u, 10u})
            for (const auto& [from, to] : kPeriods) {
                // One call counts the three facets together, with a limit for each, while the
                // plain query runs once per facet. The result is indexed by the value of
                // TopListKind, so the order of that enum and the order of the lists must stay in
                // step.
                auto counted = top_lists_in_period(conn, from, to, {limit, limit, limit}, fold);
                ASSERT_TRUE(counted) << counted.error().message;
                for (TopListKind facet :
                     {TopListKind::Artist, TopListKind::Album, TopListKind::Genre}) {
                    auto grouped = top_list(conn, facet, from, to, limit, fold);
                    ASSERT_TRUE(grouped) << grouped.error().message;
                    EXPECT_EQ(describe((*counted)[std::size_t(facet)]), describe(*grouped))
                        << "after " << after << ", facet " << int(facet) << ", fold " << fold
                        << ", limit " << limit << ", from " << from << " to " << to;
                }
            }
    auto kept = top_tracks_all_time(conn, 10);
    // The widest range of 64-bit times takes in the whole history, which gives the all-time list a
    // plain query to be held against.
    auto plain = top_tracks_between(conn, kEarliest, kLargest, 10);
    ASSERT_TRUE(kept) << kept.error().message;
    ASSERT_TRUE(plain) << plain.error().message;
    EXPECT_EQ(describe(*kept), describe(*plain)) << "after " << after;
    for (const auto& [from, to] : kPeriods)
        for (std::int64_t limit : {1, 10}) {
            auto counted = top_tracks_in_period(conn, from, to, limit);
            auto grouped = top_tracks_between(conn, from, to, limit);
            ASSERT_TRUE(counted) << counted.error().message;
            ASSERT_TRUE(grouped) << grouped.error().message;
            EXPECT_EQ(describe(*counted), describe(*grouped))
                << "after " << after << ", from " << from << " to " << to << ", limit " << limit;
        }
    EXPECT_EQ(*imported_listens(conn), listen_totals(conn)->second) << "after " << after;
    // What the triggers kept is what counting afresh gives.
    EXPECT_EQ(tally_rows(conn), refilled_tally_rows(conn)) << "after " << after;
}

class Tallies : public testing_support::LibraryDb {
protected:
    // Writes straight to the table, past record_listen, so nothing but the triggers can bring the
    // tallies up to date. The tags are pasted in as SQL: four quoted values in the order title,
    // artist, album, genre. The path and origin get their quotes here, so they must hold none of
    // their own. An empty origin marks a play that wasn't imported.
    void listen(std::int64_t track, std::int64_t at, const std::string& tags,
                const std::string& path = "", const std::string& origin = "") {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, origin) "
            "VALUES (" +
            std::to_string(track) + ", " + std::to_string(at) + ", " + tags + ", '" + path +
            "', '" + origin + "')");
    }
};

// One library and history, changed in every way listens and tracks change,
// checked after each step.
TEST_F(Tallies, AgreeWithThePlainQueriesAfterEveryKindOfChange) {
    // This track and the next share an album, but spell the artist 'Abba' and 'abba' and the genre
    // 'Pop' and 'pop'. That gives the fold setting names to join or keep apart, and 'Pop; Rock'
    // adds a genre field with two names in it.
    const auto abba = add({.path = "/m/abba/1.flac",
                           .title = "Waterloo",
                           .artist = "Abba",
                           .album_artist = "Abba",
                           .album = "Gold",
                           .extra = "genre = 'Pop; Rock'"});
    const auto abba2 = add({.path = "/m/abba/2.flac",
                            .title = "SOS",
                            .artist = "abba",
                            .album = "Gold",
                            .extra = "genre = 'pop'"});
    // Artist and album artist differ here, so a list that took one for the other would show
    // another name.
    const auto cure = add({.path = "/m/cure/1.mp3",
                           .title = "Lullaby",
                           .artist = "The Cure",
                           .album_artist = "Cure",
                           .album = "Disintegration",
                           .extra = "genre = 'Rock'"});
    // The listens of this row carry their own songs, 'One' by X and 'Two' by Y, so its plays can't
    // be told from the row's title alone.
    const auto station = add({.source = "radio",
                              .path = "http://s",
                              .title = "Station",
                              .artist = "",
                              .album = "",
                              .extra = "remote_live = 1"});
    const auto ghost =
        add({.source = "unknown", .path = "", .title = "Ghost", .artist = "Abba", .album = "Gold"});
    const std::int64_t gone = 9000;  // a track whose row was deleted long ago
    // Times rise by one per listen: abba has 1000 to 1002, abba2 1003 to 1006, cure 1007 and 1008,
    // station 1009 to 1011, ghost 1012 and 1013, and the missing track 1014 to 1016. The periods
    // at the top and the 1012 in the merge step rely on these numbers, so a listen added or moved
    // here shifts what they cover.
    std::int64_t at = 1000;
    for (int i = 0; i < 3; ++i) listen(abba, at++, "'Waterloo', 'Abba', 'Gold', 'Pop; Rock'");
    for (int i = 0; i < 4; ++i) listen(abba2, at++, "'SOS', 'abba', 'Gold', 'pop'");
    for (int i = 0; i < 2; ++i)
        listen(cure, at++, "'Lullaby', 'The Cure', 'Disintegration', 'Rock'");
    listen(station, at++, "'One', 'X', '', ''");
    listen(station, at++, "'One', 'X', '', ''");
    listen(station, at++, "'Two', 'Y', '', ''");
    listen(ghost, at++, "'Ghost', 'Abba', 'Gold', ''", "", "lastfm");
    listen(ghost, at++, "'Ghost', 'Abba', 'Gold', ''", "", "lastfm");
    listen(gone, at++, "'Old', 'Zed', 'Old Album', 'Jazz'", "/m/zed/old.flac");
    listen(gone, at++, "'Old', 'Zed', 'Old Album', 'Jazz'", "/m/zed/old.flac");
    // With no track row to read, the listen's own tags are what is left to count. 'zed' and 'jazz'
    // differ from the two listens before in case alone, so folding is tried on orphans too.
    listen(gone, at++, "'Older', 'zed', 'Old Album', 'jazz'", "/m/zed/older.flac");
    expect_tallies_agree(conn(), "the first listens");

    // The changes run in the order listed and build on each other, sharing the clock and the ids
    // by reference. Moving or removing one alters what the later ones find. The text in what ends
    // up in the failure messages.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    std::int64_t moved_id = 0;
    const std::vector<Change> changes = {
        {"a play recorded",
         [&] {
             NewListen l{"Lullaby", "The Cure", "Disintegration", "Rock", "/m/cure/1.mp3",
                         cure,      at++};
             ASSERT_TRUE(record_listen(conn(), l));
         }},
        {"a play of a track with no row recorded",
         [&] {
             NewListen l{"Lost", "Nobody", "Nowhere", "Blues", "/m/lost.flac", 7777, at++};
             ASSERT_TRUE(record_listen(conn(), l));
         }},
        {"scrobbles imported",
         [&] {
             // These times lie far below the first listen at 1000, so the plays land in the period
             // from 0 to 1000 and leave the later periods alone.
             const std::vector<ImportedPlay> plays = {{cure, 50}, {abba, 51}, {cure, 52}};
             ASSERT_TRUE(import_listens(conn(), plays, {}));
         }},
        {"play counts backfilled",
         [&] {
             // Both counts are above what is stored: cure has 2 listens from the start, 1 recorded
             // and 2 imported, so 5 against 8, and abba2 has 4 against 6.
             const std::vector<PlayCount> counts = {{cure, 8}, {abba2, 6}};
             BackfillStatus status;
             ASSERT_TRUE(backfill_play_counts(conn(), counts, {std::nullopt, 5000}, status));
         }},
        {"a station's song played again", [&] { listen(station, at++, "'Two', 'Y', '', ''"); }},
        {"a track retagged",
         [&] {
             // The statement touches the track's row alone. The listens already stored for it were
             // written with the old artist and genres, so row and listens now disagree.
             sql("UPDATE tracks SET artist = 'ABBA', genre = 'Disco' WHERE id = " +
                 std::to_string(abba));
         }},
        {"a track's row deleted",
         [&] { sql("DELETE FROM tracks WHERE id = " + std::to_string(cure)); }},
        {"the file back under a new row, relinked",
         [&] {
             // The path is the one the deleted row had, while the artist and genre are new. Of the
             // earlier cure listens, the one written through record_listen was given this path;
             // the two inserted directly have an empty one.
             add({.path = "/m/cure/1.mp3",
                  .title = "Lullaby",
                  .artist = "Cure",
                  .album = "Disintegration",
                  .extra = "genre = 'Goth'"});
             ASSERT_TRUE(relink_listens(conn()));
         }},
        {"a row made at an orphan's id",
         [&] {
             // The id is given outright as 9000, which the three Zed listens already name. They
             // gain a track row without being touched themselves, so the change has to be noticed
             // from the tracks side.
             sql("INSERT INTO tracks (id, source, path, title, artist, album, genre, year, "
                 "track_no, duration_ms, size, mtime) VALUES (" +
                 std::to_string(gone) +
                 ", 'local', '/m/zed/new.flac', 'New', 'Zed', 'Zed Album', 'Jazz', 0, 1, 1, 1, "
                 "1)");
         }},
        {"a placeholder merged into its library track",
         [&] {
             // The time equals that of ghost's first listen, which comes after twelve others
             // counted from 1000. The update below pins that listen to 1012, so both tracks hold a
             // play at the same moment when they are merged.
             listen(abba, 1012, "'Waterloo', 'Abba', 'Gold', ''");  // a duplicate the merge drops
             sql("UPDATE listens SET played_at = 1012 WHERE id = (SELECT MIN(id) FROM listens "
                 "WHERE track_id = " +
                 std::to_string(ghost) + ")");
             ASSERT_TRUE(merge_track_into(conn(), ghost, abba));
         }},
        {"a station's flag cleared",
         [&] { sql("UPDATE tracks SET remote_live = 0 WHERE id = " + std::to_string(station)); }},
        {"a track's id changed",
         [&] {
             moved_id = 8000;
             sql("UPDATE tracks SET id = 8000 WHERE id = " + std::to_string(abba2));
         }},
        {"a latest listen deleted",
         [&] {
             // Removing the newest play rather than just any means the tally can't simply lower
             // its count: last_at has to come from the listens that remain.
             sql("DELETE FROM listens WHERE id = (SELECT id FROM listens WHERE track_id = " +
                 std::to_string(abba2) + " ORDER BY played_at DESC LIMIT 1)");
         }},
        {"imported listens cleared", [&] { sql("DELETE FROM listens WHERE origin <> ''"); }},
        {"the station's flag set again and a song played",
         [&] {
             sql("UPDATE tracks SET remote_live = 1 WHERE id = " + std::to_string(station));
             listen(station, at++, "'One', 'X', '', ''");
         }},
        {"every listen cleared", [&] { sql("DELETE FROM listens"); }},
        {"a listen after the clear",
         [&] { listen(moved_id, at++, "'SOS', 'abba', 'Gold', 'pop'"); }},
        {"listens of a track gone and scrobbles imported",
         [&] {
             // The row added at 9000 was the last one inserted, so 9001 names no track and this
             // listen is an orphan.
             listen(gone + 1, at++, "'Lost', 'Nobody', 'Nowhere', 'Blues'");
             listen(station, at++, "'Two', 'Y', '', ''");
             const std::vector<ImportedPlay> plays = {{abba, 60}, {station, 61}, {abba, 62}};
             ASSERT_TRUE(import_listens(conn(), plays, {}));
         }},
        {"imported listens cleared in one pass",
         [&] {
             auto n = delete_listens(conn(), true);
             ASSERT_TRUE(n) << n.error().message;
             // Exactly the three plays imported in the step before, at 60, 61 and 62.
             EXPECT_EQ(*n, 3);
         }},
        {"every listen cleared in one pass",
         [&] {
             auto n = delete_listens(conn(), false);
             ASSERT_TRUE(n) << n.error().message;
             // What is left are the three plays with an empty origin: the one after the earlier
             // clear, the orphan at 9001 and the station's song.
             EXPECT_EQ(*n, 3);
             EXPECT_EQ(integer("SELECT COUNT(*) FROM listens"), 0);
         }},
        {"a listen after that clear",
         [&] { listen(moved_id, at++, "'SOS', 'abba', 'Gold', 'pop'"); }},
    };
    // Checking after every step, not once at the end, names the change that first broke a tally. A
    // later clear would otherwise hide it.
    for (const Change& c : changes) {
        c.apply();
        expect_tallies_agree(conn(), c.what);
    }
    // One listen remains, with one artist, one album and one genre, so three names. Any further
    // row would be a leftover of the cleared history.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listen_names"), 3);
}

// Listens stored before the tallies existed are counted by the step that
// adds them.
TEST(TalliesStep, CountsTheListensAlreadyStored) {
    testing_support::TempDir dir;
    const auto path = dir / "library.db";
    {
        // The inner scope closes this connection before the library opens the same file.
        auto fixture = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        ASSERT_TRUE(fixture);
        // The file as it was before the tallies' own step, the 27th.
        testing_support::create_schema(*fixture, 26);
        testing_support::fill_rows(*fixture, 26);
    }
    auto conn = open_library_connection(path);
    ASSERT_TRUE(conn);
    // Guards the test against an empty fixture, where the comparisons at the end would agree on
    // empty lists and prove nothing.
    ASSERT_GT(*conn->query_int("SELECT COUNT(*) FROM listens"), 0);
    ASSERT_TRUE(migrate_library_db(*conn));
    ASSERT_GT(*conn->query_int("SELECT COUNT(*) FROM listen_names"), 0);
    expect_tallies_agree(*conn, "the step");
}

}  // namespace
}  // namespace zyv::library
