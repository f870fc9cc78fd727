#pragma once
// The album wall (kind "album grid"): one cover per album of the rows in
// force, in the chosen order, with the chosen caption lines. UI thread.

#include <QObject>

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "panels/grid/grid_config.h"
#include "panels/grid/wall_panel.h"

namespace zyv::panels::grid {

class GridPanel : public WallPanel<GridConfig, AlbumTile, GridPanel> {
    Q_OBJECT
    Q_PROPERTY(QObject* wall READ wall CONSTANT)
public:
    GridPanel(const dock::PanelKind& kind, panel_api::PanelContext context, GridConfig config);

    std::vector<TrackId> tile_tracks(std::size_t index) const override;
    QVariantMap wall_tile(std::size_t index) override;
    std::string tile_name(std::size_t index) const override;
    /// By the typed text's field prefix: the album's name, its artist's, or
    /// either.
    bool tile_matches(std::size_t index, std::string_view typed) const override;
    QImage wall_cover(std::size_t index) override;
    void set_sort(GridSort sort);
    /// Latest listen per track, held only while the captions show it.
    const std::optional<std::unordered_map<TrackId, std::int64_t>>& last_played() const {
        return last_played_;
    }
    /// `field:"value"` becomes the query the wall follows: the shared text
    /// with `global`, else its own query with its search box on.
    void apply_search_term(std::string_view field, std::string_view value);

protected:
    void start_build(TileRequest request, bool follow) override;
    std::optional<std::size_t> find_playing(const Projection& p, TrackId id) const override;
    QVariantMap look() const override;
    void display_entries(panel_api::Menu& menu, panel_api::WindowId window) override;
    const char* play_many_id() const override { return "grid-play-albums"; }
    /// Picked albums publish every album's tracks, each up to the tile limit.
    std::optional<std::size_t> publish_cap() const override { return std::nullopt; }
    std::size_t lanes_before_layout() const override { return 4; }
    void tile_entries(panel_api::Menu& menu, std::size_t hovered,
                      const std::vector<std::size_t>& targets) override;
    void library_changed() override { load_last_played(); }
    void play_counted() override;
    void play_counts_reloaded() override;
    void flags_changed() override;

private:
    /// Loads the listens while the captions show the last-played line,
    /// else drops them.
    void load_last_played();
    /// The track whose cover stands for the album: its first, unless the
    /// album has no name.
    std::optional<TrackId> art_track(std::size_t index) const;

    std::optional<std::unordered_map<TrackId, std::int64_t>> last_played_;
};

}  // namespace zyv::panels::grid
