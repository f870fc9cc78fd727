#pragma once
// Housekeeping queries: moving paths, the format survey, the storage
// breakdown, per-source totals and the scanner's prune filter.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/store/track_queries.h"

namespace zyv::library {

struct StorageBreakdown {
    std::int64_t tracks = 0, embeddings = 0, playlists = 0, listens = 0, genre_meta = 0, other = 0, free = 0;
};

/// Moves the local rows at `old_location` and under it to `new_location` in
/// one transaction; returns the rows moved. A collision changes nothing.
base::Result<std::int64_t> rename_track_paths(sqlite::Connection& conn, const std::filesystem::path& old_location,
                                              const std::filesystem::path& new_location);
base::Result<std::vector<TrackId>> tracks_outside_formats(sqlite::Connection& conn, std::uint64_t limit);
base::Result<std::vector<std::pair<std::string, std::int64_t>>> extension_tally(sqlite::Connection& conn);
/// flac, m4a, m4b, mp3 or mp4 (lower case, as the survey produces them).
bool is_known_format(std::string_view extension) noexcept;
base::Result<StorageBreakdown> storage_breakdown(sqlite::Connection& conn);
base::Result<SourceTotals> source_totals(sqlite::Connection& conn, std::string_view source);
/// Paths of `rows` (a stepped statement whose column 0 is a path) that are
/// not in the sorted `kept` list, in row order.
base::Result<std::vector<std::string>> unkept_folder_paths(sqlite::Statement& rows,
                                                           std::span<const std::filesystem::path> kept);

}  // namespace zyv::library
