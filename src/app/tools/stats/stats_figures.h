#pragma once
// The statistics window's figures for one range: the chart's bars, the
// listen counts, the ranked names and tracks and the recent listens, read
// in one go over a connection of their own to library.db, plus what the
// projection holds. Runs on a job thread; the window applies the answer.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/tools/stats/stats_range.h"
#include "library/listens/history_lists.h"
#include "library/listens/top_lists.h"
#include "library/projection/projection.h"

namespace zyv::tools::stats {

struct StatsFigures {
    RangeWindow window;
    std::vector<std::uint64_t> buckets;
    std::vector<library::TopListRow> top_artists, top_albums, top_genres;
    std::vector<library::HistoryRow> top_tracks, recent;
    std::uint64_t count_week = 0, count_month = 0, count_year = 0, count_all = 0;
    std::uint64_t count_range = 0, imported = 0;
    std::uint64_t library_tracks = 0, library_bytes = 0;
};

/// Every figure of `range` at `now`; a store that cannot be read gives empty
/// lists and zero counts. `fold` merges names differing only in case. Any
/// thread.
StatsFigures read_stats_figures(const std::filesystem::path& db, const StatsRange& range,
                                std::int64_t now, bool fold, const library::Projection* projection);

/// The quick part of those figures: the window, the chart's bars, every
/// count, the recent listens and the library's size (the ranked lists stay
/// empty). Any thread; the chart is read on a thread of its own meanwhile.
StatsFigures read_first_figures(const std::filesystem::path& db, const StatsRange& range,
                                std::int64_t now, const library::Projection* projection);
/// The ranked lists only (the most played artists, albums, genres and
/// tracks), each read on a thread and connection of its own; the whole
/// record's come from the store's kept tallies.
StatsFigures read_ranked_figures(const std::filesystem::path& db, const StatsRange& range,
                                 std::int64_t now, bool fold);
/// Moves the ranked lists of `from` into `into`.
void take_ranked(StatsFigures& into, StatsFigures&& from);

/// The bytes the projection's columns, texts and pools hold.
std::uint64_t projection_memory_bytes(const library::Projection& p);

}  // namespace zyv::tools::stats
