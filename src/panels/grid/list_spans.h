#pragma once
// How the tile walls read the list in force: an index of the list's runs of
// one album and its spans of consecutive rows, made once per list and shared
// by the walls' builds, and the passes that read a search's or a filter's
// rows off it on the shared pool. Only the walls' builds use it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panels/grid/tiles.h"

namespace zyv::panels::grid::spans {

namespace lib = zyv::library;

std::string_view folded_at(const std::vector<std::string>& texts, PoolId id);
// A pooled name files under its folded sort name, else its folded name.
std::string_view filing_text(const lib::StringPool& pool, PoolId id);

constexpr PoolId kMixed = std::numeric_limits<PoolId>::max();

inline std::uint64_t pack(PoolId high, PoolId low) {
    return std::uint64_t(high) << 32 | std::uint64_t(low);
}

inline PoolId high_of(std::uint64_t pair) {
    return PoolId(pair >> 32);
}

inline PoolId low_of(std::uint64_t pair) {
    return PoolId(pair & 0xffffffffu);
}

/// What the builds read of the list in force, made once per list and shared
/// by the walls' builds on their threads: the list's runs of one (album
/// artist, album) with the genre their rows share, and the list cut into
/// spans. A library scanned folder by folder holds an album's tracks in
/// consecutive rows, so a million rows make about as many spans as albums.
/// A projection's columns never change under its list (a changed track comes
/// back as a new row, in a new list), so a list names what it was made from.
/// A search's hits, marked in a bit set of rows, are then read span by span:
/// in list order, each with its album and genre, and neither a row's place
/// nor the million-row columns are looked up.
struct ListIndex {
    std::size_t row_count = 0;
    std::vector<std::uint64_t> starts;  // a bit per place: a run begins there
    std::vector<std::uint64_t> pair;    // per run: pack(album artist, album)
    std::vector<PoolId> genre;          // per run; kMixed: its rows differ
    /// The spans in list order, each rows `row`, `row` + 1, ... `row` +
    /// `count` - 1 listed one after the other within one run, whose pair is
    /// `pair`, all of genre `genre`; at most 64, a word of a row bit set.
    /// Apart, as a search reads every span's rows and only the held spans'
    /// pairs; the pair is the span's own, so those reads follow the spans.
    struct Spans {
        std::vector<RowIndex> row;
        std::vector<std::uint8_t> count;
        std::vector<std::uint64_t> pair;
        std::vector<PoolId> genre;
        std::size_t size() const { return row.size(); }
    } spans;
    std::size_t genre_end = 0;  // past the spans' largest genre value
    /// The rail letter of each album artist, by pool id, in `letters`.
    std::vector<std::uint32_t> artist_letter;
    std::vector<std::string> letters;
};

/// The index of `order`, kept while the list is the one in force.
std::shared_ptr<const ListIndex> list_index(const Projection& p, const RowList& order);

// What a wall groups its rows on, two pool ids a row: (album artist, album)
// for the album wall, (genre, album) for the genre wall.
enum class Pairs : std::uint8_t { albums, genres };

// Rows [begin, end) of the rows in force sharing one pair.
struct Chunk {
    std::uint32_t begin = 0, end = 0;
    std::uint64_t pair = 0;
};

// Chunks in order, kept in the parts they were made in: a chunk cut where a
// part ends stays two, which the tiles join as equal pairs.
using Chunks = std::vector<std::vector<Chunk>>;

Chunks one_part(std::vector<Chunk> chunks);

// The rows in force and their pairs, chunk by chunk.
struct InForce {
    RowList rows;
    Chunks chunks;
};

inline void add_to_chunks(std::vector<Chunk>& chunks, std::uint32_t at, std::uint64_t pair) {
    if (!chunks.empty() && chunks.back().end == at && chunks.back().pair == pair)
        ++chunks.back().end;
    else
        chunks.push_back({at, at + 1, pair});
}

// Set bits of a word, without assuming a popcount instruction of the target.
inline std::size_t bit_count(std::uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555u);
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return std::size_t((v * 0x0101010101010101u) >> 56);
}

// A span holding hits.
struct Held {
    std::uint64_t bits;  // of the span's rows, its first row's lowest
    std::uint32_t span;
    std::uint32_t slot;  // the genre wall's: the span's value among its part's
};

// The spans are read in parts on the shared pool: each part's held spans
// go to the part's own stretch of `held`, its rows to their place.
constexpr std::size_t kPart = 1024;

// Spans [from, to) holding a bit of `marked`, put from `held[from]` on;
// the answer counts them.
std::size_t pick_held(const std::vector<std::uint64_t>& marked, const ListIndex& x,
                      std::size_t from, std::size_t to, Held* held);

// The list's rows whose bit is set in `marked` (a bit per row and one word
// past them), in list order: the bits are read span by span, small enough
// to stay in cache. Half the spans of a search hold no hit and the rest
// few, so the spans holding hits are picked out first without a branch (one
// would guess wrong often), and only they are written out.
RowList marked_rows(const std::vector<std::uint64_t>& marked, const ListIndex& x);

/// The pairs along `rows`, read in the list's order.
std::vector<Chunk> chunks_along(const Projection& p, const std::vector<RowIndex>& rows,
                                Pairs pairs);

/// The pairs along the whole list, from its runs.
std::vector<Chunk> chunks_of_list(const Projection& p, const std::vector<RowIndex>& order,
                                  const ListIndex& x, Pairs pairs);

// The rows passing `text` and `mask` (one of them at least) as a bit per row
// and a clear word past them: the search answers so, and the spans read the
// bits as they are.
std::vector<std::uint64_t> marked_in_force(const Projection& p, std::size_t rows,
                                           const std::optional<std::vector<std::uint8_t>>& mask,
                                           std::string_view text);

// The whole list, no filter condition and no text: its runs are the chunks.
InForce whole_list(const Projection& p, const RowList& order, Pairs pairs);

/// One tile per run of equal pairs; with it, each tile's pair.
std::vector<AlbumTile> album_runs(const Chunks& chunks,
                                  std::vector<std::uint64_t>* pairs = nullptr);

}  // namespace zyv::panels::grid::spans
