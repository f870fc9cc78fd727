#pragma once
// The library panel's sections of the panel settings window: Rows, Headers
// and Art on the Appearance page; Search, grouping of results, Tracking and
// click-to-sort on the Behavior page; the Layout and View pages of its own.
// Builders keep nothing: every call reads the panel's live values, and the
// settings search leaves out rows that match neither label, description nor
// keywords (and sections left without rows). UI thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_kit/rows/settings_search.h"
#include "panels/library/library_panel.h"
#include "panels/library/setting_rows.h"

namespace zyv::panels::library {

std::vector<SettingSection> library_appearance_sections(LibraryPanel& panel,
                                                        const panel_kit::SettingsSearch& search);
std::vector<SettingSection> library_behavior_sections(LibraryPanel& panel,
                                                      const panel_kit::SettingsSearch& search);
/// "Layout" gives the layout section; any other name the columns section.
std::vector<SettingSection> library_kind_page(LibraryPanel& panel, std::string_view name,
                                              const panel_kit::SettingsSearch& search);
std::vector<KindPage> library_kind_pages();

/// The column checklist of the Columns row: catalogue order, without bpm
/// while tempo analysis is off and without similar while acoustic analysis
/// is off; `checked` when the table shows it.
std::vector<ChecklistEntry> column_checklist(const LibraryPanel& panel);

}  // namespace zyv::panels::library
