#pragma once
// Loading projection data from library.db: the whole library in parallel id
// ranges, or a list of tracks on the caller's connection (a patch).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/result.h"
#include "library/projection/projection.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Pushes the rows of `ids` (sorted, without repeats) in list order; ids
/// without a loadable row add nothing. Stops at the first read error.
base::Result<> load_track_rows(sqlite::Connection& conn, const std::vector<TrackId>& ids,
                               ProjectionBuilder& builder);

/// A builder with the rows lo < id <= hi, read on a connection of its own.
base::Result<ProjectionBuilder> load_track_rows_range(const std::filesystem::path& db, TrackId lo,
                                                      TrackId hi, bool fold_case);

/// The id ranges of a parallel load: (k*chunk, min(k*chunk + chunk, max_id)].
std::vector<std::pair<TrackId, TrackId>> load_ranges(TrackId max_id, unsigned threads);

/// How many id ranges a load of ids up to `max_id` on `threads` loaders
/// reads: at least one per loader, up to four, none much under 4,096 ids.
std::size_t load_part_count(TrackId max_id, unsigned threads);

/// Reads the whole library with `threads` loader threads (at least 1), each
/// with its own connection taking the next of load_part_count ranges, merges
/// the parts in range order on the calling thread as they arrive and
/// enriches the result. Blocks the caller; the first error in range order is
/// returned.
base::Result<Projection> load_projection_parallel(const std::filesystem::path& db, unsigned threads,
                                                  bool fold_case);

/// The rows of `ids` (any order, repeats allowed) with sort names and title
/// sorts applied: the delta of a patch. Runs on the caller's connection.
base::Result<ProjectionBuilder> build_projection(sqlite::Connection& conn, std::vector<TrackId> ids,
                                                 bool fold_case);

}  // namespace zyv::library
