/*
 * Puts the two match-cycling actions in the registry behind a plain static flag, which is why
 * calls must stay on one thread.
 */
#include "panel_kit/nav/type_ahead_actions.h"

#include "i18n/messages.h"
#include "panel_kit/actions/action_registry.h"

namespace zyv::panel_kit {

void register_type_ahead_actions() {
    static bool done = false;
    if (done) return;
    done = true;
    register_action({kTypeAheadNext, i18n::tr("keymap-type-ahead-next.description")});
    register_action({kTypeAheadPrev, i18n::tr("keymap-type-ahead-prev.description")});
}

}  // namespace zyv::panel_kit
