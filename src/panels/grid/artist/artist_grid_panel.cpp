/*
 * Builds and serves the tiles of the artist wall. A build returns a list of row indices together
 * with the tiles; a tile covers a run of that list, given by its first slot and its track count,
 * and the lookups here walk that run to reach track ids and art. Pictures are fetched when a tile
 * is asked for them, the portrait and the cover separately. Changing the grouping drops the old
 * picks from the shared filter, then rebuilds.
 */
#include "panels/grid/artist/artist_grid_panel.h"

#include "core/store/live_settings.h"
#include "library/projection/string_pool.h"
#include "panels/grid/wall_texts.h"
#include "panels/library/shared/grid_and_particles.h"
#include "services/portraits/portraits.h"

namespace zyv::panels::grid {

ArtistGridPanel::ArtistGridPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                 ArtistGridConfig config)
    : WallPanel(kind, std::move(context), std::move(config), false) {
    if (context_.portraits)
        connect(context_.portraits, &services::Portraits::changed, this,
                [this] { picture_landed(); });
    rebuild(false);
}

std::optional<zyv::library::FilterField> ArtistGridPanel::own_facet() const {
    return artist_facet(config().group);
}

void ArtistGridPanel::start_build(TileRequest request, bool follow) {
    // The grouping is copied into the build step, which therefore reads nothing from the panel.
    // The second callback swaps in rows and tiles together, because a tile's first slot has
    // meaning only in the list it was built with. Picks are tile indices, so they go in after the
    // tiles they refer to.
    run_build<ArtistBuild>(
        std::move(request), follow,
        [group = config().group](const TileRequest& r) { return build_artist_wall(r, group); },
        [this](ArtistBuild& built) {
            covers_.clear();
            artist_rows_ = std::move(built.artist_rows);
            tiles_ = std::move(built.tiles);
            set_picked(std::move(built.picks));
        });
}

std::optional<std::size_t> ArtistGridPanel::find_playing(const Projection& p, TrackId id) const {
    return artist_playing_tile(p, *artist_rows_, tiles_, id);
}

std::vector<TrackId> ArtistGridPanel::tile_tracks(std::size_t index) const {
    std::vector<TrackId> ids;
    if (index >= tiles_.size() || !projection_) return ids;
    const std::uint32_t n = std::min<std::uint32_t>(tiles_[index].track_count, kTileTracks);
    // A tile with first 10 and track_count 3 reads slots 10, 11 and 12 of the row list, and each
    // slot holds a row of the projection.
    for (std::uint32_t i = 0; i < n; ++i)
        ids.push_back(projection_->ids[(*artist_rows_)[tiles_[index].first + i]]);
    return ids;
}

std::string ArtistGridPanel::tile_name(std::size_t index) const {
    if (index >= tiles_.size() || !projection_) return {};
    return std::string(pool_name(artist_pool(*projection_, config().group), tiles_[index].name));
}

QVariantMap ArtistGridPanel::wall_tile(std::size_t index) {
    // The index and the projection are used unchecked here, so the caller must pass a current
    // tile.
    const ArtistTile& t = tiles_[index];
    QStringList lines;
    if (config().counts) lines << wall_tally("artist-grid-tally", t.album_count, t.track_count);
    const auto& pool = artist_pool(*projection_, config().group);
    const std::string_view name = pool_name(pool, t.name);
    // The unknown text that stands in for an empty name has no reading.
    return {{"name", wall_name(name)},
            {"nameReading",
             wall_reading(name, zyv::library::pool_sort_name(pool, t.name), core::show_readings())},
            {"lines", lines},
            {"picked", picked().count(index) > 0},
            {"playing", playing_tile() == index}};
}

QImage ArtistGridPanel::wall_portrait(std::size_t index) {
    // The view fades it in over the cover when it lands while shown.
    if (config().portraits && context_.portraits)
        if (auto picture = context_.portraits->portrait(tile_name(index))) return picture->image;
    // Reached when portraits are off, the service is absent or it has no picture for the name; one
    // that lands later is announced by the changed signal connected in the constructor.
    return {};
}

std::optional<TrackId> ArtistGridPanel::art_track(std::size_t index) const {
    if (index >= tiles_.size() || !projection_) return std::nullopt;
    const Projection& p = *projection_;
    const ArtistTile& t = tiles_[index];
    // The first of the artist's tracks that is on a named album: loose
    // files carry no album's cover.
    for (std::uint32_t i = 0; i < t.track_count; ++i) {
        const RowIndex r = (*artist_rows_)[t.first + i];
        if (!pool_name(p.album_pool, p.album[r]).empty()) return p.ids[r];
    }
    return std::nullopt;
}

QImage ArtistGridPanel::wall_cover(std::size_t index) {
    const auto art = art_track(index);
    if (!art) return {};
    // The callback hands over the art tracks of nearby tiles along with this one; a nearby artist
    // without a named album adds none.
    return covers_.cover(context_, *art, [&](std::vector<TrackId>& ids) {
        near_tiles(index, tiles_.size(), [&](std::size_t i) {
            if (const auto near = art_track(i)) ids.push_back(*near);
        });
    });
}

}  // namespace zyv::panels::grid

namespace zyv::panels::grid {

void ArtistGridPanel::set_group_mode(std::uint8_t mode) {
    const auto group = mode == 1 ? ArtistGroup::artist : ArtistGroup::album_artist;
    if (config().group == group) return;
    // The old grouping's picks leave the shared filter before the regroup.
    facet_claim_.forget();
    if (context_.query && context_.query->filter()) {
        zyv::library::FilterSet f = *context_.query->filter();
        // This has to come before edit_config, since config().group must still name the old
        // grouping's column. By the time set_filter runs, own_facet already gives the new one.
        zyv::library::clear_filter_column(f, artist_facet(config().group));
        edit_config([group](ArtistGridConfig& c) { c.group = group; });
        context_.query->set_filter(std::move(f));
    } else {
        edit_config([group](ArtistGridConfig& c) { c.group = group; });
    }
    rebuild(false);
}

namespace {

// The menu may outlive the panel: the QPointer then reads null, group_mode gives 0 and
// set_group_mode does nothing.
class Modes : public panels::library::ArtistGridModes {
public:
    explicit Modes(ArtistGridPanel& panel) : panel_(&panel) {}
    std::uint8_t group_mode() const override {
        return panel_ ? std::uint8_t(panel_->config().group) : 0;
    }
    void set_group_mode(std::uint8_t mode) override {
        if (panel_) panel_->set_group_mode(mode);
    }

private:
    QPointer<ArtistGridPanel> panel_;
};

}  // namespace

void ArtistGridPanel::display_entries(panel_api::Menu& menu, panel_api::WindowId window) {
    if (!modes_) modes_ = std::make_shared<Modes>(*this);
    // The line above is what fills modes_, so the untyped pointer is known to hold a Modes.
    auto modes = std::static_pointer_cast<Modes>(modes_);
    menu.submenu("artist-grid-group-mode", i18n::tr("artist-grid-group-mode"), "",
                 panels::library::artist_grid_group_menu(modes, window));
    menu.add(
        flag_entry("artist-grid-portraits", "icons/user-round.svg", &ArtistGridConfig::portraits));
}

}  // namespace zyv::panels::grid
