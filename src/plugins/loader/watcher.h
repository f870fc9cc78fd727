#pragma once
// Watching the plugins folder so the service rescans when it changes. The
// file-system watching itself comes in through a small debouncer interface:
// the shared folder watcher provides it in the program, tests drive it.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/channel.h"
#include "base/result.h"

namespace zyv::plugins {

struct WatchEvent {
    enum class Kind { Access, Create, Modify, Remove, Rename, Other };
    Kind kind = Kind::Other;
    std::vector<std::filesystem::path> paths;
};

/// One debounced batch: events, or the watching facility's errors.
using WatchBatch = base::Result<std::vector<WatchEvent>>;

/// A debounced file-system watch. Batches arrive on the debouncer's own
/// thread through the callback given at creation.
class Debouncer {
public:
    virtual ~Debouncer() = default;
    virtual base::Result<> watch(const std::filesystem::path& path, bool recursive) = 0;
    virtual base::Result<> unwatch(const std::filesystem::path& path) = 0;
};

using DebouncerFactory = std::function<std::unique_ptr<Debouncer>(
    std::chrono::milliseconds timeout, std::chrono::milliseconds tick, std::function<void(WatchBatch)> on_batch)>;

inline constexpr std::chrono::milliseconds kWatchDebounce{500};
inline constexpr std::chrono::milliseconds kWatchTick{125};

/// What the watcher sends when the plugins folder changed.
struct PluginsFolderChanged {};

class PluginsFolderWatcher {
public:
    /// Use watch_plugins_folder.
    PluginsFolderWatcher(std::filesystem::path folder, std::vector<std::filesystem::path> interest,
                         base::Sender<PluginsFolderChanged> sink);

    /// Starts or stops the recursive watch of the folder to match whether it
    /// exists now, and watches it afresh when it was made again since the last
    /// call (the old watch went with the removed folder). The service calls it
    /// for every message, before rescanning.
    void rearm();

    /// The event filter; runs on the debouncer's thread.
    void on_batch(const WatchBatch& batch);

    bool watching() const;

    /// What the debouncer's callback holds: the paths of interest and the
    /// sink, not the watcher, so the watcher (which owns the debouncer and
    /// joins its thread) is never dropped on that thread.
    struct Filter {
        std::vector<std::filesystem::path> interest;
        base::Sender<PluginsFolderChanged> sink;
        /// Set when an event named the folder itself as made, removed or
        /// renamed; rearm takes it.
        mutable std::atomic<bool> folder_replaced{false};
        void on_batch(const WatchBatch& batch) const;
    };

private:
    friend base::Result<std::shared_ptr<PluginsFolderWatcher>> watch_plugins_folder(
        const std::filesystem::path&, base::Sender<PluginsFolderChanged>, const DebouncerFactory&);

    std::filesystem::path folder_;
    std::shared_ptr<Filter> filter_;
    mutable std::mutex watching_mutex_;
    bool watching_ = false;
    std::mutex debouncer_mutex_;
    std::unique_ptr<Debouncer> debouncer_;
    std::vector<std::filesystem::path> roots_;
};

/// Watches the folder's parent (not recursively) for the watcher's whole
/// life, and the folder itself recursively while it exists.
base::Result<std::shared_ptr<PluginsFolderWatcher>> watch_plugins_folder(const std::filesystem::path& folder,
                                                                         base::Sender<PluginsFolderChanged> sink,
                                                                         const DebouncerFactory& make_debouncer);

void rearm_plugins_watch(PluginsFolderWatcher& watcher);

}  // namespace zyv::plugins
