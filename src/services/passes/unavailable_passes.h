#pragma once
// The passes whose engines this build does not have yet: acoustic vectors,
// tempo estimation and the online sort-name look-ups. Their starts say so in
// the log and leave the slot empty; their counts and the model choice are real.

#include <QPointer>

#include <functional>
#include <string>
#include <string_view>

#include "core/settings/settings.h"
#include "services/passes/pass_status.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::passes {

/// The id of the acoustic model in force ("dsp-timbre-1" unless another is chosen).
std::string active_acoustic_model();
/// A catalogue model's name, a custom model file's stem, else the id itself.
std::string model_display_name(std::string_view model, const core::Settings& settings);

/// Raises the stop flag of the running acoustic run; nothing when idle.
void stop_acoustic_pass();

/// The start operation of a pass whose engine comes with another subsystem,
/// installed by it. `option` is retry_refused for tempo and scope_all for sort
/// names; the acoustic pass ignores it.
using PassStarter = std::function<void(QPointer<Library> catalogue, bool option)>;
void install_pass_starter(PassKind kind, PassStarter start);
/// Whether this build can run the pass: ReplayGain and romanisation always;
/// the others once their starter is installed.
bool pass_available(PassKind kind);

/// Start operations; each does nothing while its pass runs, and only logs that
/// the pass is not available while no starter is installed. UI thread.
void run_embeddings_job(QPointer<Library> catalogue);
void run_tempo_job(QPointer<Library> catalogue, bool retry_refused);
/// `scope_all` false looks up only names not written in Latin letters.
void start_sortnames_job(QPointer<Library> catalogue, bool scope_all);

}  // namespace zyv::services::passes
