#pragma once
// The entries of playlists: append, move, remove, read, and the relink that
// re-attaches entries to track rows after the library changed. Entries are
// ordered by (position, id).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/playlists/list_rows.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// A local track of a playlist, with the track row's current values.
struct PlaylistExportRow {
    std::string path, title, artist;
    std::int64_t duration_ms = 0;
    friend bool operator==(const PlaylistExportRow&, const PlaylistExportRow&) = default;
};

/// Appends the tracks in order and returns the new entry ids. Ids without a
/// row are skipped, as are 'unknown' tracks unless the playlist is a
/// favourite one. The Favourites playlist keeps one entry per track (the
/// returned ids are the surviving ones). One transaction; touches the
/// playlist even when nothing was added.
base::Result<std::vector<std::int64_t>> add_to_playlist(sqlite::Connection& conn,
                                                        std::int64_t playlist_id,
                                                        std::span<const std::int64_t> track_ids,
                                                        std::int64_t now);
/// Moves the entries, from whatever playlists hold them, into the target as
/// one block just before `before` (at the end when it is none or not one of
/// the target's other entries), then numbers the target's entries 0, 1, ...
/// One transaction; touches the target, then each source playlist.
base::Result<> move_playlist_entries(sqlite::Connection& conn, std::int64_t target_playlist_id,
                                     std::span<const std::int64_t> entry_ids,
                                     std::optional<std::int64_t> before, std::int64_t now);
/// Deletes the entries and touches each playlist that lost one. One transaction.
base::Result<> remove_playlist_entries(sqlite::Connection& conn,
                                       std::span<const std::int64_t> entry_ids, std::int64_t now);
/// Every entry, those whose track is gone shown from their copies.
base::Result<std::vector<PlaylistEntry>> playlist_entries(sqlite::Connection& conn,
                                                          std::int64_t playlist_id);
/// Track ids of the entries whose row exists, duplicates kept.
base::Result<std::vector<std::int64_t>> playlist_track_ids(sqlite::Connection& conn,
                                                           std::int64_t playlist_id);
/// The entries whose row exists and is local.
base::Result<std::vector<PlaylistExportRow>> playlist_export_rows(sqlite::Connection& conn,
                                                                  std::int64_t playlist_id);
/// Refreshes copied local paths, then re-attaches entries whose track row is
/// gone: by path, by source and path, then by tags when exactly one local
/// track matches. None when no entry was detached; else the count
/// re-attached. Opens no transaction.
base::Result<std::optional<std::int64_t>> relink_playlist_tracks(sqlite::Connection& conn);

}  // namespace zyv::library
