#pragma once
// The walls' sections of the panel settings window: Tiles on the Appearance
// page; Grouping (artists), Picking (artists, genres), Search, Tracking and
// Dimming on the Behavior page; the Layout page of their own. Also the art
// view's Dimming section, which shares the album wall's rows. Builders keep
// nothing: each call reads the panel's live values, and the settings search
// leaves out rows that match neither label, description nor keywords (and
// sections left without rows). UI thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel_kit/rows/settings_search.h"
#include "panels/library/setting_rows.h"
#include "panels/library/shared/content_sections.h"

namespace zyv::panels::grid {

using panel_api::KindPage;
using panel_api::SettingSection;

// Each wall's own builders of these pages are declared with the walls'
// base (wall_panel.h), which hands them out.
std::vector<KindPage> wall_kind_pages();

/// What the art view hands its Dimming section: its four values with their
/// setters, each writing the view's own configuration.
struct DimmingValues {
    library::PanelSwitch dim_playing;
    float dim = 60;  // percent
    std::function<void(float)> set_dim;
    library::PanelSwitch desaturate_playing;
    library::PanelSwitch dim_always;
};

/// The album wall's four dimming rows with the art view's descriptions, in
/// a section titled `title_id` with `icon`; none when the search leaves no
/// row.
std::optional<SettingSection> art_dimming_section(const DimmingValues& values, std::string title_id,
                                                  std::string icon,
                                                  const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::grid
