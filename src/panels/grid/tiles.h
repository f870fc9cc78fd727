#pragma once
// The tile models of the three walls, pure over one projection: the rows
// that pass the query in force, grouped into one tile per album, artist or
// genre with their counts, ordered, with the letter rail's stops, the tiles
// picked by the shared filter and the tile that holds the playing track.
// Any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/panel/panel_enums.h"
#include "library/projection/filter_set.h"
#include "library/projection/projection.h"

namespace zyv::panels::grid {

using zyv::library::PoolId;
using zyv::library::Projection;
using zyv::library::RowIndex;
using zyv::library::TrackId;
using RowList = std::shared_ptr<const std::vector<RowIndex>>;

struct AlbumTile {
    std::uint32_t first = 0;  // position in the rows of the album's first row
    std::uint32_t track_count = 0;
    bool operator==(const AlbumTile&) const = default;
};

struct ArtistTile {
    std::uint32_t first = 0;
    PoolId name = 0;  // in the artist or album-artist pool, by the grouping
    std::uint32_t track_count = 0;
    std::uint32_t album_count = 0;
    bool operator==(const ArtistTile&) const = default;
};

struct GenreTile {
    std::string name;               // the first spelling met, after alias mapping; empty: no genre
    std::string key;                // `name` lower-cased: orders the tiles and gives the letter
    std::vector<RowIndex> members;  // projection rows, in rows order
    std::uint32_t album_count = 0;
    bool operator==(const GenreTile&) const = default;
};

struct LetterMark {
    std::string letter;
    std::size_t tile = 0;
    bool operator==(const LetterMark&) const = default;
};

/// The rows in force: `order` itself (shared) when there is neither a filter
/// condition nor a text, else the rows of `order` that pass both, in order.
RowList visible_rows(const Projection& p, const RowList& order,
                     const zyv::library::FilterSet& filter, std::string_view text);

/// One tile per run of equal (album artist, album) pairs along `rows`.
std::vector<AlbumTile> group_albums(const Projection& p, const std::vector<RowIndex>& rows);
/// Stable; `artist` leaves the grouping order.
void sort_album_tiles(std::vector<AlbumTile>& tiles, const Projection& p,
                      const std::vector<RowIndex>& rows, core::GridSort sort);
/// The play counts were reloaded: the tiles sorted again by plays, grouping
/// and rows kept. The answer gives each old index its new one.
std::vector<std::size_t> resort_album_tiles(std::vector<AlbumTile>& tiles, const Projection& p,
                                            const std::vector<RowIndex>& rows);

/// The rows of group `artist` ordered by track artist, album order kept
/// within an artist; `rows` itself for `album_artist`.
RowList artist_rows(const Projection& p, const RowList& rows, core::ArtistGroup group);
/// One tile per run of equal names along `rows` (see artist_rows).
std::vector<ArtistTile> group_artists(const Projection& p, const std::vector<RowIndex>& rows,
                                      core::ArtistGroup group);

/// One tile per distinct genre the rows carry (split, alias-mapped, merged
/// by case when the projection folds case), ordered by key then name.
std::vector<GenreTile> group_genres(const Projection& p, const std::vector<RowIndex>& rows);

/// Stops of the rail: album walls only for sort `artist` or `album`.
std::vector<LetterMark> album_letters(const Projection& p, const std::vector<RowIndex>& rows,
                                      const std::vector<AlbumTile>& tiles, core::GridSort sort);
std::vector<LetterMark> artist_letters(const Projection& p, const std::vector<ArtistTile>& tiles,
                                       core::ArtistGroup group);
std::vector<LetterMark> genre_letters(const std::vector<GenreTile>& tiles);

/// The tiles picked by the filter's values of the wall's own facet.
std::set<std::size_t> artist_picks(const Projection& p, const std::vector<ArtistTile>& tiles,
                                   core::ArtistGroup group, const zyv::library::FilterSet& filter);
std::set<std::size_t> genre_picks(const Projection& p, const std::vector<GenreTile>& tiles,
                                  const zyv::library::FilterSet& filter);

/// The tile that holds the track `id`, when shown.
std::optional<std::size_t> album_playing_tile(const Projection& p,
                                              const std::vector<RowIndex>& rows,
                                              const std::vector<AlbumTile>& tiles, TrackId id);
std::optional<std::size_t> artist_playing_tile(const Projection& p,
                                               const std::vector<RowIndex>& rows,
                                               const std::vector<ArtistTile>& tiles, TrackId id);
std::optional<std::size_t> genre_playing_tile(const Projection& p,
                                              const std::vector<GenreTile>& tiles, TrackId id);

/// What one build of a wall's tiles reads: a snapshot of the catalogue and
/// of the query the wall follows, shared with the UI thread.
struct TileRequest {
    std::shared_ptr<const Projection> projection;
    RowList order;  // Library::order() of that projection
    std::uint64_t projection_generation = 0;
    zyv::library::FilterSet filter;  // in force, the wall's own facet left out
    std::string text;
    std::optional<TrackId> playing;
    /// The shared filter whose values of the wall's facet are its picks;
    /// none: the build picks nothing.
    std::shared_ptr<const zyv::library::FilterSet> picks_from;
};

/// What every wall's build gives besides its tiles.
struct WallBuild {
    RowList rows = std::make_shared<const std::vector<RowIndex>>();
    std::vector<LetterMark> letters;
    std::optional<std::size_t> playing;  // the tile holding the request's playing track
};
struct AlbumBuild : WallBuild {
    std::vector<AlbumTile> tiles;
};
struct ArtistBuild : WallBuild {
    RowList artist_rows = std::make_shared<const std::vector<RowIndex>>();  // see artist_rows
    std::vector<ArtistTile> tiles;
    std::set<std::size_t> picks;
};
struct GenreBuild : WallBuild {
    std::vector<GenreTile> tiles;
    std::set<std::size_t> picks;
};

/// The walls' builds of a request, pure: any thread.
AlbumBuild build_album_wall(const TileRequest& request, core::GridSort sort);
ArtistBuild build_artist_wall(const TileRequest& request, core::ArtistGroup group);
GenreBuild build_genre_wall(const TileRequest& request);

/// The facet a wall's picks write and its own rows ignore.
zyv::library::FilterField artist_facet(core::ArtistGroup group);
/// The pool of an artist tile's name.
const zyv::library::StringPool& artist_pool(const Projection& p, core::ArtistGroup group);
/// A pool entry's shown name; empty outside the pool.
std::string_view pool_name(const zyv::library::StringPool& pool, PoolId id);

}  // namespace zyv::panels::grid
