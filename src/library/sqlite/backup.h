#pragma once
// Copying a live SQLite database through SQLite's online backup, so a copy
// taken while another connection writes (write-ahead log included) is one
// consistent state of the database, never a torn file. Any thread.

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace zyv::library::sqlite {

/// Copies the database at `from` into a new file at `to` (replaced when it
/// exists), pages and all, waiting up to 5 s whenever a writer holds it.
base::Result<> backup_database(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether the file starts with SQLite's header ("SQLite format 3").
bool is_sqlite_file(const std::filesystem::path& path);

}  // namespace zyv::library::sqlite
