/*
 * Builds two callbacks and hands both to the chrome panels in one call: one turns a window's
 * object into facts and toggles, the other turns it into a source of menu rows. Both hold the
 * workspace through a QPointer, so their closures notice a closed window when they run. The rows
 * come from the menubar code, are converted one by one, and then have object names and check marks
 * adjusted by looking up the same positions in the application menu table.
 */
#include "app/workspace/chrome_hooks.h"

#include <QPointer>

#include "app/startup/display_session.h"
#include "app/workspace/menubar/menubar_rows.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "core/settings/preset_pools.h"
#include "core/store/settings_store.h"
#include "panel_kit/actions/app_menu.h"
#include "panels/chrome_kinds.h"

namespace zyv::workspace {
namespace {

// The menu panel names a submenu row by what it opens; the menubar calls
// them all "menu-entry".
void name_submenu_row(panels::menu::MenuPanelRow& row, panel_kit::MenuItemKind kind) {
    // Submenu kinds other than these three leave the pointer null, and the row keeps the object
    // name it was converted with. A catalogue group at item 4 becomes "menu-group-4".
    const char* name = kind == panel_kit::MenuItemKind::catalog_group ? "menu-group-"
                       : kind == panel_kit::MenuItemKind::layouts     ? "menu-layouts-"
                       : kind == panel_kit::MenuItemKind::workspaces  ? "menu-workspaces-"
                                                                      : nullptr;
    if (name) row.object_name = name + std::to_string(row.item);
}

// The group rows of New Window from Panel keep their numbers whether or not
// the Presets row leads them: the catalogue groups count from 1.
void number_panel_window_groups(std::vector<panels::menu::MenuPanelRow>& rows) {
    const core::Settings settings = core::load_settings();
    // A preset in either pool counts as the Presets row being there. The numbering holds only
    // while the code that builds the rows decides on that row in the same way.
    const bool presets = !core::global_panel_presets(settings).empty() ||
                         !core::workspace_panel_presets(settings).empty();
    // With presets the leading row is item 0 and the first catalogue group item 1, so it gets
    // number 1. Without them that group is item 0, and the added 1 gives it the same number.
    for (auto& row : rows)
        row.object_name = "panel-window-group-" + std::to_string(row.item + (presets ? 0 : 1));
}

// The QPointer comes by value because the row's closure keeps its own copy for as long as the row
// lives.
panels::menu::MenuPanelRow panel_row(const MenuRowView& view, QPointer<Workspace> ws) {
    using K = panels::menu::MenuPanelRow::Kind;
    panels::menu::MenuPanelRow row;
    // Whatever is not an action, heading or submenu ends up as a caption.
    row.kind = view.kind == MenuRowView::Kind::action    ? K::action
               : view.kind == MenuRowView::Kind::heading ? K::heading
               : view.kind == MenuRowView::Kind::submenu ? K::submenu
                                                         : K::caption;
    row.label = view.label;
    row.icon = view.icon;
    row.hint = view.hint;
    row.trail = view.trail;
    row.checked = view.checked;
    row.badge = view.badge;
    row.enabled = view.enabled;
    row.object_name = view.object_name;
    row.item = view.item;
    // A row without an action keeps an empty `run`. The action is copied because the views are
    // temporaries, gone when the row is chosen; the workspace is tested at that moment because its
    // window may have closed since the row was drawn.
    if (view.run)
        row.run = [run = view.run, ws] {
            if (ws) run(*ws);
        };
    return row;
}

std::vector<panels::menu::MenuPanelRow> panel_rows(const std::vector<MenuRowView>& views,
                                                   const QPointer<Workspace>& ws) {
    std::vector<panels::menu::MenuPanelRow> out;
    out.reserve(views.size());
    for (const auto& v : views) out.push_back(panel_row(v, ws));
    return out;
}

}  // namespace

void install_chrome_hooks() {
    auto hooks = [](QObject* object) {
        panels::WindowHooks h;
        QPointer<Workspace> ws = qobject_cast<Workspace*>(object);
        // An object that is no Workspace, null included, gets hooks without a notifier or
        // functions.
        if (!ws) return h;
        h.notifier = ws.data();
        // After the window has closed this returns default facts, which leave `workspace` as it
        // was constructed.
        h.facts = [ws] {
            panels::WindowFacts f;
            if (!ws) return f;
            f.workspace = true;
            f.active_layout = ws->active_layout_name();
            f.mini_layout = ws->mini_layout_name();
            f.pinned = ws->pinned();
            f.session_kind = startup::display_session_kind();
            f.window = ws->window_id();
            return f;
        };
        h.toggle_pin = [ws] {
            if (ws) toggle_pinned(*ws);
        };
        h.toggle_mini = [ws] {
            if (ws) toggle_mini_layout(*ws);
        };
        return h;
    };
    auto rows = [](QObject* object) -> std::shared_ptr<const panels::menu::MenuRowSource> {
        // Read at every draw: a panel built for no workspace, or for one
        // whose window has closed (a popped-out panel, a factory holding the
        // last window opened), reads and runs the rows of the workspace
        // window everything else without one acts on.
        auto target = [held = QPointer<Workspace>(qobject_cast<Workspace*>(object))] {
            return QPointer<Workspace>(held ? held.data() : first_workspace_window());
        };
        panels::menu::MenuRowSource s;
        s.menu = [target](std::size_t menu) {
            const QPointer<Workspace> ws = target();
            auto rows = panel_rows(menu_rows(ws.data(), menu, current_menubar_env()), ws);
            // The panel marks five toggles; the overlay shader's row stays
            // unmarked here even while the shader runs.
            const auto items = panel_kit::app_menu_table()[menu].items;
            for (auto& row : rows) {
                // `row.item` indexes the menu's item table. Rows whose index lies past its end
                // match no table item and stay as converted.
                if (row.item >= items.size()) continue;
                if (items[row.item].kind == panel_kit::MenuItemKind::action &&
                    items[row.item].action == panel_kit::MenuAction::toggle_post_shader)
                    row.checked = false;
                if (row.kind == panels::menu::MenuPanelRow::Kind::submenu)
                    name_submenu_row(row, items[row.item].kind);
            }
            return rows;
        };
        s.popup = [target](std::size_t menu, std::size_t item) {
            const QPointer<Workspace> ws = target();
            auto rows = panel_rows(submenu_rows(ws.data(), menu, item, current_menubar_env()), ws);
            const auto menus = panel_kit::app_menu_table();
            // Only the panel window submenu is renumbered. Both indices are checked before the
            // table is read, so a pair outside it keeps its names.
            if (menu < menus.size() && item < menus[menu].items.size() &&
                menus[menu].items[item].kind == panel_kit::MenuItemKind::panel_window)
                number_panel_window_groups(rows);
            return rows;
        };
        // One level deeper than `popup`: `row` picks a row within the submenu. These rows keep
        // their converted names.
        s.group = [target](std::size_t menu, std::size_t item, std::size_t row) {
            const QPointer<Workspace> ws = target();
            return panel_rows(nested_rows(ws.data(), menu, item, row, current_menubar_env()), ws);
        };
        s.empty_caption = [](std::size_t menu, std::size_t item) {
            return empty_submenu_caption(menu, item, CaptionOwner::menu_panel);
        };
        return std::make_shared<const panels::menu::MenuRowSource>(std::move(s));
    };
    panels::set_chrome_makers(hooks, rows);
}

}  // namespace zyv::workspace
