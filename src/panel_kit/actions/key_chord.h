#pragma once
// Keystroke texts: chords separated by white space, each chord zero or more
// modifiers (ctrl, alt, shift, super, fn) and a key joined by "-":
// "ctrl-shift-m", "ctrl--", "ctrl-,", "shift-tab", "space". Plain C++; any
// thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_kit::keys {

enum Modifier : std::uint8_t {
    kCtrl = 1,
    kAlt = 2,
    kShift = 4,
    kSuper = 8,
    kFn = 16,
};

struct Chord {
    /// A key name ("space", "f1", "left") or the one character a symbol or
    /// letter key types ("m", ",", "+"); letters are lower case.
    std::string key;
    std::uint8_t modifiers = 0;

    bool has(Modifier m) const { return (modifiers & m) != 0; }
    bool operator==(const Chord&) const = default;
};

/// One chord; none when a modifier name is unknown, the key is empty, or
/// the key is a name this program does not know ("ctrl-foo", "Ctrl-m").
std::optional<Chord> parse_chord(std::string_view text);
/// Every chord of a text; none when it has no chord or one fails.
std::optional<std::vector<Chord>> parse_keystroke(std::string_view text);
/// The chords of a text as written, split at white space.
std::vector<std::string_view> keystroke_pieces(std::string_view text);

/// Whether the key is a named key ("space", "tab", "f5"), for which Shift
/// counts; typed symbols match by character whatever Shift did.
bool is_named_key(std::string_view key);

/// Normalises a typed chord the way bindings are matched: a symbol's Shift
/// is dropped ("+" is Shift with "=" on one layout and a key of its own on
/// another).
Chord typed_chord(std::string key, std::uint8_t modifiers);

}  // namespace zyv::panel_kit::keys
