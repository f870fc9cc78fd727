#pragma once
// The kind pages of the drawer and overlay panels as settings rows: each with its
// message id, texts, control, shown value and a setter that writes the live
// panel. Rows a running settings search does not admit are left out; a
// page without rows is none. Read anew at each call. UI thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panels {

namespace drawer {
class DrawerPanel;
}
namespace overlay {
class OverlayPanel;
}

std::optional<std::vector<panel_api::SettingRow>> drawer_page(
    drawer::DrawerPanel& panel, const panel_kit::SettingsSearch& search);
std::optional<std::vector<panel_api::SettingRow>> overlay_page(
    overlay::OverlayPanel& panel, const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels
