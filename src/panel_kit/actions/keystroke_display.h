#pragma once
// How keys are shown: localised modifier names in the order Ctrl, Alt,
// Shift, Super, Fn, then the key, joined with "+" ("ctrl-shift-m" reads
// Ctrl+Shift+M in English). Resolved when called, in the language in force.
// Any thread.

#include <string>
#include <string_view>

#include "panel_kit/actions/key_chord.h"

namespace zyv::panel_kit {

/// One chord.
std::string keystroke_display(const keys::Chord& chord);
/// A whole keystroke text: each chord shown, or written as it stands when
/// it does not parse, joined with one blank.
std::string chord_label(std::string_view text);

}  // namespace zyv::panel_kit
