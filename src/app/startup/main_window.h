#pragma once
// Main windows: opening one at its saved or default geometry, finding an open
// one, and bringing one to the front for a hand-off from another start.

#include <optional>
#include <string>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app/startup/launch.h"
#include "app/startup/window_bounds.h"

namespace zyv::startup {

/// The state a main window leaves when it closes while the program keeps
/// running (to the tray). The workspace defines what it holds; none exists yet.
struct KeptMainWindow {};

/// The main window's geometry saved in windows.json, if any.
std::optional<SavedWindowGeometry> saved_main_window_geometry();
/// The window size the named layout of the live workspace carries, if any.
std::optional<WindowSize> named_layout_size(const std::string& layout);

/// Opens one main window on `engine` (UI thread): title "zyv", minimum 20 x 20,
/// bounds by main_window_bounds from the saved geometry, the named layout's size
/// and the pending size. A given `launch` (it names files) goes to the window's
/// player. Returns the window, or nullptr when the scene could not be built.
QQuickWindow* open_main_window(QQmlApplicationEngine& engine,
                               const std::optional<std::string>& layout,
                               std::optional<KeptMainWindow> kept,
                               const std::optional<Launch>& launch);

/// Opens a main window from the kept state when there is one, else a fresh one.
QQuickWindow* show_or_open_main_window(QQmlApplicationEngine& engine);

/// The first main window opened by this process that is still alive and shown.
QQuickWindow* find_open_window();

/// A Launch from another start (UI thread): bring a main window to the front,
/// opening one when none is open, then hand the files to its player.
void deliver_launch(QQmlApplicationEngine& engine, const Launch& launch);

/// Connects the window's scene-graph failure to the GPU-loss path: the handler
/// runs once and the process ends with status 1.
void watch_gpu_loss(QQuickWindow* window);

}  // namespace zyv::startup
