#pragma once
// The Add Panel menu of a workspace's tab group: the shared add-panel
// submenus with the workspace as host, each chosen panel becoming the active
// tab of the group the menu was opened for. UI thread.

#include <QObject>

#include <memory>

#include "panel_api/menu/menu.h"
#include "panel_api/windows/window_id.h"

namespace zyv::dock {
class TabPanel;
}

namespace zyv::workspace {

class Workspace;

/// The menu for `group`; its entries do nothing once the group is gone.
panel_api::Menu workspace_add_panel_menu(Workspace& workspace, std::weak_ptr<dock::TabPanel> group);

/// The panel framework's add-panel flyout: `menu` with the submenu "Add
/// Panel" appended when `target` is a tab group of a workspace window's dock
/// or a panel such a group holds (the panel's group takes the new panel);
/// unchanged otherwise (container panels build their own).
panel_api::Menu add_panel_flyout(panel_api::Menu menu, QObject* target, panel_api::WindowId window);

}  // namespace zyv::workspace
