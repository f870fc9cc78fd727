// The pipe threads' wake: reads and writes that would block forever end
// once it is raised, and threads that end on their own lose nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <string>

#include "plugins/process/pipe_threads.h"

namespace zyv::plugins {
namespace {

struct Pipe {
    Pipe() {
        int ends[2];
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        read_end.reset(ends[0]);
        write_end.reset(ends[1]);
    }
    Fd read_end;
    Fd write_end;
};

std::string read_to_end(int fd, int wake) {
    std::string got;
    char buf[64];
    while (true) {
        ssize_t n = read_or_wake(fd, buf, sizeof buf, wake);
        if (n <= 0) break;
        got.append(buf, std::size_t(n));
    }
    return got;
}

TEST(PipeThreads, AReaderOfAPipeThatStaysOpenIsWokenAndJoined) {
    Pipe pipe;
    auto threads = PipeThreads::create();
    ASSERT_TRUE(threads);
    std::string got;
    (*threads)->start("test-reader", [&, wake = (*threads)->wake_fd()] {
        got = read_to_end(pipe.read_end.get(), wake);
    });
    ASSERT_EQ(::write(pipe.write_end.get(), "abc", 3), 3);
    // The write end stays open: without the wake the reader never ends.
    (*threads)->stop_and_join();
    EXPECT_EQ(got, "abc");
    (*threads)->stop_and_join();
}

TEST(PipeThreads, AReaderThatReachesTheEndKeepsEverything) {
    Pipe pipe;
    auto threads = PipeThreads::create();
    ASSERT_TRUE(threads);
    std::string got;
    (*threads)->start("test-reader", [&, wake = (*threads)->wake_fd()] {
        got = read_to_end(pipe.read_end.get(), wake);
    });
    const std::string sent(100000, 'x');
    int error = 0;
    ASSERT_TRUE(write_all_or_wake(pipe.write_end.get(), sent, -1, error));
    pipe.write_end.reset();
    threads->reset();
    EXPECT_EQ(got.size(), sent.size());
}

TEST(PipeThreads, AWriteToAFullPipeEndsWhenWoken) {
    Pipe pipe;
    int flags = ::fcntl(pipe.write_end.get(), F_GETFL);
    ASSERT_EQ(::fcntl(pipe.write_end.get(), F_SETFL, flags | O_NONBLOCK), 0);
    auto threads = PipeThreads::create();
    ASSERT_TRUE(threads);
    bool written = true;
    int error = 0;
    // Nobody reads, so a write larger than the pipe never completes.
    (*threads)->start("test-writer", [&, wake = (*threads)->wake_fd()] {
        written = write_all_or_wake(pipe.write_end.get(), std::string(1 << 20, 'y'), wake, error);
    });
    (*threads)->stop_and_join();
    EXPECT_FALSE(written);
    EXPECT_EQ(error, ECANCELED);
}

TEST(PipeThreads, AFailedWriteGivesTheSystemError) {
    Pipe pipe;
    pipe.read_end.reset();
    ::signal(SIGPIPE, SIG_IGN);
    int error = 0;
    EXPECT_FALSE(write_all_or_wake(pipe.write_end.get(), "z", -1, error));
    EXPECT_EQ(error, EPIPE);
}

}  // namespace
}  // namespace zyv::plugins
