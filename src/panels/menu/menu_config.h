#pragma once
// The saved configuration of the menu panel (kind "menu"): where its one
// button sits.

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::menu {

struct MenuConfig {
    core::PanelChrome chrome;
    core::Align align = core::Align::left;
    ZYV_RECORD(MenuConfig)
};

inline constexpr std::string_view kMenuConfigType = "zyv::panels::menu::MenuConfig";

base::Result<MenuConfig> menu_config_from_json(const core::Json& value);

}  // namespace zyv::panels::menu
