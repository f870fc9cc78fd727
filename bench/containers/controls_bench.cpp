// One player notification reaching a custom controls strip of 64 buttons,
// each following a state (the 37 states in turn): the snapshot is read from
// the player and the live settings, compared with the last one, and the
// strip is resolved only when it differs. A playing position tick changes
// no look, so the view must not be written; the run fails when it is. The
// reference is 200 µs, a small share of the player's 16 ms poll.

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "dock/kinds/panel_kinds.h"
#include "panels/controls/controls_panel.h"
#include "services/player/player.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    namespace ct = zyv::panels::controls;
    using Clock = std::chrono::steady_clock;
    char home[] = "/tmp/zyv-bench-controls-XXXXXX";
    if (!mkdtemp(home)) return 2;
    const fs::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        zyv::services::PlayerEnv env;
        env.library_db = dir / "library.db";
        zyv::services::Player player(std::move(env));
        zyv::panel_api::PanelContext context;
        context.player = &player;

        ct::ControlsConfig config;
        const auto states = ct::button_state_table();
        for (std::uint64_t i = 0; i < 64; ++i) {
            const auto& row = states[i % states.size()];
            ct::CustomButton b{i + 1, std::string(row.action), std::string(row.key), {}};
            b.cases = ct::cases_for_state({}, row.key);
            config.buttons.push_back(std::move(b));
            config.items.push_back(ct::WellItem(i + 1));
        }
        auto panel = std::make_shared<ct::ControlsPanel>(
            *zyv::dock::find_panel_kind("custom controls"), context, config);
        const auto writes = panel->strip_writes();
        const auto reads = panel->snapshots_read();
        constexpr int kNotifications = 4000;
        std::vector<double> us;
        us.reserve(kNotifications);
        for (int i = 0; i < kNotifications; ++i) {
            const auto t0 = Clock::now();
            Q_EMIT player.changed();
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        std::sort(us.begin(), us.end());
        const double median = us[us.size() / 2];
        const auto extra = panel->strip_writes() - writes;
        const auto read = panel->snapshots_read() - reads;

        // For scale: a notification that does change looks (the playback
        // state flips), so the strip is resolved and the view written.
        bool playing = false;
        auto live = panel->gather_snapshot();
        panel->set_snapshot_source([&] {
            live.playing = playing;
            return live;
        });
        std::vector<double> changed_us;
        for (int i = 0; i < 400; ++i) {
            playing = !playing;
            const auto t0 = Clock::now();
            panel->refresh();
            changed_us.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        std::sort(changed_us.begin(), changed_us.end());
        std::printf(
            "containers/controls-notify-64: %.1f µs ratio %.4f vs target-200 (%zu buttons, view "
            "written %llu times, %llu snapshots read in %d notifications; %.1f µs when looks "
            "change)\n",
            median, median / 200.0, panel->strip().size(), (unsigned long long)extra,
            (unsigned long long)read, kNotifications, changed_us[changed_us.size() / 2]);
        result = extra == 0 && read == kNotifications ? 0 : 1;
    }
    // Only the folder this run made.
    if (dir.filename().string().rfind("zyv-bench-controls-", 0) == 0) fs::remove_all(dir);
    return result;
}
