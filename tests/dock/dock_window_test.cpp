// A dock in a real window (Xvfb, OpenGL): a twelve-panel layout restored,
// then rearranged with pointer events as a user would: a tab dragged onto a
// group's right half, a seam dragged, a panel carried with the middle button
// into the bottom band, a group zoomed and unzoomed. After each step the
// dump says what the window shows. With ZYV_DOCK_SCREENS set, the grabs go
// to that folder.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

#include "dock/view/dock_install.h"
#include "dock/view/dock_view.h"
#include "dock_test_support.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::dock {
namespace {

using core::dock::PanelState;
using test::leaf;
using test::stack;
using test::tabs;

PanelState twelve_panels() {
    return stack(1, {400, 300, 200},
                 {stack(0, {500, 400, 500},
                        {tabs({leaf("p1"), leaf("p2"), leaf("p3")}), tabs({leaf("p4")}),
                         tabs({leaf("p5"), leaf("p6")})}),
                  stack(0, {700, 700},
                        {tabs({leaf("p7"), leaf("p8")}),
                         stack(1, {150, 150}, {tabs({leaf("p9")}), tabs({leaf("p10")})})}),
                  tabs({leaf("p11", "test", false, 0), leaf("p12")})});
}

struct Window : ::testing::Test {
    void SetUp() override {
        test::register_test_kinds();
        engine = std::make_unique<QQmlEngine>();
        install_dock(*engine);
        QString errors;
        root = test::create_qml(*engine, R"(
            import QtQuick
            import QtQuick.Window
            import Zyv.Dock
            Window {
                width: 1400; height: 900; visible: true
                DockView { anchors.fill: parent }
            })",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        view = test::find_named<DockView>(root.get(), "dock-area");
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        area = DockArea::create("zyv", 1, {}, panel_kit::register_window(window));
        view->set_area(area);
    }
    // Lets the queued steps run and the window draw a frame, so the QML
    // laid out inside the dock's items (the tabs' rows) has its positions.
    void step() {
        test::settle();
        view->relayout_now();
        bool drawn = false;
        {
            // The connection dies with `guard`, before `drawn` does.
            QObject guard;
            QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] { drawn = true; });
            window->update();
            test::wait_until([&] { return drawn; }, 2000);
        }
        test::settle();
    }
    std::string shape() const { return test::shape(dock_area_dump(*area).center); }
    QPoint centre_of(QQuickItem* item) const {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    QQuickItem* item_named(QQuickItem* under, const QString& name) const {
        return test::find_named<QQuickItem>(under, name);
    }
    // The group that holds the panel labelled so.
    std::shared_ptr<TabPanel> group_of(const std::string& label) const {
        std::shared_ptr<TabPanel> found;
        for (const auto& g : view->frame().groups)
            for (const auto& p : g.group->panels())
                if (p->panel_title() == label) found = g.group;
        return found;
    }
    void keep(const char* name) {
        const QByteArray folder = qgetenv("ZYV_DOCK_SCREENS");
        if (folder.isEmpty()) return;
        const QImage image = window->grabWindow();
        EXPECT_FALSE(image.isNull());
        image.save(QString::fromUtf8(folder) + "/" + name + ".png");
    }
    void drag(Qt::MouseButton button, QPoint from, QPoint to, const char* screen = nullptr) {
        QTest::mousePress(window, button, {}, from);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(window, from + (to - from) * i / steps);
            QCoreApplication::processEvents();
        }
        if (screen) {
            view->relayout_now();
            keep(screen);
        }
        QTest::mouseRelease(window, button, {}, to);
        step();
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    DockView* view = nullptr;
    std::shared_ptr<DockArea> area;
};

TEST_F(Window, ALayoutRearrangedByThePointerDumpsWhatItShows) {
    const std::string written =
        core::to_pretty(core::dock::DockAreaState{1, twelve_panels(), {}, {}, {}}).value();
    ASSERT_TRUE(restore_dock_center(*area, written));
    step();
    EXPECT_EQ(dock_dump_text(*area), written);
    EXPECT_EQ(view->frame().groups.size(), 7u);
    keep("window-restored");

    // Tab p2 onto the right half of p4's group: a new group beside it, each
    // half of what p4's group had, as the preview showed.
    QQuickItem* g0 = view->group_item(*group_of("p1"));
    ASSERT_TRUE(g0);
    QQuickItem* tab_p2 = item_named(item_named(g0, "tab-bar"), "tab-1");
    ASSERT_TRUE(tab_p2);
    drag(Qt::LeftButton, centre_of(tab_p2), {850, 200}, "window-tab-over-right-half");
    EXPECT_EQ(shape(),
              "V(400:H(500:[p1,p3*] 200:[p4] 200:[p2] 500:[p5*,p6]) "
              "300:H(700:[p7*,p8] 700:V(150:[p9] 150:[p10])) 200:[p11*,p12])");

    // The seam after p1's group, from 500 to 600: p4's group gives way.
    drag(Qt::LeftButton, {500, 200}, {600, 200});
    EXPECT_EQ(shape(),
              "V(400:H(600:[p1,p3*] 100:[p4] 200:[p2] 500:[p5*,p6]) "
              "300:H(700:[p7*,p8] 700:V(150:[p9] 150:[p10])) 200:[p11*,p12])");
    keep("window-seam-dragged");

    // p7 carried with the middle button into the bottom band: a new last row.
    drag(Qt::MiddleButton, {350, 560}, {350, 892}, "window-carry-in-bottom-band");
    EXPECT_EQ(shape(),
              "V(300:H(600:[p1,p3*] 100:[p4] 200:[p2] 500:[p5*,p6]) "
              "225:H(700:[p8] 700:V(150:[p9] 150:[p10])) 150:[p11*,p12] 225:[p7])");
    const std::string before_zoom = dock_dump_text(*area);
    keep("window-carried");

    // p11's group zooms from its button and back; nothing of it is saved.
    auto g6 = group_of("p11");
    ASSERT_TRUE(g6);
    QQuickItem* zoom_in = item_named(view->group_item(*g6), "zoom-in");
    ASSERT_TRUE(zoom_in && zoom_in->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, centre_of(zoom_in));
    step();
    ASSERT_EQ(view->frame().groups.size(), 1u);
    EXPECT_EQ(view->frame().groups[0].group, g6);
    EXPECT_EQ(view->frame().groups[0].root, (Rect{0, 0, 1400, 900}));
    EXPECT_EQ(dock_dump_text(*area), before_zoom);
    keep("window-zoomed");
    QQuickItem* zoom_out = item_named(view->group_item(*g6), "zoom-out");
    ASSERT_TRUE(zoom_out && zoom_out->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, centre_of(zoom_out));
    step();
    EXPECT_EQ(view->frame().groups.size(), 9u);
    EXPECT_EQ(dock_dump_text(*area), before_zoom);
}

}  // namespace
}  // namespace zyv::dock
