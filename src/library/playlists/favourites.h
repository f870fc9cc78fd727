#pragma once
// The Favourites playlist: the first playlist flagged favourite, made on
// demand, holding at most one entry per track.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

base::Result<std::optional<std::int64_t>> find_favourites_playlist(sqlite::Connection& conn);
/// Finds the playlist or creates "Favourites".
base::Result<std::int64_t> ensure_favourites_playlist(sqlite::Connection& conn, std::int64_t now);
/// Never creates the playlist.
base::Result<bool> is_favourite(sqlite::Connection& conn, std::int64_t track_id);
/// Track ids of its entries, no defined order, ids without a row included.
/// Never creates the playlist.
base::Result<std::vector<std::int64_t>> favourite_track_ids(sqlite::Connection& conn);
/// Adds the track or removes every entry of it. Creates the playlist in
/// either case; not atomic as a whole (the new playlist stays on failure).
base::Result<> set_favourite(sqlite::Connection& conn, std::int64_t track_id, bool on,
                             std::int64_t now);
/// Drops entries that repeat a track (the lowest entry id stays) and touches
/// the playlist when any went. Returns the rows removed; 0 without one.
base::Result<std::int64_t> dedupe_favourites(sqlite::Connection& conn, std::int64_t now);

namespace detail {
/// The duplicate delete on one playlist; returns the rows removed.
base::Result<std::int64_t> delete_repeated_entries(sqlite::Connection& conn,
                                                   std::int64_t playlist_id);
/// Sets the playlist's updated time.
base::Result<> touch_playlist(sqlite::Connection& conn, std::int64_t playlist_id, std::int64_t now);
}  // namespace detail

}  // namespace zyv::library
