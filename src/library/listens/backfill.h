#pragma once
// Tops up each track's listens to its Last.fm play count with estimated
// plays spread evenly before the track's earliest known listen.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

struct BackfillWindow {
    std::optional<std::int64_t> registered;  // the account's registration time, when known
    std::int64_t now = 0;                    // Unix seconds at the start, 0 before 1970
};

/// The import task's counters, set every 50 items and at the end.
struct BackfillStatus {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};

/// (track id, Last.fm play count).
using PlayCount = std::pair<std::int64_t, std::uint32_t>;

inline constexpr std::uint32_t kBackfillCap = 50'000;

/// Inserts listens of origin "estimate" in one transaction; unknown tracks
/// are skipped, counts above the cap clamped with a warning. Returns the
/// number inserted; a count or insert failure rolls everything back.
base::Result<std::uint64_t> backfill_play_counts(sqlite::Connection& conn,
                                                 std::span<const PlayCount> counts,
                                                 const BackfillWindow& window,
                                                 BackfillStatus& status);

/// The per-track offset before the anchor, 1..step; the same on every run.
std::int64_t backfill_jitter(std::int64_t track_id, std::int64_t step);

}  // namespace zyv::library
