#pragma once
// The Workspace page: the workspace packages with their cards, the saved
// layouts with their primary and mini roles, the panel presets of the live
// workspace and the global ones, and the workspace window's composition.
// Apply and Overwrite ask first; the rest acts at once. UI thread.

#include <map>
#include <optional>
#include <string>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::core {
struct Settings;
}

namespace zyv::settings_window {

/// The field ids of the two name inputs and of the card's inputs.
inline constexpr std::string_view kWorkspaceNameField = "settings-workspace-name-placeholder";
inline constexpr std::string_view kLayoutNameField = "settings-workspace-layout-name-placeholder";
std::string card_field(std::string_view text);

/// What the page reads when the window opens: authors, layout roles and
/// the workspace window activated last.
void read_workspace_state(SettingsWindow& w, const core::Settings& settings);
void workspace_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// Package name to its card's trimmed author, for the stored packages
/// whose card names one.
std::map<std::string, std::string> stored_workspace_authors();

// ---- workspaces
void save_current_workspace(SettingsWindow& w);
void toggle_workspace_card(SettingsWindow& w, const std::string& name, bool built_in);
void save_workspace_card(SettingsWindow& w);
void delete_workspace(SettingsWindow& w, const std::string& name);
void export_workspace(SettingsWindow& w, const std::string& name);
void start_workspace_import(SettingsWindow& w);
/// The card's created and updated line; none without either date.
std::optional<std::string> card_date_line(const core::WorkspaceMeta& meta);
/// A stored "YYYY-MM-DD" as a date of the active locale; anything else as is.
std::string format_stored_date(const std::string& text);

// ---- layouts
void toggle_primary_role(SettingsWindow& w, const std::string& name);
void toggle_mini_role(SettingsWindow& w, const std::string& name);
void apply_layout(SettingsWindow& w, const std::string& name);
void delete_layout(SettingsWindow& w, const std::string& name);
void save_current_layout(SettingsWindow& w);
void export_layout(SettingsWindow& w, const std::string& name);
void start_layout_import(SettingsWindow& w);

// ---- the confirmations these raise, once confirmed
void confirm_overwrite_layout(SettingsWindow& w, const std::string& name);
void confirm_overwrite_workspace(SettingsWindow& w, const std::string& name);
void confirm_apply_workspace(SettingsWindow& w, const PendingConfirm& confirm, int choice);

}  // namespace zyv::settings_window
