// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/pass_prompt.h"

#include <QCoreApplication>
#include <QTimer>

#include "base/log.h"
#include "services/passes/acoustic_pass.h"
#include "services/passes/replaygain_pass.h"
#include "services/passes/romanize_pass.h"
#include "services/passes/unavailable_passes.h"

namespace zyv::workspace {

using services::passes::PassKind;

namespace {

// Hands the library on to the job of the chosen kind. The option reaches the tempo and sort-name
// jobs; for the other kinds it is dropped.
void start_pass(PassKind kind, QPointer<services::Library> catalogue, bool option) {
    namespace passes = services::passes;
    switch (kind) {
        case PassKind::acoustic: passes::run_embeddings_job(std::move(catalogue)); break;
        case PassKind::replaygain: passes::start_replaygain_job(std::move(catalogue)); break;
        case PassKind::tempo: passes::run_tempo_job(std::move(catalogue), option); break;
        case PassKind::sortnames: passes::start_sortnames_job(std::move(catalogue), option); break;
        case PassKind::romanize: passes::start_romanize_job(std::move(catalogue)); break;
    }
}

void show_tasks_window() {
    QTimer::singleShot(
        0, qApp, [] { base::log_warn("zyv::workspace", "the tasks window is not available yet"); });
}

}  // namespace

// The window supplies what concerns its own display, recounting and redrawing; starting the pass
// and showing the tasks are filled in from the functions above.
PassPromptActions default_pass_prompt_actions(std::function<void()> recount,
                                              std::function<void()> redraw) {
    return PassPromptActions{start_pass, std::move(recount), show_tasks_window, std::move(redraw)};
}

// Works on a local copy and empties the window's prompt before any callback runs, so a redraw no
// longer finds it and a second confirmation returns at the first line.
void confirm_pass_prompt(std::optional<PassPrompt>& pending, const PassPromptActions& actions) {
    if (!pending) return;
    const PassPrompt prompt = std::move(*pending);
    pending.reset();
    const std::uint64_t workers = prompt.workers;
    // The worker count is not an argument of the start callback, so storing it in the settings is
    // the one way it leaves this function, and that has to happen before the pass starts. Sort
    // names and romanizing store nothing.
    switch (prompt.kind) {
        case PassKind::acoustic:
            core::update_settings([&](core::Settings& s) { s.acoustic_workers = workers; });
            break;
        case PassKind::replaygain:
            core::update_settings([&](core::Settings& s) { s.replaygain_workers = workers; });
            break;
        case PassKind::tempo:
            core::update_settings([&](core::Settings& s) { s.tempo_workers = workers; });
            break;
        case PassKind::sortnames:
        case PassKind::romanize: break;
    }
    // A caller may leave any of the callbacks empty; calling an empty std::function would throw,
    // hence the test before each.
    if (actions.start) actions.start(prompt.kind, prompt.catalogue, prompt.option);
    if (actions.recount) actions.recount();
    if (actions.show_tasks) actions.show_tasks();
    if (actions.redraw) actions.redraw();
}

}  // namespace zyv::workspace
