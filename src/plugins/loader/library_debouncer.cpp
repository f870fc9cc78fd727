/*
 * Adapts the library's debounced watcher to the plugin loader's Debouncer interface. The factory
 * starts the library watcher and wraps the result, failed or not, so a start failure surfaces at
 * the first watch or unwatch instead of at creation. Batches flow the other way: the library calls
 * the stored callback, which converts each batch before handing it on.
 */
#include "plugins/loader/library_debouncer.h"

#include "library/watch/debounced_watcher.h"

namespace zyv::plugins {

namespace {

// A batch with errors becomes a failure carrying just the first one, and its events are dropped.
// Kinds without a case of their own end up as Other, with their paths kept.
WatchBatch convert(library::WatchBatch batch) {
    if (!batch.errors.empty()) return base::fail(batch.errors.front());
    std::vector<WatchEvent> out;
    out.reserve(batch.events.size());
    for (auto& e : batch.events) {
        WatchEvent::Kind kind = WatchEvent::Kind::Other;
        switch (e.kind) {
            case library::WatchEvent::Kind::Create: kind = WatchEvent::Kind::Create; break;
            case library::WatchEvent::Kind::Modify: kind = WatchEvent::Kind::Modify; break;
            case library::WatchEvent::Kind::Remove: kind = WatchEvent::Kind::Remove; break;
            case library::WatchEvent::Kind::Rename: kind = WatchEvent::Kind::Rename; break;
        }
        out.push_back(WatchEvent{kind, std::move(e.paths)});
    }
    return out;
}

class LibraryDebouncer final : public Debouncer {
public:
    explicit LibraryDebouncer(base::Result<std::unique_ptr<library::DebouncedWatcher>> watcher)
        : watcher_(std::move(watcher)) {}
    base::Result<> watch(const std::filesystem::path& path, bool recursive) override {
        if (!watcher_) return base::fail(watcher_.error());
        return (*watcher_)->watch(path, recursive);
    }
    base::Result<> unwatch(const std::filesystem::path& path) override {
        if (!watcher_) return base::fail(watcher_.error());
        return (*watcher_)->unwatch(path);
    }

private:
    base::Result<std::unique_ptr<library::DebouncedWatcher>> watcher_;
};

}  // namespace

DebouncerFactory library_debouncer_factory() {
    return [](std::chrono::milliseconds timeout, std::chrono::milliseconds tick, std::function<void(WatchBatch)> on_batch) {
        library::WatcherOptions options;
        options.debounce = timeout;
        options.tick = tick;
        // The callback owns on_batch by move, so it stays valid after this factory call returns.
        auto watcher = library::DebouncedWatcher::start(
            options, [on_batch = std::move(on_batch)](library::WatchBatch batch) { on_batch(convert(std::move(batch))); });
        return std::make_unique<LibraryDebouncer>(std::move(watcher));
    };
}

}  // namespace zyv::plugins
