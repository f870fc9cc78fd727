// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include "app/startup/main_window.h"

#include "app/workspace/main_window_opener.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "app/workspace/workspace_services.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "app/app_scene.h"
#include "app/integrations/tray/tray.h"
#include "app/startup/design_state.h"
#include "app/startup/display_session.h"
#include "app/startup/frame_intake.h"
#include "app/startup/gpu_restart.h"
#include "app/startup/later_services.h"
#include "app/startup/launch_args.h"
#include "app/startup/window_placement.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "panel_api/windows/launch_delivery.h"
#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/window_titles.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/chrome/window_edges.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/windows/window_registry.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::startup {

namespace {

// Main windows in opening order; QPointer drops the ones Qt has destroyed.
std::vector<QPointer<QQuickWindow>>& main_windows() {
    static std::vector<QPointer<QQuickWindow>> windows;
    return windows;
}

// The last position and size of each main window while it was neither
// maximised nor full screen, so a maximised window saves the geometry it
// returns to.
std::map<const QQuickWindow*, WindowRect>& normal_rects() {
    static std::map<const QQuickWindow*, WindowRect> rects;
    return rects;
}

// The state of the main window closed last, for a quit with no window open.
std::optional<core::WindowState>& last_closed_state() {
    static std::optional<core::WindowState> state;
    return state;
}

// Set while a main window closed to the tray keeps the program running.
bool g_kept_running = false;

WindowRect current_rect(const QQuickWindow* w) {
    return {double(w->x()), double(w->y()), double(w->width()), double(w->height())};
}

void follow_normal_geometry(QQuickWindow* window) {
    normal_rects()[window] = current_rect(window);
    auto note = [window] {
        if (window->windowStates() == Qt::WindowNoState && window->isVisible())
            normal_rects()[window] = current_rect(window);
    };
    for (auto changed :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(window, changed, window, note);
    QObject::connect(window, &QObject::destroyed, [window] { normal_rects().erase(window); });
}

// The window closing path as far as the main window has one: its state is
// noted for the quit, and when it was the last main window and the program
// is to stay in the tray, the state is kept for the next main window.
void follow_closing(QQuickWindow* window) {
    QObject::connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (visible) return;
        const core::WindowState state = main_window_state(window);
        last_closed_state() = state;
        bool others = false;
        for (const auto& w : main_windows())
            others = others || (w && w != window && w->isVisible());
        if (others) return;
        // Without a running tray nothing could bring a window back.
        auto* services = workspace::current_workspace_services();
        if (core::quit_to_tray() && integrations::tray::tray_running() && services) {
            // On its way out the workspace stores the window, so the next main
            // window opens where this one was.
            store_main_window_state(state);
            keep_main_window_state(KeptMainWindow{state});
            integrations::tray::keep_tray_context(services->context(), state);
            g_kept_running = true;
            QGuiApplication::setQuitOnLastWindowClosed(false);
        } else if (g_kept_running) {
            g_kept_running = false;
            QGuiApplication::setQuitOnLastWindowClosed(true);
        }
    });
}

// The workspace's closing step when its window goes: its state is saved,
// it leaves the open lists, and the window (with its workspace, dock and
// panels) is released. The last workspace window closing ends the program
// unless it is to stay in the tray; windows of other kinds do not count.
void follow_workspace_closing(QQuickWindow* window) {
    QObject::connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (visible) return;
        if (auto* ws = workspace::workspace_of(window)) {
            workspace::persist_window_state(*ws);
            workspace::unregister_workspace(ws);
        }
        window->deleteLater();
        if (workspace::workspace_windows().empty() && !g_kept_running &&
            QGuiApplication::quitOnLastWindowClosed())
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    });
}

// At quit the delayed saves still pending run first, then the front window's
// geometry is stored (store_main_window_at_quit, registered after this).
void flush_window_states_at_quit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                     [] { workspace::flush_pending_window_states(); });
}

// The available area of the screen a window at `saved` opens on: the one
// under the saved window's middle, else the primary one.
WindowRect opening_screen_rect(const std::optional<SavedWindowGeometry>& saved) {
    QScreen* screen = nullptr;
    if (saved)
        screen = QGuiApplication::screenAt(QPoint(int(saved->rect.x + saved->rect.width / 2),
                                                  int(saved->rect.y + saved->rect.height / 2)));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, kDefaultMainWindowSize.width, kDefaultMainWindowSize.height};
    QRect r = screen->availableGeometry();
    return {double(r.x()), double(r.y()), double(r.width()), double(r.height())};
}

}  // namespace

std::optional<SavedWindowGeometry> saved_main_window_geometry() {
    const auto settings = core::shared_settings();
    if (!settings->windows.main) return std::nullopt;
    const core::WindowState& w = *settings->windows.main;
    return SavedWindowGeometry{{w.x, w.y, w.width, w.height}, w.maximized, w.pinned};
}

std::optional<WindowSize> named_layout_size(const std::string& layout) {
    // Loaded afresh: the layout list may have changed since the geometry was read.
    const auto settings = core::shared_settings();
    for (const auto& named : settings->look.bundle.layouts) {
        if (named.name != layout) continue;
        if (!named.size) return std::nullopt;
        return WindowSize{named.size->width, named.size->height};
    }
    return std::nullopt;
}

QQuickWindow* open_main_window(QQmlApplicationEngine& engine, workspace::LayoutChoice choice,
                               std::optional<KeptMainWindow> kept,
                               const std::optional<Launch>& launch) {
    // The window's parts each read the settings while it opens: one read of
    // the files serves them all.
    const core::SettingsReadScope one_read;
    auto saved = saved_main_window_geometry();
    std::optional<WindowSize> layout_size;
    if (choice.kind == workspace::LayoutChoice::Kind::named)
        layout_size = named_layout_size(choice.name);
    // A size fixed on the command line wins over everything.
    std::optional<WindowSize> pending = fixed_window_size();
    if (!pending) pending = later::take_pending_window_size();
    // Every main window, a second one too, opens on the one saved geometry.
    auto bounds = main_window_bounds(saved, layout_size, pending, opening_screen_rect(saved));

    // The first main window brings up the player, the catalogue and the
    // control socket; later windows share them, each with its own window state.
    const bool first_window =
        workspace::workspace_windows().empty() && !workspace::current_workspace_services();
    workspace::WorkspaceServices& services = workspace::ensure_workspace_services();
    auto* ws = new workspace::Workspace(std::move(choice), services.context(),
                                        {first_window, core::is_first_run()});
    QQuickWindow* window = create_workspace_window(
        engine, ws, QSize(int(bounds.rect.width), int(bounds.rect.height)));
    if (!window) return nullptr;
    // A library job that ended while the window was being made (the first
    // scan of a new library runs beside it) is installed before the window
    // shows, and one that ends later as the window prepares its next frame,
    // instead of waiting in the queue behind the window's first frames.
    if (services::Library* library = services.context().library.data()) {
        const QPointer<services::Library> held(library);
        take_posted_before_frames(window, library, services::Library::mail_event_type(),
                                  [held] { return !held || held->idle(); });
    }

    // The workspace gave the window its title as it attached ("zyv", then
    // what is audible): setting it again here would hide the playing track
    // until the next one.
    window->setMinimumSize(QSize(int(kMinWindowSide), int(kMinWindowSide)));
    // Without the window system's frame the program draws its own.
    window->setFlag(Qt::FramelessWindowHint, !core::os_decorations());
    panel_kit::follow_resize_border(window);
    follow_os_appearance();
    window->setGeometry(QRect(int(bounds.rect.x), int(bounds.rect.y), int(bounds.rect.width),
                              int(bounds.rect.height)));
    follow_normal_geometry(window);
    follow_closing(window);
    follow_workspace_closing(window);
    const Placement placement = main_window_placement(bounds, saved);
    ws->set_pinned_flag(placement.pinned);
    place_main_window(window, placement, display_session_kind());
    if (bounds.maximized)
        window->showMaximized();
    else
        window->show();
    watch_gpu_loss(window);
    // While a main window is open, the tray's Play/Pause follows the player.
    if (services::Player* player = services.context().player.data())
        QObject::connect(player, &services::Player::changed, window,
                         [player] { integrations::tray::push_tray_state_of(*player); });
    main_windows().emplace_back(window);
    if (g_kept_running) {
        g_kept_running = false;
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }
    flush_window_states_at_quit();
    store_main_window_at_quit();
    panel_kit::set_window_shows_backdrop(window, true);
    panel_kit::refresh_window_appearance(window);

    // The workspace takes the kept state once it exists; the geometry it
    // carries was stored in windows.json as the window closed.
    (void)kept;
    static bool opener_installed = false;
    if (!opener_installed) {
        opener_installed = true;
        QQmlApplicationEngine* e = &engine;
        workspace::set_main_window_opener([e](workspace::LayoutChoice next) {
            if (!open_main_window(*e, std::move(next), std::nullopt, std::nullopt)) {
                std::fprintf(stderr, "failed to open the main window\n");
                std::exit(1);
            }
        });
    }
    // The tray brings a window back through the engine of the latest one.
    integrations::tray::set_tray_window_opener(
        [e = &engine](std::optional<core::WindowState> state) {
            if (state) keep_main_window_state(KeptMainWindow{*state});
            if (!show_or_open_main_window(*e)) {
                std::fprintf(stderr, "failed to open the main window\n");
                std::exit(1);
            }
        });
    if (launch && !launch->files.empty()) later::hand_files_to_player(window, *launch);
    return window;
}

std::vector<QQuickWindow*> open_main_windows() {
    std::vector<QQuickWindow*> out;
    for (const auto& w : main_windows())
        if (w && w->isVisible()) out.push_back(w.data());
    return out;
}

QQuickWindow* show_or_open_main_window(QQmlApplicationEngine& engine) {
    return open_main_window(engine, workspace::LayoutChoice::saved(), take_kept_main_window(),
                            std::nullopt);
}

void reopen_main_window(QQmlApplicationEngine& engine) {
    if (find_open_window()) return;
    if (!show_or_open_main_window(engine)) {
        std::fprintf(stderr, "failed to open the main window\n");
        std::exit(1);
    }
}

void register_reopen_handler(QQmlApplicationEngine& engine) {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &engine,
                     [&engine](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) reopen_main_window(engine);
                     });
}

core::WindowState main_window_state(QQuickWindow* window) {
    WindowRect r = current_rect(window);
    if (window->windowStates() != Qt::WindowNoState) {
        auto it = normal_rects().find(window);
        if (it != normal_rects().end()) r = it->second;
    }
    core::WindowState state;
    state.x = float(r.x);
    state.y = float(r.y);
    state.width = float(r.width);
    state.height = float(r.height);
    // On Wayland the KWin bridge knows better than the window's own state.
    const int kwin = kwin_window_maximized(window);
    state.maximized = kwin == 2 ? window->windowStates().testFlag(Qt::WindowMaximized) : kwin == 1;
    state.pinned = window->flags().testFlag(Qt::WindowStaysOnTopHint);
    return state;
}

void store_main_window_at_quit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        std::optional<core::WindowState> state;
        if (QQuickWindow* open = find_open_window()) state = main_window_state(open);
        if (!state) state = last_closed_state();
        if (state) store_main_window_state(*state);
    });
}

QQuickWindow* find_open_window() {
    auto open = panel_api::find_open_window();
    return open ? qobject_cast<QQuickWindow*>(panel_api::window_by_id(open->first)) : nullptr;
}

void deliver_launch(QQmlApplicationEngine& engine, const Launch& launch) {
    panel_api::deliver_launch(launch.enqueue, launch.files,
                              [&engine] { show_or_open_main_window(engine); });
}

void watch_gpu_loss(QQuickWindow* window) {
    QObject::connect(window, &QQuickWindow::sceneGraphError, window,
                     [](QQuickWindow::SceneGraphError, const QString& message) {
                         base::log_error("zyv", "the graphics device failed: {}",
                                         message.toStdString());
                         // Possibly on the render thread: end at once, running no destructors
                         // that other threads still rely on.
                         std::_Exit(report_gpu_lost());
                     });
}

}  // namespace zyv::startup
