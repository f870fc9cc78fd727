// The settings window open on its Audio page while the player notifies
// every 16 ms with nothing the page shows changed: the page's look at the
// player, against one copy of transport_snapshot() and output_status(),
// the least any observer of those notices does. The second line takes out
// what Qt's delivery of the notice to the window's two handlers costs alone
// (a second player's notice to handlers that do nothing), which the
// copy it is compared with never pays.

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "services/player/player.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    char home[] = "/tmp/zyv-bench-settings-audio-XXXXXX";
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
        zyv::settings_window::WindowSeams seams;
        seams.list_devices = [](bool) {
            return std::vector<zyv::settings_window::OutputDeviceOption>{{"hw:0,0", "Card 0"}};
        };
        zyv::settings_window::SettingsWindow window(context, seams);
        window.selectPage(int(zyv::settings_window::SettingsPage::Audio));

        constexpr int kRounds = 100000;
        const auto rebuilt_before = window.shown().rowCount();
        std::size_t sink = 0;
        auto notify_pass = [&] {
            const auto t0 = Clock::now();
            for (int i = 0; i < kRounds; ++i) Q_EMIT player.changed();
            return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / kRounds;
        };
        auto copy_pass = [&] {
            const auto t0 = Clock::now();
            for (int i = 0; i < kRounds; ++i) {
                const auto snapshot = player.transport_snapshot();
                const auto status = player.output_status();
                sink += snapshot.playing + (status ? 1 : 0);
            }
            return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / kRounds;
        };
        // The delivery alone: a second player's notice to two handlers that
        // do nothing, each with a context object, as the two pages listen.
        zyv::services::PlayerEnv quiet_env;
        quiet_env.library_db = dir / "quiet.db";
        zyv::services::Player quiet(std::move(quiet_env));
        QObject audio_context, integrations_context;
        std::size_t heard = 0;
        QObject::connect(&quiet, &zyv::services::Player::changed, &audio_context,
                         [&heard] { ++heard; });
        QObject::connect(&quiet, &zyv::services::Player::changed, &integrations_context,
                         [&heard] { ++heard; });
        auto delivery_pass = [&] {
            const auto t0 = Clock::now();
            for (int i = 0; i < kRounds; ++i) Q_EMIT quiet.changed();
            return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / kRounds;
        };
        // Passes of a few tens of nanoseconds each are at the mercy of one
        // preemption, so the sides take turns over several rounds and the
        // medians are compared, the slowest round shown beside them.
        constexpr int kPasses = 9;
        std::vector<double> notify, copy, delivery, ratio;
        for (int pass = 0; pass < kPasses; ++pass) {
            const bool notice_first = pass % 2 == 0;
            const double c0 = notice_first ? 0.0 : copy_pass();
            notify.push_back(notify_pass());
            copy.push_back(notice_first ? copy_pass() : c0);
            delivery.push_back(delivery_pass());
            ratio.push_back(notify.back() / std::max(copy.back(), 1.0));
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double notify_ns = median(notify), copy_ns = median(copy);
        const double delivery_ns = median(delivery);
        const double slowest = *std::max_element(notify.begin(), notify.end());
        const double worst_ratio = *std::max_element(ratio.begin(), ratio.end());
        const double look_ns = std::max(notify_ns - delivery_ns, 0.0);
        std::printf(
            "settings_audio/player-notify: %.0f ns ratio %.3f vs snapshot-copy "
            "(slowest round %.0f ns, ratio %.3f)\n",
            notify_ns, notify_ns / std::max(copy_ns, 1.0), slowest, worst_ratio);
        std::printf(
            "settings_audio/player-notify-past-delivery: %.0f ns ratio %.3f vs snapshot-copy "
            "(delivery alone %.0f ns)\n",
            look_ns, look_ns / std::max(copy_ns, 1.0), delivery_ns);
        if (heard != std::size_t(2 * kRounds * kPasses)) result = 1;
        if (window.shown().rowCount() != rebuilt_before || sink > std::size_t(kRounds) * kPasses)
            result = 1;
    }
    if (std::strncmp(home, "/tmp/zyv-bench-settings-audio-", 30) == 0) {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    return result;
}
