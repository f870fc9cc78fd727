#pragma once
// Where and how large a new main window opens. Pure rules, kept apart from Qt
// so they are tested without a display.

#include <optional>

namespace zyv::startup {

/// Logical pixels.
struct WindowSize {
    double width = 0, height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct WindowRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

/// The saved main-window geometry of windows.json.
struct SavedWindowGeometry {
    WindowRect rect;
    bool maximized = false;
    bool pinned = false;  // kept above other windows
};

struct WindowBounds {
    WindowRect rect;
    bool maximized = false;
    /// The saved position is to be restored: a geometry was saved and the
    /// window is not maximised.
    bool restore_position = false;
    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

inline constexpr WindowSize kDefaultMainWindowSize{1280, 720};
inline constexpr double kMinWindowSide = 20;

/// No saved geometry: 1280 x 720 centred on `screen`, not maximised; else the
/// saved rectangle and maximised flag. A named layout's size, then a pending
/// size, replace the size (each side raised to at least 20) and force the window
/// out of maximised.
WindowBounds main_window_bounds(const std::optional<SavedWindowGeometry>& saved,
                                const std::optional<WindowSize>& layout_size,
                                const std::optional<WindowSize>& pending_size,
                                const WindowRect& screen);

}  // namespace zyv::startup
