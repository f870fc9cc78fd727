#pragma once
// The ReplayGain pass: measures the loudness of every local file without a
// track gain, an album at a time on up to `replaygain_workers` threads, and
// stores the values in the library database or in the files' tags.

#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/settings/enums.h"
#include "services/passes/pass_status.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::passes {

inline constexpr std::string_view kReplayGainTarget = "zyv::replaygain_job";

struct ReplayGainOutcome {
    std::vector<std::filesystem::path> rewritten;  // files whose tags were rewritten
    std::uint64_t rows = 0;                        // database rows changed
};

/// Starts a run unless one runs (then nothing happens). UI thread.
void start_replaygain_job(QPointer<Library> catalogue);

/// The work step: returns after all its workers have ended. An error ends the
/// run (database unreadable, a save failing); single files that fail are
/// counted in `failed` and logged.
base::Result<ReplayGainOutcome> run_replaygain(const std::filesystem::path& library_db,
                                               const std::shared_ptr<PassStatus>& status,
                                               std::uint64_t workers, core::ReplayGainSave save);

/// Seconds per track for one worker, from up to three candidates spread over
/// the list, for the pass prompt's estimate; an error text when there is
/// nothing to measure or nothing could be measured.
base::Result<float> time_replaygain_sample(const std::filesystem::path& library_db);

}  // namespace zyv::services::passes
