#pragma once
// The facts a presence line is rendered from, the quality text behind
// "%format%", and the lines and previews of the presence patterns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "i18n/pattern.h"

namespace zyv::services {

struct PresenceTrack {
    std::string title, artist, album, album_artist, genre, year, track, station, source, codec;
    std::uint16_t bitrate = 0;  // kbit/s, 0 unknown
};

/// "FLAC Lossless", "MP3 320 kbps", "OPUS VBR", "WMA"; empty without a codec.
std::string presence_quality(const PresenceTrack& track);

/// The eleven values a presence pattern may use, in position order (the
/// last is always empty).
i18n::PatternValues presence_fields(const PresenceTrack& track);

/// The rendered line, or the pattern's error message.
base::Result<std::string> render_presence_line(std::string_view pattern,
                                               const PresenceTrack& track);

/// The settings page's preview: with `current`, else a sample track.
base::Result<std::string> preview_presence_line(const std::optional<PresenceTrack>& current,
                                                std::string_view pattern);
/// The preview's sample: an electronic album from 1992 on "Noise FM".
PresenceTrack presence_sample_track();

}  // namespace zyv::services
