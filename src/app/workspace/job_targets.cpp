/*
 * Connects the library job actions to what they open: a prompt for each pass in the table, and a
 * window each for duplicates and genre tagging.
 */
#include "app/workspace/job_targets.h"

#include "app/actions/action_targets.h"
#include "app/duplicates/duplicates_window.h"
#include "app/genre_tagger/genre_tagger_window.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/workspace/workspace.h"

namespace zyv::workspace {

void install_library_job_targets() {
    // The kind is copied into each handler, which outlives the loop. Without a workspace the
    // handlers do nothing.
    for (const PassAction& pass : kPassActions)
        app_actions::install_action_target(pass.action, [kind = pass.kind](Workspace* w) {
            // The tempo retry and the sort-name scope start off; the prompt flips them.
            if (w) w->pass_prompt()->open_prompt(kind, false);
        });
    app_actions::install_action_target("zyv::FindDuplicates", [](Workspace* w) {
        if (w) duplicates::open_duplicates_window(w->context());
    });
    app_actions::install_action_target("zyv::TagGenres", [](Workspace* w) {
        if (w) genre_tagger::open_genre_tagger(w->context());
    });
}

}  // namespace zyv::workspace
