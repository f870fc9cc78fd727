#include "panel_kit/elements/menu_place.h"

#include <algorithm>

namespace zyv::panel_kit {
namespace {

// Keeps a span of `size` starting at `start` between the margins, the
// leading margin winning when the window is too small for it.
double keep_inside(double start, double size, double extent, double margin) {
    return std::max(margin, std::min(start, extent - margin - size));
}

double fitted_height(double height, double window_height, double margin) {
    return std::max(0.0, std::min(height, window_height - 2 * margin));
}

struct Side {
    double start;
    bool flipped;
};

// After the point when it fits there, else before it, else shifted in.
Side open_at(double point, double size, double extent, double margin) {
    if (point + size <= extent - margin) return {keep_inside(point, size, extent, margin), false};
    if (point - size >= margin) return {keep_inside(point - size, size, extent, margin), true};
    return {keep_inside(point, size, extent, margin), false};
}

}  // namespace

double menu_width(double natural, double minimum, double window_width, double margin) {
    return std::max(0.0, std::min(std::max(natural, minimum), window_width - 2 * margin));
}

MenuPlace place_menu_at(double x, double y, double width, double height, double window_width,
                        double window_height, double margin) {
    const double h = fitted_height(height, window_height, margin);
    const Side across = open_at(x, width, window_width, margin);
    const Side down = open_at(y, h, window_height, margin);
    return MenuPlace{across.start, down.start, h, across.flipped, down.flipped};
}

MenuPlace place_menu_kept(double x, double y, double width, double height, double window_width,
                          double window_height, double margin) {
    const double h = fitted_height(height, window_height, margin);
    return MenuPlace{keep_inside(x, width, window_width, margin),
                     keep_inside(y, h, window_height, margin), h, false, false};
}

MenuPlace place_submenu(double row_left, double row_right, double row_top, bool parent_left,
                        double width, double height, double window_width, double window_height,
                        double padding, double margin) {
    const double h = fitted_height(height, window_height, margin);
    const double room_right = window_width - margin - row_right;
    const double room_left = row_left - margin;
    const bool fits_right = width <= room_right;
    const bool fits_left = width <= room_left;
    // The parent's side while it holds the submenu, the other one next, and
    // the roomier one when neither does.
    bool left = parent_left ? fits_left || !fits_right : !fits_right && fits_left;
    if (!fits_left && !fits_right) left = room_left > room_right;
    const double x = keep_inside(left ? row_left - width : row_right, width, window_width, margin);
    const double y = keep_inside(row_top - padding, h, window_height, margin);
    return MenuPlace{x, y, h, left, false};
}

}  // namespace zyv::panel_kit
