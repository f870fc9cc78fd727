// Without a session bus each integration says so once and the program goes
// on without it.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <unistd.h>

#include <mutex>

#include "app/integrations/media_controls/media_session.h"
#include "app/integrations/taskbar/launcher_progress.h"
#include "app/integrations/tray/tray.h"
#include "base/log.h"
#include "core/store/live_settings.h"
#include "services/passes/pass_status.h"
#include "services/player/player_rig.h"

namespace zyv::integrations {
namespace {

using namespace std::chrono_literals;
using services::testing::wait_until;

// Collects warnings as "target text" lines while it lives. Log records can come from worker
// threads, so the lines are guarded by a mutex both when added and when counted.
class Warnings {
public:
    Warnings() {
        base::set_log_sink([this](const base::LogRecord& r) {
            if (r.level != base::LogLevel::Warn) return;
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(r.target) + " " + std::string(r.text));
        });
    }
    // The sink holds a pointer to this object, so it is taken out before the members are
    // destroyed.
    ~Warnings() { base::set_log_sink({}); }
    // Matching by prefix leaves out the end of the message, where the reason given can differ
    // between systems.
    int starting(const std::string& prefix) {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l.starts_with(prefix);
        return n;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST(NoSessionBus, EachIntegrationWarnsOnceAndStaysOff) {
    // The address must come from the environment of the test run. With a working bus the
    // integrations would attach and the test would prove nothing.
    ASSERT_TRUE(std::string(std::getenv("DBUS_SESSION_BUS_ADDRESS")).find("nonexistent") !=
                std::string::npos);
    services::testing::app();
    // Declared before the player and the session, so it outlives them and still catches what they
    // log while closing.
    Warnings warnings;

    services::Player player;
    panel_api::PanelContext context;
    context.player = &player;
    media_controls::MediaSession session(context,
                                         std::make_unique<media_controls::MprisService>(
                                             "zyv", "zyv.instance" + std::to_string(::getpid())),
                                         "/nonexistent/nowplaying");
    session.probe_session_bus();
    const std::string media =
        "zyv::integrations::media_controls media controls: no session bus, no media keys: ";
    ASSERT_TRUE(wait_until([&] { return warnings.starting(media) == 1; }, 5000ms));
    // Publishing with nothing attached must pass quietly. The last count below shows that it adds
    // no second warning.
    session.publish_now_playing();
    EXPECT_FALSE(session.controls().attached());

    core::set_quit_to_tray(true);
    tray::sync_tray();
    EXPECT_FALSE(tray::tray_running());
    // Read without waiting: the tray has given its warning by the time sync_tray returns.
    EXPECT_EQ(warnings.starting(
                  "zyv::integrations::tray tray: no status notifier host, staying window-bound: "),
              1);
    // The setting is shared by the process, so it is switched off again before the next part.
    core::set_quit_to_tray(false);

    // The bar's ticker still starts and stops; its worker warns once.
    auto status = std::make_shared<services::passes::PassStatus>();
    status->total = 4;
    services::passes::pass_status_slots().fill(services::passes::PassKind::replaygain, status);
    taskbar::ensure_ticking();
    const std::string bar =
        "zyv::integrations::taskbar taskbar: no session bus, no launcher progress: ";
    ASSERT_TRUE(wait_until([&] { return warnings.starting(bar) == 1; }, 3000ms));
    // 2 of 4 changes the bar to 50 percent while the ticker runs, a new value that must not bring
    // a new warning.
    status->done = 2;
    services::testing::spin(1200ms);
    services::passes::pass_status_slots().empty(services::passes::PassKind::replaygain);
    EXPECT_TRUE(wait_until([] { return !taskbar::launcher_ticking(); }, 2000ms));
    taskbar::launcher_quit_hook();  // acknowledged though nothing is sent
    // Counted again at the very end, so that a warning repeated by a later tick, publish or quit
    // would be seen.
    EXPECT_EQ(warnings.starting(bar), 1);
    EXPECT_EQ(warnings.starting(media), 1);
}

}  // namespace
}  // namespace zyv::integrations
