#include "library/projection/search/block_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include <oneapi/tbb/parallel_for.h>

#include "library/projection/search/row_test.h"
#include "library/projection/search/term_compile.h"
#include "library/projection/search/verdict_bits.h"

namespace zyv::library::search_detail {
namespace {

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
        std::upper_bound(runs.starts.begin(), runs.starts.end() - 1, begin) - runs.starts.begin() -
        1);
    for (; k < runs.size() && starts[k] < end; ++k) {
        const RowIndex from = std::max(starts[k], begin);
        const RowIndex to = std::min(starts[k + 1], end);
        f(k, from - begin, to - begin);
    }
}

// Calls f(from, to) for every stretch of rows in [begin, end) whose runs
// hold an entry of one of the `Live` pools that matches, one call for
// neighbouring matching runs; `tables`/`ids`: those pools' verdicts and id
// lists, `test(table, id)` reads one verdict. The pools are ORed without a
// branch per pool: a run's ids are read side by side.
template <std::size_t Live, class Table, class Test, class F>
void matching_runs_of(const PoolRuns& runs, RowIndex begin, RowIndex end,
                      const Table* const* tables, const PoolId* const* ids, Test test, F&& f) {
    const RowIndex* starts = runs.starts.data();
    std::size_t k = static_cast<std::size_t>(
        std::upper_bound(runs.starts.begin(), runs.starts.end() - 1, begin) - runs.starts.begin() -
        1);
    const std::size_t count = runs.size();
    // The stretch of matching runs met so far, as offsets from begin.
    std::size_t open_from = 0, open_to = 0;
    for (; k < count && starts[k] < end; ++k) {
        bool any = false;
        for (std::size_t c = 0; c < Live; ++c) any |= test(tables[c], ids[c][k]);
        if (!any) continue;
        const std::size_t from = std::max(starts[k], begin) - begin;
        const std::size_t to = std::min(starts[k + 1], end) - begin;
        if (from != open_to) {
            if (open_to > open_from) f(open_from, open_to);
            open_from = from;
        }
        open_to = to;
    }
    if (open_to > open_from) f(open_from, open_to);
}

// Calls run(std::integral_constant<std::size_t, N>, tables, ids) with the N
// live pools (bits 0 to 3 of `live_pools`: artist, album artist, album,
// genre) of `tables` and their id lists: only the pools with a matching entry
// are read, and the loops over them are unrolled for their count.
template <class Table, class Run>
void with_live_pools(const PoolRuns& runs, unsigned live_pools, const Table* const (&tables)[4],
                     Run&& run) {
    const Table* live_tables[4];
    const PoolId* ids[4];
    std::size_t live = 0;
    for (std::size_t c = 0; c < 4; ++c) {
        if (!(live_pools & (1u << c))) continue;
        live_tables[live] = tables[c];
        ids[live++] = runs.ids[c].data();
    }
    switch (live) {
        case 1: return run(std::integral_constant<std::size_t, 1>{}, live_tables, ids);
        case 2: return run(std::integral_constant<std::size_t, 2>{}, live_tables, ids);
        case 3: return run(std::integral_constant<std::size_t, 3>{}, live_tables, ids);
        case 4: return run(std::integral_constant<std::size_t, 4>{}, live_tables, ids);
        default: return;
    }
}

// Calls f(from, to) for the stretches of [begin, end) whose runs hold an
// entry of one of the live pools (see with_live_pools) that matches;
// `test(tables[c], id)` reads pool c's verdict.
template <class Table, class Test, class F>
void matching_runs(const PoolRuns& runs, RowIndex begin, RowIndex end, unsigned live_pools,
                   const Table* const (&tables)[4], Test test, F&& f) {
    with_live_pools(runs, live_pools, tables,
                    [&](auto live, const Table* const* live_tables, const PoolId* const* ids) {
                        matching_runs_of<decltype(live)::value>(runs, begin, end, live_tables, ids,
                                                                test, f);
                    });
}

// Sets the bits of `hit` (len rows from begin, clear on entry; the bits past
// len stay clear) of the runs holding an entry of one of the `Live` pools
// whose bit is set in `tables`. A run's verdict is not branched on: each run
// flips a bit where its verdict differs from the run before's, and a running
// XOR over the words then fills every matching run.
template <std::size_t Live>
void matching_run_bits_of(const PoolRuns& runs, RowIndex begin, RowIndex end,
                          const Word* const* tables, const PoolId* const* ids, Word* hit) {
    const RowIndex* starts = runs.starts.data();
    const RowIndex* last = starts + runs.size();
    // The runs meeting the block: [k, stop).
    std::size_t k = static_cast<std::size_t>(std::upper_bound(starts, last, begin) - starts - 1);
    const auto stop = static_cast<std::size_t>(std::lower_bound(starts + k, last, end) - starts);
    // The flips of the word being filled are gathered in a register and
    // stored whole (the word is clear until then): no store waits on the one
    // before it.
    Word before = 0, flips = 0;
    std::size_t at = 0;
    auto flip = [&](std::size_t run, std::size_t from) {
        Word verdict = 0;
        for (std::size_t c = 0; c < Live; ++c) verdict |= bit_at(tables[c], ids[c][run]);
        const std::size_t w = from / word_rows;
        flips &= Word{0} - Word{w == at};
        flips ^= (verdict ^ before) << (from % word_rows);
        hit[w] = flips;
        at = w;
        before = verdict;
    };
    // Only the first run may start before the block.
    if (k < stop) flip(k++, 0);
    for (; k < stop; ++k) flip(k, starts[k] - begin);
    const std::size_t len = end - begin;
    const std::size_t words = (len + word_rows - 1) / word_rows;
    Word carry = 0;
    for (std::size_t w = 0; w < words; ++w) {
        Word x = hit[w];
        x ^= x << 1;
        x ^= x << 2;
        x ^= x << 4;
        x ^= x << 8;
        x ^= x << 16;
        x ^= x << 32;
        x ^= carry;
        hit[w] = x;
        carry = Word{0} - (x >> (word_rows - 1));
    }
    if (len % word_rows) hit[words - 1] &= ~Word{0} >> (word_rows - len % word_rows);
}

// matching_run_bits_of for the live pools (see with_live_pools) of `tables`.
void matching_run_bits(const PoolRuns& runs, RowIndex begin, RowIndex end, unsigned live_pools,
                       const Word* const (&tables)[4], Word* hit) {
    with_live_pools(runs, live_pools, tables,
                    [&](auto live, const Word* const* live_tables, const PoolId* const* ids) {
                        matching_run_bits_of<decltype(live)::value>(runs, begin, end, live_tables,
                                                                    ids, hit);
                    });
}

// Word lists longer than this are slower to walk per block than the titles.
constexpr std::size_t max_block_words = 4096;

// One term's answer for every row of [begin, end) still marked in `keep`,
// written to `hit` (rows not kept may hold anything). Pool and year terms
// are one table read per row; plain terms OR four pool flags and the title.
// `ti`, when given, lists the title's candidate rows through the word index.
void term_hits(const Projection& p, const TermMatcher& m, const TermIndex* ti, std::int64_t now,
               RowIndex begin, RowIndex end, unsigned live_pools, const std::uint8_t* keep,
               std::uint8_t* hit) {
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
            const std::pair<const std::vector<std::uint8_t>*, const std::vector<PoolId>*> pools[] =
                {{&m.artist, &p.artist},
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
                        hit[i] =
                            keep[i] && title_contains(p, static_cast<RowIndex>(begin + i), t.text);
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

// The term flag lists a scan reads per run, as bits.
struct TermFlagBits {
    std::vector<Word> pools[4];  // artist, album artist, album, genre
    std::vector<Word> field;     // a pool field term's entries
};

// Eligibility of the rows [begin, begin + len) as bits (the bits past len
// clear); answers whether any is set. The library-mode test reads the two
// flag columns 64 rows to a word.
bool eligible_bits(const Projection& p, bool library, const Eligibility& eligible, RowIndex begin,
                   std::size_t len, Word* keep) {
    const std::size_t words = (len + word_rows - 1) / word_rows;
    std::fill(keep, keep + words, Word{0});
    Word any = 0;
    std::size_t i = 0;
    if (library && begin + len <= p.removed.size() && begin + len <= p.in_library.size()) {
        const std::uint8_t* removed = p.removed.data() + begin;
        const std::uint8_t* in_library = p.in_library.data() + begin;
        for (; i + word_rows <= len; i += word_rows) {
            const Word w = library_rows_word(in_library + i, removed + i);
            keep[i / word_rows] = w;
            any |= w;
        }
    }
    for (; i < len; ++i) {
        if (!eligible(static_cast<RowIndex>(begin + i))) continue;
        keep[i / word_rows] |= Word{1} << (i % word_rows);
        any = 1;
    }
    return any != 0;
}

// The rows of `wider` in [begin, begin + len) as bits (the bits past len
// clear); answers whether any is set.
bool wider_bits(const WiderRows& wider, RowIndex begin, std::size_t len, Word* keep) {
    const std::size_t words = (len + word_rows - 1) / word_rows;
    std::fill(keep, keep + words, Word{0});
    const RowIndex end = begin + static_cast<RowIndex>(len);
    bool any = false;
    for (const std::span<const RowIndex> part : wider.parts) {
        auto r = std::lower_bound(part.begin(), part.end(), begin);
        for (; r != part.end() && *r < end; ++r) {
            const std::size_t i = *r - begin;
            keep[i / word_rows] |= Word{1} << (i % word_rows);
            any = true;
        }
    }
    return any;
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
            matching_run_bits(*ti->runs, begin, end, live_pools, flags, hit);
        }
        // Rows of the matching words. When the needle holds a space a word
        // only makes the row a candidate whose title must still be read.
        Word* marks = ti->exact ? hit : unsure;
        if (!ti->exact) std::fill(unsure, unsure + words, Word{0});
        const RowPostings& wr = *ti->words;
        for (std::uint32_t w : ti->word_ids) {
            if (const Word* bits = ti->dense ? ti->dense->of(w) : nullptr) {
                // A frequent word: its block of bits at once (blocks start
                // on a word of bits).
                const Word* from = bits + begin / word_rows;
                for (std::size_t k = 0; k < words; ++k) marks[k] |= from[k];
                continue;
            }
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

// The first pass: each block's verdicts to its words of `all_keep` (block
// b's from word b * block_words, its rows' words alone; the bits past the
// last row clear) and its count of kept rows to counts[b + 1]. The rows
// tested are the eligible ones, or those of `wider` when given.
void verdicts(const Projection& p, const std::vector<TermMatcher>& matchers,
              const std::vector<TermIndex>* plans, std::int64_t now, bool library,
              const Eligibility& eligible, const WiderRows* wider, Word* all_keep,
              std::size_t* counts) {
    const std::size_t n = p.row_count();
    const std::size_t blocks = (n + scan_block - 1) / scan_block;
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
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t b) {
        const auto begin = static_cast<RowIndex>(b * scan_block);
        const auto end = static_cast<RowIndex>(std::min(n, (b + 1) * scan_block));
        const std::size_t len = end - begin;
        const std::size_t words = (len + word_rows - 1) / word_rows;
        Word* keep = all_keep + b * block_words;
        // On the stack: the scan loops address them without a thread-local lookup.
        Word hit[block_words], unsure[block_words];
        // The row-by-row fallback works on one byte per row.
        thread_local std::vector<std::uint8_t> keep_bytes, hit_bytes;
        // Whether any row is still kept; they are counted once, at the end.
        bool kept = wider ? wider_bits(*wider, begin, len, keep)
                          : eligible_bits(p, library, eligible, begin, len, keep);
        for (std::size_t k = 0; k < matchers.size() && kept; ++k) {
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
            Word any = 0;
            for (std::size_t w = 0; w < words; ++w) {
                keep[w] &= hit[w] ^ flip;
                any |= keep[w];
            }
            kept = any != 0;
        }
        std::size_t count = 0;
        if (kept)
            for (std::size_t w = 0; w < words; ++w) count += bit_count(keep[w]);
        counts[b + 1] = count;
    });
}

// The two passes of scan over the eligible rows, or those of `wider`.
std::vector<RowIndex> scan_rows(const Projection& p, const std::vector<TermMatcher>& matchers,
                                const std::vector<TermIndex>* plans, std::int64_t now, bool library,
                                const Eligibility& eligible, const WiderRows* wider) {
    const std::size_t n = p.row_count();
    const std::size_t blocks = (n + scan_block - 1) / scan_block;
    std::vector<std::size_t> counts(blocks + 1, 0);
    Scratch<Word> bits(blocks * block_words);
    Word* all_keep = bits.data();
    verdicts(p, matchers, plans, now, library, eligible, wider, all_keep, counts.data());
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

}  // namespace

std::vector<RowIndex> scan(const Projection& p, const std::vector<TermMatcher>& matchers,
                           const std::vector<TermIndex>* plans, std::int64_t now, bool library,
                           const Eligibility& eligible) {
    return scan_rows(p, matchers, plans, now, library, eligible, nullptr);
}

std::vector<RowIndex> scan_within(const Projection& p, const std::vector<TermMatcher>& matchers,
                                  const std::vector<TermIndex>* plans, std::int64_t now,
                                  const WiderRows& wider) {
    return scan_rows(p, matchers, plans, now, false, Eligibility(p, false), &wider);
}

std::vector<Word> scan_bits(const Projection& p, const std::vector<TermMatcher>& matchers,
                            const std::vector<TermIndex>* plans, std::int64_t now, bool library,
                            const Eligibility& eligible) {
    const std::size_t n = p.row_count();
    const std::size_t blocks = (n + scan_block - 1) / scan_block;
    // Every row's word is written by its block; the one past them stays clear.
    std::vector<Word> bits((n + word_rows - 1) / word_rows + 1, 0);
    std::vector<std::size_t> counts(blocks + 1, 0);
    verdicts(p, matchers, plans, now, library, eligible, nullptr, bits.data(), counts.data());
    return bits;
}

}  // namespace zyv::library::search_detail
