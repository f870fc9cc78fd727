// A popup that took the keyboard gives it back, once closed, to the item
// that had it before, whichever way it closed; where the closing placed
// the focus itself, or the item went meanwhile, that stands.
#include "panel_kit/windows/focus_return.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "panel_kit/kit_test_support.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_kit {
namespace {

// The list starts with the focus, through focus: true. The C++ side finds items by objectName,
// while the ids serve the QML alone. With placeOnClose set, the closed handler moves the focus to
// the other item itself.
const QByteArray kScene = R"(
import QtQuick
import QtQuick.Controls
Window {
    id: root
    width: 400; height: 300; visible: true
    property bool placeOnClose: false
    Item {
        objectName: "list"
        width: 200; height: 200
        focus: true
    }
    Item { id: other; objectName: "other"; y: 220; width: 10; height: 10 }
    // A picker with a search field, as the font and colour pickers are.
    Popup {
        objectName: "popup"
        width: 200; height: 100
        focus: true
        closePolicy: Popup.CloseOnEscape
        onClosed: if (root.placeOnClose) other.forceActiveFocus()
        TextField { objectName: "field"; width: 180 }
    }
}
)";

// The same, with the popups held in a layer inside the content, as a window
// drawn through its screen shader holds them: the content and the layer sit
// in focus scopes (Loaders), where Qt leaves a closed popup's focus.
const QByteArray kHeldScene = R"(
import QtQuick
import QtQuick.Controls
Window {
    id: root
    width: 400; height: 300; visible: true
    property bool placeOnClose: false
    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: Item {
            id: holder
            anchors.fill: parent
            Component.onCompleted: Overlay.overlay.parent = holder
            Item {
                objectName: "list"
                width: 200; height: 200
                focus: true
            }
            Item { objectName: "other"; y: 220; width: 10; height: 10 }
            Popup {
                objectName: "popup"
                width: 200; height: 100
                focus: true
                closePolicy: Popup.CloseOnEscape
                TextField { objectName: "field"; width: 180 }
            }
        }
    }
}
)";

// Each test starts with the plain scene loaded, its window active and the list holding the focus.
// A test that needs another scene calls load again, which replaces everything.
class FocusReturnTest : public ::testing::Test {
protected:
    void SetUp() override { load(kScene); }
    void load(const QByteArray& scene) {
        // The old scene has to go before the engine that runs it, which the next line replaces. On
        // the first call both are still null.
        object.reset();
        engine = test::make_kit_engine();
        QString errors;
        object = test::create_qml(*engine, scene, &errors);
        ASSERT_TRUE(object) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(object.get());
        register_window(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // An item has active focus only while its window holds the keyboard, so the focus checks
        // below have to wait for activation.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        list = test::find_named<QQuickItem>(window, "list");
        other = test::find_named<QQuickItem>(window, "other");
        // A Popup is not an Item, so it is held as a plain QObject and driven by method and
        // property names.
        popup = window->findChild<QObject*>("popup");
        field = test::find_named<QQuickItem>(popup, "field");
        ASSERT_TRUE(list && other && popup && field);
        ASSERT_EQ(window->activeFocusItem(), list);
    }
    // Leaves the popup fully open with the focus in its field, the state each closing starts from.
    // No key is pressed here.
    void open_and_type_in_it() {
        QMetaObject::invokeMethod(popup, "open");
        // The property opened turns true once the enter transition is over, later than visible
        // does.
        ASSERT_TRUE(test::wait_until([&] { return popup->property("opened").toBool(); }));
        // Opening gives the focus to the popup, not to the field inside it.
        field->forceActiveFocus();
        ASSERT_EQ(window->activeFocusItem(), field);
    }
    // Declared before object, so that it is destroyed after it: members go in reverse order, and
    // the scene must not outlive its engine.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> object;
    // This and the pointers below belong to the scene held by object; load sets them anew.
    QQuickWindow* window = nullptr;
    QQuickItem* list = nullptr;
    QQuickItem* other = nullptr;
    QObject* popup = nullptr;
    QQuickItem* field = nullptr;
};

TEST_F(FocusReturnTest, AClosedPopupGivesTheKeyboardBackWhereItWas) {
    // The second round opens the popup from where the first left the focus, so the list must
    // really have it back.
    for (const bool by_escape : {false, true}) {
        SCOPED_TRACE(by_escape ? "Escape" : "closed by its owner");
        open_and_type_in_it();
        if (by_escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QMetaObject::invokeMethod(popup, "close");
        // Polled, since closing may take several turns of the event loop. In the failure text,
        // "nowhere" means the focus fell back to the window's root item.
        EXPECT_TRUE(test::wait_until([&] { return window->activeFocusItem() == list; }))
            << "the keys went to "
            << (window->activeFocusItem() == window->contentItem() ? "nowhere" : "some other item");
    }
}

TEST_F(FocusReturnTest, APopupHeldInsideTheContentGivesTheKeyboardBackToo) {
    // Replaces the scene from SetUp; list, popup and the rest now point into the new one.
    load(kHeldScene);
    // The keys reached the list after the window opened.
    other->forceActiveFocus();
    // The list already has the focus after load, and forcing it again would change nothing. Going
    // by way of the other item makes this a real focus change.
    list->forceActiveFocus();
    for (const bool by_escape : {false, true}) {
        SCOPED_TRACE(by_escape ? "Escape" : "closed by its owner");
        open_and_type_in_it();
        if (by_escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QMetaObject::invokeMethod(popup, "close");
        EXPECT_TRUE(test::wait_until([&] { return window->activeFocusItem() == list; }))
            << "the keys went to "
            << (window->activeFocusItem() ? window->activeFocusItem()->metaObject()->className()
                                          : "nothing");
    }
}

TEST_F(FocusReturnTest, AFocusPlacedOnCloseOrAnItemThatWentIsLeftAlone) {
    window->setProperty("placeOnClose", true);
    open_and_type_in_it();
    QMetaObject::invokeMethod(popup, "close");
    ASSERT_TRUE(test::wait_until([&] { return !popup->property("visible").toBool(); }));
    // Lets events queued by the closing run, so that a late return of the focus would show in the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->activeFocusItem(), other);

    window->setProperty("placeOnClose", false);
    // The other item still has the focus from the first half; the list must hold it before the
    // popup opens, to be the one to return to.
    list->forceActiveFocus();
    open_and_type_in_it();
    // Hidden while the popup is open: hidden earlier, it could not have been the item that had the
    // keyboard.
    list->setVisible(false);
    QMetaObject::invokeMethod(popup, "close");
    ASSERT_TRUE(test::wait_until([&] { return !popup->property("visible").toBool(); }));
    QCoreApplication::processEvents();
    // Says just where the focus must not be; which item has it instead is left open.
    EXPECT_NE(window->activeFocusItem(), list) << "a hidden item takes no keys";
}

}  // namespace
}  // namespace zyv::panel_kit
