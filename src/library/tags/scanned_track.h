#pragma once
// One track as read from a file (or a cue sheet) for writing into `tracks`.

#include <cstdint>
#include <optional>
#include <string>

namespace zyv::library {

/// The span of one cue sheet track inside its audio file.
struct CuePart {
    std::string sheet_path;
    std::uint32_t start_ms = 0;
    std::optional<std::uint32_t> end_ms;  // none: runs to the end of the file

    friend bool operator==(const CuePart&, const CuePart&) = default;
};

/// Texts are UTF-8; sort names are empty when the file has none. Gains are in
/// dB, peaks linear amplitude, the tempo in beats per minute; rating 0..100.
struct ScannedTrack {
    std::string path;
    std::string title, artist, album_artist, album;
    std::string title_sort, artist_sort, album_artist_sort, album_sort;
    std::string genre, comment, codec;
    std::optional<CuePart> cue;
    std::optional<float> rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak;
    std::optional<float> bpm;
    std::int64_t size = 0;   // bytes
    std::int64_t mtime = 0;  // whole seconds since the epoch
    std::uint32_t duration_ms = 0;
    std::uint32_t sample_rate = 0;  // Hz
    std::uint16_t sub = 0;          // cue track number, 0 for a whole file
    std::uint16_t year = 0, disc_no = 0, track_no = 0;
    std::uint16_t bitrate = 0;  // kbit/s, low 16 bits
    std::uint8_t bit_depth = 0;
    std::uint8_t rating = 0;

    friend bool operator==(const ScannedTrack&, const ScannedTrack&) = default;
};

}  // namespace zyv::library
