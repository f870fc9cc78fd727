#include "panel_api/menu/window_entries.h"

#include <algorithm>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/menu/panel_section.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/popout_registry.h"

namespace zyv::panel_api {

Menu menu_window_items(Menu menu, std::shared_ptr<PanelView> panel, HostHandle host,
                       PanelContext context, WindowId window) {
    if (!panel) return menu;
    if (host) {
        if (!core::design_mode()) return menu;
        std::weak_ptr<TabHost> group = *host;
        // The entries hold the panel weakly: a menu the panel owns (a row
        // menu's model) would otherwise keep a closed panel alive for good.
        std::weak_ptr<PanelView> weak = panel;
        menu.action("panel-pop-out", i18n::tr("panel-pop-out"), "icons/external-link.svg",
                    [weak, group, context] {
                        auto panel = weak.lock();
                        if (!panel) return;
                        if (auto live = group.lock()) live->remove_panel(*panel);
                        // Opened whether or not the group was still there.
                        pop_out_dockable_panel(panel, context);
                    });
        menu.action("panel-close", i18n::tr("panel-close"), "icons/close.svg",
                    [weak, group, window] {
                        auto panel = weak.lock();
                        if (!panel) return;
                        if (panel->locked()) {
                            confirm_pinned_panel_close(panel, group, window);
                            return;
                        }
                        if (auto live = group.lock()) live->remove_panel(*panel);
                    });
        return menu;
    }
    if (popout_window_flag(window))
        return menu_item_dock_back(std::move(menu), std::move(panel), std::move(context), window);
    return menu;
}

WindowId shown_window(const PanelView& panel) {
    if (const auto& host = panel.host()) {
        auto live = host->lock();
        return live ? live->host_window() : kNoWindow;
    }
    return panel.popout_window();
}

Menu panel_window_entries(Menu menu, const std::shared_ptr<PanelView>& panel, WindowId window) {
    if (!panel) return menu;
    // Add Panel looks for the workspace of the window: the one the panel is
    // in, whatever the caller had at hand.
    const WindowId shown = shown_window(*panel);
    menu = panel_section_entries(std::move(menu), panel, shown != kNoWindow ? shown : window);
    if (const auto& host = panel->host()) {
        auto live = host->lock();
        // A panel inside a container of the group is none of its tabs: the
        // group can neither copy, pop out nor close it (its container's own
        // menu replaces or removes it).
        if (live) {
            const auto ids = live->panel_ids();
            if (!ids.empty() && std::find(ids.begin(), ids.end(), panel->panel_id()) == ids.end())
                return menu;
        }
        if (panel->tab_menu_items()) {
            menu = menu_item_duplicate(std::move(menu), panel, host);
            menu = menu_window_items(std::move(menu), panel, host,
                                     live ? live->host_context() : PanelContext{},
                                     live ? live->host_window() : kNoWindow);
        }
        return live ? live->host_entries(std::move(menu)) : menu;
    }
    if (const auto& context = panel->popout_context())
        return menu_window_items(std::move(menu), panel, std::nullopt, *context,
                                 panel->popout_window());
    return menu;
}

Menu panel_menu(const std::shared_ptr<PanelView>& panel, Menu menu, WindowId window) {
    if (!panel) return menu;
    return panel_window_entries(panel->popup_menu(std::move(menu), window), panel, window);
}

Menu panel_menu(PanelView& panel, Menu menu, WindowId window) {
    menu = panel.popup_menu(std::move(menu), window);
    if (auto shared = panel.weak_from_this().lock())
        return panel_window_entries(std::move(menu), shared, window);
    return menu;
}

Menu menu_item_duplicate(Menu menu, std::weak_ptr<PanelView> panel, HostHandle host) {
    if (!host || !core::design_mode()) return menu;
    std::weak_ptr<TabHost> group = *host;
    menu.action("panel-duplicate", i18n::tr("panel-duplicate"), "icons/copy.svg",
                [panel = std::move(panel), group] {
                    auto original = panel.lock();
                    if (!original) return;
                    auto live = group.lock();
                    if (!live) return;
                    // Kinds without a copy of their own are rebuilt from their
                    // stored state by the group, as a saved layout would be.
                    auto copy = original->duplicate();
                    if (!copy) copy = live->copy_panel(*original);
                    if (copy) live->add_panel(std::move(copy), true);
                });
    return menu;
}

Menu menu_item_dock_back(Menu menu, std::shared_ptr<PanelView> panel, PanelContext context,
                         WindowId window) {
    // Only the tab-host registry is kept; the rest of the context goes now.
    QPointer<TabHosts> hosts = context.tab_hosts;
    std::weak_ptr<PanelView> weak = panel;
    menu.action("panel-dock-back", i18n::tr("panel-dock-back"), "icons/external-link.svg",
                [weak, hosts, window] {
                    auto panel = weak.lock();
                    if (!hosts || !panel) return;
                    auto target = hosts->newest_visible();
                    if (!target) return;
                    target->add_panel(panel, true);
                    close_window_later(window);
                });
    return menu;
}

}  // namespace zyv::panel_api
