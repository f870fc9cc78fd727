#pragma once
// Rank arrays that put pool entries into name order, so that sorting rows by a
// text column compares two 32-bit ranks; and the album order every column
// sort falls back to.

#include <compare>
#include <cstdint>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

/// Name order: key = folded sort name when present, else folded name; byte
/// order; equal keys get distinct ranks in no fixed order.
RankArray name_order_ranks(const StringPool& pool);
/// Sort-name order: key = folded sort name (empty when none), ties by id.
RankArray sort_name_ranks(const StringPool& pool);

enum class NamePool : std::uint8_t { Artist, AlbumArtist, Album, Genre, Codec, Comment };
enum class SortNamePool : std::uint8_t { Artist, AlbumArtist, Album };

/// The projection's cached name-order ranks of a pool, computed on first use.
const RankArray& name_ranks(const Projection& p, NamePool pool);
/// The projection's cached sort-name ranks of a pool, computed on first use.
const RankArray& cached_sort_name_ranks(const Projection& p, SortNamePool pool);

struct AlbumOrderKey {
    std::uint32_t album_artist_rank = 0;
    std::uint32_t album_rank = 0;
    std::uint16_t disc_no = 0;
    std::uint16_t track_no = 0;
    friend auto operator<=>(const AlbumOrderKey&, const AlbumOrderKey&) = default;
};

/// What computing album order keys needs: the projection and its album-artist
/// and album name-order ranks.
struct AlbumOrderContext {
    const Projection* projection = nullptr;
    const RankArray* album_artist_ranks = nullptr;
    const RankArray* album_ranks = nullptr;
};

/// Forces the two rank arrays the album order needs.
AlbumOrderContext album_order_context(const Projection& p);

inline AlbumOrderKey album_order_key(const AlbumOrderContext& ctx, RowIndex row) {
    const Projection& p = *ctx.projection;
    return AlbumOrderKey{(*ctx.album_artist_ranks)[p.album_artist.at(row)],
                         (*ctx.album_ranks)[p.album.at(row)], p.disc_no[row], p.track_no[row]};
}

/// Every live library row, sorted by album order key.
std::vector<RowIndex> rows_in_album_order(const Projection& p);

/// Sorts rows by album order key (parallel, unstable).
void sort_rows_by_album_key(const AlbumOrderContext& ctx, std::vector<RowIndex>& rows);

}  // namespace zyv::library
