#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/hash.h"

namespace zyv::library {

/// FNV-1a 64 of album_artist, 0x1F and album; none when the album is empty.
inline std::optional<std::uint64_t> album_group_key(std::string_view album_artist,
                                                    std::string_view album) {
    if (album.empty()) return std::nullopt;
    return base::fnv1a64(album, base::fnv1a64("\x1f", base::fnv1a64(album_artist)));
}

}  // namespace zyv::library
