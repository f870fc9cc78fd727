#include "app/integrations/tray/tray.h"

#include <QCoreApplication>
#include <QWindow>

#include <atomic>
#include <memory>

#include "app/integrations/bus_name.h"
#include "app/integrations/tray/sni_service.h"
#include "app/integrations/tray/sni_types.h"
#include "app/integrations/tray/tray_picture.h"
#include "base/log.h"
#include "core/store/live_settings.h"
#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/workspace_windows.h"
#include "services/jobs/job_threads.h"
#include "services/player/player.h"

namespace zyv::integrations::tray {

namespace {

constexpr std::string_view kTarget = "zyv::integrations::tray";
constexpr std::uint8_t kUnknown = 2;

/// The window's services kept while no main window is open; dropping it
/// ends the tray's own following of the player.
struct SavedWindow {
    panel_api::PanelContext context;
    core::WindowState window;
    QMetaObject::Connection subscription;
    SavedWindow() = default;
    SavedWindow(const SavedWindow&) = delete;
    SavedWindow& operator=(const SavedWindow&) = delete;
    ~SavedWindow() { QObject::disconnect(subscription); }
};

struct TrayState {
    std::unique_ptr<SavedWindow> saved;
    std::unique_ptr<SniService> handle;
    std::uint8_t last_has_track = kUnknown;
    std::uint8_t last_playing = 0;
    // The player and its change revision the last pair was read from.
    const services::Player* seen_player = nullptr;
    std::uint64_t seen_change = 0;
    // Open while the command loop of the running item takes commands.
    std::shared_ptr<std::atomic<bool>> channel;
    // The start running on a thread of its own, if any; a start whose token
    // is no longer this one is not wanted when it ends.
    std::shared_ptr<const int> starting;
    std::function<void(std::optional<core::WindowState>)> opener;
};

TrayState& tray_state() {
    static TrayState state;
    return state;
}

void close_channel() {
    auto& s = tray_state();
    if (s.channel) s.channel->store(false);
    s.channel.reset();
}

void handle_tray_command(TrayCommand command) {
    auto& s = tray_state();
    switch (command) {
        case TrayCommand::Open: raise_program_window(); return;
        case TrayCommand::TogglePlayback: {
            services::Player* player = nullptr;
            if (auto open = panel_api::find_open_window(); open && open->second.player)
                player = open->second.player.data();
            else if (s.saved && s.saved->context.player)
                player = s.saved->context.player.data();
            if (!player) return;
            player->toggle_pause();
            push_tray_state_of(*player);
            return;
        }
        case TrayCommand::Quit: {
            close_channel();
            // The icon goes first, then the program.
            SniService::shut_down(std::move(s.handle), true);
            s.last_has_track = kUnknown;
            QCoreApplication::quit();
            return;
        }
    }
}

}  // namespace

void raise_program_window() {
    if (auto open = panel_api::find_open_window()) {
        if (QWindow* window = panel_api::window_by_id(open->first)) {
            window->show();
            window->raise();
            window->requestActivate();
        }
        return;
    }
    reopen_main_window();
}

namespace {

// What the item sends goes through the UI thread's event queue: unbounded,
// in order, and handled one at a time, while `channel` is open.
SniService::CommandSink command_sink(const std::shared_ptr<std::atomic<bool>>& channel) {
    return [channel](TrayCommand command) {
        if (!channel->load()) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [channel, command] {
                if (channel->load()) handle_tray_command(command);
            },
            Qt::QueuedConnection);
    };
}

// Makes a started item the running tray, or warns when it did not start.
void take_started(base::Result<std::unique_ptr<SniService>> started,
                  std::shared_ptr<std::atomic<bool>> channel) {
    auto& s = tray_state();
    if (!started) {
        base::log_warn(kTarget, "tray: no status notifier host, staying window-bound: {}",
                       started.error().message);
        return;
    }
    s.handle = std::move(*started);
    s.channel = std::move(channel);
    s.last_has_track = kUnknown;
    // Any other way out takes the icon off the bus while the bus is still there.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         QCoreApplication::instance(), [] {
                             close_channel();
                             tray_state().starting.reset();
                             SniService::shut_down(std::move(tray_state().handle), true);
                         });
    }
}

}  // namespace

void sync_tray() {
    auto& s = tray_state();
    const bool on = core::quit_to_tray();
    if (on && !s.handle && !s.starting) {
        auto channel = std::make_shared<std::atomic<bool>>(true);
        auto started = SniService::start(command_sink(channel));
        take_started(std::move(started), std::move(channel));
    } else if (!on && s.starting) {
        // The start still running ends in a stop.
        s.starting.reset();
    } else if (!on && s.handle) {
        s.last_has_track = kUnknown;
        close_channel();
        SniService::shut_down(std::move(s.handle), false);
    }
}

void sync_tray_in_background() {
    auto& s = tray_state();
    if (!core::quit_to_tray() || s.handle || s.starting) {
        sync_tray();
        return;
    }
    // Done here once, so that the thread only talks to the bus.
    register_sni_types();
    (void)tray_picture();
    auto token = std::make_shared<const int>(0);
    s.starting = token;
    auto channel = std::make_shared<std::atomic<bool>>(true);
    // A session bus that does not answer holds this thread, not the UI
    // thread: the window shows meanwhile and the icon comes when the bus does.
    services::spawn_bounded_job(
        "tray-start", kBusStartPatience,
        [token, channel, sink = command_sink(channel)](std::stop_token) mutable {
            auto started = std::make_shared<base::Result<std::unique_ptr<SniService>>>(
                SniService::start(std::move(sink)));
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [token, channel, started]() mutable {
                    auto& s = tray_state();
                    if (s.starting != token || !core::quit_to_tray()) {
                        // Turned off, or the program quits, while it started.
                        if (*started) SniService::shut_down(std::move(**started), false);
                        return;
                    }
                    s.starting.reset();
                    take_started(std::move(*started), std::move(channel));
                },
                Qt::QueuedConnection);
        });
}

bool tray_running() {
    return tray_state().handle != nullptr;
}

void push_tray_state(bool has_track, bool playing) {
    auto& s = tray_state();
    if (!s.handle) return;
    if (s.last_has_track == std::uint8_t(has_track) && s.last_playing == std::uint8_t(playing))
        return;
    s.last_has_track = std::uint8_t(has_track);
    s.last_playing = std::uint8_t(playing);
    s.seen_player = nullptr;
    s.handle->update(has_track, playing);
}

void push_tray_state_of(const services::Player& player) {
    auto& s = tray_state();
    if (!s.handle) return;
    // The pair comes from this player as it was at this revision.
    const std::uint64_t revision = player.change_revision();
    if (s.last_has_track != kUnknown && s.seen_player == &player && s.seen_change == revision)
        return;
    push_tray_state(player.now_playing().has_value(), player.is_playing());
    s.seen_player = &player;
    s.seen_change = revision;
}

void keep_tray_context(panel_api::PanelContext context, core::WindowState window_state) {
    auto saved = std::make_unique<SavedWindow>();
    saved->context = std::move(context);
    saved->window = window_state;
    if (services::Player* player = saved->context.player.data())
        saved->subscription = QObject::connect(player, &services::Player::changed, player,
                                               [player] { push_tray_state_of(*player); });
    tray_state().saved = std::move(saved);
}

bool tray_context_kept() {
    return tray_state().saved != nullptr;
}

void reopen_main_window() {
    auto& s = tray_state();
    std::unique_ptr<SavedWindow> saved = std::move(s.saved);
    std::optional<core::WindowState> window;
    if (saved) window = saved->window;
    saved.reset();
    if (s.opener) s.opener(window);
}

void set_tray_window_opener(std::function<void(std::optional<core::WindowState>)> opener) {
    tray_state().opener = std::move(opener);
}

std::string tray_service_name() {
    return tray_state().handle ? tray_state().handle->service_name() : std::string();
}

std::string tray_unique_name() {
    return tray_state().handle ? tray_state().handle->unique_name() : std::string();
}

}  // namespace zyv::integrations::tray
