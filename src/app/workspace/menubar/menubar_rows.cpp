// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspace/menubar/menubar_rows.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/actions/action_targets.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/sleep_timer_menu.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_dialogs.h"
#include "app/workspaces/package_store.h"
#include "core/settings/preset_pools.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "panel_api/strip/strip_marks.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panels/catalog/panel_catalog.h"
#include "panels/catalog/plugin_groups.h"
#include "services/player/player.h"

namespace zyv::workspace {
namespace {

using panel_kit::AppMenuItem;
using panel_kit::MenuAction;
using panel_kit::MenuItemKind;
using Kind = MenuRowView::Kind;

// Null without a workspace or while its context has no player; `action_row` checks for that before
// each use.
services::Player* player_of(Workspace* w) {
    return w ? w->context().player.data() : nullptr;
}

// The default covers the plain commands. An action that `menu_action_checkable` accepts but that
// has no case here would show as permanently unchecked.
bool checked(MenuAction action) {
    switch (action) {
        case MenuAction::toggle_menubar: return core::hide_menubar();
        case MenuAction::toggle_decorations: return core::os_decorations();
        case MenuAction::toggle_design_mode: return core::design_mode();
        case MenuAction::toggle_art_theming: return design::art_theming();
        case MenuAction::toggle_post_shader: return core::window_shader_on();
        case MenuAction::toggle_quit_to_tray: return core::quit_to_tray();
        default: return false;
    }
}

// Starts from the table's static label and icon, then replaces them where the live state calls for
// another text. `position` is the index in the menu's table, not among the visible rows, so the
// object name of an entry stays the same when entries before it are hidden.
MenuRowView action_row(Workspace* w, const AppMenuItem& item, std::size_t position) {
    MenuRowView row;
    row.kind = Kind::action;
    row.item = position;
    row.object_name = "menu-entry-" + std::to_string(position);
    row.label = i18n::tr(item.label);
    row.icon = std::string(item.icon);
    services::Player* player = player_of(w);
    // The label names what a press will do, so a playing player turns the entry into pause.
    if (item.action == MenuAction::toggle_playback && player && player->is_playing()) {
        row.label = i18n::tr("menu-pause");
        row.icon = "icons/pause.svg";
    } else if (item.action == MenuAction::ab_repeat && player) {
        using AB = services::AbLoopState::Kind;
        // The label again names the next step: with no loop it offers to set A, with A armed to
        // set B, with the loop running to clear it. Without a player the table's own label stays.
        switch (player->ab_loop_state().kind) {
            case AB::Off: row.label = i18n::tr("playback-ab-set-a"); break;
            case AB::ArmedAt: row.label = i18n::tr("playback-ab-set-b"); break;
            case AB::Running: row.label = i18n::tr("playback-ab-clear"); break;
        }
    } else if (item.action == MenuAction::sleep && item.choice == 0) {
        // Only choice 0 of the sleep entries shows the time left. The text is fixed when the row
        // is built, so it follows the countdown only as far as the rows are built again.
        row.label = sleep_off_label(player ? player->sleep_timer_remaining() : std::nullopt);
    }
    // An action may have no key, and a key may have no printable label; the hint is empty in the
    // second case and untouched in the first.
    if (auto key = panel_kit::menu_action_key_name(item.action, item.choice))
        row.hint = panel_kit::shortcut_label(*key).value_or(std::string());
    row.checked = panel_kit::menu_action_checkable(item.action) && checked(item.action);
    const panel_kit::MenubarCommand command{item.action, item.choice, {}};
    row.enabled = menubar_command_available(command);
    if (!row.enabled) row.tooltip = i18n::tr(app_actions::kNotBuiltHint);
    // The command is captured by value and the workspace arrives at press time, so the row keeps
    // no pointer to the workspace it was built for.
    row.run = [command](Workspace& ws) { run_menubar_command(ws, command); };
    return row;
}

// Matches on the untranslated message id, so the language doesn't matter. Experimental groups are
// asked for whatever `env` says, because `menu_rows` has already left out their entries while the
// flag is off. Null when no group matches.
const panels::CatalogGroup* group_named(std::string_view label, const MenubarEnv& env) {
    for (const panels::CatalogGroup* g : panels::catalog_menu_groups(true, env.plugins_enabled))
        if (g->label == label) return g;
    return nullptr;
}

MenuRowView panel_row(const panels::CatalogItem& item, bool own_window, std::size_t index) {
    MenuRowView row;
    row.label = i18n::tr(item.label);
    row.icon = std::string(item.icon);
    row.object_name = "panel-" + std::string(item.kind);
    row.item = index;
    row.badge = item.audio_badge();
    row.enabled = item.built();
    if (!row.enabled) row.tooltip = i18n::tr(app_actions::kNotBuiltHint);
    // An owned copy of the kind, so the press handler doesn't depend on the catalogue item's
    // storage.
    const std::string kind(item.kind);
    // Where the panel goes is decided while building, so each row carries just one of the two
    // handlers.
    if (own_window)
        row.run = [kind](Workspace& w) { open_catalog_panel_window(w, kind); };
    else
        row.run = [kind](Workspace& w) { add_catalog_panel(w, kind); };
    return row;
}

// The icon of the panel kind stored in the preset. A preset that isn't an object, has no text
// under `panel_name`, or names a kind the catalogue doesn't know gets the generic copy icon.
std::string preset_icon(const core::PanelPreset& preset) {
    if (preset.panel.is_object()) {
        auto kind = preset.panel.find("panel_name");
        if (kind != preset.panel.end() && kind->is_string())
            if (const auto* item = panels::panel_catalog_item(kind->get<std::string>()))
                return std::string(item->icon);
    }
    return "icons/copy.svg";
}

// Global presets first, then the workspace package's.
std::vector<MenuRowView> preset_rows(bool own_window) {
    // One load serves both pools, so the two halves of the list come from the same state of the
    // settings.
    const core::Settings settings = core::load_settings();
    std::vector<MenuRowView> out;
    auto add = [&](const std::vector<core::PanelPreset>& pool, bool global) {
        for (const auto& preset : pool) {
            MenuRowView row;
            row.label = preset.name;
            row.icon = preset_icon(preset);
            // The count runs on across both pools: with two global presets and three of the
            // workspace, the latter are `preset-2` to `preset-4`.
            row.object_name = "preset-" + std::to_string(out.size());
            row.item = out.size();
            // The row holds the pool and the name, not the panel's data; the `global` flag tells
            // apart presets of the same name in the two pools.
            row.run = [global, name = preset.name, own_window](Workspace& w) {
                add_preset_panel(w, global, name, own_window);
            };
            out.push_back(std::move(row));
        }
    };
    add(core::global_panel_presets(settings), true);
    add(core::workspace_panel_presets(settings), false);
    return out;
}

std::vector<MenuRowView> plugin_rows(bool own_window) {
    const auto groups = panels::plugin_catalog_groups();
    std::vector<MenuRowView> out;
    for (const auto& entry : panels::plugin_panel_menu_entries(groups)) {
        MenuRowView row;
        row.label = entry.label.value_or(entry.group_label);
        // An entry without a label of its own already shows the group's name as its label, so the
        // trail is filled only when the two differ in source; otherwise the name would appear
        // twice.
        if (entry.label) {
            row.trail = entry.group_label;
            row.trail_faint = true;
        }
        row.icon = std::string(entry.icon);
        row.object_name = "plugin-panel-" + std::to_string(out.size());
        row.item = out.size();
        row.run = [plugin = entry.plugin_id, name = entry.preset_name, own_window](Workspace& w) {
            add_declared_panel(w, plugin, name, own_window);
        };
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<MenuRowView> layout_rows(const AppMenuItem& item) {
    std::vector<MenuRowView> out;
    // Copied out so that the handlers below capture a plain number instead of a reference to the
    // table item.
    const int mode = item.mode;
    if (item.with_new) {
        MenuRowView row;
        row.label = i18n::tr("menu-new-ellipsis");
        row.icon = "icons/plus.svg";
        row.object_name = "menu-new";
        row.run = [](Workspace& w) { open_save_layout_dialog(w); };
        out.push_back(std::move(row));
    }
    for (const auto& layout : core::load_settings().look.bundle.layouts) {
        MenuRowView row;
        row.label = layout.name;  // a stored name, never a message id
        row.icon = "icons/layout-dashboard.svg";
        // Counts the rows so far, including the New row: the first layout is `layout-1` when
        // `with_new` is set and `layout-0` when it isn't.
        row.object_name = "layout-" + std::to_string(out.size());
        row.run = [name = layout.name, mode](Workspace& w) { open_layout_dialog(w, name, mode); };
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<MenuRowView> workspace_rows(const AppMenuItem& item) {
    std::vector<MenuRowView> out;
    // Mode 1 applies the chosen package; any other mode overwrites it.
    const bool apply = item.mode == 1;
    if (item.with_new) {
        MenuRowView row;
        row.label = i18n::tr("menu-new-ellipsis");
        row.icon = "icons/plus.svg";
        row.object_name = "menu-new";
        row.run = [](Workspace& w) { open_save_workspace_dialog(w); };
        out.push_back(std::move(row));
    }
    for (const auto& entry : workspaces::list_workspaces()) {
        if (!apply && entry.builtin) continue;  // only user packages are overwritten
        MenuRowView row;
        // The title is only for display; the handlers below identify the package by `name`.
        row.label = entry.title;
        row.icon = "icons/gallery-horizontal-end.svg";
        row.object_name = "package-" + std::to_string(out.size());
        if (entry.builtin) row.trail = i18n::tr("menu-workspace-builtin-tag");
        if (apply)
            row.run = [name = entry.name](Workspace& w) { open_workspace_apply(w, name); };
        else
            row.run = [name = entry.name](Workspace& w) {
                open_overwrite_workspace_dialog(w, name);
            };
        out.push_back(std::move(row));
    }
    return out;
}

// New Window from Panel: its groups, each opening a list of panels.
struct PanelWindowGroup {
    std::string label;
    std::string icon;
    std::function<std::vector<MenuRowView>()> rows;
};
// The order of this list is a contract: `submenu_rows` numbers its rows by it and `nested_rows`
// builds it again and looks up the same number. With presets saved, they are group 0 and the first
// catalogue group is 1; without any, that catalogue group is 0. Both calls therefore need the same
// `env` and the same presets.
std::vector<PanelWindowGroup> panel_window_groups(const MenubarEnv& env) {
    std::vector<PanelWindowGroup> out;
    // The presets are built here just to see whether there are any, so that the group is left out
    // instead of opening an empty list.
    if (!preset_rows(true).empty())
        out.push_back(
            {i18n::tr("menu-panels-presets"), "icons/copy.svg", [] { return preset_rows(true); }});
    for (const panels::CatalogGroup* g :
         panels::catalog_menu_groups(env.experimental, env.plugins_enabled)) {
        // The rows wait in a callback, so listing the groups doesn't build the panels of each one.
        out.push_back({i18n::tr(g->label), std::string(g->icon), [g] {
                           std::vector<MenuRowView> rows;
                           for (const auto& item : g->entries)
                               rows.push_back(panel_row(item, true, rows.size()));
                           return rows;
                       }});
    }
    if (env.plugin_groups)
        out.push_back({i18n::tr("panel-catalog-group-plugins"), "icons/plug.svg",
                       [] { return plugin_rows(true); }});
    return out;
}

// Checks both indices against the table; null lets the callers answer a stale or wrong position
// with an empty result.
const AppMenuItem* item_at(std::size_t menu, std::size_t item) {
    const auto menus = panel_kit::app_menu_table();
    if (menu >= menus.size() || item >= menus[menu].items.size()) return nullptr;
    return &menus[menu].items[item];
}

}  // namespace

MenubarEnv current_menubar_env() {
    MenubarEnv env;
    env.experimental = core::experimental();
    env.plugins_enabled = core::plugins_enabled();
    // True only with plugins on and at least one group declared; while plugins are off the groups
    // aren't even listed.
    env.plugin_groups = env.plugins_enabled && !panels::plugin_catalog_groups().empty();
    return env;
}

// Hidden entries are skipped, but `row.item` keeps the table index, which is what `submenu_rows`
// and `nested_rows` expect. If entry 2 of five is hidden, the third visible row has item 3, so a
// caller must pass `row.item` on and not the row's place in the list. An unknown menu gives no
// rows.
std::vector<MenuRowView> menu_rows(Workspace* workspace, std::size_t menu, const MenubarEnv& env) {
    std::vector<MenuRowView> out;
    const auto menus = panel_kit::app_menu_table();
    if (menu >= menus.size()) return out;
    const auto items = menus[menu].items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AppMenuItem& item = items[i];
        // The experimental mark counts for catalogue groups only; on other kinds of entry it has
        // no effect here.
        if (item.kind == MenuItemKind::catalog_group && item.experimental && !env.experimental)
            continue;
        if (item.kind == MenuItemKind::plugin_panels && !env.plugin_groups) continue;
        if (item.kind == MenuItemKind::heading) {
            MenuRowView row;
            row.kind = Kind::heading;
            row.label = i18n::tr(item.label);
            row.item = i;
            out.push_back(std::move(row));
        } else if (item.kind == MenuItemKind::action) {
            out.push_back(action_row(workspace, item, i));
        } else {
            // Every remaining kind opens a submenu. Its content isn't built here but by
            // `submenu_rows`, so this row has no handler.
            MenuRowView row;
            row.kind = Kind::submenu;
            row.label = i18n::tr(item.label);
            row.icon = std::string(item.icon);
            row.item = i;
            row.object_name = "menu-entry-" + std::to_string(i);
            // Panel kinds read short; plugin rows carry the plugin's name too.
            if (item.kind == MenuItemKind::catalog_group) row.submenu_width = 160;
            if (item.kind == MenuItemKind::plugin_panels) row.submenu_width = 200;
            out.push_back(std::move(row));
        }
    }
    return out;
}

// The workspace isn't needed to build these rows, since each handler receives it when run.
// Headings, actions and unknown positions give an empty list.
std::vector<MenuRowView> submenu_rows(Workspace*, std::size_t menu, std::size_t position,
                                      const MenubarEnv& env) {
    const AppMenuItem* item = item_at(menu, position);
    if (!item) return {};
    switch (item->kind) {
        case MenuItemKind::layouts: return layout_rows(*item);
        case MenuItemKind::workspaces: return workspace_rows(*item);
        case MenuItemKind::presets: return preset_rows(false);
        case MenuItemKind::plugin_panels: return plugin_rows(false);
        case MenuItemKind::catalog_group: {
            std::vector<MenuRowView> rows;
            if (const panels::CatalogGroup* g = group_named(item->label, env)) {
                // The catalogue group without the source browser while plugins are off.
                const panels::CatalogGroup& shown =
                    item->label == "panel-catalog-group-catalogue" && !env.plugins_enabled
                        ? panels::catalog_group_without_plugins()
                        : *g;
                for (const auto& entry : shown.entries)
                    rows.push_back(panel_row(entry, false, rows.size()));
            }
            return rows;
        }
        case MenuItemKind::panel_window: {
            std::vector<MenuRowView> rows;
            for (const auto& group : panel_window_groups(env)) {
                MenuRowView row;
                row.kind = Kind::submenu;
                row.label = group.label;
                row.icon = group.icon;
                row.object_name = "panel-window-group-" + std::to_string(rows.size());
                // The group's place in the list, taken before the row is added, is the `row`
                // argument that `nested_rows` needs.
                row.item = rows.size();
                rows.push_back(std::move(row));
            }
            return rows;
        }
        default: return {};
    }
}

// Only the panel window entry has a third level. `row` counts the groups of that submenu, unlike
// `position`, which is a table index. Just the chosen group's callback runs.
std::vector<MenuRowView> nested_rows(Workspace*, std::size_t menu, std::size_t position,
                                     std::size_t row, const MenubarEnv& env) {
    const AppMenuItem* item = item_at(menu, position);
    if (!item || item->kind != MenuItemKind::panel_window) return {};
    auto groups = panel_window_groups(env);
    if (row >= groups.size()) return {};
    return groups[row].rows();
}

// Doesn't look at whether the submenu really is empty; it only tells which text fits if it is. No
// value means that this kind of entry has no such caption.
std::optional<std::string_view> empty_submenu_caption_id(std::size_t menu, std::size_t position,
                                                         CaptionOwner owner) {
    const AppMenuItem* item = item_at(menu, position);
    if (!item) return std::nullopt;
    const bool bar = owner == CaptionOwner::menubar;
    switch (item->kind) {
        case MenuItemKind::layouts: return bar ? "menu-no-layouts" : "menu-panel-no-layouts";
        case MenuItemKind::workspaces:
            return bar ? "menu-no-workspaces" : "menu-panel-no-workspaces";
        case MenuItemKind::presets: return bar ? "menu-no-presets" : "menu-panel-no-presets";
        default: return std::nullopt;
    }
}

std::optional<std::string> empty_submenu_caption(std::size_t menu, std::size_t position,
                                                 CaptionOwner owner) {
    const auto id = empty_submenu_caption_id(menu, position, owner);
    if (!id) return std::nullopt;
    return i18n::tr(std::string(*id));
}

// The summary stays untouched during an activity or with nothing selected. Otherwise the selection
// follows in brackets: the translated count, then " / " and the duration if one is known, as in
// "summary (count / duration)". The bracket opened here is closed in the return.
std::string library_status_text(const std::string& summary, bool activity,
                                const std::optional<SelectionSummary>& selection) {
    if (activity || !selection || selection->count == 0) return summary;
    std::string text =
        summary + " (" + i18n::tr("status-count-selected", {{"count", double(selection->count)}});
    if (selection->duration_ms)
        text += " / " + panel_api::format_duration_ms(*selection->duration_ms);
    return text + ")";
}

// Takes seconds as a fraction and passes whole nanoseconds on, so 90.5 becomes 90,500,000,000; no
// value stays no value.
std::string sleep_off_row_label(std::optional<double> seconds_left) {
    if (!seconds_left) return sleep_off_label(std::nullopt);
    return sleep_off_label(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(*seconds_left)));
}

namespace {
constexpr double kEdge = 8.0;
// The lower bound is applied last, so it wins when the popup doesn't fit. In an extent of 800, a
// size of 200 wanted at 700 moves to 592; a size of 900 would give -108 and is put at 8, running
// over the far edge instead of the near one.
double keep_inside(double at, double size, double extent) {
    return std::max(kEdge, std::min(at, extent - size - kEdge));
}
}  // namespace

// Opens 30 below the anchor and slides up when the window is too short, even over the anchor: with
// the anchor at 0, a height of 300 and a window height of 320, it lands at 12 instead of 30.
PopupPlace dropdown_place(double anchor_x, double anchor_y, double width, double height,
                          double window_width, double window_height) {
    return PopupPlace{keep_inside(anchor_x, width, window_width),
                      keep_inside(anchor_y + 30.0, height, window_height), false};
}

PopupPlace side_place(double row_y, double parent_x, double parent_width, bool parent_left,
                      double width, double height, double window_width, double window_height) {
    // Once a parent has opened to the left, its child does too. Otherwise the side changes only if
    // the parent starts beyond 240 and fewer than 240 remain to its right: a parent at 500, 200
    // wide, flips in a window of 900 but not of 1000. The test uses the fixed 240, not the popup's
    // own width.
    const bool left =
        parent_left || (parent_x > 240.0 && window_width < parent_x + parent_width + 240.0);
    const double x = left ? parent_x - width : parent_x + parent_width;
    // Clamping can push the popup over its parent when neither side has room: a parent at 200, 200
    // wide, in a window of 500 keeps the right side, and a popup of 160 moves from 400 to 332. The
    // chosen side is returned along with the position.
    return PopupPlace{keep_inside(x, width, window_width),
                      keep_inside(row_y - 5.0, height, window_height), left};
}

}  // namespace zyv::workspace
