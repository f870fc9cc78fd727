// The job threads, the timing samples behind the pass prompt's estimates, the
// sort-name pass's work list and its run over a scripted directory, and the
// dictionary download's end and the ReplayGain run's end.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "library/projection/projection.h"
#include "library/support/library_fixture.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "playback/streams/analysis_decode.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/jobs/job_threads.h"
#include "services/passes/dictionary_download.h"
#include "services/passes/replaygain_pass.h"
#include "services/passes/romanize_pass.h"
#include "services/passes/sortnames_pass.h"
#include "services/passes/workloads.h"

namespace zyv::services::passes {
namespace {

namespace fs = std::filesystem;
using library::testing_support::LibraryDb;
using library::testing_support::TrackSeed;
using namespace std::chrono_literals;

// The three waiters cannot end before a stop is asked for, so the count of 3 is exact. On the stop
// each one starts a "late" job and then counts itself, which makes 3 + 3 = 6 ends.
// stop_and_join_jobs() must therefore also wait for jobs that appear while it is joining. The jobs
// hold `ended` by reference, so none may outlive this function.
TEST(JobThreads, ShutdownStopsAndJoinsEveryJobIncludingOnesStartedWhileStopping) {
    std::atomic<int> ended{0};
    for (int i = 0; i < 3; ++i)
        spawn_job("waiter", [&ended](std::stop_token st) {
            while (!st.stop_requested()) std::this_thread::sleep_for(1ms);
            // A job that starts another while it stops: that one is joined too.
            spawn_job("late", [&ended](std::stop_token) { ++ended; });
            ++ended;
        });
    EXPECT_EQ(job_thread_count(), 3u);
    stop_and_join_jobs();
    EXPECT_EQ(ended.load(), 6);
    EXPECT_EQ(job_thread_count(), 0u);
}

TEST(JobThreads, EndedThreadsAreJoinedByLaterStarts) {
    std::atomic<bool> done{false};
    spawn_job("quick", [&done](std::stop_token) { done = true; });
    while (!done) std::this_thread::sleep_for(1ms);
    // `done` is set inside the job's body, a moment before its thread has really ended. The pause
    // lets it end, so that the next start finds a finished thread to join.
    std::this_thread::sleep_for(20ms);
    spawn_job("next", [](std::stop_token) {});
    // The quick one was reaped; at most the new one is left.
    EXPECT_LE(job_thread_count(), 1u);
    stop_and_join_jobs();
}

TEST(JobThreads, ABoundedJobIsWaitedForOnlyUntilItsPatienceEnds) {
    // One that ends soon after its stop is joined, its end seen; one its peer
    // holds is left running once its patience is over.
    std::atomic<bool> ended_late{false};
    // Shared and captured by value, because the "held" job is still running when the join returns
    // and may outlast this function. A reference to a local would dangle.
    auto held = std::make_shared<std::atomic<bool>>(true);
    // This job ends about 50 ms after its stop, far inside its 60 s of patience, so it is joined
    // in full and may refer to the local `ended_late`.
    spawn_bounded_job("patient", 60s, [&ended_late](std::stop_token st) {
        while (!st.stop_requested()) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms);
        ended_late = true;
    });
    // This job ignores its stop token and ends only when `held` is cleared, so its 100 ms of
    // patience has to run out.
    spawn_bounded_job("held", 100ms, [held](std::stop_token) {
        while (held->load()) std::this_thread::sleep_for(1ms);
    });
    stop_and_join_jobs();
    EXPECT_TRUE(ended_late.load());
    // The held job still runs here, yet it no longer counts: a job given up on leaves the list.
    EXPECT_EQ(job_thread_count(), 0u);
    // Lets the abandoned thread leave its loop, so that it does not spin through the tests that
    // follow.
    held->store(false);
}

TEST(JobThreads, APassSpawnedThreadRaisesItsStatusStopAtShutdown) {
    auto status = std::make_shared<PassStatus>();
    std::atomic<bool> saw_stop{false};
    // The body gets no stop token and watches only status->cancel. It can end only if the
    // shutdown's stop is carried over to that flag; otherwise the join below would hang.
    spawn_pass("pass", status, [status, &saw_stop] {
        while (!status->cancel) std::this_thread::sleep_for(1ms);
        saw_stop = true;
    });
    stop_and_join_jobs();
    EXPECT_TRUE(saw_stop);
}

class Samples : public LibraryDb {
protected:
    // Makes a real audio file beside the test database. A failure is recorded but does not stop
    // the test, and the path is returned either way.
    fs::path tone(const std::string& name) {
        const fs::path p = db_path().parent_path() / name;
        EXPECT_TRUE(library::testing_support::make_audio(p)) << name;
        return p;
    }
};

TEST_F(Samples, ReplayGainSampleWithNothingToMeasure) {
    // The only track already has a track gain, so no candidates remain and the answer is an error
    // instead of a time of zero.
    add({.path = tone("done.flac").string(), .extra = "rg_track_gain = -3.0"});
    auto r = time_replaygain_sample(db_path());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "there's nothing left to measure");
}

TEST_F(Samples, ReplayGainSampleIsSpreadOverTheCandidates) {
    // Seven candidates, one album each: the sample takes positions 0, 2 and 4.
    // Those do not decode (two missing, the last not audio), the others do;
    // so every probe fails and the last failure is the answer.
    const fs::path junk = db_path().parent_path() / "t4.flac";
    std::ofstream(junk) << "not audio at all";
    for (int i = 0; i < 7; ++i) {
        const std::string name = "t" + std::to_string(i) + ".flac";
        // Positions 0, 2 and 4 get a path without making a tone: 0 and 2 do not exist, and 4 is
        // the junk file written above. Position 6 is even too but gets a real tone, so a sample
        // that reached it, or an odd position, would succeed.
        const fs::path p = i % 2 == 0 && i < 6 ? db_path().parent_path() / name : tone(name);
        add({.path = p.string(), .album = "album " + std::to_string(i)});
    }
    // The expected message comes from measuring the junk file directly, so the test does not
    // depend on the decoder's wording.
    const auto junk_error = playback::streams::measure_loudness(junk);
    ASSERT_FALSE(junk_error);
    auto failed = time_replaygain_sample(db_path());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, junk_error.error().message);

    sql("DELETE FROM tracks");
    for (int i = 0; i < 7; ++i) {
        // A new prefix, because t1, t3 and t5 exist from the first half and the odd positions must
        // now be missing. The sample at 0, 2 and 4 meets only real tones and never touches the
        // missing files.
        const std::string name = "u" + std::to_string(i) + ".flac";
        const fs::path p = i % 2 == 1 ? db_path().parent_path() / name : tone(name);
        add({.path = p.string(), .album = "album " + std::to_string(i)});
    }
    auto timed = time_replaygain_sample(db_path());
    ASSERT_TRUE(timed) << timed.error().message;
    // The time depends on the machine, so only a wide range is checked.
    EXPECT_GT(*timed, 0.0f);
    EXPECT_LT(*timed, 60.0f);
}

TEST(RomanizeSample, EmptyListAndAReadList) {
    auto none = time_romanize_sample({});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().message, "nothing left to romanize");
    std::vector<RomanizeCandidate> names;
    for (int i = 0; i < 150; ++i) names.push_back({"아이유 " + std::to_string(i)});
    auto timed = time_romanize_sample(names);
    ASSERT_TRUE(timed) << timed.error().message;
    EXPECT_GT(*timed, 0.0f);
}

// A directory that answers from a script, one answer per call, recording the names.
struct ScriptedDirectory {
    std::vector<SortNameAnswer> script;
    std::vector<std::string> asked;
    std::size_t next = 0;
    // The returned function keeps a pointer to this object, so the directory must outlive the run
    // that uses it. Calls past the script's end get a default answer but are still recorded in
    // `asked`.
    SortNameLookup lookup() {
        return [this](const std::string& name, const std::function<bool()>&) {
            asked.push_back(name);
            return next < script.size() ? script[next++] : SortNameAnswer{};
        };
    }
};

using Kind = SortNameAnswer::Kind;
SortNameAnswer found(std::string s) {
    return {Kind::found, std::move(s)};
}
SortNameAnswer err(int i) {
    // The number in the text shows which failure a run reported as its last.
    return {Kind::error, "timeout " + std::to_string(i)};
}

class SortNames : public LibraryDb {};

TEST_F(SortNames, StoresAnswersButNeverOverAUsersSortName) {
    sql("INSERT INTO artist_meta (name, sort_name, source, fetched) VALUES ('Kept', 'Mine', "
        "'user', 1)");
    ScriptedDirectory dir{{found("Beatles, The"), {Kind::no_answer, ""}, found("Other")}};
    auto status = std::make_shared<PassStatus>();
    auto r = run_sortnames(db_path(), {"The Beatles", "Nobody", "Kept"}, status, dir.lookup());
    ASSERT_TRUE(r) << r.error().message;
    // Counts the names a sort name was found for, not the rows changed: "Kept" is one of the two
    // although its user row stays as it was. "Nobody" is the one counted as failed.
    EXPECT_EQ(*r, 2u);
    EXPECT_EQ(status->total, 3u);
    EXPECT_EQ(status->done, 3u);
    EXPECT_EQ(status->failed, 1u);
    EXPECT_EQ(text("SELECT sort_name || '/' || source FROM artist_meta WHERE name = 'The Beatles'"),
              "Beatles, The/musicbrainz");
    EXPECT_EQ(text("SELECT sort_name || '/' || source FROM artist_meta WHERE name = 'Kept'"),
              "Mine/user");
    EXPECT_EQ(integer("SELECT count(*) FROM artist_meta WHERE name = 'Nobody'"), 0);
}

TEST_F(SortNames, ErrorsInARowBusyAnswersAndStops) {
    struct Case {
        const char* what;
        std::vector<SortNameAnswer> script;
        std::size_t names;
        std::optional<std::string> error;  // none: success
        // `filled` is both the run's result on success and the number of rows expected in
        // artist_meta; `done` and `failed` are the status counters at the end.
        std::uint64_t filled, done, failed;
    };
    // `from` continues the numbering when a script has a second stretch of errors.
    auto errors = [](int n, int from = 0) {
        std::vector<SortNameAnswer> v;
        for (int i = 0; i < n; ++i) v.push_back(err(from + i));
        return v;
    };
    auto join = [](std::vector<std::vector<SortNameAnswer>> parts) {
        std::vector<SortNameAnswer> v;
        for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
        return v;
    };
    // In the first two cases 18 errors never make ten in a row; the unanswered name also counts as
    // failed, hence 19. The tenth error in a row ends the run before it is counted as done, so
    // "ten in a row" shows 9 done and 10 failed. With busy answers, 5 errors, 2 busy and 5 errors
    // reach "timeout 9": 5 + 2 + 4 = 11 done, 5 + 2 + 5 = 12 failed. The cancelled name counts as
    // neither, and "D" is not asked for.
    const std::vector<Case> cases = {
        {"an answer restarts the count", join({errors(9), {found("X")}, errors(9, 9)}), 19,
         std::nullopt, 1, 19, 18},
        {"no answer restarts it too", join({errors(9), {{Kind::no_answer, ""}}, errors(9, 9)}), 19,
         std::nullopt, 0, 19, 19},
        {"ten in a row give up", errors(12), 12, "gave up after 10 failures: timeout 9", 0, 9, 10},
        {"busy neither ends nor resets",
         join({errors(5), {{Kind::busy, ""}, {Kind::busy, ""}}, errors(6, 5)}), 13,
         "gave up after 10 failures: timeout 9", 0, 11, 12},
        {"a stop seen while waiting ends the run quietly",
         {found("A"), found("B"), {Kind::cancelled, ""}, found("D")},
         4,
         std::nullopt,
         2,
         2,
         0},
    };
    for (const auto& c : cases) {
        // The row count is checked for each case, so rows of the case before must go.
        sql("DELETE FROM artist_meta");
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.names; ++i) names.push_back("name " + std::to_string(i));
        ScriptedDirectory dir{c.script};
        auto status = std::make_shared<PassStatus>();
        auto r = run_sortnames(db_path(), names, status, dir.lookup());
        if (c.error) {
            ASSERT_FALSE(r) << c.what;
            EXPECT_EQ(r.error().message, *c.error) << c.what;
        } else {
            ASSERT_TRUE(r) << c.what << ": " << r.error().message;
            EXPECT_EQ(*r, c.filled) << c.what;
        }
        EXPECT_EQ(status->done, c.done) << c.what;
        EXPECT_EQ(status->failed, c.failed) << c.what;
        // Holds for ended runs too: the two names found before the stop stay stored.
        EXPECT_EQ(integer("SELECT count(*) FROM artist_meta"), static_cast<std::int64_t>(c.filled))
            << c.what;
    }
}

TEST_F(SortNames, StopRaisedBeforeTheRunAsksNothing) {
    ScriptedDirectory dir{{found("A")}};
    auto status = std::make_shared<PassStatus>();
    status->cancel = true;
    auto r = run_sortnames(db_path(), {"a", "b"}, status, dir.lookup());
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 0u);
    EXPECT_TRUE(dir.asked.empty());
    // The total is set even when no name is looked up.
    EXPECT_EQ(status->total, 2u);
}

TEST(SortNamesRun, MusicBrainzAnswersAsThePassReadsThem) {
    using Got = base::Expected<std::optional<std::string>, net::MusicBrainzError>;
    using Err = net::MusicBrainzError;
    // An empty result and a not_found error both become no_answer. Only an error of kind `other`
    // passes its message on.
    const struct {
        Got got;
        Kind kind;
        std::string text;
    } cases[] = {
        {Got{std::string("Beatles, The")}, Kind::found, "Beatles, The"},
        {Got{std::nullopt}, Kind::no_answer, ""},
        {Got{base::Unexpected<Err>(Err{Err::Kind::not_found, {}})}, Kind::no_answer, ""},
        {Got{base::Unexpected<Err>(Err{Err::Kind::busy, {}})}, Kind::busy, ""},
        {Got{base::Unexpected<Err>(Err{Err::Kind::cancelled, {}})}, Kind::cancelled, ""},
        {Got{base::Unexpected<Err>(Err{Err::Kind::other, "service returned 500"})}, Kind::error,
         "service returned 500"},
    };
    for (const auto& c : cases) {
        const SortNameAnswer a = musicbrainz_sort_name_answer(c.got);
        EXPECT_EQ(a.kind, c.kind) << c.text;
        EXPECT_EQ(a.text, c.text);
    }
}

TEST(SortNamesRun, UnopenableDatabaseIsTheOutcome) {
    ScriptedDirectory dir;
    // No folder can be made under /proc, even by root, so opening the database fails. The lookup
    // must not have been asked by then.
    auto r = run_sortnames("/proc/no-such/library.db", {"a"}, std::make_shared<PassStatus>(),
                           dir.lookup());
    EXPECT_FALSE(r);
    EXPECT_TRUE(dir.asked.empty());
}

TEST(DictionaryDownloadEnd, FailureIsKeptUntilASuccess) {
    finish_dictionary_download("IPADIC", base::fail("checksum mismatch"));
    ASSERT_TRUE(last_dictionary_failure());
    EXPECT_EQ(last_dictionary_failure()->error, "checksum mismatch");
    EXPECT_EQ(last_dictionary_failure()->name, "IPADIC");
    // No download was started here, so recording an end must not leave one marked as running.
    EXPECT_FALSE(running_dictionary_download());
    finish_dictionary_download("IPADIC", {});
    // A success does not clear the kept failure: only a new start does.
    EXPECT_TRUE(last_dictionary_failure());
}

// A ReplayGain run on a library whose database cannot be opened fails; its
// end logs why, whether or not the library is still there by then.
TEST(ReplayGainEnd, AFailureIsLoggedWithOrWithoutTheCatalogue) {
    services::testing::app();
    services::testing::set_library_settings({}, false);
    for (const bool catalogue_gone : {false, true}) {
        SCOPED_TRACE(catalogue_gone ? "catalogue gone" : "catalogue kept");
        library::testing_support::TempDir dir;
        // A plain file where the data folder should be: nothing opens below it.
        const fs::path blocked = dir.path() / "blocked";
        std::ofstream(blocked) << "x";
        std::mutex mutex;
        std::vector<std::string> errors;
        base::set_log_sink([&](const base::LogRecord& r) {
            // Other targets and levels are dropped, so the count below covers just this pass's
            // errors.
            if (r.target != kReplayGainTarget || r.level != base::LogLevel::Error) return;
            std::lock_guard lock(mutex);
            errors.push_back(std::string(r.text));
        });
        auto library = std::make_unique<Library>(CatalogueSetup{blocked});
        start_replaygain_job(library.get());
        ASSERT_TRUE(pass_status_slots().running(PassKind::replaygain));
        // The job was started with a plain pointer to this library, and its end must still log
        // after the library is destroyed.
        if (catalogue_gone) library.reset();
        // The error is expected as soon as the slot is free, so the run has to log before it gives
        // the slot up.
        ASSERT_TRUE(services::testing::wait_until(
            [] { return !pass_status_slots().running(PassKind::replaygain); },
            std::chrono::seconds(30)));
        // The sink refers to locals of this iteration, so it is removed before they go.
        base::set_log_sink({});
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors.front().starts_with("replaygain: ")) << errors.front();
        EXPECT_GT(errors.front().size(), std::string("replaygain: ").size());
    }
}

// ---- the sort-name work list

void fill(library::StringPool& pool, std::vector<std::string> names,
          std::vector<std::string> sorts) {
    // The two lists run in parallel: sort_names[i] belongs to names[i].
    pool.names = std::move(names);
    pool.sort_names = std::move(sorts);
}

TEST(SortNameWorkList, LatinNamesNeedTheWiderScope) {
    library::Projection p;
    // Accented Latin folds to ASCII; kana does not.
    fill(p.artist_pool, {"Björk", "きゃりーぱみゅぱみゅ", "", "Sigur Rós"},
         {"", "", "", "Sigur Ros"});
    // The empty name is never listed, and "Sigur Rós" is left out of both scopes because it
    // already has a sort name.
    EXPECT_EQ(unsorted_artist_names(p, false), (std::vector<std::string>{"きゃりーぱみゅぱみゅ"}));
    EXPECT_EQ(unsorted_artist_names(p, true),
              (std::vector<std::string>{"Björk", "きゃりーぱみゅぱみゅ"}));
}

TEST(SortNameWorkList, ANameCountsOnceByItsFirstOccurrence) {
    library::Projection p;
    // The album-artist list is shorter than its names: the rest have none.
    fill(p.artist_pool, {"宇多田ヒカル", "坂本龍一"}, {"", "Sakamoto Ryuichi"});
    // "坂本龍一" has no sort name here, but its first occurrence, among the artists, has one, so it is
    // not listed. "宇多田ヒカル" is in both pools and appears once. "椎名林檎" lies past the end of the
    // one-entry sort list and counts as having none.
    fill(p.album_artist_pool, {"坂本龍一", "宇多田ヒカル", "椎名林檎"}, {""});
    EXPECT_EQ(unsorted_artist_names(p, true),
              (std::vector<std::string>{"宇多田ヒカル", "椎名林檎"}));
}

}  // namespace
}  // namespace zyv::services::passes
