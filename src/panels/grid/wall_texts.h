#pragma once
// Texts the walls' tiles share. UI thread.

#include <QString>

#include <cstdint>
#include <string_view>

#include "i18n/messages.h"
#include "panel_api/track_ui/track_columns.h"

namespace zyv::panels::grid {

inline QString wall_text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
/// An empty name is captioned "Unknown".
inline QString wall_name(std::string_view s) {
    return s.empty() ? QString::fromStdString(i18n::tr("filter-unknown")) : wall_text(s);
}
/// The reading a caption shows after `name`, faint and in parentheses:
/// `reading` when readings are on and the name needs one, else empty.
inline QString wall_reading(std::string_view name, std::string_view reading, bool show) {
    return panel_api::shows_reading(name, reading, show) ? wall_text(reading) : QString();
}
/// "3 albums, 12 tracks" under a tile, by the kind's message.
inline QString wall_tally(std::string_view id, std::uint32_t albums, std::size_t tracks) {
    return QString::fromStdString(
        i18n::tr(id, {{"albums", std::int64_t(albums)}, {"tracks", std::int64_t(tracks)}}));
}

}  // namespace zyv::panels::grid
