// The tasks window's controller over the real job slots: the fixed rows
// without a main window, a running pass's row, Stop, and the last-run line
// once the pass's slot empties; and its workloads surveyed over a catalogue.

#include <gtest/gtest.h>

#include <QVariantMap>

#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/tools/tasks/tasks_window.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"
#include "services/player/player_rig.h"

namespace zyv::tools::tasks {
namespace {

using services::passes::pass_status_slots;
using services::passes::PassKind;
using services::passes::PassStatus;

// Drives a TasksWindow through what it watches and reads the result back from the variant maps in
// its rows. Two tests run it without a library: they put a PassStatus into the shared slots by
// hand, call render() so that the window takes in the change, and press the row's button. The last
// one scans real tone files into a Library, waits for the window's survey, and follows the row
// into the prompt. The slots are shared between tests, so the fixture empties them before and
// after each one.
class TasksWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        // A pass left in its slot by an earlier test would show here as a running row.
        for (PassKind kind : services::passes::kPassKinds) pass_status_slots().empty(kind);
    }
    void TearDown() override {
        for (PassKind kind : services::passes::kPassKinds) pass_status_slots().empty(kind);
    }
};

// Finds a row by its kind, not its position. When no row matches, the empty map answers each
// lookup with false or an empty text, so check something positive about the row as well.
QVariantMap row_of(const TasksWindow& w, JobKind kind) {
    for (const QVariant& v : w.rows())
        if (v.toMap()["kind"].toInt() == int(kind)) return v.toMap();
    return {};
}

TEST_F(TasksWindowTest, WithoutAMainWindowTheSixRowsShowAndNothingStarts) {
    TasksWindow w(nullptr);
    ASSERT_EQ(w.row_count(), 6);
    EXPECT_EQ(w.extra_count(), 0);
    // The fixed rows in the order the window must list them; the loop below compares by index.
    const JobKind fixed[] = {JobKind::scan,  JobKind::acoustic,  JobKind::replaygain,
                             JobKind::tempo, JobKind::sortnames, JobKind::romanize};
    for (int i = 0; i < 6; ++i) {
        const QVariantMap m = w.rows()[i].toMap();
        EXPECT_EQ(m["kind"].toInt(), int(fixed[i]));
        EXPECT_EQ(m["button"].toString(), "start");
        EXPECT_FALSE(m["buttonEnabled"].toBool()) << i;
    }
    EXPECT_EQ(row_of(w, JobKind::replaygain)["buttonLabel"].toString(), "Measure Missing");
    EXPECT_EQ(w.no_library_note(),
              "No library window is open, so these can't be started from here");
    // Pressing the disabled button from code must come to nothing as well, so the refusal does not
    // rest on the view alone.
    w.press(int(JobKind::replaygain), 0);
    EXPECT_FALSE(w.prompt()->is_open());
}

TEST_F(TasksWindowTest, ARunningPassAdvancesStopsAndLeavesItsLastRun) {
    TasksWindow w(nullptr);
    auto status = std::make_shared<PassStatus>();
    // More done than the total, to see that the row clamps both the text and the fraction.
    status->done = 12;
    status->total = 10;
    status->set_current("/music/x/01 first.flac");
    // The slot and the test share one status object: what the test writes below reaches the
    // window, and the cancel flag set by the window can be read here.
    pass_status_slots().fill(PassKind::replaygain, status);
    w.render();
    QVariantMap m = row_of(w, JobKind::replaygain);
    EXPECT_TRUE(m["running"].toBool());
    EXPECT_EQ(m["status"].toString(), "10 of 10");
    EXPECT_DOUBLE_EQ(m["fraction"].toDouble(), 1.0);
    EXPECT_EQ(m["current"].toString(), "01 first.flac");
    EXPECT_EQ(m["buttonLabel"].toString(), "Stop");
    EXPECT_TRUE(m["buttonEnabled"].toBool());

    // These are the figures the last-run line reports later. They are set before the press, and
    // the row is read again without a render() in between, so the button's new label must come
    // from the press itself.
    status->done = 4;
    status->failed = 1;
    w.press(int(JobKind::replaygain), 0);
    EXPECT_TRUE(status->cancel.load());
    m = row_of(w, JobKind::replaygain);
    EXPECT_EQ(m["buttonLabel"].toString(), "Stopping...");
    EXPECT_FALSE(m["buttonEnabled"].toBool());
    EXPECT_TRUE(m["running"].toBool()) << "stopping shows until the worker returns";

    // The worker returned: the finishing step empties the slot.
    pass_status_slots().empty(PassKind::replaygain);
    // With the slot empty the window has only what it noted while the pass ran. The cancel flag
    // makes the line say "stopped", and it stands second, after the summary.
    w.render();
    m = row_of(w, JobKind::replaygain);
    EXPECT_FALSE(m["running"].toBool());
    EXPECT_EQ(m["button"].toString(), "start");
    EXPECT_EQ(m["lines"].toStringList().value(1), "Last run stopped after 4 (1 failed)");
    ASSERT_TRUE(w.last_run(PassKind::replaygain).has_value());

    // Running again forgets the last run.
    pass_status_slots().fill(PassKind::replaygain, std::make_shared<PassStatus>());
    // The new status has no total yet, hence the text about working out what's missing.
    w.render();
    EXPECT_FALSE(w.last_run(PassKind::replaygain).has_value());
    EXPECT_EQ(row_of(w, JobKind::replaygain)["status"].toString(), "Working out what's missing...");
}

TEST_F(TasksWindowTest, TheSurveyCountsTheCatalogueAndStartRaisesThePrompt) {
    services::testing::TempDir music, data;
    for (int i = 0; i < 3; ++i)
        services::testing::make_tone(music, "t" + std::to_string(i) + ".wav", 0.5, 300 + 50 * i);
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music.path};
        s.watch_library = true;
        s.session.last_scan = 0;
        s.library_exclude.clear();
        // Two workers at 1.5 seconds a track turn 3 missing tracks into 3 * 1.5 / 2 = 2.25
        // seconds, worded "under a minute at 2 workers" below.
        s.replaygain_workers = 2;
        s.session.replaygain_pace = 1.5;
    });
    // Declared before the window, so it is destroyed after it: the window holds a pointer to it.
    services::Library library(services::CatalogueSetup{data.path / "db"});
    // An idle library alone could be one that has not begun, so the wait asks for the three rows
    // as well. Scanning real files gets up to a minute.
    ASSERT_TRUE(services::testing::wait_until(
        [&] {
            return library.idle() && library.projection() && library.projection()->row_count() == 3;
        },
        std::chrono::milliseconds(60000)));
    TasksWindow w(&library);
    // The survey does not finish inside the constructor, so its counts are read once it has ended
    // and has seen the three tracks.
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return !w.surveying() && w.workloads().replaygain_total == 3; }));
    EXPECT_EQ(w.workloads().replaygain_missing, 3u);
    EXPECT_EQ(w.workloads().music_folders, 1u);
    EXPECT_TRUE(w.no_library_note().isEmpty());
    const QVariantMap m = row_of(w, JobKind::replaygain);
    EXPECT_EQ(m["lines"].toStringList().value(0),
              "3 of 3 tracks have no gain, measuring them takes under a minute at 2 workers");
    // The estimate is worded with the row: a language switched while the
    // window is open reaches all of it.
    i18n::select_locale(std::string("de"));
    // Selecting the locale changes the lookups; this call is what makes open windows read their
    // texts again.
    panel_kit::I18n::follow_language();
    EXPECT_TRUE(services::testing::wait_until([&] {
        return row_of(w, JobKind::replaygain)["lines"].toStringList().value(0) ==
               "3 von 3 Titeln haben kein Gain, das Messen dauert unter einer Minute bei 2 "
               "parallelen Vorgängen";
    })) << row_of(w, JobKind::replaygain)["lines"].toStringList().value(0).toStdString();
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
    // Reads the copy of the row taken before the language was switched.
    ASSERT_TRUE(m["buttonEnabled"].toBool());
    w.press(int(JobKind::replaygain), 0);
    ASSERT_TRUE(w.prompt()->is_open());
    EXPECT_EQ(w.prompt()->prompt()->kind, PassKind::replaygain);
    // A cancelled prompt surveys again; the catalogue outlives that survey.
    w.prompt()->cancel();
    EXPECT_TRUE(services::testing::wait_until([&] { return !w.surveying(); }));
}

}  // namespace
}  // namespace zyv::tools::tasks
