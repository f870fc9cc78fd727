#pragma once
// The open workspace windows: in the order they opened (the window effects
// fan out from the one that opened first), and the one activated last,
// which everything that needs "the workspace" without holding one acts on.
// UI thread.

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
/// The main window activated last whose root is a workspace; null when none.
Workspace* first_workspace_window();
/// Has every plugin reload redraw the open windows' views, so an empty
/// window's launcher offers what the plugins now add (the source browser
/// once plugins are on). Once per process.
void refresh_views_after_plugin_reloads();

}  // namespace zyv::workspace
