/*
 * Fills the kit's action registry at start-up from the panel framework, the dock, the keymap
 * table, the menu command and the fixed bindings. A name keeps its first registration, so the
 * order of the steps decides whose documentation stays.
 */
#include "app/actions/app_actions.h"

#include <string>

#include "app/keymap/keymap_table.h"
#include "dock/dock_actions.h"
#include "panel_api/actions/panel_actions.h"
#include "panel_kit/actions/action_registry.h"

namespace zyv::app_actions {

void register_app_actions() {
    // Theirs first: they carry the documentation of the shared ones.
    panel_api::register_panel_actions();
    dock::register_dock_actions();
    // Rows carry no documentation, so a shared name registered here before the two calls above
    // would lose its text.
    for (const keymap::KeymapRow& row : keymap::keymap_table())
        panel_kit::register_action({.name = std::string(row.action), .documentation = {}});
    panel_kit::register_action(
        {.name = std::string(kMenuCommand),
         .documentation =
             "Run one row of the application menu, named by its command text: a menu action's "
             "identifier (\"next\", \"sleep:30\", \"panel:spectrum\") or a submenu pick "
             "(\"layout-apply:<name>\", \"workspace-save:<name>\", \"panel-preset:<name>\", "
             "\"plugin-panel:<plugin>/<panel>\", \"panel-window:<kind>\"). Only code builds it.",
         .buildable = false});
    for (const keymap::FixedBinding& f : keymap::fixed_bindings())
        panel_kit::register_action({.name = std::string(f.action), .documentation = {}});
}

}  // namespace zyv::app_actions
