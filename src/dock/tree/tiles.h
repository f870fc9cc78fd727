#pragma once
// Free tiles: tab groups at their own rectangles on a scrollable canvas,
// overlapping in a z-order, moved by a drag bar and resized from four sides
// and a corner, snapping to the canvas origin, to other tiles' edges and to
// a grid. Every raise, move and resize is recorded in a history that
// nothing replays yet. UI thread.

#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "dock/geometry.h"
#include "dock/tree/dock_container.h"

namespace zyv::dock {

struct TileItem {
    std::uint64_t id = 0;  // the tab group's panel id
    PanelPtr group;
    Rect bounds;  // relative to the canvas origin
    std::uint64_t z_index = 0;
};

enum class TileSide : std::uint8_t { left = 0, right = 1, top = 2, bottom = 3, corner = 4 };

/// How the canvas's scroll bars show where the content outgrows the canvas:
/// steadily (also without a setting), only while scrolled or under the
/// pointer, or not at all (the wheel still scrolls).
enum class TileScrollbars : std::uint8_t { shown, auto_hide, hidden };

struct TileChange {
    std::uint64_t id = 0;
    std::optional<std::size_t> old_position, new_position;
    std::optional<Rect> old_bounds, new_bounds;
    std::uint64_t version = 0;
};

/// The tiles' change log: at most 1000 entries, the oldest dropped first;
/// changes within 100 ms of the previous one share its version.
class TileHistory {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kLimit = 1000;
    static constexpr auto kGroupWindow = std::chrono::milliseconds(100);

    void record(TileChange change, Clock::time_point now = Clock::now());
    const std::deque<TileChange>& changes() const { return changes_; }

private:
    std::deque<TileChange> changes_;
    std::uint64_t version_ = 0;
    std::optional<Clock::time_point> last_;
};

/// Paint order: by (z_index, list position); later ones draw on top.
std::vector<std::size_t> tile_paint_order(const std::vector<TileItem>& tiles);
/// The scroll content size: the tiles' furthest right and bottom edges less
/// their smallest left and top edges, each starting from 0.
Point tile_content_size(const std::vector<TileItem>& tiles);
/// Where the scroll content starts: the tiles' smallest left and top edges,
/// each starting from 0.
Point tile_content_origin(const std::vector<TileItem>& tiles);
/// Rounds to the grid, halves away from zero.
float snap_to_grid(float v, float grid);

class Tiles final : public DockContainer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dock")
public:
    static std::shared_ptr<Tiles> create(std::weak_ptr<DockArea> area);

    const std::vector<TileItem>& tiles() const { return panels_; }
    const TileHistory& history() const { return history_; }
    float grid() const { return grid_; }
    void set_grid(float grid) { grid_ = grid; }

    /// Takes a tab group (anything else is refused, unchanged).
    void add_item(TileItem item);
    /// Removes the tile of that group, when there is one.
    void remove(const panel_api::PanelView& panel);
    /// Moves the tile to the end of the list (above its equals in z).
    std::optional<std::uint64_t> raise(std::uint64_t id);

    // ---- pointer steps (positions relative to the canvas for moves, window
    // pixels for resizes; the two differ only by a constant)
    void begin_move(std::uint64_t id, Point pointer);
    void move_step(Point pointer);
    void begin_resize(std::uint64_t id, TileSide side, Point pointer);
    void resize_step(Point pointer);
    void release();
    bool moving() const { return moving_id_.has_value(); }
    bool resizing() const { return resizing_id_.has_value(); }

    Point scroll() const { return scroll_; }
    /// Scrolls by a delta, kept within the content.
    void scroll_by(Point delta, Point viewport);
    /// Scrolls to a position, kept within the content.
    void scroll_to(Point position, Point viewport) {
        scroll_by({position.x - scroll_.x, position.y - scroll_.y}, viewport);
    }
    const std::optional<TileScrollbars>& scrollbars() const { return scrollbars_; }
    void set_scrollbars(std::optional<TileScrollbars> setting);

    // ---- panel view
    std::string panel_name() const override { return "Tiles"; }
    std::string panel_title() const override { return "Tiles"; }
    core::dock::PanelState dump_state() const override;

private:
    explicit Tiles(std::weak_ptr<DockArea> area);
    TileItem* find(std::uint64_t id);

    std::vector<TileItem> panels_;
    std::optional<std::uint64_t> moving_id_;
    Point move_start_pointer_;
    Rect move_start_bounds_;
    std::optional<std::uint64_t> resizing_id_;
    Point resize_start_pointer_;
    Rect resize_start_bounds_;
    TileSide side_ = TileSide::corner;
    Point scroll_;
    std::optional<TileScrollbars> scrollbars_;
    float grid_;
    TileHistory history_;
};

}  // namespace zyv::dock
