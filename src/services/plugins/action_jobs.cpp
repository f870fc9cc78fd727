/*
 * Starts plugin actions on the pool and follows the jobs that some of them leave running. A start
 * that brings back a job enters it in the process-wide list; await_action_job then polls it
 * through a chain of single-shot timers, and finish takes it off the list and resolves the task.
 * Nothing else removes a job, so one that is not awaited stays listed. Stopping goes through a
 * flag that the next poll reads.
 */
#include "services/plugins/action_jobs.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

#include "base/log.h"
#include "plugins/host/host.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"

namespace zyv::services::plugins {
namespace {

using Json = core::Json;
using Clock = std::chrono::steady_clock;
constexpr std::string_view kActionsTarget = "zyv_services::plugin_actions";

struct JobList {
    std::mutex mutex;
    std::vector<JobHandle> jobs;
};

JobList& job_list() {
    static JobList list;
    return list;
}

// Job numbers count from 1, as the stop tool's schema tells clients.
std::atomic<std::uint64_t> g_next_handle{1};

ActionStart failed(std::string text) {
    return ActionStart{ActionStart::Kind::Failed, {}, nullptr, std::move(text)};
}

ActionStart run_start(const std::string& source_key, const zyv::plugins::ActionDecl& action,
                      const std::vector<std::string>& items, const Json& params) {
    wait_for_catalogue(source_key);
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return failed(std::string(kNoPluginHost));
    Json p = Json::object();
    p["action"] = action.id;
    p["items"] = Json(items);
    p["params"] = params;
    // A job the plugin starts after we gave up would run unseen and unstoppable.
    auto cancel_late = [source_key](zyv::plugins::Answer late,
                                    const zyv::plugins::SendOnLate& send) {
        if (!late || late->is_null()) return;
        auto read = zyv::plugins::decode_action_answer(*late);
        if (!read || !read->job) return;
        base::log_info(kActionsTarget, "{}: cancelling job {}, started after the action gave up",
                       source_key, *read->job);
        send("source.cancel", Json{{"job", *read->job}});
    };
    auto answer = zyv::plugins::plugin_call_or_late(plugin->host, "source.action", p,
                                                    plugin->host->config.call_timeout,
                                                    std::move(cancel_late));
    if (!answer) return failed(answer.error().message);
    if (answer->is_null()) return ActionStart{ActionStart::Kind::Done, {}, nullptr, {}};
    auto read = zyv::plugins::decode_action_answer(*answer);
    if (!read) return failed(read.error().message);
    merge_flag_overrides(source_key, read->flags);
    if (!read->job)
        return ActionStart{
            ActionStart::Kind::Done, zyv::plugins::action_outcome(*read), nullptr, {}};
    auto job = std::make_shared<ActionJob>();
    job->source = source_key;
    // The registry's name of the plugin, looked up again: it may have gone.
    job->plugin_name = source_key;
    if (auto again = plugin_by_id(source_key))
        job->plugin_name = !again->label.empty() ? again->label : again->manifest().name;
    job->action_label = action.label;
    job->job_id = *read->job;
    job->handle = g_next_handle.fetch_add(1);
    job->set_status_text(read->message);
    {
        // The job is filled in before it is listed, because other threads read its plain fields
        // without a lock; only the counters, the stop flag and the status text change afterwards.
        auto& list = job_list();
        std::lock_guard lock(list.mutex);
        list.jobs.push_back(job);
    }
    return ActionStart{ActionStart::Kind::Job, {}, std::move(job), {}};
}

// What one job's polling carries from poll to poll. The next poll is scheduled only after the last
// one returned, so two do not overlap and cancel_sent needs no lock.
struct Poll {
    JobHandle job;
    std::optional<Clock::time_point> cancel_sent;
    Task<JobEnd> done;
};

// One poll on the pool: the cancel when asked for, then the job's state.
// None while the job goes on.
std::optional<JobEnd> poll_once(Poll& poll) {
    ActionJob& job = *poll.job;
    if (job.stop_requested && !poll.cancel_sent) {
        // Noted before the call, so the cancel goes out once even if it fails, and the grace
        // period includes the time the call takes.
        poll.cancel_sent = Clock::now();
        if (auto cancelled = job_call(job, "source.cancel"); !cancelled)
            base::log_warn(kActionsTarget, "{}: cancel job {}: {}", job.source, job.job_id,
                           cancelled.error().message);
    }
    // Once a cancel was sent, an error counts as Cancelled: the plugin may have dropped the job
    // and no longer know its id.
    auto end_with_failure = [&](std::string text) {
        if (poll.cancel_sent) return JobEnd{JobEnd::Kind::Cancelled, {}, {}};
        return JobEnd{JobEnd::Kind::Failed, {}, std::move(text)};
    };
    auto answer = job_call(job, "source.job");
    if (!answer) return end_with_failure(answer.error().message);
    auto state = zyv::plugins::decode_job_state(*answer);
    if (!state) return end_with_failure(state.error().message);
    merge_flag_overrides(job.source, state->flags);
    job.done = state->done;
    job.total = state->total;
    job.set_status_text(state->text);
    if (state->error) return end_with_failure(*state->error);
    // Finishing wins over a pending cancel, so a job that completes anyway still ends as Done with
    // its outcome.
    if (state->finished) return JobEnd{JobEnd::Kind::Done, zyv::plugins::job_outcome(*state), {}};
    // A job still running at a poll 9 s after the cancel goes on; at one 11 s after, it ends here
    // although the plugin still reports it.
    if (poll.cancel_sent && Clock::now() - *poll.cancel_sent > kCancelGrace)
        return JobEnd{JobEnd::Kind::Cancelled, {}, {}};
    return std::nullopt;
}

// The job leaves the list before the task resolves, so a continuation no longer finds it in
// action_jobs. The inner block frees the lock first, as such a continuation may take it again.
void finish(const std::shared_ptr<Poll>& poll, JobEnd end) {
    {
        auto& list = job_list();
        std::lock_guard lock(list.mutex);
        std::erase_if(list.jobs, [&](const JobHandle& j) { return j == poll->job; });
    }
    poll->done.resolve(std::move(end));
}

// The timer is armed again only after the answer came, so a slow plugin gets no overlapping polls:
// one that takes 3 s is followed by the next about 4 s after it began.
void schedule_poll(const std::shared_ptr<Poll>& poll) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QTimer::singleShot(1000, app, [poll] {
        in_background([poll] { return poll_once(*poll); }).then([poll](std::optional<JobEnd> end) {
            if (end) return finish(poll, std::move(*end));
            schedule_poll(poll);
        });
    });
}

}  // namespace

std::vector<JobHandle> action_jobs() {
    auto& list = job_list();
    std::lock_guard lock(list.mutex);
    return list.jobs;
}

// Searches a copy, so the list's lock is not held meanwhile; null when the job has ended or the
// number is unknown.
JobHandle find_action_job(std::uint64_t handle) {
    for (auto& job : action_jobs())
        if (job->handle == handle) return job;
    return nullptr;
}

void request_job_stop(ActionJob& job) {
    job.stop_requested = true;
}

// Looks the plugin up on each call, so a job whose plugin has gone gets an error, which poll_once
// turns into Failed or Cancelled.
base::Result<Json> job_call(const ActionJob& job, const std::string& method) {
    auto plugin = plugin_by_id(job.source);
    if (!plugin) return base::fail(std::string(kNoPluginHost));
    return zyv::plugins::plugin_call(plugin->host, method, Json{{"job", job.job_id}},
                                     plugin->host->config.call_timeout);
}

Task<ActionStart> start_plugin_action(std::string source_key, zyv::plugins::ActionDecl action,
                                      std::vector<std::string> items, Json params) {
    return in_background(
        [source_key = std::move(source_key), action = std::move(action), items = std::move(items),
         params = std::move(params)] { return run_start(source_key, action, items, params); });
}

Task<JobEnd> await_action_job(JobHandle job) {
    auto poll = std::make_shared<Poll>(Poll{std::move(job), std::nullopt, Task<JobEnd>()});
    schedule_poll(poll);
    return poll->done;
}

}  // namespace zyv::services::plugins
