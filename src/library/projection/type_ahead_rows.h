#pragma once
// The track table's type-ahead over a projection: which rows have a word
// beginning with the typed needle, in one field or in title, artist, album
// artist and album. Each pool entry and each title is decided once per
// phrase; finding the next match in the table's order then reads flags.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/view_rows.h"

namespace zyv::library {

/// The fields a typed "name:" prefix can choose.
enum class TypeAheadField : std::uint8_t {
    title,
    artist,
    album_artist,
    album,
    genre,
    codec,
    source,
    comment,
};

/// One needle decided for every title and pool entry of a projection.
struct TypeAheadVerdicts {
    std::optional<TypeAheadField> field;  // none: title, artist, album artist, album
    std::vector<std::uint8_t> titles;     // per row, when titles take part
    std::vector<std::uint8_t> pool;       // per entry of the one pool of `field`
    std::vector<std::uint8_t> artist, album_artist, album;  // without a field
};

/// Decides `needle` (word-start match, ASCII case ignored) for the field's
/// texts, or for titles, artists, album artists and albums. Parallel; any
/// thread.
TypeAheadVerdicts type_ahead_verdicts(const Projection& p, std::optional<TypeAheadField> field,
                                      std::string_view needle);

/// Whether projection row `row` matches.
bool type_ahead_row_matches(const Projection& p, const TypeAheadVerdicts& v, RowIndex row);

/// The first position in the cyclic order from `start` (forward, or
/// backward) over `entries` whose entry is a track row that matches; header
/// and disc rows are never matches.
std::optional<std::size_t> type_ahead_find(const Projection& p, const TypeAheadVerdicts& v,
                                           const std::vector<ViewEntry>& entries, std::size_t start,
                                           bool backward);

}  // namespace zyv::library
