/*
 * Turns pointer events into changes on the dock tree and describes the highlights to draw
 * meanwhile. A caller finds a hit in the last laid-out frame and passes both to press, which
 * starts a seam, edge or tile drag at once or only arms a tab drag or a carry. Later moves feed
 * the one gesture that runs, or start the armed one once it has travelled far enough; release
 * finishes it and cancel drops it. Tab drags are held here, carries in the area, and armed carries
 * in the group, so the handlers check all three.
 */
#include "dock/layout/dock_pointer.h"

#include <cmath>

#include "dock/dock_actions.h"
#include "dock/dock_flags.h"
#include "dock/layout/dock_metrics.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/side_dock.h"
#include "dock/tree/stack_panel.h"

namespace zyv::dock {

namespace {

// Straight-line distance, so the start thresholds are circles around the press: 3 px right and 3
// px down is about 4.24 and passes a threshold of 4, while neither direction alone would.
float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The part of a group's content that a split on side p would highlight. For {0, 30, 400, 300},
// Bottom gives {0, 180, 400, 150}; a value outside the four cases gives the whole rectangle.
Rect half(const Rect& r, Placement p) {
    switch (p) {
        case Placement::Top: return {r.x, r.y, r.width, r.height / 2};
        case Placement::Bottom: return {r.x, r.y + r.height / 2, r.width, r.height / 2};
        case Placement::Left: return {r.x, r.y, r.width / 2, r.height};
        case Placement::Right: return {r.x + r.width / 2, r.y, r.width / 2, r.height};
    }
    return r;
}

// A grab strip w pixels wide takes w pixels, centred on the seam's drawn
// pixel also where the seam falls between pixels: a pointer position names
// a pixel, which is the strip's when its centre lies inside, the far edges
// being the first pixels of what lies beyond.
bool in_strip(const Rect& r, Point p) {
    // Testing the pixel's centre with a half-open range keeps the count exact: a strip from 100.5
    // to 109.5 takes pixels 100 to 108, nine in all, since 109 has its centre on the excluded far
    // edge.
    const float x = p.x + 0.5f, y = p.y + 0.5f;
    return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
}

}  // namespace

// The area is held weakly, so this object does not keep it alive; press, move and release lock it
// first and return false once it is gone.
DockPointer::DockPointer(std::weak_ptr<DockArea> area, float drag_threshold)
    : area_(std::move(area)), threshold_(drag_threshold) {}

// Checks run from what lies on top to what lies below: tiles, seams, docked groups, then canvases.
// The seam, tile and canvas pointers in the result lead into `frame`, so a hit must not outlive
// the frame it came from. A tab bar comes back only as tab_bar.
Hit DockPointer::hit_test(const DockFrame& frame, Point p) {
    Hit hit;
    // Tiles float over everything; the topmost first.
    for (auto it = frame.tiles.rbegin(); it != frame.tiles.rend(); ++it) {
        const TileFrame& t = *it;
        if (t.handles) {
            // The two arrays pair up by position: the corner sits in slot 4 of the handles but is
            // tried first, so it wins wherever it overlaps a side strip.
            static constexpr TileSide kSides[] = {TileSide::corner, TileSide::left, TileSide::right,
                                                  TileSide::top, TileSide::bottom};
            static constexpr std::size_t kSlots[] = {4, 0, 1, 2, 3};
            for (std::size_t k = 0; k < 5; ++k)
                if ((*t.handles)[kSlots[k]].contains(p)) {
                    hit.element = Element::tile_handle;
                    hit.tile = &t;
                    hit.side = kSides[k];
                    return hit;
                }
        }
        if (t.drag_bar.contains(p)) {
            hit.element = Element::tile_drag_bar;
            hit.tile = &t;
            return hit;
        }
        if (t.frame.contains(p)) {
            hit.tile = &t;
            // Groups are matched to their tile by id. A point on the frame but outside the group's
            // root falls through to Element::tile, so a tile still stops the search and nothing
            // beneath it is hit.
            for (const auto& g : frame.groups)
                if (g.tile == t.id && g.root.contains(p)) {
                    hit.group = g.group;
                    hit.element = g.header_rect.contains(p) && g.header_rect.height > 0
                                      ? (g.header == HeaderKind::tab_bar ? Element::tab_bar
                                                                         : Element::title_bar)
                                      : Element::content;
                    return hit;
                }
            hit.element = Element::tile;
            return hit;
        }
    }
    // Seams come before groups because a grab strip reaches past its 1 px line on both sides;
    // tested later, those extra pixels would go to the neighbouring groups.
    for (const auto& s : frame.seams)
        if (in_strip(s.grab, p)) {
            hit.element = s.dock ? Element::dock_edge : Element::seam;
            hit.seam = &s;
            hit.index = s.index;
            return hit;
        }
    for (auto it = frame.groups.rbegin(); it != frame.groups.rend(); ++it) {
        const GroupFrame& g = *it;
        // Floating groups were settled in the tile loop, together with their stacking order;
        // taking them here would lose the tile from the hit.
        if (g.tile || !g.root.contains(p)) continue;
        hit.group = g.group;
        // Where the header rectangle reaches below the content's top edge, the content wins. A
        // header of no height leaves the whole root as content.
        if (g.header_rect.height > 0 && g.header_rect.contains(p) && p.y < g.content.y)
            hit.element = g.header == HeaderKind::tab_bar ? Element::tab_bar : Element::title_bar;
        else
            hit.element = Element::content;
        return hit;
    }
    for (const auto& c : frame.canvases)
        if (c.canvas.contains(p)) {
            hit.element = Element::tiles_canvas;
            hit.canvas = &c;
            return hit;
        }
    return hit;
}

// An armed press does not count: a tab press or a pending carry press still within its threshold
// leaves this false.
bool DockPointer::grabbing() const {
    auto area = area_.lock();
    return tab_drag_ || seam_stack_ || dock_edge_ || tile_op_ || (area && area->middle_drag());
}

// With no callback set, the state changes still stand. Callers invoke this after their last use of
// `frame` and the hit, and new code must keep that order.
void DockPointer::relayout() {
    if (on_relayout) on_relayout();
}

void DockPointer::note_group_press(const std::shared_ptr<TabPanel>& group) {
    if (tab_key_seen()) set_tab_key_seen(false);
    if (auto area = area_.lock()) area->set_last_tab_group(group);
}

// A press can leave two kinds of mark: tab_press_ here, which may become a tab drag, or a pending
// press in the group, which may become a carry. Elements without a case return false, yet by then
// the group has been noted and its tile raised.
bool DockPointer::press(const DockFrame& frame, const Hit& hit, MouseButton button, bool alt,
                        Point p) {
    position_ = p;
    auto area = area_.lock();
    if (!area) return false;
    if (hit.group) note_group_press(hit.group);
    const auto& group = hit.group;
    // A primary press anywhere on a tile brings it to the top; its bar and
    // handles do so as they start.
    if (hit.tile && button == MouseButton::left && hit.element != Element::tile_drag_bar &&
        hit.element != Element::tile_handle && hit.element != Element::tile)
        hit.tile->tiles->raise(hit.tile->id);

    switch (hit.element) {
        case Element::tab: {
            // The tab index comes from the drawing, so it is checked against the panels the group
            // has now.
            if (!group || hit.index >= group->panels().size()) return false;
            PanelPtr panel = group->panels()[hit.index];
            if (button == MouseButton::left) {
                // Alt with the left button arms a carry where a tab drag is not possible. It
                // returns before set_active_ix, so the pressed tab is not activated.
                if (alt && (group->collapsed() || !group->tabs_draggable())) {
                    group->set_pending_press(PendingPress{panel, p, button});
                    pending_group_ = group;
                    return true;
                }
                group->set_active_ix(hit.index);
                if (group->tabs_draggable() && !group->collapsed())
                    tab_press_ = TabPress{panel, group, p};
                // In a collapsed group that shows the bottom dock's toggle, a press on a tab also
                // toggles that dock. Without that toggle, the press just selects the tab.
                if (group->collapsed())
                    if (const GroupFrame* g = frame.group_frame(*group))
                        for (const auto& t : g->toggles)
                            if (t.side == core::DockPlacement::bottom)
                                if (auto dock = area->dock(core::DockPlacement::bottom))
                                    dock->toggle_open();
                return true;
            }
            // This press has two possible ends: past the carry threshold it becomes a carry, and
            // let go on the same tab it closes the panel, if the group allows that. Lock and
            // permission are checked at those points, not here.
            if (button == MouseButton::middle) {
                group->set_pending_press(PendingPress{panel, p, button});
                pending_group_ = group;
                return true;
            }
            if (on_context_menu) on_context_menu(group, panel, p);
            return true;
        }
        case Element::title_bar: {
            if (!group) return false;
            PanelPtr panel = group->active_panel();
            if (!panel) return false;
            if (button == MouseButton::left) {
                // A draggable group starts a tab drag here even with Alt held; the carry is the
                // way out for groups that are unlocked but not draggable. The press is taken in
                // either case, and also when neither applies.
                if (alt && !group->is_locked() && !group->tabs_draggable()) {
                    group->set_pending_press(PendingPress{panel, p, button});
                    pending_group_ = group;
                } else if (group->tabs_draggable()) {
                    tab_press_ = TabPress{panel, group, p};
                }
                return true;
            }
            if (button == MouseButton::middle) {
                if (!group->is_locked()) {
                    group->set_pending_press(PendingPress{panel, p, button});
                    pending_group_ = group;
                }
                return true;
            }
            if (on_context_menu) on_context_menu(group, panel, p);
            return true;
        }
        case Element::content: {
            if (!group) return false;
            const bool locked = group->is_locked();
            // Null when the active index lies past the last panel; no carry is armed then.
            PanelPtr at_active = group->active_ix() < group->panels().size()
                                     ? group->panels()[group->active_ix()]
                                     : nullptr;
            if (button == MouseButton::right) {
                PanelPtr active = group->active_panel();
                // A panel that handles right clicks itself gets the press, because false is
                // returned and no menu is asked for.
                if (active && !active->handles_right_click()) {
                    if (on_context_menu) on_context_menu(group, active, p);
                    return true;
                }
                return false;
            }
            // The panel keeps its press; the dock only notes it may become
            // a carry.
            if (!locked && at_active &&
                ((button == MouseButton::left && alt) || button == MouseButton::middle)) {
                group->set_pending_press(PendingPress{at_active, p, button});
                pending_group_ = group;
            }
            return false;
        }
        case Element::seam: {
            if (button != MouseButton::left || !hit.seam || !hit.seam->resizable) return false;
            // The split itself is kept, not hit.seam, which points into a frame the relayout below
            // may replace. Holding it also keeps the split alive until the drag ends.
            seam_stack_ = hit.seam->stack;
            seam_stack_->state().set_resizing_index(hit.seam->index);
            relayout();
            return true;
        }
        case Element::dock_edge: {
            if (button != MouseButton::left || !hit.seam || !hit.seam->resizable) return false;
            dock_edge_ = hit.seam->dock;
            dock_edge_->set_resizing(true);
            relayout();
            return true;
        }
        case Element::tile_drag_bar:
        case Element::tile_handle:
        case Element::tile: {
            if (button != MouseButton::left || !hit.tile) return false;
            auto tiles = hit.tile->tiles;
            // The window position of the content's zero point. With the canvas at x = 200 and
            // scrolled by 50, it is 150, so a pointer at 400 is at 250 in the content.
            Point origin;
            for (const auto& c : frame.canvases)
                if (c.tiles == tiles)
                    origin = {c.canvas.x - tiles->scroll().x, c.canvas.y - tiles->scroll().y};
            if (hit.element == Element::tile_drag_bar) {
                tiles->begin_move(hit.tile->id, {p.x - origin.x, p.y - origin.y});
                tile_op_ = tiles;
                canvas_origin_ = origin;
            } else if (hit.element == Element::tile_handle) {
                // Resizing works in window pixels from start to finish, unlike moving, so
                // canvas_origin_ is left alone here.
                tiles->begin_resize(hit.tile->id, hit.side, p);
                tile_op_ = tiles;
            } else {
                // A press elsewhere on the frame only raises the tile; tile_op_ stays empty and no
                // drag follows.
                tiles->raise(hit.tile->id);
            }
            relayout();
            return true;
        }
        default: return false;
    }
}

// Turns the group's pending press into a carry held by the area. Callers learn of it by checking
// middle_drag() afterwards.
void DockPointer::start_carry_if_moved(Buttons held, Point p) {
    auto group = pending_group_.lock();
    if (!group || !group->pending_press()) return;
    // Copied, because clearing the pending press below would destroy the value a reference points
    // to.
    const PendingPress press = *group->pending_press();
    // The button went up without a release arriving here, so the press is stale and must not start
    // a carry on a later move.
    if (!held.has(press.button)) {
        group->set_pending_press(std::nullopt);
        return;
    }
    // Exactly 2 px is still a click. Beyond that the pending press is used up, even if the group
    // turns out to be locked and no carry starts.
    if (distance(p, press.position) <= metrics::kCarryThreshold) return;
    group->set_pending_press(std::nullopt);
    if (group->is_locked()) return;
    if (auto area = area_.lock()) {
        area->begin_middle_drag(MiddleDrag{press.panel, group, p, press.button});
        // Otherwise the same press could go on to start a tab drag as well.
        tab_press_.reset();
    }
}

void DockPointer::clear_split_placements(const DockFrame& frame) {
    for (const auto& g : frame.groups) g.group->set_will_split_placement(std::nullopt);
}

// Gives the group under the pointer its split placement and takes it from the others, so a zone
// left behind does not stay lit. No placement over the content means the whole content is the
// target.
void DockPointer::update_drag_target(const DockFrame& frame, const Hit& hit, Point p) {
    drag_over_empty_.reset();
    bool moved_zone = false;
    for (const auto& g : frame.groups) {
        std::optional<Placement> placement;
        if (hit.group == g.group && hit.element == Element::content && !g.group->is_locked())
            placement = drop_placement(g.content, p);
        // A move within the same zone draws nothing new.
        if (g.group->will_split_placement() != placement) {
            g.group->set_will_split_placement(placement);
            moved_zone = true;
        }
    }
    if (hit.element == Element::tab_bar_empty && hit.group && !hit.group->is_locked())
        drag_over_empty_ = hit.group;
    if (moved_zone) relayout();
}

// The first gesture found takes the move and the rest are skipped, so running drags are tested
// before armed presses.
bool DockPointer::move(const DockFrame& frame, const Hit& hit, Buttons held, Point p) {
    position_ = p;
    auto area = area_.lock();
    if (!area) return false;
    if (seam_stack_) {
        ResizableState& state = seam_stack_->state();
        // The split's slots may have changed since the press, so the index is checked again. The
        // move is taken even if the index no longer fits.
        if (auto index = state.resizing_index(); index && *index < state.slots().size()) {
            const float lead = leading(state.axis(), state.slots()[*index].bounds);
            // The new length is the pointer's distance from the child's leading edge: a child
            // starting at 100 with the pointer at 340 asks for 240.
            state.resize_panel(*index, along(state.axis(), p) - lead);
            relayout();
        }
        return true;
    }
    if (dock_edge_) {
        dock_edge_->resize(p);
        relayout();
        return true;
    }
    if (tile_op_) {
        if (tile_op_->moving())
            tile_op_->move_step({p.x - canvas_origin_.x, p.y - canvas_origin_.y});
        else
            tile_op_->resize_step(p);
        relayout();
        return true;
    }
    if (area->middle_drag()) {
        const MouseButton b = area->middle_drag()->button;
        // Prefers the button that began the carry, then left, middle and right among those still
        // down. It stays empty only when none is held.
        std::optional<MouseButton> pressed;
        if (held.has(b))
            pressed = b;
        else if (held.left)
            pressed = MouseButton::left;
        else if (held.middle)
            pressed = MouseButton::middle;
        else if (held.right)
            pressed = MouseButton::right;
        area->carry_move(p, pressed);
        relayout();
        return true;
    }
    start_carry_if_moved(held, p);
    if (area->middle_drag()) {
        relayout();
        return true;
    }
    if (tab_drag_) {
        // The left button is already up though no release ended the drag, so it stops here without
        // dropping anything.
        if (!held.left) {
            tab_drag_.reset();
            clear_split_placements(frame);
            relayout();
            return true;
        }
        update_drag_target(frame, hit, p);
        relayout();
        return true;
    }
    if (tab_press_) {
        if (!held.left) {
            tab_press_.reset();
            return false;
        }
        if (distance(p, tab_press_->at) > threshold_) {
            auto group = tab_press_->group.lock();
            // Draggability is asked again because it may have changed since the press. The press
            // is used up either way, so a refusal is not retried on the next move.
            if (group && group->tabs_draggable()) tab_drag_ = DragPanel{tab_press_->panel, group};
            tab_press_.reset();
            if (tab_drag_) {
                update_drag_target(frame, hit, p);
                relayout();
            }
            return tab_drag_.has_value();
        }
    }
    return false;
}

// Seam, edge, tile and tab drags end on the left button, a carry on the button it is recorded
// with. Releasing another button leaves the gesture running.
bool DockPointer::release(const DockFrame& frame, const Hit& hit, MouseButton button, Point p) {
    position_ = p;
    auto area = area_.lock();
    if (!area) return false;
    if (button == MouseButton::left && seam_stack_) {
        // Moving the pointer out empties the member first, so grabbing() no longer counts this
        // drag while finish_resizing runs.
        auto stack = std::move(seam_stack_);
        stack->state().finish_resizing();
        relayout();
        return true;
    }
    if (button == MouseButton::left && dock_edge_) {
        dock_edge_->set_resizing(false);
        dock_edge_.reset();
        relayout();
        return true;
    }
    if (button == MouseButton::left && tile_op_) {
        auto tiles = std::move(tile_op_);
        tiles->release();
        relayout();
        return true;
    }
    if (button == MouseButton::left && tab_drag_) {
        DragPanel drag = std::move(*tab_drag_);
        // Moving out of an optional leaves it engaged, so this reset is what ends the drag before
        // the drop changes the tree.
        tab_drag_.reset();
        drag_over_empty_.reset();
        const auto& group = hit.group;
        if (group && !group->is_locked()) {
            // A tab gives an insert position and a title bar none; both clear the split placement
            // first, so the drop joins the group. Elements without a case, such as a header
            // button, end the drag with no drop.
            switch (hit.element) {
                case Element::tab:
                    if (!group->collapsed()) {
                        group->set_will_split_placement(std::nullopt);
                        group->on_drop(drag, hit.index, true);
                    }
                    break;
                case Element::tab_bar_empty: group->on_drop_empty_space(drag); break;
                case Element::title_bar:
                    group->set_will_split_placement(std::nullopt);
                    group->on_drop(drag, std::nullopt, true);
                    break;
                case Element::content:
                    // Worked out afresh from the release point, which may differ from the last
                    // move's.
                    group->set_will_split_placement(drop_placement(group->content_bounds(), p));
                    group->on_drop(drag, std::nullopt, true);
                    break;
                default: break;
            }
        }
        // Comes after the drop, since the content case sets the placement just before calling
        // on_drop.
        clear_split_placements(frame);
        relayout();
        return true;
    }
    if (area->middle_drag() && area->middle_drag()->button == button) {
        // Outside the top and bottom bands, an unlocked group under the pointer gets the drop
        // while the area still holds the carry. carry_release follows whether or not a group took
        // it.
        if (area->carry_band(p.y) == 0 && hit.element == Element::content && hit.group &&
            !hit.group->is_locked())
            hit.group->on_middle_drop(p, button);
        area->carry_release(p, button);
        relayout();
        return true;
    }
    bool taken = false;
    if (auto group = pending_group_.lock()) {
        // A middle click closes a tab only if press and release name the same panel. Comparing
        // panels and not indices matters when tabs shift in between: a neighbour that slid under
        // the pointer stays open.
        if (button == MouseButton::middle && hit.element == Element::tab && hit.group == group &&
            group->pending_press() && group->pending_press()->button == MouseButton::middle &&
            hit.index < group->panels().size() &&
            group->pending_press()->panel == group->panels()[hit.index] &&
            group->may_close(*group->panels()[hit.index])) {
            group->close_panel(group->panels()[hit.index]);
            taken = true;
        }
        // pending_group_ may keep pointing at the group; without a pending press in it, later
        // moves ignore it.
        if (button == MouseButton::left || button == MouseButton::middle)
            group->set_pending_press(std::nullopt);
    }
    if (button == MouseButton::left) tab_press_.reset();
    if (taken) relayout();
    return taken;
}

bool DockPointer::cancel(const DockFrame& frame) {
    auto area = area_.lock();
    bool cancelled = area && area->cancel_middle_drag();
    if (tab_drag_) {
        tab_drag_.reset();
        drag_over_empty_.reset();
        clear_split_placements(frame);
        cancelled = true;
    }
    // Returning here leaves a press that has not yet become a drag armed, and also leaves seam,
    // edge and tile drags running.
    if (!cancelled) return false;
    tab_press_.reset();
    if (auto group = pending_group_.lock()) group->set_pending_press(std::nullopt);
    relayout();
    return true;
}

// True means the name was recognised, not that anything changed. Closing answers to two names, and
// a collapsed group refuses them all.
bool run_group_action(TabPanel& group, std::string_view action) {
    if (group.collapsed()) return false;
    if (action == kClosePanel || action == kClosePanelAction)
        group.close_active_panel();
    else if (action == kNextTab)
        group.cycle_tab(+1);
    else if (action == kPrevTab)
        group.cycle_tab(-1);
    else if (action == kOpenPanelSettings)
        group.open_active_panel_settings();
    else
        return false;
    return true;
}

bool DockPointer::wheel(const Hit& hit, Point delta) {
    const CanvasFrame* canvas = hit.canvas;
    std::shared_ptr<Tiles> tiles = canvas ? canvas->tiles : nullptr;
    // A hit on a tile carries no canvas, because hit_test stops at the tile, so the container is
    // taken from the tile itself.
    if (!tiles && hit.tile) tiles = hit.tile->tiles;
    if (!tiles) return false;
    Point viewport{};
    if (canvas) viewport = {canvas->canvas.width, canvas->canvas.height};
    tiles->scroll_by(delta, viewport);
    relayout();
    return true;
}

// Changes nothing and can be called on each draw. A tab drag is shown before a carry is
// considered, and with neither running the result is empty.
DropOverlay DockPointer::overlay(const DockFrame& frame, Rect window) const {
    DropOverlay out;
    auto area = area_.lock();
    if (!area) return out;
    if (tab_drag_) {
        out.preview = position_;
        out.preview_panel = tab_drag_->panel;
        out.empty_space_group = drag_over_empty_.lock();
        // The hit is found again from the last position, as none is passed in. Content is all that
        // matters here, so the tabs need not be resolved; the empty tab bar end was remembered by
        // the last move.
        const Hit hit = hit_test(frame, position_);
        if (hit.element == Element::content && hit.group && !hit.group->is_locked()) {
            const GroupFrame* g = frame.group_frame(*hit.group);
            if (g) {
                out.group = hit.group;
                const auto placement = hit.group->will_split_placement();
                out.zone = placement ? half(g->content, *placement) : g->content;
            }
        }
        return out;
    }
    if (const auto& carry = area->middle_drag()) {
        const Point pos = carry->position;
        out.preview = Point{pos.x + metrics::kPreviewOffset, pos.y + metrics::kPreviewOffset};
        out.preview_panel = carry->panel;
        const bool inside = window.contains(pos);
        const Rect& a = area->bounds();
        if (!inside) {
            out.outside_border = true;
        } else if (const int band = area->carry_band(pos.y); band != 0) {
            // The sign of the band picks the edge: negative the top quarter, positive the bottom.
            // For an area 800 high, each band is 200, the lower one starting 600 below the top.
            const float quarter = a.height / 4;
            out.band = band < 0 ? Rect{a.x, a.y, a.width, quarter}
                                : Rect{a.x, a.y + a.height - quarter, a.width, quarter};
        }
        if (pos.y >= a.y + kCarryBand && pos.y <= a.y + a.height - kCarryBand)
            for (const auto& g : frame.groups) {
                // There is no break, so where contents overlap, the last group in paint order, the
                // one drawn on top, sets the zone.
                if (g.group->is_locked() || !g.group->content_bounds().contains(pos)) continue;
                const auto placement = drop_placement(g.group->content_bounds(), pos);
                out.group = g.group;
                out.zone = placement ? half(g.content, *placement) : g.content;
            }
    }
    return out;
}

}  // namespace zyv::dock
