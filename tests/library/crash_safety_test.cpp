// A writer killed with SIGKILL mid-transaction leaves a sound file: whole
// batches of an upsert, a whole schema version of a migration.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "library/store/library_db.h"
#include "library/store/source_tracks.h"
#include "library/support/kill_child.h"
#include "library/support/schema_fixture.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing_support::run_and_kill;
using testing_support::TempDir;

// Rows in one save call, and so the unit in which the surviving row count must be divisible.
constexpr int kBatch = 4000;

std::string integrity(sqlite::Connection& conn) {
    return testing_support::scalar_text(conn, "PRAGMA integrity_check");
}

// The parameter is the delay in milliseconds handed to run_and_kill.
class CrashSafety : public testing::TestWithParam<int> {};

TEST_P(CrashSafety, KilledUpsertLeavesWholeBatches) {
    TempDir dir;
    const auto path = dir / "library.db";
    {
        // This connection closes with its block, before the child starts, since an SQLite
        // connection must not be carried across a fork.
        auto conn = open_library_connection(path);
        ASSERT_TRUE(conn && migrate_library_db(*conn));
    }
    run_and_kill(
        [&](int fd) {
            auto conn = open_library_connection(path);
            // _exit ends the child at once, without running exit handlers or test cleanup
            // inherited from the parent.
            if (!conn) ::_exit(2);
            for (int batch = 0;; ++batch) {
                std::vector<TrackUpsert> rows(kBatch);
                for (int i = 0; i < kBatch; ++i) {
                    // The batch number makes every path new, as in 3/17, so each save adds 4000
                    // rows instead of updating earlier ones.
                    rows[i].path = std::to_string(batch) + "/" + std::to_string(i);
                    rows[i].title = rows[i].artist = rows[i].album = "x";
                }
                // The byte is sent only after the save has returned, so two bytes stand for at
                // least 8000 committed rows. The lower bound below rests on this order.
                if (!save_source_tracks(*conn, "plugin:crash", rows)) ::_exit(3);
                (void)!::write(fd, "b", 1);
            }
        },
        2, std::chrono::milliseconds(GetParam()));
    auto conn = open_library_connection(path);
    ASSERT_TRUE(conn);
    EXPECT_EQ(integrity(*conn), "ok");
    const auto rows = *conn->query_int("SELECT COUNT(*) FROM tracks");
    EXPECT_GE(rows, 2 * kBatch);
    EXPECT_EQ(rows % kBatch, 0) << "a batch was cut";
}

TEST_P(CrashSafety, KilledMigrationLeavesAWholeVersion) {
    TempDir dir;
    const auto path = dir / "library.db";
    // Must equal the limit written out in the SQL below, as the final count is compared with it.
    constexpr int kTracks = 60000;
    {
        // Builds a version 0 file full of rows, so that the migration has data to carry through
        // its steps.
        auto fixture = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        ASSERT_TRUE(fixture);
        testing_support::create_schema(*fixture, 0);
        ASSERT_TRUE(fixture->exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
            "INSERT INTO tracks (path, title, artist, album, genre, year, track_no, duration_ms, "
            "size, "
            "mtime) SELECT '/m/' || i, 't', 'a', 'b', 'g', 2000, 1, 1000, 1, 1 FROM n"));
    }
    // The byte goes out before the migration begins, so the delay runs alongside the migration
    // itself.
    run_and_kill(
        [&](int fd) {
            auto conn = open_library_connection(path);
            if (!conn) ::_exit(2);
            (void)!::write(fd, "s", 1);
            (void)migrate_library_db(*conn);
            ::pause();  // stay alive so the kill always lands on a live process
        },
        1, std::chrono::milliseconds(GetParam()));
    auto conn = open_library_connection(path);
    ASSERT_TRUE(conn);
    EXPECT_EQ(integrity(*conn), "ok");
    // How far the child got depends on timing, so any version from 0 to the newest is right. What
    // counts is that the migration can go on from there.
    const auto version = *conn->query_int("PRAGMA user_version");
    EXPECT_GE(version, 0);
    EXPECT_LE(version, kLibrarySchemaVersion);
    // The file is at a whole version: the rest of the ladder applies cleanly
    // and every track survives.
    auto resumed = migrate_library_db(*conn);
    ASSERT_TRUE(resumed) << "from version " << version << ": " << resumed.error().message;
    EXPECT_EQ(*conn->query_int("SELECT COUNT(*) FROM tracks"), kTracks);
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), kLibrarySchemaVersion);
}

// Different kill moments land in different statements and steps.
INSTANTIATE_TEST_SUITE_P(KillDelaysMs, CrashSafety, testing::Values(1, 15, 60, 200));

}  // namespace
}  // namespace zyv::library
