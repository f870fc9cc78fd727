// The pass prompt without its view: texts by kind, the estimate line's five
// states, worker counts from the slider and when they are saved, the scope
// switch, confirm and cancel, and an estimate's answer applied or kept.

#include <gtest/gtest.h>

#include "app/pass_prompt/pass_prompt_controller.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/passes/acoustic_pass.h"
#include "services/passes/pass_status.h"

namespace zyv::pass_prompt {
namespace {

using services::testing::wait_until;
using namespace std::chrono_literals;

// Resets the library settings and the locale before each test, since the expected strings are the
// en-CA ones. Some tests hand a prompt from with() straight to the free functions; the others
// drive a PassPromptController and read what it saved through core::load_settings().
class Prompt : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        services::testing::set_library_settings({}, false, 0);
        i18n::select_locale(std::string("en-CA"));
    }
    // Leaves the other fields at their defaults, so tests set option, estimating and the like
    // afterwards. A pace of 0 means the pass hasn't been timed.
    static PassPrompt with(PassKind kind, std::uint64_t count, float pace,
                           std::uint64_t workers = 2) {
        PassPrompt p;
        p.kind = kind;
        p.count = count;
        p.pace = pace;
        p.workers = workers;
        return p;
    }
};

// The minutes are count times pace divided by workers: 600 tracks at 2 seconds each make 1200
// seconds of work, which 2 workers finish in 600 seconds, or 10 minutes.
TEST_F(Prompt, EstimateLineByState) {
    struct Case {
        const char* what;
        PassPrompt p;
        std::string text;
        bool amber;
        std::optional<std::string> button;
        bool enabled;
    };
    auto estimating = [](PassPrompt p) {
        p.estimating = true;
        return p;
    };
    auto failed = [](PassPrompt p) {
        p.timing_error = "nothing decodable";
        return p;
    };
    const char* kNoEstimate =
        "Nothing has run on this machine yet, so there's no estimate. Estimate times a few "
        "tracks and works the rest out from there.";
    // The rows also fix which state wins. Timing hides the figure of a known pace, but the
    // disabled button appears only when there's no pace. A failure turns the line amber and leaves
    // Estimate enabled for another try. With a count of 0 a pace yields no figure, so the line
    // reads as if nothing had been timed.
    const std::vector<Case> cases = {
        {"known pace", with(PassKind::replaygain, 600, 2.0f, 2), "about 10 minutes at 2 workers.",
         false, std::nullopt, true},
        {"timing while a pace is known", estimating(with(PassKind::replaygain, 600, 2.0f)),
         "Timing a few tracks...", false, std::nullopt, true},
        {"timing without a pace", estimating(with(PassKind::replaygain, 600, 0)),
         "Timing a few tracks...", false, "Estimating...", false},
        {"failed timing", failed(with(PassKind::replaygain, 600, 0)),
         "Couldn't time this library: nothing decodable", true, "Estimate", true},
        {"nothing known", with(PassKind::replaygain, 600, 0), kNoEstimate, false, "Estimate",
         true},
        {"a pace but nothing to do", with(PassKind::replaygain, 0, 2.0f), kNoEstimate, false,
         "Estimate", true},
    };
    for (const auto& c : cases) {
        const auto line = estimate_line(c.p);
        EXPECT_EQ(line.text, c.text) << c.what;
        EXPECT_EQ(line.amber, c.amber) << c.what;
        EXPECT_EQ(line.button, c.button) << c.what;
        EXPECT_EQ(line.button_enabled, c.enabled) << c.what;
    }
}

// Rounds to the nearest whole worker, halves up, and keeps the result between 1 and 8: 2.5 gives
// 3, while 0.4 rounds to 0 and is raised to 1. NaN and 1e30 matter because converting either
// straight to an integer is undefined in C++, so they must be handled before the cast.
TEST_F(Prompt, WorkersFromTheSlider) {
    const std::pair<float, std::uint64_t> cases[] = {{3.0f, 3},  {2.5f, 3}, {2.49f, 2}, {0.4f, 1},
                                                     {-4.0f, 1}, {NAN, 1},  {99.0f, 8}, {1e30f, 8}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(workers_from_slider(value, 8), expected) << value;
}

TEST_F(Prompt, TextsByKindAndTheScopeSwitch) {
    PassPrompt p = with(PassKind::replaygain, 5, 0);
    p.replaygain_tags = true;
    auto t = pass_texts(p);
    EXPECT_EQ(t.confirm, "Measure");
    EXPECT_NE(t.body.find("The numbers are written back into each file's tags, where every other "
                          "player reads them."),
              std::string::npos)
        << t.body;
    // Only the kind and the option change on the same prompt, so the texts have to follow the
    // fields on each call.
    p.kind = PassKind::tempo;
    p.option = true;
    EXPECT_EQ(pass_texts(p).title, "Listen to 5 refused tracks again?");
    EXPECT_EQ(pass_texts(p).confirm, "Analyze");
    // Turning the option on moves count from non_latin to all_names, 3 to 10, and turning it off
    // moves it back, so both totals must survive the switch.
    PassPrompt s = with(PassKind::sortnames, 3, 1.3f, 1);
    s.non_latin = 3;
    s.all_names = 10;
    toggle_scope(s);
    EXPECT_TRUE(s.option);
    EXPECT_EQ(s.count, 10u);
    toggle_scope(s);
    EXPECT_EQ(s.count, 3u);
    PassPrompt r = with(PassKind::romanize, 40, 0, 1);
    r.kanji = 12;
    EXPECT_EQ(kanji_skip_note(r).value_or(""),
              "12 of 40 values are kanji and will be skipped until the Japanese dictionary is "
              "installed. Get it from Settings > Library.");
    r.kanji = 0;
    EXPECT_FALSE(kanji_skip_note(r));
}

TEST_F(Prompt, TitlesCountWhatThePassTakesOnAndTheBodySaysWhereResultsGo) {
    struct Case {
        PassKind kind;
        bool option;
        const char* one;
        const char* twelve;
    };
    // One and twelve check the singular and plural forms. Tempo has two rows because its option
    // changes the wording as well.
    const Case cases[] = {
        {PassKind::acoustic, false, "Analyze 1 track?", "Analyze 12 tracks?"},
        {PassKind::replaygain, false, "Measure 1 track?", "Measure 12 tracks?"},
        {PassKind::tempo, false, "Find the tempo of 1 track?", "Find the tempo of 12 tracks?"},
        {PassKind::tempo, true, "Listen to 1 refused track again?",
         "Listen to 12 refused tracks again?"},
        {PassKind::sortnames, false, "Look up 1 artist?", "Look up 12 artists?"},
        {PassKind::romanize, false, "Read 1 name into Latin letters?",
         "Read 12 names into Latin letters?"},
    };
    for (const auto& c : cases) {
        PassPrompt p = with(c.kind, 1, 0);
        p.option = c.option;
        EXPECT_EQ(pass_texts(p).title, c.one);
        p.count = 12;
        EXPECT_EQ(pass_texts(p).title, c.twelve);
    }
    PassPrompt rg = with(PassKind::replaygain, 3, 0);
    const std::string body = pass_texts(rg).body;
    EXPECT_TRUE(
        body.ends_with(" The numbers go in the library database and your files are left alone."))
        << body;
}

TEST_F(Prompt, WithoutTheChosenModelsWeightsTheAcousticPassCannotStart) {
    // The network is chosen but not downloaded: the built-in sketch is in force.
    core::update_settings([](core::Settings& s) {
        s.acoustic_model = "panns-cnn10";
        s.acoustic_analysis = false;
    });
    PassPromptController c(nullptr);
    c.open_prompt(PassKind::acoustic, false);
    ASSERT_TRUE(c.prompt());
    EXPECT_FALSE(c.confirm_enabled());
    EXPECT_TRUE(c.blocked_note().startsWith("PANNs CNN10 isn't downloaded yet"))
        << c.blocked_note().toStdString();
    // Called although confirm_enabled() is false, so the controller itself must refuse, without
    // switching acoustic_analysis on in the stored settings.
    c.confirm();
    EXPECT_TRUE(c.is_open()) << "a confirm that cannot start keeps the prompt";
    EXPECT_FALSE(core::load_settings().acoustic_analysis);
    c.cancel();
    // The built-in sketch needs no weights.
    core::update_settings([](core::Settings& s) { s.acoustic_model = "dsp-timbre-1"; });
    c.open_prompt(PassKind::acoustic, false);
    EXPECT_TRUE(c.confirm_enabled());
    EXPECT_TRUE(c.blocked_note().isEmpty());
    c.cancel();
}

TEST_F(Prompt, WorkersAreSavedOnceADragPausesAndByCancel) {
    // 16 may be more than the machine offers, so the prompt shows the smaller of the two numbers.
    // With 8 available it shows 8, while the stored 16 stays until a change is saved.
    core::update_settings([](core::Settings& s) { s.replaygain_workers = 16; });
    int steps = 0;
    PassPromptController c(nullptr, [&] { ++steps; });
    c.open_prompt(PassKind::replaygain, false);
    ASSERT_TRUE(c.prompt());
    EXPECT_EQ(c.prompt()->workers, std::min<std::uint64_t>(16, available_workers()));
    // Two quick changes act as a drag: neither is written at once, and after the pause the last
    // one is stored.
    c.setWorkers(1);
    c.setWorkers(2);
    EXPECT_EQ(core::load_settings().replaygain_workers, 16u);  // not yet
    // The condition never holds, so this waits out the full 350 ms to give the delayed save time
    // to happen.
    wait_until([] { return false; }, 350ms);
    EXPECT_EQ(core::load_settings().replaygain_workers,
              std::min<std::uint64_t>(2, available_workers()));
    // Cancel follows without a pause, so cancel() itself has to write the pending 1 instead of
    // dropping it with the prompt.
    c.setWorkers(1);
    c.cancel();
    EXPECT_FALSE(c.is_open());
    EXPECT_EQ(core::load_settings().replaygain_workers, 1u);
    EXPECT_EQ(steps, 1);
    c.cancel();  // nothing open: no host step
    EXPECT_EQ(steps, 1);
}

TEST_F(Prompt, SortNameAndRomanisationConfirmsSaveNoWorkers) {
    // All three start at 3 and the slider goes to 1, so a 1 in any of them would mean a confirm
    // wrote to another pass's setting.
    core::update_settings([](core::Settings& s) {
        s.replaygain_workers = 3;
        s.acoustic_workers = 3;
        s.tempo_workers = 3;
    });
    PassPromptController c(nullptr);
    for (PassKind kind : {PassKind::sortnames, PassKind::romanize}) {
        c.open_prompt(kind, false);
        c.setWorkers(1);
        c.confirm();
        EXPECT_FALSE(c.is_open());
    }
    const auto s = core::load_settings();
    EXPECT_EQ(s.replaygain_workers, 3u);
    EXPECT_EQ(s.acoustic_workers, 3u);
    EXPECT_EQ(s.tempo_workers, 3u);
}

TEST_F(Prompt, AConfirmStoresOnlyItsOwnKindsWorkers) {
    struct Case {
        PassKind kind;
        std::uint64_t acoustic, replaygain, tempo;
    };
    const Case cases[] = {
        {PassKind::acoustic, 1, 3, 3}, {PassKind::replaygain, 3, 1, 3}, {PassKind::tempo, 3, 3, 1}};
    PassPromptController c(nullptr);
    for (const auto& k : cases) {
        // Reset on each round, because the confirm before it left a 1 in its own kind's setting.
        core::update_settings([](core::Settings& s) {
            s.replaygain_workers = 3;
            s.acoustic_workers = 3;
            s.tempo_workers = 3;
        });
        c.open_prompt(k.kind, false);
        c.setWorkers(1);
        c.confirm();
        const auto s = core::load_settings();
        EXPECT_EQ(s.acoustic_workers, k.acoustic) << int(k.kind);
        EXPECT_EQ(s.replaygain_workers, k.replaygain) << int(k.kind);
        EXPECT_EQ(s.tempo_workers, k.tempo) << int(k.kind);
    }
}

TEST_F(Prompt, AnEstimateThatFailsShowsWhyAndOneForAClosedPromptStillStoresItsPace) {
    PassPromptController c(nullptr);
    c.open_prompt(PassKind::sortnames, false);
    // The prompt is marked as timing before estimate() returns and the answer comes later, so the
    // prompt must stay open while the wait reads its flag.
    c.estimate();
    EXPECT_TRUE(c.prompt()->estimating);
    ASSERT_TRUE(wait_until([&] { return !c.prompt()->estimating; }));
    EXPECT_TRUE(c.estimate_amber());
    EXPECT_EQ(
        c.estimate_text().toStdString(),
        "Couldn't time this library: the sort-name pass is paced by MusicBrainz's rate limit, "
        "so there's nothing to time here");
    EXPECT_EQ(c.estimate_button().toStdString(), "Estimate");

    core::update_settings([](core::Settings& s) { s.session.romanize_pace = 0; });
    // An empty optional is a prompt closed while its timing ran. The measurement isn't lost: its
    // pace still goes to the session settings.
    std::optional<PassPrompt> closed;
    apply_pace_probe(closed, PaceProbe{PassKind::romanize, {}, 0.25f});
    EXPECT_FLOAT_EQ(core::load_settings().session.romanize_pace, 0.25f);
    std::optional<PassPrompt> open = with(PassKind::romanize, 8, 0, 1);
    open->estimating = true;
    apply_pace_probe(open, PaceProbe{PassKind::romanize, {}, 0.5f});
    EXPECT_FALSE(open->estimating);
    EXPECT_FLOAT_EQ(open->pace, 0.5f);
    // An error in place of a pace puts its message in timing_error, and the 0.5 stored by the call
    // before stays.
    apply_pace_probe(open,
                     PaceProbe{PassKind::romanize, {}, base::fail("nothing left to romanize")});
    EXPECT_EQ(open->timing_error.value_or(""), "nothing left to romanize");
    EXPECT_FLOAT_EQ(core::load_settings().session.romanize_pace, 0.5f);  // a failure stores nothing
}

TEST_F(Prompt, AnEstimateFillsOnlyAPromptOfItsOwnPass) {
    core::update_settings([](core::Settings& s) { s.session.replaygain_pace = 0; });
    // A waiting tempo prompt receives a ReplayGain answer. It must go on waiting with its pace at
    // 0, while the 2.0 is saved under the pass it was measured for.
    std::optional<PassPrompt> tempo = with(PassKind::tempo, 8, 0, 1);
    tempo->estimating = true;
    apply_pace_probe(tempo, PaceProbe{PassKind::replaygain, {}, 2.0f});
    EXPECT_TRUE(tempo->estimating);
    EXPECT_FLOAT_EQ(tempo->pace, 0.0f);
    EXPECT_FLOAT_EQ(core::load_settings().session.replaygain_pace, 2.0f) << "still stored";
    apply_pace_probe(tempo, PaceProbe{PassKind::replaygain, {}, base::fail("nothing decodable")});
    EXPECT_FALSE(tempo->timing_error);
    apply_pace_probe(tempo, PaceProbe{PassKind::tempo, {}, 0.75f});
    EXPECT_FALSE(tempo->estimating);
    EXPECT_FLOAT_EQ(tempo->pace, 0.75f);
}

// A 30 ms tone burst starts every 0.5 seconds, and 60 / 0.5 gives the 120 beats a minute. The clip
// is made with ffmpeg, so the test needs that tool.
TEST_F(Prompt, TheTempoPassIsTimedAndRunsOnceConfirmed) {
    // Declared before the library and the controller, so it's destroyed after both and the
    // directory outlasts their use of it.
    library::testing_support::TempDir data;
    const auto music = data.path() / "music";
    std::filesystem::create_directories(music);
    // Clicks at 120 beats a minute.
    ASSERT_TRUE(library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "aevalsrc=if(lt(mod(t\\,0.5)\\,0.03)\\,sin(2*PI*1000*t)\\,0):s=44100:d=8",
         (music / "clicks.flac").string()}));
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, 30s));
    library.catalog_rescan();
    ASSERT_TRUE(wait_until(
        [&] {
            return library.idle() && library.projection() && library.projection()->row_count() == 1;
        },
        30s));
    // The analysis switch exists in the stored settings and as a live value, so both are turned
    // off here and both are checked after the confirm. The pace is cleared so that a positive one
    // must come from this estimate.
    core::update_settings([](core::Settings& s) {
        s.tempo_analysis = false;
        s.session.tempo_pace = 0;
    });
    core::set_tempo_analysis(false);
    services::passes::install_analysis_pass_starters();

    PassPromptController c(&library);
    c.open_prompt(PassKind::tempo, false);
    ASSERT_TRUE(c.prompt());
    EXPECT_EQ(c.title().toStdString(), "Find the tempo of 1 track?");
    c.estimate();
    ASSERT_TRUE(wait_until([&] { return !c.prompt()->estimating; }, 60s));
    EXPECT_FALSE(c.estimate_amber()) << c.estimate_text().toStdString();
    EXPECT_GT(c.prompt()->pace, 0.0f);

    c.confirm();
    EXPECT_TRUE(core::tempo_analysis());
    EXPECT_TRUE(core::load_settings().tempo_analysis);
    // Not running is also true before the pass has begun, so the wait needs missing to reach 0 as
    // well.
    ASSERT_TRUE(wait_until(
        [&] {
            return !services::passes::pass_status_slots().running(PassKind::tempo) &&
                   library.catalog_tempo_coverage().missing == 0;
        },
        60s));
    // A refused track counts as handled: the test asks that the one track got an answer, not that
    // 120 was found.
    const auto covered = library.catalog_tempo_coverage();
    EXPECT_EQ(covered.measured + covered.refused, 1u);
}

}  // namespace
}  // namespace zyv::pass_prompt
