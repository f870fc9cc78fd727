#pragma once
// The tempo pass: every local track without a tempo is measured on worker
// threads sharing one connection; measured tempos and refusals are written
// in batches of 32 per worker, one transaction each. Runs on the caller's
// (background) thread; never touches the UI.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "acoustic/tempo.h"
#include "base/result.h"
#include "i18n/pace.h"
#include "library/sqlite/connection.h"
#include "library/store/measured_values.h"
#include "library/store/track_queries.h"

namespace zyv::acoustic {

/// The progress of one tempo pass, shared by the pass, its workers and every
/// reader. `failed` counts tracks that gave no tempo or were not decoded.
class TempoProgress {
public:
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<std::uint64_t> failed{0};
    std::atomic<bool> stop{false};
    i18n::Pace pace;

    std::string current() const {
        std::lock_guard lock(mutex_);
        return current_;
    }
    void set_current(std::string path) {
        std::lock_guard lock(mutex_);
        current_ = std::move(path);
    }

private:
    mutable std::mutex mutex_;
    std::string current_;
};

/// Without `include_refused` the tracks never tried or not decoded before;
/// with it exactly the refused ones that still have no tempo.
base::Result<std::vector<library::TempoCandidate>> tempo_candidates(
    library::sqlite::Connection& conn, bool include_refused);

/// What a tempo pass measures with: one estimate per candidate, and how many
/// processors the system reports.
struct TempoWork {
    std::function<TempoOutcome(const library::TempoCandidate&)> estimate;
    unsigned processors = 1;
};
/// Estimation of the file itself on this machine.
TempoWork tempo_work();

/// The number of tempos written, or the first error (database, a batch write).
base::Result<std::uint64_t> run_tempo_pass(const std::filesystem::path& library_db,
                                           std::uint64_t workers, bool include_refused,
                                           TempoProgress& progress,
                                           const TempoWork& work = tempo_work());

/// Writes the measured batch, then the refused one, each in one transaction,
/// under the connection's lock; a batch is emptied once written.
base::Result<> flush_tempo_batches(std::vector<library::TempoResult>& measured,
                                   std::vector<library::TrackPart>& refused,
                                   library::sqlite::Connection& conn, std::mutex& conn_lock,
                                   std::atomic<std::uint64_t>& written);

/// Seconds per track of estimating up to three candidates spread over the
/// list (nothing stored); "there's nothing left to measure" without any.
base::Result<float> probe_tempo_pace(const std::filesystem::path& library_db, bool include_refused,
                                     const TempoWork& work = tempo_work());

}  // namespace zyv::acoustic
