#pragma once
// The artist's top tracks matched to library rows: a row matches when its
// folded title equals the top track's and its album artist, or one of the
// artists its artist tag credits, is the shown artist. Each artist pool id's
// credits are split once per walk; the walk stops once every entry with a
// title has a row. Pure; any thread.

#include <optional>
#include <string>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::panels::biography {

/// For each name, in order, the first matching row's track id, or none.
std::vector<std::optional<zyv::library::TrackId>> match_top_tracks(
    const zyv::library::Projection& p, const std::string& shown_key,
    const std::vector<std::string>& names);

/// How many entries a list shows: `count` clamped to 1..`available`.
std::size_t shown_top_tracks(std::uint64_t count, std::size_t available);

}  // namespace zyv::panels::biography
