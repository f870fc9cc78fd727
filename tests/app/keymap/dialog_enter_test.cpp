// A dialog's Enter, as the program's keymap binds it, runs the dialog's
// action from where a person types (its fields) and leaves a focused
// control its own key: Enter on a ringed Cancel, swatch or switch is that
// control's, as Space is, and never saves past it; a control pressed with
// the pointer, which shows no ring, leaves Enter to the dialog.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <string>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/keymap/keymap_table.h"
#include "core/temp_home.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::keymap {
namespace {

const bool kHome = !core::testing::temp_home().empty();

TEST(DialogEnter, AFocusedControlKeepsEnterInEveryDialog) {
    ASSERT_TRUE(kHome);
    // The kit, then the program's keymap and key dispatcher.
    auto engine = test::make_kit_engine();
    panel_kit::KeyDispatcher::instance();
    app_actions::register_app_actions();
    init();
    build_key_bindings();
    int dialogs = 0;
    for (const FixedBinding& f : fixed_bindings()) {
        if (f.keys != "enter") continue;
        ++dialogs;
        const std::string context(f.context.substr(0, f.context.find(' ')));
        SCOPED_TRACE(context);
        const QByteArray qml = QByteArray(R"(
            import QtQuick
            import Zyv.Kit
            Window {
                width: 300; height: 120; visible: true
                property int fired: 0
                property int presses: 0
                Item {
                    anchors.fill: parent
                    KeyContext.context: ")") +
                               context.c_str() + R"("
                    KeyContext.actions: [")" +
                               QByteArray(f.action.data(), f.action.size()) +
                               R"("]
                    KeyContext.onTriggered: (action) => ++fired
                    KitTextField { objectName: "field"; width: 200; height: 24 }
                    FocusControl {
                        objectName: "button"
                        y: 40; width: 80; height: 24
                        onActivated: ++presses
                    }
                }
            })";
        QString errors;
        auto root = test::create_qml(*engine, qml, &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        auto* field = test::find_named<QQuickItem>(root.get(), "field");
        auto* button = test::find_named<QQuickItem>(root.get(), "button");
        ASSERT_TRUE(field && button);

        field->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(root->property("fired").toInt(), 1) << "Enter in a field runs " << f.action;
        EXPECT_EQ(root->property("presses").toInt(), 0);

        button->forceActiveFocus();
        ASSERT_TRUE(button->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(root->property("presses").toInt(), 1) << "Enter presses the focused control";
        EXPECT_EQ(root->property("fired").toInt(), 1) << f.action << " ran past the control";

        // Pressed with the pointer, the control keeps the keys with no ring:
        // Enter is then the dialog's, as its hint says, not a second press.
        QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene({10, 10}).toPoint());
        ASSERT_EQ(root->property("presses").toInt(), 2);
        ASSERT_TRUE(button->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(root->property("fired").toInt(), 2) << "Enter after a click runs " << f.action;
        EXPECT_EQ(root->property("presses").toInt(), 2) << "and presses nothing again";
        // The keys go on as before: Tab shows the ring again, and Enter on the
        // ringed control is the control's.
        button->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(root->property("presses").toInt(), 3);
        EXPECT_EQ(root->property("fired").toInt(), 2);
    }
    EXPECT_GE(dialogs, 10);
}

}  // namespace
}  // namespace zyv::keymap
