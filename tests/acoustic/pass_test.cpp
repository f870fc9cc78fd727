// The analysis pass over a real library.db: batches and workers, stopping,
// failures and refusals, vectors taken from and written into tags, and the
// cost probe.

#include "acoustic/pass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "library/embeddings/embedding_store.h"
#include "library/scanner/acoustic_tag.h"
#include "library/scanner/audio_fixtures.h"
#include "library/support/library_fixture.h"
#include "library/tag_writer/write_tags_atomic.h"

namespace zyv::acoustic {
namespace {

using library::AnalysisCandidate;

// Drives the analysis pass against a real database through describers made of lambdas, so a test
// decides what each track yields and sees when and on which thread it was asked. The fixture adds
// tracks and builds an AnalysisWork; run_analysis_work or probe_analysis_work then works from the
// database path, and results are read back from the summary, the progress object and the
// embeddings table. Tracks must be added before the pass runs, as it takes its candidates from the
// database. A derived fixture adds real audio files for vectors kept in tags and for the built-in
// model.
class AnalysisPass : public library::testing_support::LibraryDb {
protected:
    // Returns ids in insertion order, so ids[i] belongs to /m/i.wav. Nothing creates those files,
    // so the pass has no tag to take over and has to ask the describer. The numbering starts at 0
    // on each call, so a second call would repeat the paths.
    std::vector<library::TrackId> tracks(int n) {
        std::vector<library::TrackId> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(add({.path = "/m/" + std::to_string(i) + ".wav", .duration_ms = 5000}));
        return ids;
    }
    // Model "m" expects vectors of four floats, so describers here return four values. The
    // processor count is passed in instead of being asked of the machine, which keeps thread
    // counts the same wherever the tests run.
    AnalysisWork work(std::function<base::Result<std::vector<float>>(const AnalysisCandidate&)> f,
                      unsigned processors = 4) {
        return {"m", 4, std::move(f), processors};
    }
    std::int64_t vectors(const std::string& model = "m") {
        return integer("SELECT COUNT(*) FROM embeddings WHERE model = '" + model + "'");
    }
};

// With 8 workers allowed but 4 processors, four threads are expected. The 70 tracks split into
// batches of 32, 32 and 6, and the last still has enough tracks to occupy all four.
TEST_F(AnalysisPass, BatchesOf32EachOnAtMostTheProcessorsAndTheWorkersAllowed) {
    const auto ids = tracks(70);
    std::mutex m;
    std::map<library::TrackId, std::thread::id> thread_of;
    std::map<library::TrackId, std::int64_t> stored_before;
    // A second connection sees just what the pass has committed, so a count taken inside a
    // describer tells which batches were already stored at that moment.
    auto probe = library::open_library_connection(db_path());
    ASSERT_TRUE(probe);
    auto describe = [&](const AnalysisCandidate& c) -> base::Result<std::vector<float>> {
        // The pause keeps a thread busy long enough for the others to take tracks; without it one
        // fast thread could finish a small batch alone. It comes before the lock, since sleeping
        // under the lock would make the threads wait in line.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The lock covers both maps and the shared probe connection, which the worker threads
        // would otherwise use at the same time.
        std::lock_guard lock(m);
        thread_of[c.track_id] = std::this_thread::get_id();
        stored_before[c.track_id] = *probe->query_int("SELECT COUNT(*) FROM embeddings");
        return std::vector<float>{float(c.track_id), 0, 0, 1};
    };
    AnalysisProgress progress("m");
    auto summary =
        run_analysis_work(work(describe, 4), db_path(), 8, core::AcousticSave::database, progress);
    ASSERT_TRUE(summary) << summary.error().message;
    EXPECT_EQ(summary->stored, 70u);
    EXPECT_TRUE(summary->written.empty());
    EXPECT_EQ(progress.total, 70u);
    EXPECT_EQ(progress.done, 70u);
    EXPECT_EQ(progress.failed, 0u);
    EXPECT_EQ(vectors(), 70);
    // Each batch is stored before the next starts; each ran on four threads.
    for (std::size_t first : {0u, 32u, 64u}) {
        const std::size_t end = std::min<std::size_t>(first + 32, 70);
        std::set<std::thread::id> threads;
        for (std::size_t i = first; i < end; ++i) {
            // For example, track 40 is in the batch from 32 to 63, so its describer must have seen
            // exactly 32 stored rows: the first batch complete and nothing yet of its own.
            EXPECT_EQ(stored_before[ids[i]], std::int64_t(first)) << i;
            threads.insert(thread_of[ids[i]]);
        }
        EXPECT_EQ(threads.size(), 4u) << "batch from " << first;
    }
}

// Zero workers still gives one thread, so the describer can change its counter and set without a
// lock. The stop is requested from inside a describer, in the middle of the first batch of 32.
TEST_F(AnalysisPass, NoWorkersMeansOneAndAStopEndsTheBatchInHand) {
    tracks(70);
    AnalysisProgress progress("m");
    std::set<std::thread::id> threads;
    int calls = 0;
    auto describe = [&](const AnalysisCandidate&) -> base::Result<std::vector<float>> {
        threads.insert(std::this_thread::get_id());
        // The sixth call asks for the stop and still returns its vector. That track counts as
        // finished, which is why six are stored and not five.
        if (++calls == 6) request_pass_stop(progress);
        return std::vector<float>{1, 2, 3, 4};
    };
    auto summary =
        run_analysis_work(work(describe), db_path(), 0, core::AcousticSave::database, progress);
    ASSERT_TRUE(summary) << summary.error().message;
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_TRUE(pass_stopping(progress));
    EXPECT_EQ(summary->stored, 6u);  // the finished tracks of the batch are kept
    EXPECT_EQ(progress.done, 6u);
    // The total stays at the full list after a stop, so progress reads 6 of 70.
    EXPECT_EQ(progress.total, 70u);
    EXPECT_EQ(vectors(), 6);
}

// Covers two ways a track can end without a vector: the describer reports an error, or it returns
// one the store turns down. Both count as done and as failed, so 5 done minus 2 failed leaves 3
// stored.
TEST_F(AnalysisPass, FailuresAndRefusedVectorsStayCandidates) {
    const auto ids = tracks(5);
    AnalysisProgress progress("m");
    auto describe = [&](const AnalysisCandidate& c) -> base::Result<std::vector<float>> {
        if (c.track_id == ids[1]) return base::fail("nothing decodable");
        // A NaN that slipped past a describer: the store refuses it.
        if (c.track_id == ids[3]) return std::vector<float>{1, NAN, 0, 0};
        return std::vector<float>{1, 0, 0, 0};
    };
    auto summary =
        run_analysis_work(work(describe), db_path(), 2, core::AcousticSave::database, progress);
    ASSERT_TRUE(summary) << summary.error().message;
    EXPECT_EQ(summary->stored, 3u);  // only what was written
    EXPECT_EQ(progress.done, 5u);
    EXPECT_EQ(progress.failed, 2u);
    // Asks for the candidates afresh: a failed track has no row for the model, so a later pass
    // will pick it up again.
    auto again = library::tracks_missing_embedding(conn(), "m");
    ASSERT_TRUE(again);
    // This has to be an ASSERT, because the next lines index into the list.
    ASSERT_EQ(again->size(), 2u);
    EXPECT_EQ((*again)[0].track_id, ids[1]);
    EXPECT_EQ((*again)[1].track_id, ids[3]);
}

TEST_F(AnalysisPass, NothingLeftAndTheProbe) {
    AnalysisProgress idle("m");
    // The library holds no tracks yet, so the describer is just a placeholder; an empty run is a
    // success with zero counts, not an error.
    auto empty = run_analysis_work(work([](auto&) { return base::Result<std::vector<float>>(); }),
                                   db_path(), 4, core::AcousticSave::database, idle);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->stored, 0u);
    EXPECT_EQ(idle.total, 0u);
    // Unlike the pass, the probe reports an empty list as an error, since there is nothing to
    // time. The work holds an empty function, which would throw if called, so the probe has to
    // give up before describing.
    auto nothing = probe_analysis_work(work({}), db_path());
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error().message, "there's nothing left to analyze");

    const auto ids = tracks(10);
    std::vector<library::TrackId> seen;
    auto describe = [&](const AnalysisCandidate& c) -> base::Result<std::vector<float>> {
        seen.push_back(c.track_id);
        // The size is tested after the push, so the second track asked is the one that fails. One
        // failure among three must not spoil the probe.
        if (seen.size() == 2) return base::fail("no decodable audio");
        return std::vector<float>{1, 1, 1, 1};
    };
    auto pace = probe_analysis_work(work(describe), db_path());
    ASSERT_TRUE(pace) << pace.error().message;
    EXPECT_GE(*pace, 0.0f);
    // Three tracks are spread evenly over the list: 0 * 10 / 3 = 0, 1 * 10 / 3 = 3 and 2 * 10 / 3
    // = 6 in whole numbers. The exact order also shows they are asked one after another.
    EXPECT_EQ(seen, (std::vector<library::TrackId>{ids[0], ids[3], ids[6]}));
    EXPECT_EQ(vectors(), 2);  // the probe's successes are kept

    // Eight tracks are still without a vector here, so the probe has work to try. When none of its
    // tries succeeds there is no pace to give, and the describer's own error comes back.
    auto failing = probe_analysis_work(
        work([](auto&) -> base::Result<std::vector<float>> { return base::fail("broken file"); }),
        db_path());
    ASSERT_FALSE(failing);
    EXPECT_EQ(failing.error().message, "broken file");
}

// With fewer than three tracks the probe must not ask for one twice or reach past the end of the
// list.
TEST_F(AnalysisPass, AProbeOfTwoDescribesBoth) {
    tracks(2);
    int calls = 0;
    auto pace = probe_analysis_work(work([&](auto&) -> base::Result<std::vector<float>> {
                                        ++calls;
                                        return std::vector<float>{1, 2, 3, 4};
                                    }),
                                    db_path());
    ASSERT_TRUE(pace);
    EXPECT_EQ(calls, 2);
}

// Adds real, very short audio files, because tags can only be read from and written to files that
// exist. Tests make a file, optionally tag it, and then add its path to the library.
class TaggedFiles : public AnalysisPass {
protected:
    // The extension in the name picks the kind of file, and names must differ within a test. The
    // check is an EXPECT because GoogleTest's ASSERT macros need a function that returns void.
    std::filesystem::path file(const std::string& name) {
        const auto path = dir_.path() / name;
        EXPECT_TRUE(library::testing_support::make_tagged_audio(path, {"t", "a", "b", 1}, 0.05));
        return path;
    }
    // Comparing the time before and after a pass shows whether the file was written to in between.
    std::filesystem::file_time_type stamp(const std::filesystem::path& p) {
        return std::filesystem::last_write_time(p);
    }
    library::testing_support::TempDir dir_;
};

// Five files cover the choices in tags mode: two with a usable tag, one whose tag has the wrong
// length, one with no tag, and one that is part of a cue sheet. Both FLAC and MP3 are read.
TEST_F(TaggedFiles, TagVectorsAreTakenOverAndNewOnesWrittenWhenAsked) {
    const std::vector<float> in_tag = {0.5f, -1.25f, 2.0f, 0.0f};  // exact in half precision
    const auto flac = file("tagged.flac"), mp3 = file("tagged.mp3"), other_dim = file("three.flac"),
               plain = file("plain.flac"), cue = file("album.flac");
    ASSERT_TRUE(library::write_acoustic_tag(flac, "m", in_tag));
    ASSERT_TRUE(library::write_acoustic_tag(mp3, "m", in_tag));
    // Three values do not fit a model of four, so this tag must be ignored, the track described
    // anew and the tag replaced.
    ASSERT_TRUE(library::write_acoustic_tag(other_dim, "m", std::vector<float>{1, 2, 3}));
    const auto flac_id = add({.path = flac.string(), .duration_ms = 50});
    const auto mp3_id = add({.path = mp3.string(), .duration_ms = 50});
    const auto dim_id = add({.path = other_dim.string(), .duration_ms = 50});
    const auto plain_id = add({.path = plain.string(), .duration_ms = 50});
    // The non-zero sub marks a track inside a larger file. One tag on that file could not stand
    // for several tracks, so its vector goes to the database alone.
    const auto cue_id = add({.path = cue.string(), .sub = 2, .duration_ms = 50});
    // Taken before the pass, so that it can be compared with the time afterwards.
    const auto cue_before = stamp(cue);

    std::set<library::TrackId> described;
    std::mutex described_lock;  // two workers describe at once
    auto describe = [&](const AnalysisCandidate& c) -> base::Result<std::vector<float>> {
        std::lock_guard lock(described_lock);
        described.insert(c.track_id);
        return std::vector<float>{0.25f, 0.25f, 0.75f, 1.0f};
    };
    AnalysisProgress progress("m");
    auto summary =
        run_analysis_work(work(describe), db_path(), 2, core::AcousticSave::tags, progress);
    ASSERT_TRUE(summary) << summary.error().message;
    // The two files with a fitting tag are absent: their vectors were taken over without calling
    // the describer.
    EXPECT_EQ(described, (std::set<library::TrackId>{dim_id, plain_id, cue_id}));
    // Vectors taken from tags count as stored too: 2 taken over plus 3 described make 5. Tags mode
    // therefore fills the database as well as the files.
    EXPECT_EQ(summary->stored, 5u);
    EXPECT_EQ(progress.done, 5u);
    EXPECT_EQ(library::load_embedding(conn(), flac_id, "m").value(), in_tag);
    EXPECT_EQ(library::load_embedding(conn(), mp3_id, "m").value(), in_tag);
    // Compared as a set, since two workers may finish in either order. The files whose tags were
    // taken over are not listed, as they had nothing new to write.
    std::set<std::string> written(summary->written.begin(), summary->written.end());
    EXPECT_EQ(written, (std::set<std::string>{other_dim.string(), plain.string()}));
    EXPECT_EQ(library::read_acoustic_tag(plain, "m", 4),
              (std::vector<float>{0.25f, 0.25f, 0.75f, 1.0f}));
    // A sub-track of a cue sheet never touches its file.
    EXPECT_EQ(stamp(cue), cue_before);
    EXPECT_EQ(library::read_acoustic_tag(cue, "m", 4), std::nullopt);
}

// The save mode governs writing alone. A tag already in a file is still used in database mode,
// which spares describing that track.
TEST_F(TaggedFiles, SavingToTheDatabaseLeavesFilesAloneButStillReadsTheirTags) {
    const std::vector<float> in_tag = {1, 2, 3, 4};
    const auto tagged = file("tagged.flac"), plain = file("plain.flac");
    ASSERT_TRUE(library::write_acoustic_tag(tagged, "m", in_tag));
    const auto tagged_id = add({.path = tagged.string(), .duration_ms = 50});
    add({.path = plain.string(), .duration_ms = 50});
    // Both times are read after the tag is written, so the test's own write is not mistaken for
    // one by the pass.
    const auto before = stamp(plain), tagged_before = stamp(tagged);
    int calls = 0;
    AnalysisProgress progress("m");
    auto summary = run_analysis_work(work([&](auto&) -> base::Result<std::vector<float>> {
                                         ++calls;
                                         return std::vector<float>{4, 3, 2, 1};
                                     }),
                                     db_path(), 1, core::AcousticSave::database, progress);
    ASSERT_TRUE(summary);
    // One call for two tracks: the plain file was described and the tagged one was not. A single
    // worker lets the counter go without a lock.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(summary->written.empty());
    EXPECT_EQ(stamp(plain), before);
    EXPECT_EQ(stamp(tagged), tagged_before);
    EXPECT_EQ(library::load_embedding(conn(), tagged_id, "m").value(), in_tag);
}

// Runs the catalog's real model in place of a lambda, from decoding to stored rows, and then a
// model for which no extractor exists.
TEST_F(TaggedFiles, TheWholePassWithTheBuiltInSketch) {
    const auto a = dir_.path() / "a.flac", b = dir_.path() / "b.flac";
    ASSERT_TRUE(library::testing_support::make_tagged_audio(a, {"a", "x", "y", 1}, 3.0));
    ASSERT_TRUE(library::testing_support::make_tagged_audio(b, {"b", "x", "y", 2}, 3.0));
    add({.path = a.string(), .duration_ms = 3000});
    add({.path = b.string(), .duration_ms = 3000});
    // This path is never created, so its track fails while the other two are stored.
    add({.path = (dir_.path() / "gone.flac").string(), .duration_ms = 3000});
    AnalysisProgress progress("dsp-timbre-1");
    auto summary = run_analysis_pass(*find_model(kTimbreModelId), db_path(), 4,
                                     core::AcousticSave::database, progress);
    ASSERT_TRUE(summary) << summary.error().message;
    EXPECT_EQ(summary->stored, 2u);
    EXPECT_EQ(progress.failed, 1u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM embeddings WHERE model = 'dsp-timbre-1' AND dim = 64"),
              2);
    EXPECT_EQ(pass_model(progress), "dsp-timbre-1");
    EXPECT_FALSE(pass_status_text(progress).empty());

    // A model that cannot load ends the pass before any track is touched.
    CatalogModel unknown = *find_model(kTimbreModelId);
    // Everything but the id is copied from a working model, so the id alone causes the refusal.
    unknown.id = "openl3";
    AnalysisProgress other("openl3");
    auto failed = run_analysis_pass(unknown, db_path(), 4, core::AcousticSave::database, other);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "no extractor is built for openl3");
    // No track has a vector for this model, so all three would be candidates; a total of zero
    // shows the pass ended before counting them.
    EXPECT_EQ(other.total, 0u);
}

}  // namespace
}  // namespace zyv::acoustic
