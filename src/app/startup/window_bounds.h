#pragma once
// Where and how large a new main window opens. Pure rules, kept apart from Qt
// so they are tested without a display.

#include <cstddef>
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

/// `rect` made to fit inside `screen` (its available area): each side cut to
/// the screen's, then moved in as far as it stands out. Sides stay at least
/// 20 even on a smaller screen.
WindowRect fit_on_screen(const WindowRect& rect, const WindowRect& screen);

/// No saved geometry: 1280 x 720 centred on `screen`, not maximised; else the
/// saved rectangle and maximised flag. A named layout's size, then a pending
/// size, replace the size (each side raised to at least 20) and force the window
/// out of maximised. A window that is not maximised is then fitted on `screen`,
/// the available area of the screen it opens on; the stored sizes are left as
/// they are, so a larger screen gets them whole.
WindowBounds main_window_bounds(const std::optional<SavedWindowGeometry>& saved,
                                const std::optional<WindowSize>& layout_size,
                                const std::optional<WindowSize>& pending_size,
                                const WindowRect& screen);

}  // namespace zyv::startup
