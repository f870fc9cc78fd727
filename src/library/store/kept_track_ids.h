#pragma once
// Ladder step 28: track ids are never handed out again. Listens, playlist
// entries, bookmarks and the saved queue keep the id of a track whose row
// was removed; SQLite's default is one more than the largest id left, so a
// folder removed and added back gave those ids to other files.

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Rebuilds `tracks` with AUTOINCREMENT (its columns, indexes, triggers and
/// the rows of tables that refer to it kept as they are) and starts the
/// counter above every track id the file still names. Runs inside the
/// ladder's transaction.
base::Result<> keep_track_ids(sqlite::Transaction& tx);

}  // namespace zyv::library
