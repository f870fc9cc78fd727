/*
 * Keeps tab groups at free positions on a canvas and turns pointer steps into new bounds for them.
 * A drag runs as begin, steps, release: the begin raises the tile and remembers its bounds and the
 * pointer, the steps compute from those, and the release ends the drag. New bounds go into the
 * history before observers are notified. A layout change is emitted only when a tile is added or
 * removed and on release, not during the steps.
 */
#include "dock/tree/tiles.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "dock/layout/dock_metrics.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/tab_panel.h"

namespace zyv::dock {

namespace {

constexpr std::string_view kTarget = "zyv::dock";
constexpr float kMinTile = 100.0f;
// At least this much of a tile stays right of the canvas's left edge.
constexpr float kVisibleStrip = 64.0f;

bool overlaps(float a0, float a1, float b0, float b1) {
    return a0 <= b1 && b0 <= a1;
}

// The nearest candidate closer than `grid`; ties keep the earlier one.
std::optional<float> nearest(float v, std::initializer_list<float> candidates, float grid) {
    std::optional<float> best;
    // Starting at the grid makes the limit strict: with a grid of 10, a candidate 10 away is
    // refused and one 9 away is taken.
    float best_distance = grid;
    for (float c : candidates) {
        const float d = std::fabs(v - c);
        if (d < best_distance) {
            best = c;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace

void TileHistory::record(TileChange change, Clock::time_point now) {
    // The window runs from the previous change, not from the group's first: changes at 0, 80 and
    // 160 ms share one version, so a long drag with quick steps stays one group.
    if (!last_ || now - *last_ >= kGroupWindow) ++version_;
    last_ = now;
    change.version = version_;
    changes_.push_back(std::move(change));
    if (changes_.size() > kLimit) changes_.pop_front();
}

std::vector<std::size_t> tile_paint_order(const std::vector<TileItem>& tiles) {
    std::vector<std::size_t> order(tiles.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort has to be stable: raise() only changes list positions, so among tiles of equal
    // z_index the one moved to the end must stay last here.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return tiles[a].z_index < tiles[b].z_index;
    });
    return order;
}

Point tile_content_size(const std::vector<TileItem>& tiles) {
    if (tiles.empty()) return {};
    float max_x = 0, max_y = 0;
    for (const auto& t : tiles) {
        max_x = std::max(max_x, t.bounds.right());
        max_y = std::max(max_y, t.bounds.bottom());
    }
    // The origin is never above 0, so a tile from -30 to 400 needs 430 of content, while one from
    // 50 to 250 still needs 250.
    const Point origin = tile_content_origin(tiles);
    return {max_x - origin.x, max_y - origin.y};
}

Point tile_content_origin(const std::vector<TileItem>& tiles) {
    Point origin;
    for (const auto& t : tiles) {
        origin.x = std::min(origin.x, t.bounds.x);
        origin.y = std::min(origin.y, t.bounds.y);
    }
    return origin;
}

float snap_to_grid(float v, float grid) {
    // The negated test catches NaN along with zero and negative grids, and the value then passes
    // unrounded. With a grid of 10, 25 becomes 30 and -25 becomes -30.
    if (!(grid > 0)) return v;
    return std::round(v / grid) * grid;  // std::round takes halves away from zero
}

std::shared_ptr<Tiles> Tiles::create(std::weak_ptr<DockArea> area) {
    // Subscribing needs the shared pointer that owns the new object, so it cannot happen inside
    // the constructor.
    std::shared_ptr<Tiles> tiles(new Tiles(area));
    if (auto a = area.lock()) a->subscribe(tiles);
    return tiles;
}

Tiles::Tiles(std::weak_ptr<DockArea> area)
    : DockContainer(std::move(area)), grid_(metrics::kTileGrid) {}

TileItem* Tiles::find(std::uint64_t id) {
    for (auto& t : panels_)
        if (t.id == id) return &t;
    return nullptr;
}

void Tiles::add_item(TileItem item) {
    auto* group = dynamic_cast<TabPanel*>(item.group.get());
    if (!group) {
        base::log_error(kTarget, "only allows to add TabPanel type");
        return;
    }
    group->set_in_tiles();
    // Whatever id the caller filled in is overwritten: remove() relies on it being the group's
    // panel id.
    item.id = group->panel_id();
    panels_.push_back(std::move(item));
    emit_layout_changed();
    notify();
}

void Tiles::remove(const panel_api::PanelView& panel) {
    for (auto it = panels_.begin(); it != panels_.end(); ++it)
        if (it->id == panel.panel_id()) {
            panels_.erase(it);
            emit_layout_changed();
            notify();
            return;
        }
}

std::optional<std::uint64_t> Tiles::raise(std::uint64_t id) {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        if (panels_[i].id != id) continue;
        // Moved out before the erase, which closes the gap behind it. A tile already at the end
        // takes the same path and is recorded with equal positions.
        TileItem tile = std::move(panels_[i]);
        panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(i));
        panels_.push_back(std::move(tile));
        TileChange change;
        change.id = id;
        change.old_position = i;
        change.new_position = panels_.size() - 1;
        history_.record(change);
        notify();
        return id;
    }
    return std::nullopt;
}

void Tiles::begin_move(std::uint64_t id, Point pointer) {
    if (!raise(id)) return;
    moving_id_ = id;
    move_start_pointer_ = pointer;
    // Looked up only after raise(), which has reordered the list; the tile is sure to be there
    // because raise() returned its id.
    move_start_bounds_ = find(id)->bounds;
}

void Tiles::move_step(Point pointer) {
    if (!moving_id_) return;
    TileItem* tile = find(*moving_id_);
    if (!tile) return;
    const float g = grid_;
    // Adding the whole pointer travel to the start bounds, instead of each step to the last
    // position, lets a snapped tile come loose once the pointer has gone far enough.
    const Rect& s = move_start_bounds_;
    float x = s.x + (pointer.x - move_start_pointer_.x);
    float y = s.y + (pointer.y - move_start_pointer_.y);
    const float w = s.width, h = s.height;
    if (std::fabs(x) < g && std::fabs(y) < g) {
        x = 0;
        y = 0;
    } else {
        bool snapped_x = false, snapped_y = false;
        if (std::fabs(x) < g) x = 0, snapped_x = true;
        if (std::fabs(y) < g) y = 0, snapped_y = true;
        // The first tile in list order that offers a snap on an axis settles that axis, even if a
        // later one is nearer; x and y may snap to different tiles.
        for (const auto& other : panels_) {
            if (snapped_x && snapped_y) break;
            if (other.id == tile->id) continue;
            const Rect& o = other.bounds;
            if (!overlaps(o.x, o.right(), x - g, x + w + g) ||
                !overlaps(o.y, o.bottom(), y - g, y + h + g))
                continue;
            // The moving tile's left edge is tried against the other's left and right, then its
            // right edge against the same two: with a width of 200 and a neighbour starting at
            // 500, the third candidate is 300.
            if (!snapped_x)
                if (auto c = nearest(x, {o.x, o.right(), o.x - w, o.right() - w}, g)) {
                    x = *c;
                    snapped_x = true;
                }
            if (!snapped_y)
                if (auto c = nearest(y, {o.y, o.bottom(), o.y - h, o.bottom() - h}, g)) {
                    y = *c;
                    snapped_y = true;
                }
        }
    }
    y = std::max(y, 0.0f);
    // A tile 300 wide may go left as far as -236, where its right edge is at 64.
    x = std::max(x, kVisibleStrip - w);
    if (x == tile->bounds.x && y == tile->bounds.y) return;
    TileChange change;
    change.id = tile->id;
    change.old_bounds = tile->bounds;
    tile->bounds.x = x;
    tile->bounds.y = y;
    change.new_bounds = tile->bounds;
    history_.record(change);
    notify();
}

void Tiles::begin_resize(std::uint64_t id, TileSide side, Point pointer) {
    if (!raise(id)) return;
    resizing_id_ = id;
    side_ = side;
    resize_start_pointer_ = pointer;
    resize_start_bounds_ = find(id)->bounds;
}

void Tiles::resize_step(Point pointer) {
    if (!resizing_id_) return;
    TileItem* tile = find(*resizing_id_);
    if (!tile) return;
    const Rect& s = resize_start_bounds_;
    const float dx = pointer.x - resize_start_pointer_.x;
    const float dy = pointer.y - resize_start_pointer_.y;
    Rect next = tile->bounds;
    const auto snap = [&](float v) { return snap_to_grid(v, grid_); };
    switch (side_) {
        case TileSide::left: {
            // The left edge stops at 0 and the width follows the stopped edge: from x 50 and width
            // 300, a pull of -80 gives x 0 and width 350, not 380.
            const float x = std::max(s.x + dx, 0.0f);
            next.width = snap(std::max(s.x - x + s.width, kMinTile));
            next.x = snap(x);
            break;
        }
        case TileSide::right: next.width = snap(std::max(s.width + dx, kMinTile)); break;
        case TileSide::top: {
            const float y = std::max(s.y + dy, 0.0f);
            next.height = snap(std::max(s.y - y + s.height, kMinTile));
            next.y = snap(y);
            break;
        }
        case TileSide::bottom: next.height = snap(std::max(s.height + dy, kMinTile)); break;
        case TileSide::corner:
            next.width = snap(std::max(s.width + dx, kMinTile));
            next.height = snap(std::max(s.height + dy, kMinTile));
            break;
    }
    if (next == tile->bounds) return;
    TileChange change;
    change.id = tile->id;
    change.old_bounds = tile->bounds;
    change.new_bounds = next;
    tile->bounds = next;
    history_.record(change);
    notify();
}

void Tiles::release() {
    if (moving_id_)
        if (TileItem* tile = find(*moving_id_)) {
            Rect snapped = tile->bounds;
            snapped.x = snap_to_grid(snapped.x, grid_);
            snapped.y = snap_to_grid(snapped.y, grid_);
            if (snapped != move_start_bounds_) {
                tile->bounds = snapped;
                TileChange change;
                change.id = tile->id;
                change.old_bounds = move_start_bounds_;
                change.new_bounds = snapped;
                history_.record(change);
            }
        }
    if (resizing_id_)
        if (TileItem* tile = find(*resizing_id_)) {
            if (tile->bounds.width != resize_start_bounds_.width ||
                tile->bounds.height != resize_start_bounds_.height) {
                TileChange change;
                change.id = tile->id;
                change.old_bounds = resize_start_bounds_;
                change.new_bounds = tile->bounds;
                history_.record(change);
            }
        }
    moving_id_.reset();
    resizing_id_.reset();
    emit_layout_changed();
    notify();
}

void Tiles::scroll_by(Point delta, Point viewport) {
    float max_right = 0, max_bottom = 0;
    for (const auto& t : panels_) {
        max_right = std::max(max_right, t.bounds.right());
        max_bottom = std::max(max_bottom, t.bounds.bottom());
    }
    // Kept at 0 or more because std::clamp needs its bounds in order. Content ending at 1500 in a
    // viewport of 1000 scrolls up to 500.
    const float max_x = std::max(0.0f, max_right - viewport.x);
    const float max_y = std::max(0.0f, max_bottom - viewport.y);
    Point next{std::clamp(scroll_.x + delta.x, 0.0f, max_x),
               std::clamp(scroll_.y + delta.y, 0.0f, max_y)};
    if (next == scroll_) return;
    scroll_ = next;
    notify();
}

void Tiles::set_scrollbars(std::optional<TileScrollbars> setting) {
    if (setting == scrollbars_) return;
    scrollbars_ = setting;
    notify();
}

core::dock::PanelState Tiles::dump_state() const {
    core::dock::PanelState out;
    out.panel_name = "Tiles";
    core::dock::TilesInfo info;
    // A child and its meta are pushed together, so the two lists pair up by index.
    for (const auto& t : panels_) {
        out.children.push_back(t.group->dump_state());
        info.metas.push_back(core::dock::TileMeta{to_bounds(t.bounds), t.z_index});
    }
    out.info = std::move(info);
    return out;
}

}  // namespace zyv::dock
