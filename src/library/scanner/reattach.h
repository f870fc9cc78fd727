#pragma once
// After a scan or refresh replaced rows: playlist entries, listens and
// bookmarks are brought back to the rows that now stand for their tracks.

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Playlist entries, then listens, then bookmarks; the first error ends it.
base::Result<> reattach_track_references(sqlite::Connection& conn);

}  // namespace zyv::library
