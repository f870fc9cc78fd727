/*
 * Turns batches of file events into messages that the plugins folder changed, and keeps a
 * recursive watch on that folder as it comes and goes. The parent is watched throughout, which is
 * how the creation of a missing folder gets noticed. The filter only sends and sets a flag on the
 * debouncer's thread; rearm, called by the receiving side, takes that flag and renews the watch.
 */
#include "plugins/loader/watcher.h"

#include <fmt/format.h>

#include "base/log.h"

namespace zyv::plugins {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, not characters: /a/plugins/x is below /a/plugins, but
// /a/plugins2 isn't, and neither is the shorter /a.
bool at_or_below(const fs::path& path, const fs::path& base) {
    auto p = path.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++p) {
        if (p == path.end() || *p != *b) return false;
    }
    return true;
}

bool same_path(const fs::path& a, const fs::path& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

PluginsFolderWatcher::PluginsFolderWatcher(fs::path folder, std::vector<fs::path> interest,
                                           base::Sender<PluginsFolderChanged> sink)
    : folder_(std::move(folder)), filter_(std::make_shared<Filter>()) {
    filter_->interest = std::move(interest);
    filter_->sink = std::move(sink);
}

bool PluginsFolderWatcher::watching() const {
    std::lock_guard lock(watching_mutex_);
    return watching_;
}

void PluginsFolderWatcher::on_batch(const WatchBatch& batch) {
    filter_->on_batch(batch);
}

// The first pass sets folder_replaced for the whole batch before the second sends anything, so a
// receiver that calls rearm on the message finds the flag already set. The second pass returns
// after one send, so a batch gives at most one message. A failed batch is ignored.
void PluginsFolderWatcher::Filter::on_batch(const WatchBatch& batch) const {
    if (!batch) return;
    // Removed and made again within one debounce, the folder comes as a single
    // creation; the recursive watch of the old one is gone with it.
    for (const auto& event : *batch) {
        if (event.kind != WatchEvent::Kind::Create && event.kind != WatchEvent::Kind::Remove &&
            event.kind != WatchEvent::Kind::Rename)
            continue;
        for (const auto& path : event.paths)
            for (const auto& base : interest)
                if (same_path(path, base)) folder_replaced.store(true);
    }
    for (const auto& event : *batch) {
        if (event.kind == WatchEvent::Kind::Access) continue;
        for (const auto& path : event.paths) {
            for (const auto& base : interest) {
                if (at_or_below(path, base)) {
                    // A copy: the filter is shared with the debouncer's thread.
                    auto tx = sink;
                    tx.send(PluginsFolderChanged{});
                    return;
                }
            }
        }
    }
}

void PluginsFolderWatcher::rearm() {
    // Both locks are held to the end, in this order, so two calls can't interleave their unwatch
    // and watch.
    std::lock_guard watching_lock(watching_mutex_);
    std::lock_guard debouncer_lock(debouncer_mutex_);
    std::error_code ec;
    bool exists = fs::is_directory(folder_, ec);
    // Taken before watching: a replacement after this is seen at the next call.
    const bool replaced = filter_->folder_replaced.exchange(false);
    // The folder is gone, so watching_ turns false even if unwatch fails; its entry in roots_ is
    // removed only when unwatch succeeds.
    if (!exists) {
        if (watching_ && debouncer_) {
            if (debouncer_->unwatch(folder_)) {
                std::erase_if(roots_, [&](const fs::path& r) { return same_path(r, folder_); });
            }
        }
        watching_ = false;
        return;
    }
    if (!debouncer_) return;
    if (watching_ && !replaced) return;
    if (watching_) {
        // The watch of the removed folder; its failure to stop is of no matter.
        if (debouncer_->unwatch(folder_))
            std::erase_if(roots_, [&](const fs::path& r) { return same_path(r, folder_); });
        watching_ = false;
    }
    auto ok = debouncer_->watch(folder_, true);
    // watching_ is still false here, so the next call tries again.
    if (!ok) {
        base::log_warn("zyv_plugins::loader", "plugins: not watching {}: {}", folder_.string(), ok.error().message);
        return;
    }
    // A failed unwatch leaves the folder in roots_; this check keeps it from being listed twice.
    bool known = false;
    for (const auto& r : roots_) known = known || same_path(r, folder_);
    if (!known) roots_.push_back(folder_);
    watching_ = true;
}

void rearm_plugins_watch(PluginsFolderWatcher& watcher) { watcher.rearm(); }

base::Result<std::shared_ptr<PluginsFolderWatcher>> watch_plugins_folder(const fs::path& folder,
                                                                         base::Sender<PluginsFolderChanged> sink,
                                                                         const DebouncerFactory& make_debouncer) {
    fs::path parent = folder.parent_path();
    if (parent.empty() || parent == folder) return base::fail(fmt::format("{} has no parent", folder.string()));
    std::vector<fs::path> interest{folder};
    std::error_code ec;
    // Events may name the folder by its resolved path. If the parent /home/u/cfg links to
    // /data/cfg, /data/cfg/plugins is added to the paths of interest. The parent is resolved, not
    // the folder, because the folder may not exist yet.
    fs::path canonical = fs::canonical(parent, ec);
    if (!ec && !folder.filename().empty()) interest.push_back(canonical / folder.filename());
    auto watcher = std::make_shared<PluginsFolderWatcher>(folder, std::move(interest), std::move(sink));
    auto debouncer =
        make_debouncer(kWatchDebounce, kWatchTick,
                       [filter = watcher->filter_](WatchBatch batch) { filter->on_batch(batch); });
    // The parent's watch starts before rearm looks for the folder, so a folder made in between
    // still raises an event. Failing here ends the setup, whereas a failed watch of the folder
    // itself is only logged.
    auto ok = debouncer->watch(parent, false);
    if (!ok) return base::fail(fmt::format("{}: {}", parent.string(), ok.error().message));
    {
        std::lock_guard lock(watcher->debouncer_mutex_);
        watcher->debouncer_ = std::move(debouncer);
        watcher->roots_.push_back(parent);
    }
    watcher->rearm();
    return watcher;
}

}  // namespace zyv::plugins
