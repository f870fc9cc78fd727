#include "panels/grid/list_spans.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <unordered_map>

#include "library/projection/search_bits.h"
#include "panel_kit/nav/type_ahead.h"

#include <oneapi/tbb/parallel_for.h>

namespace zyv::panels::grid::spans {

std::string_view folded_at(const std::vector<std::string>& texts, PoolId id) {
    return id < texts.size() ? std::string_view(texts[id]) : std::string_view();
}

std::string_view filing_text(const lib::StringPool& pool, PoolId id) {
    const auto sort = folded_at(pool.folded_sort_names, id);
    return sort.empty() ? folded_at(pool.folded_names, id) : sort;
}

namespace {

ListIndex make_list_index(const Projection& p, const std::vector<RowIndex>& order) {
    ListIndex x;
    const std::size_t rows = p.row_count();
    x.row_count = rows;
    x.starts.assign((order.size() + 63) / 64, 0);
    std::uint64_t last = 0;
    std::size_t last_place = 0;
    // A row is read off the spans once: one listed twice keeps its first place.
    std::vector<std::uint64_t> listed((rows + 63) / 64, 0);
    constexpr std::size_t kAhead = 16;  // the list reads its rows at random
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size() && order[i + kAhead] < rows) {
            const RowIndex ahead = order[i + kAhead];
            __builtin_prefetch(&p.album_artist[ahead]);
            __builtin_prefetch(&p.album[ahead]);
            __builtin_prefetch(&p.genre[ahead]);
        }
        const RowIndex r = order[i];
        if (r >= rows || (listed[r / 64] >> (r % 64) & 1) != 0) continue;
        listed[r / 64] |= std::uint64_t(1) << (r % 64);
        const std::uint64_t pr = pack(p.album_artist[r], p.album[r]);
        const PoolId g = p.genre[r];
        const bool begins = x.pair.empty() || pr != last;
        if (begins) {
            x.starts[i / 64] |= std::uint64_t(1) << (i % 64);
            x.pair.push_back(pr);
            x.genre.push_back(g);
        } else if (x.genre.back() != g) {
            x.genre.back() = kMixed;
        }
        last = pr;
        // A row goes on the span before while it follows that span's last
        // row in the rows, in the list and in its run, with its genre.
        auto& spans = x.spans;
        if (!begins && spans.size() > 0 && last_place + 1 == i &&
            r == spans.row.back() + spans.count.back() && spans.count.back() < 64 &&
            g == spans.genre.back()) {
            ++spans.count.back();
        } else {
            spans.row.push_back(r);
            spans.count.push_back(1);
            spans.pair.push_back(pr);
            spans.genre.push_back(g);
            x.genre_end = std::max(x.genre_end, std::size_t(g) + 1);
        }
        last_place = i;
    }
    std::unordered_map<std::string, std::uint32_t> seen;
    const auto& artists = p.album_artist_pool;
    x.artist_letter.resize(artists.names.size());
    for (std::size_t id = 0; id < artists.names.size(); ++id) {
        auto letter = panel_kit::letter_rail_key(filing_text(artists, PoolId(id)));
        auto [it, fresh] = seen.try_emplace(letter, std::uint32_t(x.letters.size()));
        if (fresh) x.letters.push_back(std::move(letter));
        x.artist_letter[id] = it->second;
    }
    return x;
}

}  // namespace

/// The index of `order`, kept while the list is the one in force.
std::shared_ptr<const ListIndex> list_index(const Projection& p, const RowList& order) {
    static std::mutex lock;
    static std::weak_ptr<const std::vector<RowIndex>> made_for;
    static std::shared_ptr<const ListIndex> kept;
    const std::lock_guard held(lock);
    if (!kept || made_for.lock() != order || kept->row_count != p.row_count()) {
        kept = std::make_shared<const ListIndex>(make_list_index(p, *order));
        made_for = order;
    }
    return kept;
}

Chunks one_part(std::vector<Chunk> chunks) {
    Chunks out;
    out.push_back(std::move(chunks));
    return out;
}

// Spans [from, to) holding a bit of `marked`, put from `held[from]` on;
// the answer counts them.
std::size_t pick_held(const std::vector<std::uint64_t>& marked, const ListIndex& x,
                      std::size_t from, std::size_t to, Held* held) {
    std::size_t count = 0;
    constexpr std::size_t kAhead = 16;  // the spans read the bits at random
    for (std::size_t k = from; k < to; ++k) {
        if (k + kAhead < to) __builtin_prefetch(&marked[x.spans.row[k + kAhead] / 64]);
        const RowIndex row = x.spans.row[k];
        const std::size_t w = row / 64, shift = row % 64;
        const std::uint64_t bits = (marked[w] >> shift | marked[w + 1] << (63 - shift) << 1) &
                                   ~std::uint64_t(0) >> (64 - x.spans.count[k]);
        held[from + count] = {bits, std::uint32_t(k), 0};
        count += std::size_t(bits != 0);
    }
    return count;
}

// The list's rows whose bit is set in `marked` (a bit per row and one word
// past them), in list order: the bits are read span by span, small enough
// to stay in cache. Half the spans of a search hold no hit and the rest
// few, so the spans holding hits are picked out first without a branch (one
// would guess wrong often), and only they are written out.
RowList marked_rows(const std::vector<std::uint64_t>& marked, const ListIndex& x) {
    const std::size_t spans = x.spans.size(), parts = (spans + kPart - 1) / kPart;
    const auto held = std::make_unique_for_overwrite<Held[]>(spans);
    std::vector<std::size_t> held_in(parts), rows_before(parts + 1, 0);
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        const std::size_t from = part * kPart, to = std::min(spans, from + kPart);
        const std::size_t count = pick_held(marked, x, from, to, held.get());
        std::size_t bits_in = 0;
        // Counted once the held spans are picked: most spans hold no hit.
        for (std::size_t h = from; h < from + count; ++h) bits_in += bit_count(held[h].bits);
        held_in[part] = count;
        rows_before[part + 1] = bits_in;
    });
    for (std::size_t part = 0; part < parts; ++part) rows_before[part + 1] += rows_before[part];
    std::vector<RowIndex> rows(rows_before[parts]);
    tbb::parallel_for(std::size_t{0}, parts, [&](std::size_t part) {
        RowIndex* put = rows.data() + rows_before[part];
        for (std::size_t h = part * kPart, stop = h + held_in[part]; h < stop; ++h) {
            const RowIndex row = x.spans.row[held[h].span];
            for (std::uint64_t bits = held[h].bits; bits != 0; bits &= bits - 1)
                *put++ = row + RowIndex(std::countr_zero(bits));
        }
    });
    return std::make_shared<const std::vector<RowIndex>>(std::move(rows));
}

/// The pairs along `rows`, read in the list's order.
std::vector<Chunk> chunks_along(const Projection& p, const std::vector<RowIndex>& rows,
                                Pairs pairs) {
    const auto& high = pairs == Pairs::albums ? p.album_artist : p.genre;
    const auto& low = p.album;
    std::vector<Chunk> out;
    constexpr std::size_t kAhead = 16;  // the reads a few rows ahead start early
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + kAhead < rows.size()) {
            __builtin_prefetch(&high[rows[i + kAhead]]);
            __builtin_prefetch(&low[rows[i + kAhead]]);
        }
        add_to_chunks(out, std::uint32_t(i), pack(high[rows[i]], low[rows[i]]));
    }
    return out;
}

/// The pairs along the whole list, from its runs.
std::vector<Chunk> chunks_of_list(const Projection& p, const std::vector<RowIndex>& order,
                                  const ListIndex& x, Pairs pairs) {
    std::vector<std::uint32_t> begins;
    begins.reserve(x.pair.size() + 1);
    for (std::size_t w = 0; w < x.starts.size(); ++w)
        for (std::uint64_t bits = x.starts[w]; bits != 0; bits &= bits - 1)
            begins.push_back(std::uint32_t(w * 64 + std::size_t(std::countr_zero(bits))));
    begins.push_back(std::uint32_t(order.size()));
    std::vector<Chunk> out;
    out.reserve(x.pair.size());
    for (std::size_t run = 0; run + 1 < begins.size(); ++run) {
        const std::uint32_t from = begins[run], to = begins[run + 1];
        const PoolId album = low_of(x.pair[run]);
        if (pairs == Pairs::albums)
            out.push_back({from, to, x.pair[run]});
        else if (x.genre[run] != kMixed)
            out.push_back({from, to, pack(x.genre[run], album)});
        else
            for (std::uint32_t i = from; i < to; ++i)
                add_to_chunks(out, i, pack(p.genre[order[i]], album));
    }
    return out;
}

// The rows passing `text` and `mask` (one of them at least) as a bit per row
// and a clear word past them: the search answers so, and the spans read the
// bits as they are.
std::vector<std::uint64_t> marked_in_force(const Projection& p, std::size_t rows,
                                           const std::optional<std::vector<std::uint8_t>>& mask,
                                           std::string_view text) {
    const auto kept = [&](std::size_t r) { return r < mask->size() && (*mask)[r] != 0; };
    std::vector<std::uint64_t> marked;
    if (!text.empty()) {
        marked = lib::search_row_bits(p, text, lib::now_unix_seconds());
        if (mask)
            for (std::size_t w = 0; w + 1 < marked.size(); ++w)
                for (std::uint64_t bits = marked[w]; bits != 0; bits &= bits - 1) {
                    const std::size_t r = w * 64 + std::size_t(std::countr_zero(bits));
                    if (!kept(r)) marked[w] &= ~(std::uint64_t(1) << (r % 64));
                }
    } else {
        marked.assign((rows + 63) / 64 + 1, 0);
        for (std::size_t r = 0; r < rows; ++r)
            if (kept(r)) marked[r / 64] |= std::uint64_t(1) << (r % 64);
    }
    return marked;
}

// The whole list, no filter condition and no text: its runs are the chunks.
InForce whole_list(const Projection& p, const RowList& order, Pairs pairs) {
    if (!order) return {std::make_shared<const std::vector<RowIndex>>(), {}};
    return {order, one_part(chunks_of_list(p, *order, *list_index(p, order), pairs))};
}

/// One tile per run of equal pairs; with it, each tile's pair.
std::vector<AlbumTile> album_runs(const Chunks& chunks, std::vector<std::uint64_t>* pairs) {
    std::size_t total = 0;
    for (const auto& part : chunks) total += part.size();
    std::vector<AlbumTile> tiles;
    tiles.reserve(total);
    if (pairs) pairs->reserve(total);
    const Chunk* last = nullptr;
    for (const auto& part : chunks)
        for (const Chunk& k : part) {
            const bool joins = last && k.pair == last->pair;
            last = &k;
            if (joins) {
                tiles.back().track_count += k.end - k.begin;
                continue;
            }
            tiles.push_back({k.begin, k.end - k.begin});
            if (pairs) pairs->push_back(k.pair);
        }
    return tiles;
}

}  // namespace zyv::panels::grid::spans
