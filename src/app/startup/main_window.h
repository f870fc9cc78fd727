#pragma once
// Main windows: opening one at its saved or default geometry, finding an open
// one, and bringing one to the front for a hand-off from another start.

#include <optional>
#include <string>
#include <vector>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app/startup/kept_window.h"
#include "app/startup/launch.h"
#include "app/startup/window_bounds.h"
#include "app/workspace/layout_choice.h"

namespace zyv::startup {

/// The main window's geometry saved in windows.json, if any.
std::optional<SavedWindowGeometry> saved_main_window_geometry();
/// The window size the named layout of the live workspace carries, if any.
std::optional<WindowSize> named_layout_size(const std::string& layout);

/// Opens one main window on `engine` (UI thread): its workspace restores the
/// layout `choice` names with the process's one service bundle (made by the
/// first window); title "zyv", minimum 20 x 20, bounds by main_window_bounds
/// from the saved geometry, the named layout's size and the size fixed on the
/// command line; decorations of the window system only when the live
/// `os_decorations` is on, else resizable from its edges while the live
/// `resize_border` is on; the desktop's light or dark look is recorded and
/// followed; placed by the display session kind. `kept` goes to the window's
/// workspace. A given `launch` (it names files) goes to the window's player.
/// Returns the window, or nullptr when the scene could not be built.
QQuickWindow* open_main_window(QQmlApplicationEngine& engine, workspace::LayoutChoice choice,
                               std::optional<KeptMainWindow> kept,
                               const std::optional<Launch>& launch);

/// The main windows open now, in opening order.
std::vector<QQuickWindow*> open_main_windows();

/// Opens a main window from the kept state when there is one (taking it),
/// else a fresh one.
QQuickWindow* show_or_open_main_window(QQmlApplicationEngine& engine);

/// The reopen handler's work: nothing while a main window is open, else
/// show_or_open_main_window.
void reopen_main_window(QQmlApplicationEngine& engine);
/// Registers the reopen handler: it runs when the desktop makes the program
/// the active one.
void register_reopen_handler(QQmlApplicationEngine& engine);

/// The geometry a main window would save now: its position and size while it
/// is neither maximised nor full screen (the last such ones otherwise), the
/// maximised flag and whether it is kept above other windows.
core::WindowState main_window_state(QQuickWindow* window);

/// Saves the main window's state to windows.json when the program quits: the
/// first open main window's, else that of the main window closed last. UI
/// thread; registered once, when the first main window opens.
void store_main_window_at_quit();

/// The most recently activated main window that is still open.
QQuickWindow* find_open_window();

/// A Launch from another start (UI thread): its paths expanded, the most
/// recently used main window brought to the front (one opened when none is
/// open), and the files handed to its player.
void deliver_launch(QQmlApplicationEngine& engine, const Launch& launch);

/// Connects the window's scene-graph failure to the GPU-loss path: the handler
/// runs once and the process ends with status 1.
void watch_gpu_loss(QQuickWindow* window);

}  // namespace zyv::startup
