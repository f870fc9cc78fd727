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

QQuickWindow* open_main_window(QQmlApplicationEngine& engine,
                               const std::optional<std::string>& layout,
                               std::optional<KeptMainWindow>, const std::optional<Launch>& launch) {
    auto saved = later::saved_main_window_geometry();
    std::optional<WindowSize> layout_size;
    if (layout) layout_size = later::named_layout_size(*layout);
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
