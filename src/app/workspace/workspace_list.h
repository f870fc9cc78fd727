#pragma once
// The open workspace windows in the order they opened: the window effects
// fan out from the one that opened first, and work that starts outside any
// workspace window (menu commands, the control socket, the package watcher)
// runs on the first one still open. UI thread.

#include <vector>

class QQuickWindow;

namespace zyv::workspace {

class Workspace;

/// Adds a workspace that got its window; the list holds it weakly.
void register_workspace(Workspace* workspace);
/// Takes it off the list (its window closed).
void unregister_workspace(const Workspace* workspace);
/// The live workspaces in the order they opened.
std::vector<Workspace*> workspace_windows();
/// The one with the smallest opening number; null when none is open.
Workspace* primary_workspace();
/// The first workspace on the list whose window is still there; null when none.
Workspace* first_workspace_window();
/// The workspace of the main window activated last, by the panel framework's
/// window list, which the control socket's window commands go by; null when
/// none is open.
Workspace* front_workspace_window();
/// Has every plugin reload redraw the open windows' views, so an empty
/// window's launcher offers what the plugins now add (the source browser
/// once plugins are on). Once per process.
void refresh_views_after_plugin_reloads();

}  // namespace zyv::workspace
