/*
 * Turns query terms into flag tables, so that the text of a pool entry is examined once however
 * many rows share it. compile_terms fetches the search index once and passes it to compile_term,
 * which picks the pools a term concerns and has pool_contains fill their flags. That takes the
 * cheapest way open to it: the word lists, then the gram candidates, then a pass over the whole
 * pool. Where few entries match, their ids are kept beside the flags for plan_term, which
 * otherwise has to gather them from the flags.
 */
#include "library/projection/search/term_compile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include <oneapi/tbb/parallel_for.h>

#include "library/projection/search/row_test.h"
#include "library/projection/search/verdict_bits.h"
#include "library/projection/source_labels.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace search_detail {
namespace {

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
    // The sort name is looked at only when the name itself lacks the needle.
    bool contains_at(std::size_t i, std::string_view needle, bool sorts_too) const {
        return contains(name(i), needle) || (sorts_too && contains(sort(i), needle));
    }
};

// One flag per pool entry: folded name, or folded sort name when `sorts`,
// contains the needle. With a gram index only its candidates are tested.
// `listed`, when given, receives the entries set (ascending) if they are
// few and found without a pass over every flag; `*listed_ok` says so.
std::vector<std::uint8_t> pool_contains(const PoolTexts& texts, std::string_view needle, bool sorts,
                                        const GramIndex* grams = nullptr,
                                        std::vector<std::uint32_t>* listed = nullptr,
                                        bool* listed_ok = nullptr) {
    const std::size_t size = texts.pool->size();
    std::vector<std::uint8_t> flags(size, 0);
    if (texts.words && texts.words->ready && !needle.empty() &&
        needle.find(' ') == std::string_view::npos) {
        // Inside one word: the entries of the words holding it. (A needle
        // too short for grams is looked for in every word, which are far
        // fewer bytes than the texts where they are built at all.)
        const RowPostings& keys = texts.words->keys;
        const auto words = words_containing(*texts.words, needle);
        std::size_t entries = 0;
        for (const std::uint32_t w : words) entries += keys.count(w);
        // Worth listing only up to a sixteenth of the pool: with 1600 entries, at most 100.
        // Entries reached through several words count once per word here, so the sum may overstate
        // them but never understates them.
        const bool list = listed && entries * 16 <= size;
        // One word lists its entries ascending and once each; those of
        // several words are read back from the flags, which gives them so
        // without sorting them.
        const bool from_flags = list && words.size() > 1;
        // An entry holding several of the words is set more than once, which does no harm to a
        // flag but would repeat it in a list.
        for (const std::uint32_t w : words)
            for (std::uint32_t i = keys.offsets[w]; i < keys.offsets[w + 1]; ++i) {
                flags[keys.rows[i]] = 1;
                if (list && !from_flags) listed->push_back(keys.rows[i]);
            }
        if (from_flags) {
            listed->reserve(entries);
            std::size_t i = 0;
            // Whole blocks are packed into a mask whose set bits are read lowest first, which
            // keeps the list ascending; the loop after it takes the flags left over at the end,
            // where a full block would read past the vector.
            for (; i + word_rows <= size; i += word_rows)
                for (Word v = pack64(flags.data() + i); v != 0; v &= v - 1)
                    listed->push_back(static_cast<std::uint32_t>(
                        i + static_cast<std::size_t>(std::countr_zero(v))));
            for (; i < size; ++i)
                if (flags[i]) listed->push_back(static_cast<std::uint32_t>(i));
        }
        // Set even when nothing was found: an empty list is then a complete answer, not a missing
        // one.
        if (list) *listed_ok = true;
        return flags;
    }
    // A needle under three bytes holds no full gram, so it goes on to the full pass.
    if (grams && needle.size() >= 3) {
        const auto [first, last] = gram_candidates(*grams, needle);
        if (last - first < 16384) {
            // Few candidates: no worker is woken for them. They come
            // ascending, so the entries found are listed as they are.
            for (const std::uint32_t* it = first; it != last; ++it) {
                // Sharing the needle's grams does not prove that the entry contains it, so the
                // text itself decides.
                flags[*it] = texts.contains_at(*it, needle, sorts);
                if (listed && flags[*it]) listed->push_back(*it);
            }
            if (listed) {
                // Too many to be worth listing: the list is emptied and `*listed_ok` left as it
                // was, so the flags alone carry the answer.
                if (listed->size() * 16 <= size)
                    *listed_ok = true;
                else
                    listed->clear();
            }
            return flags;
        }
        // Each candidate writes its own byte, so the workers need no lock. No list is made here,
        // since appending from several workers would race and lose the order.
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

// Chooses where a pool's texts are read from. Without an index or a slot the index pointers stay
// null and the accessors fall back on the pool itself.
PoolTexts pool_texts(const StringPool& pool, std::optional<IndexedPool> slot,
                     const SearchIndex* idx) {
    PoolTexts out{&pool};
    if (!idx || !slot) return out;
    const auto k = static_cast<std::size_t>(*slot);
    // Texts are found by pool id, so buffers with another number of entries cannot stand in for
    // this pool.
    if (idx->pool_folded[k].size() != pool.size()) return out;
    out.names = &idx->pool_folded[k];
    out.sorts = &idx->pool_folded_sorts[k];
    out.words = &idx->pool_words[k];
    return out;
}

std::vector<std::uint8_t> pool_empty_names(const StringPool& pool) {
    std::vector<std::uint8_t> flags(pool.size(), 0);
    for (std::size_t i = 0; i < pool.size(); ++i) flags[i] = pool.names[i].empty();
    return flags;
}

// Null for fields whose values do not come from a pool; compile_term then leaves their flags empty
// or fills them another way.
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

}  // namespace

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

// The positions in `keys` and `listed` are shared with plan_term: 0 to 3 are artist, album artist,
// album and genre of a term without a field, 4 is the pool of a term with one. Changing them here
// means changing them there.
TermMatcher compile_term(const Projection& p, const QueryTerm& t, const SearchIndex* idx) {
    TermMatcher m{t, {}, {}, {}, {}, {}, {}, {}};
    auto grams = [&](IndexedPool slot) {
        return idx ? &idx->pool_grams[static_cast<std::size_t>(slot)] : nullptr;
    };
    auto texts = [&](const StringPool& pool, std::optional<IndexedPool> slot) {
        return pool_texts(pool, slot, idx);
    };
    // The title is left out: it is tested per row, or through the title words of the index.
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
        // For fields without a pool the flags stay empty, as matcher_matches reads the row's own
        // value for them.
        if (pool) m.flags = pool_empty_names(*pool);
        return m;
    }
    if (f == TermField::Year) {
        m.flags.assign(65536, 0);
        // The text is matched, not the number, so "199" sets 1990 to 1999 and also 199 itself. The
        // counter is wider than a year because a 16-bit one would wrap to 0 and never end the
        // loop.
        for (std::uint32_t y = 0; y < 65536; ++y)
            m.flags[y] = contains(number_text(static_cast<std::uint16_t>(y)), t.text);
    } else if (f == TermField::Source) {
        // Sources are compared through source_matches on their unfolded names, and no ids are
        // listed.
        m.flags.assign(pool->size(), 0);
        for (std::size_t i = 0; i < pool->size(); ++i)
            m.flags[i] = source_matches(pool->names[i], t.text);
    } else if (pool) {
        // Codec has no slot, so its entries are all tested from the pool's own texts. Comments are
        // searched without sort names.
        const auto slot = field_slot(f);
        m.flags = pool_contains(texts(*pool, slot), t.text, f != TermField::Comment,
                                slot ? grams(*slot) : nullptr, &m.keys[4], &m.listed[4]);
    }
    // Title, rating, plays and added terms arrive here with empty flags, so nothing may index them
    // for those fields.
    return m;
}

std::vector<std::uint8_t> pool_holds(const Projection& p, IndexedPool slot,
                                     std::string_view needle) {
    const SearchIndex* idx = usable_index(p, false);
    const GramIndex* grams = idx ? &idx->pool_grams[static_cast<std::size_t>(slot)] : nullptr;
    return pool_contains(pool_texts(indexed_pool(p, slot), slot, idx), needle,
                         slot != IndexedPool::Comment, grams);
}

const SearchIndex* usable_index(const Projection& p, bool build) {
    // Checked before search_index is called, so a caller that did not ask for a build does not set
    // one off.
    if (!build && !p.search_index_cache.has_value()) return nullptr;
    const SearchIndex& idx = search_index(p);
    // An index made for another number of rows is refused, since its postings would not describe
    // these rows.
    return idx.rows == p.row_count() ? &idx : nullptr;
}

}  // namespace search_detail

std::vector<TermMatcher> compile_terms(const Projection& p, const std::vector<QueryTerm>& terms) {
    const SearchIndex* idx = search_detail::usable_index(p, false);
    std::vector<TermMatcher> out;
    out.reserve(terms.size());
    // Kept in the order of `terms`, one matcher for each.
    for (const auto& t : terms) out.push_back(search_detail::compile_term(p, t, idx));
    return out;
}

}  // namespace zyv::library
