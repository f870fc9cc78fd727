#pragma once
// Placing a new main window where it was, by display session kind: on X11 (or
// headless) the window itself is moved on its next frame, on Wayland outside
// Flatpak the KWin bridge is asked, inside Flatpak the compositor decides.

#include <optional>

#include "app/startup/window_bounds.h"

class QQuickWindow;

namespace zyv::startup {

/// What a new main window hands over for its placement.
struct Placement {
    std::optional<WindowRect> restore;  // the saved position, when it is to be restored
    bool pinned = false;                // kept above other windows
};

/// The placement of a main window from its bounds and saved geometry: the
/// position is restored only when a geometry was saved and the window opens
/// neither maximised nor full screen.
Placement main_window_placement(const WindowBounds& bounds,
                                const std::optional<SavedWindowGeometry>& saved);

/// Session kind 0: on the window's next frame, moves it to the position to
/// restore (if any) and sets its keep-above flag.
void place_window_x11(QQuickWindow* window, const Placement& placement);

/// Hands the placement over as the session kind says (1.101's kinds 0, 1, 2).
void place_main_window(QQuickWindow* window, const Placement& placement, int session_kind);

}  // namespace zyv::startup
