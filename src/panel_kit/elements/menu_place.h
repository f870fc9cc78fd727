#pragma once
// Where a popup menu stands in its window: wholly inside the window's area,
// a margin in from every edge. A menu opened at a point goes below and to
// the right of it, flips above or to the left where it would run past an
// edge, and is shifted in when neither side holds it; a submenu opens beside
// its row, on the side its parent opened to while there is room. A menu
// taller than the window gets the window's height and scrolls. Window
// pixels throughout; plain C++, any thread.

namespace zyv::panel_kit {

/// A menu's place: its top-left corner, the height it is given (its own,
/// or less when it must scroll) and the sides it opened to.
struct MenuPlace {
    double x = 0;
    double y = 0;
    double height = 0;
    bool left = false;
    bool above = false;
    bool operator==(const MenuPlace&) const = default;
};

/// The space from a window's edges a menu keeps.
inline constexpr double kMenuMargin = 8.0;

/// The width a menu of `natural` width is given: at least `minimum`, never
/// more than the window holds inside its margins (its longer labels are cut
/// short), and never below 0.
double menu_width(double natural, double minimum, double window_width, double margin = kMenuMargin);

/// A menu of `width` × `height` opened at the point (`x`, `y`) of a window
/// of `window_width` × `window_height`.
MenuPlace place_menu_at(double x, double y, double width, double height, double window_width,
                        double window_height, double margin = kMenuMargin);

/// The same menu anchored at the point: its top-left corner stays there and
/// is only shifted in where the menu would run past an edge, never flipped
/// to the point's other side (the transport's hold menus).
MenuPlace place_menu_kept(double x, double y, double width, double height, double window_width,
                          double window_height, double margin = kMenuMargin);

/// A submenu of `width` × `height` beside the row from `row_left` to
/// `row_right` whose top is `row_top`; `parent_left` when the menu holding
/// the row opened to the left. Its first row lines up with the opener, the
/// menu's `padding` above it.
MenuPlace place_submenu(double row_left, double row_right, double row_top, bool parent_left,
                        double width, double height, double window_width, double window_height,
                        double padding, double margin = kMenuMargin);

}  // namespace zyv::panel_kit
