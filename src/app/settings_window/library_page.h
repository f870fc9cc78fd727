#pragma once
// The Library page: its sources (folders with their figures, the add, remove,
// rescan and tool buttons, the exclusion patterns, the watch and name-folding
// switches) and the figures the window keeps for it. UI thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void library_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// Rebuilds the folder rows from the library's roots (figures kept for the
/// roots that stay), reads the saved Subsonic servers into their editors,
/// and starts the job that counts every source in the database.
void refresh_library_figures(SettingsWindow& w);

/// The exclusion field's Add (or Enter): the trimmed text checked, appended
/// unless already listed, and stored; a pattern that cannot be read sets the
/// error and keeps the field.
void add_exclude_pattern(SettingsWindow& w);
/// Removes every entry equal to `pattern` and stores the list.
void remove_exclude_pattern(SettingsWindow& w, const std::string& pattern);

/// Whether `folder` lies in the document portal below `runtime_dir`
/// (component by component); never for an empty runtime folder.
bool in_document_portal(const std::filesystem::path& folder,
                        const std::optional<std::filesystem::path>& runtime_dir);
/// The command that gives the program direct access to `folder`.
std::string portal_override_command(const std::filesystem::path& folder);

/// The field id of the exclusion input.
inline constexpr std::string_view kExcludeField = "settings-library-exclude-placeholder";

}  // namespace zyv::settings_window
