#include "panels/grid/tiles.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/name_orders.h"
#include "library/projection/row_lists.h"
#include "library/projection/search.h"
#include "library/sort/natural_order.h"
#include "library/unicode_text.h"
#include "panel_kit/nav/type_ahead.h"
#include "panels/grid/list_spans.h"

#include <oneapi/tbb/parallel_for.h>

namespace zyv::panels::grid {

namespace lib = zyv::library;
using namespace spans;

namespace {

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

RowList visible_rows(const Projection& p, const RowList& order, const lib::FilterSet& filter,
                     std::string_view text) {
    if (!order) return std::make_shared<const std::vector<RowIndex>>();
    const auto mask = lib::apply_filter(p, filter);
    if (!mask && text.empty()) return order;
    const auto index = list_index(p, order);
    return marked_rows(marked_in_force(p, index->row_count, mask, text), *index);
}

std::vector<AlbumTile> group_albums(const Projection& p, const std::vector<RowIndex>& rows) {
    return album_runs(one_part(chunks_along(p, rows, Pairs::albums)));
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

namespace {

constexpr std::uint32_t kUnseen = std::numeric_limits<std::uint32_t>::max();
constexpr PoolId kNoAlbum = std::numeric_limits<PoolId>::max();

/// The genre tiles of a build, made as their values are met in rows order:
/// a value's genres (split, alias-mapped, merged by case when the
/// projection folds case) each find their tile by key, and a tile made
/// where it is first met takes that spelling for its name.
class GenreNaming {
public:
    explicit GenreNaming(const Projection& p)
        : p_(p), start_(p.genre_pool.size() + 1, kUnseen), count_(start_.size(), 0) {}

    /// The tiles of `value`, worked out once per build.
    std::span<const std::uint32_t> of(PoolId value) {
        if (value >= start_.size()) {
            start_.resize(std::size_t(value) + 1, kUnseen);
            count_.resize(start_.size(), 0);
        }
        if (start_[value] == kUnseen) name(value);
        return named(value);
    }

    /// The tiles of a value met before.
    std::span<const std::uint32_t> named(PoolId value) const {
        return {tile_of_.data() + start_[value], count_[value]};
    }

    std::vector<GenreTile> tiles;

private:
    void name(PoolId value) {
        const bool fold = p_.folds_case;
        std::vector<std::pair<std::string, std::string>> parts;  // (lower, part)
        auto split = lib::split_genres(pool_name(p_.genre_pool, value));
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
        start_[value] = std::uint32_t(tile_of_.size());
        count_[value] = std::uint32_t(parts.size());
        for (auto& [lower, name] : parts) {
            const std::string& key = fold ? lower : name;
            auto [it, fresh] = by_key_.try_emplace(key, tiles.size());
            if (fresh) tiles.push_back({name, lower, {}, 0});
            tile_of_.push_back(std::uint32_t(it->second));
        }
    }

    const Projection& p_;
    std::unordered_map<std::string, std::size_t> by_key_;
    // Each value's tiles: `count_[value]` indices in `tile_of_` from `start_[value]`.
    std::vector<std::uint32_t> start_, count_, tile_of_;
};

void sort_genre_tiles(std::vector<GenreTile>& tiles) {
    std::stable_sort(tiles.begin(), tiles.end(), [](const GenreTile& a, const GenreTile& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.name < b.name;
    });
}

/// The genre tiles of `rows`, whose genre values and albums are `genres`
/// paired with their albums chunk by chunk.
std::vector<GenreTile> genre_tiles(const Projection& p, const std::vector<RowIndex>& rows,
                                   const Chunks& chunks) {
    GenreNaming naming(p);
    std::vector<GenreTile>& tiles = naming.tiles;
    // A chunk (mostly an album's tracks) joins its tiles at once. The
    // members are counted first, so each tile's list is made once; a value's
    // tiles are made where it is first met, which names them.
    std::vector<std::uint32_t> value_rows(p.genre_pool.size() + 1, 0);
    for (const auto& part : chunks)
        for (const Chunk& chunk : part) {
            const PoolId value = high_of(chunk.pair);
            if (value >= value_rows.size()) value_rows.resize(std::size_t(value) + 1, 0);
            if (value_rows[value] == 0) naming.of(value);
            value_rows[value] += chunk.end - chunk.begin;
        }
    std::vector<std::size_t> sizes(tiles.size(), 0);
    for (std::size_t value = 0; value < value_rows.size(); ++value)
        if (value_rows[value] != 0)
            for (const std::uint32_t t : naming.of(PoolId(value))) sizes[t] += value_rows[value];
    for (std::size_t t = 0; t < tiles.size(); ++t) tiles[t].members.resize(sizes[t]);
    // Most values are one genre: their tile is read in one step.
    std::vector<std::uint32_t> only(value_rows.size(), kUnseen);
    for (std::size_t value = 0; value < value_rows.size(); ++value)
        if (value_rows[value] != 0) {
            const auto of = naming.of(PoolId(value));
            if (of.size() == 1) only[value] = of[0];
        }
    const auto each_tile = [&](const Chunk& chunk, auto&& take) {
        const PoolId value = high_of(chunk.pair);
        if (only[value] != kUnseen) return take(only[value]);
        for (const std::uint32_t t : naming.named(value)) take(t);
    };
    // The parts are joined side by side on the shared pool, each part's rows
    // of a tile after the earlier parts' rows of it: a part's rows and albums
    // per tile are counted first, then its rows are copied to their place.
    // An album that runs on across the end of a part is counted once.
    const std::size_t parts = chunks.size(), tile_count = tiles.size();
    std::vector<std::uint32_t> part_rows(parts * tile_count, 0), part_albums(parts * tile_count, 0);
    std::vector<PoolId> first_album(parts * tile_count, kNoAlbum),
        last_album(parts * tile_count, kNoAlbum);
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        const std::size_t at = part * tile_count;
        for (const Chunk& chunk : chunks[part]) {
            const PoolId album = low_of(chunk.pair);
            each_tile(chunk, [&](std::uint32_t t) {
                part_rows[at + t] += chunk.end - chunk.begin;
                if (last_album[at + t] == album) return;
                if (first_album[at + t] == kNoAlbum) first_album[at + t] = album;
                last_album[at + t] = album;
                ++part_albums[at + t];
            });
        }
    });
    // Where each part's rows of a tile start, and the tiles' album counts.
    std::vector<std::uint32_t> part_start(parts * tile_count, 0), albums(tile_count, 0);
    for (std::size_t t = 0; t < tile_count; ++t) {
        std::uint32_t placed = 0;
        PoolId last = kNoAlbum;
        for (std::size_t part = 0; part < parts; ++part) {
            const std::size_t k = part * tile_count + t;
            part_start[k] = placed;
            placed += part_rows[k];
            if (part_albums[k] == 0) continue;
            albums[t] += part_albums[k] - std::uint32_t(first_album[k] == last);
            last = last_album[k];
        }
    }
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        const std::size_t at = part * tile_count;
        std::vector<std::uint32_t> put(part_start.begin() + std::ptrdiff_t(at),
                                       part_start.begin() + std::ptrdiff_t(at + tile_count));
        for (const Chunk& chunk : chunks[part]) {
            const RowIndex* const from = rows.data() + chunk.begin;
            const std::uint32_t n = chunk.end - chunk.begin;
            each_tile(chunk, [&](std::uint32_t t) {
                RowIndex* const to = tiles[t].members.data() + put[t];
                for (std::uint32_t i = 0; i < n; ++i) to[i] = from[i];
                put[t] += n;
            });
        }
    });
    for (std::size_t t = 0; t < tiles.size(); ++t) tiles[t].album_count = albums[t];
    sort_genre_tiles(tiles);
    return std::move(tiles);
}

/// The genre wall's rows whose bit is set in `marked`, read off the list's
/// spans as marked_rows reads them, with their tiles made on the way: the
/// pass that picks a part's held spans also sums its rows per genre value,
/// and the pass that writes its rows also copies them to their tiles and
/// counts the tiles' albums. Two passes on the shared pool, the tiles named
/// between them in rows order.
GenreBuild marked_genre_tiles(const Projection& p, const std::vector<std::uint64_t>& marked,
                              const ListIndex& x) {
    const std::size_t spans = x.spans.size(), parts = (spans + kPart - 1) / kPart;
    const auto held = std::make_unique_for_overwrite<Held[]>(spans);
    // A part's held spans and its genre values, first met first.
    struct Value {
        PoolId value;
        std::uint32_t rows;
    };
    struct Part {
        std::size_t held = 0;
        std::vector<Value> values;
    };
    std::vector<Part> part_of(parts);
    std::vector<std::size_t> rows_before(parts + 1, 0);
    const std::size_t values = x.genre_end;
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        const std::size_t from = part * kPart, to = std::min(spans, from + kPart);
        const std::size_t count = pick_held(marked, x, from, to, held.get());
        Part& out = part_of[part];
        out.held = count;
        std::size_t bits_in = 0;
        // Each value's place among the part's, on a table of the worker's
        // own that is left clear for its next part.
        thread_local std::vector<std::uint32_t> slot_of;
        if (slot_of.size() < values) slot_of.resize(values, kUnseen);
        for (std::size_t h = from; h < from + count; ++h) {
            const auto n = std::uint32_t(bit_count(held[h].bits));
            bits_in += n;
            const PoolId g = x.spans.genre[held[h].span];
            std::uint32_t& slot = slot_of[g];
            if (slot == kUnseen) {
                slot = std::uint32_t(out.values.size());
                out.values.push_back({g, 0});
            }
            out.values[slot].rows += n;
            held[h].slot = slot;
        }
        for (const Value& v : out.values) slot_of[v.value] = kUnseen;
        rows_before[part + 1] = bits_in;
    });
    for (std::size_t part = 0; part < parts; ++part) rows_before[part + 1] += rows_before[part];
    // The values in rows order name the tiles; each part's rows of a tile go
    // after the earlier parts' rows of it.
    GenreNaming naming(p);
    for (const Part& part : part_of)
        for (const Value& v : part.values) naming.of(v.value);
    std::vector<GenreTile>& tiles = naming.tiles;
    const std::size_t tile_count = tiles.size();
    // Where each part's next row of a tile goes, and the albums it met there.
    struct Cursor {
        std::uint32_t put = 0;
        std::uint32_t albums = 0;
        PoolId first_album = kNoAlbum, last_album = kNoAlbum;
    };
    std::vector<Cursor> cursor(parts * tile_count);
    // A value of one genre, most are, has its tile read off its slot.
    std::vector<std::uint32_t> slot_tile;
    std::vector<std::size_t> slots_from(parts + 1, 0);
    for (std::size_t part = 0; part < parts; ++part) {
        for (const Value& v : part_of[part].values) {
            const auto named = naming.named(v.value);
            for (const std::uint32_t t : named) cursor[part * tile_count + t].put += v.rows;
            slot_tile.push_back(named.size() == 1 ? named[0] : kUnseen);
        }
        slots_from[part + 1] = slot_tile.size();
    }
    for (std::size_t t = 0; t < tile_count; ++t) {
        std::uint32_t placed = 0;
        for (std::size_t k = t; k < cursor.size(); k += tile_count)
            placed += std::exchange(cursor[k].put, placed);
        tiles[t].members.resize(placed);
    }
    std::vector<RowIndex> rows(rows_before[parts]);
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        const Part& in = part_of[part];
        Cursor* const cur = cursor.data() + part * tile_count;
        const std::uint32_t* const tile_of = slot_tile.data() + slots_from[part];
        RowIndex* out = rows.data() + rows_before[part];
        const auto met = [](Cursor& c, PoolId album) {
            if (c.last_album == album) return;
            if (c.first_album == kNoAlbum) c.first_album = album;
            c.last_album = album;
            ++c.albums;
        };
        constexpr std::size_t kAhead = 8;  // the held spans lie apart: read ahead
        for (std::size_t h = part * kPart, stop = h + in.held; h < stop; ++h) {
            if (h + kAhead < stop) {
                __builtin_prefetch(&x.spans.row[held[h + kAhead].span]);
                __builtin_prefetch(&x.spans.pair[held[h + kAhead].span]);
            }
            const std::uint32_t k = held[h].span;
            const RowIndex row = x.spans.row[k];
            const PoolId album = low_of(x.spans.pair[k]);
            const std::uint32_t only = tile_of[held[h].slot];
            if (only != kUnseen) {
                // The rows go to the list and to their one tile as they are read.
                Cursor& c = cur[only];
                RowIndex* to = tiles[only].members.data() + c.put;
                for (std::uint64_t bits = held[h].bits; bits != 0; bits &= bits - 1) {
                    const RowIndex r = row + RowIndex(std::countr_zero(bits));
                    *out++ = r;
                    *to++ = r;
                }
                c.put = std::uint32_t(to - tiles[only].members.data());
                met(c, album);
                continue;
            }
            const RowIndex* const written = out;
            for (std::uint64_t bits = held[h].bits; bits != 0; bits &= bits - 1)
                *out++ = row + RowIndex(std::countr_zero(bits));
            const auto n = std::uint32_t(out - written);
            for (const std::uint32_t t : naming.named(in.values[held[h].slot].value)) {
                Cursor& c = cur[t];
                RowIndex* const to = tiles[t].members.data() + c.put;
                for (std::uint32_t i = 0; i < n; ++i) to[i] = written[i];
                c.put += n;
                met(c, album);
            }
        }
    });
    // An album that runs on across the end of a part is counted once.
    for (std::size_t t = 0; t < tile_count; ++t) {
        PoolId last = kNoAlbum;
        for (std::size_t k = t; k < cursor.size(); k += tile_count) {
            const Cursor& c = cursor[k];
            if (c.albums == 0) continue;
            tiles[t].album_count += c.albums - std::uint32_t(c.first_album == last);
            last = c.last_album;
        }
    }
    sort_genre_tiles(tiles);
    GenreBuild b;
    b.rows = std::make_shared<const std::vector<RowIndex>>(std::move(rows));
    b.tiles = std::move(tiles);
    return b;
}

}  // namespace

std::vector<GenreTile> group_genres(const Projection& p, const std::vector<RowIndex>& rows) {
    return genre_tiles(p, rows, one_part(chunks_along(p, rows, Pairs::genres)));
}

namespace {

/// The rail of `count` album tiles, tile `i` filed under `name_at(i)` of
/// `pool`. A run of one name gives one letter, worked out once.
template <class NameAt>
std::vector<LetterMark> album_letters_of(const lib::StringPool& pool, std::size_t count,
                                         NameAt name_at) {
    std::vector<LetterMark> out;
    PoolId last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const PoolId id = name_at(i);
        if (i > 0 && id == last) continue;
        last = id;
        std::string letter = panel_kit::letter_rail_key(filing_text(pool, id));
        if (out.empty() || out.back().letter != letter) out.push_back({std::move(letter), i});
    }
    return out;
}

}  // namespace

std::vector<LetterMark> album_letters(const Projection& p, const std::vector<RowIndex>& rows,
                                      const std::vector<AlbumTile>& tiles, core::GridSort sort) {
    const auto first = [&](std::size_t i) { return rows[tiles[i].first]; };
    if (sort == core::GridSort::artist)
        return album_letters_of(p.album_artist_pool, tiles.size(),
                                [&](std::size_t i) { return p.album_artist[first(i)]; });
    if (sort == core::GridSort::album)
        return album_letters_of(p.album_pool, tiles.size(),
                                [&](std::size_t i) { return p.album[first(i)]; });
    return {};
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

namespace {

/// The rail of album tiles sorted by artist, the tiles' pairs in `pairs`.
std::vector<LetterMark> artist_rail(const ListIndex& x, const std::vector<std::uint64_t>& pairs) {
    static const std::string unnamed = panel_kit::letter_rail_key({});
    std::vector<LetterMark> out;
    const std::string* last = nullptr;  // the letters are told apart by place first
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const PoolId id = high_of(pairs[i]);
        const std::string& letter =
            id < x.artist_letter.size() ? x.letters[x.artist_letter[id]] : unnamed;
        if (&letter == last) continue;
        if (!last || *last != letter) out.push_back({letter, i});
        last = &letter;
    }
    return out;
}

/// The album wall's rows whose bit is set in `marked`, read off the list's
/// spans as marked_rows reads them, with their tiles made on the way: the
/// pass that picks a part's held spans also marks those that begin a tile,
/// and the pass that writes the rows writes the tiles and, for `rail`, the
/// rail's stops. A part's first tile joins the last tile before it when the
/// two are one album; its rows are added once the parts are written.
AlbumBuild marked_album_tiles(const std::vector<std::uint64_t>& marked, const ListIndex& x,
                              bool rail) {
    const std::size_t spans = x.spans.size(), parts = (spans + kPart - 1) / kPart;
    const auto held = std::make_unique_for_overwrite<Held[]>(spans);
    struct Part {
        std::size_t held = 0;
        std::uint32_t tiles = 0;            // begun in the part
        std::uint64_t first = 0, last = 0;  // the pairs of its first and last held span
        bool joins = false;                 // its first tile is the one before
        std::uint32_t carried = 0;          // the rows it adds to that tile
        std::vector<LetterMark> stops;      // where the letter changes within it
    };
    std::vector<Part> part_of(parts);
    std::vector<std::size_t> rows_before(parts + 1, 0), tiles_before(parts + 1, 0);
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        const std::size_t from = part * kPart, to = std::min(spans, from + kPart);
        const std::size_t count = pick_held(marked, x, from, to, held.get());
        Part& out = part_of[part];
        out.held = count;
        std::size_t bits_in = 0;
        std::uint32_t begun = 0;
        std::uint64_t last = 0;
        for (std::size_t h = from; h < from + count; ++h) {
            bits_in += bit_count(held[h].bits);
            const std::uint64_t pair = x.spans.pair[held[h].span];
            const bool begins = h == from || pair != last;
            held[h].slot = std::uint32_t(begins);
            begun += std::uint32_t(begins);
            last = pair;
        }
        if (count > 0) {
            out.first = x.spans.pair[held[from].span];
            out.last = last;
        }
        out.tiles = begun;
        rows_before[part + 1] = bits_in;
    });
    std::uint64_t last = 0;
    bool any = false;
    for (std::size_t part = 0; part < parts; ++part) {
        Part& in = part_of[part];
        rows_before[part + 1] += rows_before[part];
        if (in.held > 0) {
            in.joins = any && in.first == last;
            last = in.last;
            any = true;
        }
        tiles_before[part + 1] = tiles_before[part] + in.tiles - std::uint32_t(in.joins);
    }
    std::vector<RowIndex> rows(rows_before[parts]);
    std::vector<AlbumTile> tiles(tiles_before[parts]);
    static const std::string unnamed = panel_kit::letter_rail_key({});
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        Part& in = part_of[part];
        RowIndex* const first = rows.data();
        RowIndex* put = first + rows_before[part];
        std::size_t t = tiles_before[part];
        std::uint32_t* count_to = &in.carried;
        const std::string* letter_before = nullptr;
        for (std::size_t h = part * kPart, stop = h + in.held; h < stop; ++h) {
            const std::uint32_t k = held[h].span;
            const RowIndex row = x.spans.row[k];
            const auto at = std::uint32_t(put - first);
            for (std::uint64_t bits = held[h].bits; bits != 0; bits &= bits - 1)
                *put++ = row + RowIndex(std::countr_zero(bits));
            const auto n = std::uint32_t(put - first) - at;
            if (held[h].slot == 0 || (h == part * kPart && in.joins)) {
                *count_to += n;
                continue;
            }
            tiles[t] = {at, n};
            count_to = &tiles[t].track_count;
            if (rail) {
                const PoolId id = high_of(x.spans.pair[k]);
                const std::string& letter =
                    id < x.artist_letter.size() ? x.letters[x.artist_letter[id]] : unnamed;
                if (&letter != letter_before && (!letter_before || *letter_before != letter))
                    in.stops.push_back({letter, t});
                letter_before = &letter;
            }
            ++t;
        }
    });
    AlbumBuild b;
    for (std::size_t part = 0; part < parts; ++part) {
        Part& in = part_of[part];
        if (in.joins) tiles[tiles_before[part] - 1].track_count += in.carried;
        // A part's first stop is one when its letter differs from the last stop's.
        for (LetterMark& stop : in.stops)
            if (b.letters.empty() || b.letters.back().letter != stop.letter)
                b.letters.push_back(std::move(stop));
    }
    b.rows = std::make_shared<const std::vector<RowIndex>>(std::move(rows));
    b.tiles = std::move(tiles);
    return b;
}

}  // namespace

AlbumBuild build_album_wall(const TileRequest& r, core::GridSort sort) {
    AlbumBuild b;
    if (!r.projection) return b;
    const Projection& p = *r.projection;
    const auto mask = r.order ? lib::apply_filter(p, r.filter) : std::nullopt;
    if (r.order && (mask || !r.text.empty())) {
        // A search or a filter: the tiles, and sorted by artist the rail,
        // are made as the rows are read.
        const auto index = list_index(p, r.order);
        const bool rail = sort == core::GridSort::artist;
        b = marked_album_tiles(marked_in_force(p, index->row_count, mask, r.text), *index, rail);
        sort_album_tiles(b.tiles, p, *b.rows, sort);
        if (!rail) b.letters = album_letters(p, *b.rows, b.tiles, sort);
    } else {
        const InForce in = whole_list(p, r.order, Pairs::albums);
        b.rows = in.rows;
        std::vector<std::uint64_t> pairs;  // each tile's
        b.tiles = album_runs(in.chunks, &pairs);
        sort_album_tiles(b.tiles, p, *b.rows, sort);
        // Sorted by artist the tiles keep the grouping order, and with it their
        // pairs: the rail reads the list's letters of their artists.
        if (sort == core::GridSort::artist && r.order)
            b.letters = artist_rail(*list_index(p, r.order), pairs);
        else
            b.letters = album_letters(p, *b.rows, b.tiles, sort);
    }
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
    const auto mask = r.order ? lib::apply_filter(p, r.filter) : std::nullopt;
    if (r.order && (mask || !r.text.empty())) {
        // A search or a filter: the tiles are made as the rows are read.
        const auto index = list_index(p, r.order);
        auto made =
            marked_genre_tiles(p, marked_in_force(p, index->row_count, mask, r.text), *index);
        b.rows = std::move(made.rows);
        b.tiles = std::move(made.tiles);
    } else {
        const InForce in = whole_list(p, r.order, Pairs::genres);
        b.rows = in.rows;
        b.tiles = genre_tiles(p, *b.rows, in.chunks);
    }
    b.letters = genre_letters(b.tiles);
    if (r.picks_from) b.picks = genre_picks(p, b.tiles, *r.picks_from);
    if (r.playing) b.playing = genre_playing_tile(p, b.tiles, *r.playing);
    return b;
}

}  // namespace zyv::panels::grid
