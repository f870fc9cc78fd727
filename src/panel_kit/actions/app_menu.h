#pragma once
// The application menu: six menus of fixed actions, headings and submenu
// openers, shared by the menubar and the menu panel; the closed set of menu
// actions with their keymap names, labels and command identifiers; and the
// rows keyboard navigation walks. Constant data and pure functions; any
// thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_kit {

/// The 41 menu actions, numbered as stored.
enum class MenuAction : std::uint8_t {
    new_window = 0,
    new_empty_window,
    toggle_playback,
    stop_playback,
    ab_repeat,
    go_to_time,
    sleep,
    next_track,
    previous_track,
    open_settings,
    open_stats,
    open_health,
    open_power_search,
    open_quick_play,
    open_console,
    open_tasks,
    open_equalizer,
    rescan_library,
    measure_replaygain,
    analyze_tempo,
    build_acoustic,
    fill_sort_names,
    romanize_library,
    find_duplicates,
    tag_genres,
    open_signals,
    open_welcome,
    open_about,
    report_issue,
    open_discussions,
    open_chat,
    toggle_menubar,
    toggle_decorations,
    toggle_design_mode,
    toggle_art_theming,
    toggle_post_shader,
    import_workspace,
    add_panel,
    toggle_quit_to_tray,
    close_window,
    quit,
};
inline constexpr int kMenuActionCount = 41;

/// A menu action with its one parameter: the sleep choice (0 off, 1 to 4
/// for 15, 30, 60 and 90 minutes) or the panel kind of add_panel.
struct MenubarCommand {
    MenuAction action = MenuAction::new_window;
    std::uint8_t choice = 0;
    std::string kind;
    bool operator==(const MenubarCommand&) const = default;
};

/// The keymap id whose key the menu shows beside the action; none for the
/// timed sleep choices and add_panel.
std::optional<std::string_view> menu_action_key_name(MenuAction action, std::uint8_t choice);
/// The action's label message ("menu-settings"); empty for add_panel.
std::string_view menu_action_label_id(MenuAction action, std::uint8_t choice);
/// Seconds of a sleep choice; none for 0 (off) and out-of-range choices.
std::optional<int> sleep_choice_seconds(std::uint8_t choice);
/// Whether the menubar draws a check mark on the action while its flag is on.
bool menu_action_checkable(MenuAction action);

/// Whether a panel kind can be named by "panel:"; the catalogue answers.
using PanelKindLookup = std::function<bool(std::string_view kind)>;
/// The command an identifier names ("next", "sleep:30", "panel:spectrum");
/// exact text only. None for anything else, and for "panel:" with a kind
/// the lookup does not know.
std::optional<MenubarCommand> parse_command_id(std::string_view id, const PanelKindLookup& kinds);
/// The identifier of a command, for the commands that have one.
std::optional<std::string> command_id(const MenubarCommand& command);

// ---- the six menus

enum class MenuItemKind : std::uint8_t {
    action,
    heading,
    catalog_group,
    layouts,
    presets,
    panel_window,
    plugin_panels,
    workspaces,
};

struct AppMenuItem {
    MenuItemKind kind = MenuItemKind::action;
    std::string_view label;  // message id
    std::string_view icon;
    MenuAction action = MenuAction::new_window;
    std::uint8_t choice = 0;
    /// Layouts: 0 new window, 1 save, 2 apply. Workspaces: 1 apply, 0 save.
    std::uint8_t mode = 0;
    /// The submenu starts with "menu-new-ellipsis".
    bool with_new = false;
    /// Catalogue groups: the group's message id, which names it.
    bool experimental = false;
};

struct AppMenu {
    std::string_view title;  // message id
    std::span<const AppMenuItem> items;
};

/// The six menus in menubar order.
std::span<const AppMenu> app_menu_table();

/// What the rows depend on besides the table.
struct MenuRowEnv {
    bool experimental = false;
    /// At least one plugin source is loaded (and plugins are enabled).
    bool plugin_groups = false;
};

/// One row keyboard navigation can focus.
struct AppMenuRow {
    enum class Kind : std::uint8_t { action, submenu };
    Kind kind = Kind::action;
    /// Position of the row's item in its menu, headings counted.
    std::size_t item = 0;
    const AppMenuItem* source = nullptr;
};

/// The focusable rows of a menu in order; empty above 5.
std::vector<AppMenuRow> application_menu_entries(std::size_t menu, const MenuRowEnv& env);
/// The index among a menu's drawn children of the item at `position`.
std::size_t menu_child_index(std::size_t menu, std::size_t position, const MenuRowEnv& env);

/// Access letters of the six titles as translated: one per title, the first
/// alphanumeric character whose lower-case form no earlier title took.
struct Mnemonic {
    std::size_t offset = 0;  // bytes into the title
    std::size_t length = 0;  // bytes of the character, 0 with no letter
    std::string letter;      // lower case; empty when the title has none
};
std::vector<Mnemonic> menu_mnemonics(const std::vector<std::string>& titles);

}  // namespace zyv::panel_kit
