#pragma once
// Keystroke texts of key bindings: modifiers and a key joined by "-"
// ("ctrl-shift-m", "ctrl--", "shift-f1", "escape"); a binding's keys are one
// or more of them separated by white space. Parsing, the display text, and
// the key event a keystroke stands for. Parsing and display run on any thread.

#include <QString>
#include <Qt>

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::panel_kit {

struct Keystroke {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool platform = false;  // "cmd", "super" or "win": the Super key here
    bool function = false;  // "fn"
    /// One character ("a", ",", "-", "é") or a key's name ("escape",
    /// "pageup", "f12"). Named punctuation ("comma") is kept as its character.
    std::string key;

    friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

/// One keystroke. Modifier names are ctrl, alt, shift, fn, cmd, super and win;
/// the key is one character or one of the named keys. The error names the
/// text: "Invalid keystroke \"ctrl-\". Expected a sequence of modifiers ...".
base::Result<Keystroke> parse_keystroke(std::string_view text);

/// The pieces of a binding's keys: `text` split at Unicode white space, empty
/// pieces dropped. The views point into `text`.
std::vector<std::string_view> split_keystrokes(std::string_view text);

/// What the keymap and menus show for a keystroke: the localised modifier
/// names (Ctrl, Alt, Shift, Super, Fn in that order), then the key (named keys
/// localised, "enter" as Enter, others with their first letter in upper
/// case), joined by "+": "ctrl-shift-m" shows Ctrl+Shift+M.
std::string keystroke_display(const Keystroke& stroke);
/// A binding's whole keys text shown: each keystroke as above, or written as
/// it stands when it does not parse, joined with one blank.
std::string keystrokes_display(std::string_view text);
/// The text of a key cap that names keys written as bindings write them
/// ("ctrl-p", "shift-enter", "left"): what the menus and the keymap show for
/// them in the language in force, so a hint and a menu never name one key
/// two ways. A lone modifier ("alt") reads as its localised name.
std::string key_cap_label(std::string_view keys);

/// The key event a keystroke stands for, as the window system would deliver
/// it: the Qt key, its modifiers and the text it types (none while ctrl, the
/// platform key or fn is held, and none for named keys other than space).
struct KeyPress {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
KeyPress key_press_of(const Keystroke& stroke);
/// The key event that types one character: the character as key and text,
/// no modifiers.
KeyPress typed_key_press(char32_t character);

/// The Qt modifiers of a keystroke's five flags. Linux has no fn modifier (the
/// keyboard resolves fn itself), so fn travels as Qt's group-switch modifier,
/// which the bindings use for nothing else.
Qt::KeyboardModifiers qt_modifiers(const Keystroke& stroke);

}  // namespace zyv::panel_kit
