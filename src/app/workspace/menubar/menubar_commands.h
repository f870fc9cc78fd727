#pragma once
// What the menubar's rows do: the fixed commands performed in one
// workspace, the same decoded from a command text (the menu command
// action), and whether a row can act in this build. UI thread.

#include <string>
#include <string_view>

#include "panel_kit/actions/app_menu.h"

namespace zyv::workspaces {
struct WorkspaceDescription;
}

namespace zyv::workspace {

class Workspace;
struct ApplyWorkspaceData;

/// The application action a menu action runs through, for the rows whose
/// operation waits for its owner ("zyv::OpenStats"); empty when the menu
/// carries the operation itself.
std::string_view menu_action_route(panel_kit::MenuAction action);

/// Whether the command can act in this build.
bool menubar_command_available(const panel_kit::MenubarCommand& command);

/// Flips remain-in-tray: its live copy, the setting, and the tray icon,
/// which starts or goes with it.
void toggle_quit_to_tray();

/// Performs one command in `workspace`. Windows opened from a menu open
/// after the current event.
void run_menubar_command(Workspace& workspace, const panel_kit::MenubarCommand& command);

/// Decodes a command text ("next", "layout-apply:Evening",
/// "plugin-panel:radio/Now Playing") and runs it on the frontmost workspace
/// after the current event; unknown texts and a missing workspace do
/// nothing.
void run_menu_command(std::string_view text);

/// Opens the apply dialog of a package with its description.
void open_workspace_apply(Workspace& workspace, const std::string& name);
/// The same for a package already described (an import: `imported` gives the
/// dialog its Imported title and Not Now).
void open_described_workspace_apply(Workspace& workspace, const workspaces::WorkspaceDescription& d,
                                    const std::string& name, bool imported);
/// The texts of an open apply dialog written again in the language in force.
void retell_workspace_apply(ApplyWorkspaceData& data);

/// The catalogue's answer to "panel:<kind>": the experimental group counts
/// only while experimental panels are shown.
bool command_panel_kind(std::string_view kind);

}  // namespace zyv::workspace
