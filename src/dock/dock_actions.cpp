/*
 * Copies each row of kDockActions into owned strings and passes it to the kit's registry.
 */
#include "dock/dock_actions.h"

#include <string>

#include "panel_kit/actions/action_registry.h"

namespace zyv::dock {

void register_dock_actions() {
    for (const auto& a : kDockActions)
        panel_kit::register_action({std::string(a.name), std::string(a.documentation)});
}

}  // namespace zyv::dock
