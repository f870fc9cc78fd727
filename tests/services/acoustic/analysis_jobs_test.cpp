// The jobs of the acoustic and tempo passes over a catalogue that scanned
// real files: when a start does nothing, what the end records, and whole
// runs through the pass slots.

#include "services/passes/acoustic_pass.h"

#include <gtest/gtest.h>

#include <fstream>

#include "acoustic/oracle_support.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/embeddings/embedding_store.h"
#include "library/scanner/acoustic_tag.h"
#include "library/store/library_db.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"

namespace zyv::services::passes {
namespace {

namespace fs = std::filesystem;
using playback::testing::run_tool;
using testing::wait_until;

// All tests share one library of four generated files, scanned once. The tests therefore see
// vectors, tags and tempos that earlier ones stored, and each clears whatever it depends on.
// Settings, flags and the pass slots are put in order around every test.
class AnalysisJobs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The application object has to exist before the library, whose work comes back through
        // its event loop.
        testing::app();
        dir = new playback::testing::TempDir;
        music = dir->path / "music";
        fs::create_directories(music);
        // Pink noise has no beat, so these three files can be analysed for sound but give no
        // tempo.
        for (const char* name : {"a.flac", "b.flac", "c.flac"})
            ASSERT_TRUE(
                run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16",
                          (music / name).string(), "synth", "3", "pinknoise", "vol", "0.4"}));
        // A click of 0.01 s and 0.49 s of silence make exactly half a second, which is one beat at
        // 120 per minute.
        const auto click = dir->path / "click.wav";
        ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", click.string(),
                              "synth", "0.01", "square", "1500", "pad", "0", "0.49"}));
        // Repeating 39 times after the first play gives 40 beats, or 20 seconds.
        ASSERT_TRUE(
            run_tool({"sox", click.string(), (music / "clicks.flac").string(), "repeat", "39"}));
        testing::set_library_settings({music}, true, 0);
        library = new Library(CatalogueSetup{dir->path / "data"});
        // Idle alone is not enough; the tests also read the projection, which is there only once a
        // scan has been taken in.
        ASSERT_TRUE(wait_until([] { return library->idle() && library->projection(); },
                               std::chrono::seconds(30)));
        ASSERT_EQ(library->projection()->row_count(), 4u);
    }
    static void TearDownTestSuite() {
        // The catalogue first, so nothing writes into the folder as it goes.
        delete library;
        // Static members outlive the suite, so they are cleared once what they point to is gone.
        library = nullptr;
        delete dir;
        dir = nullptr;
    }
    void SetUp() override {
        core::update_settings([](core::Settings& s) {
            s.acoustic_analysis = true;
            s.tempo_analysis = true;
            s.acoustic_workers = 2;
            s.tempo_workers = 2;
            s.acoustic_save = core::AcousticSave::database;
            // Old paces are dropped so that a test finds only those it recorded itself.
            s.session.acoustic_pace.clear();
            s.session.tempo_pace = 0;
        });
        core::set_acoustic_analysis(true);
        // Similarity starts out off in each test, so finding it on shows that the test's own pass
        // turned it on.
        core::set_embeddings_ready(false);
    }
    void TearDown() override {
        // Stops a pass that a failed assertion may have left running, then waits, as a request to
        // stop does not end the job at once.
        for (PassKind kind : {PassKind::acoustic, PassKind::tempo}) {
            pass_status_slots().request_stop(kind);
            EXPECT_TRUE(wait_until([kind] { return !pass_status_slots().running(kind); }));
        }
        // A pass's end may start a catalogue refresh; the process must not
        // end under it.
        EXPECT_TRUE(wait_until([] { return library->idle(); }, std::chrono::seconds(30)));
    }
    // Stands in for a pass that has handled `done` tracks and began `seconds_ago`, so the end of a
    // pass can be tested without running one.
    static std::shared_ptr<acoustic::AnalysisProgress> progress_of(std::uint64_t done,
                                                                   int seconds_ago) {
        auto p = std::make_shared<acoustic::AnalysisProgress>("dsp-timbre-1");
        p->done = done;
        p->pace.start(i18n::Pace::Clock::now() - std::chrono::seconds(seconds_ago));
        return p;
    }
    // For queries that yield one integer.
    std::int64_t count(const std::string& sql) { return library->store()->query_int(sql).value(); }

    static inline playback::testing::TempDir* dir = nullptr;
    static inline fs::path music;
    static inline Library* library = nullptr;
};

TEST_F(AnalysisJobs, AStartDoesNothingWhenSwitchedOffOrAlreadyRunning) {
    // Plants a failure first. A start that really begins clears it, so its survival shows that the
    // starts below did nothing.
    finish_acoustic_job(base::fail("the last run broke"), progress_of(0, 0), "dsp-timbre-1", 1,
                        library);
    EXPECT_EQ(last_acoustic_pass_failure(), "the last run broke");
    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = false;
        s.tempo_analysis = false;
    });
    start_acoustic_job(library);
    start_tempo_job(library, false);
    EXPECT_FALSE(pass_status_slots().running(PassKind::acoustic));
    EXPECT_FALSE(pass_status_slots().running(PassKind::tempo));
    EXPECT_EQ(last_acoustic_pass_failure(), "the last run broke");

    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = true;
        s.tempo_analysis = true;
    });
    // The slots are filled by hand with no job behind them, which makes both kinds look busy.
    auto running = std::make_shared<acoustic::AnalysisProgress>("dsp-timbre-1");
    auto timing = std::make_shared<acoustic::TempoProgress>();
    pass_status_slots().fill(PassKind::acoustic, running);
    pass_status_slots().fill(PassKind::tempo, timing);
    start_acoustic_job(library);
    start_tempo_job(library, true);
    // Compares the pointers: a start that went ahead would have put a progress object of its own
    // in the slot.
    EXPECT_EQ(active_acoustic_pass(), running);
    EXPECT_EQ(active_tempo_pass(), timing);
    EXPECT_EQ(last_acoustic_pass_failure(), "the last run broke");
    // Cancelling only raises the stop mark on the progress object; the slot stays filled until
    // someone empties it.
    cancel_acoustic_job();
    cancel_tempo_job();
    EXPECT_TRUE(acoustic::pass_stopping(*running));
    EXPECT_TRUE(timing->stop);
    // No job will do this here, and TearDown waits for both slots to come free.
    pass_status_slots().empty(PassKind::acoustic);
    pass_status_slots().empty(PassKind::tempo);
}

// The tasks window and the launcher's bar follow a run through the loops a
// start sets going; a start that skipped them left an open window showing
// the count it had when it last heard of the library.
TEST_F(AnalysisJobs, AStartSetsTheProgressReadersGoing) {
    int started = 0;
    // The hook counts in a local of this test and is taken out at the end, before that local is
    // gone.
    set_progress_loops_hook([&started] { ++started; });
    const struct {
        PassKind kind;
        // A plain function pointer, so the two starts, which differ in their parameters, fit in
        // one table.
        void (*start)(QPointer<Library>);
    } cases[] = {
        {PassKind::acoustic, [](QPointer<Library> l) { start_acoustic_job(l); }},
        {PassKind::tempo, [](QPointer<Library> l) { start_tempo_job(l, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(pass_name(c.kind)));
        const int before = started;
        c.start(library);
        EXPECT_TRUE(pass_status_slots().running(c.kind));
        // Exactly one more: the start sets the readers going once, and does so before it returns.
        EXPECT_EQ(started, before + 1);
        // The run is let through to its end, so the next case does not begin while this one still
        // works on the library.
        ASSERT_TRUE(wait_until([&] { return !pass_status_slots().running(c.kind); },
                               std::chrono::seconds(60)));
    }
    set_progress_loops_hook({});
}

TEST_F(AnalysisJobs, TheEndRecordsThePaceFromSixteenTracksOn) {
    // An entry for another model, there to show that recording one pace leaves the rest of the map
    // alone.
    core::update_settings([](core::Settings& s) { s.session.acoustic_pace["panns-cnn10"] = 9.0f; });
    // Fifteen tracks are one short of the number from which a pace is recorded, so no entry
    // appears.
    finish_acoustic_job(acoustic::PassSummary{}, progress_of(15, 10), "dsp-timbre-1", 3, library);
    EXPECT_FALSE(core::load_settings().session.acoustic_pace.contains("dsp-timbre-1"));
    finish_acoustic_job(acoustic::PassSummary{}, progress_of(16, 10), "dsp-timbre-1", 3, library);
    const auto paces = core::load_settings().session.acoustic_pace;
    // The pace is the seconds one worker spends on a track: 10 s over 16 tracks with 3 workers
    // gives 1.875.
    EXPECT_NEAR(paces.at("dsp-timbre-1"), 10.0 / 16 * 3, 0.01);
    EXPECT_EQ(paces.at("panns-cnn10"), 9.0f);

    // A failed pass still records its pace.
    finish_acoustic_job(base::fail("disk full"), progress_of(20, 10), "other", 1, library);
    // 10 s over 20 tracks with one worker is 0.5.
    EXPECT_NEAR(core::load_settings().session.acoustic_pace.at("other"), 0.5, 0.01);

    auto timing = std::make_shared<acoustic::TempoProgress>();
    timing->done = 32;
    timing->pace.start(i18n::Pace::Clock::now() - std::chrono::seconds(16));
    acoustic::testing::LogCatcher log;
    finish_tempo_job(base::fail("database is locked"), timing, 2, library);
    // Tempo has a single pace and no map by model: 16 s over 32 tracks with 2 workers gives 1.0.
    EXPECT_NEAR(core::load_settings().session.tempo_pace, 16.0 / 32 * 2, 0.01);
    EXPECT_EQ(log.texts(base::LogLevel::Error, "zyv::tempo_job"),
              std::vector<std::string>{"tempo: database is locked"});
}

TEST_F(AnalysisJobs, APassThatStoresNothingLeavesSimilarityOff) {
    acoustic::testing::LogCatcher log;
    // An empty summary leaves the flag as SetUp put it, yet the end of the pass is still logged,
    // with zero counts.
    finish_acoustic_job(acoustic::PassSummary{}, progress_of(0, 0), "dsp-timbre-1", 1, library);
    EXPECT_FALSE(core::similarity_available());
    EXPECT_EQ(log.texts(base::LogLevel::Info, "zyv::embeddings"),
              std::vector<std::string>{"acoustic: 0 tracks analyzed with dsp-timbre-1, 0 tagged"});
}

// The vectors-available flag speaks for the model in force: a pass that went
// on with the model the user has since left turns it on only when the new
// model has vectors of its own.
TEST_F(AnalysisJobs, ThePassEndTurnsSimilarityOnOnlyForTheModelInForce) {
    const acoustic::CatalogModel& panns = *acoustic::find_model(acoustic::kPannsModelId);
    const fs::path weights = *acoustic::model_file_path(panns);
    // The file is created and later deleted by this test, so it must not find one that belongs to
    // something else.
    ASSERT_FALSE(fs::exists(weights));
    fs::create_directories(weights.parent_path());
    std::ofstream(weights, std::ios::binary).put('x');
    // Only the length is made to match the catalogue; the content is no real network, which is
    // enough because nothing here loads it.
    fs::resize_file(weights, panns.weights->size);  // judged by its size: the network is in force
    set_active_acoustic_model(acoustic::kPannsModelId);
    ASSERT_EQ(active_acoustic_model().id(), acoustic::kPannsModelId);
    const library::TrackId first = count("SELECT MIN(id) FROM tracks");
    // Takes away the network's vector for one track, the only one this test gives it. Vectors of
    // other models stay.
    const std::string ours = "DELETE FROM embeddings WHERE model = 'panns-cnn10' AND track_id = " +
                             std::to_string(first);

    struct Case {
        const char* pass_model;
        // Whether the model in force has a vector in the database before the pass ends.
        bool network_has_vectors;
        bool similarity;
    };
    // In turn: a sketch pass while the network is in force and has no vectors leaves similarity
    // off; the same pass with a network vector present turns it on; a pass by the network itself
    // turns it on from its own summary, with no row looked for.
    for (const Case& c : {Case{"dsp-timbre-1", false, false}, Case{"dsp-timbre-1", true, true},
                          Case{"panns-cnn10", false, true}}) {
        // Undoes the vector a previous case stored, so the order of the cases does not matter.
        ASSERT_TRUE(library->store()->exec(ours));
        if (c.network_has_vectors) {
            ASSERT_TRUE(library::store_embedding(*library->store(), first, "panns-cnn10",
                                                 std::vector<float>(512, 0.5f)));
        }
        // Lowered again for each case, or the second case's result would carry over into the
        // third.
        core::set_embeddings_ready(false);
        finish_acoustic_job(acoustic::PassSummary{{}, 3}, progress_of(3, 1), c.pass_model, 1,
                            library);
        EXPECT_EQ(core::similarity_available(), c.similarity)
            << c.pass_model << (c.network_has_vectors ? " with" : " without")
            << " the network's vectors";
    }

    // SetUp does not reset the chosen model, so the test has to take back its vector, its file and
    // its choice, or later passes would try to run the network.
    ASSERT_TRUE(library->store()->exec(ours));
    fs::remove(weights);
    set_active_acoustic_model(acoustic::kTimbreModelId);
}

TEST_F(AnalysisJobs, AWholeAcousticRunThroughItsSlot) {
    // Leaves a failure behind for the start to clear.
    finish_acoustic_job(base::fail("an earlier failure"), progress_of(0, 0), "dsp-timbre-1", 1,
                        library);
    // Earlier tests may have stored vectors, and tracks that have one are not analysed again.
    // Without this the total could be less than 4.
    ASSERT_TRUE(library->store()->exec("DELETE FROM embeddings"));
    core::update_settings([](core::Settings& s) { s.acoustic_save = core::AcousticSave::tags; });
    acoustic::testing::LogCatcher log;
    start_acoustic_job(library);
    // Holding the progress object keeps its counters readable after the job has emptied the slot.
    auto progress = active_acoustic_pass();
    ASSERT_TRUE(progress);
    EXPECT_EQ(acoustic::pass_model(*progress), "dsp-timbre-1");
    EXPECT_EQ(last_acoustic_pass_failure(), std::nullopt);  // a start clears it
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::acoustic); },
                           std::chrono::seconds(60)));
    EXPECT_EQ(progress->total, 4u);
    EXPECT_EQ(progress->done, 4u);
    // Saving to tags does not replace the database: all four vectors are stored there too, with 64
    // values each.
    EXPECT_EQ(count("SELECT COUNT(*) FROM embeddings WHERE model = 'dsp-timbre-1' AND dim = 64"),
              4);
    EXPECT_TRUE(core::similarity_available());
    EXPECT_EQ(log.texts(base::LogLevel::Info, "zyv::embeddings"),
              std::vector<std::string>{"acoustic: 4 tracks analyzed with dsp-timbre-1, 4 tagged"});
    // The tags were written, and the catalogue reads the files again.
    for (const char* name : {"a.flac", "clicks.flac"})
        EXPECT_TRUE(library::read_acoustic_tag(music / name, "dsp-timbre-1", 64)) << name;
    // Writing tags changes the files, so the catalogue is given time to take them in before the
    // second run begins.
    EXPECT_TRUE(wait_until([] { return library->idle(); }));
    // Nothing is left: a second run stores nothing.
    start_acoustic_job(library);
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::acoustic); }));
}

TEST_F(AnalysisJobs, AWholeTempoRunMeasuresAndRefuses) {
    // Clears value and source together, so all four tracks are due for measuring whatever an
    // earlier run left.
    ASSERT_TRUE(library->store()->exec("UPDATE tracks SET bpm = NULL, bpm_source = NULL"));
    acoustic::testing::LogCatcher log;
    start_tempo_job(library, false);
    auto progress = active_tempo_pass();
    ASSERT_TRUE(progress);
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::tempo); },
                           std::chrono::seconds(60)));
    EXPECT_EQ(progress->total, 4u);
    // A track without a tempo counts as failed in the progress, but the pass itself goes on and
    // ends normally.
    EXPECT_EQ(progress->failed, 3u);  // three seconds of noise give no tempo
    // Source 2 marks a track that was tried without result and source 1 a measured one, so a
    // refusal is kept in the database as well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tracks WHERE bpm_source = 2"), 3);
    auto bpm = library->store()->prepare(
        "SELECT bpm FROM tracks WHERE bpm_source = 1 AND path LIKE '%clicks.flac'");
    // True when there is a row, so this also checks that the click track was found with a measured
    // tempo.
    ASSERT_TRUE(bpm && bpm->step().value());
    // One click every 0.5 s is 60 / 0.5 = 120 beats per minute, with 1 either way allowed for the
    // estimate.
    EXPECT_NEAR(bpm->opt_real(0).value().value(), 120.0, 1.0);
    // Only the measured track is counted here, not the three refusals.
    EXPECT_EQ(log.texts(base::LogLevel::Info, "zyv::tempo_job"),
              std::vector<std::string>{"tempo: 1 tracks measured"});
}

}  // namespace
}  // namespace zyv::services::passes
