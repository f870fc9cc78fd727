#pragma once
// The Scroll submenu the walls and the album shelf share: vertical or
// horizontal scrolling, checked by the panel's current direction.

#include <functional>
#include <optional>

#include "panel_api/menu/menu_model.h"

namespace zyv::panels::grid {

/// Adds "grid-menu-scroll" to `menu`; `vertical` reads the direction while
/// the menu draws (none once the panel is gone: nothing checked),
/// `set_vertical` is called with the picked one.
void add_scroll_submenu(panel_api::Menu& menu, std::function<std::optional<bool>()> vertical,
                        std::function<void(bool)> set_vertical);

}  // namespace zyv::panels::grid
