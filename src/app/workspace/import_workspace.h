#pragma once
// Import Workspace: the file chooser for one package file, then the import
// itself, which saves the package into the collection and offers it in the
// window's "Imported" apply dialog. UI thread.

#include <filesystem>
#include <optional>

namespace zyv::workspace {

class Workspace;

/// Installs the operation behind `zyv::ImportWorkspace` and its menu row.
void install_import_workspace_target();
/// The chooser's answer (none: cancelled): read as a package, saved into
/// the packages folder and offered in `workspace`'s Imported apply dialog.
/// A file that is no package ends it without a word, as a cancel does.
void import_workspace_file(Workspace& workspace, const std::optional<std::filesystem::path>& path);

}  // namespace zyv::workspace
