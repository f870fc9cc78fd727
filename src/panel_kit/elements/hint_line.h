#pragma once
// Hint lines: running text with key names set off as chips ("Press [Enter]
// to rename the panel"). The line is a wrapping row; each word of a text
// piece is an element of its own so the row wraps between words, while a
// key name stays one chip whatever it holds. Pure; any thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_kit {

enum class HintKind { text, key };

struct HintSegment {
    HintKind kind = HintKind::text;
    std::string text;  // already translated; key names as they are
};

/// One child of the line: a word, or a key chip. An attached word stands
/// against what comes before it, with no gap: the closing mark a text opens
/// with (", or" after a key chip reads "[Right], or", not "[Right] , or").
struct HintElement {
    bool chip = false;
    std::string text;
    bool attached = false;
    friend bool operator==(const HintElement&, const HintElement&) = default;
};

/// The children of a line, in order: every text segment split at Unicode
/// white space (empty pieces dropped), every key segment as one chip. Only
/// white space parts words, so a mark a text opens with (", or") is a word
/// of its own and never changes the chip or word before it; a closing mark
/// (a comma, a full stop, a colon, a semicolon, a closing bracket and their
/// kin) that opens a text without a space before it is attached.
std::vector<HintElement> hint_elements(std::span<const HintSegment> segments);

/// The key cap of Control with `key` (written as bindings write keys: "p",
/// ",", "shift-x", "enter"), in the language in force as the menus show it:
/// Ctrl+Shift+X in English, Strg+Umschalt+X in German. An empty key gives
/// the modifier and the "+" alone.
std::string ctrl_shortcut_label(std::string_view key);

}  // namespace zyv::panel_kit
