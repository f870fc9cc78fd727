#pragma once
// What makes two track locations one key: the player's resolver maps and the
// bookmark marks per track are keyed by it. Paths compare as file-system
// paths, part by part, so a doubled or trailing separator makes no
// difference. And the three bookmark look-ups the seek strip, the waveform
// and the jump commands read.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "services/player/player_types.h"

namespace zyv::services {

struct LocationEqual {
    bool operator()(const ItemKey& a, const ItemKey& b) const;
};
/// Equal locations hash alike: the path is hashed part by part.
struct LocationHash {
    std::size_t operator()(const ItemKey& key) const;
};

template <class V>
using LocationMap = std::unordered_map<ItemKey, V, LocationHash, LocationEqual>;

struct BookmarkMark {
    std::uint64_t id = 0;
    std::uint32_t position_ms = 0;
    bool operator==(const BookmarkMark&) const = default;
};
/// Each location's marks in ascending position (then id).
using BookmarkIndex = LocationMap<std::vector<BookmarkMark>>;

/// The first mark more than 1000 ms after the position (saturating).
std::optional<BookmarkMark> next_bookmark(const BookmarkIndex& index, const ItemKey& at,
                                          std::uint32_t position_ms);
/// The last mark more than 1000 ms before the position (nothing before 1000 ms).
std::optional<BookmarkMark> previous_bookmark(const BookmarkIndex& index, const ItemKey& at,
                                              std::uint32_t position_ms);
std::vector<BookmarkMark> bookmarks_at(const BookmarkIndex& index, const ItemKey& at);
/// Whole milliseconds (halves away from zero) of a position in seconds,
/// negative as 0, at most the largest u32.
std::uint32_t position_ms_of(double seconds);

/// True when `dismissed` holds no pair equal to `pair` (both texts exactly).
bool pair_not_dismissed(const std::set<std::pair<std::string, std::string>>& dismissed,
                        const std::pair<std::string, std::string>& pair);

}  // namespace zyv::services
