/*
 * Turns text ordering into integer ordering. Pool ids are sorted by their text once and the result
 * is inverted into an array that gives each id its rank; the projection's cells keep these arrays
 * for later sorts. Album order builds on them: a context fetches the album-artist and album ranks,
 * and rows are then compared by a key of ranks, disc and track number.
 */
#include "library/projection/name_orders.h"

#include <numeric>
#include <string_view>

#include <oneapi/tbb/parallel_sort.h>

#include "library/projection/row_lists.h"

namespace zyv::library {
namespace {

// Inverts a sorted id list, so that ranks are looked up by id. The order {2, 0, 1} gives ranks {1,
// 2, 0}: id 2 comes first, so ranks[2] is 0.
RankArray ranks_of(const std::vector<PoolId>& order) {
    RankArray ranks(order.size());
    for (std::size_t p = 0; p < order.size(); ++p) ranks[order[p]] = static_cast<std::uint32_t>(p);
    return ranks;
}

std::vector<PoolId> all_ids(const StringPool& pool) {
    std::vector<PoolId> ids(static_cast<std::uint32_t>(pool.size()));
    std::iota(ids.begin(), ids.end(), PoolId{0});
    return ids;
}

std::string_view name_key(const StringPool& pool, PoolId id) {
    const std::string_view sort = pool_folded_sort_name(pool, id);
    return sort.empty() ? std::string_view(pool.folded_names[id]) : sort;
}

const StringPool& pool_of(const Projection& p, NamePool pool) {
    switch (pool) {
        case NamePool::Artist: return p.artist_pool;
        case NamePool::AlbumArtist: return p.album_artist_pool;
        case NamePool::Album: return p.album_pool;
        case NamePool::Genre: return p.genre_pool;
        case NamePool::Codec: return p.codec_pool;
        case NamePool::Comment: break;
    }
    // Comment leaves the switch and is answered here, which also gives every path a return value.
    // cell_of has the same shape and must pair each pool with its own cell, or one pool's ranks
    // would be cached for another.
    return p.comment_pool;
}

const OnceCell<RankArray>& cell_of(const Projection& p, NamePool pool) {
    switch (pool) {
        case NamePool::Artist: return p.artist_order;
        case NamePool::AlbumArtist: return p.album_artist_order;
        case NamePool::Album: return p.album_order;
        case NamePool::Genre: return p.genre_order;
        case NamePool::Codec: return p.codec_order;
        case NamePool::Comment: break;
    }
    return p.comment_order;
}

}  // namespace

// Distinct ids get distinct ranks even when their keys are equal, so rows of two albums with the
// same name don't interleave when sorted by rank.
RankArray name_order_ranks(const StringPool& pool) {
    auto ids = all_ids(pool);
    tbb::parallel_sort(ids.begin(), ids.end(), [&](PoolId a, PoolId b) {
        return name_key(pool, a) < name_key(pool, b);
    });
    return ranks_of(ids);
}

RankArray sort_name_ranks(const StringPool& pool) {
    auto ids = all_ids(pool);
    tbb::parallel_sort(ids.begin(), ids.end(), [&](PoolId a, PoolId b) {
        const auto ka = pool_folded_sort_name(pool, a);
        const auto kb = pool_folded_sort_name(pool, b);
        // Entries without a sort name share the empty key and so come first. The id decides
        // between equal keys, which makes the ranks repeatable despite the unstable parallel sort.
        if (ka != kb) return ka < kb;
        return a < b;
    });
    return ranks_of(ids);
}

const RankArray& name_ranks(const Projection& p, NamePool pool) {
    return cell_of(p, pool).get([&] { return name_order_ranks(pool_of(p, pool)); });
}

const RankArray& cached_sort_name_ranks(const Projection& p, SortNamePool pool) {
    // The outer cell only creates an empty group; each rank array inside is computed when it is
    // first asked for. Resetting the outer cell discards all of them together.
    const SortNameRanks& group = p.sort_name_group.get([] { return SortNameRanks{}; });
    switch (pool) {
        case SortNamePool::Artist:
            return group.artist.get([&] { return sort_name_ranks(p.artist_pool); });
        case SortNamePool::AlbumArtist:
            return group.album_artist.get([&] { return sort_name_ranks(p.album_artist_pool); });
        case SortNamePool::Album: break;
    }
    return group.album.get([&] { return sort_name_ranks(p.album_pool); });
}

// Both rank arrays are computed here, before any sorting, so comparisons only read finished
// arrays. The context holds pointers into the projection and must not be used after those cells
// are reset.
AlbumOrderContext album_order_context(const Projection& p) {
    return AlbumOrderContext{&p, &name_ranks(p, NamePool::AlbumArtist),
                             &name_ranks(p, NamePool::Album)};
}

// Rows with the same album artist, album, disc and track number may end up in any order among
// themselves.
void sort_rows_by_album_key(const AlbumOrderContext& ctx, std::vector<RowIndex>& rows) {
    tbb::parallel_sort(rows.begin(), rows.end(), [&](RowIndex a, RowIndex b) {
        return album_order_key(ctx, a) < album_order_key(ctx, b);
    });
}

std::vector<RowIndex> rows_in_album_order(const Projection& p) {
    const auto ctx = album_order_context(p);
    auto rows = library_rows_between(p, 0, static_cast<std::uint32_t>(p.row_count()));
    sort_rows_by_album_key(ctx, rows);
    return rows;
}

}  // namespace zyv::library
