/*
 * Registers the action that toggles the prompt on the workspace handed to it; a null workspace is
 * ignored.
 */
#include "app/quick_play/quick_play_target.h"

#include "app/actions/action_targets.h"
#include "app/workspace/workspace.h"

namespace zyv::quick_play {

void install_quick_play_target() {
    app_actions::install_action_target("zyv::OpenQuickPlay", [](workspace::Workspace* w) {
        if (w) w->toggle_quick_play();
    });
}

}  // namespace zyv::quick_play
