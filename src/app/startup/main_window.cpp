// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/startup/main_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>

#include <cstdlib>
#include <vector>

#include "app/app_scene.h"
#include "app/startup/gpu_restart.h"
#include "app/startup/later_services.h"
#include "base/log.h"

namespace zyv::startup {

namespace {

// Main windows in opening order; QPointer drops the ones Qt has destroyed.
std::vector<QPointer<QQuickWindow>>& main_windows() {
    static std::vector<QPointer<QQuickWindow>> windows;
    return windows;
}

WindowRect primary_screen_rect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, kDefaultMainWindowSize.width, kDefaultMainWindowSize.height};
    QRect r = screen->availableGeometry();
    return {double(r.x()), double(r.y()), double(r.width()), double(r.height())};
}

}  // namespace

std::optional<SavedWindowGeometry> saved_main_window_geometry() {
    const auto settings = core::load_settings();
    if (!settings.windows.main) return std::nullopt;
    const core::WindowState& w = *settings.windows.main;
    return SavedWindowGeometry{{w.x, w.y, w.width, w.height}, w.maximized, w.pinned};
}

std::optional<WindowSize> named_layout_size(const std::string& layout) {
    // Loaded afresh: the layout list may have changed since the geometry was read.
    const auto settings = core::load_settings();
    for (const auto& named : settings.look.bundle.layouts) {
        if (named.name != layout) continue;
        if (!named.size) return std::nullopt;
        return WindowSize{named.size->width, named.size->height};
    }
    return std::nullopt;
}

QQuickWindow* open_main_window(QQmlApplicationEngine& engine,
                               const std::optional<std::string>& layout,
                               std::optional<KeptMainWindow>, const std::optional<Launch>& launch) {
    auto saved = saved_main_window_geometry();
    std::optional<WindowSize> layout_size;
    if (layout) layout_size = named_layout_size(*layout);
    auto bounds = main_window_bounds(saved, layout_size, later::take_pending_window_size(),
                                     primary_screen_rect());

    const auto before = engine.rootObjects().size();
    if (!load_main_scene(engine) || engine.rootObjects().size() == before) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constLast());
    if (!window) return nullptr;

    window->setTitle(QStringLiteral("zyv"));
    window->setMinimumSize(QSize(int(kMinWindowSide), int(kMinWindowSide)));
    window->setGeometry(QRect(int(bounds.rect.x), int(bounds.rect.y), int(bounds.rect.width),
                              int(bounds.rect.height)));
    if (bounds.maximized)
        window->showMaximized();
    else
        window->show();
    watch_gpu_loss(window);
    main_windows().emplace_back(window);

    if (launch && !launch->files.empty()) later::hand_files_to_player(window, *launch);
    return window;
}

QQuickWindow* show_or_open_main_window(QQmlApplicationEngine& engine) {
    // No kept state exists until the workspace can close to the tray.
    return open_main_window(engine, std::nullopt, std::nullopt, std::nullopt);
}

QQuickWindow* find_open_window() {
    for (const auto& w : main_windows())
        if (w && w->isVisible()) return w.data();
    return nullptr;
}

void deliver_launch(QQmlApplicationEngine& engine, const Launch& launch) {
    if (QQuickWindow* open = find_open_window()) {
        open->show();
        open->raise();
        open->requestActivate();
    } else {
        show_or_open_main_window(engine);
    }
    QQuickWindow* window = find_open_window();
    if (!window || launch.files.empty()) return;
    later::hand_files_to_player(window, launch);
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
