#pragma once
// The Workspace page's files: a stored workspace or a saved layout written
// to a file the user picked, and a layout read back from one. Exports round
// their layouts' numbers to single precision so the files hold short
// numbers, and are written atomically; a failed write is logged. UI thread.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "core/settings/workspace.h"

namespace zyv::settings_window {

/// Every floating-point number of `value` becomes the shortest decimal of
/// its single-precision value; integers and the rest stay.
void round_layout_floats(core::Json& value);

/// The export text of a package: its record without "$schema", each
/// layout's dump rounded, two-space indented, no final newline.
std::string workspace_export_text(core::WorkspaceBundle bundle);
/// The export text of a layout's dump, rounded the same way.
std::string layout_export_text(core::Json dump);

/// Writes `text` to `path` atomically; a failure is logged as a warning
/// with the path and the reason. `what` names the export in the log.
bool write_export(const std::filesystem::path& path, const std::string& text,
                  std::string_view what);
/// Logs the warning of a workspace export heavier than 4 MiB.
void warn_heavy_export(std::string_view name, std::size_t bytes);

/// Whether a saved layout has exactly that name.
bool layout_name_taken(std::string_view name);
/// `name`, else `name (2)`, `name (3)` … whichever no saved layout has.
std::string unique_layout_name(const std::string& name);

/// Reads a dock state file and saves it as a new layout named after the
/// file (made unique, "imported" for a blank name), its panel shaders'
/// local paths dropped. False, saving nothing, for a file that is not
/// readable, not JSON or not a dock state.
bool import_layout_file(const std::filesystem::path& path);

}  // namespace zyv::settings_window
