#pragma once
// The workspace packages on disk and built in: the list the menus and the
// settings page show, finding, reading, loading, importing, saving and
// deleting packages, the package of the live look, the settings store's
// migration writer and the panel presets other packages offer. Stored
// packages are files `<packages folder>/<stem>.json`; the eight built-in ones
// are compiled in. No state besides the recent writes: every query reads the
// folder afresh. UI thread unless said otherwise; nothing here shows
// anything.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/workspace.h"

namespace zyv::core {
struct Settings;
}

namespace zyv::workspaces {

/// One row of the package list.
struct WorkspaceEntry {
    std::string title;
    std::optional<std::string> preview_dark;  // asset paths, built-in packages only
    std::optional<std::string> preview_light;
    /// What look-ups use: a stored file's stem, a built-in package's name.
    std::string name;
    std::optional<std::filesystem::path> path;  // stored packages only
    std::optional<std::string> author;          // built-in packages only
    bool builtin = false;
    bool operator==(const WorkspaceEntry&) const = default;
};

/// The slug of computed message ids: ASCII letters and digits lower-cased,
/// every run of anything else one "-", none at the ends. "Llama (Klangor)"
/// gives "llama-klangor".
std::string workspace_slug(std::string_view name);

/// The name a package is shown by: a built-in package's title in the language
/// in force ("(Default)" reads "(Standard)" in German), any other name, and a
/// stored package that shadows a built-in one, as it stands. The name itself
/// stays what files and look-ups use.
std::string workspace_title(std::string_view name);

/// The built-in packages that read (version 1 or lower, a name or a stem),
/// sorted by name bytewise.
std::vector<WorkspaceEntry> builtin_workspace_entries();
/// Every `*.json` entry of `folder` with a non-blank stem, sorted by stem
/// bytewise; no file is opened. An unreadable folder gives none.
std::vector<WorkspaceEntry> scan_workspace_folder(const std::filesystem::path& folder);
/// The built-in entries, then the stored ones of the packages folder.
std::vector<WorkspaceEntry> list_workspaces();

/// packages folder / safe stem of `name` (fallback "workspace") ".json".
std::filesystem::path default_workspace_path(std::string_view name);
/// The first scanned entry of `folder` named `name`, else the default path
/// in `folder`.
std::filesystem::path workspace_by_name(const std::filesystem::path& folder, std::string_view name);

/// The stored package at `path`; none when it cannot be read, does not parse
/// or is of a newer format. A blank name becomes the file stem.
std::optional<core::WorkspaceBundle> read_workspace_package(const std::filesystem::path& path);
/// The stored package of that name, else the built-in one; a stored package
/// shadows a built-in one of the same name.
std::optional<core::WorkspaceBundle> load_workspace_package(std::string_view name);
/// Whether the package that name loads is a stored one (which shadows a
/// built-in package of the same name).
bool workspace_is_stored(std::string_view name);
/// The package `read_workspace_entry` gives for a stored entry with the
/// entry's name; none for a built-in entry or a file that does not read.
std::optional<std::pair<core::WorkspaceBundle, std::string>> read_workspace_entry(
    const WorkspaceEntry& entry);

/// The live look as a package named `name`, its card completed from the
/// stored package of that name. Writes nothing.
core::WorkspaceBundle snapshot_workspace_package(std::string_view name,
                                                 const core::Settings& settings);

/// Writes the package into `folder` as `<stem>.json` (atomically, "$schema"
/// first), after bringing the schema file beside `folder` up to date when its
/// text differs. Returns whether the package file was written; failures are
/// logged.
bool save_workspace_bundle(const std::filesystem::path& folder,
                           const core::WorkspaceBundle& bundle);
/// Removes the stored package of that name; a missing file is no error.
void delete_workspace_package(std::string_view name);
/// The package in any file, ready to be saved: every local shader path
/// dropped, its name numbered " (n)" until neither the name nor its file stem
/// is taken by a listed package. Writes nothing.
std::optional<core::WorkspaceBundle> import_workspace_package(const std::filesystem::path& path);

/// The settings store's writer during its one-time split: saves the package
/// under its file name unless the same package is there already; a package
/// of another name in that file makes this one "<stem> (n)". May run inside a
/// settings load: it writes files and never the settings.
void write_migrated_workspace(core::WorkspaceBundle bundle);

/// Moves packages kept as `<name>/workspace.json` (an earlier form of the
/// packages folder) to `<name>.json`, when that file is free, and removes
/// the emptied folders. Logs what it cannot move.
void move_folder_packages(const std::filesystem::path& folder);

/// The panel presets of kind `kind` in the stored packages other than the
/// live one, with (package name, preset) in list and package order; pool
/// shaders they name are made inline.
std::vector<std::pair<std::string, core::PanelPreset>> other_workspace_panel_presets(
    std::string_view kind);

}  // namespace zyv::workspaces
