#pragma once
// What start-up and the main window ask of subsystems that are not built yet,
// one call each, so they fill in their part without start-up being reordered.
// Each does the least that is sound today, named where it will live.

#include <optional>
#include <string>
#include <vector>

#include <QQuickWindow>

#include "app/startup/launch.h"
#include "app/startup/window_bounds.h"

namespace zyv::startup::later {

// Settings store: the saved main-window geometry and a named layout's size.
// Nothing is saved yet, so every window opens at the default.
std::optional<SavedWindowGeometry> saved_main_window_geometry();
std::optional<WindowSize> named_layout_size(const std::string& layout);

// Workspace: the size a just-applied layout asks the next window for.
std::optional<WindowSize> take_pending_window_size();

// Player: play the files from the first, or queue them behind the current queue.
// There is no player yet; the files are logged so a hand-off can be seen.
void hand_files_to_player(QQuickWindow* window, const Launch& launch);

}  // namespace zyv::startup::later
