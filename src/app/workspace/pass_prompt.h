#pragma once
// Confirming the prompt shown before a long library pass starts: the worker
// count chosen for the passes that take one is stored, the pass starts, the
// window's list of workloads is counted again and the tasks window opens so
// the running pass is in view. UI thread.

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>

#include "services/passes/pass_status.h"

namespace zyv::services {
class Library;
}

namespace zyv::workspace {

/// The prompt a window holds while it asks before a pass.
struct PassPrompt {
    services::passes::PassKind kind = services::passes::PassKind::replaygain;
    /// Tempo: retry the tracks an earlier pass heard no beat in; sort names:
    /// also look up names that already file in Latin.
    bool option = false;
    /// Acoustic analysis, ReplayGain and tempo only.
    std::uint64_t workers = 4;
    QPointer<services::Library> catalogue;
};

/// What confirming does besides storing the worker count; the program's
/// defaults start the real passes and open the tasks window.
struct PassPromptActions {
    std::function<void(services::passes::PassKind, QPointer<services::Library>, bool option)> start;
    /// The host window counts its listed workloads again.
    std::function<void()> recount;
    /// Deferred: brings the running pass into view.
    std::function<void()> show_tasks;
    /// The host window draws again, without the prompt.
    std::function<void()> redraw;
};
PassPromptActions default_pass_prompt_actions(std::function<void()> recount,
                                              std::function<void()> redraw);

/// Takes the prompt out of `pending` and acts on it; nothing when none is
/// open.
void confirm_pass_prompt(std::optional<PassPrompt>& pending, const PassPromptActions& actions);

}  // namespace zyv::workspace
