// Window buttons and resize handles on the offscreen platform.
#include <gtest/gtest.h>

#include <QTest>

#include "panel_kit/chrome/window_buttons.h"
#include "panel_kit/chrome/window_drag_area.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit {
namespace {

// Gives expected colours as QColor, the type that the QML color properties are compared in below.
QColor hex(unsigned v) {
    return to_qcolor(design::rgb_hex(v));
}

// Sorts by x and so reports the order seen on screen, which can differ from the order of the child
// list. Unnamed direct children are skipped, and items at the same x fall back to name order.
std::vector<QString> names_in_order(QQuickItem* row) {
    std::vector<std::pair<qreal, QString>> placed;
    for (QQuickItem* child : row->childItems())
        if (!child->objectName().isEmpty()) placed.push_back({child->x(), child->objectName()});
    std::sort(placed.begin(), placed.end());
    std::vector<QString> out;
    for (const auto& p : placed) out.push_back(p.second);
    return out;
}

TEST(WindowDragArea, TheWindowMovesOnlyPastSixPixelsOfALeftDragInTheSameWindow) {
    // The first row is about 7.07 px from the press in a straight line yet does not move, so the
    // axes are measured separately. Exactly 6 px on one axis is enough, and since y goes from 200
    // to 194 in the third row, a negative offset counts too.
    const struct {
        const char* name;
        QPointF to;
        std::uint64_t window;
        bool left_held;
        bool moves;
    } cases[] = {
        {"5 px along both axes: a click", {105, 205}, 1, true, false},
        {"6 px across", {106, 200}, 1, true, true},
        {"6 px down", {100, 194}, 1, true, true},
        {"in another window", {120, 200}, 2, true, false},
        {"the button no longer held", {120, 200}, 1, false, false},
    };
    for (const auto& c : cases) {
        // A fresh press at (100, 200) in window 1 starts each case, so none depends on what the
        // previous one left behind.
        window_drag_press(1, {100, 200});
        EXPECT_EQ(window_drag_move(c.window, c.to, c.left_held), c.moves) << c.name;
        // The record is spent by a move and cleared by anything else but a
        // small move, so a second long move never moves the window again.
        const bool small = !c.moves && c.window == 1 && c.left_held;
        // After the 5 px case the record is still there, and x = 140 lies 40 px from the press, so
        // this move returns true. In the other four cases it returns false.
        EXPECT_EQ(window_drag_move(1, {140, 200}, true), small) << c.name;
    }
    window_drag_press(1, {100, 200});
    window_drag_release();
    EXPECT_FALSE(window_drag_move(1, {140, 200}, true)) << "released: the record is gone";
}

TEST(WindowButtons, TheLooksOrderTheirButtonsDifferently) {
    // Declared before root, so the engine is destroyed after the objects it created.
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 300; height: 100
            property int closes: 0
            WindowButtons { objectName: "icons"; look: "icons"; closeOperation: () => closes++ }
            WindowButtons { objectName: "traffic"; y: 40; look: "traffic"; spacing: 8
                            closeOperation: () => closes++ }
        })",
                                 &errors);
    // Loading errors are printed here, and stopping avoids using a null root below.
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    auto* icons = test::find_named(root.get(), "icons");
    auto* traffic = test::find_named(root.get(), "traffic");
    ASSERT_TRUE(icons && traffic);
    // Both looks hold the same three names; the traffic look puts Close first, the icon look puts
    // it last.
    EXPECT_EQ(names_in_order(icons), (std::vector<QString>{"Minimize", "Maximize", "Close"}));
    EXPECT_EQ(names_in_order(traffic), (std::vector<QString>{"Close", "Minimize", "Maximize"}));

    // Searched inside its row, because the other row has a button of the same name.
    auto* minimize = test::find_named(icons, "Minimize");
    ASSERT_TRUE(minimize);
    EXPECT_EQ(minimize->width(), 24);
    EXPECT_EQ(minimize->height(), 24);
    auto* dot = test::find_named(test::find_named(traffic, "Close"), "dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width(), 12);
    EXPECT_EQ(dot->property("color").value<QColor>(), hex(0xFF5F57));
    EXPECT_EQ(test::find_named(test::find_named(traffic, "Minimize"), "dot")->property("color"),
              QVariant(hex(0xFEBC2E)));
    EXPECT_EQ(test::find_named(test::find_named(traffic, "Maximize"), "dot")->property("color"),
              QVariant(hex(0x28C840)));

    // Close runs the owner's operation; hovering lights the icon button.
    auto* close = test::find_named(icons, "Close");
    ASSERT_TRUE(close);
    // (12, 12) is the centre of the 24 px button, mapped to scene coordinates because the mouse
    // events are sent to the window.
    const QPoint at = close->mapToScene(QPointF(12, 12)).toPoint();
    QTest::mouseMove(window, at);
    EXPECT_EQ(test::find_named<QObject>(close, "background")->property("color").value<QColor>(),
              hex(0x3A3A3A));
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    // Counted before the release, so the operation has to run on the press itself.
    EXPECT_EQ(root->property("closes").toInt(), 1);
    // Ends the press, so that the left button is not left held down.
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

TEST(WindowButtons, TabReachesEachButtonWhichRunsOnABareEnterOrSpace) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 300; height: 100
            property int closes: 0
            Item { objectName: "start"; focus: true; activeFocusOnTab: true }
            WindowButtons { objectName: "icons"; x: 20; look: "icons"; closeOperation: () => closes++ }
            WindowButtons { objectName: "traffic"; y: 40; look: "traffic"; closeOperation: () => closes++ }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    window->requestActivate();
    // Gives the walk a known starting point: the first Tab must move from here to Minimize in the
    // icon row.
    test::find_named(root.get(), "start")->forceActiveFocus();

    auto* icons = test::find_named(root.get(), "icons");
    auto* traffic = test::find_named(root.get(), "traffic");
    // The expected Tab order follows each row from left to right, so the two Close buttons are
    // neighbours, at indices 2 and 3.
    const std::vector<QQuickItem*> order{
        test::find_named(icons, "Minimize"),   test::find_named(icons, "Maximize"),
        test::find_named(icons, "Close"),      test::find_named(traffic, "Close"),
        test::find_named(traffic, "Minimize"), test::find_named(traffic, "Maximize")};
    for (QQuickItem* button : order) {
        ASSERT_TRUE(button);
        QTest::keyClick(window, Qt::Key_Tab);
        EXPECT_EQ(window->activeFocusItem(), button) << button->objectName().toStdString();
        // Focus gained by Tab must also be visible, not merely held.
        EXPECT_TRUE(test::find_named(button, "focus-ring")->isVisible());
    }

    // Each close, focused: modified keys pass, a bare Enter or Space runs it.
    for (QQuickItem* close : {order[2], order[3]}) {
        close->forceActiveFocus(Qt::TabFocusReason);
        // The counter is shared by both rows and carries over: it is 0 for the first Close and 2
        // for the second, so the checks are relative to it.
        const int before = root->property("closes").toInt();
        QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Space, Qt::ShiftModifier);
        EXPECT_EQ(root->property("closes").toInt(), before);
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Return);
        // Space and Return add one each; a key that ran the operation twice, or not at all, would
        // break the sum.
        EXPECT_EQ(root->property("closes").toInt(), before + 2);
    }
}

TEST(WindowButtons, MaximiseTogglesAndItsTipIsLookedUp) {
    // message holds a lookup key, not translated text, so this does not depend on the selected
    // locale.
    EXPECT_EQ(icon_maximize_button().message, "window-controls-maximize");
    EXPECT_EQ(traffic_maximize_button().message, "window-controls-maximize");
    // Index 2 is Close, matching the left-to-right order of the icon look.
    EXPECT_EQ(icon_window_buttons()[2].icon, "icons/window-close.svg");
    QQuickWindow window;
    window.show();
    // The same call maximises and restores, so the outcome depends on the state the window is in
    // when pressed.
    press_window_button(WindowButton::maximize, &window);
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowMaximized));
    press_window_button(WindowButton::maximize, &window);
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowMaximized));
}

TEST(ResizeHandles, OnlyAFramelessWindowGetsThemAndTiledSidesLoseTheirs) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 400; height: 300
            flags: Qt.Window | Qt.FramelessWindowHint
            ResizeHandles { objectName: "handles" }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    auto* handles = test::find_named(root.get(), "handles");
    ASSERT_TRUE(handles);
    // Recounts on every call, because the set of handles changes with the properties set below.
    // Each matching name adds 1.
    auto areas = [&] {
        int n = 0;
        for (QQuickItem* c : handles->childItems()) n += c->objectName().startsWith("resize-");
        return n;
    };
    EXPECT_TRUE(handles->property("active").toBool());
    // Four edges and four corners.
    EXPECT_EQ(areas(), 8);
    // The name ends in the integer value of the Qt edge flag, so the lookup builds it from the
    // enum.
    auto* top = test::find_named(handles, QStringLiteral("resize-%1").arg(int(Qt::TopEdge)));
    ASSERT_TRUE(top);
    // The strip keeps 14 px free at both ends: 400 - 14 - 14 = 372 wide, and 6 px high.
    EXPECT_EQ(QRectF(top->x(), top->y(), top->width(), top->height()), QRectF(14, 0, 372, 6));
    EXPECT_EQ(top->property("cursorShape").toInt(), int(Qt::SizeVerCursor));

    handles->setProperty("tiledLeft", true);
    // A tiled left side loses its edge and both corners that touch it: 8 - 3 = 5.
    EXPECT_EQ(areas(), 5);
    handles->setProperty("suppress", true);
    // suppress hides the whole item, whereas tiling removes single handles.
    EXPECT_FALSE(handles->isVisible());

    // The same item in a window without the frameless flag. It reuses the name "handles", so the
    // lookup starts from this second root.
    auto framed = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window { width: 400; height: 300; ResizeHandles { objectName: "handles" } })");
    auto* framed_window = qobject_cast<QQuickWindow*>(framed.get());
    test::grab_window(framed_window);
    EXPECT_FALSE(test::find_named(framed.get(), "handles")->property("active").toBool())
        << "the window system draws the frame";
}

}  // namespace
}  // namespace zyv::panel_kit
