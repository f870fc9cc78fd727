#pragma once
// Moving everything of a placeholder ('unknown') track onto a library track.

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// In one transaction: drops the placeholder's listens the real track has at
/// the same instant, moves the rest, its playlist entries and bookmarks, and
/// deletes the placeholder. Returns the listens moved; 0 and no change when
/// `from` is not a placeholder or `into` is not a library track.
base::Result<std::uint64_t> merge_track_into(sqlite::Connection& conn, std::int64_t from, std::int64_t into);
/// Placeholder tracks that sit in any favourites playlist.
base::Result<std::vector<std::tuple<std::int64_t, std::string, std::string>>> favourite_tracks_of_source(
    sqlite::Connection& conn);
/// Ids with at least one listen → their count.
base::Result<std::unordered_map<std::int64_t, std::uint32_t>> listen_counts(sqlite::Connection& conn,
                                                                           std::span<const std::int64_t> ids);
std::uint64_t now_unix_secs();

}  // namespace zyv::library
