#pragma once
// The texts and numbers a track list shows of one track, whichever list it
// comes from (history, playlists, the catalogue's own record).

#include <cstdint>
#include <string>

namespace zyv::library {

struct ListedTrack {
    std::string title, artist, album, album_artist;
    std::uint16_t year = 0;
    std::string genre;
    std::uint32_t duration_ms = 0;
    std::string codec;
    std::uint16_t bitrate = 0;
    std::uint32_t sample_rate = 0;
    std::uint8_t bit_depth = 0;
    std::uint8_t rating = 0;
    friend bool operator==(const ListedTrack&, const ListedTrack&) = default;
};

}  // namespace zyv::library
