#pragma once
// The rows the menubar draws, built when a level opens: the open menu with
// its headings, a submenu (layouts, packages, presets, catalogue groups,
// plugin panels, the panel-window groups) and the second level of New
// Window from Panel. Each row carries what choosing it does, so the mouse
// and the keyboard run the same thing. UI thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/workspace/menubar/menu_nav.h"
#include "panel_kit/actions/app_menu.h"

namespace zyv::workspace {

class Workspace;

struct MenuRowView {
    enum class Kind : std::uint8_t { action, heading, submenu, caption };
    Kind kind = Kind::action;
    std::string label;  // translated, or a stored name as written
    std::string icon;
    std::string hint;          // the shortcut, or empty
    std::string trail;         // a caption at the end ("Built-in", a plugin's name)
    bool trail_faint = false;  // a plugin's name reads fainter than a tag
    std::string tooltip;
    bool checked = false;
    bool enabled = true;
    bool badge = false;  // the audio badge of shader-driven kinds
    /// Submenu openers: the least width of the list they open.
    int submenu_width = 180;
    /// The drawn item's objectName ("menu-entry-5", "panel-window-group-2").
    std::string object_name;
    /// Entries: the item's position in its menu.
    std::size_t item = 0;
    /// What choosing it does; empty for headings and captions.
    std::function<void(Workspace&)> run;
    bool focusable() const { return kind == Kind::action || kind == Kind::submenu; }
};

/// What the rows read besides the workspace.
struct MenubarEnv {
    bool experimental = false;
    bool plugins_enabled = false;
    bool plugin_groups = false;
    panel_kit::MenuRowEnv nav_env() const { return {experimental, plugin_groups}; }
    bool operator==(const MenubarEnv&) const = default;
};
MenubarEnv current_menubar_env();

/// Every drawn row of menu 0..5, headings included.
std::vector<MenuRowView> menu_rows(Workspace* workspace, std::size_t menu, const MenubarEnv& env);
/// The focusable rows of the submenu of item `item` (captions are left out).
std::vector<MenuRowView> submenu_rows(Workspace* workspace, std::size_t menu, std::size_t item,
                                      const MenubarEnv& env);
/// The second level opened from row `row` of that submenu.
std::vector<MenuRowView> nested_rows(Workspace* workspace, std::size_t menu, std::size_t item,
                                     std::size_t row, const MenubarEnv& env);
/// Which menu a submenu opens in: the menubar and the menu panel name the
/// caption of an empty one apart.
enum class CaptionOwner : std::uint8_t { menubar, menu_panel };
/// The message id of the caption a submenu shows when it has no row
/// ("menu-no-layouts" in the menubar, "menu-panel-no-layouts" in the menu
/// panel); none for a submenu that is not a list of layouts, presets or
/// workspaces.
std::optional<std::string_view> empty_submenu_caption_id(std::size_t menu, std::size_t item,
                                                         CaptionOwner owner);
/// That caption's text.
std::optional<std::string> empty_submenu_caption(std::size_t menu, std::size_t item,
                                                 CaptionOwner owner = CaptionOwner::menubar);

/// The selection the status label mentions: how many tracks, and their
/// total length when every one is known.
struct SelectionSummary {
    std::size_t count = 0;
    std::optional<std::uint64_t> duration_ms;
};
/// The library status label: the catalogue's summary, with the selection
/// in parentheses while no activity runs ("1,204 tracks (3 selected /
/// 1:02:05)").
std::string library_status_text(const std::string& summary, bool activity,
                                const std::optional<SelectionSummary>& selection);

/// The label of the sleep entry that clears the timer, for `seconds_left`.
std::string sleep_off_row_label(std::optional<double> seconds_left);

/// Popup placement in window pixels, kept 8 px inside the window.
struct PopupPlace {
    double x = 0;
    double y = 0;
    bool opens_left = false;
};
/// Under a title or the menu button: 30 px below its top, at its left edge.
PopupPlace dropdown_place(double anchor_x, double anchor_y, double width, double height,
                          double window_width, double window_height);
/// Beside an opener row: 5 px above its top, to the right unless the popup
/// holding the row starts more than 240 px from the left edge and the
/// window is narrower than its x plus its width plus 240 (or its parent
/// opened to the left).
PopupPlace side_place(double row_y, double parent_x, double parent_width, bool parent_left,
                      double width, double height, double window_width, double window_height);

}  // namespace zyv::workspace
