/*
 * Runs one worker thread that turns inotify records into debounced batches for a handler. The
 * worker sleeps in poll on the inotify and wake descriptors, passes what it reads through the
 * watch tree to get events, queues these by path, and at each tick delivers those that have gone
 * quiet. Public methods may run on other threads, so they reach the tree under the mutex, while
 * the queue belongs to the worker alone.
 */
#include "library/watch/debounced_watcher.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "base/thread.h"
#include "library/watch/debounce_queue.h"
#include "library/watch/inotify_instance.h"
#include "library/watch/watch_tree.h"

namespace zyv::library {

using Clock = std::chrono::steady_clock;

// Members are built in declaration order: instance must precede tree, which is constructed from
// it. worker comes last so that it is destroyed first, before anything run() uses.
struct DebouncedWatcher::State {
    State(WatcherOptions opts, Handler h, inotify::Fd ino, inotify::Fd wake)
        : options(opts),
          handler(std::move(h)),
          instance(std::move(ino)),
          wake_fd(std::move(wake)),
          tree(instance, opts.budget),
          queue(opts.debounce) {}

    void run();
    /// Reads every event the kernel has queued; false when reading failed for good.
    bool read_events(std::vector<WatchEvent>& out, std::vector<std::string>& errors);

    WatcherOptions options;
    Handler handler;
    inotify::Fd instance;
    inotify::Fd wake_fd;
    mutable std::mutex mutex;  // guards tree
    WatchTree tree;
    DebounceQueue queue;  // worker only
    std::atomic<bool> stopping{false};
    std::jthread worker;
};

bool DebouncedWatcher::State::read_events(std::vector<WatchEvent>& out,
                                          std::vector<std::string>& errors) {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(instance.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The descriptor is non-blocking, so EAGAIN means the kernel's queue is empty: the
            // normal way out of this loop.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        if (n == 0) return true;
        const auto now = Clock::now();
        std::lock_guard lock(mutex);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            tree.handle(*event, now, out, errors);
            // Records vary in length, as a name field of event->len bytes follows the fixed part.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

int poll_timeout_ms(bool idle, std::chrono::steady_clock::time_point due,
                    std::chrono::steady_clock::time_point now) {
    if (idle) return -1;
    if (due <= now) return 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
    return static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max()));
}

void DebouncedWatcher::State::run() {
    const auto tick = options.tick.count() > 0 ? options.tick : std::chrono::milliseconds(1);
    auto next_check = Clock::now() + tick;
    while (!stopping.load()) {
        bool idle = queue.empty();
        if (idle) {
            std::lock_guard lock(mutex);
            // A move still waiting for its other end needs a tick too, since expire_moves() runs
            // only there; a poll without time-out could leave it waiting indefinitely.
            idle = !tree.moves_pending();
        }
        // Both revents start at 0, so after an interrupted poll the pass reads nothing and at most
        // does a due check.
        pollfd fds[2] = {{instance.get(), POLLIN, 0}, {wake_fd.get(), POLLIN, 0}};
        int ready = ::poll(fds, 2, poll_timeout_ms(idle, next_check, Clock::now()));
        if (ready < 0 && errno != EINTR) break;
        if (stopping.load()) break;
        // Left unread, the counter would make every later poll return at once.
        if (fds[1].revents & POLLIN) inotify::drain(wake_fd);

        std::vector<WatchEvent> raw;
        std::vector<std::string> errors;
        if ((fds[0].revents & POLLIN) && !read_events(raw, errors))
            errors.push_back("inotify: reading events failed");
        auto now = Clock::now();
        for (auto& event : raw) queue.add(std::move(event), now);

        WatchBatch batch;
        // After a long idle spell next_check is already past, so the first event triggers a check
        // at once. With the defaults, a path last touched at 0 ms is then checked about every 250
        // ms and delivered at about 1000 ms.
        if (now >= next_check) {
            raw.clear();
            {
                std::lock_guard lock(mutex);
                // The two ends of a rename come in one kernel call; the floor only
                // covers a read that split them under a very short tick.
                tree.expire_moves(now, std::max(tick, std::chrono::milliseconds(50)), raw);
            }
            for (auto& event : raw) queue.add(std::move(event), now);
            batch.events = queue.take_ready(now);
            next_check = now + tick;
        }
        // Called without the mutex, because the handler may call watch() or unwatch(), which lock
        // it.
        if (!errors.empty()) handler(WatchBatch{{}, std::move(errors)});
        if (!batch.events.empty()) handler(std::move(batch));
    }
}

base::Result<std::unique_ptr<DebouncedWatcher>> DebouncedWatcher::start(WatcherOptions options,
                                                                        Handler on_batch) {
    auto instance = inotify::open_instance();
    if (!instance) return base::fail(instance.error());
    auto wake = inotify::open_wake();
    if (!wake) return base::fail(wake.error());
    auto state = std::make_unique<State>(options, std::move(on_batch), std::move(*instance),
                                         std::move(*wake));
    try {
        // The captured pointer survives the move of the unique_ptr below, as the State itself
        // stays in place on the heap.
        state->worker = base::spawn_named("zyv-watch", [s = state.get()] { s->run(); });
    } catch (const std::system_error& e) {
        return base::fail(std::string("watcher thread: ") + e.what());
    }
    return std::unique_ptr<DebouncedWatcher>(new DebouncedWatcher(std::move(state)));
}

DebouncedWatcher::DebouncedWatcher(std::unique_ptr<State> state) : state_(std::move(state)) {}

DebouncedWatcher::~DebouncedWatcher() {
    stop();
}

// The flag is set before the signal, so that a worker woken from a poll without time-out sees it.
// joinable() is false after the first join, so a second call skips it.
void DebouncedWatcher::stop() {
    state_->stopping.store(true);
    inotify::signal(state_->wake_fd);
    if (state_->worker.joinable()) state_->worker.join();
}

base::Result<> DebouncedWatcher::watch(const std::filesystem::path& root, bool recursive) {
    std::lock_guard lock(state_->mutex);
    return state_->tree.add_root(root, recursive);
}

base::Result<> DebouncedWatcher::unwatch(const std::filesystem::path& root) {
    std::lock_guard lock(state_->mutex);
    return state_->tree.remove_root(root);
}

std::uint64_t DebouncedWatcher::folders_over_budget() const {
    std::lock_guard lock(state_->mutex);
    return state_->tree.over_budget();
}

std::uint64_t DebouncedWatcher::watched_folders() const {
    std::lock_guard lock(state_->mutex);
    return state_->tree.watched();
}

// Takes no lock, as options is not written after construction.
std::uint64_t DebouncedWatcher::budget() const {
    return state_->options.budget;
}

}  // namespace zyv::library
