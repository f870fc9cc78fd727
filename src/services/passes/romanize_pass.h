#pragma once
// The romanisation pass: gives titles, album names and artist names written
// in Japanese, Chinese or Korean script a Latin reading, stored as sort names
// in the library database (never in the files).

#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/result.h"
#include "services/passes/pass_status.h"
#include "services/passes/workloads.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::passes {

inline constexpr std::string_view kRomanizeTarget = "zyv::romanize_job";

/// Starts the pass unless it runs (then nothing happens). UI thread.
void start_romanize_job(QPointer<Library> catalogue);

/// The work step: reads every candidate and writes its reading, committing
/// every 1000 names; returns how many names got one. A stop ends it before
/// the next name with what the current batch wrote committed.
base::Result<std::uint64_t> run_romanize(const std::filesystem::path& library_db,
                                         const std::vector<RomanizeCandidate>& candidates,
                                         const std::shared_ptr<PassStatus>& status);

/// Seconds per name over the first 100 candidates, for the pass prompt's
/// estimate; "nothing left to romanize" for an empty list.
base::Result<float> time_romanize_sample(const std::vector<RomanizeCandidate>& candidates);

}  // namespace zyv::services::passes
