#pragma once
// Whole track rows of non-folder sources, stub rows of imported plays and
// two per-track lookups.

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/listed_track.h"
#include "library/sqlite/connection.h"
#include "library/track_upsert.h"

namespace zyv::library {

using TrackId = std::int64_t;

struct TrackDetails : ListedTrack {
    TrackId id = 0;
    std::uint16_t track_no = 0;
};

/// Inserts or updates each row in order under `source`, keeping ids, the
/// first `added` time, a stored rating when the new one is 0, the comment and
/// every measured value. Opens no transaction; the first failing row ends it.
base::Result<> upsert_source_tracks(sqlite::Connection& conn, std::string_view source,
                                    std::span<const TrackUpsert> rows);

/// upsert_source_tracks in one transaction: all rows or none.
base::Result<> save_source_tracks(sqlite::Connection& conn, std::string_view source,
                                  std::span<const TrackUpsert> rows);

/// The 'unknown' row for a heard track keyed by its folded artist and title;
/// created on first use, its texts are those of the first call.
base::Result<TrackId> ensure_stub_track(sqlite::Connection& conn, std::string_view artist,
                                        std::string_view title, std::string_view album);

/// The stub key: trimmed, folded artist and title joined by U+001F.
std::string stub_key(std::string_view artist, std::string_view title);

base::Result<std::vector<std::tuple<TrackId, std::string, std::string>>> unknown_tracks(
    sqlite::Connection& conn);
base::Result<bool> has_unknown_tracks(sqlite::Connection& conn);

/// Any sub-track's row of (source, path); fails when a number is out of its
/// field's range.
base::Result<std::optional<TrackDetails>> track_details_by_path(sqlite::Connection& conn,
                                                                std::string_view source,
                                                                std::string_view path);

/// Song keys of the ids; ids without a row or a key are left out.
base::Result<std::unordered_map<TrackId, std::string>> track_artist_title(
    sqlite::Connection& conn, std::span<const TrackId> ids);

/// Seconds since the Unix epoch, 0 before it.
std::int64_t unix_seconds_now();

}  // namespace zyv::library
