#pragma once
// Writes to the listening history: one play as it happens, and plays
// imported from Last.fm.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// A play as the history service hands it in; the texts are copies of the
/// track's tags so the listen outlives the track row.
struct NewListen {
    std::string title, artist, album, genre;
    std::string path;  // the track's path, "#sub" appended for a cue sub-track
    std::int64_t track_id = 0;
    std::int64_t played_at = 0;  // Unix seconds
};

/// Inserts one listen with the track's current source (empty when no row has
/// that id). No duplicate test, no transaction. Returns the rows inserted.
base::Result<std::int64_t> record_listen(sqlite::Connection& conn, const NewListen& listen);

/// (track id, played at) of one imported scrobble.
using ImportedPlay = std::pair<std::int64_t, std::int64_t>;

/// Adds scrobbles with origin "lastfm" in one transaction, skipping a play
/// whose track already has a listen at that second and plays of tracks that
/// have no row. `progress` gets the number of items handled so far, then the
/// list length. Any other failure rolls the whole call back.
base::Result<std::uint64_t> import_listens(sqlite::Connection& conn,
                                           std::span<const ImportedPlay> plays,
                                           const std::function<void(std::size_t)>& progress);

}  // namespace zyv::library
