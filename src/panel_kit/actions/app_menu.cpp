/*
 * Defines the application menus as compile-time tables and answers questions about them. One table
 * gives actions their keymap name, label and command identifier, a second holds the sleep choices,
 * and the item arrays arrange both into menus. Callers pass a menu index and an environment; the
 * functions filter the static items through item_shown and return rows or positions without
 * changing any state. Commands travel as text through parse_command_id and command_id, which read
 * the same tables in opposite directions. Mnemonics do not depend on the tables and are worked out
 * from the titles passed in.
 */
#include "panel_kit/actions/app_menu.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <set>

#include "base/utf8.h"

namespace zyv::panel_kit {
namespace {

using A = MenuAction;
using K = MenuItemKind;

// Empty text means the action has no such name, and a lookup must not match it. Sleep and
// add_panel commands get their identifiers elsewhere, from kSleep and the "panel:" prefix.
struct ActionText {
    std::string_view key_name;  // keymap id
    std::string_view label;     // message id
    std::string_view id;        // command identifier; empty: none
};

// Indexed by MenuAction.
constexpr std::array<ActionText, kMenuActionCount> kActions = {{
    {"new_window", "menu-new-window", "new-window"},
    {"new_empty_window", "menu-empty-window", "empty-window"},
    {"toggle_playback", "playback-item-play", ""},
    {"stop_playback", "playback-item-stop", "stop"},
    {"ab_repeat", "playback-item-ab-repeat", "ab-repeat"},
    {"go_to_time", "menu-go-to-time", "go-to-time"},
    {"sleep_off", "", ""},
    {"next_track", "playback-item-next", "next"},
    {"previous_track", "playback-item-previous", "previous"},
    {"open_settings", "menu-settings", ""},
    {"open_stats", "menu-stats", ""},
    {"open_health", "menu-health", "health"},
    {"open_power_search", "menu-power-search", "power-search"},
    {"open_quick_play", "menu-quick-play", "quick-play"},
    {"open_console", "menu-console", "console"},
    {"open_tasks", "menu-tasks", "tasks"},
    {"open_equalizer", "menu-equalizer", "equalizer"},
    {"rescan_library", "menu-rescan-library", "rescan-library"},
    {"measure_replaygain", "menu-measure-replaygain", "measure-replaygain"},
    {"analyze_tempo", "menu-analyze-tempo", "analyze-tempo"},
    {"build_acoustic", "menu-build-acoustic", "build-acoustic"},
    {"fill_sort_names", "menu-fill-sort-names", "fill-sort-names"},
    {"romanize_library", "menu-romanize-library", "romanize-library"},
    {"find_duplicates", "menu-find-duplicates", "find-duplicates"},
    {"tag_genres", "menu-tag-genres", "tag-genres"},
    {"open_signals", "menu-signals", "signals"},
    {"open_welcome", "menu-welcome", "welcome"},
    {"open_about", "menu-about", "about"},
    {"report_issue", "menu-report-issue", "report-issue"},
    {"open_discussions", "menu-discussions", "discussions"},
    {"open_chat", "menu-chat", "chat"},
    {"toggle_menubar", "menu-hide-menubar", "toggle-menubar"},
    {"toggle_decorations", "menu-os-decorations", "toggle-decorations"},
    {"toggle_design_mode", "menu-design-mode", ""},
    {"toggle_art_theming", "menu-song-theming", "toggle-art-theming"},
    {"toggle_post_shader", "menu-overlay-shader", "toggle-post-shader"},
    {"import_workspace", "menu-import-workspace", "import-workspace"},
    {"", "", ""},
    {"toggle_quit_to_tray", "menu-remain-in-tray", "toggle-quit-to-tray"},
    {"close_window", "menu-close", "close-window"},
    {"quit", "menu-exit", ""},
}};

struct SleepChoice {
    std::string_view label;
    std::string_view id;
    int seconds;
};
// The index is the choice number in menu items and commands. Off has to stay at 0, since
// menu_action_key_name and sleep_choice_seconds single it out by number. The seconds are the
// identifier's minutes times 60: 15 gives 900.
constexpr std::array<SleepChoice, 5> kSleep = {{
    {"playback-sleep-off", "sleep:off", 0},
    {"playback-sleep-15", "sleep:15", 900},
    {"playback-sleep-30", "sleep:30", 1800},
    {"playback-sleep-60", "sleep:60", 3600},
    {"playback-sleep-90", "sleep:90", 5400},
}};

constexpr AppMenuItem act(std::string_view label, std::string_view icon, MenuAction a,
                          std::uint8_t choice = 0) {
    return AppMenuItem{K::action, label, icon, a, choice, 0, false, false};
}
// The action slot is only filled with new_window here and in sub(), so code must look at the kind
// before it uses the action.
constexpr AppMenuItem heading(std::string_view label) {
    return AppMenuItem{K::heading, label, {}, A::new_window, 0, 0, false, false};
}
constexpr AppMenuItem sub(MenuItemKind kind, std::string_view label, std::string_view icon,
                          std::uint8_t mode = 0, bool with_new = false, bool experimental = false) {
    return AppMenuItem{kind, label, icon, A::new_window, 0, mode, with_new, experimental};
}

// Positions in this and the following arrays are handed out as indexes, so inserting an item
// shifts those after it.
constexpr AppMenuItem kApplication[] = {
    act("menu-settings", "icons/settings-2.svg", A::open_settings),
    heading("menu-section-tuning"),
    act("menu-equalizer", "icons/audio-lines.svg", A::open_equalizer),
    act("menu-signals", "icons/audio-waveform.svg", A::open_signals),
    heading("menu-section-app"),
    act("menu-tasks", "icons/list-checks.svg", A::open_tasks),
    act("menu-console", "icons/file-text.svg", A::open_console),
    act("menu-report-issue", "icons/bug.svg", A::report_issue),
    act("menu-discussions", "icons/messages-square.svg", A::open_discussions),
    act("menu-chat", "icons/hash.svg", A::open_chat),
    act("menu-welcome", "icons/info.svg", A::open_welcome),
    act("menu-about", "app/zyv-music.svg", A::open_about),
    heading("menu-section-session"),
    act("menu-exit", "icons/close.svg", A::quit),
};
constexpr AppMenuItem kLibrary[] = {
    act("menu-health", "icons/activity.svg", A::open_health),
    act("menu-power-search", "icons/search.svg", A::open_power_search),
    act("menu-quick-play", "icons/keyboard.svg", A::open_quick_play),
    act("menu-rescan-library", "icons/refresh-cw.svg", A::rescan_library),
    heading("menu-section-analyze"),
    act("menu-measure-replaygain", "icons/gauge.svg", A::measure_replaygain),
    act("menu-analyze-tempo", "icons/activity.svg", A::analyze_tempo),
    act("menu-build-acoustic", "icons/audio-waveform.svg", A::build_acoustic),
    act("menu-fill-sort-names", "icons/align-left.svg", A::fill_sort_names),
    act("menu-romanize-library", "icons/globe.svg", A::romanize_library),
    heading("menu-section-maintain"),
    act("menu-find-duplicates", "icons/copy.svg", A::find_duplicates),
    act("menu-tag-genres", "icons/tag.svg", A::tag_genres),
};
// The last argument of a sleep row is an index into kSleep, not a time: 2 is the 30 minute choice
// with 1800 seconds. Off is listed last but keeps index 0, so the order shown and the choice
// numbers differ.
constexpr AppMenuItem kPlayback[] = {
    act("playback-item-play", "icons/play.svg", A::toggle_playback),
    act("playback-item-stop", "icons/square.svg", A::stop_playback),
    act("playback-item-ab-repeat", "icons/move-horizontal.svg", A::ab_repeat),
    act("menu-go-to-time", "icons/clock.svg", A::go_to_time),
    heading("menu-section-sleep"),
    act("playback-sleep-15", "icons/moon.svg", A::sleep, 1),
    act("playback-sleep-30", "icons/moon.svg", A::sleep, 2),
    act("playback-sleep-60", "icons/moon.svg", A::sleep, 3),
    act("playback-sleep-90", "icons/moon.svg", A::sleep, 4),
    act("playback-sleep-off", "icons/clock.svg", A::sleep, 0),
    heading("menu-section-track"),
    act("playback-item-next", "icons/skip-forward.svg", A::next_track),
    act("playback-item-previous", "icons/skip-back.svg", A::previous_track),
    heading("menu-section-listening"),
    act("menu-stats", "icons/chart-pie.svg", A::open_stats),
};
constexpr AppMenuItem kWindow[] = {
    act("menu-new-window", "icons/plus.svg", A::new_window),
    act("menu-empty-window", "icons/square-dashed.svg", A::new_empty_window),
    sub(K::panel_window, "menu-new-window-from-panel", "icons/external-link.svg"),
    heading("menu-section-interface"),
    act("menu-hide-menubar", "icons/eye.svg", A::toggle_menubar),
    act("menu-os-decorations", "icons/app-window.svg", A::toggle_decorations),
    act("menu-song-theming", "icons/disc-3.svg", A::toggle_art_theming),
    act("menu-overlay-shader", "icons/blend.svg", A::toggle_post_shader),
    heading("menu-section-session"),
    act("menu-remain-in-tray", "icons/minimize-2.svg", A::toggle_quit_to_tray),
    act("menu-close", "icons/close.svg", A::close_window),
};
// The number is a mode that has to be read together with the kind: 1 goes with applying a
// workspace but with saving a layout. The flag after it, with_new, is true on the two save rows
// only.
constexpr AppMenuItem kWorkspace[] = {
    sub(K::workspaces, "menu-apply-workspace", "icons/gallery-horizontal-end.svg", 1, false),
    sub(K::workspaces, "menu-save-workspace", "icons/download.svg", 0, true),
    act("menu-import-workspace", "icons/upload.svg", A::import_workspace),
    heading("menu-section-layouts"),
    sub(K::layouts, "menu-new-window-from-layout", "icons/layout-dashboard.svg", 0, false),
    sub(K::layouts, "menu-save-layout", "icons/upload.svg", 1, true),
    sub(K::layouts, "menu-apply-layout", "icons/download.svg", 2, false),
};
constexpr AppMenuItem kPanels[] = {
    act("menu-design-mode", "icons/layout-dashboard.svg", A::toggle_design_mode),
    heading("menu-section-add"),
    sub(K::presets, "menu-panels-presets", "icons/copy.svg"),
    sub(K::catalog_group, "panel-catalog-group-application", "icons/app-window.svg"),
    sub(K::catalog_group, "panel-catalog-group-arrangement", "icons/layout-dashboard.svg"),
    sub(K::catalog_group, "panel-catalog-group-controls", "icons/sliders-horizontal.svg"),
    sub(K::catalog_group, "panel-catalog-group-catalogue", "icons/disc-3.svg"),
    sub(K::catalog_group, "panel-catalog-group-details", "icons/info.svg"),
    sub(K::catalog_group, "panel-catalog-group-visualizers", "icons/eye.svg"),
    sub(K::catalog_group, "panel-catalog-group-widgets", "icons/layout-grid.svg"),
    sub(K::catalog_group, "panel-catalog-group-experimental", "icons/flask-conical.svg", 0, false,
        true),
    sub(K::plugin_panels, "panel-catalog-group-plugins", "icons/plug.svg"),
};

// A menu's place here is the number that application_menu_entries and menu_child_index take: 0 is
// the application menu, 5 the panels menu. The arrays are static, so the item pointers in returned
// rows outlive the call.
constexpr AppMenu kMenus[] = {
    {"menu-application", kApplication}, {"menu-library", kLibrary},
    {"menu-playback", kPlayback},       {"menu-window", kWindow},
    {"menu-workspace", kWorkspace},     {"menu-panels", kPanels},
};

// Whether an item draws (and so counts) under the environment.
bool item_shown(const AppMenuItem& item, const MenuRowEnv& env) {
    // The experimental flag counts only for a catalogue group. Headings reach the final true,
    // which menu_child_index relies on to count them.
    if (item.kind == K::catalog_group && item.experimental) return env.experimental;
    if (item.kind == K::plugin_panels) return env.plugin_groups;
    return true;
}

}  // namespace

std::optional<std::string_view> menu_action_key_name(MenuAction action, std::uint8_t choice) {
    if (action == A::add_panel) return std::nullopt;
    // The timed choices share the action with off but have no key name, so they must not fall
    // through to the table row.
    if (action == A::sleep)
        return choice == 0 ? std::optional<std::string_view>("sleep_off") : std::nullopt;
    return kActions[std::size_t(action)].key_name;
}

std::string_view menu_action_label_id(MenuAction action, std::uint8_t choice) {
    if (action == A::sleep) return choice < kSleep.size() ? kSleep[choice].label : "";
    return kActions[std::size_t(action)].label;
}

std::optional<int> sleep_choice_seconds(std::uint8_t choice) {
    // Off is refused along with choices out of range because it is no duration: 2 gives 1800,
    // while 0 and 5 give none.
    if (choice == 0 || choice >= kSleep.size()) return std::nullopt;
    return kSleep[choice].seconds;
}

// An action not listed counts as not checkable, so a new toggle that shows a check mark has to be
// added here.
bool menu_action_checkable(MenuAction action) {
    switch (action) {
        case A::toggle_menubar:
        case A::toggle_decorations:
        case A::toggle_design_mode:
        case A::toggle_art_theming:
        case A::toggle_post_shader:
        case A::toggle_quit_to_tray: return true;
        default: return false;
    }
}

std::optional<MenubarCommand> parse_command_id(std::string_view id, const PanelKindLookup& kinds) {
    // The sleep row in kActions has no identifier, so the choice is recovered only here:
    // "sleep:30" gives choice 2.
    for (std::size_t i = 0; i < kSleep.size(); ++i)
        if (id == kSleep[i].id) return MenubarCommand{A::sleep, std::uint8_t(i), {}};
    constexpr std::string_view kPanel = "panel:";
    if (id.substr(0, kPanel.size()) == kPanel) {
        const std::string_view kind = id.substr(kPanel.size());
        // A bare "panel:" and an unset lookup are both refused before the lookup is called. An id
        // with this prefix never goes on to the action table.
        if (kind.empty() || !kinds || !kinds(kind)) return std::nullopt;
        return MenubarCommand{A::add_panel, 0, std::string(kind)};
    }
    // Without this, empty text would match the first row that has no identifier, toggle_playback.
    if (id.empty()) return std::nullopt;
    // The row number becomes the action: "stop" is found in row 3 and gives the action with that
    // value, so a misplaced row would run a different command.
    for (std::size_t i = 0; i < kActions.size(); ++i)
        if (kActions[i].id == id) return MenubarCommand{MenuAction(i), 0, {}};
    return std::nullopt;
}

// The inverse of parse_command_id: sleep choice 3 gives "sleep:60". Actions with an empty
// identifier, such as open_settings and quit, have no text form and give none.
std::optional<std::string> command_id(const MenubarCommand& command) {
    if (command.action == A::sleep) {
        if (command.choice >= kSleep.size()) return std::nullopt;
        return std::string(kSleep[command.choice].id);
    }
    if (command.action == A::add_panel) return "panel:" + command.kind;
    const std::string_view id = kActions[std::size_t(command.action)].id;
    if (id.empty()) return std::nullopt;
    return std::string(id);
}

std::span<const AppMenu> app_menu_table() {
    return kMenus;
}

// Headings and hidden items are left out, but each row keeps its index in the full table, so row
// number and index drift apart. In the playback menu a heading sits at index 4, so the fifth row
// carries index 5. An unknown menu gives no rows.
std::vector<AppMenuRow> application_menu_entries(std::size_t menu, const MenuRowEnv& env) {
    std::vector<AppMenuRow> rows;
    if (menu >= std::size(kMenus)) return rows;
    const auto items = kMenus[menu].items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AppMenuItem& item = items[i];
        if (item.kind == K::heading || !item_shown(item, env)) continue;
        rows.push_back(AppMenuRow{
            item.kind == K::action ? AppMenuRow::Kind::action : AppMenuRow::Kind::submenu, i,
            &item});
    }
    return rows;
}

// Counts the shown items before a table position. Unlike application_menu_entries it counts
// headings too, as they take up a child. In the panels menu the plugin row is at position 11: with
// the experimental group hidden its child index is 10, otherwise 11. A position past the end
// counts all shown items.
std::size_t menu_child_index(std::size_t menu, std::size_t position, const MenuRowEnv& env) {
    if (menu >= std::size(kMenus)) return 0;
    const auto items = kMenus[menu].items;
    std::size_t index = 0;
    for (std::size_t i = 0; i < position && i < items.size(); ++i)
        if (item_shown(items[i], env)) ++index;
    return index;
}

// Gives each title, in order, its first letter or digit that no earlier title took, so the order
// of titles decides the result: "File" takes f, then "Find" gets i at offset 1. Offset and length
// are in UTF-8 bytes, not characters.
std::vector<Mnemonic> menu_mnemonics(const std::vector<std::string>& titles) {
    std::vector<Mnemonic> out;
    std::set<char32_t> taken;
    for (const std::string& title : titles) {
        Mnemonic m;
        std::size_t offset = 0;
        bool found = false;
        while (offset < title.size()) {
            const std::size_t length = base::utf8::decode(title, offset).size;
            const QString text = QString::fromUtf8(title.data() + offset, qsizetype(length));
            const auto ucs = text.toUcs4();
            // Spaces and punctuation are passed over, and so are malformed bytes, which Qt decodes
            // to a replacement character that is no letter.
            if (ucs.size() == 1 && QChar::isLetterOrNumber(ucs[0])) {
                // The full lower case: a capital such as U+0130 lowers to two
                // characters, and the first is the letter a user types.
                const char32_t lower = text.toLower().toUcs4().value(0, ucs[0]);
                // Compared in lower case, so "F" and "f" count as the same key.
                if (!taken.count(lower)) {
                    taken.insert(lower);
                    m.offset = offset;
                    m.length = length;
                    m.letter = QString::fromUcs4(&lower, 1).toStdString();
                    found = true;
                    break;
                }
            }
            offset += length;
        }
        // With no free character left the range is empty at the end of the title: "F" after "File"
        // gets offset 1 and length 0.
        if (!found) {
            m.offset = title.size();
            m.length = 0;
        }
        // Added even when nothing was found, so that result and title keep the same index.
        out.push_back(std::move(m));
    }
    return out;
}

}  // namespace zyv::panel_kit
