#include "app/startup/window_bounds.h"

#include <algorithm>

namespace zyv::startup {

namespace {

WindowSize at_least_min(WindowSize s) {
    return {std::max(s.width, kMinWindowSide), std::max(s.height, kMinWindowSide)};
}

}  // namespace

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
    for (const auto& size : {layout_size, pending_size}) {
        if (!size) continue;
        auto s = at_least_min(*size);
        b.rect.width = s.width;
        b.rect.height = s.height;
        b.maximized = false;
    }
    b.restore_position = saved.has_value() && !b.maximized;
    return b;
}

}  // namespace zyv::startup
