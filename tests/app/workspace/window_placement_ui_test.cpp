// On a real window system: the mini-player swap between the primary and the
// mini layout puts the window back where it stood in each, with the pin it
// had there; a maximised window stays put.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app/app_scene.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "dock/dock_test_support.h"
#include "dock/tree/dock_dump.h"

namespace zyv::workspace {
namespace {

using zyv::test::leaf;
using zyv::test::stack;
using zyv::test::tabs;

// Wraps one center node in a version 1 dock area record and returns its stored form, which is what
// a NamedLayout carries as its dump.
core::Json dump_of(const core::dock::PanelState& center) {
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = center;
    return *core::dock::dock_area_state_serialize(state);
}

// Waits until the window system reports what was asked.
bool wait_for(const std::function<bool()>& done, int timeout_ms = 3000) {
    QElapsedTimer timer;
    timer.start();
    // The condition is asked before the clock, so one that already holds returns without running
    // events. Each round handles events for at most 20 ms.
    while (!done() && timer.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a change that came with the last round of events still
    // counts when the time is up.
    return done();
}

// x() and y() leave out the window frame, as setPosition() does, so a place that was set can be
// compared exactly.
bool at(const QQuickWindow* w, int x, int y) {
    return w->x() == x && w->y() == y;
}
// Reads the flag on the window itself; ws->pinned() is the workspace's own record, and the tests
// check both.
bool pinned(const QQuickWindow* w) {
    return w->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// One window over two one-panel layouts, "Full" as the primary and "Mini" as the mini one, so that
// toggling has a place to go in both directions.
class MiniToggle : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::test::register_test_kinds();
        core::update_settings([](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Full", dump_of(stack(0, {}, {tabs({leaf("full")})})),
                                  core::LayoutSize{900, 600}},
                core::NamedLayout{"Mini", dump_of(stack(0, {}, {tabs({leaf("mini")})})),
                                  core::LayoutSize{320, 200}}};
            s.look.bundle.primary_layout = "Full";
            s.look.bundle.mini_layout = "Mini";
            // Placements are kept in the settings under the layout's name, so one noted by an
            // earlier test could move this test's window.
            s.windows.placements.clear();
        });
        ws = new Workspace(LayoutChoice::empty(), {}, {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(wait_for([&] { return window->isExposed(); }));
        // Makes "Full" the active layout, so the first toggle of a test leads to "Mini".
        ASSERT_TRUE(apply_named_layout(*ws, "Full"));
    }
    // Runs before the members are destroyed, so the window goes while its engine still lives. The
    // fixture deletes no workspace itself.
    void TearDown() override { delete window; }

    // A failed wait ends this helper alone; the calling test goes on to its next check.
    void move_to(int x, int y) {
        window->setPosition(x, y);
        ASSERT_TRUE(wait_for([&] { return at(window, x, y); }))
            << window->x() << "," << window->y();
    }

    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

TEST_F(MiniToggle, EachLayoutKeepsItsPlaceAndPin) {
    move_to(100, 120);
    toggle_mini_layout(*ws);
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("Mini"));
    EXPECT_TRUE(wait_for([&] { return window->width() == 320 && window->height() == 200; }));
    // "Mini" has no stored placement yet, so it starts without a pin.
    EXPECT_FALSE(pinned(window));

    // Pinned in the mini layout, then moved.
    toggle_pinned(*ws);
    EXPECT_TRUE(wait_for([&] { return pinned(window); }));
    move_to(300, 50);

    // Leaving "Mini" notes 300,50 with the pin under its name; "Full" gets back 100,120, noted at
    // the first toggle.
    toggle_mini_layout(*ws);
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("Full"));
    EXPECT_TRUE(wait_for([&] { return at(window, 100, 120); }))
        << window->x() << "," << window->y();
    EXPECT_TRUE(wait_for([&] { return !pinned(window); }));
    EXPECT_FALSE(ws->pinned());

    toggle_mini_layout(*ws);
    EXPECT_TRUE(wait_for([&] { return at(window, 300, 50); })) << window->x() << "," << window->y();
    EXPECT_TRUE(wait_for([&] { return pinned(window); }));
    EXPECT_TRUE(ws->pinned());

    // Read from the stored settings, so the places would outlast this window.
    const auto placements = core::load_settings().windows.placements;
    ASSERT_TRUE(placements.contains("Full"));
    ASSERT_TRUE(placements.at("Full").origin);
    EXPECT_EQ(placements.at("Full").origin->x, 100.0f);
    EXPECT_FALSE(placements.at("Full").pinned);
    ASSERT_TRUE(placements.contains("Mini"));
    EXPECT_TRUE(placements.at("Mini").pinned);
}

TEST_F(MiniToggle, MaximisedWindowIsNeitherMovedNorNoted) {
    // A place the toggle would move to if the window were not maximised.
    core::store_layout_placement("Mini", core::LayoutPlacement{core::WindowOrigin{40, 40}, false});
    window->showMaximized();
    ASSERT_TRUE(wait_for([&] { return window->windowStates().testFlag(Qt::WindowMaximized); }));
    const QPoint before = window->position();
    toggle_mini_layout(*ws);
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("Mini"));
    // Gives a late move the chance to arrive before the positions are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->position(), before);
    EXPECT_FALSE(core::load_settings().windows.placements.contains("Full"));
}

TEST_F(MiniToggle, WithoutAMiniLayoutNothingHappens) {
    core::update_settings([](core::Settings& s) { s.look.bundle.mini_layout.reset(); });
    // The window from SetUp() is replaced, and TearDown() deletes the new one.
    delete window;
    ws = new Workspace(LayoutChoice::named("Full"), {}, {});
    window = create_workspace_window(engine, ws);
    window->show();
    ASSERT_TRUE(wait_for([&] { return window->isExposed(); }));
    toggle_mini_layout(*ws);
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("Full"));
}

}  // namespace
}  // namespace zyv::workspace
