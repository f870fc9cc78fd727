#pragma once
// What a main window keeps across runs: its dock layout, its place on the
// screen and the playback session, saved 500 ms after the last of a burst
// of changes; the mini-player swap between the primary and the mini layout,
// each layout with the place and pin the window had there. UI thread.

#include <optional>

#include "core/json/json.h"
#include "core/settings/windows.h"

class QQuickWindow;

namespace zyv::workspace {

class Workspace;

/// The dock area's dump as stored; none when it does not serialise.
std::optional<core::Json> dump_dock_layout(const Workspace& workspace);

/// Saves the window state now (a pending delayed save is dropped): the
/// layout unless the dock holds no panel (the stored one then stays), the
/// window's geometry and pin, the last track and queue.
void persist_window_state(Workspace& workspace);

/// Runs the delayed save of every workspace that has one pending (the
/// program quits from any window).
void flush_pending_window_states();

/// The window's origin as it can be read now: from the window itself (session
/// kind 0), from KWin's last report (kind 1); none while maximised or full
/// screen, in a sandbox (kind 2), and before KWin reported the window.
std::optional<core::WindowOrigin> window_origin(const QQuickWindow* window, int session_kind);

/// Swaps to the mini layout, or back to the primary one from it.
void toggle_mini_layout(Workspace& workspace);

/// Keeps the window above others, or stops; saved with the window state.
void set_pinned(Workspace& workspace, bool pinned);
/// The same, flipping the state, which the active layout also remembers.
void toggle_pinned(Workspace& workspace);

}  // namespace zyv::workspace
