// Containers in a real main window: a saved layout holding a group of a
// slide (three panels) and a drawer, beside an overlay, restores; the dot
// strip and the divider are dragged, the drawer handle rested on and left,
// Tab pressed in the overlay; the live dump restores to the same dump; and
// pictures with design mode off and on go to the build folder's screenshots/.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <functional>

#include "app/startup/main_window.h"
#include "app/workspace/root_actions.h"
#include "app/workspace/workspace.h"
#include "core/panel/dock_state.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/dock_dump.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/drawer/drawer_panel.h"
#include "panels/group/group_panel.h"
#include "panels/overlay/overlay_panel.h"
#include "panels/slide/slide_panel.h"
#include "window_test_support.h"

namespace zyv {
namespace {

using core::Json;
using core::dock::PanelState;
using namespace workspace::testing;

void settle(int ms = 80) {
    QTest::qWait(ms);
}

Json saved_dump() {
    const PanelState slide =
        panel_node("slide", {{"active", 0}},
                   {panel_node("track info"), panel_node("seek"), panel_node("volume")});
    const PanelState drawer = panel_node("drawer", {{"reveal", 0.5}, {"dim", 0.3}},
                                         {panel_node("playback"), panel_node("volume")});
    const PanelState group =
        panel_node("group", {{"stacked", false}, {"ratio", 0.5}, {"dividers", Json::array()}},
                   {slide, drawer});
    const PanelState overlay =
        panel_node("overlay", {{"dim", 0.5}}, {panel_node("track info"), panel_node("seek")});
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = PanelState{"StackPanel",
                              {tabs_of(group), tabs_of({overlay, panel_node("volume")})},
                              core::dock::StackInfo{{800, 480}, 0, std::nullopt}};
    return *core::dock::dock_area_state_serialize(state);
}

void save(QQuickWindow* w, const char* name) {
    EXPECT_TRUE(save_shot(w, QString("containers-") + name)) << name;
}

// A search panel inside a container, in a tab behind another, is the one
// Ctrl+L goes to: its tab comes forward, the container shows the place that
// holds it, and its box takes the keys. First in the file: windows made after
// the restore case's engine log a warning from the split's ground, whose
// cause is not found yet.
TEST(ContainersWindow, FocusSearchReachesASearchPanelInsideAContainer) {
    core::set_design_mode(false);
    const struct {
        const char* name;
        PanelState container;
    } cases[] = {
        {"plain", panel_node("search")},
        {"slide", panel_node("slide", {{"active", 0}}, {panel_node("seek"), panel_node("search")})},
        {"drawer",
         panel_node("drawer", Json::object(), {panel_node("seek"), panel_node("search")})},
        {"group", panel_node("group", {{"stacked", false}, {"ratio", 0.5}},
                             {panel_node("seek"), panel_node("search")})},
        {"overlay",
         panel_node("overlay", Json::object(), {panel_node("seek"), panel_node("search")})},
    };
    // One engine for every window, as the program has.
    QQmlApplicationEngine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::dock::DockAreaState state;
        state.version = 1;
        state.center = PanelState{
            "StackPanel",
            {tabs_of({panel_node("volume"), c.container}), tabs_of(panel_node("track info"))},
            core::dock::StackInfo{{800, 80}, 0, std::nullopt}};
        core::update_settings([&](core::Settings& s) {
            s.look.layout = *core::dock::dock_area_state_serialize(state);
        });
        QQuickWindow* w = startup::open_main_window(engine, workspace::LayoutChoice::saved(),
                                                    std::nullopt, std::nullopt);
        ASSERT_NE(w, nullptr);
        w->resize(1000, 700);
        w->show();
        w->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        auto* ws = workspace::workspace_of(w);
        ASSERT_TRUE(ws);
        ASSERT_TRUE(
            test::wait_until([&] { return test::find_named<QQuickItem>(w, "volume-panel"); }));
        ASSERT_TRUE(workspace::run_root_action(*ws, "zyv::FocusSearch"));
        const bool keys = test::wait_until([&] {
            const QQuickItem* item = w->activeFocusItem();
            return item && item->objectName() == "search-input" && item->isVisible();
        });
        EXPECT_TRUE(keys) << "the keys are in "
                          << (w->activeFocusItem()
                                  ? w->activeFocusItem()->objectName().toStdString()
                                  : std::string("nothing"));
        w->close();
        settle();
    }
}

TEST(ContainersWindow, RestoresDragsAndSavesTheSameDump) {
    core::set_design_mode(false);
    core::set_resize_lock(false);
    core::update_settings([](core::Settings& s) { s.look.layout = saved_dump(); });
    QQmlApplicationEngine engine;
    QQuickWindow* w = startup::open_main_window(engine, workspace::LayoutChoice::saved(),
                                                std::nullopt, std::nullopt);
    ASSERT_NE(w, nullptr);
    w->resize(1280, 720);
    w->show();
    w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    settle(300);

    auto* group = controller<panels::group::GroupPanel>(w, "group-panel");
    auto* slide = controller<panels::slide::SlidePanel>(w, "slide-panel");
    auto* drawer = controller<panels::drawer::DrawerPanel>(w, "drawer-panel");
    auto* overlay = controller<panels::overlay::OverlayPanel>(w, "overlay-panel");
    ASSERT_TRUE(group && slide && drawer && overlay);
    EXPECT_EQ(slide->count(), 3);
    // Both group children and the shown slide are drawn, each item made once.
    EXPECT_EQ(group->child_items().items_made(), 2u);
    EXPECT_EQ(slide->child_items().items_made(), 1u);
    save(w, "window");

    // Drag along the dots to the left by more than half the strip: the next slide.
    auto* dots = test::find_named<QQuickItem>(w, "slide-dots");
    ASSERT_TRUE(dots && dots->isVisible());
    QTest::mousePress(w, Qt::LeftButton, {}, at(dots, 0.9, 0.5));
    for (qreal f = 0.85; f >= 0.25; f -= 0.05) {
        QTest::mouseMove(w, at(dots, f, 0.5));
        QTest::qWait(5);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, at(dots, 0.25, 0.5));
    settle(500);
    EXPECT_EQ(slide->active(), 1u);
    EXPECT_FALSE(slide->animating());

    // The divider follows the pointer.
    auto* divider = test::find_named<QQuickItem>(w, "group-divider-0");
    ASSERT_TRUE(divider);
    const QPoint from = at(divider->parentItem(), 0.5, 0.5);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int dx = 10; dx <= 120; dx += 10) {
        QTest::mouseMove(w, from + QPoint(dx, 0));
        QTest::qWait(5);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(120, 0));
    settle();
    EXPECT_GT(group->dividers()[0], 0.55f);

    // Resting on the handle opens the drawer; leaving it folds it again.
    auto* handle = test::find_named<QQuickItem>(w, "drawer-handle");
    ASSERT_TRUE(handle && handle->isVisible());
    QTest::mouseMove(w, at(handle, 0.5, 0.5));
    settle(500);
    EXPECT_TRUE(drawer->is_open());
    save(w, "drawer-open");
    auto* drawer_view = test::find_named<QQuickItem>(w, "drawer-panel");
    QTest::mouseMove(w, at(drawer_view, 0.5, 0.05));
    settle(500);
    EXPECT_FALSE(drawer->is_open());

    // Tab inside the overlay reveals it.
    auto* overlay_view = test::find_named<QQuickItem>(w, "overlay-panel");
    QTest::mouseClick(w, Qt::LeftButton, {}, at(overlay_view, 0.5, 0.3));
    settle();
    QTest::keyClick(w, Qt::Key_Tab);
    settle(500);
    EXPECT_TRUE(overlay->revealed());
    save(w, "design-off");
    core::set_design_mode(true);
    panel_kit::refresh_appearance();
    settle(300);
    EXPECT_TRUE(test::find_named<QQuickItem>(w, "composite-parent")->isVisible());
    // Each container's tab reads its kind, not the panel its main place shows.
    std::vector<std::string> tabs;
    std::function<void(QQuickItem*)> read = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == "tab-label" && child->isVisible())
                tabs.push_back(child->property("text").toString().toStdString());
            read(child);
        }
    };
    read(w->contentItem());
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), "Overlay"), 1);
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), "Track Info"), 0);
    save(w, "design-on");
    core::set_design_mode(false);
    panel_kit::refresh_appearance();

    // What the window holds now restores to the same dump.
    const Json dumped = live_dump(w);
    EXPECT_EQ(dumped["center"]["children"][1]["children"][0]["info"]["panel"]["revealed"], true);
    core::update_settings([&](core::Settings& s) { s.look.layout = dumped; });
    QQuickWindow* again = startup::open_main_window(engine, workspace::LayoutChoice::saved(),
                                                    std::nullopt, std::nullopt);
    ASSERT_NE(again, nullptr);
    settle(200);
    EXPECT_EQ(live_dump(again).dump(2), dumped.dump(2));
}

// A queue held by a slide inside a group, in a tab behind another, is an
// open queue: a click on the queue widget brings that tab forward and turns
// the slide to it, and opens no queue window.
TEST(ContainersWindow, TheQueueWidgetBringsAQueueInsideContainersForward) {
    core::set_design_mode(false);
    const PanelState slide =
        panel_node("slide", {{"active", 0}}, {panel_node("seek"), panel_node("queue")});
    const PanelState group = panel_node("group", {{"stacked", false}, {"ratio", 0.5}},
                                        {panel_node("track info"), slide});
    core::dock::DockAreaState state;
    state.version = 1;
    state.center =
        PanelState{"StackPanel",
                   {tabs_of({panel_node("volume"), group}), tabs_of(panel_node("queue widget"))},
                   core::dock::StackInfo{{800, 80}, 0, std::nullopt}};
    core::update_settings(
        [&](core::Settings& s) { s.look.layout = *core::dock::dock_area_state_serialize(state); });
    QQmlApplicationEngine engine;
    QQuickWindow* w = startup::open_main_window(engine, workspace::LayoutChoice::saved(),
                                                std::nullopt, std::nullopt);
    ASSERT_NE(w, nullptr);
    w->resize(1000, 700);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QQuickItem* widget = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        widget = test::find_named<QQuickItem>(w, "queue-widget");
        return widget && widget->isVisible() && widget->width() > 0;
    }));
    EXPECT_EQ(test::find_named<QQuickItem>(w, "slide-panel"), nullptr) << "behind the volume tab";
    const std::size_t windows = panel_kit::registered_windows().size();

    QTest::mouseClick(w, Qt::LeftButton, {}, centre(widget));
    EXPECT_TRUE(test::wait_until([&] {
        auto* slides = controller<panels::slide::SlidePanel>(w, "slide-panel");
        auto* queue = test::find_named<QQuickItem>(w, "queue-view");
        return slides && slides->active() == 1u && !slides->animating() && queue &&
               queue->isVisible();
    })) << "the queue in the slide is shown";
    EXPECT_EQ(panel_kit::registered_windows().size(), windows) << "no queue window opened";
    const Json dumped = live_dump(w);
    EXPECT_EQ(dumped["center"]["children"][0]["info"]["tabs"]["active_index"], 1) << dumped.dump(2);
}

}  // namespace
}  // namespace zyv
