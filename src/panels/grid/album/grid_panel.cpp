#include "panels/grid/album/grid_panel.h"

#include "i18n/time_texts.h"
#include "panel_api/group_head/group_head.h"
#include "panels/grid/wall_texts.h"

namespace zyv::panels::grid {

GridPanel::GridPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                     GridConfig config)
    : WallPanel(kind, std::move(context), std::move(config)) {
    rebuild(false);
}

QUrl GridPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml"));
}

std::shared_ptr<panel_api::PanelView> GridPanel::duplicate() const {
    return std::make_shared<GridPanel>(kind(), context_, config());
}

void GridPanel::build(const Projection& p) {
    projection_ = context_.library->projection();
    covers_.clear();
    tiles_ = group_albums(p, *rows());
    sort_album_tiles(tiles_, p, *rows(), config().sort);
    letters_ = album_letters(p, *rows(), tiles_, config().sort);
}

std::optional<std::size_t> GridPanel::find_playing(const Projection& p, TrackId id) const {
    return album_playing_tile(p, *rows(), tiles_, id);
}

std::vector<TrackId> GridPanel::tile_tracks(std::size_t index) const {
    std::vector<TrackId> ids;
    if (index >= tiles_.size() || !projection_) return ids;
    for (std::uint32_t i = 0; i < tiles_[index].track_count; ++i)
        ids.push_back(projection_->ids[(*rows())[tiles_[index].first + i]]);
    return ids;
}

QVariantMap GridPanel::wall_tile(std::size_t index) {
    const AlbumTile& t = tiles_[index];
    const Projection& p = *projection_;
    const RowIndex first = (*rows())[t.first];
    const GridConfig& c = config();
    QStringList lines;
    if (c.label_artist) lines << wall_name(pool_name(p.album_artist_pool, p.album_artist[first]));
    if (c.label_genre) lines << wall_text(pool_name(p.genre_pool, p.genre[first]));
    if (c.label_year && p.year[first] > 0) lines << QString::number(p.year[first]);
    if (c.label_duration) {
        std::uint64_t ms = 0;
        for (std::uint32_t i = 0; i < t.track_count; ++i)
            ms += p.duration_ms[(*rows())[t.first + i]];
        lines << QString::fromStdString(i18n::format_clock(double(ms) / 1000.0));
    }
    if (c.label_tracks) lines << QString::fromStdString(panel_api::head_tracks_text(t.track_count));
    return {{"name", wall_name(pool_name(p.album_pool, p.album[first]))},
            {"lines", lines},
            {"picked", picked().count(index) > 0},
            {"playing", playing_tile() == index}};
}

QImage GridPanel::wall_cover(std::size_t index) {
    return covers_.cover(context_, projection_->ids[(*rows())[tiles_[index].first]]);
}

QVariantMap GridPanel::look() const {
    const GridConfig& c = config();
    return wall_look(c.tile, c.gap, c.rounding, c.labels, c.label_align, c.vertical, c.letters,
                     c.letters_compact, c.letters_side, c.dim_playing, c.desaturate_playing, c.dim);
}

}  // namespace zyv::panels::grid
