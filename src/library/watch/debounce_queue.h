#pragma once
// Per-path debouncing: events for one path are merged and held until the path
// has been quiet for the time-out. Not thread-safe; the watcher's worker owns it.

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/watch/watch_event.h"

namespace zyv::library {

class DebounceQueue {
public:
    using Clock = std::chrono::steady_clock;

    explicit DebounceQueue(std::chrono::milliseconds timeout) : timeout_(timeout) {}

    /// Records `event` as seen at `now`. A rename is held under its new path;
    /// a removal of a renamed file becomes the removal of its old path.
    void add(WatchEvent event, Clock::time_point now);

    /// Takes the events whose path has been quiet for the time-out at `now`,
    /// in the order their paths first appeared.
    std::vector<WatchEvent> take_ready(Clock::time_point now);

    bool empty() const { return pending_.empty(); }

private:
    struct Entry {
        WatchEvent event;
        Clock::time_point last;
        std::uint64_t order = 0;
    };

    void merge(const std::string& key, WatchEvent event, Clock::time_point now);

    std::chrono::milliseconds timeout_;
    std::unordered_map<std::string, Entry> pending_;
    std::uint64_t next_order_ = 0;
};

}  // namespace zyv::library
