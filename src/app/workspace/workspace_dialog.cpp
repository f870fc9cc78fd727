/*
 * Turns the state of a workspace dialog into what is drawn, and decides what Enter does, without
 * touching the workspace. dialog_view switches on the dialog's kind and fills a fresh DialogView;
 * the package apply dialog, whose lines and buttons depend on its data, goes through a helper of
 * its own. The actions on the buttons count beyond drawing, because run_dialog_action runs an
 * action only if a button of the rebuilt view carries it. enter_action is a separate switch, so
 * what it returns for a kind has to be on one of that kind's buttons, or Enter would do nothing.
 */
#include "app/workspace/workspace_dialog.h"

#include "app/workspaces/package_store.h"
#include "i18n/messages.h"
#include "panel_kit/elements/hint_line.h"

namespace zyv::workspace {

namespace {

using Kind = WorkspaceDialog::Kind;

std::string named(std::string_view id, const std::string& name) {
    return i18n::tr(id, {{"name", name}});
}

// Only the label varies: the button is never primary, which leaves the emphasis to the confirming
// one.
DialogButton cancel_button(std::string_view id = "workspace-dialog-cancel") {
    return {i18n::tr(id), false, DialogAction::cancel};
}

// Expects an empty view: the lines are appended in the order they are drawn, and hint_after is an
// index into them.
void apply_workspace_view(const ApplyWorkspaceData& data, DialogView& view) {
    // A built-in package is asked about by the title its menu lists; an
    // imported one by the name its file gives.
    view.title = data.imported ? named("workspace-apply-imported-title", data.name)
                               : named("workspace-dialog-apply-title",
                                       workspaces::workspace_title(data.name));
    // An unset part adds no blank line, so the body text that follows can land at any index from 0
    // to 3.
    for (const auto* line : {&data.byline, &data.description, &data.requirements})
        if (*line) view.lines.push_back(**line);
    view.lines.push_back(
        i18n::tr(data.imported ? "workspace-apply-imported-body" : "workspace-apply-body"));
    if (data.screen_shader_line) {
        view.lines.push_back(*data.screen_shader_line);
        view.shader_hint = true;
        view.hint_after = view.lines.size() - 1;
    }
    if (auto summary = shader_apply_summary(data)) view.lines.push_back(*summary);
    // One flag picks both the text and the buttons. Within it, an empty pending list means the
    // package has shaders but none waits for approval, which selects the plain wording instead of
    // the approving one.
    const bool at_stake = data.shaders_at_stake();
    if (at_stake)
        view.lines.push_back(i18n::tr(data.pending_shaders.empty()
                                          ? "workspace-apply-shaders-plain-body"
                                          : "workspace-apply-shaders-approve-body"));
    // Last, where the eye goes before pressing the button again.
    if (data.failed) view.lines.push_back(i18n::tr("workspace-apply-failed"));
    view.buttons.push_back(
        cancel_button(data.imported ? "workspace-dialog-not-now" : "workspace-dialog-cancel"));
    // With no shaders there is one way to apply, and its action is the one enter_action returns
    // for this case.
    if (!at_stake) {
        view.buttons.push_back(
            {i18n::tr("workspace-dialog-apply"), true, DialogAction::apply_without_shaders});
        return;
    }
    view.buttons.push_back(
        {i18n::tr("workspace-dialog-without-shaders"), false, DialogAction::apply_without_shaders});
    view.buttons.push_back(
        {i18n::tr(data.pending_shaders.empty() ? "workspace-dialog-with-shaders"
                                               : "workspace-dialog-approve-apply"),
         true, DialogAction::apply_with_shaders});
}

}  // namespace

// Builds everything anew on each call, so the texts follow the active locale and the buttons the
// dialog's present data. A kind without a case here would give a view with no buttons, and so no
// action that could be run.
DialogView dialog_view(const WorkspaceDialog& dialog) {
    DialogView view;
    switch (dialog.kind) {
        case Kind::save_layout:
            view.title = i18n::tr("workspace-dialog-save-layout-title");
            view.input_placeholder = i18n::tr("workspace-dialog-layout-name-placeholder");
            view.buttons = {cancel_button(),
                            {i18n::tr("workspace-dialog-save"), true, DialogAction::save_layout}};
            break;
        case Kind::overwrite_layout:
            view.title = named("workspace-dialog-overwrite-title", dialog.name);
            view.lines = {i18n::tr("workspace-layout-overwrite-body")};
            view.buttons = {
                cancel_button(),
                {i18n::tr("workspace-dialog-overwrite"), true, DialogAction::overwrite_layout}};
            break;
        case Kind::apply_layout:
            view.title = named("workspace-dialog-apply-title", dialog.name);
            view.lines = {i18n::tr("workspace-layout-apply-body")};
            view.buttons = {cancel_button(),
                            {i18n::tr("workspace-dialog-apply"), true, DialogAction::apply_layout}};
            break;
        case Kind::save_workspace:
            view.title = i18n::tr("workspace-dialog-save-workspace-title");
            view.input_placeholder = i18n::tr("workspace-dialog-workspace-name-placeholder");
            view.buttons = {
                cancel_button(),
                {i18n::tr("workspace-dialog-save"), true, DialogAction::save_workspace}};
            break;
        case Kind::overwrite_workspace:
            view.title = named("workspace-dialog-overwrite-title", dialog.name);
            view.lines = {i18n::tr("workspace-overwrite-body")};
            view.buttons = {
                cancel_button(),
                {i18n::tr("workspace-dialog-overwrite"), true, DialogAction::overwrite_workspace}};
            break;
        case Kind::apply_workspace: apply_workspace_view(dialog.apply, view); break;
        case Kind::close_panel:
            view.title = named("workspace-dialog-close-title", dialog.name);
            view.lines = {i18n::tr("workspace-panel-locked-close-body")};
            view.buttons = {cancel_button(),
                            {i18n::tr("workspace-dialog-close"), true, DialogAction::close_panel}};
            break;
    }
    return view;
}

std::optional<DialogAction> enter_action(const WorkspaceDialog& dialog) {
    switch (dialog.kind) {
        case Kind::overwrite_layout: return DialogAction::overwrite_layout;
        case Kind::apply_layout: return DialogAction::apply_layout;
        case Kind::overwrite_workspace: return DialogAction::overwrite_workspace;
        case Kind::close_panel: return DialogAction::close_panel;
        case Kind::apply_workspace:
            // With two ways to apply on offer, Enter picks neither: the choice about the shaders
            // takes a button.
            if (dialog.apply.shaders_at_stake()) return std::nullopt;
            return DialogAction::apply_without_shaders;
        case Kind::save_layout:
        case Kind::save_workspace: return std::nullopt;
    }
    return std::nullopt;
}

// Two pending shaders named A and B give the count 2 and the names "A, B".
std::optional<std::string> shader_apply_summary(const ApplyWorkspaceData& data) {
    if (data.pending_shaders.empty()) return std::nullopt;
    std::string names;
    for (const auto& shader : data.pending_shaders) {
        if (!names.empty()) names += ", ";
        names += shader.name;
    }
    return i18n::tr("workspace-apply-shader-count",
                    {{"count", double(data.pending_shaders.size())}, {"names", names}});
}

// The parts read as one sentence, the shortcut first and then the menu path to the same shader
// entry, so their order matters as much as their texts.
std::vector<HintPart> screen_shader_hint_parts() {
    return {
        {i18n::tr("workspace-screen-shader-hint-before"), false},
        {panel_kit::ctrl_shortcut_label("shift-x"), true},
        {i18n::tr("workspace-hint-or"), false},
        {i18n::tr("menu-window"), true},
        {i18n::tr("workspace-hint-then"), false},
        {i18n::tr("menu-overlay-shader"), true},
    };
}

}  // namespace zyv::workspace
