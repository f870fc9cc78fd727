#pragma once
// The library panel's own pieces of the settings row model: the header
// editors' rows and the query section every query-driven panel shares. The
// model itself is the panel settings window's. Builders keep nothing; UI
// thread.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/panel/panel_enums.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/library/columns/library_config.h"

namespace zyv::panels::library {

using panel_api::ChecklistEntry;
using panel_api::choice;
using panel_api::choice_of;
using panel_api::KindPage;
using panel_api::SectionBuilder;
using panel_api::SettingChoice;
using panel_api::SettingRow;
using panel_api::SettingSection;
using panel_api::slider;
using panel_api::toggle;

/// The header pieces in their canonical order, for the header editors.
std::span<const panel_api::PieceRow<core::HeadPiece>> head_piece_table();

/// Makes `row` a header editor with `key` and at most `limit` lines.
void head_editor(SettingRow& row, std::string key, std::size_t limit);

/// The query rows every query-driven panel shares (its search box, the
/// source its query reads), appended as the "query-search" section when a
/// row passes the search. `described` gives each row its description.
void query_search_section(std::vector<SettingSection>& out, const panel_kit::SettingsSearch& search,
                          bool search_shown, core::QuerySource source,
                          std::function<void(bool)> set_search,
                          std::function<void(core::QuerySource)> set_source,
                          bool described = false);

}  // namespace zyv::panels::library
