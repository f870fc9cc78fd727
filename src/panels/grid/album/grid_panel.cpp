/*
 * Builds the album wall from the rows in force and turns each album tile into the captions, cover
 * and menu entries the view shows. A tile holds a start position and a track count, so its tracks
 * are a run of consecutive entries in rows(), and each entry indexes the columns of the
 * projection. A new sort or the panel's own new query goes through rebuild, whose result
 * start_build swaps in. The last-played times are kept beside the tiles and reloaded when plays,
 * the library or the caption flags change.
 */
#include "panels/grid/album/grid_panel.h"

#include <algorithm>

#include "core/store/live_settings.h"
#include "i18n/time_texts.h"
#include "library/projection/query_terms.h"
#include "library/projection/string_pool.h"
#include "panel_api/strip/strip_marks.h"
#include "panels/grid/album_needle.h"
#include "panels/grid/wall_texts.h"

namespace zyv::panels::grid {

GridPanel::GridPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                     GridConfig config)
    : WallPanel(kind, std::move(context), std::move(config), true) {
    load_last_played();
    rebuild(false);
}

// An empty last_played_ also tells the other methods that the line is not shown, so both flags
// must be on before the catalogue is asked. Without a library it stays empty too.
void GridPanel::load_last_played() {
    const GridConfig& c = config();
    if (c.labels && c.label_last_played && context_.library)
        last_played_ = context_.library->catalog_last_played();
    else
        last_played_.reset();
}

void GridPanel::flags_changed() {
    const GridConfig& c = config();
    // Compares what the captions need with what is held, so switching an unrelated flag does not
    // read the catalogue again. With label_last_played on, turning labels off makes the two differ
    // and drops the times.
    if ((c.labels && c.label_last_played) != last_played_.has_value()) load_last_played();
}

// Refreshes the times but leaves the tile order alone, even when sorted by plays;
// play_counts_reloaded does the re-sorting.
void GridPanel::play_counted() {
    if (last_played_) load_last_played();
    redraw();
}

void GridPanel::play_counts_reloaded() {
    if (last_played_) load_last_played();
    // The counts moved under the order: the tiles move, their picks with them.
    if (config().sort == GridSort::plays && projection_)
        tiles_reordered(resort_album_tiles(tiles_, *projection_, *rows()));
    redraw();
}

void GridPanel::start_build(TileRequest request, bool follow) {
    // The sort is captured by value, so the build step works from its own copy and not from the
    // live config. Only the second callback touches the panel's members.
    run_build<AlbumBuild>(
        std::move(request), follow,
        [sort = config().sort](const TileRequest& r) { return build_album_wall(r, sort); },
        [this](AlbumBuild& built) {
            // Covers and picks belong to the old tiles. Picks are tile indexes, so keeping them
            // would mark whichever albums now stand at those numbers.
            covers_.clear();
            tiles_ = std::move(built.tiles);
            // The order may have changed under them: the album wall forgets
            // its places.
            set_picked({});
            nav_.forget_places();
        });
}

std::string GridPanel::tile_name(std::size_t index) const {
    if (index >= tiles_.size() || !projection_) return {};
    const Projection& p = *projection_;
    // Two lookups lead to the album: with first = 10 and row 57 at position 10 of rows(), the name
    // is the pool entry for p.album[57].
    return std::string(pool_name(p.album_pool, p.album[(*rows())[tiles_[index].first]]));
}

std::optional<std::size_t> GridPanel::find_playing(const Projection& p, TrackId id) const {
    return album_playing_tile(p, *rows(), tiles_, id);
}

// Returns the album's tracks in row order, cut at kTileTracks; an index past the end or a missing
// projection gives an empty list.
std::vector<TrackId> GridPanel::tile_tracks(std::size_t index) const {
    std::vector<TrackId> ids;
    if (index >= tiles_.size() || !projection_) return ids;
    const std::uint32_t n = std::min<std::uint32_t>(tiles_[index].track_count, kTileTracks);
    for (std::uint32_t i = 0; i < n; ++i)
        ids.push_back(projection_->ids[(*rows())[tiles_[index].first + i]]);
    return ids;
}

bool GridPanel::tile_matches(std::size_t index, std::string_view typed) const {
    if (index >= tiles_.size() || !projection_) return false;
    const Projection& p = *projection_;
    // The first track answers for the whole album. Its album artist is compared without the
    // fallback to the track artist that wall_tile uses for display.
    const RowIndex first = (*rows())[tiles_[index].first];
    return album_needle_matches(album_needle(typed), pool_name(p.album_pool, p.album[first]),
                                pool_name(p.album_artist_pool, p.album_artist[first]));
}

// The index must name an existing tile and a projection must be set, since neither is checked
// here. The tile needs at least one track because the first one supplies title and artist.
QVariantMap GridPanel::wall_tile(std::size_t index) {
    const AlbumTile& t = tiles_[index];
    const Projection& p = *projection_;
    const auto row_at = [&](std::uint32_t i) { return (*rows())[t.first + i]; };
    const RowIndex first = row_at(0);
    const GridConfig& c = config();
    std::string_view artist = pool_name(p.album_artist_pool, p.album_artist[first]);
    std::string_view artist_sort =
        zyv::library::pool_sort_name(p.album_artist_pool, p.album_artist[first]);
    // Name and sort name are replaced together, so that the reading belongs to the artist actually
    // shown.
    if (artist.empty()) {
        artist = pool_name(p.artist_pool, p.artist[first]);
        artist_sort = zyv::library::pool_sort_name(p.artist_pool, p.artist[first]);
    }
    const std::string_view title = pool_name(p.album_pool, p.album[first]);
    // Read once per tile: a switch in the settings redraws the wall.
    const bool readings = core::show_readings();
    const QString artist_reading = wall_reading(artist, artist_sort, readings);
    // Every line switched on keeps its place, empty or not, so the captions
    // line up across the wall.
    QStringList lines;
    if (c.label_artist) lines << wall_text(artist);
    if (c.label_genre) {
        std::string_view genre;
        // Takes the first genre that is not empty in row order: "", "Rock", "Jazz" shows "Rock".
        for (std::uint32_t i = 0; i < t.track_count && genre.empty(); ++i)
            genre = pool_name(p.genre_pool, p.genre[row_at(i)]);
        lines << wall_text(genre);
    }
    if (c.label_year) {
        std::uint16_t year = 0;
        // Takes the first year that is set, not the earliest: 0, 1999, 1987 shows 1999.
        for (std::uint32_t i = 0; i < t.track_count && year == 0; ++i) year = p.year[row_at(i)];
        lines << QString::fromStdString(i18n::nonzero_text(year));
    }
    if (c.label_added) {
        std::int64_t added = 0;
        // The album counts as added when its newest track was: 100, 300, 200 gives 300.
        for (std::uint32_t i = 0; i < t.track_count; ++i)
            added = std::max(added, p.added[row_at(i)]);
        lines << QString::fromStdString(i18n::format_local_timestamp(added));
    }
    if (c.label_last_played) {
        std::optional<std::int64_t> at;
        if (last_played_)
            for (std::uint32_t i = 0; i < t.track_count; ++i) {
                const RowIndex r = row_at(i);
                // Keeps the id lookup below within the projection's bounds.
                if (r >= p.ids.size()) continue;
                if (auto it = last_played_->find(p.ids[r]); it != last_played_->end())
                    at = std::max(at.value_or(it->second), it->second);
            }
        lines << (at ? QString::fromStdString(i18n::format_local_timestamp(*at)) : QString());
    }
    if (c.label_duration) {
        std::uint64_t ms = 0;
        // Sums the whole album, beyond the kTileTracks cut that tile_tracks applies. A total of
        // zero leaves the line blank.
        for (std::uint32_t i = 0; i < t.track_count; ++i) ms += p.duration_ms[row_at(i)];
        lines << (ms ? QString::fromStdString(panel_api::format_duration_ms(ms)) : QString());
    }
    if (c.label_tracks)
        lines << QString::fromStdString(
            i18n::tr("status-count-tracks", {{"count", std::int64_t(t.track_count)}}));
    QVariantMap tile{
        {"name", wall_name(title)},
        {"nameReading",
         wall_reading(title, zyv::library::pool_sort_name(p.album_pool, p.album[first]), readings)},
        {"artist", wall_text(artist)},
        {"artistReading", artist_reading},
        {"lines", lines},
        {"picked", picked().count(index) > 0},
        {"playing", playing_tile() == index}};
    // The artist line leads the lines under the tile and carries its reading.
    if (c.label_artist && !artist_reading.isEmpty()) {
        // This list runs parallel to lines, with empty strings for lines that have no reading.
        // Index 0 is right only because the artist line is added first, and label_artist
        // guarantees that it exists.
        QStringList readings_of_lines(lines.size());
        readings_of_lines[0] = artist_reading;
        tile["readings"] = readings_of_lines;
    }
    return tile;
}

std::optional<TrackId> GridPanel::art_track(std::size_t index) const {
    if (index >= tiles_.size() || !projection_) return std::nullopt;
    const Projection& p = *projection_;
    const RowIndex first = (*rows())[tiles_[index].first];
    // Tracks without an album name are loose files: no cover stands for them.
    if (pool_name(p.album_pool, p.album[first]).empty()) return std::nullopt;
    return p.ids[first];
}

QImage GridPanel::wall_cover(std::size_t index) {
    const auto art = art_track(index);
    if (!art) return {};
    // The callback offers the cover tracks of the tiles near this one as well. Tiles for which
    // art_track gives nothing are left out.
    return covers_.cover(context_, *art, [&](std::vector<TrackId>& ids) {
        near_tiles(index, tiles_.size(), [&](std::size_t i) {
            if (const auto near = art_track(i)) ids.push_back(*near);
        });
    });
}

QVariantMap GridPanel::look() const {
    const GridConfig& c = config();
    QVariantMap l = wall_look(c);
    // The title line and one line per caption line switched on.
    const int lines = int(c.label_artist) + int(c.label_genre) + int(c.label_year) +
                      int(c.label_added) + int(c.label_last_played) + int(c.label_duration) +
                      int(c.label_tracks);
    // The count must cover the same flags that add lines in wall_tile, or the reserved height no
    // longer fits. With artist and year on it is 24 + 16 * 2 = 56.
    l["captionBase"] = 24 + 16 * lines;
    return l;
}

}  // namespace zyv::panels::grid

namespace zyv::panels::grid {

void GridPanel::set_sort(GridSort sort) {
    // Choosing the current order again ends here, before the config is edited and the wall
    // rebuilt.
    if (config().sort == sort) return;
    edit_config([sort](GridConfig& c) { c.sort = sort; });
    model_->set_restore(-1);
    rebuild(false);
}

void GridPanel::apply_search_term(std::string_view field, std::string_view value) {
    if (value.empty()) return;
    std::string term = zyv::library::field_query(field, value);
    // With the shared query, only its text is set and the panel's own query and search box stay as
    // they are. If there is no shared query object, the call changes nothing.
    if (config().query_source == QuerySource::global) {
        if (context_.query) context_.query->set_text(std::move(term));
        return;
    }
    edit_config([&](GridConfig& c) {
        c.query = std::move(term);
        c.search = true;
    });
    rebuild(false);
}

void GridPanel::tile_entries(panel_api::Menu& menu, std::size_t hovered,
                             const std::vector<std::size_t>& targets) {
    // The artist filter is offered for a single target only, as several albums could name
    // different artists.
    if (targets.size() != 1 || !projection_) return;
    const Projection& p = *projection_;
    // Reads the track artist of the hovered album's first track, not the album artist. The name is
    // copied into a string because the action runs later and must not depend on the projection
    // still being there.
    const std::string artist(pool_name(p.artist_pool, p.artist[(*rows())[tiles_[hovered].first]]));
    if (artist.empty()) return;
    menu.separator();
    QPointer<GridPanel> self(this);
    menu.action("library-filter-by-artist", i18n::tr("library-filter-by-artist"), "icons/mic.svg",
                [self, artist] {
                    if (self) self->apply_search_term("artist", artist);
                });
}

void GridPanel::display_entries(panel_api::Menu& menu, panel_api::WindowId) {
    QPointer<GridPanel> self(this);
    panel_api::Menu sorts;
    for (const auto& [id, sort] : {std::pair{"grid-sort-artist", GridSort::artist},
                                   std::pair{"grid-sort-album", GridSort::album},
                                   std::pair{"grid-sort-year", GridSort::year},
                                   std::pair{"grid-sort-added", GridSort::added},
                                   std::pair{"grid-sort-plays", GridSort::plays}}) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        // The init-capture gives the lambda its own copy of a structured binding, which C++17 does
        // not let it capture by plain name.
        e.action = [self, sort = sort] {
            if (self) self->set_sort(sort);
        };
        // Looks the order up when asked, so the check mark follows the config even if it changes
        // after the menu was built.
        e.checked = [self, sort = sort] { return self && self->config().sort == sort; };
        sorts.add(std::move(e));
    }
    menu.submenu("grid-menu-sort", i18n::tr("grid-menu-sort"), "", std::move(sorts));
    menu.add(flag_entry("grid-letter-rail", "icons/panel-right.svg", &GridConfig::letters));
    menu.add(flag_entry("grid-show-titles", "icons/align-left.svg", &GridConfig::labels));
    // The choice of caption lines is offered only while labels are on.
    if (!config().labels) return;
    panel_api::Menu lines;
    // These are the same seven flags that wall_tile turns into lines and look() counts; a new
    // caption line has to be added in all three places.
    for (const auto& [id, flag] :
         {std::pair{"head-piece-artist", &GridConfig::label_artist},
          std::pair{"head-piece-genre", &GridConfig::label_genre},
          std::pair{"head-piece-year", &GridConfig::label_year},
          std::pair{"smart-playlist-sort-added", &GridConfig::label_added},
          std::pair{"metadata-field-last-played", &GridConfig::label_last_played},
          std::pair{"head-piece-time", &GridConfig::label_duration},
          std::pair{"head-piece-tracks", &GridConfig::label_tracks}})
        lines.add(flag_entry(id, "", flag));
    menu.submenu("panel-catalog-metadata", i18n::tr("panel-catalog-metadata"), "icons/tag.svg",
                 std::move(lines));
}

}  // namespace zyv::panels::grid
