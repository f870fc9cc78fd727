#pragma once
// The most played artists, albums and genres of a period.

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Which name a list ranks: the "artist", "album" or "genre" column.
enum class TopListKind : std::uint8_t { Artist = 0, Album = 1, Genre = 2 };

struct TopListRow {
    std::string name;
    std::string detail;  // the album's artist for albums, else empty
    std::int64_t plays = 0;
    std::string art;  // a path to take cover art from
    friend bool operator==(const TopListRow&, const TopListRow&) = default;
};

/// Listens with from <= played_at < to, grouped by the kind's name (the
/// track's value, else the listen's), most plays first, then name bytes.
/// Genre values are split into their names (not mapped through aliases);
/// `fold` merges names that differ only in case.
base::Result<std::vector<TopListRow>> top_list(sqlite::Connection& conn, TopListKind kind,
                                               std::int64_t from, std::int64_t to,
                                               std::uint64_t limit, bool fold);

/// A line of a top list and the grouped row (by its index) whose name,
/// detail and art it shows.
struct MergedName {
    TopListRow line;
    std::size_t from = 0;
};
/// Whether grouped rows are merged in memory (genres always, the other
/// facets when folding) rather than taken in their own order.
bool top_rows_merge(TopListKind kind, bool fold);
/// The list made from grouped rows (most plays first, then name bytes, as
/// the grouping query orders them): merged and re-sorted when
/// `top_rows_merge`, cut to `limit`.
std::vector<MergedName> merge_top_rows(TopListKind kind, std::vector<TopListRow> rows,
                                       std::uint64_t limit, bool fold);

}  // namespace zyv::library
