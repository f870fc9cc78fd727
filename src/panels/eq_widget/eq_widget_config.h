#pragma once
// The saved configuration of the equaliser widget (kind "eq widget"): what
// a click does, what it draws and whether the icon counts the bands off
// flat.

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::eq_widget {

struct EqWidgetConfig {
    core::PanelChrome chrome;
    core::EqClick click = core::EqClick::open;
    core::EqReadout readout = core::EqReadout::both;
    bool badge = true;
    ZYV_RECORD(EqWidgetConfig)
};

inline constexpr std::string_view kEqWidgetConfigType = "zyv_panels::eq_widget::EqWidgetConfig";

base::Result<EqWidgetConfig> eq_widget_config_from_json(const core::Json& value);

}  // namespace zyv::panels::eq_widget
