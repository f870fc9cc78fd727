#pragma once
// The most played artists, albums and genres of a period.

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

enum class TopListKind : std::uint8_t { Artist = 0, Album = 1, Genre = 2 };

struct TopListRow {
    std::string name;
    std::string detail;  // album artist for albums, else empty
    std::int64_t plays = 0;
    std::string art;  // a path to take art from
    friend bool operator==(const TopListRow&, const TopListRow&) = default;
};

/// Listens with from <= played_at < to, grouped by the kind's name (the
/// track's value, else the listen's). Genre texts are split and mapped
/// through the alias table; `fold` merges names that differ in case.
base::Result<std::vector<TopListRow>> top_list(sqlite::Connection& conn, TopListKind kind, std::int64_t from,
                                               std::int64_t to, std::uint64_t limit, bool fold);

}  // namespace zyv::library
