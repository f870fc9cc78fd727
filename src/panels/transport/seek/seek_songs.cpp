/*
 * Turns the titles recorded on a station's tape into marks with a seek target, and matches a
 * pointer position to them by pixel distance.
 */
#include "panels/transport/seek/seek_songs.h"

#include <cmath>

#include "panels/transport/seek/seek_paint.h"

namespace zyv::panels::transport::seek {

std::string song_text(const std::string& artist, const std::string& title) {
    if (artist.empty()) return title;
    if (title.empty()) return artist;
    return artist + " - " + title;
}

std::vector<SongMark> song_marks(std::span<const zyv::playback::TitleMark> titles, double window) {
    std::vector<SongMark> out;
    out.reserve(titles.size());
    // A negative age would aim past the live edge, so -2 is stored as a target of 0.
    for (const auto& t : titles)
        out.push_back({tape_fraction(t.behind_secs, window),
                       song_text(t.artist, t.title),
                       {SongTarget::Kind::behind, std::max(0.0, t.behind_secs)}});
    return out;
}

std::optional<std::size_t> song_at(std::span<const SongMark> songs, float x, float width) {
    if (!(width > 0) || !std::isfinite(x)) return std::nullopt;
    std::optional<std::size_t> best;
    float best_gap = kSongReach;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        const float gap = std::abs(x - songs[i].fraction * width);
        if (gap <= best_gap) {
            best = i;
            best_gap = gap;
        }
    }
    return best;
}

// The index is checked first since the list may have shrunk. A nearer neighbour does not take over
// here.
std::optional<std::size_t> keep_hovered_song(std::optional<std::size_t> hovered,
                                             std::span<const SongMark> songs,
                                             std::optional<float> pointer_x, float width) {
    if (!hovered || *hovered >= songs.size() || !pointer_x || !(width > 0) ||
        !std::isfinite(*pointer_x))
        return std::nullopt;
    if (std::abs(*pointer_x - songs[*hovered].fraction * width) > kSongReach) return std::nullopt;
    return hovered;
}

}  // namespace zyv::panels::transport::seek
