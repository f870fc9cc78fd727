/*
 * Runs the threads that serve a child's pipes and gets them to end even if a pipe stays open.
 * start and the thread wrapper keep two counts, which stop_and_join compares to see whether the
 * threads have ended by themselves before it writes to the wake pipe. The byte is not read back,
 * so the wake stays raised for all of them. A body has to pass wake_fd to the read and write
 * helpers, or the join can wait on its pipe.
 */
#include "plugins/process/pipe_threads.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "base/thread.h"

namespace zyv::plugins {

namespace {

// Waits until `fd` is ready for `events` or the wake is raised. True when
// the wake was raised; false when `fd` is ready or reported an error (the
// next read or write then gives that error).
bool wait_ready(int fd, short events, int wake_fd) {
    pollfd fds[2] = {{fd, events, 0}, {wake_fd, POLLIN, 0}};
    nfds_t count = wake_fd >= 0 ? 2 : 1;
    while (true) {
        int rc = ::poll(fds, count, -1);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0) return false;
        // The wake is tested first, so it wins when both descriptors are ready.
        if (count == 2 && fds[1].revents != 0) return true;
        if (fds[0].revents != 0) return false;
    }
}

}  // namespace

base::Result<std::unique_ptr<PipeThreads>> PipeThreads::create() {
    int ends[2];
    // Non-blocking ends keep the write in stop_and_join from hanging on a full pipe, and O_CLOEXEC
    // closes them in programs that are executed.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return base::fail(std::strerror(errno));
    std::unique_ptr<PipeThreads> threads(new PipeThreads());
    threads->wake_read_.reset(ends[0]);
    threads->wake_write_.reset(ends[1]);
    return threads;
}

PipeThreads::~PipeThreads() {
    stop_and_join();
}

void PipeThreads::start(const std::string& name, std::function<void()> body) {
    std::lock_guard lock(mutex_);
    // Making room first means push_back needn't allocate once the thread is running.
    threads_.reserve(threads_.size() + 1);
    threads_.push_back(base::spawn_named(name, [this, body = std::move(body)] {
        body();
        {
            // A body that ends at once waits here until start lets go of the mutex, so ended_
            // can't get ahead of started_.
            std::lock_guard ended_lock(mutex_);
            ++ended_;
        }
        ended_changed_.notify_all();
    }));
    ++started_;
}

void PipeThreads::stop_and_join() {
    std::lock_guard join_lock(join_mutex_);
    std::vector<std::jthread> joining;
    {
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex so that threads can count themselves out. The result is
        // ignored, as the wake is raised either way.
        ended_changed_.wait_for(lock, kPipeDrainTime, [&] { return ended_ == started_; });
        // The list is taken out so the joins run without mutex_, which ending threads still need.
        // A later call finds nothing to join.
        joining.swap(threads_);
    }
    if (wake_write_) {
        const char raised = 1;
        // A full wake pipe is raised already.
        while (::write(wake_write_.get(), &raised, 1) < 0 && errno == EINTR) {
        }
    }
    for (auto& t : joining) {
        if (t.joinable()) t.join();
    }
}

ssize_t read_or_wake(int fd, void* buf, std::size_t size, int wake_fd) {
    while (true) {
        if (wake_fd >= 0 && wait_ready(fd, POLLIN, wake_fd)) return 0;
        ssize_t n = ::read(fd, buf, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            // Without a wake there was no wait at the top of the loop, so waiting here avoids
            // spinning.
            if (wake_fd < 0) wait_ready(fd, POLLIN, -1);
            continue;
        }
        return n;
    }
}

// Writes first and waits only when the pipe is full, so a raised wake doesn't stop bytes that
// still fit. `error` is left alone on success.
bool write_all_or_wake(int fd, std::string_view bytes, int wake_fd, int& error) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(std::size_t(n));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) {
            error = errno;
            return false;
        }
        if (wait_ready(fd, POLLOUT, wake_fd)) {
            error = ECANCELED;
            return false;
        }
    }
    return true;
}

}  // namespace zyv::plugins
