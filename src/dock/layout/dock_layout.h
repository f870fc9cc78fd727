#pragma once
// One layout pass over a dock area: every rectangle the window draws (each
// tab group's header, content and shown panel, each seam's line and grab
// strip, each tile with its bar and handles), and what the containers keep
// of it (the area's bounds, each split's container and child bounds, each
// group's painted and content bounds). Window pixels. UI thread.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/panel/panel_enums.h"
#include "dock/geometry.h"
#include "dock/tree/tiles.h"

namespace zyv::dock {

class DockArea;
class Dock;
class StackPanel;
class TabPanel;

enum class HeaderKind : std::uint8_t { none, tab_bar, title_bar };

/// A side dock's toggle button a group shows, with the dock's state.
struct ToggleButton {
    core::DockPlacement side = core::DockPlacement::left;
    bool dock_open = true;
};

struct GroupFrame {
    std::shared_ptr<TabPanel> group;
    Rect root;
    HeaderKind header = HeaderKind::none;
    Rect header_rect;
    Rect content;
    /// Where the shown panel sits: the content less its top padding.
    Rect active_rect;
    PanelPtr active;
    /// Left and bottom toggles go before the tabs, the right one after.
    std::vector<ToggleButton> toggles;
    bool zoom_in_button = false;
    bool zoom_out_button = false;
    bool menu_button = false;
    /// The tile that holds the group, when it floats.
    std::optional<std::uint64_t> tile;
};

struct SeamFrame {
    std::shared_ptr<StackPanel> stack;  // none for a side dock's edge
    std::shared_ptr<Dock> dock;         // the side dock whose edge this is
    std::size_t index = 0;              // the child before the seam
    Axis axis = Axis::horizontal;
    Rect line;  // the 1 px line
    Rect grab;  // where a press takes the seam
    bool resizable = false;
    bool shown = false;   // the line is drawn (seams on for its split)
    bool active = false;  // being dragged
};

struct TileFrame {
    std::shared_ptr<Tiles> tiles;
    std::uint64_t id = 0;
    Rect frame;
    Rect drag_bar;
    /// Left, right, top, bottom, corner; only when panels are resizable.
    std::optional<std::array<Rect, 5>> handles;
};

struct CanvasFrame {
    std::shared_ptr<Tiles> tiles;
    Rect canvas;
    Point content;  // the scroll content size
    Point origin;   // where the content starts, relative to the canvas origin
    /// The scroll bars along the right and bottom edges, each only where the
    /// content outgrows the canvas in its direction (and the setting shows them).
    std::optional<Rect> vertical_bar, horizontal_bar;
    bool bars_auto_hide = false;
};

/// A bare panel drawn without a group (a centre that is one panel).
struct BareFrame {
    PanelPtr panel;
    Rect rect;
};

struct DockFrame {
    Rect area;
    std::vector<GroupFrame> groups;  // in paint order
    std::vector<SeamFrame> seams;
    std::vector<TileFrame> tiles;  // in paint order
    std::vector<CanvasFrame> canvases;
    std::vector<BareFrame> bare;
    /// The split backgrounds ("stack-panel-group"), outermost first.
    std::vector<std::pair<std::shared_ptr<StackPanel>, Rect>> stacks;

    const GroupFrame* group_frame(const TabPanel& group) const;
};

/// Lays the area out in `bounds` and records what the containers measure.
DockFrame layout_dock(DockArea& area, Rect bounds);

/// The split's children along its axis within `rect` (hidden children get
/// no length); feeds the split's size state. Exposed for tests.
std::vector<Rect> layout_stack_children(StackPanel& stack, Rect rect);

}  // namespace zyv::dock
