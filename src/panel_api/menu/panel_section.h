#pragma once
// The section every panel's popup menu ends with, the same for every kind:
// the application's Add Panel flyout (design mode), the "Panel" label, Save
// As Preset and Rename (design mode), Panel Settings, and the application's
// entry for the panel's host. Design mode is read when the menu is built.
// UI thread.

#include <memory>

#include "panel_api/menu/menu.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

class PanelView;

/// Appends, with design mode on, the Add Panel flyout and a separator; then
/// a separator, the label, and with design mode on Save As Preset and Rename.
Menu panel_menu_section(Menu menu, std::weak_ptr<PanelView> panel, WindowId window);
/// Appends Panel Settings and the host's settings entry.
Menu panel_settings_entry(Menu menu, std::weak_ptr<PanelView> panel);
/// Both, as every panel menu has them: the whole section.
Menu panel_section_entries(Menu menu, std::weak_ptr<PanelView> panel, WindowId window);

}  // namespace zyv::panel_api
