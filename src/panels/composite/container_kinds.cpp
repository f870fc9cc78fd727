/*
 * Containers are made in two ways. The `new_*` functions take the caller's context, workspace and
 * window and start with a default configuration and no children. The `*_factory` functions return
 * a callable that rebuilds a container from a saved node: configuration from `info`, environment
 * from the dock area, children from `state`. Children are built before the container that receives
 * them, so a nested tree comes back from the leaves up.
 */
#include "panels/composite/container_kinds.h"

#include "dock/tree/dock_area.h"
#include "panels/common/saved_config.h"
#include "panels/composite/container.h"
#include "panels/drawer/drawer_panel.h"
#include "panels/group/group_panel.h"
#include "panels/overlay/overlay_panel.h"
#include "panels/slide/slide_panel.h"

namespace zyv::panels {

namespace {

std::vector<ViewPtr> saved_children(const std::weak_ptr<dock::DockArea>& area,
                                    const core::dock::PanelState& state) {
    // Order carries meaning: `dump_state()` writes one node for each place, and the index in this
    // vector becomes the place number again.
    std::vector<ViewPtr> out;
    for (const auto& child : state.children) {
        // An empty place must still take up an entry. Nodes named "a", "" and "b" give a panel,
        // null and a panel; skipping the middle one would move "b" from place 2 to place 1.
        if (composite::is_empty_slot(child))
            out.push_back(nullptr);
        else
            out.push_back(dock::build_registered_panel(child.panel_name, area, child, child.info));
    }
    return out;
}

// For containers rebuilt from a saved layout. When the area is already gone, context, window and
// workspace keep their defaults, and the container is still built.
composite::ContainerEnv env_of(const std::weak_ptr<dock::DockArea>& area, composite::Clock clock) {
    composite::ContainerEnv env;
    // The workspace of the window the container is built in, not of the
    // window that registered the factories last.
    if (auto a = area.lock()) {
        env.context = a->context();
        env.window = a->window();
        env.workspace = a->host();
    }
    // A weak handle, so the container does not keep its dock area alive.
    env.area = area;
    env.clock = std::move(clock);
    return env;
}

// For containers from the catalogue. `area` stays empty here, and `ContainerPanel::on_added_to()`
// fills it from the tab group the container lands in. The clock stays the default
// `steady_clock()`.
composite::ContainerEnv env_of(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                               panel_api::WindowId window) {
    composite::ContainerEnv env;
    env.context = context;
    env.workspace = std::move(workspace);
    env.window = window;
    return env;
}

}  // namespace

ViewPtr new_group_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                        panel_api::WindowId window) {
    // Has to be owned by a `shared_ptr`: the container base calls `weak_from_this()` when it
    // registers its children and `shared_from_this()` when it opens a button menu.
    return std::make_shared<group::GroupPanel>(group::GroupConfig{},
                                               env_of(context, std::move(workspace), window),
                                               std::vector<ViewPtr>{});
}

ViewPtr new_slide_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                        panel_api::WindowId window) {
    return std::make_shared<slide::SlidePanel>(slide::SlideConfig{},
                                               env_of(context, std::move(workspace), window),
                                               std::vector<ViewPtr>{});
}

ViewPtr new_drawer_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                         panel_api::WindowId window) {
    return std::make_shared<drawer::DrawerPanel>(drawer::DrawerConfig{},
                                                 env_of(context, std::move(workspace), window),
                                                 std::vector<ViewPtr>{});
}

ViewPtr new_overlay_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                          panel_api::WindowId window) {
    // Nothing is registered or attached yet; that waits for `prepare_render()`.
    return std::make_shared<overlay::OverlayPanel>(overlay::OverlayConfig{},
                                                   env_of(context, std::move(workspace), window),
                                                   std::vector<ViewPtr>{});
}

dock::PanelFactory group_panel_factory(composite::Clock clock) {
    // Captures just the clock, by copy. Area and node arrive with the call, so one factory can
    // serve several windows and build many panels.
    return [clock](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState& state,
                   const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The children come in without a tab group from this container; it passes its own on at
        // the first `prepare_render()` after it has a host.
        return std::make_shared<group::GroupPanel>(
            saved_config(info, "zyv::panels::group::GroupConfig", group::group_config_from_json,
                         group::GroupConfig{}),
            env_of(area, clock), saved_children(area, state));
    };
}

dock::PanelFactory slide_panel_factory(composite::Clock clock) {
    return [clock](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState& state,
                   const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // `info` configures the slide itself; the children's configurations travel inside `state`.
        return std::make_shared<slide::SlidePanel>(
            saved_config(info, "zyv::panels::slide::SlideConfig", slide::slide_config_from_json,
                         slide::SlideConfig{}),
            env_of(area, clock), saved_children(area, state));
    };
}

dock::PanelFactory drawer_panel_factory(composite::Clock clock) {
    return [clock](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState& state,
                   const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The saved node's children are passed on by position, empty places included, so the
        // drawer sees the numbering it was dumped with.
        return std::make_shared<drawer::DrawerPanel>(
            saved_config(info, "zyv::panels::drawer::DrawerConfig", drawer::drawer_config_from_json,
                         drawer::DrawerConfig{}),
            env_of(area, clock), saved_children(area, state));
    };
}

dock::PanelFactory overlay_panel_factory(composite::Clock clock) {
    return [clock](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState& state,
                   const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // Area, node and info are used during this call and not captured; of these the panel's
        // environment keeps the weak area handle.
        return std::make_shared<overlay::OverlayPanel>(
            saved_config(info, "zyv::panels::overlay::OverlayConfig",
                         overlay::overlay_config_from_json, overlay::OverlayConfig{}),
            env_of(area, clock), saved_children(area, state));
    };
}

}  // namespace zyv::panels
