// On a real display (it starts itself under xvfb-run when there is none):
// from a 60-panel dump's text to the window's first frame, against a
// budget of 250 ms; then a 120-move seam drag, each move to its drawn
// frame, against the 16 ms of a frame.
#include <unistd.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_layouts.h"
#include "display/real_display.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/dock_dump.h"
#include "dock/tree/stack_panel.h"
#include "dock/view/dock_install.h"
#include "dock/view/dock_view.h"
#include "panel_kit/windows/window_registry.h"

extern void qml_register_types_ZyvBench_Dock();

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Takes a copy because nth_element reorders it. The list must not be empty; of an even count it
// gives the upper middle value, so the 61st smallest of 120.
double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zyv;
    // This may replace the process with a new run of the program, so it comes before any Qt object
    // exists. The render loop and graphics settings of the next call also have to be in place
    // before the application and its first window.
    zyv::bench::ensure_display(argc, argv);
    zyv::bench::draw_unpaced();
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    dock::install_dock(engine);
    qml_register_types_ZyvBench_Dock();
    bench::register_rect_kind();
    const std::string split_text = bench::sixty_panels().first;

    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Zyv.Dock
        Window { width: 1920; height: 1080; DockView { anchors.fill: parent } }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-bench/Dock.qml")));

    std::vector<double> first_ms;
    std::unique_ptr<QObject> kept;
    std::shared_ptr<dock::DockArea> area;
    for (int run = 0; run < 9; ++run) {
        // The last run's window goes before its area, and the events still waiting are worked off
        // before the clock starts, so a run does not pay for tearing down the one before.
        kept.reset();
        area.reset();
        QCoreApplication::processEvents();
        const auto t0 = Clock::now();
        // The QML text was handed to the component outside the loop, so a run times the making of
        // the objects, the restore and the drawing.
        std::unique_ptr<QObject> root(component.create());
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        auto* view = window->findChild<dock::DockView*>();
        area = dock::DockArea::create("zyv", 1, {}, panel_kit::register_window(window));
        if (!dock::restore_dock_center(*area, split_text)) return 1;
        // The view has its area before the window is shown, so the frame waited for is drawn with
        // the area set.
        view->set_area(area);
        window->show();
        if (!zyv::bench::wait_frame(window)) return 1;
        first_ms.push_back(ms_since(t0));
        // The last window outlives the loop, together with its area, and the drag below runs on
        // them.
        kept = std::move(root);
    }

    // A seam of the outer split, dragged 120 moves, each until drawn.
    auto* window = qobject_cast<QQuickWindow*>(kept.get());
    auto* view = window->findChild<dock::DockView*>();
    QTest::qWait(50);
    const auto root_stack = area->center().as_split()->view;
    // Used only to work out the press point, before the drag lays the dock out again.
    const dock::SeamFrame* seam = nullptr;
    for (const auto& s : view->frame().seams)
        if (s.stack == root_stack && s.index == 0) seam = &s;
    if (!seam) return 1;
    QPoint at(static_cast<int>(seam->line.x),
              static_cast<int>(seam->line.y + seam->line.height / 2));
    std::vector<double> idle_ms;
    for (int i = 0; i < 60; ++i) {
        const auto t0 = Clock::now();
        // Frames with nothing changed, as a floor to read the drag frames against. Without the
        // request an unchanged window need not draw, and wait_frame would sit out its 5 seconds.
        window->update();
        zyv::bench::wait_frame(window);
        idle_ms.push_back(ms_since(t0));
    }
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    zyv::bench::wait_frame(window);
    std::vector<double> frame_ms;
    for (int i = 0; i < 120; ++i) {
        const auto t0 = Clock::now();
        // The pointer goes right in steps of 3 px, returns to the press point and goes left as
        // far, twice over: i = 29 is 87 px to the right, i = 30 is back at the start, i = 31 is 3
        // px to the left.
        QTest::mouseMove(window, at + QPoint((i % 60 < 30 ? 1 : -1) * (i % 30) * 3, 0));
        // Asks for a frame even when the move leaves the seam where it was, so the wait can end.
        window->update();
        zyv::bench::wait_frame(window);
        frame_ms.push_back(ms_since(t0));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    // The dock's own share of a frame: the layout pass and the placing of
    // every item, after a seam moved.
    std::vector<double> pass_ms;
    auto& state = root_stack->state();
    for (int i = 0; i < 120; ++i) {
        const auto t0 = Clock::now();
        // The wanted size runs from 300 to 595 in steps of 5, so it differs from the one before at
        // each step, also when it starts over.
        state.resize_panel(0, 300.0f + static_cast<float>(i % 60) * 5.0f);
        view->relayout_now();
        pass_ms.push_back(ms_since(t0));
    }

    const double first = median(first_ms);
    // The drag is judged by its slowest frame, since a single late one shows as a hitch that a
    // median would hide.
    const double worst = *std::max_element(frame_ms.begin(), frame_ms.end());
    std::printf("dock/first-frame-60: %.1f ms ratio %.2f vs target-250\n", first, first / 250.0);
    std::printf("dock/seam-drag-frame-max: %.2f ms ratio %.2f vs frame-16ms\n", worst,
                worst / 16.0);
    std::fprintf(stderr, "the dock's pass of a seam step: %.3f ms median\n", median(pass_ms));
    std::fprintf(stderr,
                 "seam drag frames: median %.2f ms over %zu moves; a frame with no change: %.2f ms "
                 "median, %.2f ms worst\n",
                 median(frame_ms), frame_ms.size(), median(idle_ms),
                 *std::max_element(idle_ms.begin(), idle_ms.end()));
    return 0;
}
