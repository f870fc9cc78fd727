#pragma once
// The menus every container offers: the add-panel menu of a place, and the
// child menu of a child (move, replace, panel settings, remove). Entries
// keep the container's weak handle and the place taken when the menu was
// built; a container gone by then makes them do nothing. UI thread.

#include <memory>
#include <optional>

#include "panel_api/menu/menu.h"
#include "panels/composite/container.h"

namespace zyv::panels::composite {

/// Where a chosen panel goes: the container, and the place where it numbers
/// them (none: the container's own rule).
struct PickTarget {
    std::weak_ptr<panel_api::PanelView> container;
    std::optional<std::size_t> index;
};

/// The add-panel menu for `target`, the container kinds listed disabled.
/// Without a known dock area the presets and plugin panels are left out.
panel_api::Menu composite_add_menu(panel_api::Menu menu, const ContainerEnv& env,
                                   PickTarget target);

struct ChildMenuInputs {
    std::weak_ptr<panel_api::PanelView> container;
    PanelPtr child;
    ContainerEnv env;
    std::size_t index = 0;
    std::size_t count = 0;
    MoveAxis axis = MoveAxis::none;
};

/// Appends the child's entries: the move pair for `axis`, a separator, then
/// unless the child is locked Replace, always Panel Settings, unless locked
/// Remove.
panel_api::Menu composite_child_menu(panel_api::Menu menu, const ChildMenuInputs& in);

/// The inputs of the child menu for place `index` of a container.
ChildMenuInputs child_menu_inputs(const std::shared_ptr<panel_api::PanelView>& container,
                                  std::size_t index);

}  // namespace zyv::panels::composite
