#pragma once
// What start-up and the main window ask of subsystems that are not built yet,
// one call each, so they fill in their part without start-up being reordered.
// Each does the least that is sound today, named where it will live.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/launch.h"
#include "app/startup/window_bounds.h"

class QQuickWindow;

namespace zyv::core {
struct Settings;
}

namespace zyv::startup::later {

// Panel framework: the table of application openers (tag editor, dialogs, tool
// windows, the add-panel menu, the built-in presets) it calls back into.
void install_app_callbacks();

// Now-playing backdrop painter: the two application hooks it calls.
void install_backdrop_hooks();
// Widget package and panel widget kit: their one-time set-up.
void init_widget_package();
void init_panel_kit();
// Workspace and keymap: the application-wide action handlers, then the keys.
void register_app_action_handlers();
void bind_keys();
// Plugin host: the folders searched for programs before PATH.
void set_program_folders(const std::vector<std::filesystem::path>& folders);
// Background services that need no window: the acoustic model in force and
// the analysis passes (built), web providers and saved sources.
void select_acoustic_model(const core::Settings& settings);
void push_provider_switches(const core::Settings& settings);
void open_saved_sources(const core::Settings& settings);
// Caches: the temporary files that a write cut off by a crash left, removed
// off the UI thread.
void tidy_caches();

// Workspace: the size a just-applied layout asks the next window for.
std::optional<WindowSize> take_pending_window_size();

// Player: play the files from the first, or queue them behind the current queue.
void hand_files_to_player(QQuickWindow* window, const Launch& launch);

}  // namespace zyv::startup::later
