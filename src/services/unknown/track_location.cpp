/*
 * Compares and hashes track locations so that different spellings of one path meet in the same map
 * slot, and searches a location's bookmarks around a playing position. Equality and hash both go
 * through parts_of, and must keep doing so: if they split paths differently, equal keys would be
 * lost in the maps.
 */
#include "services/unknown/track_location.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/hash.h"

namespace zyv::services {
namespace {

// The path's parts: empty parts (doubled or trailing separators) and "."
// after the first part are not parts; a leading separator is one.
std::vector<std::string_view> parts_of(std::string_view path) {
    // "/a//b/./c/" gives "/", "a", "b", "c". A "." in front is kept, so "./a" and "a" differ, and
    // ".." is not resolved. The parts are views into the argument, which must outlive them.
    std::vector<std::string_view> out;
    if (path.starts_with('/')) out.emplace_back("/");
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty() && !(part == "." && !out.empty())) out.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return out;
}

const std::vector<BookmarkMark>* marks_of(const BookmarkIndex& index, const ItemKey& at) {
    auto it = index.find(at);
    return it == index.end() ? nullptr : &it->second;
}

}  // namespace

bool LocationEqual::operator()(const ItemKey& a, const ItemKey& b) const {
    if (a.sub_track != b.sub_track || a.source != b.source) return false;
    if (a.path == b.path) return true;
    return parts_of(a.path) == parts_of(b.path);
}

std::size_t LocationHash::operator()(const ItemKey& key) const {
    std::uint64_t h = base::fnv1a64(key.source);
    // The zero byte ends the source, so text can't slide between source and path and give the same
    // input.
    h = base::fnv1a64(std::string_view("\0", 1), h);
    for (auto part : parts_of(key.path)) {
        h = base::fnv1a64(part, h);
        // Closes each part, so "ab", "c" and "a", "bc" are hashed as different input.
        h = base::fnv1a64("/", h);
    }
    const char sub[2] = {char(key.sub_track & 0xFF), char(key.sub_track >> 8)};
    return std::size_t(base::fnv1a64(std::string_view(sub, 2), h));
}

std::optional<BookmarkMark> next_bookmark(const BookmarkIndex& index, const ItemKey& at,
                                          std::uint32_t position_ms) {
    const auto* marks = marks_of(index, at);
    if (!marks) return std::nullopt;
    const std::uint32_t after = position_ms > UINT32_MAX - 1000 ? UINT32_MAX : position_ms + 1000;
    // The first hit is the nearest because marks ascend. From 5000 a mark at 6000 is passed over
    // and one at 6001 is taken.
    for (const auto& m : *marks)
        if (m.position_ms > after) return m;
    return std::nullopt;
}

std::optional<BookmarkMark> previous_bookmark(const BookmarkIndex& index, const ItemKey& at,
                                              std::uint32_t position_ms) {
    const auto* marks = marks_of(index, at);
    if (!marks) return std::nullopt;
    // Up to 1000 the bound is 0, and no unsigned position lies below it. From 5000 the bound is
    // 4000, so a mark at 3999 is found but not one at 4000.
    const std::uint32_t before = position_ms < 1000 ? 0 : position_ms - 1000;
    for (auto it = marks->rbegin(); it != marks->rend(); ++it)
        if (it->position_ms < before) return *it;
    return std::nullopt;
}

std::vector<BookmarkMark> bookmarks_at(const BookmarkIndex& index, const ItemKey& at) {
    const auto* marks = marks_of(index, at);
    return marks ? *marks : std::vector<BookmarkMark>{};
}

std::uint32_t position_ms_of(double seconds) {
    // Written as a negation so that NaN gives 0 too.
    if (!(seconds > 0)) return 0;
    const double ms = std::round(seconds * 1000.0);
    // The limit is tested before the cast, since converting a double too large for the type is
    // undefined.
    return ms >= 4294967295.0 ? UINT32_MAX : std::uint32_t(ms);
}

bool pair_not_dismissed(const std::set<std::pair<std::string, std::string>>& dismissed,
                        const std::pair<std::string, std::string>& pair) {
    return !dismissed.contains(pair);
}

}  // namespace zyv::services
