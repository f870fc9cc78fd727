#pragma once
// The playlists panel's Headers and Art sections of its settings window, as
// rows read live from the panel. Builders keep nothing; the settings search
// leaves out rows that match neither label, description nor keywords. UI thread.

#include <optional>

#include "panel_kit/rows/settings_search.h"
#include "panels/library/settings_page.h"
#include "panels/playlists/playlists_panel.h"

namespace zyv::panels::playlists {

/// The Headers section (the kind page asks for it while `headers` is not
/// "off"); none when the search leaves it without a row.
std::optional<panel_api::SettingSection> playlists_settings_section(
    PlaylistsPanel& panel, const panel_kit::SettingsSearch& search);
/// The Art section: the cover tile switch, rounding, side and margin.
std::optional<panel_api::SettingSection> playlists_art_section(
    PlaylistsPanel& panel, const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::playlists
