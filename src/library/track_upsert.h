#pragma once
// One track as a source hands it to the store.

#include <cstdint>
#include <string>

namespace zyv::library {

struct TrackUpsert {
    std::string path;        // location within its source (a station's stream URL)
    std::string remote_url;  // URL to stream from, when streamed
    std::string title, artist, album_artist, album;
    std::string title_sort, artist_sort, album_artist_sort, album_sort;  // empty when none
    std::string genre;
    std::string comment;  // not written by upsert_source_tracks
    std::string codec;
    std::int64_t size = 0;   // bytes
    std::int64_t mtime = 0;  // seconds
    std::uint32_t duration_ms = 0;
    std::uint32_t sample_rate = 0;  // Hz
    std::uint16_t sub = 0;          // cue sub-track number, 0 for a whole file
    std::uint16_t year = 0, disc_no = 0, track_no = 0;
    std::uint16_t bitrate = 0;  // kbit/s
    bool remote_live = false;
    std::uint8_t bit_depth = 0;
    std::uint8_t rating = 0;  // 0 = none
};

}  // namespace zyv::library
