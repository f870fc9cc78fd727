// The tempo pass over a real library.db: which tracks it takes, its
// workers and batches, refusals, stopping, a failing write, and the probe.

#include "acoustic/tempo_pass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "library/store/library_db.h"
#include "library/support/library_fixture.h"
#include "library/support/run_tool.h"

namespace zyv::acoustic {
namespace {

using library::TempoCandidate;

// Drives the tempo pass over a real database with estimators made of lambdas, so a test sets each
// track's outcome and can watch what was asked, on which thread and after how many stored rows.
// The pass picks its candidates from the tracks table, writes bpm and bpm_source back in batches
// and reports through a TempoProgress. The source column carries the state between runs: 1 for a
// measured tempo, 2 for a refusal, and null for a track still to be tried. The last test leaves
// the estimator out and measures real audio.
class TempoPass : public library::testing_support::LibraryDb {
protected:
    // Ids come back in insertion order, so ids[i] belongs to /m/i. The paths repeat on each call,
    // so a test that calls this twice clears the table in between.
    std::vector<std::int64_t> tracks(int n, const std::string& extra = "") {
        std::vector<std::int64_t> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(add({.path = "/m/" + std::to_string(i), .extra = extra}));
        return ids;
    }
    // The processor count is fixed by default, so that the number of threads does not depend on
    // the machine.
    static TempoWork work(std::function<TempoOutcome(const TempoCandidate&)> f,
                          unsigned processors = 4) {
        return {std::move(f), processors};
    }
    static TempoOutcome measured(float bpm) { return {TempoOutcome::Kind::measured, bpm}; }
    std::int64_t with_source(int source) {
        return integer("SELECT COUNT(*) FROM tracks WHERE bpm_source = " + std::to_string(source));
    }
};

// A track that already has a bpm is no candidate, so the pass succeeds with a count of zero and
// never calls the estimator.
TEST_F(TempoPass, NothingToMeasure) {
    add({.path = "/tagged", .extra = "bpm = 128"});
    TempoProgress progress;
    int calls = 0;
    auto n = run_tempo_pass(db_path(), 4, false, progress, work([&](auto&) {
                                ++calls;
                                return measured(100);
                            }));
    ASSERT_TRUE(n) << n.error().message;
    EXPECT_EQ(*n, 0u);
    EXPECT_EQ(progress.total, 0u);
    EXPECT_EQ(calls, 0);
    // The empty function would throw if called, so the probe must see the empty list first. It
    // reports that as an error, where the pass reports success.
    auto probe = probe_tempo_pace(db_path(), false, work({}));
    ASSERT_FALSE(probe);
    EXPECT_EQ(probe.error().message, "there's nothing left to measure");
}

// The thread count is the smallest of tracks, workers and processors, but at least one: 3 tracks
// with 8 workers and 4 processors give 3 threads, and 0 workers give 1.
TEST_F(TempoPass, ThreadsAreBoundByTracksWorkersAndProcessors) {
    struct Case {
        int tracks;
        std::uint64_t workers;
        unsigned processors;
        std::size_t threads;
    };
    for (const Case c :
         {Case{3, 8, 4, 3}, Case{12, 8, 4, 4}, Case{12, 2, 4, 2}, Case{12, 0, 4, 1}}) {
        // Tracks from the case before already have a tempo and use the same paths, so they are
        // removed first.
        sql("DELETE FROM tracks");
        tracks(c.tracks);
        std::mutex m;
        std::condition_variable arrived;
        std::set<std::thread::id> threads;
        TempoProgress progress;
        // Each estimate holds its thread until as many threads as the case
        // expects have taken a track, so no thread can take a second one
        // before the others have started, however the machine schedules
        // them. The bound only turns a pass with too few threads into a
        // failure instead of a hang.
        auto n = run_tempo_pass(db_path(), c.workers, false, progress,
                                work(
                                    [&](auto&) {
                                        std::unique_lock lock(m);
                                        // The thread is entered before the others are woken, so
                                        // the last one to arrive finds the condition met and
                                        // releases those waiting.
                                        threads.insert(std::this_thread::get_id());
                                        arrived.notify_all();
                                        // Waiting gives up the lock, which lets the next thread in
                                        // to register itself.
                                        arrived.wait_for(lock, std::chrono::seconds(20), [&] {
                                            return threads.size() >= c.threads;
                                        });
                                        return measured(100);
                                    },
                                    c.processors));
        ASSERT_TRUE(n) << n.error().message;
        EXPECT_EQ(*n, std::uint64_t(c.tracks));
        EXPECT_EQ(threads.size(), c.threads) << c.tracks << " tracks, " << c.workers << " workers";
    }
}

// Each estimate notes how many measured rows are visible at that moment, which shows when the pass
// writes: after 32 results, and once more at the end for the remaining 8.
TEST_F(TempoPass, OneWorkerWritesInBatchesOf32) {
    tracks(40);
    // A separate connection sees committed rows only, so results still held by the pass are not
    // counted.
    auto probe = library::open_library_connection(db_path());
    ASSERT_TRUE(probe);
    std::vector<std::int64_t> seen_stored;
    TempoProgress progress;
    auto n = run_tempo_pass(db_path(), 1, false, progress, work([&](auto&) {
                                seen_stored.push_back(*probe->query_int(
                                    "SELECT COUNT(*) FROM tracks WHERE bpm_source = 1"));
                                return measured(120);
                            }));
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 40u);
    ASSERT_EQ(seen_stored.size(), 40u);
    EXPECT_EQ(seen_stored[31], 0);
    // Index 31 is the 32nd track and still sees nothing stored; index 32 is the first after the
    // write and sees all 32. The last track sees 32 as well, because its own batch is not yet
    // written.
    EXPECT_EQ(seen_stored[32], 32);
    EXPECT_EQ(seen_stored[39], 32);
    EXPECT_EQ(with_source(1), 40);
    // The text form with its decimal shows that the value is stored as a real number and not as an
    // integer.
    EXPECT_EQ(text("SELECT bpm FROM tracks WHERE path = '/m/7'"), "120.0");
}

// An estimator that finds no tempo and a file that cannot be decoded both count as failed, but
// leave different marks. The first is recorded as refused; the second leaves the row as it was.
TEST_F(TempoPass, RefusalsFailuresAndRetryingTheRefused) {
    const auto ids = tracks(3);
    auto outcomes = [&](const TempoCandidate& c) -> TempoOutcome {
        if (c.id == ids[0]) return {TempoOutcome::Kind::no_answer, 0};
        if (c.id == ids[1]) return {TempoOutcome::Kind::nothing_decoded, 0};
        return measured(98.5f);
    };
    TempoProgress progress;
    // The returned count covers measured tracks alone, so it is 1 here although progress counts
    // all three as done.
    ASSERT_EQ(run_tempo_pass(db_path(), 2, false, progress, work(outcomes)).value(), 1u);
    EXPECT_EQ(progress.done, 3u);
    EXPECT_EQ(progress.failed, 2u);
    EXPECT_EQ(text("SELECT bpm_source FROM tracks WHERE path = '/m/0'"), "2");
    EXPECT_EQ(text("SELECT bpm_source FROM tracks WHERE path = '/m/1'"), "<null>");
    EXPECT_EQ(text("SELECT bpm FROM tracks WHERE path = '/m/2'"), "98.5");

    // The next run skips the refused track; the undecoded one is tried again.
    auto fresh = tempo_candidates(conn(), false);
    ASSERT_TRUE(fresh);
    ASSERT_EQ(fresh->size(), 1u);
    EXPECT_EQ((*fresh)[0].id, ids[1]);
    // Retrying the refused: only they, and one that now agrees is measured.
    std::vector<std::int64_t> asked;
    TempoProgress retry;
    // The flag set to true selects the refused tracks instead of the untried ones. With one worker
    // the list of asked ids needs no lock.
    auto n = run_tempo_pass(db_path(), 1, true, retry, work([&](const TempoCandidate& c) {
                                asked.push_back(c.id);
                                return measured(87.0f);
                            }));
    ASSERT_TRUE(n);
    // The undecoded track is still open but has no refusal on record, so this run leaves it out.
    EXPECT_EQ(asked, std::vector<std::int64_t>{ids[0]});
    // A tempo found on the retry replaces the mark as well: the source goes from 2 to 1, so the
    // track is no longer among the refused.
    EXPECT_EQ(text("SELECT bpm || '|' || bpm_source FROM tracks WHERE path = '/m/0'"), "87.0|1");
}

TEST_F(TempoPass, AStopKeepsWhatWasMeasured) {
    tracks(100);
    TempoProgress progress;
    int calls = 0;
    auto n = run_tempo_pass(db_path(), 1, false, progress, work([&](auto&) {
                                // The tenth track sets the stop and still returns its tempo, so
                                // ten are kept. They are fewer than a batch of 32 and must be
                                // written all the same when the pass ends.
                                if (++calls == 10) progress.stop = true;
                                return measured(110);
                            }));
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 10u);
    EXPECT_EQ(progress.done, 10u);
    EXPECT_EQ(progress.total, 100u);
    EXPECT_EQ(with_source(1), 10);
}

TEST_F(TempoPass, AFailingWriteEndsThePassAndKeepsEarlierBatches) {
    tracks(40);
    // The trigger makes SQLite reject the update of one row in the second batch, which covers
    // /m/32 to /m/39.
    sql("CREATE TRIGGER no_tempo BEFORE UPDATE OF bpm ON tracks WHEN NEW.path = '/m/35' "
        "BEGIN SELECT RAISE(ABORT, 'tempo refused by the test'); END");
    TempoProgress progress;
    auto n =
        run_tempo_pass(db_path(), 1, false, progress, work([](auto&) { return measured(100); }));
    ASSERT_FALSE(n);
    // Searched for instead of compared whole, so the pass may put its own words around SQLite's
    // message.
    EXPECT_NE(n.error().message.find("tempo refused by the test"), std::string::npos)
        << n.error().message;
    // Exactly 32 means the first batch stayed and the second left nothing behind, not even the
    // rows whose update came before the rejected one.
    EXPECT_EQ(with_source(1), 32);
}

// Ten tracks give positions 0, 3 and 6, from i * 10 / 3 in whole numbers. Unlike the analysis
// probe, this one throws its results away, so the tracks it timed are measured again by the pass.
TEST_F(TempoPass, TheProbeSpreadsOverTheList) {
    const auto ids = tracks(10);
    std::vector<std::int64_t> asked;
    auto probe = probe_tempo_pace(db_path(), false, work([&](const TempoCandidate& c) {
                                      asked.push_back(c.id);
                                      return measured(100);
                                  }));
    ASSERT_TRUE(probe);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{ids[0], ids[3], ids[6]}));
    EXPECT_EQ(with_source(1), 0);  // the probe stores nothing
    // Ids rise with insertion, so this leaves the first two tracks; a probe of two must ask for
    // both and no more.
    sql("DELETE FROM tracks WHERE id > " + std::to_string(ids[1]));
    asked.clear();
    ASSERT_TRUE(probe_tempo_pace(db_path(), false, work([&](const TempoCandidate& c) {
                                     asked.push_back(c.id);
                                     return measured(100);
                                 })));
    EXPECT_EQ(asked.size(), 2u);
}

// No work is passed to the pass here, so it uses its own estimator on decoded audio.
TEST_F(TempoPass, MeasuresRealFiles) {
    library::testing_support::TempDir dir;
    const auto click = dir / "click.wav", file = dir / "clicks.flac";
    // A click of 0.01 s followed by 0.49 s of silence repeats every half second, which is 120
    // beats a minute.
    ASSERT_TRUE(library::testing_support::run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b",
                                                    "16", click.string(), "synth", "0.01", "square",
                                                    "1500", "pad", "0", "0.49"}));
    // Repeating 39 times after the first gives 40 copies of half a second, the 20000 ms entered
    // for the track.
    ASSERT_TRUE(
        library::testing_support::run_tool({"sox", click.string(), file.string(), "repeat", "39"}));
    add({.path = file.string(), .duration_ms = 20000});
    // This file does not exist, so its track must be counted as failed without ending the pass for
    // the other.
    add({.path = (dir / "missing.flac").string(), .duration_ms = 20000});
    TempoProgress progress;
    auto n = run_tempo_pass(db_path(), 2, false, progress);
    ASSERT_TRUE(n) << n.error().message;
    EXPECT_EQ(*n, 1u);
    EXPECT_EQ(progress.failed, 1u);
    // One track was measured, so the query finds a single row.
    const double bpm = std::stod(text("SELECT bpm FROM tracks WHERE bpm_source = 1"));
    EXPECT_NEAR(bpm, 120.0, 1.0);
}

}  // namespace
}  // namespace zyv::acoustic
