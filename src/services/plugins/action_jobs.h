#pragma once
// Plugin actions: "source.action" answers at once or starts a job, which is
// polled with "source.job" once a second until it ends and cancelled with
// "source.cancel" when asked. Running jobs sit in one process-wide list that
// the tasks window and the control socket read and stop.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "plugins/manifest/manifest.h"
#include "plugins/wire/content.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

/// Seconds a job has to end after its cancel before it counts as cancelled.
inline constexpr auto kCancelGrace = std::chrono::seconds(10);

/// One running plugin action job.
struct ActionJob {
    std::string source;  // the source key the action was started with
    std::string plugin_name;
    std::string action_label;
    std::string job_id;
    std::uint64_t handle = 0;  // process-wide job number, the first job being 1
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<bool> stop_requested{false};

    std::string status_text() const {
        std::lock_guard lock(mutex);
        return text;
    }
    void set_status_text(std::string t) {
        std::lock_guard lock(mutex);
        text = std::move(t);
    }

private:
    mutable std::mutex mutex;
    std::string text;
};

using JobHandle = std::shared_ptr<ActionJob>;

/// How an action start ended: at once, as a job, or failed.
struct ActionStart {
    enum class Kind { Done, Job, Failed };
    Kind kind = Kind::Failed;
    zyv::plugins::Outcome outcome;  // Done
    JobHandle job;                  // Job
    std::string failure;            // Failed
};

struct JobEnd {
    enum class Kind { Done, Failed, Cancelled };
    Kind kind = Kind::Failed;
    zyv::plugins::Outcome outcome;  // Done
    std::string failure;            // Failed
};

inline std::uint64_t job_done(const ActionJob& job) {
    return job.done;
}
inline std::uint64_t job_total(const ActionJob& job) {
    return job.total;
}
inline std::string job_status_text(const ActionJob& job) {
    return job.status_text();
}
inline bool job_stop_requested(const ActionJob& job) {
    return job.stop_requested;
}

/// A copy of the running-jobs list, in start order.
std::vector<JobHandle> action_jobs();
/// The running job with this handle.
JobHandle find_action_job(std::uint64_t handle);
/// Sets the stop flag; the next poll sends the cancel.
void request_job_stop(ActionJob& job);

/// Any thread: the action's "source.action" on the pool. `params` is the
/// action's argument value (null for none).
Task<ActionStart> start_plugin_action(std::string source_key, zyv::plugins::ActionDecl action,
                                      std::vector<std::string> items, core::Json params);
/// UI thread: polls the job until it ends and takes it off the list. Start
/// exactly one poll per job.
Task<JobEnd> await_action_job(JobHandle job);
/// One "source.job" or "source.cancel" for the job.
base::Result<core::Json> job_call(const ActionJob& job, const std::string& method);

}  // namespace zyv::services::plugins
