/*
 * Pins the whole path of a key binding, from its text to a parsed Keystroke and from there to a
 * display name or a Qt key press. The tests walk tables of cases and assert that each text parsed
 * before reading the result. Display names depend on the selected locale, which outlasts a call,
 * so the display tests choose one first and the test that switches to German switches back at its
 * end.
 */
#include "panel_kit/actions/keystroke.h"

#include <gtest/gtest.h>

#include "i18n/locales.h"

namespace zyv::panel_kit {
namespace {

// The members after `text` stand in the order of Keystroke's own initializer, which the test fills
// by position; two flags swapped here would compare the wrong modifiers.
struct Parsed {
    const char* text;
    bool ctrl, alt, shift, platform, function;
    const char* key;
};

// `-` is both separator and key: `ctrl--` is ctrl with the key `-`, and a lone `-` has no
// modifier. `comma` and `,` give the same key, `cmd`, `super` and `win` set the same flag, and a
// modifier given twice counts once.
TEST(Keystroke, ModifiersAndAKeyParse) {
    const Parsed cases[] = {
        {"ctrl-shift-k", true, false, true, false, false, "k"},
        {"escape", false, false, false, false, false, "escape"},
        {"ctrl--", true, false, false, false, false, "-"},
        {"-", false, false, false, false, false, "-"},
        {"ctrl-,", true, false, false, false, false, ","},
        {"ctrl-comma", true, false, false, false, false, ","},
        {"cmd-shift-p", false, false, true, true, false, "p"},
        {"super-a", false, false, false, true, false, "a"},
        {"win-alt-a", false, true, false, true, false, "a"},
        {"fn-f12", false, false, false, false, true, "f12"},
        {"shift-f1", false, false, true, false, false, "f1"},
        {"f35", false, false, false, false, false, "f35"},
        {"alt-é", false, true, false, false, false, "é"},
        {"ctrl-<", true, false, false, false, false, "<"},
        {"shift-tab", false, false, true, false, false, "tab"},
        {"ctrl-ctrl-a", true, false, false, false, false, "a"},
    };
    for (const auto& c : cases) {
        auto s = parse_keystroke(c.text);
        ASSERT_TRUE(s) << c.text << ": " << s.error().message;
        // Compares the whole struct, so a modifier set by mistake fails as well as a missing one.
        EXPECT_EQ(*s, (Keystroke{c.ctrl, c.alt, c.shift, c.platform, c.function, c.key})) << c.text;
    }
}

// The edges of the grammar: function keys run from f1 to f35, so f0 and f36 fail; modifier names
// are case-sensitive; and `--` is refused although `-` and `ctrl--` parse.
TEST(Keystroke, AnythingElseIsRefusedNamingTheText) {
    for (const char* text : {"", "ctrl-", "-a", "ctrl--a", "ctrl-foo", "hyper-a", "Ctrl-a", "f0",
                             "f36", "f1x", "a b", "ctrl-\x01", "\xff", "shift-", "--"}) {
        auto s = parse_keystroke(text);
        ASSERT_FALSE(s) << text;
        EXPECT_EQ(s.error().message,
                  std::string("Invalid keystroke \"") + text +
                      "\". Expected a sequence of modifiers (`ctrl`, `alt`, `shift`, `fn`, `cmd`, "
                      "`super`, or `win`) followed by a key, separated by `-`.");
    }
}

TEST(Keystroke, KeysSplitAtEveryKindOfWhiteSpace) {
    using V = std::vector<std::string_view>;
    // A run of separators, such as the newline, no-break space and space before `y`, yields no
    // empty stroke.
    EXPECT_EQ(split_keystrokes("  ctrl-comma\tescape\u3000x\n\u00a0 y "),
              (V{"ctrl-comma", "escape", "x", "y"}));
    EXPECT_EQ(split_keystrokes("   \u2028"), V{});
    EXPECT_EQ(split_keystrokes("é"), V{"é"});
}

// The order comes from the flags and not from the text: `shift-ctrl-m` shows Ctrl first, and
// `cmd-alt-pageup` shows Alt before Super.
TEST(Keystroke, DisplayNamesModifiersInAFixedOrder) {
    i18n::select_locale(std::string("en-CA"));
    const std::pair<const char*, const char*> cases[] = {
        {"shift-ctrl-m", "Ctrl+Shift+M"},
        {"shift-f1", "Shift+F1"},
        {"escape", "Esc"},
        {"enter", "Enter"},
        {"cmd-alt-pageup", "Alt+Super+Page Up"},
        {"fn-é", "Fn+É"},
        {"ctrl--", "Ctrl+-"},
        {"space", "Space"},
    };
    for (const auto& [text, shown] : cases) {
        auto s = parse_keystroke(text);
        ASSERT_TRUE(s) << text;
        EXPECT_EQ(keystroke_display(*s), shown) << text;
    }
}

TEST(Keystroke, DisplayOfAnEmptyKeyACharacterWithALongerUpperCaseAndAnotherLanguage) {
    i18n::select_locale(std::string("en-CA"));
    // Built by hand, since the parser refuses `ctrl-` for want of a key.
    Keystroke ctrl_only;
    ctrl_only.ctrl = true;
    EXPECT_EQ(keystroke_display(ctrl_only), "Ctrl+");
    Keystroke sharp_s;
    sharp_s.key = "ß";
    EXPECT_EQ(keystroke_display(sharp_s), "SS");
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(keystroke_display(*parse_keystroke("enter")), "Enter");
    EXPECT_EQ(keystroke_display(*parse_keystroke("ctrl-m")), "Strg+M");
    // Reached even when a check above fails, because EXPECT does not leave the test; later tests
    // in this process then still see English names.
    i18n::select_locale(std::string("en-CA"));
}

// Each stroke stands alone: `ctrl-bogus` stays as typed while the `x` after it is still shown as
// `X`. Any white space between strokes comes out as one space.
TEST(Keystroke, ABindingsKeysShowEachStrokeAndLeaveWhatDoesNotParse) {
    i18n::select_locale(std::string("en-CA"));
    const std::pair<const char*, const char*> cases[] = {
        {"ctrl-k ctrl-s", "Ctrl+K Ctrl+S"},
        {"  shift-f1\tescape ", "Shift+F1 Esc"},
        {"ctrl-bogus x", "ctrl-bogus X"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(keystrokes_display(text), shown) << text;
}

struct Press {
    const char* text;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
};

// Text follows the modifiers: Shift turns `a` into `A`, Ctrl leaves no text, and Alt keeps it.
// Shift with Tab changes the key itself to Backtab.
TEST(Keystroke, EachStandsForTheKeyEventTheWindowSystemSends) {
    const Press cases[] = {
        {"a", Qt::Key_A, {}, "a"},
        {"shift-a", Qt::Key_A, Qt::ShiftModifier, "A"},
        {"ctrl-a", Qt::Key_A, Qt::ControlModifier, ""},
        {"alt-a", Qt::Key_A, Qt::AltModifier, "a"},
        {"ctrl-comma", Qt::Key_Comma, Qt::ControlModifier, ""},
        {"escape", Qt::Key_Escape, {}, ""},
        {"enter", Qt::Key_Return, {}, ""},
        {"space", Qt::Key_Space, {}, " "},
        {"shift-tab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {"f12", Qt::Key_F12, {}, ""},
        {"cmd-fn-1", Qt::Key_1, Qt::MetaModifier | Qt::GroupSwitchModifier, ""},
        {"é", Qt::Key_Eacute, {}, "é"},
    };
    for (const auto& c : cases) {
        auto s = parse_keystroke(c.text);
        ASSERT_TRUE(s) << c.text;
        const KeyPress p = key_press_of(*s);
        EXPECT_EQ(p.key, c.key) << c.text;
        EXPECT_EQ(p.modifiers, c.modifiers) << c.text;
        // Qt counts a null and an empty QString as equal, so a press without text may carry
        // either.
        EXPECT_EQ(p.text, QString::fromUtf8(c.typed)) << c.text;
    }
    const KeyPress typed = typed_key_press(U'ß');
    EXPECT_EQ(typed.text, QStringLiteral("ß"));
    EXPECT_EQ(typed.modifiers, Qt::KeyboardModifiers());
}

}  // namespace
}  // namespace zyv::panel_kit
