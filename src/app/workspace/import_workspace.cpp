/*
 * Opens a file chooser for the action and feeds its answer to the import, which reads the package
 * and opens the apply dialog. The chooser answers later through a callback, so nothing may rely on
 * the window still being there.
 */
#include "app/workspace/import_workspace.h"

#include <QPointer>
#include <QQuickWindow>

#include "app/actions/action_targets.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/workspace.h"
#include "app/workspaces/package_description.h"
#include "panel_api/windows/file_dialogs.h"

namespace zyv::workspace {

void import_workspace_file(Workspace& workspace, const std::optional<std::filesystem::path>& path) {
    if (!path) return;
    auto described = workspaces::continue_import({*path});
    if (!described) return;
    open_described_workspace_apply(workspace, *described, described->name, true);
}

void install_import_workspace_target() {
    app_actions::install_action_target("zyv::ImportWorkspace", [](Workspace* w) {
        if (!w) return;
        // The window may close while the chooser is open: the answer then
        // goes nowhere.
        QPointer<QQuickWindow> window(w->window());
        // Holds the window, not `w`: the QPointer turns null when the window is destroyed, and the
        // workspace is looked up afresh.
        panel_api::pick_file_to_open([window](std::optional<std::filesystem::path> path) {
            Workspace* ws = window ? workspace_of(window) : nullptr;
            if (ws) import_workspace_file(*ws, path);
        });
    });
}

}  // namespace zyv::workspace
