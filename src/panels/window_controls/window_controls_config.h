#pragma once
// The saved configuration of the window controls panel (kind "window
// controls"): which window buttons show and in which order, their style,
// whether the pin shows only on the mini layout, and the row's alignment.
// Read through a form that also knows the older pin and mini switches.

#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panel_api/arrangement/toggle_chips.h"

namespace zyv::panels::window_controls {

using core::WindowControl;

struct WindowControlsConfig {
    core::PanelChrome chrome;
    core::ChromeStyle style = core::ChromeStyle::icons;
    std::vector<WindowControl> items{WindowControl::minimize, WindowControl::maximize,
                                     WindowControl::close};
    bool pin_mini_only = false;
    core::Align align = core::Align::left;
    ZYV_RECORD(WindowControlsConfig)
};

struct WindowControlsDump {
    core::PanelChrome chrome;
    core::ChromeStyle style = core::ChromeStyle::icons;
    std::optional<std::vector<WindowControl>> items;
    bool pin_mini_only = false;
    core::Align align = core::Align::left;
    bool mini = false;
    core::PinMode pin = core::PinMode::hide;
    ZYV_RECORD(WindowControlsDump)
};

inline constexpr std::string_view kWindowControlsConfigType =
    "zyv::panels::window_controls::WindowControlsConfig";

std::span<const panel_api::PieceRow<WindowControl>> window_control_pieces();
/// The three window buttons in a style's own order.
std::vector<WindowControl> style_button_order(core::ChromeStyle style);

WindowControlsConfig window_controls_default();
/// The mini toggle alone, at the left: the preset of the "mini toggle" name.
WindowControlsConfig mini_toggle_preset();
WindowControlsConfig window_controls_from_dump(WindowControlsDump dump);
base::Result<WindowControlsConfig> window_controls_config_from_json(const core::Json& value);

/// Switches the style; the window buttons are re-laid in the new style's
/// order only while they stand in the old style's order.
void switch_style(WindowControlsConfig& config, core::ChromeStyle style);

}  // namespace zyv::panels::window_controls
