#include "services/plugins/action_jobs.h"

namespace zyv::services::plugins {

namespace {

struct JobList {
    std::mutex mutex;
    std::vector<std::shared_ptr<ActionJob>> jobs;
};

JobList& job_list() {
    static JobList list;
    return list;
}

}  // namespace

std::vector<std::shared_ptr<ActionJob>> action_jobs() {
    auto& list = job_list();
    std::lock_guard lock(list.mutex);
    return list.jobs;
}

std::shared_ptr<ActionJob> find_action_job(std::uint64_t handle) {
    for (auto& job : action_jobs())
        if (job->handle == handle) return job;
    return nullptr;
}

void request_job_stop(ActionJob& job) {
    job.stop_requested = true;
}

}  // namespace zyv::services::plugins
