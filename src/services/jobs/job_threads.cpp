#include "services/jobs/job_threads.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "base/thread.h"

namespace zyv::services {

namespace {

struct Job {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
};

struct Registry {
    std::mutex mutex;
    std::list<Job> jobs;
};

Registry& registry() {
    // Never destroyed: job threads may still look it up while statics go away.
    static auto* r = new Registry;
    return *r;
}

// Takes the entries of ended threads out of the list; they are joined by the
// caller without the lock held.
std::list<Job> take_ended(Registry& r) {
    std::list<Job> ended;
    for (auto it = r.jobs.begin(); it != r.jobs.end();) {
        auto next = std::next(it);
        if (it->ended->load()) ended.splice(ended.end(), r.jobs, it);
        it = next;
    }
    return ended;
}

}  // namespace

void spawn_job(std::string name, std::move_only_function<void(std::stop_token)> work) {
    Registry& r = registry();
    std::list<Job> reaped;
    {
        std::lock_guard lock(r.mutex);
        reaped = take_ended(r);
        Job& job = r.jobs.emplace_back();
        job.thread = base::spawn_named(std::move(name), [work = std::move(work), ended = job.ended](
                                                            std::stop_token st) mutable {
            work(st);
            ended->store(true);
        });
    }
    // `reaped` joins here, outside the lock (jthread's destructor).
}

void stop_and_join_jobs() {
    Registry& r = registry();
    for (;;) {
        std::list<Job> all;
        {
            std::lock_guard lock(r.mutex);
            all.swap(r.jobs);
        }
        if (all.empty()) return;
        for (auto& job : all) job.thread.request_stop();
        for (auto& job : all) {
            if (!job.thread.joinable()) continue;
            // A job that shuts the program down from its own thread cannot join itself.
            if (job.thread.get_id() == std::this_thread::get_id())
                job.thread.detach();
            else
                job.thread.join();
        }
    }
}

std::size_t job_thread_count() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.jobs.size();
}

}  // namespace zyv::services
