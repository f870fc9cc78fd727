#pragma once
// The application's side of the acoustic analysis pass and of the tempo
// pass: whether a pass may start, its model, workers and save mode, its
// record in the pass slot while it runs, and what its end changes (pace,
// the vectors-available flag, the catalogue). Start, stop and the end run
// on the UI thread; the passes themselves on a background thread.

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "acoustic/pass.h"
#include "acoustic/tempo_pass.h"
#include "base/result.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::passes {

inline constexpr std::string_view kAcousticJobTarget = "zyv::embeddings";
inline constexpr std::string_view kTempoJobTarget = "zyv::tempo_job";

/// Starts the acoustic pass with the model in force, unless one runs or
/// acoustic analysis is switched off (then nothing happens).
void start_acoustic_job(QPointer<Library> catalogue);
/// Asks the running acoustic pass to stop; nothing when idle.
void cancel_acoustic_job();
/// The running acoustic pass's record; none when idle.
std::shared_ptr<acoustic::AnalysisProgress> active_acoustic_pass();
/// The error of the last acoustic pass that failed, until the next start.
std::optional<std::string> last_acoustic_pass_failure();

/// Starts the tempo pass (only the refused tracks with `include_refused`),
/// unless one runs or tempo analysis is switched off.
void start_tempo_job(QPointer<Library> catalogue, bool include_refused);
void cancel_tempo_job();
std::shared_ptr<acoustic::TempoProgress> active_tempo_pass();

/// The ends of the two passes, on the UI thread (exposed for tests).
void finish_acoustic_job(base::Result<acoustic::PassSummary> result,
                         const std::shared_ptr<acoustic::AnalysisProgress>& progress,
                         const std::string& model_id, std::uint64_t workers,
                         QPointer<Library> catalogue);
void finish_tempo_job(base::Result<std::uint64_t> result,
                      const std::shared_ptr<acoustic::TempoProgress>& progress,
                      std::uint64_t workers, QPointer<Library> catalogue);

/// Makes "acoustic" and "tempo" startable through the pass starters
/// (tasks.start, the pass prompt) and their estimates timeable. Once, at
/// start-up.
void install_analysis_pass_starters();

}  // namespace zyv::services::passes
