#pragma once
// The record in which one `tracks` row reaches the projection.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zyv::library {

/// The 28 values of the row statement, in its column order. Texts are views
/// into the current result row: valid until the statement steps on, so a
/// keeper copies them. Numbers keep the low bits of the stored integer.
struct TrackRow {
    std::int64_t id = 0;
    std::string_view source;
    std::string_view path;
    std::string_view title;
    std::string_view artist;
    std::string_view album_artist;
    std::string_view album;
    std::string_view title_sort;
    std::string_view artist_sort;
    std::string_view album_artist_sort;
    std::string_view album_sort;
    std::string_view genre;
    std::uint16_t year = 0;
    std::uint16_t disc_no = 0;
    std::uint16_t track_no = 0;
    std::uint32_t duration_ms = 0;
    std::string_view codec;
    std::uint16_t bitrate = 0;
    std::uint32_t sample_rate = 0;
    std::uint8_t bit_depth = 0;
    std::uint8_t rating = 0;
    std::int64_t added = 0;
    std::optional<float> rg_track_gain;
    std::optional<float> rg_album_gain;
    std::optional<float> bpm;
    std::uint8_t bpm_source = 0;  // 0 tags or unclassified, 1 measured, 2 none found
    std::uint16_t sub = 0;
    std::string_view comment;
};

}  // namespace zyv::library
