/*
 * Builds the popup menus for a container's buttons and children. `button_menu()` checks the
 * request and the place, then "add" goes to `composite_add_menu()` and "child" through
 * `child_menu_inputs()` to `composite_child_menu()`, which nests the add menu again as its replace
 * submenu. Entries that change a container lock a weak handle when picked, so an open menu does
 * not keep the container alive, and a pick after its end does nothing.
 */
#include "panels/composite/container_menus.h"

#include "i18n/messages.h"
#include "panel_api/menu/window_entries.h"
#include "panels/composite/add_panel_menus.h"

namespace zyv::panels::composite {

namespace {

Container* as_container(const std::shared_ptr<panel_api::PanelView>& view) {
    // Null in gives null out, so callers can pass the result of `lock()` unchecked.
    return dynamic_cast<Container*>(view.get());
}

// A move or remove entry: acts on the place taken when the menu was built.
std::function<void()> on_place(std::weak_ptr<panel_api::PanelView> container, std::size_t index,
                               void (Container::*op)(std::size_t)) {
    return [container = std::move(container), index, op] {
        // Held in a local so that the container outlives the operation, even one that drops other
        // handles to it.
        auto self = container.lock();
        if (Container* c = as_container(self)) (c->*op)(index);
    };
}

}  // namespace

panel_api::Menu composite_add_menu(panel_api::Menu menu, const ContainerEnv& env,
                                   PickTarget target) {
    PanelSink sink = [target](PanelPtr panel) {
        auto self = target.container.lock();
        // The container went while the menu was open: the new panel goes too.
        if (Container* c = as_container(self)) c->put_child(target.index, std::move(panel));
    };
    const CatalogHost host{env.context, env.workspace, env.window};
    auto built = add_panel_menu(true, host, std::move(sink), env.area);
    // Appended one by one, so entries the caller already put in `menu` stay ahead.
    for (auto& e : built.entries()) menu.add(std::move(e));
    return menu;
}

panel_api::Menu composite_child_menu(panel_api::Menu menu, const ChildMenuInputs& in) {
    if (in.axis != MoveAxis::none) {
        const bool h = in.axis == MoveAxis::horizontal;
        panel_api::MenuEntry back;
        back.id = h ? "composite-move-left" : "group-panel-move-up";
        // The id doubles as the message key, so it has to be set before the label.
        back.label = i18n::tr(back.id);
        back.icon = h ? "icons/chevron-left.svg" : "icons/arrow-up.svg";
        // With three places, index 0 can only move forward and index 2 only back (2 + 1 < 3 is
        // false).
        back.enabled = in.index > 0;
        back.action = on_place(in.container, in.index, &Container::move_back);
        menu.add(std::move(back));
        panel_api::MenuEntry forward;
        forward.id = h ? "composite-move-right" : "group-panel-move-down";
        forward.label = i18n::tr(forward.id);
        forward.icon = h ? "icons/chevron-right.svg" : "icons/arrow-down.svg";
        // Adding to the index instead of subtracting from the unsigned count keeps a count of 0
        // from wrapping round.
        forward.enabled = in.index + 1 < in.count;
        forward.action = on_place(in.container, in.index, &Container::move_forward);
        menu.add(std::move(forward));
    }
    menu.separator();
    // A locked child loses replace and remove; its settings and the move entries stay.
    const bool locked = in.child && in.child->locked();
    if (!locked)
        menu.submenu("composite-replace", i18n::tr("composite-replace"), "icons/refresh-cw.svg",
                     composite_add_menu({}, in.env, PickTarget{in.container, in.index}));
    // Holds the child itself, not its place, so the settings opened belong to the panel the menu
    // was built for, whatever sits there by then.
    menu.action("panel-settings", i18n::tr("panel-settings"), "icons/settings-2.svg",
                [child = in.child] {
                    if (child) child->open_settings();
                });
    if (!locked) {
        menu.action("composite-remove", i18n::tr("composite-remove"), "icons/close.svg",
                    on_place(in.container, in.index, &Container::remove_child));
    }
    return menu;
}

panel_api::Menu button_menu(const std::shared_ptr<panel_api::PanelView>& container,
                            const QString& which, int slot) {
    Container* c = as_container(container);
    if (!c) return {};
    // Answered before the slot test, because the host menu concerns no place and
    // `register_children()` asks for it with slot -1.
    if (which == QLatin1String("host")) return panel_api::panel_menu(*container, {}, c->env().window);
    if (slot < 0 || std::size_t(slot) >= c->place_count()) return {};
    const auto place = std::size_t(slot);
    if (which == QLatin1String("add")) return composite_add_menu({}, c->env(), {container, place});
    if (which == QLatin1String("child") && c->child_at(place))
        return composite_child_menu({}, child_menu_inputs(container, place));
    return {};
}

ChildMenuInputs child_menu_inputs(const std::shared_ptr<panel_api::PanelView>& container,
                                  std::size_t index) {
    ChildMenuInputs in;
    Container* c = as_container(container);
    // A view that is no container yields default inputs.
    if (!c) return in;
    in.container = container;
    in.child = c->child_at(index);
    in.env = c->env();
    in.index = index;
    // Count and index are taken when the menu is built, and the enabled states of the move entries
    // rest on them.
    in.count = c->place_count();
    in.axis = c->move_axis();
    return in;
}

}  // namespace zyv::panels::composite
