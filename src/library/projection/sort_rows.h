#pragma once
// Sorting projection rows by any of 24 columns, ascending or descending, with
// the album order as the ascending tie-break in both directions.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "library/projection/name_orders.h"
#include "library/projection/projection.h"

namespace zyv::library {

enum class SortColumn : std::uint8_t {
    Title, TitleSort, Artist, ArtistSort, AlbumArtist, AlbumArtistSort, Album, AlbumSort,
    Genre, Year, TrackNo, Duration, Codec, Bitrate, SampleRate, BitDepth, Rating, Plays,
    Added, TrackGain, AlbumGain, Bpm, Source, Comment,
};
inline constexpr std::size_t sort_column_count = 24;

/// The column's saved name ("Title", "AlbumArtistSort", …).
std::string_view sort_column_name(SortColumn column) noexcept;
std::optional<SortColumn> sort_column_by_name(std::string_view name) noexcept;

/// Everything one sort's comparator reads, bound once per call. Rating and
/// play counts are snapshots, so concurrent rating changes cannot make the
/// comparator inconsistent mid-sort.
struct SortContext {
    const Projection* projection = nullptr;
    SortColumn column = SortColumn::Title;
    bool descending = false;
    const RankArray* ranks = nullptr;  // the column's rank array, when it has one
    RankArray source_ranks;            // Source sorts only
    std::vector<std::uint8_t> rating;  // Rating sorts only
    std::vector<std::uint32_t> plays;  // Plays sorts only
    AlbumOrderContext album;
};

/// Prepares the context: forces the rank arrays the column needs.
SortContext make_sort_context(const Projection& p, SortColumn column, bool descending);

/// Three-way comparison of the column keys in the requested direction
/// (negative: a first), before the album-order tie-break.
int column_key_cmp(const SortContext& ctx, RowIndex a, RowIndex b);

/// Whether row a sorts before row b: column key in the requested direction,
/// then album order ascending.
bool column_order_cmp(const SortContext& ctx, RowIndex a, RowIndex b);
/// The same comparator, under the name of the two title columns.
inline bool text_column_cmp(const SortContext& ctx, RowIndex a, RowIndex b) {
    return column_order_cmp(ctx, a, b);
}

/// A new list holding `rows` (minus rows marked removed) in column order.
/// Parallel and unstable: rows equal on the column and the album order come
/// out in no fixed order. Any thread.
std::vector<RowIndex> sort_rows(const Projection& p, const std::vector<RowIndex>& rows,
                                SortColumn column, bool descending);

/// Ranks of the source pool's entries by folded display label (stable: equal
/// labels keep id order).
RankArray source_label_ranks(const Projection& p);

}  // namespace zyv::library
