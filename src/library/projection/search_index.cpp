#include "library/projection/search_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

#include "library/projection/projection.h"
#include "library/projection/row_lists.h"
#include "library/projection/row_view.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

// Gram positions per task of a gram index build.
constexpr std::size_t gram_chunk_positions = 1 << 18;

std::uint32_t gram_hash(const char* s) noexcept {
    const auto* u = reinterpret_cast<const unsigned char*>(s);
    const std::uint32_t v =
        std::uint32_t{u[0]} | std::uint32_t{u[1]} << 8 | std::uint32_t{u[2]} << 16;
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
    // Ranges of ids hashed on tasks of their own (a pool of long folder paths
    // holds millions of positions); range c lists its ids after those of the
    // ranges before it, so every bucket stays ascending.
    const std::size_t chunks = std::clamp<std::size_t>(positions / gram_chunk_positions, 1, 8);
    const std::size_t per_chunk = (count + chunks - 1) / chunks;
    std::vector<std::vector<std::uint32_t>> cursor(chunks), seen(chunks);
    // pass 0 counts a range's ids per bucket, pass 1 writes them; an id is
    // listed once per bucket.
    auto walk = [&](std::size_t c, int pass) {
        std::vector<std::uint32_t>& last = seen[c];
        if (pass == 0)
            last.assign(buckets, UINT32_MAX);
        else
            std::fill(last.begin(), last.end(), UINT32_MAX);
        std::uint32_t* at = cursor[c].data();
        const std::size_t end = std::min(count, (c + 1) * per_chunk);
        for (std::size_t id = c * per_chunk; id < end; ++id) {
            const auto tid = static_cast<std::uint32_t>(id);
            texts(id, [&](std::string_view t) {
                for (std::size_t i = 0; i + 3 <= t.size(); ++i) {
                    const std::uint32_t b = gram_hash(t.data() + i) >> g.shift;
                    if (last[b] == tid) continue;
                    last[b] = tid;
                    if (pass == 0)
                        ++at[b];
                    else
                        g.ids[at[b]++] = tid;
                }
            });
        }
    };
    auto each_chunk = [&](int pass) {
        if (chunks == 1) return walk(0, pass);
        tbb::parallel_for(std::size_t{0}, chunks, [&](std::size_t c) { walk(c, pass); });
    };
    for (auto& c : cursor) c.assign(buckets, 0);
    each_chunk(0);
    // Counts become each range's first slot in its bucket.
    g.offsets.assign(buckets + 1, 0);
    std::uint32_t total = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        g.offsets[b] = total;
        for (std::size_t c = 0; c < chunks; ++c) {
            const std::uint32_t n = cursor[c][b];
            cursor[c][b] = total;
            total += n;
        }
    }
    g.offsets[buckets] = total;
    g.ids.resize(total);
    each_chunk(1);
    return g;
}

GramIndex pool_grams(const StringPool& pool) {
    return build_grams(pool.size(), [&](std::size_t id, auto&& emit) {
        emit(std::string_view(pool.folded_names[id]));
        if (id < pool.folded_sort_names.size()) emit(std::string_view(pool.folded_sort_names[id]));
    });
}

// The rows of each value of a column (`keys` values), ascending, and the
// same rows as stretches: a maximal stretch of equal values is one stretch of
// its value, so both come from one walk over the column's runs instead of a
// sort of every row. Library rows come an album at a time, so the runs are
// about a tenth of the rows.
void column_postings(const PoolId* column, std::size_t rows, std::size_t keys, RowPostings& out,
                     StretchPostings& stretches) {
    auto each_run = [&](auto&& f) {
        for (std::size_t r = 0; r < rows;) {
            const PoolId key = column[r];
            std::size_t end = r + 1;
            while (end < rows && column[end] == key) ++end;
            f(key, static_cast<RowIndex>(r), static_cast<RowIndex>(end));
            r = end;
        }
    };
    out.offsets.assign(keys + 1, 0);
    stretches.offsets.assign(keys + 1, 0);
    each_run([&](PoolId key, RowIndex first, RowIndex end) {
        out.offsets[key + 1] += end - first;
        ++stretches.offsets[key + 1];
    });
    for (std::size_t k = 0; k < keys; ++k) {
        out.offsets[k + 1] += out.offsets[k];
        stretches.offsets[k + 1] += stretches.offsets[k];
    }
    out.rows.resize(rows);
    stretches.stretches.resize(stretches.offsets[keys]);
    std::vector<std::uint32_t> at(out.offsets.begin(), out.offsets.end() - 1);
    std::vector<std::uint32_t> stretch_at(stretches.offsets.begin(), stretches.offsets.end() - 1);
    each_run([&](PoolId key, RowIndex first, RowIndex end) {
        RowIndex* to = out.rows.data() + at[key];
        for (RowIndex r = first; r < end; ++r) *to++ = r;
        at[key] += end - first;
        stretches.stretches[stretch_at[key]++] = {first, end - 1};
    });
}

constexpr std::uint64_t kWordHashSeed = 0xcbf29ce484222325u;

std::uint64_t word_hash_step(std::uint64_t h, char c) noexcept {
    return (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
}

// Calls f(word, hash) for every run of non-space bytes of `text`, with the
// word's FNV-1a hash taken in the pass that finds its end.
template <class F>
void for_each_word(std::string_view text, F&& f) {
    const char* s = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        while (i < n && s[i] == ' ') ++i;
        const std::size_t start = i;
        std::uint64_t h = kWordHashSeed;
        while (i < n && s[i] != ' ') h = word_hash_step(h, s[i++]);
        if (i > start) f(std::string_view(s + start, i - start), h);
    }
}

// Words are short: a byte loop beats a call to memcmp.
bool same_word(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The words of one block of rows: an open-addressed table from word to
// local id, and (local id, row) pairs in row order.
struct BlockWords {
    std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(1024, 0);  // local id + 1
    std::vector<std::string_view> words;                                     // by local id
    std::vector<std::uint64_t> hashes;                                       // by local id
    std::vector<std::uint32_t> counts;                                       // rows per local id
    std::vector<std::pair<std::uint32_t, RowIndex>> pairs;

    // `h` is the hash for_each_word gave `w`.
    std::uint32_t id_of(std::string_view w, std::uint64_t h) {
        std::size_t mask = slots.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const std::uint32_t s = slots[i];
            if (s == 0) {
                slots[i] = static_cast<std::uint32_t>(words.size() + 1);
                words.push_back(w);
                hashes.push_back(h);
                counts.push_back(0);
                if (words.size() * 2 > slots.size()) grow();
                return static_cast<std::uint32_t>(words.size() - 1);
            }
            if (hashes[s - 1] == h && same_word(words[s - 1], w)) return s - 1;
        }
    }

    // Lists word `w` (hash `h`) for `key` once: the pairs from `start` on are
    // this key's.
    void add(std::string_view w, std::uint64_t h, RowIndex key, std::size_t start) {
        const std::uint32_t id = id_of(w, h);
        for (std::size_t k = start; k < pairs.size(); ++k)
            if (pairs[k].first == id) return;
        pairs.emplace_back(id, key);
        ++counts[id];
    }

    void grow() {
        std::vector<std::uint32_t> bigger(slots.size() * 2, 0);
        const std::size_t mask = bigger.size() - 1;
        for (std::size_t id = 0; id < words.size(); ++id) {
            std::size_t i = hashes[id] & mask;
            while (bigger[i] != 0) i = (i + 1) & mask;
            bigger[i] = static_cast<std::uint32_t>(id + 1);
        }
        slots = std::move(bigger);
    }
};

// The words of `count` keys, in order of first appearance, and the keys
// holding each, ascending and once per word; `texts(key, emit)` calls
// emit(text) for each text of a key. Blocks of keys are read on tasks of
// their own (at least sixteen where the keys allow, so a small library is
// read in parallel too; more blocks only lengthen the merge). With
// `at_most_half`, words taking more than half the bytes of the texts give
// the empty, unready answer: a pass over them would save nothing.
template <class Texts>
WordPostings build_word_postings(std::size_t count, bool at_most_half, Texts texts) {
    WordPostings out;
    const std::size_t block = std::clamp<std::size_t>((count + 15) / 16, 2048, row_block);
    const std::size_t blocks = (count + block - 1) / block;
    std::vector<BlockWords> parts(blocks);
    std::vector<std::size_t> text_bytes(blocks, 0);
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t b) {
        BlockWords& part = parts[b];
        const std::size_t begin = b * block;
        const std::size_t end = std::min(count, begin + block);
        part.pairs.reserve((end - begin) * 4);
        std::size_t bytes = 0;
        for (std::size_t key = begin; key < end; ++key) {
            const std::size_t start = part.pairs.size();
            texts(key, [&](std::string_view text) {
                bytes += text.size();
                for_each_word(text, [&](std::string_view w, std::uint64_t h) {
                    part.add(w, h, static_cast<RowIndex>(key), start);
                });
            });
        }
        text_bytes[b] = bytes;
    });
    // One vocabulary, in order of first appearance.
    BlockWords global;
    std::vector<std::vector<std::uint32_t>> to_global(blocks);
    std::vector<std::uint32_t> totals;
    std::size_t word_bytes = 0, all_text_bytes = 0;
    for (const std::size_t bytes : text_bytes) all_text_bytes += bytes;
    for (std::size_t b = 0; b < blocks; ++b) {
        auto& map = to_global[b];
        map.resize(parts[b].words.size());
        for (std::size_t l = 0; l < parts[b].words.size(); ++l) {
            const std::string_view w = parts[b].words[l];
            const std::uint32_t g = global.id_of(w, parts[b].hashes[l]);
            if (g == totals.size()) {
                totals.push_back(0);
                word_bytes += w.size();
                // Words only add bytes: past half, the answer is known.
                if (at_most_half && word_bytes * 2 > all_text_bytes) return out;
            }
            map[l] = g;
            totals[g] += parts[b].counts[l];
        }
    }
    for (const std::string_view w : global.words)
        if (!arena_push(out.words, w)) return WordPostings{};
    global = BlockWords{};
    RowPostings& wr = out.keys;
    wr.offsets.assign(totals.size() + 1, 0);
    for (std::size_t w = 0; w < totals.size(); ++w) wr.offsets[w + 1] = wr.offsets[w] + totals[w];
    wr.rows.resize(wr.offsets.back());
    // Each block writes its keys of a word after those of the earlier blocks,
    // so every word's keys come out ascending.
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
        for (const auto& [local, key] : parts[b].pairs) wr.rows[at[local]++] = key;
        parts[b] = BlockWords{};
    });
    out.grams = build_grams(out.words.size(),
                            [&](std::size_t id, auto&& emit) { emit(arena_str(out.words, id)); });
    out.ready = true;
    return out;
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
    const PoolId* columns[5] = {p.artist.data(), p.album_artist.data(), p.album.data(),
                                p.genre.data(), p.folder.data()};
    // A row starts a run when it is the first or one of its ids differs from
    // the row before's: a test of two rows, so ranges of rows are read on
    // tasks of their own and their starts put together in order.
    const std::size_t chunk = row_block;
    const std::size_t chunks = (n + chunk - 1) / chunk;
    std::vector<std::vector<RowIndex>> starts(chunks);
    tbb::parallel_for(std::size_t{0}, chunks, [&](std::size_t c) {
        const std::size_t end = std::min(n, (c + 1) * chunk);
        for (std::size_t r = c * chunk; r < end; ++r) {
            bool same = r > 0;
            for (std::size_t k = 0; k < 5 && same; ++k) same = columns[k][r] == columns[k][r - 1];
            if (!same) starts[c].push_back(static_cast<RowIndex>(r));
        }
    });
    PoolRuns runs;
    std::size_t total = 0;
    for (const auto& s : starts) total += s.size();
    runs.starts.reserve(total + 1);
    for (const auto& s : starts) runs.starts.insert(runs.starts.end(), s.begin(), s.end());
    runs.starts.push_back(static_cast<RowIndex>(n));
    for (std::size_t k = 0; k < 5; ++k) {
        runs.ids[k].resize(total);
        for (std::size_t i = 0; i < total; ++i) runs.ids[k][i] = columns[k][runs.starts[i]];
    }
    return runs;
}

// The words of a pool's entries: folded names, and folded sort names when
// `sorts`. Words about as long as the texts (folder paths are one word each)
// save a search nothing over the grams of the texts themselves: not built.
WordPostings pool_word_postings(const StringPool& pool, bool sorts) {
    return build_word_postings(pool.size(), true, [&](std::size_t id, auto&& emit) {
        emit(std::string_view(pool.folded_names[id]));
        if (sorts) emit(pool_folded_sort_name(pool, static_cast<PoolId>(id)));
    });
}

// The bits of the words of `words` listing at least a thirty-second of the
// `rows`.
DenseRows dense_rows(const RowPostings& words, std::size_t rows) {
    DenseRows d;
    d.slot.assign(words.keys(), DenseRows::none);
    d.stride = (rows + 63) / 64;
    std::vector<std::uint32_t> dense;
    for (std::uint32_t w = 0; w < words.keys(); ++w)
        if (words.count(w) * 32 >= rows && rows > 0) {
            d.slot[w] = static_cast<std::uint32_t>(dense.size());
            dense.push_back(w);
        }
    d.bits.assign(dense.size() * d.stride, 0);
    tbb::parallel_for(std::size_t{0}, dense.size(), [&](std::size_t s) {
        std::uint64_t* bits = d.bits.data() + s * d.stride;
        const std::uint32_t w = dense[s];
        for (std::uint32_t i = words.offsets[w]; i < words.offsets[w + 1]; ++i) {
            const RowIndex r = words.rows[i];
            bits[r / 64] |= std::uint64_t{1} << (r % 64);
        }
    });
    return d;
}

// The words of the folded titles and folded title sorts, and their rows.
WordPostings title_word_postings(const Projection& p) {
    return build_word_postings(p.row_count(), false, [&](std::size_t r, auto&& emit) {
        emit(arena_str(p.folded_titles, r));
        if (p.title_sorts) emit(arena_str(p.title_sorts->folded, r));
    });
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
                column_postings(column->data(), out.rows, pool.size(), out.pool_rows[k],
                                out.pool_stretches[k]);
                out.has_pool_rows[k] = true;
            }
        });
    }
    group.run([&] { out.runs = build_runs(p, out.rows); });
    group.run([&] {
        out.title_words = title_word_postings(p);
        out.title_dense = dense_rows(out.title_words.keys, out.rows);
    });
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
