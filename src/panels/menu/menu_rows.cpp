/*
 * Builds rows and titles from the application menu table alone, for a panel given no other source.
 * Labels are translated at each call, so a later call follows a changed language. The rows carry
 * no `run`, so choosing one closes the dropdown and does nothing more.
 */
#include "panels/menu/menu_rows.h"

#include "i18n/messages.h"
#include "panel_kit/actions/app_menu.h"

namespace zyv::panels::menu {

MenuRowSource table_menu_rows() {
    MenuRowSource s;
    s.menu = [](std::size_t menu) {
        std::vector<MenuPanelRow> out;
        const auto menus = panel_kit::app_menu_table();
        if (menu >= menus.size()) return out;
        // Headings advance it too, so `item` equals the row's index in the drawn list: a heading
        // at 0 puts the next action at 1.
        std::size_t position = 0;
        for (const auto& item : menus[menu].items) {
            MenuPanelRow row;
            row.kind = item.kind == panel_kit::MenuItemKind::heading  ? MenuPanelRow::Kind::heading
                       : item.kind == panel_kit::MenuItemKind::action ? MenuPanelRow::Kind::action
                                                                      : MenuPanelRow::Kind::submenu;
            row.label = i18n::tr(item.label);
            row.icon = std::string(item.icon);
            row.item = position;
            row.object_name = "menu-entry-" + std::to_string(position);
            ++position;
            out.push_back(std::move(row));
        }
        return out;
    };
    // Submenu rows still open, but onto an empty popup with no caption.
    s.popup = [](std::size_t, std::size_t) { return std::vector<MenuPanelRow>{}; };
    s.group = [](std::size_t, std::size_t, std::size_t) { return std::vector<MenuPanelRow>{}; };
    s.empty_caption = [](std::size_t, std::size_t) { return std::optional<std::string>{}; };
    return s;
}

std::vector<std::string> menu_titles() {
    std::vector<std::string> out;
    for (const auto& m : panel_kit::app_menu_table()) out.push_back(i18n::tr(m.title));
    return out;
}

}  // namespace zyv::panels::menu
