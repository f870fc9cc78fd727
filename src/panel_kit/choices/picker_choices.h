#pragma once
// The two choice lists many pickers offer at once: the installed font
// families and the built-in icons. Each is built on the first call (a
// caller that comes while it is built waits) and shared for the life of the
// process: fonts installed later appear after a restart. Only the font
// list's default entry changes, with the language. Any thread.

#include <span>
#include <string>

#include "panel_kit/search_picker/picker_item.h"

namespace zyv::panel_kit {

/// The font list of these family names: first "Default" (no value: the
/// default font), then the names sorted and without repeats, each as label
/// and value. A family named "Default" is listed again in its sorted place.
PickerItems build_font_choices(std::span<const std::string> families);

/// The font list of the text system's families, its default entry in the
/// language now in force: the same list while the language stays.
PickerItems font_choices();

/// The 133 built-in icons in catalogue order: the catalogue's label, the
/// path as value and icon, and as keywords the name, then its "-" pieces
/// (a one-word name is its own piece).
PickerItems icon_choices();

}  // namespace zyv::panel_kit
