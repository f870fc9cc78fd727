#include "library/projection/search_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

#include "library/projection/projection.h"
#include "library/projection/row_lists.h"
#include "library/projection/row_view.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

std::uint32_t gram_hash(const char* s) noexcept {
    const auto* u = reinterpret_cast<const unsigned char*>(s);
    const std::uint32_t v = std::uint32_t{u[0]} | std::uint32_t{u[1]} << 8 |
                            std::uint32_t{u[2]} << 16;
    return v * 0x9E3779B1u;
}

// `texts(id, emit)` calls emit(text) for every text of entry `id`.
template <class Texts>
GramIndex build_grams(std::size_t count, Texts texts) {
    std::size_t positions = 0;
    for (std::size_t id = 0; id < count; ++id)
        texts(id, [&](std::string_view t) {
            if (t.size() >= 3) positions += t.size() - 2;
        });
    GramIndex g;
    if (positions == 0) return g;
    // At most 2^16 buckets: the count and cursor tables stay in cache, and a
    // needle's bucket rarely shares many texts with another sequence.
    const unsigned bits =
        std::clamp(static_cast<unsigned>(std::bit_width(positions / 4)), 10u, 16u);
    g.shift = 32 - bits;
    const std::size_t buckets = std::size_t{1} << bits;
    g.offsets.assign(buckets + 1, 0);
    std::vector<std::uint32_t> last(buckets, UINT32_MAX);
    // Counting pass, then filling pass; an id is listed once per bucket.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t id = 0; id < count; ++id) {
            const auto tid = static_cast<std::uint32_t>(id);
            texts(id, [&](std::string_view t) {
                for (std::size_t i = 0; i + 3 <= t.size(); ++i) {
                    const std::uint32_t b = gram_hash(t.data() + i) >> g.shift;
                    if (last[b] == tid) continue;
                    last[b] = tid;
                    if (pass == 0)
                        ++g.offsets[b + 1];
                    else
                        g.ids[g.offsets[b]++] = tid;
                }
            });
        }
        if (pass == 0) {
            for (std::size_t b = 0; b < buckets; ++b) g.offsets[b + 1] += g.offsets[b];
            g.ids.resize(g.offsets[buckets]);
            std::fill(last.begin(), last.end(), UINT32_MAX);
        } else {
            // The filling pass moved each start to the next bucket's start.
            for (std::size_t b = buckets; b > 0; --b) g.offsets[b] = g.offsets[b - 1];
            g.offsets[0] = 0;
        }
    }
    return g;
}

GramIndex pool_grams(const StringPool& pool) {
    return build_grams(pool.size(), [&](std::size_t id, auto&& emit) {
        emit(std::string_view(pool.folded_names[id]));
        if (id < pool.folded_sort_names.size()) emit(std::string_view(pool.folded_sort_names[id]));
    });
}

// Each key's rows as stretches of consecutive rows.
StretchPostings stretches_of(const RowPostings& rows) {
    StretchPostings out;
    out.offsets.reserve(rows.offsets.size());
    for (std::size_t key = 0; key < rows.keys(); ++key) {
        const RowIndex* r = rows.rows.data() + rows.offsets[key];
        const RowIndex* end = rows.rows.data() + rows.offsets[key + 1];
        while (r != end) {
            const RowIndex first = *r;
            RowIndex last = first;
            for (++r; r != end && *r == last + 1; ++r) ++last;
            out.stretches.emplace_back(first, last);
        }
        out.offsets.push_back(static_cast<std::uint32_t>(out.stretches.size()));
    }
    out.stretches.shrink_to_fit();
    return out;
}

// Counting sort of the rows by their key.
template <class Key>
RowPostings postings_by_key(std::size_t rows, std::size_t keys, Key key) {
    RowPostings out;
    out.offsets.assign(keys + 1, 0);
    for (std::size_t r = 0; r < rows; ++r) ++out.offsets[key(r) + 1];
    for (std::size_t k = 0; k < keys; ++k) out.offsets[k + 1] += out.offsets[k];
    out.rows.resize(rows);
    std::vector<std::uint32_t> at(out.offsets.begin(), out.offsets.end() - 1);
    for (std::size_t r = 0; r < rows; ++r) out.rows[at[key(r)]++] = static_cast<RowIndex>(r);
    return out;
}

// Calls f(word) for every run of non-space bytes of `text`.
template <class F>
void for_each_word(std::string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) f(text.substr(start, i - start));
    }
}

std::uint64_t word_hash(std::string_view w) noexcept {
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const char c : w) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return h;
}

// The words of one block of rows: an open-addressed table from word to
// local id, and (local id, row) pairs in row order.
struct BlockWords {
    std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(1024, 0);  // local id + 1
    std::vector<std::string_view> words;  // by local id
    std::vector<std::uint32_t> counts;    // rows per local id
    std::vector<std::pair<std::uint32_t, RowIndex>> pairs;

    std::uint32_t id_of(std::string_view w) {
        std::size_t mask = slots.size() - 1;
        for (std::size_t i = word_hash(w) & mask;; i = (i + 1) & mask) {
            const std::uint32_t s = slots[i];
            if (s == 0) {
                slots[i] = static_cast<std::uint32_t>(words.size() + 1);
                words.push_back(w);
                counts.push_back(0);
                if (words.size() * 2 > slots.size()) grow();
                return static_cast<std::uint32_t>(words.size() - 1);
            }
            if (words[s - 1] == w) return s - 1;
        }
    }

    // Lists word `w` for `key` once: the pairs from `start` on are this key's.
    void add(std::string_view w, RowIndex key, std::size_t start) {
        const std::uint32_t id = id_of(w);
        for (std::size_t k = start; k < pairs.size(); ++k)
            if (pairs[k].first == id) return;
        pairs.emplace_back(id, key);
        ++counts[id];
    }

    void grow() {
        std::vector<std::uint32_t> bigger(slots.size() * 2, 0);
        const std::size_t mask = bigger.size() - 1;
        for (std::size_t id = 0; id < words.size(); ++id) {
            std::size_t i = word_hash(words[id]) & mask;
            while (bigger[i] != 0) i = (i + 1) & mask;
            bigger[i] = static_cast<std::uint32_t>(id + 1);
        }
        slots = std::move(bigger);
    }
};

void build_word_index(const Projection& p, SearchIndex& out) {
    const std::size_t n = p.row_count();
    // At least sixteen blocks where the rows allow, so a small library's
    // titles are read in parallel too; more blocks only lengthen the merge.
    const std::size_t block = std::clamp<std::size_t>((n + 15) / 16, 2048, row_block);
    const std::size_t blocks = (n + block - 1) / block;
    std::vector<BlockWords> parts(blocks);
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t b) {
        BlockWords& part = parts[b];
        const std::size_t begin = b * block;
        const std::size_t end = std::min(n, begin + block);
        part.pairs.reserve((end - begin) * 4);
        for (std::size_t r = begin; r < end; ++r) {
            const std::size_t row_start = part.pairs.size();
            auto add = [&](std::string_view w) { part.add(w, static_cast<RowIndex>(r), row_start); };
            for_each_word(arena_str(p.folded_titles, r), add);
            if (p.title_sorts) for_each_word(arena_str(p.title_sorts->folded, r), add);
        }
    });
    // One vocabulary, in order of first appearance.
    std::unordered_map<std::string_view, std::uint32_t> global;
    std::vector<std::vector<std::uint32_t>> to_global(blocks);
    std::vector<std::uint32_t> totals;
    for (std::size_t b = 0; b < blocks; ++b) {
        auto& map = to_global[b];
        map.resize(parts[b].words.size());
        for (std::size_t l = 0; l < parts[b].words.size(); ++l) {
            const std::string_view w = parts[b].words[l];
            auto [it, fresh] = global.try_emplace(w, static_cast<std::uint32_t>(totals.size()));
            if (fresh) {
                totals.push_back(0);
                arena_push(out.title_words.words, w);
            }
            map[l] = it->second;
            totals[it->second] += parts[b].counts[l];
        }
    }
    global.clear();
    RowPostings& wr = out.title_words.keys;
    wr.offsets.assign(totals.size() + 1, 0);
    for (std::size_t w = 0; w < totals.size(); ++w) wr.offsets[w + 1] = wr.offsets[w] + totals[w];
    wr.rows.resize(wr.offsets.back());
    // Each block writes its rows of a word after those of the earlier blocks,
    // so every word's rows come out ascending.
    std::vector<std::vector<std::uint32_t>> starts(blocks);
    {
        std::vector<std::uint32_t> running(wr.offsets.begin(), wr.offsets.end() - 1);
        for (std::size_t b = 0; b < blocks; ++b) {
            starts[b].resize(parts[b].words.size());
            for (std::size_t l = 0; l < parts[b].words.size(); ++l) {
                const std::uint32_t g = to_global[b][l];
                starts[b][l] = running[g];
                running[g] += parts[b].counts[l];
            }
        }
    }
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t b) {
        auto& at = starts[b];
        for (const auto& [local, row] : parts[b].pairs) wr.rows[at[local]++] = row;
        parts[b] = BlockWords{};
    });
    WordPostings& tw = out.title_words;
    tw.grams = build_grams(tw.words.size(), [&](std::size_t id, auto&& emit) {
        emit(arena_str(tw.words, id));
    });
    tw.ready = true;
}

const std::vector<PoolId>* slot_column(const Projection& p, IndexedPool slot) {
    switch (slot) {
        case IndexedPool::Artist: return &p.artist;
        case IndexedPool::AlbumArtist: return &p.album_artist;
        case IndexedPool::Album: return &p.album;
        case IndexedPool::Genre: return &p.genre;
        case IndexedPool::Folder: return &p.folder;
        case IndexedPool::Comment: return p.comment ? &*p.comment : nullptr;
    }
    return nullptr;
}

PoolRuns build_runs(const Projection& p, std::size_t n) {
    const std::vector<PoolId>* columns[5] = {&p.artist, &p.album_artist, &p.album, &p.genre,
                                             &p.folder};
    PoolRuns runs;
    for (std::size_t r = 0; r < n; ++r) {
        bool same = r > 0;
        for (std::size_t c = 0; c < 5 && same; ++c) same = (*columns[c])[r] == runs.ids[c].back();
        if (same) continue;
        runs.starts.push_back(static_cast<RowIndex>(r));
        for (std::size_t c = 0; c < 5; ++c) runs.ids[c].push_back((*columns[c])[r]);
    }
    runs.starts.push_back(static_cast<RowIndex>(n));
    runs.starts.shrink_to_fit();
    for (auto& ids : runs.ids) ids.shrink_to_fit();
    return runs;
}

// The words of a pool's entries: folded names, and folded sort names when
// `sorts`; each entry listed once per word.
WordPostings pool_word_postings(const StringPool& pool, bool sorts) {
    WordPostings out;
    BlockWords part;
    std::size_t text_bytes = 0;
    for (std::size_t id = 0; id < pool.size(); ++id) {
        text_bytes += pool.folded_names[id].size();
        if (sorts) text_bytes += pool_folded_sort_name(pool, static_cast<PoolId>(id)).size();
        const std::size_t start = part.pairs.size();
        auto add = [&](std::string_view w) { part.add(w, static_cast<RowIndex>(id), start); };
        for_each_word(pool.folded_names[id], add);
        if (sorts) for_each_word(pool_folded_sort_name(pool, static_cast<PoolId>(id)), add);
    }
    std::size_t word_bytes = 0;
    for (const std::string_view w : part.words) word_bytes += w.size();
    // Words about as long as the texts (folder paths are one word each) save
    // a search nothing over the grams of the texts themselves: not built.
    if (word_bytes * 2 > text_bytes) return out;
    for (const std::string_view w : part.words)
        if (!arena_push(out.words, w)) return WordPostings{};
    RowPostings& keys = out.keys;
    keys.offsets.assign(part.words.size() + 1, 0);
    for (std::size_t w = 0; w < part.words.size(); ++w)
        keys.offsets[w + 1] = keys.offsets[w] + part.counts[w];
    keys.rows.resize(keys.offsets.back());
    std::vector<std::uint32_t> at(keys.offsets.begin(), keys.offsets.end() - 1);
    for (const auto& [local, id] : part.pairs) keys.rows[at[local]++] = id;
    out.grams = build_grams(out.words.size(), [&](std::size_t id, auto&& emit) {
        emit(arena_str(out.words, id));
    });
    out.ready = true;
    return out;
}

}  // namespace

std::pair<const std::uint32_t*, const std::uint32_t*> gram_candidates(const GramIndex& index,
                                                                      std::string_view needle) {
    if (index.empty() || needle.size() < 3) return {nullptr, nullptr};
    std::uint32_t best_begin = 0, best_end = 0;
    bool first = true;
    for (std::size_t i = 0; i + 3 <= needle.size(); ++i) {
        const std::uint32_t b = gram_hash(needle.data() + i) >> index.shift;
        const std::uint32_t lo = index.offsets[b], hi = index.offsets[b + 1];
        if (first || hi - lo < best_end - best_begin) {
            best_begin = lo;
            best_end = hi;
            first = false;
        }
        if (best_end == best_begin) break;
    }
    return {index.ids.data() + best_begin, index.ids.data() + best_end};
}

const StringPool& indexed_pool(const Projection& p, IndexedPool slot) {
    switch (slot) {
        case IndexedPool::Artist: return p.artist_pool;
        case IndexedPool::AlbumArtist: return p.album_artist_pool;
        case IndexedPool::Album: return p.album_pool;
        case IndexedPool::Genre: return p.genre_pool;
        case IndexedPool::Folder: return p.folder_pool;
        case IndexedPool::Comment: return p.comment_pool;
    }
    return p.artist_pool;
}

SearchIndex build_search_index(const Projection& p) {
    SearchIndex out;
    out.rows = p.row_count();
    tbb::task_group group;
    for (std::size_t k = 0; k < indexed_pool_count; ++k) {
        const auto slot = static_cast<IndexedPool>(k);
        const StringPool& pool = indexed_pool(p, slot);
        // A pool's three indexes are tasks of their own: the folder pool's
        // long paths would otherwise keep one worker busy past the rest.
        group.run([&, k] { out.pool_grams[k] = pool_grams(pool); });
        group.run([&, k, slot] {
            out.pool_words[k] = pool_word_postings(pool, slot != IndexedPool::Comment);
        });
        group.run([&, k, slot] {
            StringArena& names = out.pool_folded[k];
            StringArena& sorts = out.pool_folded_sorts[k];
            std::size_t name_bytes = 0, sort_bytes = 0;
            for (std::size_t i = 0; i < pool.size(); ++i) {
                name_bytes += pool.folded_names[i].size();
                sort_bytes += pool_folded_sort_name(pool, static_cast<PoolId>(i)).size();
            }
            arena_reserve(names, pool.size(), name_bytes);
            arena_reserve(sorts, pool.size(), sort_bytes);
            for (std::size_t i = 0; i < pool.size(); ++i) {
                if (!arena_push(names, pool.folded_names[i]) ||
                    !arena_push(sorts, pool_folded_sort_name(pool, static_cast<PoolId>(i)))) {
                    // Searches then read the pool's own texts.
                    names = StringArena{};
                    sorts = StringArena{};
                    break;
                }
            }
            if (const auto* column = slot_column(p, slot)) {
                const PoolId* ids = column->data();
                out.pool_rows[k] = postings_by_key(out.rows, pool.size(),
                                                   [ids](std::size_t r) { return ids[r]; });
                out.pool_stretches[k] = stretches_of(out.pool_rows[k]);
                out.has_pool_rows[k] = true;
            }
        });
    }
    group.run([&] { out.runs = build_runs(p, out.rows); });
    group.run([&] { build_word_index(p, out); });
    group.wait();
    return out;
}

const SearchIndex& search_index(const Projection& p) {
    return p.search_index_cache.get([&] { return build_search_index(p); });
}

std::vector<std::uint32_t> words_containing(const WordPostings& postings, std::string_view piece) {
    const StringArena& words = postings.words;
    std::vector<std::uint32_t> out;
    if (piece.empty()) return out;
    auto holds = [&](std::uint32_t id) { return short_contains(arena_str(words, id), piece); };
    if (piece.size() >= 3) {
        const auto [begin, end] = gram_candidates(postings.grams, piece);
        for (const std::uint32_t* it = begin; it != end; ++it)
            if (holds(*it)) out.push_back(*it);
        return out;
    }
    // Short pieces: one pass of memmem over the whole vocabulary.
    for_each_text_containing(words, 0, words.size(), piece,
                             [&](std::size_t w) { out.push_back(static_cast<std::uint32_t>(w)); });
    return out;
}

}  // namespace zyv::library
