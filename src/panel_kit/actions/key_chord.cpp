/*
 * Turns keystroke text into chords and puts typed keys into the same form, so that the two can be
 * compared. A text is split at white space, then each piece loses its modifier prefixes one by one
 * until the key is left, which must be a known name or a single character. One bad piece fails the
 * whole text, so a caller never gets half a sequence. The functions keep no state between calls.
 */
#include "panel_kit/actions/key_chord.h"

#include <array>
#include <charconv>

#include "base/utf8.h"

namespace zyv::panel_kit::keys {
namespace {

constexpr std::array<std::string_view, 15> kNamedKeys = {
    "space", "tab",    "enter",    "escape", "backspace", "delete", "insert", "home",
    "end",   "pageup", "pagedown", "up",     "down",      "left",   "right"};

struct ModifierName {
    std::string_view name;
    Modifier flag;
};
constexpr std::array<ModifierName, 5> kModifierNames = {{
    {"ctrl", kCtrl},
    {"alt", kAlt},
    {"shift", kShift},
    {"super", kSuper},
    {"fn", kFn},
}};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Takes "f1" to "f35" only. The number must use up the rest of the text and not start with 0, so
// "f5x" and "f05" fail; a lone "f" is too short and stays a letter.
bool is_function_key(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'f') return false;
    int n = 0;
    auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
    return ec == std::errc() && end == key.data() + key.size() && n >= 1 && n <= 35 &&
           key[1] != '0';
}

bool is_valid_key(std::string_view key) {
    if (key.empty()) return false;
    if (is_named_key(key)) return true;
    // One well-formed character.
    const base::utf8::Char c = base::utf8::decode(key, 0);
    // The decoded character must fill the whole key, which refuses unknown names such as "foo".
    if (!c.valid || c.size != key.size()) return false;
    if (c.size == 1) {
        // Printable ASCII, but an upper-case letter would say Shift twice.
        if (c.cp <= 0x20 || c.cp == 0x7F) return false;
        return !(c.cp >= 'A' && c.cp <= 'Z');
    }
    return true;
}

}  // namespace

bool is_named_key(std::string_view key) {
    for (std::string_view name : kNamedKeys)
        if (key == name) return true;
    return is_function_key(key);
}

std::optional<Chord> parse_chord(std::string_view text) {
    Chord chord;
    // Modifiers are taken while a "-" follows with something after it, so the
    // key itself may be "-" ("ctrl--").
    for (;;) {
        const std::size_t dash = text.find('-');
        // In "ctrl--" the first dash has text after it, so "ctrl" is taken; the "-" left has its
        // dash at 0 and becomes the key. "ctrl-" stops here whole and then fails as a key.
        if (dash == std::string_view::npos || dash == 0 || dash + 1 >= text.size()) break;
        const std::string_view name = text.substr(0, dash);
        bool known = false;
        for (const auto& m : kModifierNames) {
            if (name == m.name) {
                // Flags are combined, so order and repeats make no difference.
                chord.modifiers |= m.flag;
                known = true;
                break;
            }
        }
        if (!known) return std::nullopt;
        text.remove_prefix(dash + 1);
    }
    if (!is_valid_key(text)) return std::nullopt;
    chord.key = std::string(text);
    return chord;
}

std::vector<std::string_view> keystroke_pieces(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_space(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !is_space(text[i])) ++i;
        // Trailing white space leaves an empty piece, which is dropped. The pieces are views into
        // the caller's text and must not outlive it.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::optional<std::vector<Chord>> parse_keystroke(std::string_view text) {
    std::vector<Chord> chords;
    for (std::string_view piece : keystroke_pieces(text)) {
        auto chord = parse_chord(piece);
        if (!chord) return std::nullopt;
        chords.push_back(std::move(*chord));
    }
    if (chords.empty()) return std::nullopt;
    return chords;
}

Chord typed_chord(std::string key, std::uint8_t modifiers) {
    if (!is_named_key(key)) {
        const bool letter = key.size() == 1 && key[0] >= 'a' && key[0] <= 'z';
        // Ctrl and Shift with "+" come in as 5 and leave as 1; "m" and "tab" keep their Shift.
        if (!letter) modifiers &= static_cast<std::uint8_t>(~kShift);
    }
    return Chord{std::move(key), modifiers};
}

}  // namespace zyv::panel_kit::keys
