#pragma once
// Opening the workspace's dialogs and acting on them: the buttons, Enter and
// Escape, saving a layout or a package under the typed name, confirming an
// overwrite or an apply, and closing a pinned panel. UI thread.

#include <memory>
#include <string>

#include "app/workspace/workspace_dialog.h"

namespace zyv::workspace {

class Workspace;

void open_save_layout_dialog(Workspace& workspace);
void open_save_workspace_dialog(Workspace& workspace);
/// Mode 0 opens the layout in a new main window, 1 asks to overwrite it
/// with the current arrangement, 2 asks to apply it.
void open_layout_dialog(Workspace& workspace, std::string name, int mode);
/// Asks before closing a panel whose chrome is locked; `group` holds it.
void open_close_panel_dialog(Workspace& workspace, std::shared_ptr<panel_api::PanelView> panel,
                             std::weak_ptr<dock::TabPanel> group);
void open_overwrite_workspace_dialog(Workspace& workspace, std::string name);
void open_apply_workspace_dialog(Workspace& workspace, ApplyWorkspaceData data);

/// Runs a button of the open dialog; nothing unless the dialog offers that
/// action. Every action but a blank or failed save ends with the dialog
/// closed.
void run_dialog_action(Workspace& workspace, DialogAction action);

/// A key on the dialog card (Qt key and modifiers): Escape closes, Enter
/// confirms the dialogs that take it; nothing with a modifier held or for a
/// function key. Whether the key was taken.
bool dialog_key_down(Workspace& workspace, int key, int modifiers);

}  // namespace zyv::workspace
