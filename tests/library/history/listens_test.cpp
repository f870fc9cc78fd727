/*
 * Covers listening history on a scratch library database: recording and importing plays, relinking
 * them to tracks, estimating missing ones, and the statistics and lists read from them. Each
 * listen keeps a copy of its track's tags, path and source, so it can outlive the track; much of
 * the code under test decides when to trust the live track and when the copy. Most tests insert
 * raw rows through the fixture, then compare a call's result with counts worked out by hand. An
 * origin of 'lastfm' or 'estimate' marks rows that were imported or invented, while an empty one
 * marks plays recorded as they happened.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"
#include "library/listens/backfill.h"
#include "library/listens/history_lists.h"
#include "library/listens/history_writes.h"
#include "library/listens/listen_stats.h"
#include "library/listens/listen_windows.h"
#include "library/listens/relink.h"
#include "library/listens/top_lists.h"
#include "library/support/library_fixture.h"
#include "library/support/schema_fixture.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing_support::LibraryDb;

class Listens : public LibraryDb {
protected:
    // Inserts a row directly, past record_listen, so a test can use a track id that does not exist
    // or any time it likes. The tags argument is raw SQL for title, artist, album and genre with
    // its own quotes; path and source are quoted here and must hold no single quote.
    void listen(std::int64_t track, std::int64_t at, const std::string& tags = "'t', 'a', 'b', ''",
                const std::string& path = "", const std::string& source = "local") {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, source) "
            "VALUES (" +
            std::to_string(track) + ", " + std::to_string(at) + ", " + tags + ", '" + path +
            "', '" + source + "')");
    }
    // Joins one SQL expression over the matching listens into a single string, in insertion order,
    // so a whole table state fits one comparison.
    std::string rows(const std::string& columns, const std::string& where = "1") {
        return text("SELECT group_concat(v, ' | ') FROM (SELECT " + columns +
                    " AS v FROM listens WHERE " + where + " ORDER BY id)");
    }
    // Makes inserts of listens at `at` fail, to show all-or-nothing writes.
    void fail_inserts_at(std::int64_t at) {
        // RAISE(ABORT) undoes only the failing statement and leaves an open transaction standing.
        // Rows written earlier in the call vanish only if the tested code rolls back itself. The
        // trigger is temporary and ends with the connection.
        sql("CREATE TEMP TRIGGER refuse BEFORE INSERT ON listens WHEN NEW.played_at = " +
            std::to_string(at) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
};

// ---- recording and importing ----

TEST_F(Listens, RecordTakesTheTrackSourceOrNone) {
    const auto plugin = add({.source = "plugin:x", .path = "k1"});
    auto one = record_listen(conn(), {"T", "A", "B", "G", "k1", plugin, 50});
    ASSERT_TRUE(one) << one.error().message;
    EXPECT_EQ(*one, 1);
    // Track 999 has no row to take a source from, so the listen is stored with an empty one, seen
    // below as two colons in a row.
    ASSERT_TRUE(record_listen(conn(), {"T", "A", "B", "G", "/gone", 999, 60}));
    ASSERT_TRUE(
        record_listen(conn(), {"T", "A", "B", "G", "k1", plugin, 50}));  // no duplicate test
    EXPECT_EQ(
        rows("track_id || ':' || played_at || ':' || source || ':[' || origin || ']:' || path"),
        std::to_string(plugin) + ":50:plugin:x:[]:k1 | 999:60::[]:/gone | " +
            std::to_string(plugin) + ":50:plugin:x:[]:k1");
}

TEST_F(Listens, ImportSkipsDuplicatesAndUnknownTracksAndKeepsCueSuffix) {
    const auto whole = add({.path = "/m/a.flac", .title = "Whole"});
    const auto cue = add({.path = "/m/c.flac", .sub = 3, .title = "Third"});
    const auto remote = add({.source = "subsonic:home", .path = "s1", .title = "Far"});
    listen(whole, 10);  // already there, whatever its origin
    // Of six plays three are written: the first matches the existing listen, 999 is unknown, and
    // the last repeats one from this same call.
    std::vector<ImportedPlay> plays = {{whole, 10}, {whole, 20},  {999, 30},
                                       {cue, 40},   {remote, 50}, {whole, 20}};
    std::vector<std::size_t> progress;
    auto n = import_listens(conn(), plays, [&](std::size_t done) { progress.push_back(done); });
    ASSERT_TRUE(n) << n.error().message;
    EXPECT_EQ(*n, 3u);
    // Progress starts at 0 and counts every play dealt with, skipped ones too, so it reaches 6
    // although only 3 rows were added.
    EXPECT_EQ(progress, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
    // The copied path of a cue track carries its sub number, as in /m/c.flac#3, so tracks sharing
    // one file stay apart.
    EXPECT_EQ(rows("title || ':' || path || ':' || source || ':' || origin", "origin <> ''"),
              "Whole:/m/a.flac:local:lastfm | Third:/m/c.flac#3:local:lastfm | "
              "Far:s1:subsonic:home:lastfm");
    // Running the same import again adds nothing, because the rows of the first run now count as
    // duplicates.
    auto again = import_listens(conn(), plays, {});
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, 0u);
    EXPECT_EQ(*import_listens(conn(), {}, {}), 0u);
}

TEST_F(Listens, ImportFailureLeavesNoRowOfTheCall) {
    const auto id = add({.path = "/m/a.flac"});
    fail_inserts_at(666);
    // The first two plays insert well before the third is refused, so an empty table afterwards
    // proves the rollback.
    const std::vector<ImportedPlay> plays = {{id, 1}, {id, 2}, {id, 666}};
    auto n = import_listens(conn(), plays, {});
    ASSERT_FALSE(n);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listens"), 0);
    // A transaction left open would silently take in whatever is written next on this connection.
    EXPECT_FALSE(conn().in_transaction());
}

// ---- relinking ----

TEST_F(Listens, RelinkWithoutOrphansOnlyRefreshesCopies) {
    const auto id = add({.path = "/m/new.flac", .sub = 2});
    // The track exists under a new path, so only the copy in the listen is stale. Relinking
    // rewrites it, cue suffix included, and returns an empty optional because no listen was
    // orphaned.
    listen(id, 1, "'t', 'a', 'b', ''", "/m/old.flac", "local");
    auto r = relink_listens(conn());
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_FALSE(r->has_value());
    EXPECT_EQ(rows("path"), "/m/new.flac#2");
}

TEST_F(Listens, RelinkReattachesOrphansByPathSourceAndUniqueTags) {
    struct Case {
        std::string what, tags, path, source;
        bool attached;
    };
    const auto local = add({.path = "/m/a.flac", .title = "A1", .artist = "X", .album = "L"});
    const auto remote = add({.source = "plugin:p", .path = "key", .title = "R"});
    const auto moved = add({.path = "/m/moved.flac", .title = "Solo", .artist = "X", .album = "L"});
    // Two tracks with identical tags: a tag match must be unique, so an orphan with these tags
    // stays detached.
    add({.path = "/m/twin1.flac", .title = "Twin", .artist = "X", .album = "L"});
    add({.path = "/m/twin2.flac", .title = "Twin", .artist = "X", .album = "L"});
    // This track and the next two are bait. Empty tags or an empty path would match them by plain
    // equality, yet such matches must not count.
    add({.path = "/m/empty.flac", .title = "", .artist = "", .album = ""});
    add({.path = "", .title = "Nameless"});
    add({.source = "plugin:p", .path = "", .title = "Keyless"});
    const std::vector<Case> cases = {
        {"by local path", "'z', 'z', 'z', ''", "/m/a.flac", "local", true},
        {"by source and path", "'z', 'z', 'z', ''", "key", "plugin:p", true},
        {"by unique tags", "'Solo', 'X', 'L', ''", "/old/solo.flac", "local", true},
        {"two tag matches", "'Twin', 'X', 'L', ''", "/old/twin.flac", "local", false},
        {"all tags empty", "'', '', '', ''", "/old/empty.flac", "local", false},
        {"wrong source", "'z', 'z', 'z', ''", "key", "plugin:q", false},
        {"no local path", "'z', 'z', 'z', ''", "", "local", false},
        {"no remote path", "'z', 'z', 'z', ''", "", "plugin:p", false},
    };
    // Ids from 5000 up belong to no track. The table starts empty, so case i becomes listen i + 1,
    // which the check below relies on.
    std::int64_t orphan = 5000;
    for (const Case& c : cases) listen(orphan++, 1, c.tags, c.path, c.source);
    auto r = relink_listens(conn());
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_TRUE(r->has_value());
    EXPECT_EQ(**r, 3);
    orphan = 5000;
    // Lines up with the first three cases; attached cases must stay at the front of the table for
    // this index to hold.
    const std::int64_t expected[] = {local, remote, moved};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto id = integer("SELECT track_id FROM listens WHERE id = " + std::to_string(i + 1));
        if (cases[i].attached) {
            EXPECT_EQ(id, expected[i]) << cases[i].what;
        } else {
            // A listen that found no track keeps the orphan id it came with.
            EXPECT_EQ(id, orphan + static_cast<std::int64_t>(i)) << cases[i].what;
        }
    }
    // An orphan attached through its tags also takes over the track's current path, so the next
    // relink can match it by path.
    EXPECT_EQ(text("SELECT path FROM listens WHERE id = 3"), "/m/moved.flac");
}

TEST(ListenSourceStep, NonLocalListensGetTheBarePathOfTheirTrack) {
    testing_support::TempDir dir;
    auto conn = open_library_connection(dir / "library.db");
    ASSERT_TRUE(conn);
    // Starts from schema 21, whose listens are inserted without a source, so the migration has to
    // fill it in.
    testing_support::create_schema(*conn, 21);
    ASSERT_TRUE(conn->exec(
        "INSERT INTO tracks (id, source, path, sub, title, artist, album, genre, year, track_no, "
        "duration_ms, size, "
        "mtime) VALUES (1, 'plugin:p', 'key', 0, 't', 'a', 'b', '', 0, 0, 0, 0, 0), "
        "(2, 'local', '/m/c.flac', 3, 't', 'a', 'b', '', 0, 0, 0, 0, 0);"
        "INSERT INTO listens (track_id, played_at, title, artist, album, genre, path) VALUES "
        "(1, 1, 't', 'a', 'b', '', 'key#2'), (2, 2, 't', 'a', 'b', '', '/m/c.flac#3'), (9, 3, 't', "
        "'a', 'b', '', 'x');"));
    ASSERT_TRUE(migrate_library_db(*conn));
    // The plugin listen takes its track's source and bare path, losing the "#2". The local one
    // keeps its cue suffix. The listen of missing track 9 falls to local with its path untouched.
    EXPECT_EQ(testing_support::scalar_text(*conn,
                                           "SELECT group_concat(source || ':' || path, ' | ') FROM "
                                           "(SELECT * FROM listens ORDER BY id)"),
              "plugin:p:key | local:/m/c.flac#3 | local:x");
}

// ---- backfill ----

class Backfill : public Listens {
protected:
    // Returns the invented plays of one track, newest first, which is the order the spacing checks
    // expect.
    std::vector<std::int64_t> estimates(std::int64_t track) {
        std::vector<std::int64_t> out;
        auto st = conn().prepare(
            "SELECT played_at FROM listens WHERE origin = 'estimate' AND track_id = ?1 "
            "ORDER BY played_at DESC");
        EXPECT_TRUE(st && st->bind(1, track));
        while (*st->step()) out.push_back(*st->integer(0));
        return out;
    }
    // Filled by each backfill call with its progress; tests that don't read it still have to pass
    // one.
    BackfillStatus status;
};

TEST_F(Backfill, WorkedExampleSpreadsPlaysBeforeTheAnchor) {
    const auto id = add({.path = "/m/a.flac"});
    // The jitter depends on the track id, so the figures below hold only for id 1.
    ASSERT_EQ(id, 1);
    const PlayCount counts[] = {{id, 2}};
    auto n = backfill_play_counts(conn(), counts, {900'000'000, 1'000'000'000}, status);
    ASSERT_TRUE(n) << n.error().message;
    EXPECT_EQ(*n, 2u);
    // The anchor is now - 7'776'000 = 992'224'000 and the floor 900'000'000, so two plays get a
    // step of 92'224'000 / 2 = 46'112'000. The first lies one jitter before the anchor,
    // 992'224'000 - 39'375'536 = 952'848'464, and the second one step earlier.
    EXPECT_EQ(estimates(id), (std::vector<std::int64_t>{952'848'464, 906'736'464}));
    EXPECT_EQ(backfill_jitter(1, 46'112'000), 39'375'536);
    EXPECT_EQ(rows("origin || ':' || source || ':' || path"),
              "estimate:local:/m/a.flac | estimate:local:/m/a.flac");
    EXPECT_EQ(status.done, 1u);
    EXPECT_EQ(status.total, 1u);
    // The two estimates now count as listens, so the claimed count is already met and a second run
    // adds none.
    auto again = backfill_play_counts(conn(), counts, {900'000'000, 1'000'000'000}, status);
    EXPECT_EQ(*again, 0u);
}

TEST_F(Backfill, TopsUpBeforeTheEarliestRealListen) {
    const auto id = add({.path = "/m/a.flac"});
    for (std::int64_t at : {5'000, 6'000, 7'000}) listen(id, at);
    // A claimed count is a total, not an addition: three real listens cover a claim of 3, and a
    // claim of 5 leaves two to invent.
    const PlayCount same[] = {{id, 3}};
    EXPECT_EQ(*backfill_play_counts(conn(), same, {std::nullopt, 10'000}, status), 0u);
    const PlayCount more[] = {{id, 5}};
    EXPECT_EQ(*backfill_play_counts(conn(), more, {std::nullopt, 10'000}, status), 2u);
    const auto got = estimates(id);
    ASSERT_EQ(got.size(), 2u);
    // With real listens present the earliest of them is the anchor, so estimates never mix into
    // the recorded period.
    EXPECT_LT(got[0], 5'000);
    EXPECT_LT(got[1], got[0]);
}

TEST_F(Backfill, WithoutListensPlaysLieEvenlyInTheFallbackSpan) {
    const auto id = add({.path = "/m/a.flac"});
    const std::int64_t now = 1'700'000'000;
    // With no listens and no floor given, plays are spread between 90 and 1825 days before now,
    // counted in seconds.
    const std::int64_t anchor = now - 7'776'000;
    const std::int64_t floor = now - 157'680'000;
    const PlayCount counts[] = {{id, 4}};
    ASSERT_TRUE(backfill_play_counts(conn(), counts, {std::nullopt, now}, status));
    const auto got = estimates(id);
    ASSERT_EQ(got.size(), 4u);
    const std::int64_t step = (anchor - floor) / 4;
    // Jitter shifts the whole series, not single plays, so neighbours stay exactly one step apart.
    // As it is at most one step, the oldest play, three steps further back, cannot fall below the
    // floor.
    EXPECT_EQ(got[0], anchor - backfill_jitter(id, step));
    for (std::size_t k = 1; k < got.size(); ++k) EXPECT_EQ(got[k - 1] - got[k], step);
    EXPECT_GE(got.back(), floor);
}

TEST_F(Backfill, LateRegistrationPacksPlaysIntoTheLastSeconds) {
    const auto id = add({.path = "/m/a.flac"});
    listen(id, 1'000);
    const PlayCount counts[] = {{id, 4}};
    ASSERT_TRUE(backfill_play_counts(conn(), counts, {999, 2'000}, status));
    // Between floor 999 and the listen at 1000 there is one second for three plays. The step
    // cannot shrink below 1, so they take 999, 998 and 997; distinct times win over the floor
    // here.
    EXPECT_EQ(estimates(id), (std::vector<std::int64_t>{999, 998, 997}));
}

TEST_F(Backfill, SkipsUnknownAndZeroAndClampsHugeCountsWithOneWarning) {
    const auto id = add({.path = "/m/a.flac"});
    const auto other = add({.path = "/m/b.flac"});
    std::mutex lock;
    std::vector<std::string> warnings;
    // The sink captures locals by reference, so it has to be removed before they go out of scope.
    base::set_log_sink([&](const base::LogRecord& r) {
        std::lock_guard g(lock);
        if (r.level == base::LogLevel::Warn)
            warnings.push_back(std::string(r.target) + " " + std::string(r.text));
    });
    // An unknown track and a zero count are passed over without an error; the claim of 60'000 is
    // cut to 50'000.
    const PlayCount counts[] = {{999, 7}, {other, 0}, {id, 60'000}};
    auto n = backfill_play_counts(conn(), counts, {std::nullopt, 1'700'000'000}, status);
    base::set_log_sink({});
    ASSERT_TRUE(n) << n.error().message;
    EXPECT_EQ(*n, 50'000u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listens WHERE track_id = " + std::to_string(id)),
              50'000);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listens WHERE track_id <> " + std::to_string(id)), 0);
    // Comparing the whole list shows that the clamp warns once, not per play, and that the skipped
    // entries log nothing.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "zyv_library::listens listens: track " + std::to_string(id) +
                            " claims more plays than anyone has, clamping the backfill to 50000"}));
}

TEST_F(Backfill, AnInsertFailureRollsTheWholeCallBack) {
    const auto a = add({.path = "/m/a.flac"});
    const auto b = add({.path = "/m/b.flac"});
    listen(b, 1'001);
    fail_inserts_at(1'000);  // b's one estimate lands on 1000 (step 1, jitter 1)
    // Track a comes first with three estimates of its own. Committing track by track would leave
    // those behind when b fails.
    const PlayCount counts[] = {{a, 3}, {b, 2}};
    auto n = backfill_play_counts(conn(), counts, {1'000, 2'000'000}, status);
    ASSERT_FALSE(n);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listens WHERE origin = 'estimate'"), 0);
}

TEST(BackfillJitter, StaysWithinTheStepAndIsStable) {
    // The negative id matters: a plain remainder in C++ would be negative there and push a play
    // past its anchor.
    for (std::int64_t id : {1, 2, 77, -5, 1'000'000'007}) {
        for (std::int64_t step : {1, 2, 1'000, 86'400}) {
            const auto j = backfill_jitter(id, step);
            // At least 1 keeps an estimate strictly before the anchor, and at most one step keeps
            // the oldest within the span.
            EXPECT_GE(j, 1);
            EXPECT_LE(j, step);
            EXPECT_EQ(j, backfill_jitter(id, step));
        }
    }
    EXPECT_EQ(backfill_jitter(5, 1), 1);
}

// ---- statistics ----

TEST_F(Listens, StatisticsOfAnEmptyHistory) {
    EXPECT_EQ(*listen_totals(conn()), (std::pair<std::int64_t, std::int64_t>{0, 0}));
    EXPECT_EQ(*first_listen_at(conn()), std::nullopt);
    EXPECT_EQ(*track_listen_stats(conn(), 1, 0), std::nullopt);
    EXPECT_TRUE(play_counts(conn())->empty());
    EXPECT_TRUE(last_played(conn())->empty());
    // Buckets come from the range, not from the rows: 0 to 25 in tens gives three, all present as
    // zeros.
    EXPECT_EQ(*listen_histogram(conn(), 0, 10, 25, 26), (std::vector<std::int64_t>{0, 0, 0}));
}

TEST_F(Listens, StatisticsCountRangesAndTracks) {
    listen(1, 100);
    listen(1, 200);
    listen(2, 150);
    // Track 3 has only an imported and an estimated play, which lets the checks below show that
    // both count as listens.
    sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, origin) "
        "VALUES "
        "(3, 300, '', '', '', '', '', 'lastfm'), (3, 400, '', '', '', '', '', 'estimate')");
    EXPECT_EQ(*listen_totals(conn()), (std::pair<std::int64_t, std::int64_t>{5, 2}));
    EXPECT_EQ(*listens_between(conn(), 100, 200), 2);  // 100 in, 200 out
    // INT64_MAX serves as an open end; 150, 200, 300 and 400 remain.
    EXPECT_EQ(*listens_between(conn(), 150, INT64_MAX), 4);
    EXPECT_EQ(*first_listen_at(conn()), 100);
    // The last argument narrows only the third figure. First and last play still cover the whole
    // history, while the count takes plays from 150 on.
    EXPECT_EQ(*track_listen_stats(conn(), 1, 150), (TrackListenStats{100, 200, 1}));
    EXPECT_EQ(*track_listen_stats(conn(), 1, 1'000), (TrackListenStats{100, 200, 0}));
    auto counts = *play_counts(conn());
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.at(1), 2u);
    EXPECT_EQ(last_played(conn())->at(3), 400);
}

TEST_F(Listens, HistogramBucketsAndClamping) {
    for (std::int64_t at : {0, 9, 10, 25, 26, 40, -3}) listen(1, at);
    struct Case {
        std::int64_t from, width, last, end;
        std::vector<std::int64_t> expected;
    };
    // Listens before the start are dropped, as -3 is in the first case. Those past the last bucket
    // but before the end are added to that bucket: 25, 26 and 40 give the 3 in the second case.
    const std::vector<Case> cases = {
        {0, 10, 25, 26, {2, 1, 1}},                          // 26 and later lie at or past end
        {0, 10, 25, 100, {2, 1, 3}},                         // 26 and 40 go to the last bucket
        {0, 0, 25, 26, {}},                                  // no width
        {0, -4, 25, 26, {}},         {20, 10, 5, 100, {3}},  // last before from: one bucket
        {-10, 10, 9, 10, {1, 2}},
    };
    for (const Case& c : cases) {
        auto h = listen_histogram(conn(), c.from, c.width, c.last, c.end);
        ASSERT_TRUE(h) << h.error().message;
        EXPECT_EQ(*h, c.expected) << c.from << " " << c.width << " " << c.last << " " << c.end;
    }
}

// ---- history lists ----

TEST_F(Listens, RecentListensShowCopiesOfGoneTracks) {
    const auto id = add({.path = "/m/a.flac", .title = "Now", .album_artist = "AA", .year = 1999});
    // The track still exists, so its present title "Now" is shown and the copied "Then" is
    // ignored.
    listen(id, 10, "'Then', 'a', 'b', ''", "/old", "local");
    // No track 4242 exists, so the row is built from the copies. Year and album artist have no
    // copy in a listen and come back as 0 and empty.
    listen(4242, 10, "'Gone', 'GA', 'GB', 'Pop'", "/gone.flac", "plugin:x");
    listen(id, 5);
    auto r = recent_listens(conn(), 0, 100, 10);
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_EQ(r->size(), 3u);
    const HistoryRow& gone = (*r)[0];  // same second: the later row first
    EXPECT_EQ(gone.track_id, 4242);
    EXPECT_EQ(gone.title, "Gone");
    EXPECT_EQ(gone.artist, "GA");
    EXPECT_EQ(gone.album, "GB");
    EXPECT_EQ(gone.path, "/gone.flac");
    EXPECT_EQ(gone.source, "plugin:x");
    EXPECT_EQ(gone.year, 0);
    EXPECT_EQ(gone.album_artist, "");
    EXPECT_EQ((*r)[1].title, "Now");
    EXPECT_EQ((*r)[1].year, 1999);
    // Here a row stands for one listen, so the count is 1 even though the track was played twice.
    EXPECT_EQ((*r)[1].plays, 1);
    EXPECT_EQ((*r)[2].last_played_at, 5);
    EXPECT_EQ(recent_listens(conn(), 6, 100, 1)->size(), 1u);
}

// Pages of recent listens, read until a page says no more may exist; each
// entry as "played_at:title".
std::vector<std::string> all_pages(sqlite::Connection& conn, std::size_t limit,
                                   const ListenSearch& search, std::size_t* pages = nullptr) {
    std::vector<std::string> out;
    // A default cursor starts at the newest listen.
    ListenCursor cursor;
    for (std::size_t n = 1;; ++n) {
        auto page = recent_listens(conn, cursor, limit, search);
        EXPECT_TRUE(page) << page.error().message;
        // Without this the loop would go on to read a page that does not exist.
        if (!page) break;
        EXPECT_LE(page->entries.size(), limit);
        for (const auto& e : page->entries)
            out.push_back(std::to_string(e.last_played_at) + ":" + e.title);
        // The page hands back where reading stopped, which with a search may lie beyond its last
        // entry; going on from there avoids reading rejected listens again.
        cursor = page->cursor;
        if (pages) *pages = n;
        if (!page->more) break;
    }
    return out;
}

TEST_F(Listens, RecentListensPageByCursorWithTheSearchAppliedWhileReading) {
    const auto keep = add({.path = "/m/k.flac", .title = "Keep", .artist = "Kept Band"});
    const auto other = add({.path = "/m/o.flac", .title = "Other", .artist = "Someone"});
    // Three plays in one second: the cursor's listen id must split them
    // without losing or repeating one.
    for (std::int64_t at : {10, 20, 20, 20, 30, 40, 50}) listen(at % 20 ? keep : other, at);
    // Inserted last, so it has the highest id of the four plays at 20 and must lead them in the
    // expected order.
    listen(keep, 20);
    // Only the copied tags can make this listen match a search for "kept", since there is no track
    // to look at.
    listen(4242, 25, "'Gone Song', 'Kept Band', '', ''", "/gone.flac", "local");
    ListenSearch none;
    ListenSearch band;
    band.terms = tokenize_query("kept");
    ListenSearch only_other;
    // Admits a single track id, which also shuts out the listen whose track is gone.
    only_other.filter.ids = std::unordered_set<TrackId>{static_cast<TrackId>(other)};
    struct Case {
        const char* name;
        const ListenSearch& search;
        std::size_t limit;
        std::vector<std::string> expected;
    } cases[] = {
        {"everything, two a page",
         none,
         2,
         {"50:Keep", "40:Other", "30:Keep", "25:Gone Song", "20:Keep", "20:Other", "20:Other",
          "20:Other", "10:Keep"}},
        {"a search over a gone track too", band, 2, {"50:Keep", "30:Keep", "25:Gone Song",
                                                     "20:Keep", "10:Keep"}},
        {"admitted ids", only_other, 3, {"40:Other", "20:Other", "20:Other", "20:Other"}},
    };
    // Limits smaller than the results force several pages, so an entry lost or repeated at a page
    // edge shows up.
    for (const auto& c : cases) EXPECT_EQ(all_pages(conn(), c.limit, c.search), c.expected) << c.name;

    // A full last page still says more may exist; the next one is empty.
    std::size_t pages = 0;
    // Four matches fill the page of four exactly. The reader cannot know that it was the last, so
    // a second page is fetched and found empty.
    EXPECT_EQ(all_pages(conn(), 4, only_other, &pages).size(), 4u);
    EXPECT_EQ(pages, 2u);
    // Reading goes on strictly below the pair of time and listen id. No id lies below 0 at second
    // 10 and nothing is older, so the page is empty and the cursor comes back unchanged.
    auto empty = recent_listens(conn(), ListenCursor{10, 0}, 5, none);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
    EXPECT_FALSE(empty->more);
    EXPECT_EQ(empty->cursor, (ListenCursor{10, 0}));
}

TEST_F(Listens, ARecentPageThatCannotBeReadFails) {
    // A year of 70'000 does not fit the row. History lists then fail as a whole, unlike the
    // bookmark list, which clamps it.
    const auto id = add({.path = "/m/a.flac", .year = 70'000});
    listen(id, 1);
    auto page = recent_listens(conn(), ListenCursor{}, 10, ListenSearch{});
    EXPECT_FALSE(page);
}

TEST_F(Listens, TopTracksGroupStationPlaysBySong) {
    const auto station = add(
        {.source = "radio", .path = "http://s", .title = "Station", .extra = "remote_live = 1"});
    const auto song = add({.path = "/m/a.flac", .title = "Song"});
    // A live station is one track playing many songs, so its listens are grouped by copied title
    // as well: two for "One" and one for "Two".
    listen(station, 1, "'One', 'X', '', ''");
    listen(station, 2, "'One', 'X', '', ''");
    listen(station, 3, "'Two', 'X', '', ''");
    listen(song, 4);
    listen(song, 5);
    listen(song, 6);
    auto all = top_tracks(conn(), 10);
    // Song leads with 3 plays, then One with 2 and Two with 1; grouping by track alone would have
    // put the station level with Song.
    ASSERT_TRUE(all) << all.error().message;
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[0].title, "Song");
    EXPECT_EQ((*all)[0].plays, 3);
    EXPECT_EQ((*all)[1].title, "One");
    EXPECT_EQ((*all)[1].plays, 2);
    EXPECT_TRUE((*all)[1].remote_live);
    EXPECT_EQ((*all)[2].title, "Two");
    auto period = top_tracks_between(conn(), 0, 100, 10);
    ASSERT_TRUE(period);
    // The period list leaves out what was played just once within the period, while the list over
    // all time above keeps it.
    ASSERT_EQ(period->size(), 2u);  // "Two" was played once
    EXPECT_EQ((*period)[1].last_played_at, 2);
}

TEST_F(Listens, AValueThatDoesNotFitFailsTheList) {
    const auto id = add({.path = "/m/a.flac", .year = 70'000});
    listen(id, 1);
    EXPECT_FALSE(recent_listens(conn(), 0, 10, 10));
}

TEST_F(Listens, NeverPlayedOrders) {
    const auto a = add({.path = "/m/1",
                        .title = "b",
                        .album_artist = "A",
                        .album = "X",
                        .year = 2001,
                        .track_no = 2});
    const auto b = add({.path = "/m/2",
                        .title = "A",
                        .album_artist = "A",
                        .album = "X",
                        .year = 2001,
                        .track_no = 1});
    const auto c =
        add({.path = "/m/3", .title = "c", .album_artist = "B", .album = "Y", .year = 2010});
    // Left out of every result because it was played; the plugin track below is left out because
    // it is not local. Their late years would otherwise put them at the top of the year order.
    const auto heard = add({.path = "/m/4", .year = 2020});
    add({.source = "plugin:p", .path = "k", .year = 2030});
    listen(heard, 1);
    struct Case {
        NeverPlayedSort sort;
        bool descending;
        std::vector<std::int64_t> expected;
    };
    // Descending album order reverses everything, track numbers too, giving c, a, b. Descending
    // year turns only the year, so a and b from 2001 keep their track order.
    const std::vector<Case> cases = {
        {NeverPlayedSort::Album, false, {b, a, c}},
        {NeverPlayedSort::Album, true, {c, a, b}},
        {NeverPlayedSort::Year, true, {c, b, a}},  // equal years in ascending album order
        {NeverPlayedSort::Title, false, {b, a, c}},
    };
    for (const Case& k : cases) {
        auto r = never_played(conn(), k.sort, k.descending, 10);
        ASSERT_TRUE(r) << r.error().message;
        std::vector<std::int64_t> ids;
        for (const auto& row : *r) ids.push_back(row.track_id);
        EXPECT_EQ(ids, k.expected) << static_cast<int>(k.sort) << k.descending;
    }
    EXPECT_EQ(never_played(conn(), NeverPlayedSort::Album, false, 10)->front().plays, 0);
}

TEST_F(Listens, LocalTracksOfANameInAlbumOrder) {
    std::vector<std::int64_t> album;
    // Added from track 12 down to 1, so ids run against the album order and a list sorted by id
    // would be caught. The reversal below puts track 1 first.
    for (int n = 12; n >= 1; --n) {
        album.push_back(add({.path = "/m/" + std::to_string(n),
                             .album_artist = "A",
                             .album = "Disc",
                             .track_no = n}));
    }
    std::reverse(album.begin(), album.end());
    // Same album name but not local, so the count below stays at 12.
    add({.source = "plugin:p", .path = "k", .album = "Disc"});
    auto five = local_track_ids_matching(conn(), TopListKind::Album, "Disc", 5, false);
    ASSERT_TRUE(five);
    EXPECT_EQ(*five, std::vector<std::int64_t>(album.begin(), album.begin() + 5));
    // The last argument switches case folding on: "disc" finds nothing without it and all twelve
    // tracks with it.
    EXPECT_EQ(local_track_ids_matching(conn(), TopListKind::Album, "disc", 50, false)->size(), 0u);
    EXPECT_EQ(local_track_ids_matching(conn(), TopListKind::Album, "disc", 50, true)->size(), 12u);
    EXPECT_EQ(local_track_ids_matching(conn(), TopListKind::Album, "Disc", 0, false)->size(), 0u);
    // A genre field is split before it is compared, so "rock" finds the second entry of 'Pop;
    // Rock' but not the start of 'Rockabilly'.
    const auto rock = add({.path = "/g/1", .extra = "genre = 'Pop; Rock'"});
    add({.path = "/g/2", .extra = "genre = 'Rockabilly'"});
    EXPECT_EQ(*local_track_ids_matching(conn(), TopListKind::Genre, "rock", 10, true),
              std::vector<std::int64_t>{rock});
    EXPECT_TRUE(local_track_ids_matching(conn(), TopListKind::Genre, "rock", 10, false)->empty());
}

TEST_F(Listens, TopNamesFoldToTheMostPlayedSpelling) {
    // These track ids have no rows, so the names and counts must come from the copies in the
    // listens.
    for (int i = 0; i < 3; ++i) listen(900, 10, "'t', 'Abba', 'x', ''");
    for (int i = 0; i < 5; ++i) listen(901, 10, "'t', 'abba', 'x', ''");
    auto folded = top_list(conn(), TopListKind::Artist, 0, 100, 10, true);
    ASSERT_TRUE(folded);
    ASSERT_EQ(folded->size(), 1u);
    // Both spellings merge into 3 + 5 = 8 plays, shown under the one played more often.
    EXPECT_EQ((*folded)[0].name, "abba");
    EXPECT_EQ((*folded)[0].plays, 8);
    for (int i = 0; i < 4; ++i) listen(902, 10, "'t', 'a', 'x', 'Rock;Pop'");
    // A genre repeated within one listen counts once, so Rock gets 4 + 1 = 5 and not 6.
    listen(903, 10, "'t', 'a', 'x', 'Rock; Rock'");
    auto genres = top_list(conn(), TopListKind::Genre, 0, 100, 10, false);
    ASSERT_TRUE(genres);
    ASSERT_EQ(genres->size(), 2u);
    EXPECT_EQ((*genres)[0], (TopListRow{"Rock", "", 5, ""}));
    EXPECT_EQ((*genres)[1].name, "Pop");
    EXPECT_EQ((*genres)[1].plays, 4);
}

// One grouped pass must agree with a count per bound, whatever the order of
// the bounds, repeats among them, listens on a bound or far in the future.
TEST_F(Listens, CountsAtOrAfterEachBoundInOnePass) {
    for (std::int64_t at : std::vector<std::int64_t>{-5, 0, 10, 99, 100, 101, 500, 1000, 9'000'000'000})
        listen(1, at);
    // Unsorted on purpose, with 100 given twice: results must follow the order of the bounds as
    // passed. The largest does not fit 32 bits.
    const std::vector<std::int64_t> bounds = {100, 0, 101, 100, 5'000, -10, 9'000'000'000};
    auto counts = listens_at_or_after(conn(), bounds);
    ASSERT_TRUE(counts) << counts.error().message;
    ASSERT_EQ(counts->size(), bounds.size());
    for (std::size_t i = 0; i < bounds.size(); ++i)
        EXPECT_EQ((*counts)[i], *listens_between(conn(), bounds[i], INT64_MAX))
            << "bound " << bounds[i];
    // Fixed numbers guard against both calls being wrong in the same way. For bound 100 the
    // listens at 100, 101, 500, 1000 and 9'000'000'000 make 5.
    EXPECT_EQ(*counts, (std::vector<std::int64_t>{5, 8, 4, 5, 1, 9, 1}));
    EXPECT_TRUE(listens_at_or_after(conn(), {})->empty());
    // Seventeen bounds are refused with an error, while no bounds at all give an empty list.
    EXPECT_FALSE(listens_at_or_after(conn(), std::vector<std::int64_t>(17, 0)));
}

// The lowest band is counted directly or taken from the whole count (a
// lowest bound at or before 0); both must agree with a count per bound.
TEST_F(Listens, CountsAtOrAfterAgreeWhicheverWayTheLowestBandIsCounted) {
    for (std::int64_t at : std::vector<std::int64_t>{-7, -1, 0, 3, 50, 50, 51, 400, 9'000'000'000})
        listen(1, at);
    // Lowest bounds fall below, at and above 0 to reach both ways of counting. For {0, 3, 51} the
    // answers are 7, 6 and 3: the listens at -7 and -1 must be taken off the whole count.
    // INT64_MIN has no smaller value to step down to, and 9'000'000'001 lies past every listen.
    const std::vector<std::vector<std::int64_t>> cases = {
        {0},
        {-1},
        {-8, 50},
        {0, 3, 51},
        {3, 50, 400},
        {51},
        {401, 9'000'000'000},
        {INT64_MIN, 0},
        {1, 2, 3},
        {9'000'000'001, 0},
    };
    for (const auto& bounds : cases) {
        auto counts = listens_at_or_after(conn(), bounds);
        ASSERT_TRUE(counts) << counts.error().message;
        ASSERT_EQ(counts->size(), bounds.size());
        for (std::size_t i = 0; i < bounds.size(); ++i)
            EXPECT_EQ((*counts)[i], *listens_between(conn(), bounds[i], INT64_MAX))
                << "bound " << bounds[i] << " of " << bounds.size();
    }
}

TEST_F(Listens, CountsAtOrAfterOnAnEmptyHistoryAreZero) {
    // Each bound still gets its own zero, so callers can index the result by bound without
    // checking for an empty history.
    EXPECT_EQ(*listens_at_or_after(conn(), {0, 50, -1}), (std::vector<std::int64_t>{0, 0, 0}));
}

}  // namespace
}  // namespace zyv::library
