// The launcher's progress bar as a desktop sees it: the `Update` signals on
// a private bus, recorded by dbus-monitor while passes run and end.

#include "app/integrations/taskbar/launcher_progress.h"
#include "desktop_peers.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"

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

}  // namespace
}  // namespace zyv::integrations::taskbar
