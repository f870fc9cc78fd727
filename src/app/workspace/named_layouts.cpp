// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"

#include "app/workspace/named_layouts.h"

#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

#include "app/startup/display_session.h"
#include "app/startup/launch_args.h"
#include "app/startup/window_bounds.h"
#include "app/workspace/layout_restore.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "core/settings/preset_pools.h"
#include "dock/tree/dock_area.h"

namespace zyv::workspace {

namespace {

// A dump that does not decode returns false before the workspace is touched.
bool restore_from_dump(Workspace& workspace, const core::Json& dump) {
    auto state = core::dock::read_dock<core::dock::DockAreaState>(dump);
    return state && apply_dock_state(workspace, *state);
}

}  // namespace

bool window_takes_dock_state(const core::dock::DockAreaState& state) {
    // A record without a version fails too, since an empty optional does not equal 1.
    return state.version == std::optional<std::uint64_t>(1) &&
           std::holds_alternative<core::dock::StackInfo>(state.center.info);
}

bool apply_dock_state(Workspace& workspace, const core::dock::DockAreaState& state) {
    if (!window_takes_dock_state(state)) return false;
    // This has to come before set_root: it dumps the live arrangement, which the new root
    // replaces.
    store_layout_edit(workspace);
    register_panel_kinds();
    auto root = dock_root_from_state(state, workspace.dock_area()->handle());
    // The live root is replaced only once the new one has been built.
    if (!root) return false;
    workspace.set_root(std::move(*root));
    workspace.start_placement_task();
    return true;
}

std::optional<core::LayoutSize> window_content_size(const Workspace& workspace) {
    const QQuickWindow* window = workspace.window();
    if (!window) return std::nullopt;
    return core::LayoutSize{float(window->width()), float(window->height())};
}

std::optional<AppliedLayout> apply_named_layout(Workspace& workspace, const std::string& name) {
    // This copy is taken before anything is restored. The restore itself stores a pending edit for
    // the layout being left, so applying the active layout again uses the edit that was pending
    // before this call.
    const core::Settings settings = core::load_settings();
    const auto layout = core::find_layout(settings, name);
    if (!layout) return std::nullopt;
    std::optional<AppliedLayout> applied;
    if (auto edit = settings.look.layout_edits.find(name); edit != settings.look.layout_edits.end())
        if (restore_from_dump(workspace, edit->second.dump))
            applied = AppliedLayout{false, edit->second.size ? edit->second.size : layout->size};
    // Reached with no pending edit, or with one that did not decode or restore.
    if (!applied && restore_from_dump(workspace, layout->dump))
        applied = AppliedLayout{false, layout->size};
    if (!applied) return std::nullopt;

    // The name changes only after the restore, because store_layout_edit files the arrangement
    // being left under the name still active at that point. Set earlier, the old panels would be
    // recorded as an edit of the new layout.
    workspace.set_active_layout_name(name);
    core::update_settings([&](core::Settings& s) { core::set_active_layout(s.look, name); });
    QQuickWindow* window = workspace.window();
    // Each side is raised to the minimum on its own: with a minimum of 20, a saved 10 x 600
    // becomes 20 x 600.
    if (applied->size && window && !startup::fixed_window_size()) {
        const double side = startup::kMinWindowSide;
        startup::WindowRect rect{double(window->x()), double(window->y()),
                                 std::max<double>(applied->size->width, side),
                                 std::max<double>(applied->size->height, side)};
        // The layout keeps the size it was saved with; this screen gets as
        // much of it as it has room for, the window moved in to show it all.
        if (const QScreen* screen = window->screen()) {
            const QRect area = screen->availableGeometry();
            rect = startup::fit_on_screen(rect, {double(area.x()), double(area.y()),
                                                 double(area.width()), double(area.height())});
        }
        window->resize(int(rect.width), int(rect.height));
        // The window is moved only when fitting it to the screen changed its whole-pixel position.
        if (startup::display_session_kind() == 0 &&
            (int(rect.x) != window->x() || int(rect.y) != window->y()))
            window->setPosition(int(rect.x), int(rect.y));
        // Set whenever a resize was requested, even if the window already had that size.
        applied->resized = true;
    }
    if (window) window->requestUpdate();
    return applied;
}

// The edit is keyed by the active name, so call this while that name still belongs to the
// arrangement on screen.
void store_layout_edit(Workspace& workspace) {
    const auto& active = workspace.active_layout_name();
    if (!active) return;
    auto dump = dump_dock_layout(workspace);
    if (!dump) return;
    // Without a window the edit has no size, and apply_named_layout then falls back to the size
    // saved with the layout.
    core::LayoutEdit edit{std::move(*dump), window_content_size(workspace)};
    // The lambda holds references to locals and moves the edit out, so it relies on being run
    // once, before update_settings returns.
    core::update_settings(
        [&](core::Settings& s) { core::record_layout_edit(s.look, *active, std::move(edit)); });
}

}  // namespace zyv::workspace
