// The kit's buttons and tooltips on the offscreen platform: sizes, colours,
// what presses and keys do, and when focus rings show.
#include <gtest/gtest.h>

#include <QFont>
#include <QTest>

#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panel_kit/actions/keystroke.h"
#include "panel_kit/chrome/window_edges.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/controls/open_menus.h"
#include "panel_kit/controls/tip.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit {
namespace {

// Builds small QML scenes from inline source, drives them with synthetic mouse and key events, and
// reads the results back as properties of items found by name. The button tests share a fixture
// whose scene counts activations; the tooltip and scroll bar scenes are built inside their own
// tests. An engine is created before its scene and has to outlive it. The key binding lookup,
// keymap rows, locale, focus ring flag and opacity levels are set through calls that take no
// scene, so they outlast one, and the tests that install a lookup clear it at their end.
QColor hex(unsigned v) {
    return to_qcolor(design::rgb_hex(v));
}
// Goes through the property system, so it works for whatever QML type has a `color`. An object
// without that property gives a default, invalid QColor instead of an error; a null object is not
// allowed.
QColor color_of(QObject* o) {
    return o->property("color").value<QColor>();
}

// The scene keeps its counters as properties of the root window, so a test sees what a button did
// without connecting to its signal. The Item around the row accepts the keys that reach it and
// records them in `lastKeyOutside`, which shows whether a button let a key through.
class Buttons : public ::testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so the tests may use the window
    // and the three buttons without checking them again.
    void SetUp() override {
        engine_ = test::make_kit_engine();
        QString errors;
        root_ = test::create_qml(*engine_, R"(
            import QtQuick
            import Zyv.Kit
            Window {
                width: 200; height: 100
                property int plainRuns: 0
                property int filledRuns: 0
                property int disabledRuns: 0
                property int lastKeyOutside: 0
                Item {
                    anchors.fill: parent
                    Keys.onPressed: (event) => { lastKeyOutside = event.key; event.accepted = true }
                    Row {
                        x: 10; y: 10; spacing: 10
                        IconButton { id: plain; icon: "icons/play.svg"; onActivated: plainRuns++ }
                        IconButton { icon: "icons/pause.svg"; filled: true; onActivated: filledRuns++ }
                        IconButton { icon: "icons/square.svg"; disabled: true; onActivated: disabledRuns++ }
                    }
                }
            })",
                                 &errors);
        ASSERT_TRUE(root_) << errors.toStdString();
        window_ = qobject_cast<QQuickWindow*>(root_.get());
        test::grab_window(window_);
        // The QML gives the buttons no objectName; they are found by their icon path. Two buttons
        // with the same icon in this scene could not be told apart.
        plain_ = test::find_named(root_.get(), "icons/play.svg");
        filled_ = test::find_named(root_.get(), "icons/pause.svg");
        disabled_ = test::find_named(root_.get(), "icons/square.svg");
        ASSERT_TRUE(plain_ && filled_ && disabled_);
    }

    // Scene coordinates are what the QTest mouse calls on the window expect. The first button is
    // 22 px square in a row at (10, 10), so its centre is 10 + 11 on both axes: (21, 21).
    QPoint centre(QQuickItem* item) const {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // The button must contain an object named "background", since the result of the search is read
    // without a null check.
    QColor background(QQuickItem* button) const {
        return color_of(test::find_named<QObject>(button, "background"));
    }
    // The name must match a counter declared in the scene: an unknown property reads as an invalid
    // QVariant, and that converts to 0.
    int runs(const char* which) const { return root_->property(which).toInt(); }

    // Declared before `root_` so that it is destroyed after it: members go in reverse order, and
    // the QML objects must not outlive their engine.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    // This pointer and the three below are borrowed from the tree that `root_` owns; they are
    // never deleted here.
    QQuickWindow* window_ = nullptr;
    QQuickItem* plain_ = nullptr;
    QQuickItem* filled_ = nullptr;
    QQuickItem* disabled_ = nullptr;
};

TEST_F(Buttons, SizeAndRestingAndHoverLooks) {
    EXPECT_EQ(plain_->width(), 22);
    EXPECT_EQ(plain_->height(), 22);
    // The alpha is compared and not the whole colour, because a fully transparent background looks
    // the same whatever its red, green and blue are.
    EXPECT_EQ(background(plain_).alpha(), 0);
    EXPECT_EQ(background(filled_), hex(0x2A2A2A));  // bg_control
    EXPECT_DOUBLE_EQ(disabled_->opacity(), 0.5);

    QTest::mouseMove(window_, centre(plain_));
    EXPECT_EQ(background(plain_), hex(0x2A2A2A));  // bg_control
    // One move tests two things: the filled button takes its hover colour, and the plain one,
    // which the pointer has just left, goes back to transparent.
    QTest::mouseMove(window_, centre(filled_));
    EXPECT_EQ(background(filled_), hex(0x3A3A3A));  // bg_control_hover
    EXPECT_EQ(background(plain_).alpha(), 0);
    // A disabled button ignores the pointer, so its background stays transparent where the plain
    // button's was filled in.
    QTest::mouseMove(window_, centre(disabled_));
    EXPECT_EQ(background(disabled_).alpha(), 0);
}

TEST_F(Buttons, ALeftPressActsAndOtherButtonsDoNot) {
    QTest::mousePress(window_, Qt::LeftButton, {}, centre(plain_));
    EXPECT_EQ(runs("plainRuns"), 1) << "acts on the press, before any release";
    // The release lands on empty window, far from the button. The count stays at 1, so leaving the
    // button before letting go neither takes the action back nor runs it again.
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(190, 90));
    EXPECT_EQ(runs("plainRuns"), 1);
    QTest::mouseClick(window_, Qt::RightButton, {}, centre(plain_));
    QTest::mouseClick(window_, Qt::MiddleButton, {}, centre(plain_));
    EXPECT_EQ(runs("plainRuns"), 1);
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(disabled_));
    EXPECT_EQ(runs("disabledRuns"), 0);
}

TEST_F(Buttons, EnterAndSpaceActWithoutModifiersAndStopThere) {
    // Key events sent to the window go to the item with active focus, so without this line the
    // button would see none of the cases below.
    plain_->forceActiveFocus();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool acts;
    };
    // Enter on the number pad arrives with KeypadModifier set, so that flag must not count as a
    // held modifier. Control, Shift, Alt and Meta do count, and turn Return or Space into a key
    // the button leaves alone.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},    {Qt::Key_Space, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true}, {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Space, Qt::ShiftModifier, false}, {Qt::Key_Return, Qt::AltModifier, false},
        {Qt::Key_Return, Qt::MetaModifier, false}, {Qt::Key_A, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        // The counter runs on through the whole loop, so a case is judged by the difference: 1 if
        // the key acts, 0 if not.
        const int before = runs("plainRuns");
        // Return occurs in several cases. Without the reset, a Return recorded by an earlier case
        // would pass for one that got through in this one.
        root_->setProperty("lastKeyOutside", 0);
        QTest::keyClick(window_, c.key, c.modifiers);
        EXPECT_EQ(runs("plainRuns") - before, c.acts ? 1 : 0) << c.key << " " << int(c.modifiers);
        // What the button does not take goes on to the handlers around it.
        EXPECT_EQ(runs("lastKeyOutside") == c.key, !c.acts) << c.key << " " << int(c.modifiers);
    }
    EXPECT_TRUE(plain_->property("activeFocusOnTab").toBool());
    EXPECT_FALSE(disabled_->property("activeFocusOnTab").toBool());
    // The disabled button is no tab stop, so focus is asked for directly; even then Return must
    // not run it.
    disabled_->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(runs("disabledRuns"), 0);
}

TEST_F(Buttons, AClickHidesTheFocusRingAndTheNextKeyShowsIt) {
    auto* ring = test::find_named(plain_, "focus-ring");
    ASSERT_TRUE(ring);
    // The flag belongs to a shared instance, and a mouse press in an earlier test may have cleared
    // it. Setting it here makes the result independent of test order.
    FocusVisible::instance()->set_shown(true);
    plain_->forceActiveFocus();
    EXPECT_TRUE(ring->isVisible()) << "a control focused before any press shows its ring";
    EXPECT_DOUBLE_EQ(ring->property("radius").toDouble(), 7.5);
    // The ring stands 1.5 px outside the button on both sides, so its x is -1.5 and its width is
    // 22 + 3 = 25.
    EXPECT_DOUBLE_EQ(ring->x(), -1.5);
    EXPECT_DOUBLE_EQ(ring->width(), plain_->width() + 3);
    // `border` is a grouped property: it is an object of its own, and the colour has to be read
    // from that object.
    QColor border = ring->property("border").value<QObject*>()->property("color").value<QColor>();
    // The tolerance is there because a colour stores its alpha as a rounded integer, so two thirds
    // does not come back exactly.
    EXPECT_NEAR(border.alphaF(), 2.0 / 3.0, 0.01);

    // The click does two things that must be told apart: it moves the focus to the filled button,
    // and it hides the ring although that button is now focused.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(filled_));
    auto* filled_ring = test::find_named(filled_, "focus-ring");
    EXPECT_TRUE(filled_->hasActiveFocus());
    EXPECT_FALSE(filled_ring->isVisible());
    // Shift alone neither activates a button nor moves the focus, so the ring can only have come
    // back because a key was pressed.
    QTest::keyClick(window_, Qt::Key_Shift);
    EXPECT_TRUE(filled_ring->isVisible());
}

// A button switched off by `enabled` (its own or a parent's) takes no
// presses, so it must look as dim as one switched off by `disabled`.
TEST(KitButtons, EveryButtonSwitchedOffShowsDimmed) {
    auto engine = test::make_kit_engine();
    QString errors;
    // The first row switches its controls off one by one, the second through the parent's
    // `enabled`, and the third leaves them on, which proves that the dimming is not simply
    // constant.
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 600; height: 200
            Column {
                Row {
                    IconButton { objectName: "icon-off"; icon: "icons/play.svg"; enabled: false }
                    SmallButton { objectName: "small-off"; label: "Save"; enabled: false }
                    DialogButton { objectName: "dialog-off"; label: "Open"; primary: true; enabled: false }
                    PickerButton { objectName: "picker-off"; caption: "x"; enabled: false }
                    SelectButton { objectName: "select-off"; label: "x"; enabled: false }
                    IconAction { objectName: "action-off"; icon: "icons/info.svg"; disabled: true }
                }
                Row {
                    enabled: false
                    IconButton { objectName: "icon-in-off"; icon: "icons/pause.svg" }
                    SmallButton { objectName: "small-in-off"; label: "Export" }
                    IconAction { objectName: "action-in-off"; icon: "icons/info.svg" }
                }
                Row {
                    IconButton { objectName: "icon-on"; icon: "icons/square.svg" }
                    IconAction { objectName: "action-on"; icon: "icons/info.svg" }
                    DialogButton { objectName: "dialog-on"; label: "Cancel" }
                }
            }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    test::grab_window(qobject_cast<QQuickWindow*>(root.get()));
    const struct {
        const char* name;
        double opacity;
    } cases[] = {
        {"icon-off", 0.5},   {"small-off", 0.5},   {"dialog-off", 0.5},    {"picker-off", 0.5},
        {"select-off", 0.5}, {"icon-in-off", 0.5}, {"small-in-off", 0.5},  {"icon-on", 1.0},
        {"dialog-on", 1.0},  {"action-off", 0.5},  {"action-in-off", 0.5}, {"action-on", 1.0},
    };
    for (const auto& c : cases) {
        auto* item = test::find_named(root.get(), c.name);
        ASSERT_TRUE(item) << c.name;
        // opacity() is the item's own value, not multiplied by its parents'. The 0.5 expected in
        // the switched-off row therefore means that the button dimmed itself, not that its row
        // did.
        EXPECT_DOUBLE_EQ(item->opacity(), c.opacity) << c.name;
    }
    // An icon action is a tab stop as every button is; switched off, not.
    EXPECT_TRUE(test::find_named(root.get(), "action-on")->activeFocusOnTab());
    EXPECT_FALSE(test::find_named(root.get(), "action-off")->activeFocusOnTab());
}

TEST(KitTooltip, RestingOnAnElementShowsItsTipAndBoundKey) {
    register_action({"test::Play", "Plays."});
    // Answers for one pair of action and context and for nothing else. "Space" on the card
    // therefore proves that the tip handed over both values, not the action alone.
    set_key_binding_lookup(
        [](std::string_view action, std::string_view context) -> std::optional<std::string> {
            if (action == "test::Play" && context == "Workspace") return "Space";
            return std::nullopt;
        });
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 200; height: 100
            Rectangle {
                x: 20; y: 20; width: 30; height: 30
                Tooltip { objectName: "tip"; text: "Play this"; tipId: "play-hint"
                          action: "test::Play"; context: "Workspace" }
            }
            IconAction { x: 100; y: 20; icon: "icons/refresh-cw.svg"; size: 12; tipText: "Rescan" }
            IconAction { x: 140; y: 20; icon: "icons/refresh-cw.svg"; size: 12; tipText: "Rescan" }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    // The tip names its element; two actions of one fixed text share an id.
    ASSERT_TRUE(test::find_named(root.get(), "play-hint"));
    // The two actions set no name of their own; they are found by their tip text, which serves as
    // the id. Both must be there, since a shared id may not make one replace the other.
    EXPECT_EQ(root->findChildren<QQuickItem*>("Rescan").size(), 2);
    auto* rescan = root->findChildren<QQuickItem*>("Rescan").first();
    // The `size` of 12 is not the width of the action: the whole item measures 24.
    EXPECT_EQ(rescan->width(), 24);

    auto* tip = test::find_named(root.get(), "tip");
    EXPECT_FALSE(tip->property("shown").toBool());
    // No popup until the pointer first rests on an element.
    EXPECT_FALSE(test::find_named<QObject>(root.get(), "tooltip"));
    // (35, 35) is the middle of the 30 px rectangle that starts at (20, 20).
    QTest::mouseMove(window, QPoint(35, 35));
    // `shown` is polled because the tip need not appear in the same moment as the pointer arrives.
    ASSERT_TRUE(test::wait_until([&] { return tip->property("shown").toBool(); }, 3000));
    auto* text = test::find_named(root.get(), "tooltip-text");
    auto* binding = test::find_named(root.get(), "tooltip-binding");
    ASSERT_TRUE(text && binding);
    EXPECT_TRUE(test::find_named<QObject>(root.get(), "tooltip"));
    EXPECT_EQ(text->property("text").toString(), "Play this");
    EXPECT_EQ(binding->property("text").toString(), "Space");
    EXPECT_TRUE(binding->isVisible());
    // Over a translucent window the tip stays solid, so what lies under it
    // does not mix with its text.
    design::set_backdrop_all_windows(true);
    design::set_opacity_levels(0.5f, 1.0f);
    auto* ground = test::find_named(root.get(), "tooltip-background");
    ASSERT_TRUE(ground);
    // The level of 0.5 set just above must not reach the card, so its alpha is the full 255.
    EXPECT_EQ(ground->property("color").value<QColor>().alpha(), 255);
    EXPECT_EQ(ground->property("color").value<QColor>(), theme_of(ground)->bgMenuRaw());
    design::set_opacity_levels(1.0f, 1.0f);
    // A menu opened from the element would lie under its tip: the tip stands
    // aside while any menu is open and comes back when it closes.
    QObject menu;
    // A plain QObject is enough to stand for an open menu here. It is a local, and it is taken off
    // the list again before it goes out of scope.
    OpenMenus::instance()->track(&menu, true);
    EXPECT_TRUE(test::wait_until([&] { return !tip->property("shown").toBool(); }, 3000));
    OpenMenus::instance()->track(&menu, false);
    // The pointer has not moved since it came to rest, so the tip returns on the menu's closing
    // alone, with no new hover.
    EXPECT_TRUE(test::wait_until([&] { return tip->property("shown").toBool(); }, 3000));
    // (190, 90) lies outside the rectangle and both icon actions, so no other tip takes over.
    QTest::mouseMove(window, QPoint(190, 90));
    EXPECT_TRUE(test::wait_until([&] { return !tip->property("shown").toBool(); }, 3000));
    // An empty function removes the lookup, so the bindings of this test do not show up in the
    // next.
    set_key_binding_lookup({});
}

// The bound key's name is written in the language in force, and again in
// the next one after a live change ("Space", "スペース", "Space").
TEST(KitTooltip, TheBoundKeysNameFollowsALanguageChange) {
    register_action({"test::Play", "Plays."});
    set_key_binding_lookup(
        [](std::string_view action, std::string_view) -> std::optional<std::string> {
            // The label is made when the lookup is called, not when it is installed, so the answer
            // changes with the language. A string fixed here could not show whether the tip asks
            // again.
            if (action == "test::Play") return key_cap_label("space");
            return std::nullopt;
        });
    // Fixes the starting language, so the test does not depend on the locale of the machine. A
    // change takes two calls: the locale is selected, then the kit is told to follow it.
    i18n::select_locale(std::string("en-CA"));
    I18n::follow_language();
    auto engine = test::make_kit_engine();
    QString errors;
    // No window is needed: the test reads the tip's `binding` property and never puts the card on
    // show.
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Item { Tooltip { objectName: "tip"; text: "Play"; action: "test::Play" } })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* tip = test::find_named(root.get(), "tip");
    ASSERT_TRUE(tip);
    const QString english = tip->property("binding").toString();
    EXPECT_EQ(english, "Space");
    i18n::select_locale(std::string("ja"));
    I18n::follow_language();
    const QString japanese = tip->property("binding").toString();
    EXPECT_EQ(japanese, QString::fromStdString(key_cap_label("space")));
    // Needed beside the check above: had the locale not changed at all, both sides of that check
    // would be "Space" and it would still pass.
    EXPECT_NE(japanese, english);
    // Going back shows that the name is not stuck on the second language, and leaves the starting
    // locale in force for the tests that follow.
    i18n::select_locale(std::string("en-CA"));
    I18n::follow_language();
    EXPECT_EQ(tip->property("binding").toString(), english) << "the old language's name stayed";
    set_key_binding_lookup({});
}

// A tip shows the key bound now: after the keymap binds another key to
// its action, or none, or a new lookup is installed, the card on show says
// so at once, though the language stayed the same.
TEST(KitTooltip, TheBoundKeyFollowsAKeymapChange) {
    register_action({"test::Toggle", "Toggles."});
    install_keymap_rows({{"toggle", "test::Toggle", false, 0}});
    // The text is tied to the row's name, "toggle", and the row ties that name to the action. Both
    // halves are needed before the lookup below can find a key for `test::Toggle`.
    set_shortcut_texts({{"toggle", "space"}});
    set_key_binding_lookup([](std::string_view action, std::string_view) {
        return shortcut_label_for_action(action);
    });
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 200; height: 100
            Rectangle {
                x: 20; y: 20; width: 30; height: 30
                Tooltip { objectName: "tip"; text: "Play"; action: "test::Toggle"; context: "Workspace" }
            }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    auto* tip = test::find_named(root.get(), "tip");
    ASSERT_TRUE(tip);
    QTest::mouseMove(window, QPoint(35, 35));
    ASSERT_TRUE(test::wait_until([&] { return tip->property("shown").toBool(); }, 3000));
    auto* chip = test::find_named(root.get(), "tooltip-binding");
    ASSERT_TRUE(chip);
    // The expected text comes from the same display function, so the test does not depend on how a
    // platform writes its keys.
    EXPECT_EQ(chip->property("text").toString(),
              QString::fromStdString(keystrokes_display("space")));

    // The chip is read right after this call, with no waiting and no pointer movement: the card
    // already on show has to change within the call.
    set_shortcut_texts({{"toggle", "ctrl-alt-p"}});
    EXPECT_EQ(chip->property("text").toString(),
              QString::fromStdString(keystrokes_display("ctrl-alt-p")));
    EXPECT_TRUE(chip->isVisible());
    // With no texts the row stays but has no key. The binding becomes an empty string and the chip
    // is hidden, not left as an empty box.
    set_shortcut_texts({});
    EXPECT_EQ(tip->property("binding").toString(), "");
    EXPECT_FALSE(chip->isVisible()) << "a key no longer bound still shows";
    // No key is bound in the keymap at this point, so "F9" can come only from the lookup installed
    // here.
    set_key_binding_lookup([](std::string_view, std::string_view) -> std::optional<std::string> {
        return std::string("F9");
    });
    EXPECT_EQ(chip->property("text").toString(), "F9");

    // Both the lookup and the rows are emptied, so later tests start without this keymap; the
    // shortcut texts were already cleared above.
    set_key_binding_lookup({});
    install_keymap_rows({});
}

// A long note's card wraps inside its width instead of running as one line.
TEST(KitTooltip, ACardWithAWidthWrapsItsNote) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 600; height: 300
            Rectangle {
                x: 20; y: 20; width: 30; height: 30
                Tooltip { objectName: "tip"; tipId: "note"; maxWidth: 320; cardPadding: 8
                          text: "This file is 44.1 kHz and the mixer is running at 48 kHz, so every sample is being converted on the way out." }
            }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    auto* tip = test::find_named(root.get(), "tip");
    ASSERT_TRUE(tip);
    QTest::mouseMove(window, QPoint(35, 35));
    ASSERT_TRUE(test::wait_until([&] { return tip->property("shown").toBool(); }, 3000));
    auto* text = test::find_named(root.get(), "tooltip-text");
    ASSERT_TRUE(text);
    // The card's limit of 320 includes its padding of 8 on either side, which leaves 320 - 16 =
    // 304 for the text.
    EXPECT_LE(text->width(), 304.0);
    // A single line is somewhat taller than the font's pixel size, so the limit is 1.5 times that
    // size and not 1. The font must be sized in pixels: pixelSize() is -1 for one sized in points.
    EXPECT_GT(text->height(), 1.5 * text->property("font").value<QFont>().pixelSize())
        << "the note takes more than one line";
}

// A tip longer than its window (a 300-character name) wraps within the
// window's margins, with or without a width of its own; a short one stays
// one line.
TEST(KitTooltip, ALongTipWrapsWithinItsWindow) {
    // The run of 290 letters has no space in it, so breaking between words is not enough: the text
    // fits only if a line may also break inside a word.
    const QString long_text = QStringLiteral("\u00dcn\u00efc\u00f8d\u00e9 ") + QString(290, 'x');
    // A `max_width` of 0 stands for no width given. The 2000 is far more than the window's 300, so
    // there the window has to be the limit, not the tip's own width.
    const struct {
        const char* name;
        QString text;
        int max_width;
        bool wraps;
    } cases[] = {{"long, no width", long_text, 0, true},
                 {"long, wider than the window", long_text, 2000, true},
                 {"short", QStringLiteral("Play"), 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and window for each case, so no card or hover state is carried over from
        // the one before.
        auto engine = test::make_kit_engine();
        QString errors;
        auto root = test::create_qml(*engine, R"(
            import QtQuick
            import Zyv.Kit
            Window {
                width: 300; height: 200
                Rectangle {
                    x: 250; y: 150; width: 30; height: 30
                    Tooltip { objectName: "tip"; tipId: "long" }
                }
            })",
                                     &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        test::grab_window(window);
        auto* tip = test::find_named(root.get(), "tip");
        ASSERT_TRUE(tip);
        tip->setProperty("text", c.text);
        tip->setProperty("maxWidth", c.max_width);
        // The pointer starts off the element and then moves to its middle, (265, 165), so the
        // hover begins with a real entry. The element lies near the right edge, where a card that
        // was not held back would run out of the window.
        QTest::mouseMove(window, QPoint(200, 50));
        QTest::mouseMove(window, QPoint(265, 165));
        ASSERT_TRUE(test::wait_until([&] { return tip->property("shown").toBool(); }, 3000));
        auto* text = test::find_named(root.get(), "tooltip-text");
        auto* card = test::find_named(root.get(), "tooltip-background");
        ASSERT_TRUE(text && card);
        // `shown` can turn true before the card has been laid out, and a card of zero width would
        // pass the edge checks below without proving anything.
        ASSERT_TRUE(test::wait_until([&] { return card->width() > 0; }));
        // The card and the text in it, whose end was cut at the card's edge.
        for (QQuickItem* item : {card, text}) {
            // Position and size are taken in scene coordinates, so the two items can be held
            // against the window's edges at 0 and 300 whatever their parents are.
            const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            EXPECT_GE(drawn.left(), 0) << item->objectName().toStdString();
            EXPECT_LE(drawn.right(), 300) << item->objectName().toStdString();
        }
        const int lines = text->property("lineCount").toInt();
        EXPECT_EQ(lines > 1, c.wraps) << lines;
        // Staying inside the window by cutting the text short would pass the edge checks, so
        // elision is ruled out here.
        EXPECT_EQ(text->property("truncated").toBool(), false);
    }
}

TEST(KitTooltip, ASecondActionReplacesTheFirst) {
    const Tip fixed = Tip::fixed("Rescan the library folders");
    // A fixed tip uses its text as its id, which is why two actions with the same text share one.
    EXPECT_EQ(fixed.id, fixed.text);
    // The inner call sets "a::One" in "Workspace"; the outer one must replace the action and the
    // context together, or the tip would look up the new action in the old context.
    const Tip tip =
        tip_with_action(tip_with_action(fixed, "a::One", "Workspace"), "b::Two", "Popup");
    EXPECT_EQ(tip.action, "b::Two");
    EXPECT_EQ(tip.context, "Popup");
}

// The list's scroll bar: over the flickable's right edge, its handle the
// visible part; a press beside the handle brings the handle's middle there,
// a drag on the handle moves the list with it, and it stays within the ends.
TEST(KitScrollBar, PressesAndDragsMoveTheListItsHandleShows) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 200; height: 200
            Flickable {
                id: list
                objectName: "list"
                width: 200; height: 200
                contentHeight: 1000
            }
            KitScrollBar { objectName: "bar"; flickable: list }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    auto* list = test::find_named(root.get(), "list");
    auto* bar = test::find_named(root.get(), "bar");
    ASSERT_TRUE(list && bar);
    EXPECT_EQ(bar->parentItem(), list) << "laid over the list, not scrolled with its content";
    // The bar is 10 px wide and ends at the list's right edge: 200 - 10 = 190.
    EXPECT_EQ(bar->x(), 190);
    EXPECT_EQ(bar->height(), 200);
    // Reads the position afresh at each call, so the same expression serves before and after a
    // press or drag.
    const auto y = [&] { return list->property("contentY").toDouble(); };
    // The handle is a fifth of the 196 px inside the padding: 39.2 px.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(195, 100));
    // The handle's top goes to 100 - 19.6 = 80.4, which is 78.4 px below the padding of 2 px. 78.4
    // of 196 is 0.4, and 0.4 of the content's 1000 px is 400.
    EXPECT_NEAR(y(), 400, 1) << "the handle's middle comes to the press";
    // The handle's middle is already at y 100, so this press takes hold of the handle and the drag
    // starts from 400.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(195, 100));
    QTest::mouseMove(window, QPoint(195, 120));
    QTest::mouseMove(window, QPoint(195, 140));
    // 40 px of the bar's 196 are 204 px of the list's 1000.
    EXPECT_NEAR(y(), 604, 1) << "a drag moves the list as far as the handle";
    QTest::mouseMove(window, QPoint(195, 199));
    // The pointer is now 99 px below the press, which would be about 505 px of list and a position
    // of 905. The last valid one is 1000 - 200 = 800.
    EXPECT_NEAR(y(), 800, 1) << "never past the end";
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(195, 199));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(195, 3));
    // Centring the handle on y 3 would put its top at -16.6, above the track, so the position is
    // held at 0.
    EXPECT_NEAR(y(), 0, 1) << "nor before the start";
    // A list that fits takes no presses.
    list->setProperty("contentHeight", 100);
    // Content of 100 px in a view of 200 px leaves nothing to scroll, so a press on the bar must
    // leave the position where it is.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(195, 150));
    EXPECT_NEAR(y(), 0, 1);
}

// A list along the edge of a window that draws its own border: the 6 px
// resize band covers most of the bar's 10 px, so the band gives way where
// the handle lies and nowhere else.
TEST(KitScrollBar, AHandleUnderTheWindowsResizeBandStillDrags) {
    auto engine = test::make_kit_engine();
    QString errors;
    // The area inside the list counts the presses that reach the rows, so the test can tell a
    // press taken by the border from one that fell through. The resize strips are declared last
    // and so lie above the list and its bar.
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 200; height: 200
            flags: Qt.Window | Qt.FramelessWindowHint
            Flickable {
                id: list
                objectName: "list"
                width: 200; height: 200
                contentHeight: 1000
                MouseArea {
                    objectName: "rows"
                    property int presses: 0
                    width: 200; height: 1000
                    onPressed: presses += 1
                }
            }
            KitScrollBar { objectName: "bar"; flickable: list }
            ResizeHandles {}
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Both ways the border takes its presses: ahead of the scene, and the
    // strips laid over it.
    follow_resize_border(window);
    test::grab_window(window);
    auto* list = test::find_named(root.get(), "list");
    auto* rows = test::find_named(root.get(), "rows");
    ASSERT_TRUE(list && rows);
    const auto y = [&] { return list->property("contentY").toDouble(); };
    // The handle: 39.2 px from y 2, at x 192 to 198; the band: x 194 on.
    ASSERT_EQ(edges_at({196, 20}, QSizeF(window->size())), Qt::RightEdge);
    EXPECT_TRUE(scroll_handle_at(window, {196, 20}));
    // At the start the handle ends at 2 + 39.2 = 41.2, so y 100 is on the bar but below the
    // handle, and the band keeps that point.
    EXPECT_FALSE(scroll_handle_at(window, {196, 100})) << "the bar beside the handle";
    EXPECT_FALSE(scroll_handle_at(window, {100, 20})) << "the list";
    // The point lies both in the resize band and on the handle. If the band took the press, the
    // moves below would leave the list at 0.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(196, 20));
    QTest::mouseMove(window, QPoint(196, 40));
    QTest::mouseMove(window, QPoint(196, 60));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(196, 60));
    // 40 px of the bar's 196 are 204 px of the list's 1000.
    EXPECT_NEAR(y(), 204, 1) << "the handle dragged";
    // Elsewhere in the band the press is the border's, not the rows'.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(196, 150));
    // The handle now spans about y 42 to 81, so the click at 150 was beside it. Had the bar
    // received that click, it would have centred the handle there and moved the list to about 655.
    EXPECT_NEAR(y(), 204, 1);
    EXPECT_EQ(rows->property("presses").toInt(), 0);
    // A list that fits has no handle to give way to.
    list->setProperty("contentHeight", 100);
    EXPECT_FALSE(scroll_handle_at(window, {196, 20}));
}

}  // namespace
}  // namespace zyv::panel_kit
