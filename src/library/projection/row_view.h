#pragma once
// The display record of one projection row.

#include <cstdint>
#include <optional>
#include <string_view>

#include "library/projection/projection.h"

namespace zyv::library {

/// Texts borrow from the projection and live as long as it does.
struct RowView {
    std::string_view title, artist, album_artist, album, genre, codec, folder, source, comment;
    std::string_view title_sort, artist_sort, album_artist_sort, album_sort;
    std::int64_t added = 0;
    std::uint32_t duration_ms = 0, sample_rate = 0, plays = 0;
    std::uint16_t year = 0, disc_no = 0, track_no = 0, bitrate = 0, sub = 0;
    std::uint8_t bpm_source = 0, bit_depth = 0, rating = 0;
    std::optional<float> track_gain, album_gain;  // dB
    std::optional<float> bpm;
};

/// Every column of a row; a row outside the projection is a broken invariant.
RowView track_row(const Projection& p, RowIndex row);

/// The row's title sort text; empty when the projection holds none.
std::string_view row_title_sort(const Projection& p, RowIndex row);
/// The row's comment pool id; 0 when the projection has no comment column.
PoolId row_comment_id(const Projection& p, RowIndex row);
/// The album gain (album_first) or track gain in dB, else the other, else none.
std::optional<float> row_gain(const Projection& p, RowIndex row, bool album_first);
/// Whether the row is a saved plugin-source item.
bool row_is_saved(const Projection& p, RowIndex row);

/// Stored hundredths as dB; none for the "no gain" value.
std::optional<float> gain_db(std::int16_t stored) noexcept;

}  // namespace zyv::library
