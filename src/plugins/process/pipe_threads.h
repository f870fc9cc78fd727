#pragma once
// The threads that serve one child's pipes, owned and joined by whoever owns
// the child. A child can leave a pipe open after it was killed (a process it
// started in a session of its own keeps the other end), so the threads poll a
// wake pipe beside their own: once it is raised their reads and writes return
// as at end of stream, and joining never waits on what a plugin left behind.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/result.h"
#include "plugins/process/child.h"

namespace zyv::plugins {

/// How long joining lets the threads drain their pipes on their own before
/// it raises the wake.
inline constexpr auto kPipeDrainTime = std::chrono::milliseconds(200);

class PipeThreads {
public:
    /// Fails with the system's text when the wake pipe cannot be made.
    static base::Result<std::unique_ptr<PipeThreads>> create();
    ~PipeThreads();
    PipeThreads(const PipeThreads&) = delete;
    PipeThreads& operator=(const PipeThreads&) = delete;

    /// The end to poll beside a pipe: readable once the wake is raised.
    int wake_fd() const { return wake_read_.get(); }

    /// Starts `body` on a thread named `name`. Throws std::system_error when
    /// the thread cannot be started, as std::thread does.
    void start(const std::string& name, std::function<void()> body);

    /// Lets the threads end on their own for up to kPipeDrainTime, then
    /// raises the wake and joins them all. Any thread but one of these;
    /// calling it again does nothing.
    void stop_and_join();

private:
    PipeThreads() = default;

    Fd wake_read_;
    Fd wake_write_;
    std::mutex join_mutex_;  // serialises stop_and_join
    std::mutex mutex_;       // guards threads_ and the counts
    std::condition_variable ended_changed_;
    std::vector<std::jthread> threads_;
    std::size_t started_ = 0;
    std::size_t ended_ = 0;
};

/// read(2) on `fd` that also watches `wake_fd` (-1: none): 0 once the wake is
/// raised, as at end of stream. Interrupted waits are retried.
ssize_t read_or_wake(int fd, void* buf, std::size_t size, int wake_fd);

/// Writes all of `bytes` to the non-blocking `fd`, waiting for room while
/// watching `wake_fd`. False with `error` set when a write fails, or with
/// ECANCELED when the wake was raised first.
bool write_all_or_wake(int fd, std::string_view bytes, int wake_fd, int& error);

}  // namespace zyv::plugins
