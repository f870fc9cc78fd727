#pragma once
// The rows the menu panel draws at each level, and what choosing one does.
// The workspace module fills the source with the rows its menubar draws,
// for a panel in any window; without it (this module's own tests) the
// table's rows show and run nothing. UI thread.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zyv::panels::menu {

struct MenuPanelRow {
    enum class Kind : std::uint8_t { action, heading, submenu, caption };
    Kind kind = Kind::action;
    std::string label;
    std::string icon;
    std::string hint;   // the shortcut
    std::string trail;  // "Built-in", a plugin's name
    bool checked = false;
    bool badge = false;
    bool enabled = true;
    std::string object_name;
    std::size_t item = 0;  // position in its menu, headings counted
    /// Choosing it; empty for rows that run nothing here.
    std::function<void()> run;
    bool focusable() const { return kind == Kind::action || kind == Kind::submenu; }
};

struct MenuRowSource {
    /// Every drawn row of menu 0..5.
    std::function<std::vector<MenuPanelRow>(std::size_t menu)> menu;
    /// The focusable rows of the popup of item `item`.
    std::function<std::vector<MenuPanelRow>(std::size_t menu, std::size_t item)> popup;
    /// The rows of the group opened from popup row `row`.
    std::function<std::vector<MenuPanelRow>(std::size_t menu, std::size_t item, std::size_t row)>
        group;
    /// The text an empty popup shows.
    std::function<std::optional<std::string>(std::size_t menu, std::size_t item)> empty_caption;
};

/// The six menus' rows from the table alone, choosing nothing.
MenuRowSource table_menu_rows();
/// The six titles, translated.
std::vector<std::string> menu_titles();

}  // namespace zyv::panels::menu
