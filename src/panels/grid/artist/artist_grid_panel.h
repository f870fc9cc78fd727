#pragma once
// The artist wall (kind "artist grid"): one tile per album artist or track
// artist of the rows in force, with its album and track tally; a pick
// narrows the panels that follow the shared search to the picked artists.
// UI thread.

#include <QObject>

#include "panels/grid/grid_config.h"
#include "panels/grid/wall_panel.h"

namespace zyv::panels::grid {

class ArtistGridPanel : public WallPanel<ArtistGridConfig, ArtistTile, ArtistGridPanel> {
    Q_OBJECT
    Q_PROPERTY(QObject* wall READ wall CONSTANT)
public:
    ArtistGridPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                    ArtistGridConfig config);

    std::vector<TrackId> tile_tracks(std::size_t index) const override;
    QVariantMap wall_tile(std::size_t index) override;
    QImage wall_cover(std::size_t index) override;
    QImage wall_portrait(std::size_t index) override;
    std::string tile_name(std::size_t index) const override;
    /// 0 one tile per album artist, 1 per track artist.
    void set_group_mode(std::uint8_t mode);

protected:
    void start_build(TileRequest request, bool follow) override;
    std::optional<std::size_t> find_playing(const Projection& p, TrackId id) const override;
    std::optional<zyv::library::FilterField> own_facet() const override;
    QVariantMap look() const override { return names_look(wall_look(config())); }
    std::string clear_picked_id() const override { return "artist-grid-clear-picked"; }
    void display_entries(panel_api::Menu& menu, panel_api::WindowId window) override;
    const char* play_many_id() const override { return "artist-grid-play-artists"; }
    std::optional<std::size_t> menu_track_cap() const override { return 1000; }

private:
    /// The track whose cover stands for the artist, when one is on an album.
    std::optional<TrackId> art_track(std::size_t index) const;

    RowList artist_rows_ = std::make_shared<const std::vector<RowIndex>>();
    // The group-mode submenu's view of this wall, made on first use; kept
    // untyped so this header needs none of the library panel's.
    std::shared_ptr<void> modes_;
};

}  // namespace zyv::panels::grid
