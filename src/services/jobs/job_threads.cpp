#include "services/jobs/job_threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/thread.h"

namespace zyv::services {

namespace {

struct Job {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    std::optional<std::chrono::milliseconds> patience;  // none: joined however long it takes
};

struct Registry {
    std::mutex mutex;
    std::condition_variable job_ended;  // under mutex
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

void start(std::string name, std::optional<std::chrono::milliseconds> patience,
           std::move_only_function<void(std::stop_token)> work) {
    Registry& r = registry();
    std::list<Job> reaped;
    {
        std::lock_guard lock(r.mutex);
        reaped = take_ended(r);
        Job& job = r.jobs.emplace_back();
        job.patience = patience;
        job.thread = base::spawn_named(std::move(name), [work = std::move(work), ended = job.ended](
                                                            std::stop_token st) mutable {
            work(st);
            Registry& r = registry();
            {
                std::lock_guard lock(r.mutex);
                ended->store(true);
            }
            r.job_ended.notify_all();
        });
    }
    // `reaped` joins here, outside the lock (jthread's destructor).
}

}  // namespace

void spawn_job(std::string name, std::move_only_function<void(std::stop_token)> work) {
    start(std::move(name), std::nullopt, std::move(work));
}

void spawn_bounded_job(std::string name, std::chrono::milliseconds patience,
                       std::move_only_function<void(std::stop_token)> work) {
    start(std::move(name), patience, std::move(work));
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
        const auto asked = std::chrono::steady_clock::now();
        for (auto& job : all) {
            if (!job.thread.joinable()) continue;
            // A job that shuts the program down from its own thread cannot join itself.
            if (job.thread.get_id() == std::this_thread::get_id()) {
                job.thread.detach();
                continue;
            }
            if (job.patience) {
                std::unique_lock lock(r.mutex);
                const bool ended = r.job_ended.wait_until(lock, asked + *job.patience,
                                                          [&] { return job.ended->load(); });
                lock.unlock();
                // Still held by its peer: left to end on its own, so the quit goes on.
                if (!ended) {
                    job.thread.detach();
                    continue;
                }
            }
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
