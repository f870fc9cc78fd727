#pragma once
// The saved configurations of the drag anchor (kind "drag anchor") and the
// theme toggle (kind "theme toggle"): where their one control sits. The
// spacer keeps the chrome alone (core::SpacerConfig).

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::utility {

struct DragAnchorConfig {
    core::PanelChrome chrome;
    core::Align align = core::Align::left;
    ZYV_RECORD(DragAnchorConfig)
};

struct ThemeToggleConfig {
    core::PanelChrome chrome;
    core::Align align = core::Align::left;
    ZYV_RECORD(ThemeToggleConfig)
};

inline constexpr std::string_view kSpacerConfigType = "zyv_panels::spacer::SpacerConfig";
inline constexpr std::string_view kDragAnchorConfigType =
    "zyv_panels::drag_anchor::DragAnchorConfig";
inline constexpr std::string_view kThemeToggleConfigType =
    "zyv_panels::theme_toggle::ThemeToggleConfig";

base::Result<core::SpacerConfig> spacer_config_from_json(const core::Json& value);
base::Result<DragAnchorConfig> drag_anchor_config_from_json(const core::Json& value);
base::Result<ThemeToggleConfig> theme_toggle_config_from_json(const core::Json& value);

}  // namespace zyv::panels::utility
