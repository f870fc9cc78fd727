/*
 * Fills a submenu from a small table of id, icon and direction; both entries share the caller's
 * two callbacks, so no direction is stored here.
 */
#include "panels/grid/scroll_menu.h"

#include <tuple>

#include "i18n/messages.h"

namespace zyv::panels::grid {

void add_scroll_submenu(panel_api::Menu& menu, std::function<std::optional<bool>()> vertical,
                        std::function<void(bool)> set_vertical) {
    panel_api::Menu scroll;
    for (const auto& [id, icon, value] :
         {std::tuple{"grid-vertical-scroll", "icons/move-vertical.svg", true},
          std::tuple{"grid-horizontal-scroll", "icons/move-horizontal.svg", false}}) {
        panel_api::MenuEntry e;
        e.id = id;
        // The id is also the message key, so renaming one means renaming the other.
        e.label = i18n::tr(id);
        e.icon = icon;
        // Captures are copies, as the entry outlives this call and its loop variables.
        e.checked = [vertical, value = value] {
            const auto now = vertical();
            return now && *now == value;
        };
        // Runs even when the picked direction is already in force.
        e.action = [set_vertical, value = value] { set_vertical(value); };
        scroll.add(std::move(e));
    }
    menu.submenu("grid-menu-scroll", i18n::tr("grid-menu-scroll"), "", std::move(scroll));
}

}  // namespace zyv::panels::grid
