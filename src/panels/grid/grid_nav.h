#pragma once
// Keyboard navigation of the tile grids (album, artist and genre walls): the
// arrow and page keys step through tiles laid out in lines, Shift extends
// the selection from its anchor, Enter plays, Escape clears, typed phrases
// jump to a tile by its name. The grid panel supplies its layout and carries
// out what a step asks through `GridHost`. UI thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "library/projection/types.h"
#include "panel_kit/nav/grid_geometry.h"
#include "panel_kit/nav/nav_keys.h"

namespace zyv::panels::grid {

/// The layout facts a step reads, recomputed by the grid at each use.
struct GridLayout {
    float extent = 0.0f;  // across the scroll direction; 0 or less before layout
    float tile = 0.0f;    // tile size along that direction
    float gap = 0.0f;
    bool rows_flow = true;              // tiles fill lines left to right (vertical scrolling)
    bool titles = false;                // titles under the tiles
    std::optional<float> title_height;  // 40 px when absent
    std::size_t fallback_per_line = 5;
};

/// The kit's tile geometry of a layout: titles count across a line only
/// when tiles fill columns top to bottom.
panel_kit::GridGeometry grid_geometry(const GridLayout& layout);
/// Tiles per line, rounding up like the drawn lanes (one count for both).
std::size_t grid_per_line(const GridLayout& layout);
/// "left"/"right" step by one and "up"/"down" by a line when lines run left
/// to right; the other way round when they run top to bottom.
std::optional<std::ptrdiff_t> grid_key_step(const GridLayout& layout, std::string_view key);
/// Four lines of tiles.
std::size_t grid_page_step(const GridLayout& layout);

/// What the grid panel does for its navigation. The tiles are read from it
/// when a step needs them, so the navigation keeps no copy of the model.
class GridHost {
public:
    virtual ~GridHost() = default;
    virtual GridLayout layout() const = 0;
    virtual std::size_t tile_count() const = 0;
    /// What type-ahead matches.
    virtual std::string tile_name(std::size_t position) const = 0;
    /// Whether the tile answers the typed text: by default a word of its
    /// name begins with it.
    virtual bool tile_matches(std::size_t position, std::string_view typed) const;
    /// The tracks the tile stands for.
    virtual std::vector<zyv::library::TrackId> tile_tracks(std::size_t position) const = 0;
    /// How many ids a published pick set holds at most; none: every tile's
    /// tracks go out.
    virtual std::optional<std::size_t> publish_cap() const { return 1000; }
    /// Scrolls line `line` (position / tiles per line) into view.
    virtual void scroll_to_line(std::size_t line) = 0;
    /// Plays the tracks of the tiles, in this order.
    virtual void play_tiles(const std::vector<std::size_t>& positions) = 0;
    /// Replaces the shared selection with these ids, this panel as origin.
    virtual void publish_selection(const std::vector<zyv::library::TrackId>& ids) = 0;
    /// When the grid drives the shared query: hands it the selected tiles,
    /// ascending.
    virtual void drive_query(const std::vector<std::size_t>& positions) = 0;
    /// Forgets the grid's transient scroll target before a move scrolls.
    virtual void reset_transient() {}
    virtual void note_scroll_keystroke(panel_kit::NavInstant) {}
    virtual void refresh() = 0;
    virtual void start_lapse_refresh() = 0;
};

class GridNav : public panel_kit::NavPanel {
public:
    /// `select_all`: Ctrl+A selects every tile (the album grid).
    GridNav(GridHost& host, bool select_all);

    /// The host's tiles were replaced: places past the new end are dropped.
    void tiles_changed();
    /// Drops the cursor and the anchor (a wall whose order changed).
    void forget_places();
    /// The tiles were put in a new order: picks, cursor and anchor follow
    /// their tiles to `new_index[old]`.
    void reorder(const std::vector<std::size_t>& new_index);
    /// The selection restored by the host (picks from the shared query);
    /// nothing is published.
    void set_selection(std::set<std::size_t> positions);
    /// A press on a tile: Shift picks the range from the anchor (added to
    /// the picks with Ctrl), Ctrl alone flips the tile, a plain press picks
    /// it alone, or with `unpick_alone` unpicks it when it was the only one.
    /// Published like a move, without scrolling.
    void pick(std::size_t position, bool ctrl, bool shift, bool unpick_alone);
    bool select_all_enabled() const { return select_all_; }
    void set_select_all(bool on) { select_all_ = on; }
    const std::set<std::size_t>& selection() const { return selection_; }
    std::optional<std::size_t> cursor() const { return cursor_; }
    std::optional<std::size_t> anchor() const { return anchor_; }

    /// Moves the cursor to `position` (nothing past the end): with `extend`
    /// the range from the anchor, else that tile alone; then publishes,
    /// drives the query and scrolls its line into view.
    void move_to(std::size_t position, bool extend);
    void move_by(std::ptrdiff_t delta, bool extend);
    /// The selected tiles' tracks in ascending tile order, at most the
    /// host's `publish_cap` of them.
    void publish_selection();
    void clear_selection();

    bool key_down(const panel_kit::NavKey& key, panel_kit::NavInstant now);
    /// `zyv::TypeAheadNext` / `zyv::TypeAheadPrev`.
    bool cycle(bool backward);
    std::string key_context(panel_kit::NavInstant now) const;

    // NavPanel
    bool select_all() override;
    void note_scroll_keystroke(panel_kit::NavInstant now) override;
    bool takes_key(std::string_view name) const override;
    void navigate(std::string_view name, bool extend) override;
    void escape_action() override { clear_selection(); }
    panel_kit::TypeAheadState& type_ahead() override { return type_ahead_; }
    std::size_t row_count() const override { return host_.tile_count(); }
    std::optional<std::size_t> reference_row() const override;
    bool row_matches(std::size_t row, std::string_view typed) const override;
    void select_match(std::size_t row) override { move_to(row, false); }
    void refresh() override { host_.refresh(); }
    void start_lapse_refresh() override { host_.start_lapse_refresh(); }

private:
    void follow_up(std::size_t position);

    GridHost& host_;
    bool select_all_;
    std::set<std::size_t> selection_;
    std::optional<std::size_t> anchor_;
    std::optional<std::size_t> cursor_;
    panel_kit::TypeAheadState type_ahead_;
};

}  // namespace zyv::panels::grid
