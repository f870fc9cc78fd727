/*
 * Runs migration ladders against fresh database files and checks which steps ran, what version was
 * stored and when the rescan hook fired. Most of the evidence is in the table `log`: a step of the
 * recording ladder inserts its version there, and the hook raises a counter on the newest row
 * inside the same transaction. Reading `log` and user_version afterwards therefore shows what was
 * committed. The last tests turn to the real library ladder, its names, its flags and a rebuild of
 * the tracks table.
 */
#include <gtest/gtest.h>

#include <set>

#include "library/sqlite/error.h"
#include "library/store/library_db.h"
#include "library/store/migration.h"
#include "library/support/schema_fixture.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing_support::TempDir;

// A ladder whose steps record their version into table `log`, one of which
// may fail, and whose rescan flags are given.
std::vector<MigrationStep> recording_ladder(const std::vector<bool>& rescan, int failing = 0) {
    std::vector<MigrationStep> steps;
    for (std::size_t i = 0; i < rescan.size(); ++i) {
        // Versions count from 1, so the step at index 0 brings the file to version 1.
        const int version = static_cast<int>(i + 1);
        // Both numbers are captured by value because the steps are called after this function has
        // returned.
        steps.push_back({"step-" + std::to_string(version),
                         [version, failing](sqlite::Transaction& tx) -> base::Result<> {
                             auto& c = tx.connection();
                             // Whichever step runs first creates the table, as a ladder may start
                             // at a later version.
                             if (auto r = c.exec("CREATE TABLE IF NOT EXISTS log (v, hook)"); !r) return r;
                             auto st = c.prepare("INSERT INTO log VALUES (?1, 0)");
                             if (auto b = st->bind(1, version); !b) return b;
                             if (auto r = st->run(); !r) return r;
                             // The failure comes after the insert, so a row left behind would show
                             // that the transaction was not rolled back.
                             if (version == failing) return base::fail("step failed on purpose");
                             return {};
                         },
                         rescan[i]});
    }
    return steps;
}

// The newest row belongs to the step that has just run, so the mark tells which step the hook
// followed. It adds 1 rather than setting a flag, so that a second call for the same step would
// show as 2.
base::Result<> marking_hook(sqlite::Transaction& tx) {
    return tx.connection().exec("UPDATE log SET hook = hook + 1 WHERE v = (SELECT MAX(v) FROM log)");
}

struct HookCase {
    int stored;                   // version before the run
    std::vector<bool> rescan;     // flags of the steps
    std::vector<int> hooked;      // versions whose transaction ran the hook
};

class LadderHook : public testing::TestWithParam<HookCase> {};

// Sets the file to the stored version, runs the ladder and rebuilds the list of hooked versions
// from `log`.
TEST_P(LadderHook, RunsOnceAfterTheFirstPendingRescanStep) {
    const HookCase& c = GetParam();
    TempDir dir;
    auto conn = open_library_connection(dir / "x.db");
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->exec("CREATE TABLE log (v, hook); PRAGMA user_version = " + std::to_string(c.stored)));
    const auto ladder = recording_ladder(c.rescan);
    ASSERT_TRUE(run_migration_ladder(*conn, ladder, marking_hook));
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), static_cast<std::int64_t>(c.rescan.size()));
    std::vector<int> hooked, ran;
    auto st = conn->prepare("SELECT v, hook FROM log ORDER BY v");
    while (*st->step()) {
        ran.push_back(static_cast<int>(*st->integer(0)));
        // A version is listed as often as the hook marked it, so a hook that ran twice after step
        // 4 would give {4, 4} and fail the comparison.
        for (std::int64_t k = 0; k < *st->integer(1); ++k) hooked.push_back(ran.back());
    }
    EXPECT_EQ(hooked, c.hooked);
    ASSERT_EQ(ran.size(), c.rescan.size() - static_cast<std::size_t>(c.stored));
    EXPECT_EQ(ran.front(), c.stored + 1);  // steps at or below the stored version are skipped
}

// In the third case the only flagged step is 1, which is already stored, so no hook runs. In the
// last, steps 3 and 4 are both pending and flagged, and one call after 3 serves for both.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderHook,
    testing::Values(HookCase{0, {true, false, false}, {1}},
                    // pending 4, 5 and 11 of a longer ladder: reset once, after 4
                    HookCase{3, {true, false, false, true, true, false, false, false, false, false, true},
                             {4}},
                    HookCase{1, {true, false, false}, {}}, HookCase{2, {false, false, true, true}, {3}}));

// Steps commit one by one: 1 and 2 stay when 3 fails, and 4 is never tried.
TEST(MigrationLadder, FailedStepRollsBackAndTheNextRunResumes) {
    TempDir dir;
    auto conn = open_library_connection(dir / "x.db");
    ASSERT_TRUE(conn);
    auto failing = recording_ladder({false, false, false, false}, 3);
    auto r = run_migration_ladder(*conn, failing, marking_hook);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "step failed on purpose");
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), 2);
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM log"), 2);  // step 3's row vanished with it
    EXPECT_FALSE(conn->in_transaction());

    // The same four steps without the failure. Four rows in the end, and not six, show that steps
    // 1 and 2 did not run again.
    auto fixed = recording_ladder({false, false, false, false});
    ASSERT_TRUE(run_migration_ladder(*conn, fixed, marking_hook));
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), 4);
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM log"), 4);  // resumed at step 3
}

// A file from a higher version is accepted without an error, and neither its version nor its
// schema is changed.
TEST(MigrationLadder, StoredVersionAboveTheLadderRunsNothing) {
    TempDir dir;
    auto conn = open_library_connection(dir / "library.db");
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->exec("PRAGMA user_version = 40"));
    ASSERT_TRUE(migrate_library_db(*conn));
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), 40);
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM sqlite_master"), 0);
}

// The flags of the whole ladder are checked up front. Step 1 asks for no rescan and could have
// run, yet the version stays 0 and no table exists.
TEST(MigrationLadder, UnhookedRunnerRefusesARescanStepBeforeTouchingTheFile) {
    TempDir dir;
    auto conn = open_library_connection(dir / "x.db");
    ASSERT_TRUE(conn);
    auto ladder = recording_ladder({false, true});
    auto r = run_migration_ladder_unhooked(*conn, ladder);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message,
              "migration step-2 asks for a rescan, but its ladder runs without a rescan hook");
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), 0);
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM sqlite_master"), 0);
}

TEST(MigrationLadder, LibraryLadderNamesAndRescanFlags) {
    const char* names[] = {"baseline", "snapshot-paths", "genre-meta", "stream-format", "replaygain",
                           "replaygain-source", "acoustic-embeddings", "track-subsong", "cue-tracks",
                           "smart-playlists", "tempo", "sort-names", "idx-tracks-tags",
                           "idx-tracks-rg-source", "artist-meta", "album-meta", "track-meta",
                           "bookmarks", "remote-rows", "listen-origin", "plugin-membership",
                           "listen-source", "plugin-saved", "plugin-go-to", "plugin-album-artist",
                           "comment", "listen-tallies", "kept-track-ids"};
    // These are versions counted from 1, so 4 means "stream-format" at index 3; the loop adds 1 to
    // compare.
    const std::set<int> rescan = {1, 4, 5, 11, 12, 26};
    const auto ladder = library_ladder();
    // This has to stop the test on a mismatch, because the loop uses the ladder's size to index
    // the array of names.
    ASSERT_EQ(ladder.size(), 28u);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        EXPECT_EQ(ladder[i].name, names[i]);
        EXPECT_EQ(ladder[i].needs_rescan, rescan.count(static_cast<int>(i + 1)) == 1) << names[i];
    }
}

// Starts from a filled schema of version 7. With foreign keys on, dropping a table in SQLite first
// deletes its rows, which can cascade into tables that refer to it. The embeddings must survive
// that.
TEST(MigrationLadder, TrackRebuildKeepsVectorsWithForeignKeysOn) {
    TempDir dir;
    const auto path = dir / "library.db";
    {
        // The inner block ends the fixture connection, which has foreign keys off, before the
        // library opens the same file with them on.
        auto fixture = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        testing_support::create_schema(*fixture, 7);
        testing_support::fill_rows(*fixture, 7);
    }
    auto conn = open_library_connection(path);
    ASSERT_TRUE(conn);
    ASSERT_EQ(*conn->query_int("PRAGMA foreign_keys"), 1);
    const auto vectors = *conn->query_int("SELECT COUNT(*) FROM embeddings");
    ASSERT_TRUE(migrate_library_db(*conn));
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM embeddings"), vectors);
    // The plain count would not notice vectors whose track id has changed; the join counts only
    // those that still find their track.
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM embeddings e JOIN tracks t ON t.id = e.track_id"),
              2);
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM tracks WHERE sub <> 0"), 0);
}

}  // namespace
}  // namespace zyv::library
