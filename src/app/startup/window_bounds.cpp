/*
 * Computes a new window's bounds from plain numbers: the saved or a centred default rectangle,
 * then the size overrides, then a fit to the screen unless maximised.
 */
#include "app/startup/window_bounds.h"

#include <algorithm>

namespace zyv::startup {

namespace {

WindowSize at_least_min(WindowSize s) {
    return {std::max(s.width, kMinWindowSide), std::max(s.height, kMinWindowSide)};
}

}  // namespace

WindowRect fit_on_screen(const WindowRect& rect, const WindowRect& screen) {
    WindowRect r = rect;
    // The minimum is applied last, so it wins on a tiny screen.
    r.width = std::max(std::min(r.width, screen.width), kMinWindowSide);
    r.height = std::max(std::min(r.height, screen.height), kMinWindowSide);
    // On a screen from 0 to 1000, a 400 wide window at 800 moves to 600. The left edge wins if it
    // is too wide.
    r.x = std::max(std::min(r.x, screen.x + screen.width - r.width), screen.x);
    r.y = std::max(std::min(r.y, screen.y + screen.height - r.height), screen.y);
    return r;
}

WindowBounds main_window_bounds(const std::optional<SavedWindowGeometry>& saved,
                                const std::optional<WindowSize>& layout_size,
                                const std::optional<WindowSize>& pending_size,
                                const WindowRect& screen) {
    WindowBounds b;
    if (saved) {
        b.rect = saved->rect;
        b.maximized = saved->maximized;
    } else {
        b.rect = {screen.x + (screen.width - kDefaultMainWindowSize.width) / 2,
                  screen.y + (screen.height - kDefaultMainWindowSize.height) / 2,
                  kDefaultMainWindowSize.width, kDefaultMainWindowSize.height};
    }
    // The pending size comes last and wins over the layout's.
    for (const auto& size : {layout_size, pending_size}) {
        if (!size) continue;
        auto s = at_least_min(*size);
        b.rect.width = s.width;
        b.rect.height = s.height;
        b.maximized = false;
    }
    // Follows the loop because an override clears `maximized`, which makes a saved position
    // restorable.
    b.restore_position = saved.has_value() && !b.maximized;
    if (!b.maximized) b.rect = fit_on_screen(b.rect, screen);
    return b;
}

}  // namespace zyv::startup
