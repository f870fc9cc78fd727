// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/startup/startup_routine.h"

#include <QGuiApplication>
#include <QObject>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "app/integrations/kwin/bridge.h"
#include "app/integrations/tray/tray.h"
#include "app/startup/backdrop_quit.h"
#include "app/startup/builtin_shaders.h"
#include "app/startup/desktop_integration.h"
#include "app/startup/display_session.h"
#include "app/startup/later_services.h"
#include "app/startup/live_push.h"
#include "app/startup/main_window.h"
#include "app/startup/packaging.h"
#include "app/startup/socket_path.h"
#include "app/startup/updater.h"
#include "app/startup/updates.h"
#include "app/workspace/app_openers.h"
#include "app/workspaces/package_store.h"
#include "core/logging/logger.h"
#include "core/settings/paths.h"
#include "core/store/app_hooks.h"
#include "core/store/look_apply.h"
#include "dock/dock_flags.h"
#include "dock/view/dock_install.h"
#include "panel_api/actions/panel_actions.h"
#include "panel_api/windows/panel_window_host.h"

namespace zyv::startup {

// Where the listener thread posts records: a QObject on the UI thread, cleared
// under the lock before it goes so the thread learns the receiver is gone.
struct StartupRoutine::Inbox {
    std::mutex mutex;
    QObject* target = nullptr;
};

StartupRoutine::StartupRoutine(QQmlApplicationEngine& engine, ListenerState listener, Launch launch)
    : engine_(engine),
      listener_state_(std::move(listener)),
      launch_(std::move(launch)),
      inbox_(std::make_shared<Inbox>()) {}

StartupRoutine::~StartupRoutine() {
    {
        std::lock_guard lock(inbox_->mutex);
        delete inbox_->target;
        inbox_->target = nullptr;
    }
    listener_.stop();
}

void StartupRoutine::start_instance_listener() {
    if (!listener_state_.socket) return;
    auto inode = listener_state_.inode;
    inbox_->target = new QObject();
    QQmlApplicationEngine* engine = &engine_;
    auto inbox = inbox_;
    auto sink = [inbox, engine](Launch launch) {
        std::lock_guard lock(inbox->mutex);
        if (!inbox->target) return false;
        QMetaObject::invokeMethod(
            inbox->target,
            [engine, launch = std::move(launch)] { deliver_launch(*engine, launch); },
            Qt::QueuedConnection);
        return true;
    };
    try {
        listener_.start(std::move(listener_state_), std::move(sink));
    } catch (const std::system_error&) {
        // Without its listener this copy would hold the socket and answer no one.
        std::fprintf(stderr, "failed to spawn thread\n");
        std::exit(1);
    }
    // First of the quit handlers: the socket file goes only while it is ours.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [inode] {
        remove_socket_if_ours(instance_socket_path(core::data_dir()), inode);
    });
}

bool StartupRoutine::run() {
    core::install_logger();
    start_instance_listener();
    core::detect_first_run();
    workspaces::move_folder_packages(core::workspaces_dir());
    fill_builtin_shader_digests();
    later::install_backdrop_hooks();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { stop_milkdrop_at_quit(); });
    later::init_widget_package();
    later::init_panel_kit();
    dock::init_dock();
    // Pop-out and child windows, and the dock's QML, come from the one
    // engine of every window.
    dock::install_dock(engine_);
    panel_api::register_panel_actions();
    later::register_app_action_handlers();
    later::bind_keys();

    const core::Settings settings = core::load_settings();
    core::hooks::set_palettes(core::look_dark_palette(settings),
                              core::look_light_palette(settings));
    record_os_appearance();
    push_live_settings(settings);
    later::select_acoustic_model(settings);
    integrations::tray::sync_tray_in_background();
    later::push_provider_switches(settings);
    later::open_saved_sources(settings);
    later::tidy_caches();
    refresh_desktop_entry(appimage_path(), user_data_home(), built_in_asset);
    updater::updater_startup_pass();
    updates::check_updates_at_start();
    if (display_session_kind() == 1) integrations::kwin::start_kwin_bridge();

    std::optional<Launch> launch;
    if (!launch_.files.empty()) launch = std::move(launch_);
    QQuickWindow* window =
        open_main_window(engine_, workspace::LayoutChoice::saved(), std::nullopt, launch);
    if (!window) {
        std::fprintf(stderr, "failed to open the main window\n");
        return false;
    }
    window->requestActivate();
    workspace::probe_conversion_program_ahead();
    // Once the window is on screen, what it is quick to ask for next loads
    // beside it.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [] { (void)panel_api::preload_panel_settings_window(); }, Qt::SingleShotConnection);
    return true;
}

}  // namespace zyv::startup
