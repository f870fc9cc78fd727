#pragma once
// The application actions a main window's root answers for its own window:
// playback keys, the dock's zoom, focusing the search panel, a rescan and
// quitting. Windows the other actions open come with their own parts. UI
// thread.

#include <string_view>

namespace zyv::workspace {

class Workspace;

/// Makes the dock's search panel the shown tab and puts the keyboard in its
/// box; nothing without a search panel.
void focus_search(Workspace& workspace);

/// Runs the action `name` ("zyv::TogglePlayback"); whether it was one of
/// the root's.
bool run_root_action(Workspace& workspace, std::string_view name);

}  // namespace zyv::workspace
