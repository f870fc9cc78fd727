#pragma once
// The entries that move a panel between the dock and windows, close it or
// copy it; every panel kind calls these while it builds its popup menu.

#include <memory>
#include <optional>

#include "panel_api/menu/menu.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

class PanelView;
class TabHost;

/// Docked (a host given) and design mode on: Pop Out, then Close. Not docked,
/// in a pop-out window that offers it: Dock Back. Otherwise nothing. Design
/// mode and the window's flag are read now, not at the click.
using HostHandle = std::optional<std::weak_ptr<TabHost>>;

Menu menu_window_items(Menu menu, std::shared_ptr<PanelView> panel, HostHandle host,
                       PanelContext context, WindowId window);
/// Docked and design mode on: Duplicate (a new panel of the same kind as the
/// active tab of the same group).
Menu menu_item_duplicate(Menu menu, std::weak_ptr<PanelView> panel, HostHandle host);
/// The window the panel is shown in: its tab group's dock window, else the
/// pop-out window it sits in; none when it is in neither.
WindowId shown_window(const PanelView& panel);
/// The entries every panel's menu ends with, whatever its kind: the panel
/// section, then Duplicate, Pop Out and Close while docked (design mode),
/// then its tab group's own entries; Dock Back in a pop-out window that
/// offers it. The panel's tab group or pop-out window supplies the context
/// and the window these act with (`window` only when it is in neither), so
/// a menu asked for in the body is the one its tab gives.
Menu panel_window_entries(Menu menu, const std::shared_ptr<PanelView>& panel, WindowId window);
/// The panel's popup menu as every host shows it: its kind's entries for
/// `window`, then the shared ones.
Menu panel_menu(const std::shared_ptr<PanelView>& panel, Menu menu, WindowId window);
/// The same, asked by the panel itself: its kind's entries only while no
/// shared handle holds it (then it has no group or window to act with).
Menu panel_menu(PanelView& panel, Menu menu, WindowId window);
/// Appends Dock Back: on click the panel goes to the newest visible tab group
/// of the context's window, as its active tab, and `window` closes; with no
/// such group nothing happens.
Menu menu_item_dock_back(Menu menu, std::shared_ptr<PanelView> panel, PanelContext context,
                         WindowId window);

}  // namespace zyv::panel_api
