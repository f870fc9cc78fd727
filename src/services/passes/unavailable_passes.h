#pragma once
// The passes whose engines come with other subsystems: acoustic vectors and
// tempo estimation (installed at start-up) and the online sort-name
// look-ups. A start without an installed engine says so in the log and
// leaves the slot empty.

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
