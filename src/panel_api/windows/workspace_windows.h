#pragma once
// The open main (workspace) windows, most recently activated first, each with
// its panel context. Tool windows and dialogs find the workspace they belong
// to here, and a hand-off from another start reaches the front one. UI thread.

#include <QPointer>

#include <optional>
#include <utility>

#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

struct WorkspaceWindowEntry {
    WindowId window = kNoWindow;
    /// The window's workspace view; the entry counts as gone once it is.
    QPointer<QObject> workspace;
    PanelContext context;
};

/// A new workspace window goes to the front.
void add_workspace_window(WorkspaceWindowEntry entry);
/// Moves the window's entry to the front, keeping the others' order; nothing
/// when no entry matches. Called when a workspace window becomes active.
void raise_window_entry(WindowId window);
/// The front-most entry whose workspace still exists: its window and a copy
/// of its panel context.
std::optional<std::pair<WindowId, PanelContext>> find_open_window();
/// Drops every entry (tests).
void clear_workspace_windows();

}  // namespace zyv::panel_api
