#pragma once
// The history panel's section of its settings window (view, the never-played
// sort and direction, columns, headings, stripes) as rows read live from the
// panel, and its three built-in presets. Builders keep nothing; the settings
// search leaves out rows that match neither label, description nor keywords.
// UI thread.

#include <optional>
#include <string>
#include <vector>

#include "panel_kit/rows/settings_search.h"
#include "panels/history/history_panel.h"
#include "panels/library/settings_page.h"

namespace zyv::panels::history {

/// None when the search leaves the section without a row.
std::optional<panel_api::SettingSection> history_settings_section(
    HistoryPanel& panel, const panel_kit::SettingsSearch& search);

struct HistoryPreset {
    std::string name_id;
    HistoryConfig config;
};
/// Timeline, Charts and Discover, each made anew from the default record.
std::vector<HistoryPreset> history_presets();

}  // namespace zyv::panels::history
