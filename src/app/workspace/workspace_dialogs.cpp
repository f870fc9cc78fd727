// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"

#include "app/workspace/workspace_dialogs.h"

#include <Qt>

#include "app/workspace/main_window_opener.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "dock/tree/tab_panel.h"
#include "i18n/text_util.h"

namespace zyv::workspace {

namespace {

using Kind = WorkspaceDialog::Kind;

// Which action each dialog offers; a button of another dialog does nothing.
bool offers(const WorkspaceDialog& dialog, DialogAction action) {
    // The view is rebuilt just to read its buttons, so what can run is what would be drawn now: an
    // apply dialog with no shaders at stake does not offer apply_with_shaders.
    for (const auto& button : dialog_view(dialog).buttons)
        if (button.action == action) return true;
    return false;
}

// The callback moves `dump` and `size` out of the parameters it captured by reference, so it
// relies on running once and before this function returns.
void store_named(const std::string& name, core::Json dump, std::optional<core::LayoutSize> size) {
    core::update_settings([&](core::Settings& s) {
        core::save_layout(s.look, name, std::move(dump), std::move(size));
    });
}

// A blank name or a missing dump returns early with the dialog still open, which keeps the typed
// text for another try.
void save_layout_as(Workspace& workspace) {
    const std::string name(i18n::text::trim(workspace.dialog()->input));
    if (name.empty()) return;
    auto dump = dump_dock_layout(workspace);
    if (!dump) return;
    store_named(name, std::move(*dump), window_content_size(workspace));
    workspace.close_dialog();
}

// Unlike a save under a typed name, this closes the dialog even when no dump could be made; the
// stored layout is then left as it was.
void confirm_overwrite_layout(Workspace& workspace) {
    if (auto dump = dump_dock_layout(workspace))
        store_named(workspace.dialog()->name, std::move(*dump), window_content_size(workspace));
    workspace.close_dialog();
}

// An existing package of that name is not written over here: the save dialog gives way to the
// overwrite question, and overwrite_workspace does the saving once that is confirmed. The name is
// a copy because the dialog it came from is replaced or closed.
void confirm_save_workspace(Workspace& workspace) {
    const std::string name(i18n::text::trim(workspace.dialog()->input));
    if (name.empty()) return;
    persist_window_state(workspace);
    if (workspace_package_exists(name)) {
        open_overwrite_workspace_dialog(workspace, name);
        return;
    }
    save_workspace_package_as(name, &workspace);
    workspace.close_dialog();
}

void overwrite_workspace(Workspace& workspace) {
    const std::string name = workspace.dialog()->name;
    // Persisted again, as the window may have changed while the question stood open.
    persist_window_state(workspace);
    save_workspace_package_as(name, &workspace);
    workspace.close_dialog();
}

// If the group is gone by now, lock() gives null, no panel is removed and the dialog just closes.
// The reference points into the workspace's dialog, so it must not be used after close_dialog.
void confirm_close_panel(Workspace& workspace) {
    const WorkspaceDialog& dialog = *workspace.dialog();
    if (auto group = dialog.group.lock()) group->remove_panel(dialog.panel);
    workspace.close_dialog();
}

}  // namespace

// The braces here and in the other openers fill kind, name, input, apply, panel and group by
// position; a field added between them in WorkspaceDialog shifts the values.
void open_save_layout_dialog(Workspace& workspace) {
    workspace.show_dialog(WorkspaceDialog{Kind::save_layout, {}, {}, {}, {}, {}});
}

void open_save_workspace_dialog(Workspace& workspace) {
    workspace.show_dialog(WorkspaceDialog{Kind::save_workspace, {}, {}, {}, {}, {}});
}

// Mode 0 shows no dialog in this workspace, and any value other than 0 and 1 asks to apply.
void open_layout_dialog(Workspace& workspace, std::string name, int mode) {
    if (mode == 0) {
        open_main_window_with(LayoutChoice::named(std::move(name)));
        return;
    }
    workspace.show_dialog(WorkspaceDialog{
        mode == 1 ? Kind::overwrite_layout : Kind::apply_layout, std::move(name), {}, {}, {}, {}});
}

void open_close_panel_dialog(Workspace& workspace, std::shared_ptr<panel_api::PanelView> panel,
                             std::weak_ptr<dock::TabPanel> group) {
    if (!panel) return;
    // The title its tab reads (the kind's translated title when it has none of its own),
    // never the kind's internal name.
    std::string name = panel->panel_title();
    // The dialog shares ownership of the panel while it is open but refers to its group only
    // weakly, so a waiting question does not keep the group alive.
    workspace.show_dialog(WorkspaceDialog{
        Kind::close_panel, std::move(name), {}, {}, std::move(panel), std::move(group)});
}

void open_overwrite_workspace_dialog(Workspace& workspace, std::string name) {
    workspace.show_dialog(
        WorkspaceDialog{Kind::overwrite_workspace, std::move(name), {}, {}, {}, {}});
}

void open_apply_workspace_dialog(Workspace& workspace, ApplyWorkspaceData data) {
    // Copied out first, because `data` is moved into the dialog in the statement below.
    std::string name = data.name;
    workspace.show_dialog(
        WorkspaceDialog{Kind::apply_workspace, std::move(name), {}, std::move(data), {}, {}});
}

// The buttons and Enter both come through here. A second press after the dialog closed finds none
// and does nothing, and an action left over from a replaced dialog is refused unless the new one
// offers it too.
void run_dialog_action(Workspace& workspace, DialogAction action) {
    if (!workspace.dialog() || !offers(*workspace.dialog(), action)) return;
    switch (action) {
        case DialogAction::cancel: workspace.close_dialog(); break;
        case DialogAction::save_layout: save_layout_as(workspace); break;
        case DialogAction::overwrite_layout: confirm_overwrite_layout(workspace); break;
        case DialogAction::apply_layout: {
            // A copy, so the name does not depend on the dialog still being there while the layout
            // is applied.
            const std::string name = workspace.dialog()->name;
            apply_named_layout(workspace, name);
            workspace.close_dialog();
            break;
        }
        case DialogAction::save_workspace: confirm_save_workspace(workspace); break;
        case DialogAction::overwrite_workspace: overwrite_workspace(workspace); break;
        case DialogAction::apply_without_shaders: confirm_apply_workspace(workspace, true); break;
        case DialogAction::apply_with_shaders: confirm_apply_workspace(workspace, false); break;
        case DialogAction::close_panel: confirm_close_panel(workspace); break;
    }
}

bool dialog_key_down(Workspace& workspace, int key, int modifiers) {
    if (!workspace.dialog()) return false;
    // The keypad modifier is left out on purpose of the mask: Qt sets it for the keypad's Enter,
    // which has to confirm like Return.
    constexpr int kHeld =
        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;
    if ((modifiers & kHeld) != 0 || (key >= Qt::Key_F1 && key <= Qt::Key_F35)) return false;
    if (key == Qt::Key_Escape) {
        workspace.close_dialog();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto action = enter_action(*workspace.dialog());
    // Left untaken when the dialog has no action for Enter, so the caller can pass the key on.
    if (!action) return false;
    run_dialog_action(workspace, *action);
    return true;
}

}  // namespace zyv::workspace
