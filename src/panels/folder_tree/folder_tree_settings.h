#pragma once
// The folder tree's sections of its settings page (Tracking, Search, Filter
// and the look rows) as rows read live from the panel. Builders keep
// nothing; the settings search leaves out rows that match neither label,
// description nor keywords, and a section left without rows. UI thread.

#include <vector>

#include "panel_kit/rows/settings_search.h"
#include "panels/folder_tree/folder_tree_panel.h"
#include "panels/library/setting_rows.h"

namespace zyv::panels::folder_tree {

std::vector<panel_api::SettingSection> folder_tree_settings_sections(
    FolderTreePanel& panel, const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::folder_tree
