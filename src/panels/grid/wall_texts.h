#pragma once
// Texts the walls' tiles share. UI thread.

#include <QString>

#include <cstdint>
#include <string_view>

#include "i18n/messages.h"

namespace zyv::panels::grid {

inline QString wall_text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
/// An empty name is captioned "Unknown".
inline QString wall_name(std::string_view s) {
    return s.empty() ? QString::fromStdString(i18n::tr("filter-unknown")) : wall_text(s);
}
/// "3 albums, 12 tracks" under a tile, by the kind's message.
inline QString wall_tally(std::string_view id, std::uint32_t albums, std::size_t tracks) {
    return QString::fromStdString(
        i18n::tr(id, {{"albums", std::int64_t(albums)}, {"tracks", std::int64_t(tracks)}}));
}

}  // namespace zyv::panels::grid
