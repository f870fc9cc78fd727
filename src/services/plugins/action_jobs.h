#pragma once
// The process-wide list of running plugin action jobs, as its readers (the
// task list and the control socket) see it. The plugin service that runs the
// jobs is not in this build, so the list stays empty.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zyv::services::plugins {

/// One running plugin action job.
struct ActionJob {
    std::uint64_t handle = 0;  // process-wide job number, the first job being 0
    std::string plugin_name;
    std::string action_label;
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<bool> stop_requested{false};

    std::string status_text() const {
        std::lock_guard lock(mutex);
        return text;
    }
    mutable std::mutex mutex;
    std::string text;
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

/// A copy of the list taken under its lock, in start order.
std::vector<std::shared_ptr<ActionJob>> action_jobs();
/// The running job with this handle.
std::shared_ptr<ActionJob> find_action_job(std::uint64_t handle);
/// Asks the job to stop; its poll task sends the cancel to the plugin.
void request_job_stop(ActionJob& job);

}  // namespace zyv::services::plugins
