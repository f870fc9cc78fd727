#pragma once
// A debounced file-system watcher over inotify: one kernel watch per folder,
// folders that appear under a recursive root are watched as they come (and
// what already landed in them is reported), moves are paired by their kernel
// cookie, and each path's events are held until it has been quiet.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/result.h"
#include "library/watch/watch_budget.h"
#include "library/watch/watch_event.h"

namespace zyv::library {

struct WatcherOptions {
    /// How long a path must be quiet before its event is delivered.
    std::chrono::milliseconds debounce{1000};
    /// How often the worker looks for quiet paths.
    std::chrono::milliseconds tick{250};
    /// Most folders this watcher holds kernel watches for.
    std::uint64_t budget = watch_budget();
};

/// The worker's poll time-out in ms: none (-1) while nothing waits for a
/// tick (`idle`), so an unchanged folder costs no wakeups; otherwise the time
/// from `now` until `due` rounded up, so the worker sleeps through the last
/// fraction of a millisecond instead of polling again and again; 0 once
/// `due` has passed.
int poll_timeout_ms(bool idle, std::chrono::steady_clock::time_point due,
                    std::chrono::steady_clock::time_point now);

class DebouncedWatcher {
public:
    /// Runs on the watcher's worker thread, once per non-empty delivery. It may
    /// call watch() and unwatch(), but must not destroy the watcher.
    using Handler = std::function<void(WatchBatch)>;

    /// Opens inotify and starts the worker thread. Fails when either cannot be made.
    static base::Result<std::unique_ptr<DebouncedWatcher>> start(WatcherOptions options,
                                                                 Handler on_batch);

    /// Stops the worker and releases every watch; events still held are dropped.
    ~DebouncedWatcher();
    DebouncedWatcher(const DebouncedWatcher&) = delete;
    DebouncedWatcher& operator=(const DebouncedWatcher&) = delete;

    /// Watches `root`, and with `recursive` every folder below it, now and as
    /// they appear. Fails when the root is not a folder, cannot be watched or
    /// has no room left in the budget; subfolders beyond the budget are left
    /// out and counted in folders_over_budget(). Any thread.
    base::Result<> watch(const std::filesystem::path& root, bool recursive);

    /// Stops watching `root` and, when it was watched recursively, the
    /// folders below it. Fails when `root` is not a watched root. Any thread.
    base::Result<> unwatch(const std::filesystem::path& root);

    /// Folders so far left unwatched because the budget was used up (or the
    /// kernel ran out of watches), counting those that appeared later.
    std::uint64_t folders_over_budget() const;

    /// Folders currently watched.
    std::uint64_t watched_folders() const;

    std::uint64_t budget() const;

    /// Stops the worker and waits for it; safe to call twice. Not from the handler.
    void stop();

    struct State;

private:
    explicit DebouncedWatcher(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace zyv::library
