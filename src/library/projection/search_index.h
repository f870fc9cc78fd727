#pragma once
// Indexes that let a search find its candidate rows without reading every
// row: the rows of each pool entry, the rows of each distinct title word, and
// three-byte sequences over pool names and title words. Built once per
// projection (the loader builds it eagerly; a patch that adds rows drops it).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "library/projection/string_arena.h"
#include "library/projection/types.h"

namespace zyv::library {

struct Projection;
struct StringPool;

/// Rows of each key, ascending: rows of key k are
/// rows[offsets[k] .. offsets[k + 1]).
struct RowPostings {
    std::vector<std::uint32_t> offsets{0};
    std::vector<RowIndex> rows;

    std::size_t keys() const noexcept { return offsets.size() - 1; }
    std::size_t count(std::uint32_t key) const noexcept {
        return offsets[key + 1] - offsets[key];
    }
};

/// Rows of each key as stretches of consecutive rows [first, last],
/// ascending: those of key k are stretches[offsets[k] .. offsets[k + 1]).
/// An album's tracks are one stretch, so a pool entry has few.
struct StretchPostings {
    std::vector<std::uint32_t> offsets{0};
    std::vector<std::pair<RowIndex, RowIndex>> stretches;
};

/// Text ids by the three-byte sequences their texts hold, hashed into
/// buckets. A lookup gives a superset (ascending) of the ids whose texts hold
/// a needle of three bytes or more; the caller confirms each.
struct GramIndex {
    unsigned shift = 32;                 // bucket = hash >> shift
    std::vector<std::uint32_t> offsets;  // one more than the buckets
    std::vector<std::uint32_t> ids;

    bool empty() const noexcept { return offsets.empty(); }
};

/// The ids of a gram index that may hold `needle` (three bytes or more);
/// an empty range when none can.
std::pair<const std::uint32_t*, const std::uint32_t*> gram_candidates(const GramIndex& index,
                                                                      std::string_view needle);

/// Pools the index covers, in this slot order.
enum class IndexedPool : std::uint8_t { Artist, AlbumArtist, Album, Genre, Folder, Comment };
inline constexpr std::size_t indexed_pool_count = 6;

/// Maximal runs of consecutive rows that share their artist, album-artist,
/// album, genre and folder ids (an album's tracks are usually one run): a
/// pool condition is decided once per run instead of once per row.
struct PoolRuns {
    std::vector<RowIndex> starts;  // one more than the runs; the last is the row count
    std::vector<PoolId> ids[5];    // per run: artist, album artist, album, genre, folder

    std::size_t size() const noexcept { return starts.empty() ? 0 : starts.size() - 1; }
};

/// Distinct words (runs of bytes other than the space) of some texts, their
/// grams, and the keys (rows or pool entries) holding each word.
struct WordPostings {
    StringArena words;
    GramIndex grams;
    RowPostings keys;
    // Built (an empty vocabulary is a valid answer). A pool's words are built
    // only when they take at most half the bytes of its texts, so a pass over
    // them beats one over the texts.
    bool ready = false;
};

/// The rows of the words that list many rows, also as one bit per row (row
/// r is bit r % 64 of word r / 64): a block scan takes such a word's bits
/// for its block at once instead of setting one bit per listed row. Kept for
/// words listing at least a thirty-second of the rows, whose bits take no
/// more room than their list.
struct DenseRows {
    static constexpr std::uint32_t none = UINT32_MAX;
    std::vector<std::uint32_t> slot;  // per word: its place in `bits`, or none
    std::size_t stride = 0;           // words of bits per slot: (rows + 63) / 64
    std::vector<std::uint64_t> bits;

    /// The word's bits, or null when it has none.
    const std::uint64_t* of(std::uint32_t word) const noexcept {
        return word < slot.size() && slot[word] != none ? bits.data() + slot[word] * stride
                                                        : nullptr;
    }
};

struct SearchIndex {
    std::size_t rows = 0;  // rows covered: the projection's row count when built
    // Per indexed pool; a slot without postings (no comment column) is not
    // answered by the index.
    RowPostings pool_rows[indexed_pool_count];
    StretchPostings pool_stretches[indexed_pool_count];  // the same rows
    bool has_pool_rows[indexed_pool_count] = {};
    GramIndex pool_grams[indexed_pool_count];
    // The folded names and folded sort names (empty where none) of each
    // pool, back to back: a search reads its candidates from one buffer in
    // ascending order instead of one heap text each.
    StringArena pool_folded[indexed_pool_count];
    StringArena pool_folded_sorts[indexed_pool_count];
    // The words of each pool's folded names, and of its folded sort names
    // except for comments (a comment term reads no sort name): a needle
    // without a space lies inside one word, so its entries are found
    // without reading their texts.
    WordPostings pool_words[indexed_pool_count];
    PoolRuns runs;
    // The words of the folded titles and folded title sort texts, and the
    // rows holding each; the frequent ones' rows as bits too.
    WordPostings title_words;
    DenseRows title_dense;
};

/// Builds every index of a projection, in parallel.
SearchIndex build_search_index(const Projection& p);

/// The projection's index, built on first use.
const SearchIndex& search_index(const Projection& p);

/// The pool of a slot.
const StringPool& indexed_pool(const Projection& p, IndexedPool slot);

/// Ids of the words of `words` that contain `piece` (which holds no space),
/// ascending.
std::vector<std::uint32_t> words_containing(const WordPostings& words, std::string_view piece);

}  // namespace zyv::library
