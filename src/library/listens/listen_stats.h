#pragma once
// Read-only figures over the listening history. Time ranges are half-open.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/projection/enrichment_reads.h"  // play_counts: listens per track
#include "library/sqlite/connection.h"

namespace zyv::library {

struct TrackListenStats {
    std::int64_t first_at = 0;
    std::int64_t last_at = 0;
    std::int64_t recent = 0;  // listens at or after the instant asked about
    friend bool operator==(const TrackListenStats&, const TrackListenStats&) = default;
};

/// (all listens, imported listens: those with a non-empty origin).
base::Result<std::pair<std::int64_t, std::int64_t>> listen_totals(sqlite::Connection& conn);
base::Result<std::int64_t> listens_between(sqlite::Connection& conn, std::int64_t from,
                                           std::int64_t to);
/// None when the track has no listens.
base::Result<std::optional<TrackListenStats>> track_listen_stats(sqlite::Connection& conn,
                                                                 std::int64_t track_id,
                                                                 std::int64_t since);
base::Result<std::optional<std::int64_t>> first_listen_at(sqlite::Connection& conn);
/// Buckets of `width` seconds from `from` up to the one holding `last`, over
/// plays in [from, end); plays outside the buckets go to the nearest end one.
/// Empty when the width is below 1.
base::Result<std::vector<std::int64_t>> listen_histogram(sqlite::Connection& conn,
                                                         std::int64_t from, std::int64_t width,
                                                         std::int64_t last, std::int64_t end);
base::Result<std::unordered_map<std::int64_t, std::int64_t>> last_played(sqlite::Connection& conn);

}  // namespace zyv::library
