#pragma once
// The switches every dock of the process follows. Design mode, resize lock
// and seams are the settings store's live flags (it stores them and refreshes
// the windows); the dock reads them. Only the Tab-key flag is the dock's.
// UI thread.

namespace zyv::dock {

bool dock_design_mode();
bool dock_resize_lock();
bool dock_seams();
/// Sizes are frozen only with the resize lock on outside design mode.
bool resize_locked_outside_design();
/// Seams, tile handles and side-dock edges can be dragged.
bool panels_resizable();

/// The user pressed Tab since last clicking into a tab group: a focused
/// group then draws its focus frame.
bool tab_key_seen();
/// Stores the flag; a change asks every window to redraw.
void set_tab_key_seen(bool seen);
/// Whether a key press counts as Tab (Shift+Tab too: only the key counts).
bool is_tab_key(int qt_key);

/// The dock's one-time set-up, before any window opens: the panel registry
/// exists, and an application-wide observer turns the Tab-key flag on at
/// the first Tab press and, at every Tab press to a window, gives the
/// panels there that hold no tab stop one (`follow_panel_tab_stops`).
/// Later calls do nothing.
void init_dock();

}  // namespace zyv::dock
