// On a real display (it starts itself under xvfb-run when there is none):
// 16 panel-sized surfaces drawing Plasma in a 1280 × 720 window under a
// full-window surface drawing Tube over them (the window shader, reading
// the panels as its screen), every frame asked for, against the 16 ms of a
// frame:
//
//   shader_paint/frame-16-panels: the UI thread's share of a frame, from the
//       first handler of the window's animation step (where each surface's
//       paint step runs) to the end of the scene's synchronisation, the
//       median over 300 frames after 60 warm ones.

#include <unistd.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "display/real_display.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/windows/panel_window_host.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    zyv::bench::ensure_display(argc, argv);
    // Every step of a frame on this thread, timed as drawn, not as paced.
    zyv::bench::draw_unpaced();
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    zyv::panel_api::install_panel_windows(engine);
    for (const auto& shader : zyv::panel_api::BUILTIN_SHADERS)
        if (shader.name == "Plasma" || shader.name == "Tube")
            engine.rootContext()->setContextProperty(
                QString::fromUtf8(shader.name.data(), shader.name.size()).toLower(),
                QString::fromUtf8(shader.source.data(), shader.source.size()));

    QQmlComponent window_component(&engine);
    window_component.setData(R"(
        import QtQuick
        import QtQuick.Window
        Window { width: 1280; height: 720; color: "#202020"; visible: true }
    )",
                             QUrl());
    std::unique_ptr<QObject> root(window_component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(window_component.errorString()));
        return 1;
    }
    // Connected before the surfaces are made, so it runs before their steps.
    Clock::time_point began;
    std::vector<double> ms;
    int frames = 0;
    QObject::connect(
        window, &QQuickWindow::afterAnimating, window, [&] { began = Clock::now(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [&] {
            if (++frames > 60)
                ms.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        },
        Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { window->update(); });

    QQmlComponent grid_component(&engine);
    grid_component.setData(R"(
        import QtQuick
        import Zyv.PanelApi
        ShaderSurface {
            width: 1280; height: 720; source: tube; running: true
            Grid {
                columns: 4
                Repeater {
                    model: 16
                    ShaderSurface { width: 320; height: 180; source: plasma; running: true }
                }
            }
        }
    )",
                           QUrl());
    std::unique_ptr<QObject> grid(grid_component.create());
    auto* item = qobject_cast<QQuickItem*>(grid.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(grid_component.errorString()));
        return 1;
    }
    item->setParentItem(window->contentItem());
    window->update();
    while (ms.size() < 300 && window->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double m = median(ms);
    std::printf("shader_paint/frame-16-panels: %.2f ms ratio %.3f vs target-16\n", m, m / 16.0);
    return 0;
}
