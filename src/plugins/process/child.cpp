/*
 * Tracks a child's exit and ends its process group. ChildHandle stores the wait status once, and
 * after that neither try_reap nor reap calls waitpid again; wait_exit_until polls through the
 * first, and kill_process_group blocks in the second after signalling.
 */
#include "plugins/process/child.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zyv::plugins {

void Fd::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

bool ChildHandle::try_reap() {
    if (status_) return true;
    if (pid_ <= 0) return true;
    int st = 0;
    pid_t r = ::waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        status_ = st;
        return true;
    }
    // ECHILD means there is no such child left to wait for. The real status can't be had, so 0 is
    // stored, which reads like a clean exit.
    if (r < 0 && errno == ECHILD) {
        status_ = 0;
        return true;
    }
    return false;
}

void ChildHandle::reap() {
    if (status_ || pid_ <= 0) return;
    int st = 0;
    while (true) {
        pid_t r = ::waitpid(pid_, &st, 0);
        if (r == pid_) break;
        // An interrupted wait is repeated; another error ends the loop with status 0, so the
        // handle still counts as reaped.
        if (r < 0 && errno != EINTR) {
            st = 0;
            break;
        }
    }
    status_ = st;
}

void kill_process_group(ChildHandle& child) {
    if (child.pid() <= 0) return;
    // The group outlives its leader while processes the plugin started are
    // still in it, so it is signalled even after the leader was reaped.
    ::killpg(child.pid(), SIGKILL);
    if (!child.reaped()) {
        ::kill(child.pid(), SIGKILL);
        child.reap();
    }
}

bool wait_exit_until(ChildHandle& child, std::chrono::milliseconds within) {
    auto deadline = std::chrono::steady_clock::now() + within;
    while (true) {
        // Checked before the deadline, so a `within` of zero still looks once.
        if (child.try_reap()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace zyv::plugins
