/*
 * Turns the debounced watcher's deliveries into batches of changed paths and renames, and sets
 * that watcher up over the library roots. Setup holds the library's folder count against the
 * budget, then starts the watcher with a callback that owns the channel's sending end. That
 * callback filters each delivery into at most one batch; the receiving end goes back to the caller
 * beside the watcher.
 */
#include "services/catalogue/folder_watch.h"

#include "base/utf8.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"

namespace zyv::services {
namespace {

/// The temporary copy the tag writer replaces a file through. Only a name
/// that is text counts: one with stray bytes is reported like any other file.
bool is_write_copy(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    constexpr std::string_view suffix = ".zyv-write";
    return name.size() >= suffix.size() && name.ends_with(suffix) && base::utf8::is_valid(name);
}

}  // namespace

void watch_event_to_batch(const library::WatchBatch& delivery, base::Sender<FolderChanges>& out) {
    if (!delivery.errors.empty()) return;
    FolderChanges batch;
    for (const auto& event : delivery.events) {
        // A rename without exactly two paths falls through to the loop below, where its paths
        // count as changed.
        if (event.kind == library::WatchEvent::Kind::Rename && event.paths.size() == 2) {
            // A rename from a.flac.zyv-write to a.flac is reported as a change of a.flac: the song
            // kept its path and got new contents.
            if (is_write_copy(event.paths[0]))
                batch.changed.push_back(event.paths[1]);
            else
                batch.renames.emplace_back(event.paths[0], event.paths[1]);
            continue;
        }
        for (const auto& p : event.paths)
            if (!is_write_copy(p)) batch.changed.push_back(p);
    }
    if (batch.changed.empty() && batch.renames.empty()) return;
    out.send(std::move(batch));
}

WatchSetup make_folder_watcher(const std::filesystem::path& db, const PathList& roots,
                               std::uint64_t budget, std::function<void()> wake) {
    WatchSetup setup;
    // If the database cannot be opened or counted, this check is skipped and watching goes ahead.
    if (auto conn = library::open_library_connection(db)) {
        if (auto totals = library::library_totals(*conn)) {
            const auto folders = static_cast<std::uint64_t>(totals->folders);
            if (folders > budget) {
                // The settings page tells the user why changes go unseen.
                setup.over_budget = true;
                return setup;
            }
        }
    }
    auto [tx, rx] = base::make_channel<FolderChanges>();
    library::WatcherOptions options;
    options.debounce = std::chrono::milliseconds(1000);
    options.tick = std::chrono::milliseconds(250);
    options.budget = budget;
    auto watcher = library::DebouncedWatcher::start(
        options, [tx = std::move(tx), wake = std::move(wake)](library::WatchBatch batch) mutable {
            // Queued before the wake, so the woken side can find the batch already in the channel.
            watch_event_to_batch(batch, tx);
            if (wake) wake();
        });
    if (!watcher) return setup;
    // A root that fails is passed over, so the others are still watched.
    for (const auto& root : roots) (void)(*watcher)->watch(root, true);
    setup.watcher = std::make_unique<FolderWatcher>();
    setup.watcher->watcher = std::move(*watcher);
    setup.watcher->batches = std::move(rx);
    return setup;
}

}  // namespace zyv::services
