// On a real window system (Xvfb in the test run): a panel of a test kind pops
// out into a 900 x 600 window titled after it, Dock Back returns it to the
// test tab group and closes the window, and a bare child window draws the
// 32 px title bar. Grabs of both are written to the temporary folder.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/store/live_settings.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/popout_host.h"
#include "panel_api/windows/popout_registry.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"
#include "panel_kit/windows/window_registry.h"
#include "test_panel.h"

namespace zyv::panel_api {
namespace {

using testing::TestPanel;
using testing::TestTabHost;

// Maps the item's own centre through the scene to whole window pixels, the coordinates QTest mouse
// events take. An item 40 x 32 at scene (860, 0) gives (880, 16). The item must be laid out first:
// with no width or height yet, the point falls on its edge.
QPoint centre_in_window(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

TEST(PopoutOnScreen, PopsOutAndDocksBack) {
    QQmlEngine engine;
    install_panel_windows(engine);
    // Set through a free function, not on a window, so each test sets the mode it needs before it
    // opens one.
    core::set_os_decorations(true);
    TabHosts hosts;
    PanelContext context;
    context.tab_hosts = &hosts;
    auto group = std::make_shared<TestTabHost>();
    hosts.add(group);
    auto panel = std::make_shared<TestPanel>(context);

    const WindowId id = open_panel_window(panel, context, false);
    // A QPointer becomes null when the window is destroyed, which is how the wait after Dock Back
    // sees the close; a raw pointer would dangle there.
    QPointer<QQuickWindow> window = qobject_cast<QQuickWindow*>(panel_kit::window_by_id(id));
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->title(), "zyv - Test Panel");
    EXPECT_EQ(window->size(), QSize(900, 600));
    QTest::qWait(100);
    test::save_shot(window->grabWindow(), "zyv-popout-xvfb.png");

    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    QQuickItem* entry = nullptr;
    // The entry is looked up anew on each poll, and a width is required because its centre is
    // clicked next.
    ASSERT_TRUE(test::wait_until([&] {
        entry = test::find_named(window.data(), "panel-dock-back");
        return entry && entry->isVisible() && entry->width() > 0;
    }));
    QTest::qWait(50);
    test::save_shot(window->grabWindow(), "zyv-popout-menu-xvfb.png");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_in_window(entry));
    ASSERT_TRUE(test::wait_until([&] { return window.isNull(); })) << "Dock Back closes the window";
    // Fatal on a mismatch, so panels[0] is not read from an empty list.
    ASSERT_EQ(group->panels.size(), 1u);
    EXPECT_EQ(group->panels[0], panel);
    EXPECT_FALSE(popout_window_flag(id));
}

TEST(PopoutOnScreen, BareChildWindowShowsTheTitleBar) {
    QQmlEngine engine;
    install_panel_windows(engine);
    core::set_os_decorations(false);
    core::set_bare_child_windows(true);
    core::set_child_titlebar(true);
    ChildWindowRequest request;
    request.title = "zyv - Test Tool";
    request.size = QSizeF(640, 400);
    request.content = testing::test_panel_view();
    QPointer<QQuickWindow> window = open_child_window(request);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(100);
    const QImage shot = window->grabWindow();
    test::save_shot(shot, "zyv-child-xvfb.png");
    auto* bar = test::find_named(window.data(), "fallback-titlebar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->height(), 32);
    EXPECT_EQ(test::find_named(window.data(), "frame-body")->y(), 32);
    // The grab is in device pixels while the points are logical ones. At ratio 2, (300, 16) reads
    // pixel (600, 32): halfway down the 32 px bar, against a point well inside the body.
    const qreal ratio = window->devicePixelRatio();
    EXPECT_NE(shot.pixelColor(QPoint(300, 16) * ratio), shot.pixelColor(QPoint(300, 200) * ratio));
    // The close button ends the window.
    auto* close = test::find_named(bar, "Close");
    ASSERT_TRUE(close);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_in_window(close));
    EXPECT_TRUE(test::wait_until([&] { return window.isNull(); }));
}

}  // namespace
}  // namespace zyv::panel_api

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    // Windows need the application object. It lives until main returns, so the engines local to
    // the tests are destroyed before it.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
