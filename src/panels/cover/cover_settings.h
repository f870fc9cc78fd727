#pragma once
// The cover panel's section of its settings window: track, artwork,
// alignment, stretch, disc style, spin, and the spin's speed and ramp while
// spin is on. Each row is read live from the panel and written back through
// a weak handle. UI thread.

#include <optional>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panels::cover {

class CoverArtPanel;

/// None when the search leaves no row.
std::optional<panel_api::SettingSection> cover_settings_section(
    CoverArtPanel& panel, const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::cover
