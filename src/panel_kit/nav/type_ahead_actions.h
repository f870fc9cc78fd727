#pragma once
// The actions a navigable panel answers while a phrase exists: the next and
// the previous match of what was typed (bound by the keymap to Tab and
// Shift+Tab in the "TypeAheadCycle" context).

namespace zyv::panel_kit {

inline constexpr const char* kTypeAheadNext = "zyv::TypeAheadNext";
inline constexpr const char* kTypeAheadPrev = "zyv::TypeAheadPrev";

/// Registers both actions once; later calls do nothing. UI thread.
void register_type_ahead_actions();

}  // namespace zyv::panel_kit
