// The launcher's progress bar as a desktop sees it: the `Update` signals on
// a private bus, recorded by dbus-monitor while passes run and end, a real
// ReplayGain pass among them.

#include "app/integrations/taskbar/launcher_progress.h"
#include "core/store/settings_store.h"
#include "desktop_peers.h"
#include "library/store/measured_values.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"
#include "services/passes/replaygain_pass.h"

namespace zyv::integrations::taskbar {
namespace {

using namespace integrations::testing;
using services::passes::pass_status_slots;
using services::passes::PassKind;
using services::passes::PassStatus;

const std::string& kBus = private_bus();

std::vector<std::string> launcher_rules() {
    return {
        "type='signal',interface='com.canonical.Unity.LauncherEntry',path='/com/canonical/unity/"
        "launcherentry/zyv'"};
}

std::shared_ptr<PassStatus> run_pass(PassKind kind, std::uint64_t done, std::uint64_t total) {
    auto status = std::make_shared<PassStatus>();
    status->done = done;
    status->total = total;
    pass_status_slots().fill(kind, status);
    return status;
}

// In order: the cases share the one worker of the process, as the program does.
TEST(LauncherPeer, BeforeAnyWorkQuitSendsNothing) {
    services::testing::app();
    BusMonitor monitor(launcher_rules());
    EXPECT_FALSE(launcher_tick());
    launcher_quit_hook();
    services::testing::spin(500ms);
    EXPECT_EQ(monitor.count(), 0) << monitor.read();
}

TEST(LauncherPeer, ABarMovesInWholePercentsThenHidesOnceAndTheTickerStops) {
    services::testing::app();
    BusMonitor monitor(launcher_rules());
    auto status = run_pass(PassKind::replaygain, 3, 7);
    ensure_ticking();
    ASSERT_TRUE(wait_until([&] { return monitor.launcher_updates().size() == 1; }, 3000ms))
        << monitor.read();
    EXPECT_EQ(monitor.launcher_updates()[0], (std::pair<double, bool>{0.42, true}));
    // The same whole percent from other counts sends nothing.
    status->total = 700;
    status->done = 300;
    services::testing::spin(1600ms);
    EXPECT_EQ(monitor.launcher_updates().size(), 1u);

    // A second pass joins the same bar: 60 of 110.
    status->done = 50;
    status->total = 100;
    run_pass(PassKind::sortnames, 10, 10);
    ASSERT_TRUE(wait_until([&] { return monitor.launcher_updates().size() == 2; }, 3000ms));
    EXPECT_EQ(monitor.launcher_updates()[1], (std::pair<double, bool>{0.54, true}));

    pass_status_slots().empty(PassKind::replaygain);
    pass_status_slots().empty(PassKind::sortnames);
    ASSERT_TRUE(wait_until([&] { return monitor.launcher_updates().size() == 3; }, 3000ms));
    EXPECT_EQ(monitor.launcher_updates()[2], (std::pair<double, bool>{0.0, false}));
    EXPECT_TRUE(wait_until([] { return !launcher_ticking(); }, 1500ms));
    services::testing::spin(1200ms);
    EXPECT_EQ(monitor.launcher_updates().size(), 3u);
}

TEST(LauncherPeer, APassStartingRestartsTheTickerAndQuitHidesTheBar) {
    services::testing::app();
    start_launcher_progress(nullptr);  // installs the passes' hook
    BusMonitor monitor(launcher_rules());
    ASSERT_FALSE(launcher_ticking());
    run_pass(PassKind::tempo, 1, 4);
    services::passes::ensure_progress_loops();
    EXPECT_TRUE(launcher_ticking());
    ASSERT_TRUE(wait_until([&] { return monitor.launcher_updates().size() == 1; }, 3000ms));
    EXPECT_EQ(monitor.launcher_updates()[0], (std::pair<double, bool>{0.25, true}));

    // Quit while shown: the hide leaves before the hook returns.
    launcher_quit_hook();
    services::testing::spin(300ms);
    ASSERT_EQ(monitor.launcher_updates().size(), 2u);
    EXPECT_EQ(monitor.launcher_updates()[1], (std::pair<double, bool>{0.0, false}));
    pass_status_slots().empty(PassKind::tempo);
}

TEST(LauncherPeer, ARealReplayGainPassMovesTheBarThenHidesIt) {
    services::testing::app();
    services::testing::TempDir music, data;
    // Enough short files on one worker that later ticks may see it move.
    constexpr int kFiles = 60;
    for (int i = 0; i < kFiles; ++i)
        services::testing::make_tone(music, "t" + std::to_string(i) + ".flac", 2.0, 300 + 7 * i);
    (void)core::testing::temp_home();
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music.path};
        // Watched and never scanned: the catalogue scans as it opens.
        s.watch_library = true;
        s.session.last_scan = 0;
        s.library_exclude.clear();
        s.replaygain_workers = 1;
    });
    services::Library library(services::CatalogueSetup{data.path / "db"});
    ASSERT_TRUE(wait_until(
        [&] {
            return library.idle() && library.projection() &&
                   library.projection()->row_count() == std::size_t(kFiles);
        },
        60000ms));
    start_launcher_progress(nullptr);
    // The worker must end before the process does, also after a failure.
    struct QuitAtEnd {
        ~QuitAtEnd() { launcher_quit_hook(); }
    } quit_at_end;
    BusMonitor monitor(launcher_rules());
    services::passes::start_replaygain_job(&library);
    ASSERT_TRUE(pass_status_slots().running(PassKind::replaygain));
    // The tick the timer would give, now: a fast machine ends the pass
    // before the timer's first.
    EXPECT_TRUE(launcher_tick());
    ASSERT_TRUE(
        wait_until([] { return !pass_status_slots().running(PassKind::replaygain); }, 60000ms));
    ASSERT_TRUE(wait_until([] { return !launcher_ticking(); }, 3000ms));
    ASSERT_TRUE(wait_until(
        [&] {
            const auto u = monitor.launcher_updates();
            return !u.empty() && !u.back().second;
        },
        3000ms))
        << monitor.read();
    const auto updates = monitor.launcher_updates();
    ASSERT_GE(updates.size(), 2u) << monitor.read();
    // Shown while the pass ran, never going back, then one hide at its end.
    for (std::size_t i = 0; i + 1 < updates.size(); ++i) {
        EXPECT_TRUE(updates[i].second) << i;
        EXPECT_LT(updates[i].first, 1.0 + 1e-9) << i;
        if (i > 0) {
            EXPECT_GT(updates[i].first, updates[i - 1].first) << i;
        }
    }
    EXPECT_EQ(updates.back(), (std::pair<double, bool>{0.0, false}));
    EXPECT_EQ(library::measured_gains(*library.store())->size(), std::size_t(kFiles));
}

}  // namespace
}  // namespace zyv::integrations::taskbar
