#pragma once
// The changes the settings window makes to a panel's own look and size
// limits, on copies the caller stores back whole: frame sides, linking,
// resets, and the size fields' text. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/panel/chrome.h"
#include "core/settings/appearance.h"

namespace zyv::panel_api {

enum class FrameKnob { margin, padding, border };

/// The four sides a knob's row shows: the panel's own, else the default;
/// for the border, each side whose edge is off counts as 0.
core::Sides knob_sides(const core::PanelTheme& theme, FrameKnob knob, const core::Frame& defaults);
/// Whether the row starts split: its four sides are not all equal (a NaN
/// side counts as unequal).
bool sides_split(const core::Sides& sides);
/// Whether the panel has its own value for the knob (the border also with
/// only its edges set).
bool knob_overridden(const core::PanelTheme& theme, FrameKnob knob);

/// Side 0..3 (top, right, bottom, left) of the shown sides becomes `value`,
/// any other index all four; the result is the knob's own. The border's
/// edges go: the widths say it all.
void set_frame_side(core::PanelTheme& theme, FrameKnob knob, int side, float value,
                    const core::Frame& defaults);
/// Linking: unequal shown sides all become the largest (NaN passed over);
/// equal ones are left as they are. The border's edges go either way.
void link_frame_knob(core::PanelTheme& theme, FrameKnob knob, const core::Frame& defaults);
/// The knob follows the defaults again (the border with its edges).
void reset_frame_knob(core::PanelTheme& theme, FrameKnob knob);
/// The frame section's Reset: margin, padding, rounding, border and edges.
void reset_frame(core::PanelTheme& theme);

/// A size limit as its field shows it: the number in its shortest form
/// (320 gives "320", 320.5 gives "320.5"), never with an exponent; empty
/// when unset (the field's placeholder shows).
std::string size_field_text(const std::optional<float>& limit);

/// What an edit of a size field does: the text the field keeps and, unless
/// refused, the limit to store (none clears it).
struct SizeFieldEdit {
    std::string text;
    bool refused = false;
    std::optional<float> limit;
};
/// Only the digits of `typed` and its first "." are kept; a number above 0
/// sets the limit, anything else (no digits, 0) clears it. A number too
/// large to store as a finite limit (39 digits and more before the point) is
/// refused: the field keeps `last`.
SizeFieldEdit size_field_edit(std::string_view typed, std::string_view last);

}  // namespace zyv::panel_api
