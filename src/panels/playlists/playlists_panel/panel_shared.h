#pragma once
// What the playlists panel's source files share. Private to
// src/panels/playlists/.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zyv::panels::playlists::detail {

inline constexpr std::string_view kTarget = "zyv::panels::playlists";

inline std::unordered_set<std::int64_t> id_set(const std::vector<std::int64_t>& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace zyv::panels::playlists::detail
