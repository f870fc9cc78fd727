// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/look_apply.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"

#include "app/workspace/package_apply.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/settings_window/shader_confirm.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "app/workspaces/package_description.h"
#include "app/workspaces/package_store.h"
#include "base/log.h"
#include "core/settings/panel_walks.h"
#include "core/settings/paths.h"
#include "dock/tree/dock_area.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/windows/memory_return.h"
#include "viz/signals/signal_router.h"

namespace zyv::workspace {

namespace {

constexpr std::string_view kTarget = "zyv::workspace";

// Window and backdrop shaders off, every panel shader of the layouts and
// presets off; the pool stays, so the shaders can be switched on later.
core::WorkspaceBundle without_shaders(core::WorkspaceBundle bundle) {
    if (bundle.post_shader) bundle.post_shader->enabled = false;
    if (bundle.backdrop_shader) bundle.backdrop_shader->enabled = false;
    for (auto& layout : bundle.layouts) core::disable_panel_shaders(layout.dump);
    for (auto& preset : bundle.panel_presets) core::disable_panel_shaders(preset.panel);
    return bundle;
}

std::optional<std::string> resolved_text(const std::optional<core::PostShaderConfig>& config) {
    if (!config || !config->enabled) return std::nullopt;
    const auto resolved = resolve_window_shader(*config);
    if (const auto* source = std::get_if<ShaderSource>(&resolved)) return source->text;
    return std::nullopt;
}

// The saved dump of the package's primary layout when a window takes it.
std::optional<core::Json> primary_dump(const core::WorkspaceBundle& bundle) {
    if (!bundle.primary_layout) return std::nullopt;
    for (const auto& layout : bundle.layouts) {
        if (layout.name != *bundle.primary_layout) continue;
        auto state = core::dock::read_dock<core::dock::DockAreaState>(layout.dump);
        if (state && window_takes_dock_state(*state)) return layout.dump;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool apply_workspace_package(Workspace& workspace, const std::string& name, bool strip_shaders,
                             bool confirm_window_shader) {
    auto loaded = workspaces::load_workspace_package(name);
    if (!loaded) {
        base::log_warn(kTarget, "workspace: no workspace package {} to apply, nothing changed",
                       name);
        return false;
    }
    core::WorkspaceBundle bundle = std::move(*loaded);
    // What runs from a package is what it carries, approved by its text; a
    // path would run whatever file sits there.
    core::strip_local_paths(bundle);
    if (strip_shaders) bundle = without_shaders(std::move(bundle));
    // A copy this machine ejected earlier, still holding the package's text,
    // is the user's own file: it takes up its hot reload again.
    workspaces::reattach_ejected_shaders(bundle.name, bundle.shaders);

    core::PostShaderConfig previous = core::load_settings().post_shader;
    const auto before = resolved_text(previous);
    const core::PostShaderConfig post = bundle.post_shader.value_or(core::PostShaderConfig{});
    const std::optional<core::Json> dump = primary_dump(bundle);
    // One write holds the package, its window shader and the layout the
    // window takes, so whatever ends the program on the way leaves the old
    // state on disk or the new one: never the new look over the old panels.
    core::update_settings([&](core::Settings& s) {
        core::install_look_bundle(s, bundle);
        s.post_shader = post;
        s.look.layout = dump;
        core::set_active_layout(s.look, dump ? bundle.primary_layout : std::nullopt);
    });
    core::push_appearance(bundle);
    if (const auto& signals = workspace.context().signals) signals->set_signals(bundle.signals);
    core::set_shader_pool(bundle.shaders);
    QTimer::singleShot(0, qApp, [] { refresh_workspace_windows(); });
    core::set_shader_pass_config(bundle.backdrop_shader);

    const auto after = resolved_text(post);
    const bool ask_to_keep = confirm_window_shader && after && (!before || *before != *after);

    workspace.set_active_layout_name(std::nullopt);
    workspace.set_package_layout_names(bundle.primary_layout, bundle.mini_layout);
    if (!dump || !apply_named_layout(workspace, *bundle.primary_layout)) {
        store_layout_edit(workspace);
        workspace.set_root(empty_dock_root(workspace.dock_area()->handle()));
        workspace.set_restore_notice("workspace-workspace-restore-failed");
        base::log_warn(kTarget,
                       "workspace: applied workspace has no restorable layout, starting empty");
        workspace.set_active_layout_name(std::nullopt);
        // The panels of the package before do not stay behind on disk: the
        // next start opens this package's look over the empty layout.
        core::update_settings([](core::Settings& s) {
            core::set_active_layout(s.look, std::nullopt);
            s.look.layout.reset();
        });
        workspace.start_placement_task();
    }
    workspace.refresh_view();
    // The panels of the package before and their scene graph are freed by
    // the time the window has drawn the new one.
    panel_kit::MemoryReturn::instance().request_after_frame(workspace.window());
    // A window drawn through a shader it did not ask for can be hard to
    // use: the user keeps it or goes back. Asked once the window has the
    // package's size, so the question can stand clear of it.
    if (ask_to_keep) {
        base::log_info(kTarget, "workspace: asking whether to keep the window shader of {}",
                       bundle.name);
        settings_window::open_shader_confirm(std::move(previous),
                                             workspace.context().now_playing_art);
    } else if (before != after) {
        // The shader an open question asked about is gone: the question too,
        // without writing the shader of before back over this package.
        settings_window::settle_shader_confirm();
    }
    return true;
}

void confirm_apply_workspace(Workspace& workspace, bool without_shaders) {
    if (!workspace.dialog() || workspace.dialog()->kind != WorkspaceDialog::Kind::apply_workspace)
        return;
    const ApplyWorkspaceData data = workspace.dialog()->apply;
    if (!without_shaders)
        for (const auto& shader : data.pending_shaders)
            panel_api::approve_shader_source(shader.source);
    if (apply_workspace_package(workspace, data.load_name(), without_shaders, false)) {
        workspace.close_dialog();
        return;
    }
    // The file went or stopped reading since the dialog opened: closing it
    // would look like the apply had worked.
    workspace.mutable_dialog()->apply.failed = true;
    workspace.refresh_view();
}

void apply_workspace_unasked(Workspace& workspace, const std::string& name) {
    // Shaders this machine has not approved would stay off without a word:
    // the apply dialog lists them and asks.
    if (!workspaces::describe_workspace_by_name(name).unapproved.empty()) {
        open_workspace_apply(workspace, name);
        return;
    }
    apply_workspace_package(workspace, name, false, true);
}

void apply_workspace_by_name(const std::string& name) {
    if (Workspace* w = first_workspace_window()) apply_workspace_unasked(*w, name);
}

bool workspace_package_exists(const std::string& name) {
    for (const auto& entry : workspaces::scan_workspace_folder(core::workspaces_dir()))
        if (entry.name == name) return true;
    std::error_code ec;
    return std::filesystem::exists(workspaces::default_workspace_path(name), ec);
}

void save_workspace_package_as(const std::string& name, const Workspace* window) {
    core::Settings settings = core::load_settings();
    // An empty window stores no layout of its own; its empty arrangement is
    // still the one the package brings back. A window that could not restore
    // its layout keeps that record instead, as it keeps it on disk.
    if (window && window->dock_empty() && !window->restore_notice())
        settings.look.layout = dump_dock_layout(*window);
    workspaces::save_workspace_bundle(core::workspaces_dir(),
                                      workspaces::snapshot_workspace_package(name, settings));
}

}  // namespace zyv::workspace
