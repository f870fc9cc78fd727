#pragma once
// The pointer handling of one dock area: what a press, a move and a release
// on each element of the last layout do (tab presses and drags, the press
// that becomes a carry after 2 px, seam drags, tile moves and resizes, the
// drop of a dragged tab onto a group and the end of a carry), and the drop
// highlights the window draws meanwhile. Elements are found by the C++ hit
// test, except which tab of a tab bar is under the pointer: the drawing
// knows the tabs' widths and says so in the hit. Window pixels. UI thread.

#include <functional>
#include <memory>
#include <optional>

#include "dock/layout/dock_layout.h"
#include "dock/tree/tab_panel.h"

namespace zyv::dock {

class DockArea;

enum class Element : std::uint8_t {
    none,
    tab_bar,        // somewhere on a tab bar; the drawing tells tab, empty end or button
    tab,            // a tab (index: the panel's index in its group)
    tab_bar_empty,  // the empty end of a tab bar
    header_button,  // a button of a tab or title bar: the button's own
    title_bar,      // the single panel's title bar
    content,
    seam,
    dock_edge,
    tile_drag_bar,
    tile_handle,
    tile,  // elsewhere on a tile's frame
    tiles_canvas,
};

struct Hit {
    Element element = Element::none;
    std::shared_ptr<TabPanel> group;
    std::size_t index = 0;  // tab index, or the seam's child before it
    const SeamFrame* seam = nullptr;
    const TileFrame* tile = nullptr;
    TileSide side = TileSide::corner;
    const CanvasFrame* canvas = nullptr;
};

struct Buttons {
    bool left = false;
    bool middle = false;
    bool right = false;
    bool has(MouseButton b) const {
        return b == MouseButton::left ? left : b == MouseButton::middle ? middle : right;
    }
    bool any() const { return left || middle || right; }
};

/// The highlights of a drag in progress.
struct DropOverlay {
    /// The zone a dragged tab or a carried panel would land in, over the
    /// content of `group`.
    std::shared_ptr<TabPanel> group;
    std::optional<Rect> zone;
    /// The tab bar end under a dragged tab.
    std::shared_ptr<TabPanel> empty_space_group;
    /// A carry: the band highlight, or the border while outside the window.
    std::optional<Rect> band;
    bool outside_border = false;
    /// Where the drag preview is drawn, and what it shows.
    std::optional<Point> preview;
    PanelPtr preview_panel;
};

/// The four actions a focused, expanded group answers; false for others.
bool run_group_action(TabPanel& group, std::string_view action);

class DockPointer {
public:
    /// `threshold` is how far a tab press moves before it drags the tab.
    explicit DockPointer(std::weak_ptr<DockArea> area, float drag_threshold = 4.0f);

    /// The element at a point of `frame` (the tab bar not resolved further).
    static Hit hit_test(const DockFrame& frame, Point p);

    /// Each returns whether the dock took the event (the panel under the
    /// pointer does not get it then). `frame` is the last layout.
    bool press(const DockFrame& frame, const Hit& hit, MouseButton button, bool alt, Point p);
    bool move(const DockFrame& frame, const Hit& hit, Buttons held, Point p);
    bool release(const DockFrame& frame, const Hit& hit, MouseButton button, Point p);
    /// Escape: a tab drag or a carry in progress ends with no change to the
    /// layout, and the press under it starts no other until the button is
    /// let go; false when neither ran.
    bool cancel(const DockFrame& frame);
    /// A wheel turn over the tiles canvas scrolls it.
    bool wheel(const Hit& hit, Point delta);

    /// Whether the dock holds the pointer (a drag or a carry runs): the
    /// window then sends it every move and release.
    bool grabbing() const;
    const std::optional<DragPanel>& tab_drag() const { return tab_drag_; }
    Point position() const { return position_; }
    /// `window` is the window's rectangle in the dock's coordinates.
    DropOverlay overlay(const DockFrame& frame, Rect window) const;

    /// A right press asks for the menu of a panel of a group, at a point.
    std::function<void(std::shared_ptr<TabPanel>, PanelPtr, Point)> on_context_menu;
    /// The layout changed under the pointer and must be drawn again. It may
    /// lay out at once: `frame` and the hit are not used after it.
    std::function<void()> on_relayout;

private:
    void note_group_press(const std::shared_ptr<TabPanel>& group);
    void start_carry_if_moved(Buttons held, Point p);
    void update_drag_target(const DockFrame& frame, const Hit& hit, Point p);
    void clear_split_placements(const DockFrame& frame);
    void relayout();

    std::weak_ptr<DockArea> area_;
    float threshold_;
    Point position_;
    // A press on a tab or title bar that drags the tab once it moves.
    struct TabPress {
        PanelPtr panel;
        std::weak_ptr<TabPanel> group;
        Point at;
    };
    std::optional<TabPress> tab_press_;
    std::optional<DragPanel> tab_drag_;
    std::weak_ptr<TabPanel> drag_over_empty_;
    std::weak_ptr<TabPanel> pending_group_;  // the group with a pending press
    std::shared_ptr<StackPanel> seam_stack_;
    std::shared_ptr<Dock> dock_edge_;
    std::shared_ptr<Tiles> tile_op_;
    Point canvas_origin_;
};

}  // namespace zyv::dock
