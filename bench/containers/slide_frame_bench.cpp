// One frame of a slide panel in mid-transition: 8 slides, each a group of
// 20 panels, drawn offscreen by the software renderer (positions, layout,
// render and read-back). After a warm-up that shows both slides of the
// transition once, a frame must make no item; the reference is the 16 ms
// frame budget.

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "panel_api/test_panel.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/group/group_panel.h"
#include "panels/panels.h"
#include "panels/slide/slide_panel.h"

namespace {

using namespace zyv;
using panels::composite::PanelPtr;

// Adds what the slide panel made for its groups to what each group made for its own panels, so an
// item built at either level shows up in the total. The cast is there because child_items is
// called on a non-const panel.
std::size_t items_made(const panels::slide::SlidePanel& slide,
                       const std::vector<std::shared_ptr<panels::group::GroupPanel>>& groups) {
    std::size_t n = const_cast<panels::slide::SlidePanel&>(slide).child_items().items_made();
    for (const auto& g : groups) n += g->child_items().items_made();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept. The graphics API has to be set before
    // the first QQuickWindow exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    using Clock = std::chrono::steady_clock;

    // A clock moved by hand: the panels read this variable through env.clock, so time stands still
    // except when frame adds to it. It is declared before the panels that refer to it and so
    // outlives them.
    panels::composite::Instant now = panels::composite::Instant{} + std::chrono::hours(1);
    panels::composite::ContainerEnv env;
    env.clock = [&now] { return now; };

    std::vector<std::shared_ptr<panels::group::GroupPanel>> groups;
    std::vector<PanelPtr> slides;
    for (int s = 0; s < 8; ++s) {
        std::vector<PanelPtr> members;
        for (int i = 0; i < 20; ++i) {
            auto p = std::make_shared<panel_api::testing::TestPanel>(panel_api::PanelContext{});
            p->title = std::to_string(s) + "." + std::to_string(i);
            members.push_back(p);
        }
        auto g = std::make_shared<panels::group::GroupPanel>(panels::group::GroupConfig{}, env,
                                                             std::move(members));
        // Kept twice on purpose: groups holds the concrete type that items_made needs, while
        // slides is moved into the slide panel.
        groups.push_back(g);
        slides.push_back(g);
    }
    auto slide = std::make_shared<panels::slide::SlidePanel>(panels::slide::SlideConfig{}, env,
                                                             std::move(slides));

    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 1280; "
                                 "height: 720\n property alias panel: view.panel\n SlidePanel { "
                                 "id: view; anchors.fill: parent }\n}",
                                 &errors);
    if (!root) {
        std::fprintf(stderr, "slide view did not build: %s\n", errors.toStdString().c_str());
        return 2;
    }
    // The shared_ptr owns the panel, so the QML engine must not delete it as garbage.
    QQmlEngine::setObjectOwnership(slide.get(), QQmlEngine::CppOwnership);
    root->setProperty("panel", QVariant::fromValue<QObject*>(slide.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    test::wait_until([&] { return window->isExposed(); }, 3000);

    // Half-way between two slides: both drawn.
    auto frame = [&](double into) {
        // Seconds become whole nanoseconds: 0.175 moves the clock by 175,000,000 ns. The clock
        // moves first, then tick reads it, then events carry the change to the view, and the grab
        // renders the result.
        now += std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double>(into));
        slide->tick();
        QCoreApplication::processEvents();
        (void)window->grabWindow();
    };
    // The warm-up draws the transition at 175 ms, then again with the clock unmoved so that work
    // left by the first frame is done before the items are counted.
    slide->go_to_slide(1);
    frame(0.175);
    frame(0.0);
    const std::size_t warmed = items_made(*slide, groups);

    constexpr int kFrames = 60;
    std::vector<double> ms;
    // Even rounds go to slide 0 and odd ones to slide 1. The switch happens before t0, so only the
    // frame itself is timed.
    for (int i = 0; i < kFrames; ++i) {
        // Back and forth between slides 1 and 0, each frame mid-way.
        slide->go_to_slide(i % 2 == 0 ? 0 : 1);
        const auto t0 = Clock::now();
        frame(0.175);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    const std::size_t made = items_made(*slide, groups) - warmed;
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf(
        "containers/slide-frame: %.2f ms ratio %.4f vs target-16 (%zu items made after "
        "the warm-up in %d frames)\n",
        median, median / 16.0, made, kFrames);
    // Only items made after the warm-up fail the run; a slow median is printed but still exits
    // with 0.
    return made == 0 ? 0 : 1;
}
