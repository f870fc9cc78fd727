/*
 * Turns the tree of panels into a flat `DockFrame` of rectangles. `layout_dock` shares the bounds
 * between the centre and the docks, and `Pass` then walks each part recursively, adding a
 * container's own frame before those of its children. Stacks get their children's lengths from
 * `layout_stack_children`. The walk also writes back into the tree: the area's bounds, each
 * stack's resize state and each visited group's painted and content bounds, so those values date
 * from the last layout that reached them.
 */
#include "dock/layout/dock_layout.h"

#include <algorithm>

#include "dock/dock_flags.h"
#include "dock/layout/dock_metrics.h"
#include "dock/layout/flex.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/side_dock.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"

namespace zyv::dock {

// Finds the group by identity, not by id or content. The pointer refers into `groups` and is lost
// when that vector changes; null means the last layout did not reach the group, for example
// because another view was zoomed.
const GroupFrame* DockFrame::group_frame(const TabPanel& group) const {
    for (const auto& g : groups)
        if (g.group.get() == &group) return &g;
    return nullptr;
}

namespace {

float along_size(Axis axis, const panel_api::PanelSize& s) {
    return axis == Axis::horizontal ? s.width : s.height;
}

// The child keeps the parent's full size across the axis; only the offset and length along it
// vary.
Rect child_rect(Axis axis, const Rect& parent, float offset, float length) {
    return axis == Axis::horizontal ? Rect{parent.x + offset, parent.y, length, parent.height}
                                    : Rect{parent.x, parent.y + offset, parent.width, length};
}

class Pass {
public:
    Pass(DockArea& area, DockFrame& frame) : area_(area), frame_(frame) {}

    // Picks the handler by the view's dynamic type, and anything that is no group, stack or tiles
    // goes to `bare` with its rectangle. A null view adds nothing, so callers need not test for
    // one. Only a group takes the tile id.
    void view(const PanelPtr& view, const Rect& rect, std::optional<std::uint64_t> tile = {}) {
        if (!view) return;
        if (auto group = std::dynamic_pointer_cast<TabPanel>(view))
            this->group(group, rect, tile);
        else if (auto stack = std::dynamic_pointer_cast<StackPanel>(view))
            this->stack(stack, rect);
        else if (auto tiles = std::dynamic_pointer_cast<Tiles>(view))
            this->tiles(tiles, rect);
        else
            frame_.bare.push_back({view, rect});
    }

    void stack(const std::shared_ptr<StackPanel>& stack, const Rect& rect) {
        frame_.stacks.emplace_back(stack, rect);
        const auto rects = layout_stack_children(*stack, rect);
        const auto& children = stack->stack_panel_children();
        ResizableState& state = stack->state();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Hidden children are skipped, but `i` still counts them, so `rects[i]` stays the
            // rectangle of `children[i]`.
            if (!children[i]->visible()) continue;
            if (i > 0) {
                SeamFrame seam;
                seam.stack = stack;
                // Seam i - 1 lies on the leading edge of child i. It is numbered in the full child
                // list, hidden children included, the same numbering that `resizing_index()` is
                // compared with below.
                seam.index = i - 1;
                seam.axis = stack->axis();
                const Rect& r = rects[i];
                seam.line = stack->axis() == Axis::horizontal ? Rect{r.x, r.y, 1, r.height}
                                                              : Rect{r.x, r.y, r.width, 1};
                // The grab area is the one-pixel line widened by `kSeamGrab` on both sides, so it
                // reaches into both neighbours.
                seam.grab =
                    stack->axis() == Axis::horizontal
                        ? Rect{r.x - metrics::kSeamGrab, r.y, 1 + 2 * metrics::kSeamGrab, r.height}
                        : Rect{r.x, r.y - metrics::kSeamGrab, r.width, 1 + 2 * metrics::kSeamGrab};
                seam.resizable = panels_resizable();
                seam.shown = stack->seams_shown();
                seam.active = state.resizing_index() == i - 1;
                frame_.seams.push_back(seam);
            }
            view(children[i], rects[i]);
        }
    }

    void group(const std::shared_ptr<TabPanel>& group, const Rect& rect,
               std::optional<std::uint64_t> tile) {
        GroupFrame g;
        g.group = group;
        g.root = rect;
        g.tile = tile;
        group->set_painted_bounds(rect);
        // Has to run before the header is chosen, because a single visible panel gets a title bar
        // only when there are toggle buttons to carry.
        toggles(*group, g);
        const std::size_t shown = group->visible_indices().size();
        // A group with no visible panel also gets the tab bar; only a count of exactly one can do
        // without it.
        if (shown != 1 || area_.force_tab_bars())
            g.header = HeaderKind::tab_bar;
        else if (!g.toggles.empty())
            g.header = HeaderKind::title_bar;
        const float header_height = g.header == HeaderKind::tab_bar     ? metrics::kTabBarHeight
                                    : g.header == HeaderKind::title_bar ? metrics::kTitleBarHeight
                                                                        : 0.0f;
        // Limiting the header to the group's height keeps the content from going negative: in a
        // group 10 high, a taller header is cut to 10 and the content is 0 high.
        const float h = std::min(header_height, rect.height);
        g.header_rect = {rect.x, rect.y, rect.width, h};
        g.content = {rect.x, rect.y + h, rect.width, rect.height - h};
        group->set_content_bounds(g.content);
        g.active = group->active_panel();
        g.active_rect = g.content;
        // Counts all panels of the group, not just the visible ones. The padding comes off the top
        // of `active_rect` alone; `content`, already passed to the group, keeps its full height.
        if (group->panels().size() >= 2 && group->content_padding()) {
            const float pad = std::min(metrics::kContentPadding, g.content.height);
            g.active_rect.y += pad;
            g.active_rect.height -= pad;
        }
        if (g.header == HeaderKind::tab_bar && !group->collapsed()) {
            // Zooming in is offered only for a setting of 0 or 2, while a zoomed group gets its
            // zoom-out button whatever the setting, so that there is a way back.
            const auto zoom = group->zoom_setting();
            g.zoom_in_button = !group->zoomed() && zoom && (*zoom == 0 || *zoom == 2);
            g.zoom_out_button = group->zoomed();
            g.menu_button = true;
        }
        frame_.groups.push_back(std::move(g));
    }

    static CanvasFrame canvas_frame(const std::shared_ptr<Tiles>& tiles, const Rect& canvas) {
        CanvasFrame c;
        c.tiles = tiles;
        c.canvas = canvas;
        c.content = tile_content_size(tiles->tiles());
        c.origin = tile_content_origin(tiles->tiles());
        const TileScrollbars show = tiles->scrollbars().value_or(TileScrollbars::shown);
        if (show == TileScrollbars::hidden) return c;
        c.bars_auto_hide = show == TileScrollbars::auto_hide;
        // Each direction is tested against the whole canvas, not what the other bar leaves:
        // content of 300 by 250 in a canvas of 300 by 200 gets a vertical bar only, though that
        // bar covers part of the width. Content that fits exactly gets none.
        const bool across = c.content.x > canvas.width, down = c.content.y > canvas.height;
        const float t = std::min({metrics::kTileScrollbar, canvas.width, canvas.height});
        // With both, each stops short of the corner the other's end takes.
        if (down)
            c.vertical_bar =
                Rect{canvas.right() - t, canvas.y, t, canvas.height - (across ? t : 0)};
        if (across)
            c.horizontal_bar =
                Rect{canvas.x, canvas.bottom() - t, canvas.width - (down ? t : 0), t};
        return c;
    }

    void tiles(const std::shared_ptr<Tiles>& tiles, const Rect& canvas) {
        frame_.canvases.push_back(canvas_frame(tiles, canvas));
        const Point scroll = tiles->scroll();
        const bool resizable = panels_resizable();
        // The frames, and the group frames pushed with them, follow this order rather than the
        // order in `tiles()`.
        for (std::size_t i : tile_paint_order(tiles->tiles())) {
            const TileItem& item = tiles->tiles()[i];
            TileFrame t;
            t.tiles = tiles;
            t.id = item.id;
            // Canvas coordinates become window coordinates by adding the canvas corner and taking
            // off the scroll. The extra pixel makes neighbours overlap: a tile at 0 that is 100
            // wide covers 0 to 101, and the next one starts at 100.
            t.frame = {canvas.x + item.bounds.x - scroll.x, canvas.y + item.bounds.y - scroll.y,
                       item.bounds.width + 1, item.bounds.height + 1};
            const Rect& f = t.frame;
            const float bar = std::min(metrics::kTileDragBar, f.height);
            t.drag_bar = {f.x, f.y, f.width, bar};
            if (resizable) {
                // The strips reach 4 pixels outside the frame on the left, right, top and bottom,
                // and the corner square ends 4 pixels beyond the right and bottom edges. The
                // corner overlaps two strips and comes last in the array.
                const float s = metrics::kTileHandle, c = metrics::kTileCorner;
                t.handles = std::array<Rect, 5>{
                    Rect{f.x - 4, f.y, s, f.height},
                    Rect{f.right() + 4 - s, f.y, s, f.height},
                    Rect{f.x, f.y - 4, f.width, s},
                    Rect{f.x, f.bottom() + 4 - s, f.width, s},
                    Rect{f.right() + 4 - c, f.bottom() + 4 - c, c, c},
                };
            }
            frame_.tiles.push_back(t);
            view(item.group, {f.x, f.y + bar, f.width, f.height - bar}, item.id);
        }
    }

    void dock_box(const std::shared_ptr<Dock>& dock, const Rect& box) {
        // A dock shows its tree only while open (a bottom dock's strip shows
        // its collapsed groups); tiles draw nothing in a dock.
        const PanelPtr tree = dock->panel().view();
        if (dock->open() || dock->placement() == core::DockPlacement::bottom)
            if (!std::dynamic_pointer_cast<Tiles>(tree)) view(tree, box);
        // A closed left or right dock gets no edge seam either; a closed bottom dock goes on and
        // keeps its own.
        if (!dock->open() && dock->placement() != core::DockPlacement::bottom) return;
        SeamFrame edge;
        edge.dock = dock;
        edge.resizable = panels_resizable();
        edge.shown = dock_seams();
        edge.active = dock->resizing();
        switch (dock->placement()) {
            case core::DockPlacement::left:
                edge.axis = Axis::horizontal;
                // The left dock's grab area stays inside its box: with a right edge at 200 the
                // line is at 198 and the grab covers 194 to 199. The right and bottom docks centre
                // theirs on the line, 4 pixels to each side.
                edge.line = {box.right() - 2, box.y, 1, box.height};
                edge.grab = {box.right() - 6, box.y, 5, box.height};
                break;
            case core::DockPlacement::right:
                edge.axis = Axis::horizontal;
                edge.line = {box.x, box.y, 1, box.height};
                edge.grab = {box.x - 4, box.y, 9, box.height};
                break;
            default:
                edge.axis = Axis::vertical;
                edge.line = {box.x, box.y, box.width, 1};
                edge.grab = {box.x, box.y - 4, box.width, 9};
                break;
        }
        frame_.seams.push_back(edge);
    }

private:
    void toggles(const TabPanel& group, GroupFrame& g) {
        if (group.zoomed() || !area_.toggle_button_visible()) return;
        const auto& carriers = area_.toggle_button_panels();
        // The list sets the order of the buttons (left, bottom, right), while the numbers index
        // `carriers`, which runs left, right, bottom. The two orders differ, so keep each pair
        // together.
        const std::pair<core::DockPlacement, std::size_t> sides[] = {
            {core::DockPlacement::left, 0},
            {core::DockPlacement::bottom, 2},
            {core::DockPlacement::right, 1},
        };
        for (const auto& [side, slot] : sides) {
            auto dock = area_.dock(side);
            if (!dock || !dock->collapsible()) continue;
            if (carriers[slot] != group.panel_id()) continue;
            g.toggles.push_back({side, dock->open()});
        }
    }

    DockArea& area_;
    DockFrame& frame_;
};

}  // namespace

std::vector<Rect> layout_stack_children(StackPanel& stack, Rect rect) {
    const auto& children = stack.stack_panel_children();
    const Axis axis = stack.axis();
    ResizableState& state = stack.state();
    // Must come before `slots()[i]` is read below, so that there is a slot for each child, hidden
    // ones included.
    state.sync_panels_count(axis, children.size());
    state.set_container_bounds(rect);
    const float length = along(axis, rect);

    std::vector<FlexItem> items;
    std::vector<std::size_t> shown;
    std::vector<std::pair<float, float>> ranges(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float lo = along_size(axis, children[i]->min_size());
        const float hi = along_size(axis, children[i]->max_size());
        ranges[i] = {lo, hi};
        if (!children[i]->visible()) continue;
        FlexItem item;
        item.min = lo;
        item.max = hi;
        // Without a size of its own a child asks for the whole length and
        // shares the overflow with the others.
        const auto& slot_size = state.slots()[i].size;
        // `std::clamp` needs its upper bound to be no less than the lower one, so a maximum below
        // the minimum is raised to it and the minimum wins: with 100 and 50 the result is 100.
        item.basis = slot_size ? std::clamp(*slot_size, lo, std::max(hi, lo)) : length;
        items.push_back(item);
        shown.push_back(i);
    }
    const auto lengths = resolve_flex(items, length);
    std::vector<Rect> out(children.size());
    float offset = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // `shown` is in ascending order, so one cursor is enough to match lengths to children.
        // Hidden children get a zero length at the current offset: visible, hidden, visible with
        // lengths 120 and 180 start at 0, 120 and 120.
        if (next < shown.size() && shown[next] == i) {
            out[i] = child_rect(axis, rect, offset, lengths[next]);
            offset += lengths[next];
            ++next;
        } else {
            out[i] = child_rect(axis, rect, offset, 0);
        }
    }
    // Hidden children are left out, so their zero length is not reported to the resize state.
    for (std::size_t i : shown)
        state.update_panel_bounds(i, out[i], ranges[i].first, ranges[i].second);
    return out;
}

DockFrame layout_dock(DockArea& area, Rect bounds) {
    DockFrame frame;
    frame.area = bounds;
    area.set_bounds(bounds);
    Pass pass(area, frame);
    // A zoomed view takes the whole area, and neither the centre nor the docks are laid out.
    if (PanelPtr zoomed = area.zoom_view()) {
        pass.view(zoomed, bounds);
        return frame;
    }
    const DockItem& center = area.center();
    // A centre of tiles also fills the whole area, without docks.
    if (center.as_tiles()) {
        pass.view(center.view(), bounds);
        return frame;
    }
    auto left = area.dock(core::DockPlacement::left);
    auto right = area.dock(core::DockPlacement::right);
    auto bottom = area.dock(core::DockPlacement::bottom);
    // The left dock is served first and the right one gets at most what remains: in 1000 pixels,
    // extents of 700 and 400 give 700 and 300, leaving the centre column 0 wide but never
    // negative.
    const float left_w = left ? std::min(left->extent(), bounds.width) : 0;
    const float right_w = right ? std::min(right->extent(), bounds.width - left_w) : 0;
    const float bottom_h = bottom ? std::min(bottom->extent(), bounds.height) : 0;
    // The bottom dock takes its height from this column only, so the side docks run the full
    // height beside it.
    const Rect column{bounds.x + left_w, bounds.y, bounds.width - left_w - right_w, bounds.height};
    pass.view(center.view(), {column.x, column.y, column.width, column.height - bottom_h});
    if (bottom)
        pass.dock_box(bottom, {column.x, column.bottom() - bottom_h, column.width, bottom_h});
    if (left) pass.dock_box(left, {bounds.x, bounds.y, left_w, bounds.height});
    if (right) pass.dock_box(right, {bounds.right() - right_w, bounds.y, right_w, bounds.height});
    return frame;
}

}  // namespace zyv::dock
