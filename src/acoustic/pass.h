#pragma once
// The analysis pass: every local track without a vector of the active model
// gets a description, in batches of at most 32 on worker threads, stored one
// batch per transaction. A vector already in a file's tags is taken over;
// with saving into files on, new vectors are written into the tags as well.
// Runs on the caller's (background) thread; never touches the UI.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "acoustic/describe.h"
#include "base/result.h"
#include "core/settings/enums.h"
#include "i18n/pace.h"
#include "library/embeddings/embedding_store.h"

namespace zyv::acoustic {

/// The progress of one pass, shared by the pass, its workers and every
/// reader (tasks window, settings pages, control socket). The counters and
/// the stop flag are atomics; model and current each sit behind a lock.
class AnalysisProgress {
public:
    explicit AnalysisProgress(std::string model) : model_(std::move(model)) {}

    std::atomic<std::uint64_t> done{0};    // described, failed or taken from tags
    std::atomic<std::uint64_t> total{0};   // 0 until the work is known
    std::atomic<std::uint64_t> failed{0};  // descriptions that failed or were refused
    std::atomic<bool> stop{false};
    i18n::Pace pace;

    std::string model() const {
        std::lock_guard lock(mutex_);
        return model_;
    }
    std::string current() const {
        std::lock_guard lock(current_mutex_);
        return current_;
    }
    void set_current(std::string path) {
        std::lock_guard lock(current_mutex_);
        current_ = std::move(path);
    }

private:
    mutable std::mutex mutex_;
    std::string model_;
    mutable std::mutex current_mutex_;
    std::string current_;
};

std::uint64_t pass_done(const AnalysisProgress& p);
std::uint64_t pass_total(const AnalysisProgress& p);
std::uint64_t pass_failed(const AnalysisProgress& p);
std::string pass_status_text(const AnalysisProgress& p);
std::string pass_model(const AnalysisProgress& p);
/// Seconds left at the pace so far; none until the pace is known.
std::optional<double> pass_eta(const AnalysisProgress& p);
std::optional<double> pass_seconds_per_item(const AnalysisProgress& p);
void request_pass_stop(AnalysisProgress& p);
bool pass_stopping(const AnalysisProgress& p);

/// What a pass that ran to its end (or was stopped) did.
struct PassSummary {
    std::vector<std::string> written;  // files whose acoustic tag this pass wrote
    std::uint64_t stored = 0;          // vectors written to the database
};

/// What the pass works with once its model is loaded: the id its vectors are
/// stored under, their length (for tag vectors), how one track is described,
/// and how many processors the system reports.
struct AnalysisWork {
    std::string model_id;
    std::size_t dim = 0;
    std::function<base::Result<std::vector<float>>(const library::AnalysisCandidate&)> describe;
    unsigned processors = 1;
};

/// Loads the model, then runs the pass over `library_db` with up to
/// `workers` threads (0 counts as 1). Errors: the model's, the database's.
base::Result<PassSummary> run_analysis_pass(const AcousticModel& model,
                                            const std::filesystem::path& library_db,
                                            std::uint64_t workers, core::AcousticSave save,
                                            AnalysisProgress& progress);
/// The pass over prepared work (what run_analysis_pass runs after loading).
base::Result<PassSummary> run_analysis_work(const AnalysisWork& work,
                                            const std::filesystem::path& library_db,
                                            std::uint64_t workers, core::AcousticSave save,
                                            AnalysisProgress& progress);

/// Seconds per track from describing up to three tracks spread over the work
/// (their vectors are kept); "there's nothing left to analyze" without work.
base::Result<float> probe_analysis_pace(const AcousticModel& model,
                                        const std::filesystem::path& library_db);
base::Result<float> probe_analysis_work(const AnalysisWork& work,
                                        const std::filesystem::path& library_db);

/// The work of a loaded describer on this machine.
AnalysisWork analysis_work(const AcousticModel& model, Describer describer);

}  // namespace zyv::acoustic
