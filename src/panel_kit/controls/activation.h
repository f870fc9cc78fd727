#pragma once
// The keys that run a focused control's action (besides a left-button press
// on it): a bare Enter or Space. Every control of the kit asks, so it is
// answered once. Pure; any thread.

#include <string_view>

#include "panel_kit/slider/strip_gesture.h"  // KeyMods

namespace zyv::panel_kit {

/// Enter or Space (the framework's key names "enter", "space") with none of
/// control, alt, shift, the platform key or the function key held.
bool activates_control(std::string_view key_name, KeyMods mods);

}  // namespace zyv::panel_kit
