#include "library/projection/search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>

#include <oneapi/tbb/parallel_for.h>

#include "library/fold_text.h"
#include "library/projection/row_lists.h"
#include "library/projection/row_view.h"
#include "library/projection/search_index.h"
#include "library/projection/source_labels.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

bool contains(std::string_view hay, std::string_view needle) {
    return short_contains(hay, needle);
}

// A pool's folded names and folded sort names, from the search index's
// buffers when it has them.
struct PoolTexts {
    const StringPool* pool;
    const StringArena* names = nullptr;
    const StringArena* sorts = nullptr;
    const WordPostings* words = nullptr;  // their words

    std::string_view name(std::size_t i) const {
        return names ? arena_str(*names, i) : std::string_view(pool->folded_names[i]);
    }
    std::string_view sort(std::size_t i) const {
        return sorts ? arena_str(*sorts, i) : pool_folded_sort_name(*pool, static_cast<PoolId>(i));
    }
    bool contains_at(std::size_t i, std::string_view needle, bool sorts_too) const {
        return contains(name(i), needle) || (sorts_too && contains(sort(i), needle));
    }
};

// One flag per pool entry: folded name, or folded sort name when `sorts`,
// contains the needle. With a gram index only its candidates are tested.
// `listed`, when given, receives the entries set (ascending) if they are
// few and found without a pass over every flag; `*listed_ok` says so.
std::vector<std::uint8_t> pool_contains(const PoolTexts& texts, std::string_view needle,
                                        bool sorts, const GramIndex* grams = nullptr,
                                        std::vector<std::uint32_t>* listed = nullptr,
                                        bool* listed_ok = nullptr) {
    const std::size_t size = texts.pool->size();
    std::vector<std::uint8_t> flags(size, 0);
    if (texts.words && texts.words->ready && !needle.empty() &&
        (needle.size() >= 3 || texts.words->compact) &&
        needle.find(' ') == std::string_view::npos) {
        // Inside one word: the entries of the words holding it. (A needle
        // too short for grams is looked for in every word: worth it only
        // when the words are far fewer bytes than the texts.)
        const RowPostings& keys = texts.words->keys;
        const auto words = words_containing(*texts.words, needle);
        std::size_t entries = 0;
        for (const std::uint32_t w : words) entries += keys.count(w);
        const bool list = listed && entries * 16 <= size;
        for (const std::uint32_t w : words)
            for (std::uint32_t i = keys.offsets[w]; i < keys.offsets[w + 1]; ++i) {
                flags[keys.rows[i]] = 1;
                if (list) listed->push_back(keys.rows[i]);
            }
        if (list) {
            std::sort(listed->begin(), listed->end());
            listed->erase(std::unique(listed->begin(), listed->end()), listed->end());
            *listed_ok = true;
        }
        return flags;
    }
    if (grams && needle.size() >= 3) {
        const auto [first, last] = gram_candidates(*grams, needle);
        if (last - first < 16384) {
            // Few candidates: no worker is woken for them.
            for (const std::uint32_t* it = first; it != last; ++it)
                flags[*it] = texts.contains_at(*it, needle, sorts);
            return flags;
        }
        tbb::parallel_for(tbb::blocked_range<const std::uint32_t*>(first, last, 4096),
                          [&](const tbb::blocked_range<const std::uint32_t*>& r) {
                              for (const std::uint32_t* it = r.begin(); it != r.end(); ++it)
                                  flags[*it] = texts.contains_at(*it, needle, sorts);
                          });
        return flags;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, size, 4096),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                          for (std::size_t i = r.begin(); i < r.end(); ++i)
                              flags[i] = texts.contains_at(i, needle, sorts);
                      });
    return flags;
}

std::vector<std::uint8_t> pool_empty_names(const StringPool& pool) {
    std::vector<std::uint8_t> flags(pool.size(), 0);
    for (std::size_t i = 0; i < pool.size(); ++i) flags[i] = pool.names[i].empty();
    return flags;
}

const StringPool* field_pool(const Projection& p, TermField f) {
    switch (f) {
        case TermField::Artist: return &p.artist_pool;
        case TermField::AlbumArtist: return &p.album_artist_pool;
        case TermField::Album: return &p.album_pool;
        case TermField::Genre: return &p.genre_pool;
        case TermField::Folder: return &p.folder_pool;
        case TermField::Codec: return &p.codec_pool;
        case TermField::Source: return &p.source_pool;
        case TermField::Comment: return &p.comment_pool;
        default: return nullptr;
    }
}

PoolId field_id(const Projection& p, TermField f, RowIndex r) {
    switch (f) {
        case TermField::Artist: return p.artist[r];
        case TermField::AlbumArtist: return p.album_artist[r];
        case TermField::Album: return p.album[r];
        case TermField::Genre: return p.genre[r];
        case TermField::Folder: return p.folder[r];
        case TermField::Codec: return p.codec[r];
        case TermField::Source: return p.source[r];
        case TermField::Comment: return row_comment_id(p, r);
        default: return 0;
    }
}

bool compare(std::int64_t left, Comparison c, std::int64_t right) {
    switch (c) {
        case Comparison::Equal: return left == right;
        case Comparison::Less: return left < right;
        case Comparison::LessOrEqual: return left <= right;
        case Comparison::Greater: return left > right;
        case Comparison::GreaterOrEqual: return left >= right;
    }
    return false;
}

std::int64_t stars(std::uint8_t rating) {
    if (rating == 0) return 0;
    const auto s = static_cast<std::uint8_t>(rating + 10) / 20;
    return std::clamp<std::int64_t>(s, 1, 5);
}

bool title_contains(const Projection& p, RowIndex r, std::string_view needle) {
    if (contains(arena_str(p.folded_titles, r), needle)) return true;
    return p.title_sorts && contains(arena_str(p.title_sorts->folded, r), needle);
}

// `title_hit`: the row's title test answered in advance (-1: not known).
bool matcher_matches(const Projection& p, const TermMatcher& m, RowIndex r, std::int64_t now,
                     int title_hit = -1) {
    const QueryTerm& t = m.term;
    auto title = [&] { return title_hit >= 0 ? title_hit != 0 : title_contains(p, r, t.text); };
    if (!t.field) {
        return m.artist[p.artist[r]] || m.album_artist[p.album_artist[r]] || m.album[p.album[r]] ||
               m.genre[p.genre[r]] || title();
    }
    const TermField f = *t.field;
    if (t.mode == TermMode::Empty) {
        switch (f) {
            case TermField::Title: return arena_str(p.titles, r).empty();
            case TermField::Year: return p.year[r] == 0;
            case TermField::Rating: return p.rating.load(r) == 0;
            case TermField::Plays: return p.plays.load(r) == 0;
            default: return m.flags[field_id(p, f, r)] != 0;
        }
    }
    switch (f) {
        case TermField::Title: return title();
        case TermField::Year: return m.flags[p.year[r]] != 0;
        case TermField::Rating: return compare(stars(p.rating.load(r)), *t.comparison, t.number);
        case TermField::Plays: return compare(p.plays.load(r), *t.comparison, t.number);
        case TermField::Added: return compare((now - p.added[r]) / 86400, *t.comparison, t.number);
        default: return m.flags[field_id(p, f, r)] != 0;
    }
}

// The index slot of a pool field; none for fields without one.
std::optional<IndexedPool> field_slot(TermField f) {
    switch (f) {
        case TermField::Artist: return IndexedPool::Artist;
        case TermField::AlbumArtist: return IndexedPool::AlbumArtist;
        case TermField::Album: return IndexedPool::Album;
        case TermField::Genre: return IndexedPool::Genre;
        case TermField::Folder: return IndexedPool::Folder;
        case TermField::Comment: return IndexedPool::Comment;
        default: return std::nullopt;
    }
}

// `idx`: the projection's search index, or none to test every pool entry.
TermMatcher compile_term(const Projection& p, const QueryTerm& t, const SearchIndex* idx) {
    TermMatcher m{t, {}, {}, {}, {}, {}, {}, {}};
    auto grams = [&](IndexedPool slot) {
        return idx ? &idx->pool_grams[static_cast<std::size_t>(slot)] : nullptr;
    };
    auto texts = [&](const StringPool& pool, std::optional<IndexedPool> slot) {
        PoolTexts out{&pool};
        if (!idx || !slot) return out;
        const auto k = static_cast<std::size_t>(*slot);
        if (idx->pool_folded[k].size() != pool.size()) return out;
        out.names = &idx->pool_folded[k];
        out.sorts = &idx->pool_folded_sorts[k];
        out.words = &idx->pool_words[k];
        return out;
    };
    if (!t.field) {
        m.artist = pool_contains(texts(p.artist_pool, IndexedPool::Artist), t.text, true,
                                 grams(IndexedPool::Artist), &m.keys[0], &m.listed[0]);
        m.album_artist =
            pool_contains(texts(p.album_artist_pool, IndexedPool::AlbumArtist), t.text, true,
                          grams(IndexedPool::AlbumArtist), &m.keys[1], &m.listed[1]);
        m.album = pool_contains(texts(p.album_pool, IndexedPool::Album), t.text, true,
                                grams(IndexedPool::Album), &m.keys[2], &m.listed[2]);
        m.genre = pool_contains(texts(p.genre_pool, IndexedPool::Genre), t.text, true,
                                grams(IndexedPool::Genre), &m.keys[3], &m.listed[3]);
        return m;
    }
    const TermField f = *t.field;
    const StringPool* pool = field_pool(p, f);
    if (t.mode == TermMode::Empty) {
        if (pool) m.flags = pool_empty_names(*pool);
        return m;
    }
    if (f == TermField::Year) {
        m.flags.assign(65536, 0);
        for (std::uint32_t y = 0; y < 65536; ++y)
            m.flags[y] = contains(number_text(static_cast<std::uint16_t>(y)), t.text);
    } else if (f == TermField::Source) {
        m.flags.assign(pool->size(), 0);
        for (std::size_t i = 0; i < pool->size(); ++i)
            m.flags[i] = source_matches(pool->names[i], t.text);
    } else if (pool) {
        const auto slot = field_slot(f);
        m.flags = pool_contains(texts(*pool, slot), t.text, f != TermField::Comment,
                                slot ? grams(*slot) : nullptr, &m.keys[4], &m.listed[4]);
    }
    return m;
}

// The index when it covers the projection as it is now.
const SearchIndex* usable_index(const Projection& p, bool build) {
    if (!build && !p.search_index_cache.has_value()) return nullptr;
    const SearchIndex& idx = search_index(p);
    return idx.rows == p.row_count() ? &idx : nullptr;
}

// Marks the rows of [begin, end) whose text in `a` contains the needle, with
// one pass of memmem over the block's bytes instead of one call per row.
void mark_hits(const StringArena& a, RowIndex begin, RowIndex end, std::string_view needle,
               std::uint8_t* hits) {
    if (needle.empty()) {
        std::memset(hits, 1, end - begin);
        return;
    }
    for_each_text_containing(a, begin, end, needle, [&](std::size_t r) { hits[r - begin] = 1; });
}

// What the search index can tell about one term: the postings whose union
// holds every row the term matches. `exact`: every row listed matches (no
// needle with a space). Unusable terms are answered by the block scan alone.
struct TermIndex {
    bool usable = false;
    bool exact = true;
    std::vector<std::pair<const RowPostings*, std::vector<std::uint32_t>>> sources;
    const RowPostings* words = nullptr;  // the word source, when the title counts
    // The pool source's rows as stretches, when there is one pool source.
    const StretchPostings* stretches = nullptr;
    std::vector<std::uint32_t> word_ids;
    std::size_t estimate = 0;  // listed rows, repeats counted
    bool listed = true;        // the sources list every row (else: too many to probe)
    // Runs of rows sharing their pool ids, and which of their id lists a pool
    // field term reads (5: none).
    const PoolRuns* runs = nullptr;
    std::size_t run_column = 5;
};

constexpr std::uint64_t byte_ones = 0x0101010101010101u;
std::uint64_t load8(const std::uint8_t* at) noexcept {
    std::uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
}

// Verdicts are kept one bit per row, 64 rows to a word: a block's verdicts
// stay in the first-level cache and every pass over them reads an eighth of
// what one byte per row would.
using Word = std::uint64_t;
constexpr std::size_t word_rows = 64;
// Rows per scan task: small enough that the workers share a keystroke's
// blocks evenly, large enough that a task outweighs handing it over.
constexpr std::size_t scan_block = 16384;
constexpr std::size_t block_words = scan_block / word_rows;

// Eight 0/1 bytes as eight bits, byte j to bit j.
unsigned pack8(std::uint64_t bytes) noexcept {
    return static_cast<unsigned>(((bytes & byte_ones) * 0x0102040810204080u) >> 56);
}

// Set bits of a word, without assuming a popcount instruction of the target.
std::size_t bit_count(Word v) noexcept {
    v = v - ((v >> 1) & 0x5555555555555555u);
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<std::size_t>((v * byte_ones) >> 56);
}

// The longest run of the needle without a space: a row's title holds the
// needle only where one of its words holds this run.
std::string_view longest_piece(std::string_view needle) {
    std::string_view best;
    std::size_t i = 0;
    while (i < needle.size()) {
        while (i < needle.size() && needle[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < needle.size() && needle[i] != ' ') ++i;
        if (i - start > best.size()) best = needle.substr(start, i - start);
    }
    return best;
}

// `limit`: past this many listed rows the term cannot lead a probe, so its
// pool keys are no longer collected (the block scan reads runs instead).
TermIndex plan_term(const SearchIndex& idx, const TermMatcher& m, std::size_t limit) {
    TermIndex ti;
    const QueryTerm& t = m.term;
    if (t.mode == TermMode::Empty) return ti;
    if (!idx.runs.starts.empty()) ti.runs = &idx.runs;
    auto over = [&] {
        if (ti.estimate <= limit) return false;
        ti.listed = false;
        ti.sources.clear();
        return true;
    };
    auto add_pool = [&](IndexedPool slot, std::size_t list) {
        const std::vector<std::uint8_t>& flags = list == 0   ? m.artist
                                                 : list == 1 ? m.album_artist
                                                 : list == 2 ? m.album
                                                 : list == 3 ? m.genre
                                                             : m.flags;
        const auto k = static_cast<std::size_t>(slot);
        if (!idx.has_pool_rows[k]) return false;
        if (!ti.listed) return true;
        const RowPostings& rows = idx.pool_rows[k];
        if (m.listed[list]) {
            for (const std::uint32_t key : m.keys[list]) {
                ti.estimate += rows.count(key);
                if (over()) return true;
            }
            if (!m.keys[list].empty()) {
                ti.sources.emplace_back(&rows, m.keys[list]);
                ti.stretches = &idx.pool_stretches[k];
            }
            return true;
        }
        std::vector<std::uint32_t> keys;
        const std::size_t n = flags.size();
        // Eight flags at a time, as the bits of one mask.
        for (std::size_t i = 0; i < n; i += 8) {
            unsigned mask = 0;
            if (i + 8 <= n) {
                mask = pack8(load8(flags.data() + i));
            } else {
                for (std::size_t j = i; j < n; ++j) mask |= unsigned{flags[j] != 0} << (j - i);
            }
            for (; mask != 0; mask &= mask - 1) {
                const auto key = static_cast<std::uint32_t>(
                    i + static_cast<std::size_t>(std::countr_zero(mask)));
                keys.push_back(key);
                ti.estimate += rows.count(key);
                if (over()) return true;
            }
        }
        if (!keys.empty()) {
            ti.sources.emplace_back(&rows, std::move(keys));
            ti.stretches = &idx.pool_stretches[k];
        }
        return true;
    };
    auto add_words = [&] {
        const std::string_view piece = longest_piece(t.text);
        if (piece.empty()) return false;
        ti.exact = piece.size() == t.text.size();
        ti.words = &idx.title_words.keys;
        ti.word_ids = words_containing(idx.title_words, piece);
        for (std::uint32_t w : ti.word_ids) ti.estimate += idx.title_words.keys.count(w);
        over();
        return true;
    };
    if (!t.field) {
        ti.usable = add_pool(IndexedPool::Artist, 0) && add_pool(IndexedPool::AlbumArtist, 1) &&
                    add_pool(IndexedPool::Album, 2) && add_pool(IndexedPool::Genre, 3) &&
                    add_words();
    } else if (*t.field == TermField::Title) {
        ti.usable = add_words();
    } else if (const auto slot = field_slot(*t.field)) {
        ti.usable = add_pool(*slot, 4);
        if (*slot != IndexedPool::Comment) ti.run_column = static_cast<std::size_t>(*slot);
    }
    return ti;
}

// The row column a pool field term indexes its flags with; none for fields
// read another way (comment, numbers, title).
const std::vector<PoolId>* pool_column(const Projection& p, TermField f) {
    switch (f) {
        case TermField::Artist: return &p.artist;
        case TermField::AlbumArtist: return &p.album_artist;
        case TermField::Album: return &p.album;
        case TermField::Genre: return &p.genre;
        case TermField::Folder: return &p.folder;
        case TermField::Codec: return &p.codec;
        case TermField::Source: return &p.source;
        default: return nullptr;
    }
}

// Which of a plain term's artist, album-artist, album and genre flag lists
// (bits 0 to 3) hold a match.
unsigned live_pools(const TermMatcher& m) {
    auto any = [](const std::vector<std::uint8_t>& flags) {
        return std::memchr(flags.data(), 1, flags.size()) != nullptr;
    };
    return unsigned{any(m.artist)} | unsigned{any(m.album_artist)} << 1 |
           unsigned{any(m.album)} << 2 | unsigned{any(m.genre)} << 3;
}

// Calls f(run, from, to) for every run meeting the rows [begin, end), with
// the part inside them as offsets from begin.
template <class F>
void for_each_run(const PoolRuns& runs, RowIndex begin, RowIndex end, F&& f) {
    const RowIndex* starts = runs.starts.data();
    std::size_t k = static_cast<std::size_t>(
        std::upper_bound(runs.starts.begin(), runs.starts.end() - 1, begin) - runs.starts.begin() - 1);
    for (; k < runs.size() && starts[k] < end; ++k) {
        const RowIndex from = std::max(starts[k], begin);
        const RowIndex to = std::min(starts[k + 1], end);
        f(k, from - begin, to - begin);
    }
}

// Calls f(from, to) for every run meeting [begin, end) in which an entry of
// one of the live pools (bits 0 to 3 of `live_pools`: artist, album artist,
// album, genre) matches; `test(tables[c], id)` reads pool c's verdict.
template <class Table, class Test, class F>
void matching_runs(const PoolRuns& runs, RowIndex begin, RowIndex end, unsigned live_pools,
                   const Table* const (&tables)[4], Test test, F&& f) {
    // Only the pools with a matching entry are read.
    const Table* live_tables[4];
    const PoolId* ids[4];
    std::size_t live = 0;
    for (std::size_t c = 0; c < 4; ++c) {
        if (!(live_pools & (1u << c))) continue;
        live_tables[live] = tables[c];
        ids[live++] = runs.ids[c].data();
    }
    if (live == 0) return;
    for_each_run(runs, begin, end, [&](std::size_t k, std::size_t from, std::size_t to) {
        bool any = false;
        for (std::size_t c = 0; c < live && !any; ++c) any = test(live_tables[c], ids[c][k]);
        if (any) f(from, to);
    });
}

// Word lists longer than this are slower to walk per block than the titles.
constexpr std::size_t max_block_words = 4096;

// One term's answer for every row of [begin, end) still marked in `keep`,
// written to `hit` (rows not kept may hold anything). Pool and year terms
// are one table read per row; plain terms OR four pool flags and the title.
// `ti`, when given, lists the title's candidate rows through the word index.
void term_hits(const Projection& p, const TermMatcher& m, const TermIndex* ti, std::int64_t now,
               RowIndex begin, RowIndex end, unsigned live_pools,
               const std::uint8_t* keep, std::uint8_t* hit) {
    const QueryTerm& t = m.term;
    const std::size_t len = end - begin;
    if (!t.field || (t.mode != TermMode::Empty && *t.field == TermField::Title)) {
        std::memset(hit, 0, len);
        if (!t.field && ti && ti->runs) {
            // One decision per run of rows sharing their pool ids.
            const std::uint8_t* const flags[4] = {m.artist.data(), m.album_artist.data(),
                                                  m.album.data(), m.genre.data()};
            matching_runs(
                *ti->runs, begin, end, live_pools, flags,
                [](const std::uint8_t* f, PoolId id) { return f[id] != 0; },
                [&](std::size_t from, std::size_t to) { std::memset(hit + from, 1, to - from); });
        } else if (!t.field) {
            // A pool without one matching entry cannot answer; its column
            // is not read at all.
            const std::pair<const std::vector<std::uint8_t>*, const std::vector<PoolId>*> pools[] = {
                {&m.artist, &p.artist},
                {&m.album_artist, &p.album_artist},
                {&m.album, &p.album},
                {&m.genre, &p.genre}};
            for (std::size_t k = 0; k < 4; ++k) {
                if (!(live_pools & (1u << k))) continue;
                const std::uint8_t* flags = pools[k].first->data();
                const PoolId* ids = pools[k].second->data() + begin;
                for (std::size_t i = 0; i < len; ++i) hit[i] |= flags[ids[i]];
            }
        }
        if (ti && ti->words && ti->word_ids.size() <= max_block_words) {
            // Rows of the matching words; 2 marks a row whose title must still
            // be read (the needle holds a space).
            const std::uint8_t mark = ti->exact ? 1 : 2;
            const RowPostings& wr = *ti->words;
            for (std::uint32_t w : ti->word_ids) {
                const RowIndex* first = wr.rows.data() + wr.offsets[w];
                const RowIndex* last = wr.rows.data() + wr.offsets[w + 1];
                const RowIndex* r = std::lower_bound(first, last, begin);
                if (mark == 1) {
                    for (; r != last && *r < end; ++r) hit[*r - begin] = 1;
                } else {
                    for (; r != last && *r < end; ++r) {
                        std::uint8_t& h = hit[*r - begin];
                        if (h == 0) h = mark;
                    }
                }
            }
            if (!ti->exact)
                for (std::size_t i = 0; i < len; ++i)
                    if (hit[i] == 2)
                        hit[i] = keep[i] &&
                                 title_contains(p, static_cast<RowIndex>(begin + i), t.text);
            return;
        }
        // Titles are read only for kept rows no pool flag answered; when those
        // are few, row by row, else in one pass over the block's bytes.
        std::size_t open = 0;
        for (std::size_t i = 0; i < len; ++i) open += keep[i] & !hit[i];
        if (open * 4 < len) {
            for (std::size_t i = 0; i < len; ++i)
                if (keep[i] && !hit[i])
                    hit[i] = title_contains(p, static_cast<RowIndex>(begin + i), t.text);
        } else {
            mark_hits(p.folded_titles, begin, end, t.text, hit);
            if (p.title_sorts) mark_hits(p.title_sorts->folded, begin, end, t.text, hit);
        }
        return;
    }
    const TermField f = *t.field;
    const std::vector<PoolId>* column = pool_column(p, f);
    const bool by_pool = column && (t.mode == TermMode::Empty || f != TermField::Title);
    if (by_pool) {
        const std::uint8_t* flags = m.flags.data();
        const PoolId* ids = column->data() + begin;
        for (std::size_t i = 0; i < len; ++i) hit[i] = flags[ids[i]];
        return;
    }
    if (f == TermField::Year) {
        const std::uint16_t* years = p.year.data() + begin;
        if (t.mode == TermMode::Empty) {
            for (std::size_t i = 0; i < len; ++i) hit[i] = years[i] == 0;
        } else {
            const std::uint8_t* flags = m.flags.data();
            for (std::size_t i = 0; i < len; ++i) hit[i] = flags[years[i]];
        }
        return;
    }
    for (std::size_t i = 0; i < len; ++i)
        if (keep[i]) hit[i] = matcher_matches(p, m, static_cast<RowIndex>(begin + i), now);
}

// Sixty-four 0/1 bytes as one word.
Word pack64(const std::uint8_t* bytes) noexcept {
    Word w = 0;
    for (unsigned j = 0; j < 8; ++j) w |= Word{pack8(load8(bytes + 8 * j))} << (8 * j);
    return w;
}

// A flag list as bits: what the workers of a scan read is an eighth of the
// bytes, each of which first has to travel from the core that wrote it.
std::vector<Word> flag_bits(const std::vector<std::uint8_t>& flags) {
    std::vector<Word> bits((flags.size() + word_rows - 1) / word_rows, 0);
    std::size_t i = 0;
    for (; i + word_rows <= flags.size(); i += word_rows)
        bits[i / word_rows] = pack64(flags.data() + i);
    for (; i < flags.size(); ++i)
        if (flags[i]) bits[i / word_rows] |= Word{1} << (i % word_rows);
    return bits;
}

// The term flag lists a scan reads per run, as bits.
struct TermFlagBits {
    std::vector<Word> pools[4];  // artist, album artist, album, genre
    std::vector<Word> field;     // a pool field term's entries
};

// Sets the bits [from, to).
void set_bits(Word* words, std::size_t from, std::size_t to) noexcept {
    if (from >= to) return;
    const std::size_t a = from / word_rows, b = (to - 1) / word_rows;
    const Word low = ~Word{0} << (from % word_rows);
    const Word high = ~Word{0} >> (word_rows - 1 - (to - 1) % word_rows);
    if (a == b) {
        words[a] |= low & high;
        return;
    }
    words[a] |= low;
    for (std::size_t i = a + 1; i < b; ++i) words[i] = ~Word{0};
    words[b] |= high;
}

bool bit_at(const Word* words, std::size_t i) noexcept {
    return (words[i / word_rows] >> (i % word_rows)) & 1;
}

// Eligibility of the rows [begin, begin + len) as bits (the bits past len
// clear); answers how many are set. The library-mode test reads the two flag
// columns eight rows per step.
template <class Eligible>
std::size_t eligible_bits(const Projection& p, bool library, Eligible eligible, RowIndex begin,
                          std::size_t len, Word* keep) {
    const std::size_t words = (len + word_rows - 1) / word_rows;
    std::fill(keep, keep + words, Word{0});
    std::size_t kept = 0;
    std::size_t i = 0;
    if (library && begin + len <= p.removed.size() && begin + len <= p.in_library.size()) {
        const std::uint8_t* removed = p.removed.data() + begin;
        const std::uint8_t* in_library = p.in_library.data() + begin;
        for (; i + word_rows <= len; i += word_rows) {
            Word w = 0;
            for (unsigned j = 0; j < 8; ++j) {
                const std::size_t at = i + 8 * j;
                w |= Word{pack8(load8(in_library + at) & ~load8(removed + at))} << (8 * j);
            }
            keep[i / word_rows] = w;
            kept += bit_count(w);
        }
    }
    for (; i < len; ++i) {
        if (!eligible(static_cast<RowIndex>(begin + i))) continue;
        keep[i / word_rows] |= Word{1} << (i % word_rows);
        ++kept;
    }
    return kept;
}

// A buffer a thread keeps between searches, so a keystroke does not pay for
// fresh pages. A nested use on the same thread (a search run by a task this
// thread picked up while waiting) gets a buffer of its own.
template <class T>
class Scratch {
public:
    explicit Scratch(std::size_t n) {
        thread_local std::vector<T> kept;
        thread_local bool busy = false;
        if (!busy) {
            busy_ = &busy;
            busy = true;
            buf_ = &kept;
        } else {
            buf_ = &own_;
        }
        if (buf_->size() < n) buf_->resize(n);
    }
    ~Scratch() {
        if (busy_) *busy_ = false;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    T* data() noexcept { return buf_->data(); }

private:
    std::vector<T> own_;
    std::vector<T>* buf_ = nullptr;
    bool* busy_ = nullptr;
};

// One term's answer for the rows of a block as bits, from the search index:
// runs of rows sharing their pool ids and the rows of matching title words.
// False when the index cannot answer the term this way; the caller then
// reads the rows. `keep`: the rows still in play (titles are read only for
// those).
bool term_bits(const Projection& p, const TermMatcher& m, const TermFlagBits& fb,
               const TermIndex* ti, unsigned live_pools, RowIndex begin, RowIndex end,
               const Word* keep, Word* hit, Word* unsure) {
    if (!ti) return false;
    const QueryTerm& t = m.term;
    const std::size_t len = end - begin;
    const std::size_t words = (len + word_rows - 1) / word_rows;
    const bool plain = !t.field;
    const bool title = t.field && t.mode != TermMode::Empty && *t.field == TermField::Title;
    if (plain || title) {
        if (!ti->words || ti->word_ids.size() > max_block_words || (plain && !ti->runs))
            return false;
        std::fill(hit, hit + words, Word{0});
        if (plain) {
            const Word* const flags[4] = {fb.pools[0].data(), fb.pools[1].data(),
                                          fb.pools[2].data(), fb.pools[3].data()};
            matching_runs(
                *ti->runs, begin, end, live_pools, flags,
                [](const Word* f, PoolId id) { return bit_at(f, id); },
                [&](std::size_t from, std::size_t to) { set_bits(hit, from, to); });
        }
        // Rows of the matching words. When the needle holds a space a word
        // only makes the row a candidate whose title must still be read.
        Word* marks = ti->exact ? hit : unsure;
        if (!ti->exact) std::fill(unsure, unsure + words, Word{0});
        const RowPostings& wr = *ti->words;
        for (std::uint32_t w : ti->word_ids) {
            const RowIndex* first = wr.rows.data() + wr.offsets[w];
            const RowIndex* last = wr.rows.data() + wr.offsets[w + 1];
            for (const RowIndex* r = std::lower_bound(first, last, begin); r != last && *r < end;
                 ++r) {
                const std::size_t i = *r - begin;
                marks[i / word_rows] |= Word{1} << (i % word_rows);
            }
        }
        if (!ti->exact)
            for (std::size_t k = 0; k < words; ++k) {
                Word open = unsure[k] & ~hit[k] & keep[k];
                while (open) {
                    const auto j = static_cast<std::size_t>(std::countr_zero(open));
                    open &= open - 1;
                    const auto r = static_cast<RowIndex>(begin + k * word_rows + j);
                    if (title_contains(p, r, t.text)) hit[k] |= Word{1} << j;
                }
            }
        return true;
    }
    const TermField f = *t.field;
    if (t.mode == TermMode::Empty || f == TermField::Title || !pool_column(p, f) || !ti->runs ||
        ti->run_column >= 5)
        return false;
    std::fill(hit, hit + words, Word{0});
    const Word* flags = fb.field.data();
    const PoolId* ids = ti->runs->ids[ti->run_column].data();
    for_each_run(*ti->runs, begin, end, [&](std::size_t k, std::size_t from, std::size_t to) {
        if (bit_at(flags, ids[k])) set_bits(hit, from, to);
    });
    return true;
}

// For each 8-bit mask, the positions of its set bits (then zeros), and how
// many there are.
struct MaskPositions {
    std::uint32_t at[256][8];
    std::uint8_t count[256];
    MaskPositions() {
        for (unsigned m = 0; m < 256; ++m) {
            unsigned c = 0;
            for (unsigned b = 0; b < 8; ++b)
                if (m & (1u << b)) at[m][c++] = b;
            count[m] = static_cast<std::uint8_t>(c);
            for (; c < 8; ++c) at[m][c] = 0;
        }
    }
};
const MaskPositions mask_positions;

// The kept rows of [begin, begin + len) from their verdict bits, ascending.
// Every byte of a non-zero word is written with eight stores (no branch on
// its bits) and the cursor moves by its count. `room`: the slots this block
// owns from `out`; stores never pass them, so blocks writing at once never
// meet.
RowIndex* write_kept(const Word* keep, RowIndex begin, std::size_t len, RowIndex* out,
                     std::size_t room) {
    const std::size_t words = (len + word_rows - 1) / word_rows;
    for (std::size_t k = 0; k < words; ++k) {
        const Word v = keep[k];
        if (v == 0) continue;
        const auto base = static_cast<RowIndex>(begin + k * word_rows);
        if (room >= word_rows) {
            for (unsigned j = 0; j < 8; ++j) {
                const auto mask = static_cast<unsigned>((v >> (8 * j)) & 0xff);
                const std::uint32_t* at = mask_positions.at[mask];
                const auto row = static_cast<RowIndex>(base + 8 * j);
                for (int i = 0; i < 8; ++i) out[i] = row + at[i];
                out += mask_positions.count[mask];
            }
            room -= bit_count(v);
            continue;
        }
        for (Word rest = v; rest != 0; rest &= rest - 1)
            *out++ = static_cast<RowIndex>(base + static_cast<unsigned>(std::countr_zero(rest)));
        room -= bit_count(v);
    }
    return out;
}

// Two passes over the blocks: the verdicts and their counts, then the rows
// written straight to their place in the result.
template <class Eligible>
std::vector<RowIndex> scan(const Projection& p, const std::vector<TermMatcher>& matchers,
                           const std::vector<TermIndex>* plans, std::int64_t now, bool library,
                           Eligible eligible) {
    const std::size_t n = p.row_count();
    const std::size_t blocks = (n + scan_block - 1) / scan_block;
    std::vector<std::size_t> counts(blocks + 1, 0);
    std::vector<unsigned> live(matchers.size());
    std::vector<TermFlagBits> bits(matchers.size());
    for (std::size_t k = 0; k < matchers.size(); ++k) {
        const TermMatcher& m = matchers[k];
        live[k] = live_pools(m);
        if (!m.term.field) {
            const std::vector<std::uint8_t>* pools[4] = {&m.artist, &m.album_artist, &m.album,
                                                         &m.genre};
            for (std::size_t c = 0; c < 4; ++c)
                if (live[k] & (1u << c)) bits[k].pools[c] = flag_bits(*pools[c]);
        } else if (field_slot(*m.term.field) && !m.flags.empty()) {
            bits[k].field = flag_bits(m.flags);
        }
    }
    Scratch<Word> verdicts(blocks * block_words);
    Word* all_keep = verdicts.data();
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t b) {
        const auto begin = static_cast<RowIndex>(b * scan_block);
        const auto end = static_cast<RowIndex>(std::min(n, (b + 1) * scan_block));
        const std::size_t len = end - begin;
        const std::size_t words = (len + word_rows - 1) / word_rows;
        Word* keep = all_keep + b * block_words;
        thread_local Word hit[block_words], unsure[block_words];
        // The row-by-row fallback works on one byte per row.
        thread_local std::vector<std::uint8_t> keep_bytes, hit_bytes;
        std::size_t kept = eligible_bits(p, library, eligible, begin, len, keep);
        for (std::size_t k = 0; k < matchers.size() && kept > 0; ++k) {
            const TermMatcher& m = matchers[k];
            const TermIndex* ti = plans && (*plans)[k].usable ? &(*plans)[k] : nullptr;
            if (!term_bits(p, m, bits[k], ti, live[k], begin, end, keep, hit, unsure)) {
                keep_bytes.resize(scan_block + 64);
                hit_bytes.resize(scan_block + 64);
                for (std::size_t i = 0; i < len; ++i)
                    keep_bytes[i] = static_cast<std::uint8_t>(bit_at(keep, i));
                term_hits(p, m, ti, now, begin, end, live[k], keep_bytes.data(), hit_bytes.data());
                std::memset(hit_bytes.data() + len, 0, words * word_rows - len);
                for (std::size_t w = 0; w < words; ++w)
                    hit[w] = pack64(hit_bytes.data() + w * word_rows);
            }
            // An excluding term keeps the rows it misses.
            const Word flip = m.term.mode == TermMode::Exclude ? ~Word{0} : 0;
            kept = 0;
            for (std::size_t w = 0; w < words; ++w) {
                keep[w] &= hit[w] ^ flip;
                kept += bit_count(keep[w]);
            }
        }
        if (kept == 0) std::fill(keep, keep + words, Word{0});
        counts[b + 1] = kept;
    });
    for (std::size_t b = 0; b < blocks; ++b) counts[b + 1] += counts[b];
    std::vector<RowIndex> out(counts[blocks]);
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t b) {
        if (counts[b + 1] == counts[b]) return;
        const auto begin = static_cast<RowIndex>(b * scan_block);
        const std::size_t len = std::min(n, (b + 1) * scan_block) - begin;
        write_kept(all_keep + b * block_words, begin, len, out.data() + counts[b],
                   counts[b + 1] - counts[b]);
    });
    return out;
}

// Whether a term's rows are listed by one pool alone: every row has one
// entry of a pool, so the lists are disjoint.
bool one_pool(const TermIndex& ti) {
    return ti.sources.size() == 1 && ti.word_ids.empty() && ti.stretches;
}

// The rows of a one-pool term as stretches of consecutive rows [first, last],
// in order: an entry's rows mostly come in such stretches (an album's
// tracks), so the stretches are put in order, not the rows.
std::vector<std::pair<RowIndex, RowIndex>> pool_stretches(const TermIndex& ti) {
    const StretchPostings& sp = *ti.stretches;
    const std::vector<std::uint32_t>& keys = ti.sources.front().second;
    std::size_t count = 0;
    for (std::uint32_t key : keys) count += sp.offsets[key + 1] - sp.offsets[key];
    std::vector<std::pair<RowIndex, RowIndex>> stretches;
    stretches.reserve(count);
    for (std::uint32_t key : keys)
        stretches.insert(stretches.end(), sp.stretches.begin() + sp.offsets[key],
                         sp.stretches.begin() + sp.offsets[key + 1]);
    std::sort(stretches.begin(), stretches.end());
    return stretches;
}

// Every row listed by the postings of one term, ascending, once each.
std::vector<RowIndex> listed_rows(const TermIndex& ti, std::size_t n) {
    auto each = [&](auto&& f) {
        for (const auto& [rows, keys] : ti.sources)
            for (std::uint32_t key : keys)
                for (std::uint32_t i = rows->offsets[key]; i < rows->offsets[key + 1]; ++i)
                    f(rows->rows[i]);
        if (ti.words)
            for (std::uint32_t w : ti.word_ids)
                for (std::uint32_t i = ti.words->offsets[w]; i < ti.words->offsets[w + 1]; ++i)
                    f(ti.words->rows[i]);
    };
    std::vector<RowIndex> out;
    if (one_pool(ti)) {
        out.resize(ti.estimate);
        RowIndex* at = out.data();
        for (const auto& [first, last] : pool_stretches(ti))
            for (RowIndex r = first, k = last - first + 1; k > 0; ++r, --k) *at++ = r;
        out.resize(static_cast<std::size_t>(at - out.data()));
        return out;
    }
    if (ti.estimate <= 1024) {
        out.reserve(ti.estimate);
        each([&](RowIndex r) { out.push_back(r); });
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
    // A bitmap of the rows with a summary of its non-zero words, read back
    // in order and cleared as it is read, so a probe costs what it lists.
    struct Bitmap {
        std::vector<std::uint64_t> bits, summary;
    };
    thread_local Bitmap map;
    const std::size_t words = (n + 63) / 64;
    if (map.bits.size() < words) {
        map.bits.assign(words, 0);
        map.summary.assign((words + 63) / 64, 0);
    }
    // Reserved first: reading back then never allocates, so the bitmap is
    // always left clear.
    out.reserve(std::min(ti.estimate, n));
    std::uint64_t* bits = map.bits.data();
    std::uint64_t* summary = map.summary.data();
    each([&](RowIndex r) {
        bits[r >> 6] |= std::uint64_t{1} << (r & 63);
        summary[r >> 12] |= std::uint64_t{1} << ((r >> 6) & 63);
    });
    for (std::size_t s = 0; s < map.summary.size(); ++s) {
        std::uint64_t sv = summary[s];
        summary[s] = 0;
        while (sv) {
            const std::size_t w = s * 64 + static_cast<std::size_t>(std::countr_zero(sv));
            sv &= sv - 1;
            std::uint64_t v = bits[w];
            bits[w] = 0;
            while (v) {
                out.push_back(static_cast<RowIndex>(w * 64 + static_cast<std::size_t>(std::countr_zero(v))));
                v &= v - 1;
            }
        }
    }
    return out;
}

// Rows of the driving term's postings that are eligible and pass every term.
// `removed`, `in_library`: the library-mode flag columns when they cover
// every row, else null.
template <class Eligible>
std::vector<RowIndex> probe(const Projection& p, const std::vector<TermMatcher>& matchers,
                            const TermIndex& driver, std::size_t d, std::int64_t now,
                            Eligible eligible, const std::uint8_t* removed,
                            const std::uint8_t* in_library) {
    if (matchers.size() == 1 && driver.exact && one_pool(driver) && removed) {
        // Every listed row matches: the stretches are read eight rows at a
        // time against the flag columns.
        const std::size_t n = p.row_count();
        std::vector<RowIndex> out(driver.estimate + 8);
        RowIndex* at = out.data();
        for (const auto& [first, last] : pool_stretches(driver)) {
            std::size_t r = first;
            for (; r + 8 <= std::size_t{last} + 1 && r + 8 <= n; r += 8) {
                const unsigned mask = pack8(load8(in_library + r) & ~load8(removed + r));
                const std::uint32_t* pos = mask_positions.at[mask];
                for (int i = 0; i < 8; ++i) at[i] = static_cast<RowIndex>(r + pos[i]);
                at += mask_positions.count[mask];
            }
            for (; r <= last; ++r) {
                *at = static_cast<RowIndex>(r);
                at += (removed[r] == 0) & (in_library[r] & 1);
            }
        }
        out.resize(static_cast<std::size_t>(at - out.data()));
        return out;
    }
    std::vector<RowIndex> rows = listed_rows(driver, p.row_count());
    if (matchers.size() == 1 && driver.exact) {
        // The listed rows all match: only eligibility remains, kept in place.
        std::size_t kept = 0;
        for (RowIndex r : rows) {
            rows[kept] = r;
            kept += eligible(r) ? 1 : 0;
        }
        rows.resize(kept);
        return rows;
    }
    std::vector<RowIndex> out;
    out.reserve(rows.size());
    for (RowIndex r : rows) {
        if (!eligible(r)) continue;
        bool pass = true;
        for (std::size_t k = 0; k < matchers.size() && pass; ++k) {
            if (k == d && driver.exact) continue;
            pass = matcher_matches(p, matchers[k], r, now) !=
                   (matchers[k].term.mode == TermMode::Exclude);
        }
        if (pass) out.push_back(r);
    }
    return out;
}

// Listed rows beyond this share of the projection are cheaper to scan.
constexpr std::size_t probe_share = 16;

// `library`: library mode, else playable mode.
std::vector<RowIndex> run_search(const Projection& p, const std::vector<QueryTerm>& terms,
                                 std::int64_t now, SearchPlan plan, bool library) {
    // Library mode reads the two flag columns directly when both cover
    // every row.
    const std::size_t n = p.row_count();
    const bool direct = library && p.removed.size() >= n && p.in_library.size() >= n;
    const std::uint8_t* removed = p.removed.data();
    const std::uint8_t* in_library = p.in_library.data();
    auto eligible = [&p, library, direct, removed, in_library](RowIndex r) {
        if (direct) return removed[r] == 0 && in_library[r] != 0;
        return library ? is_library_row(p, r) : is_playable_row(p, r);
    };
    const SearchIndex* idx = plan == SearchPlan::Scan ? nullptr : usable_index(p, true);
    std::vector<TermMatcher> matchers;
    matchers.reserve(terms.size());
    for (const auto& t : terms) matchers.push_back(compile_term(p, t, idx));
    if (!idx) return scan(p, matchers, nullptr, now, library, eligible);
    std::vector<TermIndex> plans;
    plans.reserve(matchers.size());
    const std::size_t limit = plan == SearchPlan::Probe ? SIZE_MAX
                              : plan == SearchPlan::Blocks ? 0
                                                           : p.row_count() / probe_share;
    for (const auto& m : matchers) plans.push_back(plan_term(*idx, m, limit));
    std::optional<std::size_t> driver;
    for (std::size_t k = 0; k < plans.size(); ++k) {
        if (!plans[k].usable || !plans[k].listed || matchers[k].term.mode != TermMode::Include)
            continue;
        if (!driver || plans[k].estimate < plans[*driver].estimate) driver = k;
    }
    const bool probing =
        driver && plan != SearchPlan::Blocks &&
        (plan == SearchPlan::Probe || plans[*driver].estimate * probe_share <= p.row_count());
    if (probing)
        return probe(p, matchers, plans[*driver], *driver, now, eligible,
                     direct ? removed : nullptr, direct ? in_library : nullptr);
    return scan(p, matchers, &plans, now, library, eligible);
}

}  // namespace

std::int64_t now_unix_seconds() noexcept {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    return s < 0 ? 0 : s;
}

std::vector<TermMatcher> compile_terms(const Projection& p, const std::vector<QueryTerm>& terms) {
    const SearchIndex* idx = usable_index(p, false);
    std::vector<TermMatcher> out;
    out.reserve(terms.size());
    for (const auto& t : terms) out.push_back(compile_term(p, t, idx));
    return out;
}

bool row_matches(const Projection& p, const std::vector<TermMatcher>& matchers, RowIndex row,
                 std::int64_t now) {
    for (const auto& m : matchers) {
        const bool hit = matcher_matches(p, m, row, now);
        if (hit == (m.term.mode == TermMode::Exclude)) return false;
    }
    return true;
}

std::vector<RowIndex> search_rows_planned(const Projection& p, std::string_view text,
                                          std::int64_t now, SearchPlan plan) {
    const auto terms = tokenize_query(text);
    const auto n = static_cast<std::uint32_t>(p.row_count());
    if (terms.empty()) return library_rows_between(p, 0, n);
    return run_search(p, terms, now, plan, true);
}

std::vector<RowIndex> search_rows_at(const Projection& p, std::string_view text,
                                     std::int64_t now) {
    return search_rows_planned(p, text, now, SearchPlan::Auto);
}

std::vector<RowIndex> search_rows(const Projection& p, std::string_view text) {
    return search_rows_at(p, text, now_unix_seconds());
}

std::vector<RowIndex> search_row_set_planned(const Projection& p, std::string_view text,
                                             std::int64_t now, SearchPlan plan) {
    const auto terms = tokenize_query(text);
    const auto n = static_cast<std::uint32_t>(p.row_count());
    std::vector<RowIndex> rows;
    if (terms.empty()) {
        rows = all_source_rows_between(p, 0, n);
    } else {
        rows = run_search(p, terms, now, plan, false);
    }
    std::stable_partition(rows.begin(), rows.end(),
                          [&](RowIndex r) { return is_library_row(p, r); });
    return rows;
}

std::vector<RowIndex> search_row_set_at(const Projection& p, std::string_view text,
                                        std::int64_t now) {
    return search_row_set_planned(p, text, now, SearchPlan::Auto);
}

std::vector<RowIndex> search_row_set(const Projection& p, std::string_view text) {
    return search_row_set_at(p, text, now_unix_seconds());
}

std::string entry_folder(std::string_view path) {
    const std::filesystem::path fp{std::string(path)};
    if (!fp.has_relative_path()) return {};
    return lossy_utf8(fp.parent_path().native());
}

bool entry_matches_query(const std::vector<QueryTerm>& terms, const EntryFields& e) {
    for (const auto& t : terms) {
        bool hit = false;
        if (!t.field) {
            hit = contains(fold_text(e.title), t.text) || contains(fold_text(e.artist), t.text) ||
                  contains(fold_text(e.album_artist), t.text) ||
                  contains(fold_text(e.album), t.text) || contains(fold_text(e.genre), t.text);
        } else {
            const TermField f = *t.field;
            std::string_view text;
            switch (f) {
                case TermField::Title: text = e.title; break;
                case TermField::Artist: text = e.artist; break;
                case TermField::AlbumArtist: text = e.album_artist; break;
                case TermField::Album: text = e.album; break;
                case TermField::Genre: text = e.genre; break;
                case TermField::Codec: text = e.codec; break;
                default: break;
            }
            if (f == TermField::Comment || is_numeric_field(f)) return false;
            if (t.mode == TermMode::Empty) {
                hit = f == TermField::Year ? e.year == 0 : text.empty();
            } else if (f == TermField::Year) {
                hit = contains(number_text(e.year), t.text);
            } else if (f == TermField::Source) {
                hit = source_matches(e.source, t.text);
            } else if (f == TermField::Folder) {
                hit = contains(fold_text(entry_folder(e.path)), t.text);
            } else {
                hit = contains(fold_text(text), t.text);
            }
        }
        if (hit == (t.mode == TermMode::Exclude)) return false;
    }
    return true;
}

std::vector<std::optional<RowIndex>> match_local_tracks(
    const Projection& p, const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<std::optional<RowIndex>> answers(pairs.size());
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> keys;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto artist = fold_text(trim_white_space(pairs[i].first));
        auto title = fold_text(trim_white_space(pairs[i].second));
        if (artist.empty() || title.empty()) continue;
        keys[{std::move(artist), std::move(title)}].push_back(i);
    }
    if (keys.empty()) return answers;
    std::optional<PoolId> local;
    for (PoolId s = 0; s < p.source_pool.size(); ++s) {
        if (p.source_pool.names[s] == "local") {
            local = s;
            break;
        }
    }
    if (!local) return answers;
    std::vector<std::uint8_t> marked(p.artist_pool.size(), 0);
    for (PoolId a = 0; a < p.artist_pool.size(); ++a)
        marked[a] = keys.lower_bound({p.artist_pool.folded_names[a], ""}) != keys.end() &&
                    keys.lower_bound({p.artist_pool.folded_names[a], ""})->first.first ==
                        p.artist_pool.folded_names[a];
    for (RowIndex r = 0; r < p.row_count(); ++r) {
        if (p.source[r] != *local || flag_at(p.removed, r) || !marked[p.artist[r]]) continue;
        auto it = keys.find({p.artist_pool.folded_names[p.artist[r]],
                             std::string(arena_str(p.folded_titles, r))});
        if (it == keys.end()) continue;
        for (std::size_t i : it->second)
            if (!answers[i]) answers[i] = r;
    }
    return answers;
}

}  // namespace zyv::library
