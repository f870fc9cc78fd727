#pragma once
// The side tables a full load reads after merging: sort-name tables, listen
// counts and cue sub-track ranges. Each reads one query into a map.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/result.h"
#include "library/projection/projection.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

using SortNameMap = std::unordered_map<std::string, std::string>;

/// artist_meta name -> sort name (a later row with the same name wins).
base::Result<SortNameMap> artist_sort_names(sqlite::Connection& conn);
/// album_meta name -> sort name.
base::Result<SortNameMap> album_sort_names(sqlite::Connection& conn);
/// Listens per track.
base::Result<std::unordered_map<TrackId, std::uint32_t>> play_counts(sqlite::Connection& conn);
/// cue_tracks start and end, kept as their low 32 bits; a NULL end is none,
/// a NULL or non-integer start an error.
base::Result<std::unordered_map<TrackId, CueRange>> cue_ranges_by_track(sqlite::Connection& conn);

}  // namespace zyv::library
