#pragma once
// The genre wall (kind "genre grid"): one tile per genre the rows in force
// carry, drawn as the chosen face, with its album and track tally; a pick
// narrows the panels that follow the shared search to the picked genres.
// UI thread.

#include <QObject>

#include <optional>
#include <vector>

#include "panels/grid/grid_config.h"
#include "panels/grid/wall_panel.h"

namespace zyv::panels::grid {

class GenreGridPanel : public WallPanel<GenreGridConfig, GenreTile, GenreGridPanel> {
    Q_OBJECT
    Q_PROPERTY(QObject* wall READ wall CONSTANT)
public:
    GenreGridPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                   GenreGridConfig config);

    std::vector<TrackId> tile_tracks(std::size_t index) const override;
    QVariantMap wall_tile(std::size_t index) override;
    std::string tile_name(std::size_t index) const override {
        return index < tiles_.size() ? tiles_[index].name : std::string();
    }
    QImage wall_cover(std::size_t index) override;
    /// The mosaic: the first track of each of the genre's first four albums.
    QImage wall_cover_at(std::size_t index, int k) override;
    int wall_cover_count(std::size_t index) override;
    /// Up to four tracks, one per distinct album, in row order; rows
    /// without an album name give none.
    const std::vector<TrackId>& cover_sample(std::size_t index);
    /// The gradient face: from the name's colour to its companion, at the
    /// name's own angle; made once per tile and theme.
    QImage gradient_card(std::size_t index);

protected:
    void start_build(TileRequest request, bool follow) override;
    std::optional<std::size_t> find_playing(const Projection& p, TrackId id) const override;
    std::optional<zyv::library::FilterField> own_facet() const override {
        return zyv::library::FilterField::Genre;
    }
    QVariantMap look() const override { return names_look(wall_look(config())); }
    std::string clear_picked_id() const override { return "genre-grid-clear-picked"; }
    void display_entries(panel_api::Menu& menu, panel_api::WindowId window) override;
    const char* play_many_id() const override { return "genre-grid-play-genres"; }
    /// Merge the other picks into the hovered genre; release what was
    /// merged into it.
    void tile_entries(panel_api::Menu& menu, std::size_t hovered,
                      const std::vector<std::size_t>& targets) override;

private:
    std::vector<std::optional<std::vector<TrackId>>> samples_;
    std::vector<QImage> cards_;
    bool cards_light_ = false;
};

}  // namespace zyv::panels::grid
