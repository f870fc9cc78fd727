#pragma once
// The biography panel's section of its settings window: which track it
// follows, then the content rows (name source, header, rotation, background,
// origin, stats, tags, top tracks, similar artists), each read live from the
// panel and written back through a weak handle. Rows that depend on another
// option are built only while it allows them. UI thread.

#include <optional>

#include "panel_kit/rows/settings_search.h"
#include "panels/biography/biography_panel.h"
#include "panels/library/setting_rows.h"

namespace zyv::panels::biography {

/// None when the search leaves no row.
std::optional<panel_api::SettingSection> biography_settings_section(
    BiographyPanel& panel, const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::biography
