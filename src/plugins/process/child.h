#pragma once
// A spawned child process in its own process group, and the raw pipe ends
// the host keeps. Not thread-safe: the owner serialises access.

#include <sys/types.h>

#include <chrono>
#include <optional>

namespace zyv::plugins {

/// Owns a file descriptor; closes it when dropped.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(o.release()) {}
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

/// A child process that leads its own process group.
class ChildHandle {
public:
    ChildHandle() = default;
    explicit ChildHandle(pid_t pid) : pid_(pid) {}
    pid_t pid() const { return pid_; }
    bool reaped() const { return status_.has_value(); }
    /// The wait status once reaped.
    std::optional<int> status() const { return status_; }

    /// Non-blocking check; finding the child exited reaps it.
    bool try_reap();
    /// Blocks until the child is reaped.
    void reap();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

/// SIGKILL to the whole group, then to the child, then reaps it.
void kill_process_group(ChildHandle& child);
/// Polls every 10 ms until the child exits (true) or `within` passes (false).
bool wait_exit_until(ChildHandle& child, std::chrono::milliseconds within);

}  // namespace zyv::plugins
