#pragma once
// The copy Portable Mode makes of the data folder: into a ".part" folder
// beside the target (a leftover one removed first), databases through
// SQLite's online backup, then renamed into place only when everything was
// copied, so a folder named like the target is always a whole copy. Any
// thread.

#include <filesystem>

#include "base/result.h"

namespace zyv::settings_window {

/// Copies `from` into `to` (which must not exist) through "`to`.part"; on
/// any failure the part folder is removed and the first error returned.
base::Result<> copy_data_folder(const std::filesystem::path& from, const std::filesystem::path& to);

/// Copies the folder's entries below `to` (created): folders by their own
/// type, links to files followed, SQLite databases by backup and their
/// -wal and -shm files left out (the backup holds their pages).
base::Result<> copy_dir(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zyv::settings_window
