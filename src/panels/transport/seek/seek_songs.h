#pragma once
// The song marks of a station's tape: where each announced song began, the
// 16 px slot that seeks to it, and which song stays hovered. Geometry is
// along the painted width of the strip, so it is tested without a window.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "playback/engine_shared.h"

namespace zyv::panels::transport::seek {

/// Where a press on a song goes: seconds behind the live edge, or an
/// absolute position on the stream.
struct SongTarget {
    enum class Kind : std::uint8_t { behind, absolute };
    Kind kind = Kind::behind;
    double secs = 0;
    bool operator==(const SongTarget&) const = default;
};

struct SongMark {
    float fraction = 1;  // of the tape's width, the live edge at 1
    std::string text;
    SongTarget target;
    bool operator==(const SongMark&) const = default;
};

/// "Artist - Title", or the title alone.
std::string song_text(const std::string& artist, const std::string& title);
/// One mark per recorded song start, in a window of `window` seconds.
std::vector<SongMark> song_marks(std::span<const zyv::playback::TitleMark> titles, double window);

/// Half the width of a song's hit slot, and how far the pointer may stray
/// from a hovered song's mark before it is let go.
inline constexpr float kSongReach = 8;

/// The song whose slot holds `x` (px along a strip `width` wide): the
/// nearest mark within reach; none on an unpainted strip.
std::optional<std::size_t> song_at(std::span<const SongMark> songs, float x, float width);
/// The hovered song after a render: kept only while the pointer hovers the
/// tape within reach of its mark.
std::optional<std::size_t> keep_hovered_song(std::optional<std::size_t> hovered,
                                             std::span<const SongMark> songs,
                                             std::optional<float> pointer_x, float width);

}  // namespace zyv::panels::transport::seek
