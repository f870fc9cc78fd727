#pragma once
// Appending store rows to a ProjectionBuilder, with the value conversions of
// the columns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "library/projection/projection.h"

namespace zyv::library {

struct TrackRow;

/// Appends one row to every column and pool, or to none: false when the row
/// was dropped at the arena ceiling (then `hit_ceiling` is set).
bool push_track_row(ProjectionBuilder& builder, const TrackRow& row);

/// Hundredths of a dB; -32768 (none) when absent, not finite or |x| >= 32767.
std::int16_t gain_hundredths(std::optional<float> gain) noexcept;

/// Hundredths of a BPM for 40 <= bpm <= 300, else 0 (none).
std::uint16_t tempo_hundredths(std::optional<float> bpm) noexcept;

/// The parent folder of a local track's path; the empty text for other
/// sources, bare file names and the root.
std::string row_folder(std::string_view source, std::string_view path);
/// The same without copying, for the paths that need no path parsing; none
/// for the others (then slow_folder gives the answer).
std::optional<std::string_view> row_folder_view(std::string_view source, std::string_view path);
std::string slow_folder(std::string_view path);

}  // namespace zyv::library
