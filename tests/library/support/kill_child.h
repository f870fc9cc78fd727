#pragma once
// A child process killed with SIGKILL while it works, for crash-safety tests.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace zyv::library::testing_support {

// Forks a child that runs `work` and writes one byte to the pipe per unit
// it finished; the parent kills it after `units` bytes and `delay`.
inline void run_and_kill(const std::function<void(int fd)>& work, int units,
                         std::chrono::milliseconds delay) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        work(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    char byte;
    for (int i = 0; i < units; ++i) ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "child ended early";
    std::this_thread::sleep_for(delay);
    if (pid > 0) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child finished before it was killed";
}

}  // namespace zyv::library::testing_support
