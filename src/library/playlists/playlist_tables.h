#pragma once
// The playlist tables in their first form; the last action of ladder step 1.

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Creates `playlists`, `playlist_tracks` and `playlist_tracks_list` when
/// missing, drops a UNIQUE clause an old `playlist_tracks` carried (rows and
/// ids kept) and adds `playlists.favourite` when missing.
base::Result<> create_playlist_tables(sqlite::Connection& conn);

}  // namespace zyv::library
