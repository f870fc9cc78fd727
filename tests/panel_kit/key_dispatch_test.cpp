// The key dispatcher in an offscreen window: Space plays on the dock but
// types in a field, whether or not it declares SearchInput; a press gives a
// tab stop the focus unless its handler placed the focus itself, and a press
// on the ground or an Escape frees it; the
// window's capture and bubble steps around the bindings and the focused
// item, a binding whose action declines leaves its key to the item, and
// deactivation releases the modifiers.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "kit_test_support.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/key_dispatcher.h"

namespace zyv::panel_kit {
namespace {

constexpr const char* kGuarded =
    "Workspace && !SearchInput && !TypeAhead && !MenuNav && !FocusedControl";

const QByteArray kScene = R"(
import QtQuick
import QtQuick.Window
import Zyv.Kit
Window {
    width: 400; height: 300; visible: true
    // A scope, as the panels' frames are: what gives up the focus leaves it
    // here, inside the workspace.
    FocusScope {
        objectName: "root"
        anchors.fill: parent
        focus: true
        KeyContext.context: "Workspace"
        Item {
            objectName: "dock"
            width: 200; height: 200
            focus: true
            property int typed: 0
            Keys.onPressed: (event) => { typed++; event.accepted = event.key === Qt.Key_X }
        }
        TextInput {
            objectName: "search"
            y: 220; width: 200; height: 30
            KeyContext.context: "SearchInput"
        }
        // Fields as views place them, declaring nothing.
        Rectangle {
            y: 250; width: 200; height: 30
            TextInput { id: plainInput; objectName: "plain"; anchors.fill: parent }
        }
        TextInput { objectName: "shown"; y: 280; width: 200; height: 20; readOnly: true; text: "x" }
        // A control that takes presses but not the focus by itself, and a
        // label that takes nothing.
        Item {
            objectName: "control"
            x: 250; y: 10; width: 100; height: 40
            activeFocusOnTab: true
            KeyContext.context: "FocusedControl"
            property int presses: 0
            MouseArea { anchors.fill: parent; onPressed: parent.presses++ }
        }
        Rectangle { objectName: "label"; x: 250; y: 100; width: 100; height: 40 }
        // A list that jumps to what is typed, as the library table does: it
        // takes typed text, a space only while its phrase is live.
        Item {
            objectName: "list"
            x: 250; y: 220; width: 100; height: 40
            activeFocusOnTab: true
            property bool live: false
            property bool declines: false
            property string typed: ""
            KeyContext.typeAhead: true
            KeyContext.context: live ? "TypeAhead TypeAheadCycle" : ""
            Keys.onPressed: (event) => {
                event.accepted = !declines && event.text.length > 0
                    && (event.text !== " " || live)
                if (event.accepted) typed += event.text
            }
        }
        // A modal card over the rest, hidden until a test shows it; it
        // counts the keys it gets.
        Item {
            objectName: "card"
            x: 0; y: 0; width: 200; height: 100
            visible: false
            KeyContext.modal: true
            property int typed: 0
            Keys.onPressed: (event) => {
                if (![Qt.Key_Control, Qt.Key_Alt, Qt.Key_Shift].includes(event.key)) typed++
                event.accepted = true
            }
            Item { objectName: "card-button"; width: 50; height: 20; activeFocusOnTab: true }
        }
        // A control whose press leaves the keys in the field, as a snippet
        // button does in the shader editor.
        Item {
            objectName: "giver"
            x: 250; y: 160; width: 100; height: 40
            activeFocusOnTab: true
            MouseArea {
                anchors.fill: parent
                onPressed: { parent.forceActiveFocus(); plainInput.forceActiveFocus() }
            }
        }
    }
}
)";

class Hooks : public WindowKeyHooks {
public:
    bool capture_key(const KeyInput& input) override {
        captured.push_back(input.chord.key);
        return input.chord.key == "c";
    }
    bool bubble_key(const KeyInput& input) override {
        bubbled.push_back(input.chord.key);
        return true;
    }
    void modifiers_changed(std::uint8_t m) override { modifiers.push_back(m); }
    void deactivated() override { ++deactivations; }
    std::vector<std::string> captured, bubbled;
    std::vector<std::uint8_t> modifiers;
    int deactivations = 0;
};

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        register_action({"test::Play", ""});
        register_action({"test::Declines", ""});
        register_action({"test::Close", ""});
        set_action_handler("test::Play", [this] { ++plays; });
        set_action_handler("test::Close", [this] { ++closes; });
        set_action_runner("test::Declines", [](std::string_view) { return false; });
        auto& d = KeyDispatcher::instance();
        d.replace_bindings({{"space", "test::Play", std::string(kGuarded)},
                            {"ctrl-right", "test::Play", std::string("Workspace")},
                            {"y", "test::Declines", std::string("Workspace")},
                            {"l", "test::Play", std::string(kGuarded)},
                            {"shift-m", "test::Play", std::string(kGuarded)},
                            // Bound in every window, as closing one is.
                            {"ctrl-w", "test::Close", std::nullopt},
                            {"alt-f4", "test::Close", std::nullopt}});
        engine = test::make_kit_engine();
        QString errors;
        object = test::create_qml(*engine, kScene, &errors);
        ASSERT_TRUE(object) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(object.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        d.set_hooks(window, &hooks);
        dock = test::find_named<QQuickItem>(window, "dock");
        search = test::find_named<QQuickItem>(window, "search");
    }
    void TearDown() override {
        KeyDispatcher::instance().set_hooks(window, nullptr);
        KeyDispatcher::instance().replace_bindings({});
    }
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> object;
    QQuickWindow* window = nullptr;
    QQuickItem* dock = nullptr;
    QQuickItem* search = nullptr;
    Hooks hooks;
    int plays = 0;
    int closes = 0;
};

TEST_F(Dispatch, SpacePlaysOnTheDockAndTypesInASearchField) {
    dock->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(dock->property("typed").toInt(), 0) << "the binding consumed it";

    search->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_A);
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_B);
    EXPECT_EQ(search->property("text").toString(), "a b");
    EXPECT_EQ(plays, 1);
    QTest::keyClick(window, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(plays, 2) << "a chord with Control works even in the field";
}

// While a modal card shows, keys reach the card and never the window's
// bindings, whether the keys were on the card itself or left behind it.
TEST_F(Dispatch, AModalCardKeepsTheKeysFromTheBindingsBehindIt) {
    auto* card = test::find_named<QQuickItem>(window, "card");
    ASSERT_TRUE(card);
    dock->forceActiveFocus();
    card->setVisible(true);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 0) << "Space behind the card";
    EXPECT_EQ(dock->property("typed").toInt(), 0) << "the item behind the card";
    EXPECT_EQ(card->property("typed").toInt(), 1);
    EXPECT_TRUE(card->hasActiveFocus()) << "the keys moved into the card";
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_L);
    EXPECT_EQ(plays, 0) << "with the card itself holding the keys";
    EXPECT_EQ(card->property("typed").toInt(), 4);
    EXPECT_TRUE(hooks.bubbled.empty());
    card->setVisible(false);
    dock->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 1) << "once the card is gone";
}

// The card passes a chord with Control, Alt or the platform key on: it
// reaches the bindings every window has (Ctrl+W closes the window a
// question shows in), never those of the page behind the card, nor a plain
// or Shift key.
TEST_F(Dispatch, AChordOnAModalCardReachesTheBindingsOfEveryWindow) {
    auto* card = test::find_named<QQuickItem>(window, "card");
    ASSERT_TRUE(card);
    card->setVisible(true);
    const struct {
        const char* what;
        QQuickItem* focus;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int closes, plays, card_typed;
    } steps[] = {
        {"Ctrl+W on the card", card, Qt::Key_W, Qt::ControlModifier, 1, 0, 0},
        {"Alt+F4 on the card", card, Qt::Key_F4, Qt::AltModifier, 2, 0, 0},
        {"Ctrl+W left behind the card", dock, Qt::Key_W, Qt::ControlModifier, 3, 0, 0},
        {"the page's Ctrl+Right", card, Qt::Key_Right, Qt::ControlModifier, 3, 0, 1},
        {"the page's Shift+M", card, Qt::Key_M, Qt::ShiftModifier, 3, 0, 2},
        {"a plain W", card, Qt::Key_W, Qt::NoModifier, 3, 0, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.focus->forceActiveFocus();
        QTest::keyClick(window, s.key, s.mods);
        EXPECT_EQ(closes, s.closes);
        EXPECT_EQ(plays, s.plays);
        EXPECT_EQ(card->property("typed").toInt(), s.card_typed);
        EXPECT_TRUE(card->hasActiveFocus());
    }
    EXPECT_TRUE(hooks.bubbled.empty()) << "the window's late step is behind the card";
}

TEST_F(Dispatch, AFieldTakesItsTypedKeysWithoutDeclaringAContext) {
    auto* plain = test::find_named<QQuickItem>(window, "plain");
    plain->forceActiveFocus();
    for (auto key : {Qt::Key_A, Qt::Key_Space, Qt::Key_B}) QTest::keyClick(window, key);
    EXPECT_EQ(plain->property("text").toString(), "a b");
    EXPECT_EQ(plays, 0);
    // A field that shows text but takes none leaves the keys to the bindings.
    test::find_named<QQuickItem>(window, "shown")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 1);
}

TEST_F(Dispatch, APressMovesTheFocusAndEscapeOrTheGroundFreesIt) {
    KeyDispatcher::instance().set_hooks(window, nullptr);  // no window step takes Escape
    auto* plain = test::find_named<QQuickItem>(window, "plain");
    auto* control = test::find_named<QQuickItem>(window, "control");
    auto* label = test::find_named<QQuickItem>(window, "label");
    const auto press = [&](QQuickItem* item) {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    };
    plain->forceActiveFocus();
    press(control);
    EXPECT_EQ(control->property("presses").toInt(), 1) << "the press reached it first";
    EXPECT_TRUE(control->hasActiveFocus()) << "a press gives a tab stop the focus";
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 0) << "a focused control holds the plain keys";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(control->hasActiveFocus()) << "Escape that nobody takes frees them";
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 1);
    // A list keeps them: its arrows go on moving its cursor.
    auto* list = test::find_named<QQuickItem>(window, "list");
    list->setProperty("declines", true);  // nothing of its own to clear
    list->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(list->hasActiveFocus()) << "a list keeps the keys after an Escape";
    list->setProperty("declines", false);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 2) << "and the bindings still reach past it";

    press(plain);
    ASSERT_TRUE(plain->hasActiveFocus()) << "a field takes the focus itself";
    press(label);
    EXPECT_FALSE(plain->hasActiveFocus()) << "a press on what takes no focus frees it";
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(plays, 3);

    plain->forceActiveFocus();
    press(test::find_named<QQuickItem>(window, "giver"));
    EXPECT_TRUE(plain->hasActiveFocus()) << "the press's own handler gave the focus back";
}

// A letter bound on its own spells a phrase in a focused type-ahead list,
// first or in the middle; a space is the list's only while the phrase is
// live; what the list leaves, and every key elsewhere, runs the binding.
TEST_F(Dispatch, ATypeAheadListTakesTypedLettersBeforeTheirBindings) {
    auto* list = test::find_named<QQuickItem>(window, "list");
    const struct {
        const char* what;
        QQuickItem* target;
        bool live, declines;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;   // the key's character text
        const char* typed;  // the list's phrase after the key
        int plays;          // bound actions run so far
    } steps[] = {
        {"a bound letter first", list, false, false, Qt::Key_L, {}, "l", "l", 0},
        {"a letter in the middle", list, true, false, Qt::Key_U, {}, "u", "lu", 0},
        {"the bound letter in the middle", list, true, false, Qt::Key_L, {}, "l", "lul", 0},
        {"a bound capital", list, true, false, Qt::Key_M, Qt::ShiftModifier, "M", "lulM", 0},
        {"a space in a live phrase", list, true, false, Qt::Key_Space, {}, " ", "lulM ", 0},
        {"a space with no live phrase", list, false, false, Qt::Key_Space, {}, " ", "lulM ", 1},
        {"a chord with Control", list, true, false, Qt::Key_Right, Qt::ControlModifier, "", "lulM ",
         2},
        {"a letter the list leaves", list, false, true, Qt::Key_L, {}, "l", "lulM ", 3},
        {"a bound letter outside a list", dock, false, false, Qt::Key_L, {}, "l", "lulM ", 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        list->setProperty("live", s.live);
        list->setProperty("declines", s.declines);
        s.target->forceActiveFocus();
        // As the window system hands it over, with the character it types.
        QTest::sendKeyEvent(QTest::Click, window, s.key, QString::fromUtf8(s.text), s.mods);
        EXPECT_EQ(list->property("typed").toString(), QString::fromUtf8(s.typed));
        EXPECT_EQ(plays, s.plays);
    }
}

TEST_F(Dispatch, CaptureBindingsItemThenBubble) {
    dock->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_C);  // taken by the capture step
    EXPECT_EQ(dock->property("typed").toInt(), 0);
    QTest::keyClick(window, Qt::Key_X);  // the item accepts it
    QTest::keyClick(window, Qt::Key_Y);  // its action declines: the item, then bubble
    EXPECT_EQ(dock->property("typed").toInt(), 2);
    EXPECT_EQ(hooks.captured, (std::vector<std::string>{"c", "x", "y"}));
    EXPECT_EQ(hooks.bubbled, (std::vector<std::string>{"y"})) << "only what the item left";
}

// A key the window system hands over reports whether anything handled it
// (the flag a driven key answers with): a binding, the window's steps, the
// focused item, an Escape that closes the window or frees the keys.
TEST_F(Dispatch, AKeyIsAcceptedExactlyWhenSomethingHandledIt) {
    int escapes = 0;
    auto* control = test::find_named<QQuickItem>(window, "control");
    const auto handled = [&](Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        return press.isAccepted();
    };
    dock->forceActiveFocus();
    EXPECT_TRUE(handled(Qt::Key_Space)) << "a binding ran";
    EXPECT_TRUE(handled(Qt::Key_C)) << "the capture step took it";
    EXPECT_TRUE(handled(Qt::Key_X)) << "the focused item took it";
    EXPECT_TRUE(handled(Qt::Key_Q)) << "the bubble step took it";
    KeyDispatcher::instance().set_hooks(window, nullptr);
    EXPECT_FALSE(handled(Qt::Key_Q)) << "nothing took it";
    EXPECT_FALSE(handled(Qt::Key_Escape)) << "nothing held the keys, no window action";
    control->forceActiveFocus();
    EXPECT_TRUE(handled(Qt::Key_Escape)) << "it freed the keys";
    EXPECT_FALSE(control->hasActiveFocus());
    KeyDispatcher::instance().set_escape_action(window, [&] { ++escapes; });
    EXPECT_TRUE(handled(Qt::Key_Escape)) << "it closes the window";
    QCoreApplication::processEvents();
    EXPECT_EQ(escapes, 1);
    KeyDispatcher::instance().set_escape_action(window, {});
    KeyDispatcher::instance().set_hooks(window, &hooks);
}

TEST_F(Dispatch, ModifiersAndDeactivationReachTheWindow) {
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    // QTest presses the modifier of a modified key first, so Alt may come twice.
    ASSERT_GE(hooks.modifiers.size(), 2u);
    EXPECT_EQ(hooks.modifiers.front(), keys::kAlt);
    EXPECT_EQ(hooks.modifiers.back(), 0);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window, &deactivate);
    EXPECT_EQ(hooks.deactivations, 1);
}

// Escape that nothing took closes the uppermost open popup before it ends
// the window: a tip, then a dialog below it, which is answered as
// cancelled; only the next Escape runs the window's own action.
TEST(EscapeWithPopups, ClosesTheUppermostPopupThenTheWindow) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto object = test::create_qml(*engine, R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 400; height: 300; visible: true
    property int rejected: 0
    Item { objectName: "ground"; width: 400; height: 300; focus: true }
    Dialog { objectName: "dialog"; focus: false; width: 200; height: 120
             onRejected: parent.Window.window.rejected++ }
    Popup { objectName: "tip"; focus: false; x: 20; width: 80; height: 30
            closePolicy: Popup.CloseOnEscape }
}
)",
                                   &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    int escapes = 0;
    KeyDispatcher::instance().set_escape_action(window, [&] { ++escapes; });
    QObject* dialog = window->findChild<QObject*>("dialog");
    QObject* tip = window->findChild<QObject*>("tip");
    ASSERT_TRUE(dialog && tip);
    QMetaObject::invokeMethod(dialog, "open");
    QMetaObject::invokeMethod(tip, "open");
    ASSERT_TRUE(test::wait_until(
        [&] { return dialog->property("opened").toBool() && tip->property("opened").toBool(); }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return !tip->property("visible").toBool(); }));
    EXPECT_TRUE(dialog->property("visible").toBool()) << "the tip went first";
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_EQ(window->property("rejected").toInt(), 1) << "answered as cancelled";
    QCoreApplication::processEvents();
    EXPECT_EQ(escapes, 0) << "the window stays";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(test::wait_until([&] { return escapes == 1; }));
    KeyDispatcher::instance().set_escape_action(window, {});
}

TEST(KeyChordOfEvent, QtKeysGiveTheirNames) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* chord;
    };
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, "space"},
        {Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier, "ctrl-shift-m"},
        {Qt::Key_Plus, Qt::ShiftModifier | Qt::ControlModifier, "ctrl-+"},
        {Qt::Key_Minus, Qt::ControlModifier, "ctrl--"},
        {Qt::Key_Comma, Qt::ControlModifier, "ctrl-,"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "shift-tab"},
        {Qt::Key_F4, Qt::AltModifier, "alt-f4"},
        {Qt::Key_Enter, Qt::KeypadModifier, "enter"},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.mods);
        auto chord = chord_of(event);
        ASSERT_TRUE(chord) << c.chord;
        EXPECT_EQ(*chord, *keys::parse_chord(c.chord)) << c.chord;
    }
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(chord_of(alt)) << "a bare modifier types no chord";
}

}  // namespace
}  // namespace zyv::panel_kit
