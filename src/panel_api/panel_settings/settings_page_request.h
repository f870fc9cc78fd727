#pragma once
// Opening the application's settings window on a given page from a panel
// (the stations panel's Manage Stations... opens the Radio page). The page
// is kept until the settings window takes it as it opens. UI thread.

#include <optional>
#include <string>
#include <string_view>

#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

inline constexpr std::string_view kSettingsPageTarget = "zyv_panel_api::panel_settings";

/// Records `page` as the page the settings window is to show, then runs the
/// application action that opens it, from the focused item of `window`.
/// When that action is not registered, logs a warning and nothing opens.
void open_settings_page(std::string page, WindowId window);
/// The page asked for since the last call, once; none when nothing asked.
std::optional<std::string> take_requested_settings_page();

}  // namespace zyv::panel_api
