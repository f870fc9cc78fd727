#pragma once
// The metadata panel's sections of its settings window: the main section
// (source, alignments, display, cover, empty fields and the field list with
// its order) and the Rows section of the table, each row read live from the
// panel and written back through a weak handle. Rows that depend on another
// option are built only while it allows them. UI thread.

#include <optional>

#include "panel_kit/rows/settings_search.h"
#include "panels/library/setting_rows.h"
#include "panels/metadata/metadata_panel.h"

namespace zyv::panels::metadata {

/// The main section; none when the search leaves no row.
std::optional<panel_api::SettingSection> metadata_settings_section(
    MetadataPanel& panel, const panel_kit::SettingsSearch& search);

/// The Rows section while the panel shows its table; none for the sheet.
std::optional<panel_api::SettingSection> metadata_table_rows_section(
    MetadataPanel& panel, const panel_kit::SettingsSearch& search);

/// The field list editor's entries: the shown fields in their order, then
/// the hidden ones in catalogue order; keys the catalogue does not offer
/// (bpm without tempo analysis) get no entry.
std::vector<panel_api::ChecklistEntry> field_list_entries(const MetadataConfig& config);

}  // namespace zyv::panels::metadata
