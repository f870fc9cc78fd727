/*
 * Builds the add-panel menu of a tab group and hangs it into a given menu: add_panel_flyout
 * resolves the target object to its group, finds the workspace by window id and passes both to
 * workspace_add_panel_menu. The chosen panel arrives later through a sink that holds the group
 * weakly, so an open menu doesn't keep a closed group alive.
 */
#include "app/panel_presets/add_panel_menu.h"

#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_view.h"
#include "panels/composite/add_panel_menus.h"

namespace zyv::workspace {

panel_api::Menu workspace_add_panel_menu(Workspace& workspace,
                                         std::weak_ptr<dock::TabPanel> group) {
    panels::PanelSink sink = [group](panels::PanelPtr panel) {
        if (auto target = group.lock()) target->add_panel(std::move(panel));
    };
    const panels::CatalogHost host{workspace.context(), &workspace, workspace.window_id()};
    return panels::add_panel_menu(false, host, std::move(sink), workspace.dock_area()->handle());
}

namespace {

// The tab group the menu adds to: the target itself, or the group that
// holds the target panel (a panel's own menu hands the panel).
std::shared_ptr<dock::TabPanel> group_for(QObject* target) {
    if (auto* group = dynamic_cast<dock::TabPanel*>(target))
        return std::static_pointer_cast<dock::TabPanel>(group->shared_from_this());
    auto* panel = dynamic_cast<panel_api::PanelView*>(target);
    // host() can be unset, and its weak handle can have expired or lead to something that is no
    // tab group. Each case gives an empty result, on which add_panel_flyout returns the menu as it
    // came.
    if (!panel || !panel->host()) return {};
    return std::dynamic_pointer_cast<dock::TabPanel>(panel->host()->lock());
}

}  // namespace

panel_api::Menu add_panel_flyout(panel_api::Menu menu, QObject* target,
                                 panel_api::WindowId window) {
    auto group = group_for(target);
    if (!group) return menu;
    for (Workspace* ws : workspace_windows()) {
        if (ws->window_id() != window) continue;
        menu.submenu("workspace-context-add-panel", i18n::tr("workspace-context-add-panel"),
                     "icons/plus.svg", workspace_add_panel_menu(*ws, group));
        break;
    }
    return menu;
}

}  // namespace zyv::workspace
