#pragma once
// What the workspace keeps outside its window, done here until the workspace
// exists: saved workspace packages in the data folder (the writer the settings
// store's one-time split uses), the kept state of a main window closed while
// the program runs on, and the state the workspace stores on the way out.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/windows.h"
#include "core/settings/workspace.h"

namespace zyv::startup {

/// Writes `bundle` as `<package>/workspace.json` ("$schema" first, pointing at
/// "../schemas/workspace.schema.json"), atomically, then rewrites
/// `<package>/../schemas/workspace.schema.json`. Failures are logged only.
void save_workspace_bundle(const std::filesystem::path& package,
                           const core::WorkspaceBundle& bundle);

/// The settings store's workspace writer: saves `bundle` as a package of the
/// data folder's workspaces folder named after it (safe_file_stem, fallback
/// "workspace"). A package of that file name that carries the same name is
/// left alone; one that carries another name makes this one "<name> (n)", the
/// smallest n from 2 that no stored package uses.
void store_workspace_package(core::WorkspaceBundle bundle);

/// The panel presets of kind `kind` saved in the workspace packages other than
/// the live one: packages in ascending byte order of their folder names, each
/// preset paired with the name its package carries (the folder name when it
/// carries none). The live workspace's own package, an unreadable folder or
/// package, and presets of any other kind contribute nothing.
std::vector<std::pair<std::string, core::PanelPreset>> other_workspace_presets(
    const std::string& kind);

/// The state of a main window that closed while the program runs on. The
/// workspace defines what it carries; today that is the window's geometry.
struct KeptMainWindow {
    core::WindowState window;
};

/// Leaves `kept` in the process-wide slot, replacing what was there. UI thread.
void keep_main_window_state(KeptMainWindow kept);
/// Takes the kept state out of the slot, emptying it.
std::optional<KeptMainWindow> take_kept_main_window();

/// The workspace's state on the way out, as far as it exists: the main
/// window's geometry goes to windows.json. Writes through the settings store,
/// so state files that are missing appear as well.
void store_main_window_state(const core::WindowState& main);

}  // namespace zyv::startup
