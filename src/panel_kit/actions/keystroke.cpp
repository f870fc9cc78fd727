/*
 * Turns the text of key bindings into keystrokes, and keystrokes into display labels or Qt key
 * events. parse_keystroke peels modifiers off the front and accepts three kinds of key: a name
 * from kNamedKeys, a function key or one character. keystroke_display and key_press_of tell these
 * kinds apart again from the stored string. Whole bindings are first cut by split_keystrokes and
 * each piece is parsed alone, so a piece that fails to parse is shown as written while the others
 * still get their labels.
 */
#include "panel_kit/actions/keystroke.h"

#include <fmt/format.h>

#include <QList>

#include <array>

#include "base/utf8.h"
#include "base/white_space.h"
#include "i18n/messages.h"

namespace zyv::panel_kit {
namespace {

struct NamedKey {
    std::string_view name;
    int key;
    std::string_view message;  // empty: shown by the general rule
};

// The keys a binding names by a word. Space is the one whose press types.
constexpr std::array<NamedKey, 15> kNamedKeys{{
    {"backspace", Qt::Key_Backspace, "keymap-key-backspace"},
    {"tab", Qt::Key_Tab, "keymap-key-tab"},
    {"enter", Qt::Key_Return, ""},
    {"escape", Qt::Key_Escape, "keymap-key-esc"},
    {"space", Qt::Key_Space, "keymap-key-space"},
    {"delete", Qt::Key_Delete, "keymap-key-delete"},
    {"insert", Qt::Key_Insert, "keymap-key-insert"},
    {"home", Qt::Key_Home, "keymap-key-home"},
    {"end", Qt::Key_End, "keymap-key-end"},
    {"pageup", Qt::Key_PageUp, "keymap-key-page-up"},
    {"pagedown", Qt::Key_PageDown, "keymap-key-page-down"},
    {"up", Qt::Key_Up, "keymap-key-up"},
    {"down", Qt::Key_Down, "keymap-key-down"},
    {"left", Qt::Key_Left, "keymap-key-left"},
    {"right", Qt::Key_Right, "keymap-key-right"},
}};

// Punctuation that can also be written as a word ("ctrl-comma").
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kPunctuationWords{{
    {"comma", ","},
    {"period", "."},
    {"minus", "-"},
    {"plus", "+"},
    {"equal", "="},
    {"slash", "/"},
    {"backslash", "\\"},
    {"semicolon", ";"},
    {"quote", "'"},
    {"backquote", "`"},
    {"bracketleft", "["},
    {"bracketright", "]"},
}};

// Qt has key codes for F1 to F35, and key_press_of counts up from Qt::Key_F1, so a larger limit
// would run into the codes of other keys.
constexpr int kMaxFunctionKey = 35;

const NamedKey* named_key(std::string_view name) {
    for (const auto& k : kNamedKeys)
        if (k.name == name) return &k;
    return nullptr;
}

// 1..35 for "f1".."f35", else 0.
int function_key_number(std::string_view name) {
    // A leading zero is refused, so "f05" is no function key, and a lone "f" is too short and
    // stays a plain character. "f12" takes n through 1 to 12; "f36" passes the digit test and
    // fails the limit.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f' || name[1] == '0') return 0;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= kMaxFunctionKey ? n : 0;
}

// The one character of `text`, or none when it holds another count, is not
// valid UTF-8, or is white space or a control character.
std::optional<char32_t> single_character(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const base::utf8::Char c = base::utf8::decode(text, 0);
    // The decoded size must cover the whole text: "é" is two bytes and one character, while "ab"
    // decodes one byte of two and is refused.
    if (!c.valid || c.size != text.size()) return std::nullopt;
    if (c.cp < 0x20 || c.cp == 0x7F || base::is_white_space(c.cp)) return std::nullopt;
    return c.cp;
}

// Callers pass the whole keystroke rather than the piece that failed, so the message for
// "ctrl-foo-a" quotes all of it.
base::Unexpected<base::Error> invalid(std::string_view text) {
    return base::fail(fmt::format(
        "Invalid keystroke \"{}\". Expected a sequence of modifiers (`ctrl`, `alt`, `shift`, "
        "`fn`, `cmd`, `super`, or `win`) followed by a key, separated by `-`.",
        text));
}

// Names match in lower case only. On false `s` is unchanged, which lets key_cap_label use the call
// as a test.
bool set_modifier(Keystroke& s, std::string_view name) {
    if (name == "ctrl")
        s.ctrl = true;
    else if (name == "alt")
        s.alt = true;
    else if (name == "shift")
        s.shift = true;
    else if (name == "fn")
        s.function = true;
    else if (name == "cmd" || name == "super" || name == "win")
        s.platform = true;
    else
        return false;
    return true;
}

// The localised names of the keystroke's modifiers, in display order.
std::vector<std::string> modifier_names(const Keystroke& stroke) {
    std::vector<std::string> parts;
    if (stroke.ctrl) parts.push_back(i18n::tr("keymap-mod-ctrl"));
    if (stroke.alt) parts.push_back(i18n::tr("keymap-mod-alt"));
    if (stroke.shift) parts.push_back(i18n::tr("keymap-mod-shift"));
    if (stroke.platform) parts.push_back(i18n::tr("keymap-mod-super"));
    if (stroke.function) parts.push_back(i18n::tr("keymap-mod-fn"));
    return parts;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += '+';
        out += p;
    }
    return out;
}

QString first_upper(const std::string& key) {
    const QString text = QString::fromStdString(key);
    if (text.isEmpty()) return text;
    // A character beyond U+FFFF takes two UTF-16 units, and cutting after the first would split
    // the pair.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    // The whole upper-case form: ß shows SS.
    return text.left(first).toUpper() + text.mid(first);
}

}  // namespace

base::Result<Keystroke> parse_keystroke(std::string_view text) {
    Keystroke stroke;
    std::string_view rest = text;
    for (;;) {
        const std::size_t dash = rest.find('-');
        // A last piece of "-" is the minus key ("ctrl--"), never a separator.
        if (dash == std::string_view::npos || rest == "-") break;
        // "ctrl-" ends in its separator and "-a" starts with one; both are refused. "ctrl---"
        // fails too: once "ctrl-" is removed the rest is "--", whose first dash is at 0.
        if (dash == 0 || dash + 1 == rest.size()) return invalid(text);
        if (!set_modifier(stroke, rest.substr(0, dash))) return invalid(text);
        rest.remove_prefix(dash + 1);
    }
    // No replacement character equals a word in the table, so at most one entry applies. This
    // comes before the check below because "comma" itself would pass none of its three tests.
    for (const auto& [word, character] : kPunctuationWords)
        if (rest == word) rest = character;
    if (!named_key(rest) && function_key_number(rest) == 0 && !single_character(rest))
        return invalid(text);
    stroke.key = std::string(rest);
    return stroke;
}

std::vector<std::string_view> split_keystrokes(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        const base::utf8::Char c = base::utf8::decode(text, pos);
        pos += c.size;
        if (c.valid && base::is_white_space(c.cp)) {
            // For "ctrl-k ctrl-s" the blank at 6 closes the piece that began at 0 and moves
            // `start` to 7. A second blank there would find `at` equal to `start` and add nothing.
            if (at > start) pieces.push_back(text.substr(start, at - start));
            start = pos;
        }
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

std::string keystroke_display(const Keystroke& stroke) {
    std::vector<std::string> parts = modifier_names(stroke);
    const NamedKey* named = named_key(stroke.key);
    if (stroke.key == "enter")
        parts.emplace_back("Enter");
    else if (named && !named->message.empty())
        parts.push_back(i18n::tr(named->message));
    else
        parts.push_back(first_upper(stroke.key).toStdString());
    return joined(parts);
}

std::string keystrokes_display(std::string_view text) {
    std::string out;
    for (std::string_view piece : split_keystrokes(text)) {
        if (!out.empty()) out += ' ';
        const auto stroke = parse_keystroke(piece);
        out += stroke ? keystroke_display(*stroke) : std::string(piece);
    }
    return out;
}

std::string key_cap_label(std::string_view keys) {
    std::string out;
    for (std::string_view piece : split_keystrokes(keys)) {
        if (!out.empty()) out += ' ';
        // A bare modifier is tested first, since parse_keystroke wants a key after the modifiers
        // and would refuse "alt".
        if (Keystroke lone; set_modifier(lone, piece)) {
            out += joined(modifier_names(lone));
            continue;
        }
        const auto stroke = parse_keystroke(piece);
        out += stroke ? keystroke_display(*stroke) : std::string(piece);
    }
    return out;
}

Qt::KeyboardModifiers qt_modifiers(const Keystroke& stroke) {
    Qt::KeyboardModifiers m;
    if (stroke.ctrl) m |= Qt::ControlModifier;
    if (stroke.alt) m |= Qt::AltModifier;
    if (stroke.shift) m |= Qt::ShiftModifier;
    if (stroke.platform) m |= Qt::MetaModifier;
    if (stroke.function) m |= Qt::GroupSwitchModifier;
    return m;
}

KeyPress key_press_of(const Keystroke& stroke) {
    KeyPress press;
    press.modifiers = qt_modifiers(stroke);
    // Alt does not suppress the text: "alt-a" still carries "a".
    const bool types = !stroke.ctrl && !stroke.platform && !stroke.function;
    if (const NamedKey* named = named_key(stroke.key)) {
        press.key = named->key;
        // The window system reports shift-tab as a back-tab of its own.
        if (press.key == Qt::Key_Tab && stroke.shift) press.key = Qt::Key_Backtab;
        if (press.key == Qt::Key_Space && types) press.text = QStringLiteral(" ");
        return press;
    }
    if (const int f = function_key_number(stroke.key)) {
        // Qt numbers the function keys in sequence, so "f12" becomes Qt::Key_F1 + 11.
        press.key = Qt::Key_F1 + (f - 1);
        return press;
    }
    QString character = QString::fromStdString(stroke.key);
    // Qt names printable keys by their upper-case character.
    const QList<uint> code = character.toUcs4();
    if (!code.isEmpty()) press.key = int(QChar::toUpper(char32_t(code.front())));
    // Shift changes the text of a single lower-case letter only: "shift-a" types "A", while
    // "shift-1" keeps "1", as no keyboard layout is consulted.
    if (stroke.shift && character.size() == 1 && character.at(0).isLower())
        character = character.toUpper();
    if (types) press.text = character;
    return press;
}

KeyPress typed_key_press(char32_t character) {
    KeyPress press;
    // The key takes the upper-case form but the text keeps its own case, so "a" and "A" give the
    // same key and differ only in their text.
    press.key = int(QChar::toUpper(character));
    press.text = QString::fromUcs4(&character, 1);
    return press;
}

}  // namespace zyv::panel_kit
