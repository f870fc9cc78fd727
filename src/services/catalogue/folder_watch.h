#pragma once
// The debounced watcher over the library roots and the rule that turns its
// deliveries into batches of changed paths and renames.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "base/channel.h"
#include "library/watch/debounced_watcher.h"
#include "services/catalogue/catalogue_types.h"

namespace zyv::services {

class FolderWatcher {
public:
    std::unique_ptr<library::DebouncedWatcher> watcher;
    base::Receiver<FolderChanges> batches;
};

/// Sends at most one batch for one delivery; errors and deliveries with
/// nothing to report send nothing. Runs on the debounce thread.
void watch_event_to_batch(const library::WatchBatch& delivery, base::Sender<FolderChanges>& out);

struct WatchSetup {
    std::unique_ptr<FolderWatcher> watcher;  // none: not watched
    bool over_budget = false;
};

/// Counts the library's local folders against the budget and, when they fit,
/// watches every root that can be watched (recursive, 1 s debounce, 250 ms
/// tick). `wake` runs on the debounce thread after each batch is queued.
/// Blocking; runs on a worker.
WatchSetup make_folder_watcher(const std::filesystem::path& db, const PathList& roots,
                               std::uint64_t budget, std::function<void()> wake);

}  // namespace zyv::services
