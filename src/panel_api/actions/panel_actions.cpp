/*
 * Copies each table entry into strings of its own and hands them to the action registry.
 */
#include "panel_api/actions/panel_actions.h"

#include <string>

#include "panel_kit/actions/action_registry.h"

namespace zyv::panel_api {

void register_panel_actions() {
    for (const auto& a : kPanelActions)
        panel_kit::register_action({std::string(a.name), std::string(a.documentation)});
}

}  // namespace zyv::panel_api
