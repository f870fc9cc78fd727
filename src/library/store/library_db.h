#pragma once
// library.db: opening a connection and bringing the file to the current schema.

#include <filesystem>
#include <span>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/store/migration.h"

namespace zyv::library {

/// Schema version of a fully migrated library.db.
inline constexpr int kLibrarySchemaVersion = 28;

/// Opens (creating when missing) library.db: WAL, synchronous NORMAL,
/// foreign keys on, 5 s busy timeout. Never migrates. Call on the thread that
/// will use the connection; never share it between threads.
base::Result<sqlite::Connection> open_library_connection(const std::filesystem::path& path);

/// The steps of library.db, in version order.
std::span<const MigrationStep> library_ladder();

/// Resets every row's file stamp so the next scan re-reads every file.
base::Result<> force_rescan_hook(sqlite::Transaction& tx);

/// Runs library_ladder() with force_rescan_hook, then adds the indexes that
/// files of the current version lack: made before them, or the tag index a
/// first scan had set aside when the program ended (TagIndexSetAside).
base::Result<> migrate_library_db(sqlite::Connection& conn);

/// Creates the tag index (title, artist, album) where it is missing.
base::Result<> ensure_tag_index(sqlite::Connection& conn);

}  // namespace zyv::library
