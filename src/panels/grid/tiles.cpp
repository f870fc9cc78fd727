#include "panels/grid/tiles.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/name_orders.h"
#include "library/projection/row_lists.h"
#include "library/projection/search.h"
#include "library/sort/natural_order.h"
#include "library/unicode_text.h"
#include "panel_kit/nav/type_ahead.h"

namespace zyv::panels::grid {

namespace lib = zyv::library;

namespace {

std::string_view folded_at(const std::vector<std::string>& texts, PoolId id) {
    return id < texts.size() ? std::string_view(texts[id]) : std::string_view();
}

// A pooled name files under its folded sort name, else its folded name.
std::string_view filing_text(const lib::StringPool& pool, PoolId id) {
    const auto sort = folded_at(pool.folded_sort_names, id);
    return sort.empty() ? folded_at(pool.folded_names, id) : sort;
}

template <class Text>
std::vector<LetterMark> marks(std::size_t count, Text&& text_of) {
    std::vector<LetterMark> out;
    for (std::size_t i = 0; i < count; ++i) {
        std::string letter = panel_kit::letter_rail_key(text_of(i));
        if (out.empty() || out.back().letter != letter) out.push_back({std::move(letter), i});
    }
    return out;
}

std::optional<std::size_t> first_position(const Projection& p, const std::vector<RowIndex>& rows,
                                          TrackId id) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (p.ids[rows[i]] == id) return i;
    return std::nullopt;
}

}  // namespace

std::string_view pool_name(const lib::StringPool& pool, PoolId id) {
    return folded_at(pool.names, id);
}

lib::FilterField artist_facet(core::ArtistGroup group) {
    return group == core::ArtistGroup::artist ? lib::FilterField::Artist
                                              : lib::FilterField::AlbumArtist;
}

const lib::StringPool& artist_pool(const Projection& p, core::ArtistGroup group) {
    return group == core::ArtistGroup::artist ? p.artist_pool : p.album_artist_pool;
}

namespace {

/// Each row's place in `order` (none for a row it leaves out), made once
/// per list and kept while the list is the one in force. Walls build on
/// several threads at once: the last list's places are shared under a lock.
std::shared_ptr<const std::vector<std::uint32_t>> order_places(const RowList& order,
                                                               std::size_t rows) {
    static std::mutex lock;
    static std::weak_ptr<const std::vector<RowIndex>> made_for;
    static std::shared_ptr<const std::vector<std::uint32_t>> kept;
    {
        const std::lock_guard held(lock);
        if (kept && made_for.lock() == order && kept->size() == rows) return kept;
    }
    auto places = std::make_shared<std::vector<std::uint32_t>>(
        rows, std::numeric_limits<std::uint32_t>::max());
    for (std::size_t i = 0; i < order->size(); ++i)
        if ((*order)[i] < rows) (*places)[(*order)[i]] = std::uint32_t(i);
    const std::lock_guard held(lock);
    made_for = order;
    kept = std::move(places);
    return kept;
}

// Puts `rows` in the list's order, leaving out rows it lacks: each row's
// place is marked in a bit set, which is small enough to stay in cache, and
// the set is read back in place order. A comparison sort of a search's hits,
// reading each place at random, cost several times the search.
void order_by_places(std::vector<RowIndex>& rows, const std::vector<RowIndex>& order,
                     const std::vector<std::uint32_t>& places) {
    constexpr auto kOut = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint64_t> marked((order.size() + 63) / 64, 0);
    for (const RowIndex r : rows) {
        const std::uint32_t place = r < places.size() ? places[r] : kOut;
        if (place < order.size()) marked[place / 64] |= std::uint64_t(1) << (place % 64);
    }
    rows.clear();
    for (std::size_t w = 0; w < marked.size(); ++w)
        for (std::uint64_t bits = marked[w]; bits != 0; bits &= bits - 1)
            rows.push_back(order[w * 64 + std::size_t(std::countr_zero(bits))]);
}

}  // namespace

RowList visible_rows(const Projection& p, const RowList& order, const lib::FilterSet& filter,
                     std::string_view text) {
    auto mask = lib::apply_filter(p, filter);
    if (!mask && text.empty()) return order;
    if (!order) return std::make_shared<const std::vector<RowIndex>>();
    if (!text.empty()) {
        std::vector<RowIndex> found = lib::search_rows(p, text);
        if (mask) std::erase_if(found, [&](RowIndex r) { return !(*mask)[r]; });
        // A search that keeps few rows puts them in order by their places
        // rather than walking the whole list.
        if (found.size() < order->size() / 8) {
            order_by_places(found, *order, *order_places(order, p.row_count()));
            return std::make_shared<const std::vector<RowIndex>>(std::move(found));
        }
        std::vector<std::uint8_t> marked(p.row_count(), 0);
        for (const RowIndex r : found) marked[r] = 1;
        mask = std::move(marked);
    }
    return std::make_shared<const std::vector<RowIndex>>(lib::keep_marked_rows(*order, *mask));
}

std::vector<AlbumTile> group_albums(const Projection& p, const std::vector<RowIndex>& rows) {
    std::vector<AlbumTile> tiles;
    std::pair<PoolId, PoolId> last{};
    constexpr std::size_t kAhead = 16;  // as in group_genres
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + kAhead < rows.size()) {
            __builtin_prefetch(&p.album_artist[rows[i + kAhead]]);
            __builtin_prefetch(&p.album[rows[i + kAhead]]);
        }
        const std::pair<PoolId, PoolId> pair{p.album_artist[rows[i]], p.album[rows[i]]};
        if (i == 0 || pair != last) tiles.push_back({std::uint32_t(i), 0});
        ++tiles.back().track_count;
        last = pair;
    }
    return tiles;
}

void sort_album_tiles(std::vector<AlbumTile>& tiles, const Projection& p,
                      const std::vector<RowIndex>& rows, core::GridSort sort) {
    using S = core::GridSort;
    auto first_row = [&](const AlbumTile& t) { return rows[t.first]; };
    switch (sort) {
        case S::artist: return;
        case S::album:
            std::stable_sort(
                tiles.begin(), tiles.end(), [&](const AlbumTile& a, const AlbumTile& b) {
                    return lib::natural_cmp(
                               folded_at(p.album_pool.folded_names, p.album[first_row(a)]),
                               folded_at(p.album_pool.folded_names, p.album[first_row(b)])) < 0;
                });
            return;
        case S::year:
            std::stable_sort(
                tiles.begin(), tiles.end(), [&](const AlbumTile& a, const AlbumTile& b) {
                    const std::uint16_t ya = p.year[first_row(a)], yb = p.year[first_row(b)];
                    if ((ya == 0) != (yb == 0)) return yb == 0;
                    return ya < yb;
                });
            return;
        case S::added:
        case S::plays: {
            // One key per tile, over the rows it covers.
            std::vector<std::pair<std::int64_t, std::size_t>> keyed(tiles.size());
            for (std::size_t t = 0; t < tiles.size(); ++t) {
                std::int64_t key = sort == S::added ? std::numeric_limits<std::int64_t>::min() : 0;
                for (std::uint32_t i = 0; i < tiles[t].track_count; ++i) {
                    const RowIndex r = rows[tiles[t].first + i];
                    if (sort == S::added)
                        key = std::max(key, p.added[r]);
                    else
                        key += r < p.plays.size() ? std::int64_t(p.plays.load(r)) : 0;
                }
                keyed[t] = {key, t};
            }
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            std::vector<AlbumTile> out;
            out.reserve(tiles.size());
            for (const auto& k : keyed) out.push_back(tiles[k.second]);
            tiles = std::move(out);
            return;
        }
    }
}

std::vector<std::size_t> resort_album_tiles(std::vector<AlbumTile>& tiles, const Projection& p,
                                            const std::vector<RowIndex>& rows) {
    // A tile's first row names it across the sort: no two tiles share one.
    std::unordered_map<std::uint32_t, std::size_t> old_index;
    old_index.reserve(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) old_index.emplace(tiles[i].first, i);
    sort_album_tiles(tiles, p, rows, core::GridSort::plays);
    std::vector<std::size_t> new_index(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) new_index[old_index.at(tiles[i].first)] = i;
    return new_index;
}

RowList artist_rows(const Projection& p, const RowList& rows, core::ArtistGroup group) {
    if (group == core::ArtistGroup::album_artist || !rows) return rows;
    const auto& ranks = lib::name_ranks(p, lib::NamePool::Artist);
    auto out = *rows;
    std::stable_sort(out.begin(), out.end(), [&](RowIndex a, RowIndex b) {
        return ranks[p.artist[a]] < ranks[p.artist[b]];
    });
    return std::make_shared<const std::vector<RowIndex>>(std::move(out));
}

std::vector<ArtistTile> group_artists(const Projection& p, const std::vector<RowIndex>& rows,
                                      core::ArtistGroup group) {
    const auto& names = group == core::ArtistGroup::artist ? p.artist : p.album_artist;
    std::vector<ArtistTile> tiles;
    PoolId last_album = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowIndex r = rows[i];
        if (tiles.empty() || names[r] != tiles.back().name) {
            tiles.push_back({std::uint32_t(i), names[r], 1, 1});
        } else {
            ++tiles.back().track_count;
            if (p.album[r] != last_album) ++tiles.back().album_count;
        }
        last_album = p.album[r];
    }
    return tiles;
}

std::vector<GenreTile> group_genres(const Projection& p, const std::vector<RowIndex>& rows) {
    const bool fold = p.folds_case;
    std::vector<GenreTile> tiles;
    std::unordered_map<std::string, std::size_t> by_key;
    constexpr PoolId kNoAlbum = std::numeric_limits<PoolId>::max();
    std::vector<PoolId> last_album;
    // Each genre value's tiles, worked out once per rebuild: `count[value]`
    // tile indices in `spans` from `start[value]`.
    constexpr std::uint32_t kUnseen = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> start(p.genre_pool.size() + 1, kUnseen), count(start.size(), 0);
    std::vector<std::uint32_t> spans;
    auto tiles_of = [&](PoolId value) {
        if (value >= start.size()) {
            start.resize(std::size_t(value) + 1, kUnseen);
            count.resize(start.size(), 0);
        }
        if (start[value] != kUnseen) return value;
        std::vector<std::pair<std::string, std::string>> parts;  // (lower, part)
        auto split = lib::split_genres(pool_name(p.genre_pool, value));
        while (auto part = lib::next_genre(split)) {
            std::string name = lib::canonical_genre(*part);
            std::string lower = lib::lower_full(name);
            parts.emplace_back(std::move(lower), std::move(name));
        }
        auto by = [fold](const auto& a, const auto& b) {
            return fold ? a.first < b.first : a.second < b.second;
        };
        std::stable_sort(parts.begin(), parts.end(), by);
        parts.erase(std::unique(parts.begin(), parts.end(),
                                [fold](const auto& a, const auto& b) {
                                    return fold ? a.first == b.first : a.second == b.second;
                                }),
                    parts.end());
        if (parts.empty()) parts.emplace_back();
        start[value] = std::uint32_t(spans.size());
        count[value] = std::uint32_t(parts.size());
        for (auto& [lower, name] : parts) {
            const std::string& key = fold ? lower : name;
            auto [it, fresh] = by_key.try_emplace(key, tiles.size());
            if (fresh) {
                tiles.push_back({name, lower, {}, 0});
                last_album.push_back(kNoAlbum);
            }
            spans.push_back(std::uint32_t(it->second));
        }
        return value;
    };
    // The rows come in the wall's order, so their columns are read at
    // random: the reads a few rows ahead are started early.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + kAhead < rows.size()) {
            __builtin_prefetch(&p.genre[rows[i + kAhead]]);
            __builtin_prefetch(&p.album[rows[i + kAhead]]);
        }
        const RowIndex r = rows[i];
        const PoolId value = tiles_of(p.genre[r]);
        const PoolId album = p.album[r];
        for (std::uint32_t k = start[value], end = k + count[value]; k < end; ++k) {
            const std::uint32_t t = spans[k];
            tiles[t].members.push_back(r);
            if (last_album[t] != album) {
                ++tiles[t].album_count;
                last_album[t] = album;
            }
        }
    }
    std::stable_sort(tiles.begin(), tiles.end(), [](const GenreTile& a, const GenreTile& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.name < b.name;
    });
    return tiles;
}

std::vector<LetterMark> album_letters(const Projection& p, const std::vector<RowIndex>& rows,
                                      const std::vector<AlbumTile>& tiles, core::GridSort sort) {
    if (sort != core::GridSort::artist && sort != core::GridSort::album) return {};
    return marks(tiles.size(), [&](std::size_t i) {
        const RowIndex r = rows[tiles[i].first];
        return sort == core::GridSort::artist ? filing_text(p.album_artist_pool, p.album_artist[r])
                                              : filing_text(p.album_pool, p.album[r]);
    });
}

std::vector<LetterMark> artist_letters(const Projection& p, const std::vector<ArtistTile>& tiles,
                                       core::ArtistGroup group) {
    const auto& pool = artist_pool(p, group);
    return marks(tiles.size(), [&](std::size_t i) { return filing_text(pool, tiles[i].name); });
}

std::vector<LetterMark> genre_letters(const std::vector<GenreTile>& tiles) {
    return marks(tiles.size(), [&](std::size_t i) { return std::string_view(tiles[i].key); });
}

std::set<std::size_t> artist_picks(const Projection& p, const std::vector<ArtistTile>& tiles,
                                   core::ArtistGroup group, const lib::FilterSet& filter) {
    const auto values = lib::filter_values_for(filter, artist_facet(group));
    const auto& pool = artist_pool(p, group);
    std::set<std::size_t> out;
    for (std::size_t i = 0; i < tiles.size() && !values.empty(); ++i)
        if (std::find(values.begin(), values.end(), pool_name(pool, tiles[i].name)) != values.end())
            out.insert(i);
    return out;
}

std::set<std::size_t> genre_picks(const Projection& p, const std::vector<GenreTile>& tiles,
                                  const lib::FilterSet& filter) {
    std::vector<std::string> values;
    for (const auto& v : lib::filter_values_for(filter, lib::FilterField::Genre))
        values.push_back(lib::canonical_genre(v));
    std::set<std::size_t> out;
    for (std::size_t i = 0; i < tiles.size() && !values.empty(); ++i)
        for (const auto& v : values)
            if (lib::text_eq(v, tiles[i].name, p.folds_case)) out.insert(i);
    return out;
}

std::optional<std::size_t> album_playing_tile(const Projection& p,
                                              const std::vector<RowIndex>& rows,
                                              const std::vector<AlbumTile>& tiles, TrackId id) {
    const auto at = first_position(p, rows, id);
    if (!at) return std::nullopt;
    // The sort may have moved the runs, so no order is assumed.
    for (std::size_t t = 0; t < tiles.size(); ++t)
        if (*at >= tiles[t].first && *at < tiles[t].first + tiles[t].track_count) return t;
    return std::nullopt;
}

std::optional<std::size_t> artist_playing_tile(const Projection& p,
                                               const std::vector<RowIndex>& rows,
                                               const std::vector<ArtistTile>& tiles, TrackId id) {
    const auto at = first_position(p, rows, id);
    if (!at || tiles.empty()) return std::nullopt;
    auto it = std::upper_bound(tiles.begin(), tiles.end(), *at,
                               [](std::size_t pos, const ArtistTile& t) { return pos < t.first; });
    if (it == tiles.begin()) return std::nullopt;
    --it;
    if (*at >= it->first + it->track_count) return std::nullopt;
    return std::size_t(it - tiles.begin());
}

std::optional<std::size_t> genre_playing_tile(const Projection& p,
                                              const std::vector<GenreTile>& tiles, TrackId id) {
    for (std::size_t t = 0; t < tiles.size(); ++t)
        for (const RowIndex r : tiles[t].members)
            if (p.ids[r] == id) return t;
    return std::nullopt;
}

AlbumBuild build_album_wall(const TileRequest& r, core::GridSort sort) {
    AlbumBuild b;
    if (!r.projection) return b;
    const Projection& p = *r.projection;
    b.rows = visible_rows(p, r.order, r.filter, r.text);
    b.tiles = group_albums(p, *b.rows);
    sort_album_tiles(b.tiles, p, *b.rows, sort);
    b.letters = album_letters(p, *b.rows, b.tiles, sort);
    if (r.playing) b.playing = album_playing_tile(p, *b.rows, b.tiles, *r.playing);
    return b;
}

ArtistBuild build_artist_wall(const TileRequest& r, core::ArtistGroup group) {
    ArtistBuild b;
    if (!r.projection) return b;
    const Projection& p = *r.projection;
    b.rows = visible_rows(p, r.order, r.filter, r.text);
    b.artist_rows = artist_rows(p, b.rows, group);
    b.tiles = group_artists(p, *b.artist_rows, group);
    b.letters = artist_letters(p, b.tiles, group);
    if (r.picks_from) b.picks = artist_picks(p, b.tiles, group, *r.picks_from);
    if (r.playing) b.playing = artist_playing_tile(p, *b.artist_rows, b.tiles, *r.playing);
    return b;
}

GenreBuild build_genre_wall(const TileRequest& r) {
    GenreBuild b;
    if (!r.projection) return b;
    const Projection& p = *r.projection;
    b.rows = visible_rows(p, r.order, r.filter, r.text);
    b.tiles = group_genres(p, *b.rows);
    b.letters = genre_letters(b.tiles);
    if (r.picks_from) b.picks = genre_picks(p, b.tiles, *r.picks_from);
    if (r.playing) b.playing = genre_playing_tile(p, b.tiles, *r.playing);
    return b;
}

}  // namespace zyv::panels::grid
