#pragma once
// The in-memory, column-oriented copy of the tracks table that every library
// view reads. `ProjectionBuilder` is the building form (one per loader thread
// or patch); `Projection` the finished form, shared read-only by reference
// count and changed only by the holder of its only reference.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "library/projection/genre_index.h"
#include "library/projection/once_cell.h"
#include "library/projection/relaxed_column.h"
#include "library/projection/search_index.h"
#include "library/projection/string_arena.h"
#include "library/projection/string_pool.h"
#include "library/projection/types.h"

namespace zyv::library {

/// The eight columns that filters and facet lists refer to.
enum class FilterField : std::uint8_t {
    Artist, AlbumArtist, Album, Genre, Year, Folder, Source, Comment,
};
std::string_view filter_field_name(FilterField field) noexcept;
std::optional<FilterField> filter_field_by_name(std::string_view name) noexcept;

/// Stored gain value meaning "none".
inline constexpr std::int16_t no_gain = -32768;

/// Columns every builder and projection hold, one element per row.
struct RowColumns {
    std::vector<TrackId> ids;
    StringArena titles;
    StringArena folded_titles;
    std::vector<PoolId> artist, album_artist, album, genre, codec, folder, source;
    std::vector<std::uint16_t> year, disc_no, track_no;
    std::vector<std::uint32_t> duration_ms;
    std::vector<std::uint16_t> bitrate;
    std::vector<std::uint32_t> sample_rate;
    std::vector<std::uint8_t> bit_depth;
    std::vector<std::int64_t> added;
    std::vector<std::int16_t> track_gain, album_gain;  // hundredths of a dB
    std::vector<std::uint16_t> bpm;                    // hundredths of a BPM, 0 none
    std::vector<std::uint8_t> bpm_source;
    std::vector<std::uint16_t> sub;

    std::size_t row_count() const noexcept { return ids.size(); }
};

struct ProjectionBuilder : RowColumns {
    StringArena title_sorts;
    StringArena folded_title_sorts;
    std::vector<PoolId> comment;
    std::vector<std::uint8_t> rating;
    StringPoolBuilder artist_pool, album_artist_pool, album_pool, genre_pool, codec_pool,
        folder_pool, source_pool, comment_pool;
    bool hit_ceiling = false;
};

/// A builder's eight pools, in pool order.
inline constexpr StringPoolBuilder ProjectionBuilder::*builder_pools[] = {
    &ProjectionBuilder::artist_pool, &ProjectionBuilder::album_artist_pool,
    &ProjectionBuilder::album_pool,  &ProjectionBuilder::genre_pool,
    &ProjectionBuilder::codec_pool,  &ProjectionBuilder::folder_pool,
    &ProjectionBuilder::source_pool, &ProjectionBuilder::comment_pool};

struct TitleSorts {
    StringArena raw;
    StringArena folded;
};

/// (start ms, optional end ms) of a cue sub-track.
struct CueRange {
    std::uint32_t start_ms = 0;
    std::optional<std::uint32_t> end_ms;
    friend bool operator==(const CueRange&, const CueRange&) = default;
};

struct AlbumListEntry {
    PoolId album_artist = 0;
    PoolId album = 0;
    RowIndex first_row = 0;
    friend bool operator==(const AlbumListEntry&, const AlbumListEntry&) = default;
};
struct AlbumArtistListEntry {
    PoolId album_artist = 0;
    RowIndex first_row = 0;
    friend bool operator==(const AlbumArtistListEntry&, const AlbumArtistListEntry&) = default;
};

using RankArray = std::vector<std::uint32_t>;

/// The three sort-name rank arrays, created together, each filled on first use.
struct SortNameRanks {
    OnceCell<RankArray> artist, album_artist, album;
};

/// Name indexes of the eight pools, in pool order, kept for later patches.
struct PoolNameIndex {
    std::optional<NameIndex> pools[8];
};

struct Projection : RowColumns {
    std::optional<TitleSorts> title_sorts;
    std::optional<std::vector<PoolId>> comment;
    RelaxedColumn<std::uint8_t> rating;
    RelaxedColumn<std::uint32_t> plays;
    StringPool artist_pool, album_artist_pool, album_pool, genre_pool, codec_pool, folder_pool,
        source_pool, comment_pool;

    std::vector<std::uint8_t> removed;
    std::uint64_t removed_count = 0;
    std::vector<std::uint8_t> in_library;
    std::vector<std::uint8_t> hidden_sources;  // per source pool id; empty: none hidden
    std::vector<std::uint8_t> unlisted;        // may be shorter than the rows
    std::unordered_set<RowIndex> saved_rows;
    std::unordered_map<RowIndex, CueRange> cue_ranges;

    // Once-only caches; a patch drops them (drop_derived_caches).
    OnceCell<RankArray> artist_order, album_artist_order, album_order, genre_order, codec_order,
        comment_order;
    OnceCell<SortNameRanks> sort_name_group;
    OnceCell<std::vector<AlbumArtistListEntry>> album_artist_list_cache;
    OnceCell<std::vector<AlbumListEntry>> album_list_cache;
    OnceCell<std::vector<AlbumArtistListEntry>> album_artists_by_name_cache;
    OnceCell<std::vector<AlbumListEntry>> albums_by_name_cache;
    OnceCell<GenreIndex> genre_summary_cache;
    // Dropped by every patch that adds rows; the loader fills it.
    OnceCell<SearchIndex> search_index_cache;

    std::optional<PoolNameIndex> pool_name_index;
    bool folds_case = false;
};

/// Flag lists are read with a bounds check: beyond the end reads as clear.
inline bool flag_at(const std::vector<std::uint8_t>& flags, std::size_t i) noexcept {
    return i < flags.size() && flags[i] != 0;
}

/// An empty builder; the artist, album-artist, album, genre and comment pools
/// fold case when `fold_case` is set, the codec, folder and source pools never.
ProjectionBuilder new_projection_builder(bool fold_case);

}  // namespace zyv::library
