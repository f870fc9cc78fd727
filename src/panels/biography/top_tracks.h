#pragma once
// The artist's top tracks matched to library rows: a row matches when its
// folded title equals the top track's and one of the artists its artist tag
// (or its album-artist tag) credits has a candidate key. Each pool id's
// credits are split once per walk; the walk stops once every entry with a
// title has a row. Pure; any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::panels::biography {

/// For each name, in order, the first matching row's track id, or none.
/// `candidates` are artist keys (empty ones are ignored); `known` tells the
/// splitter which joined names the library holds.
std::vector<std::optional<zyv::library::TrackId>> match_top_tracks(
    const zyv::library::Projection& p, const std::vector<std::string>& candidates,
    const std::vector<std::string>& names, const std::function<bool(std::string_view)>& known);

/// How many entries a list shows: `count` clamped to 1..`available`.
std::size_t shown_top_tracks(std::uint64_t count, std::size_t available);

}  // namespace zyv::panels::biography
