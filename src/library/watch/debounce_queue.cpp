#include "library/watch/debounce_queue.h"

#include <algorithm>
#include <utility>

namespace zyv::library {

using Kind = WatchEvent::Kind;

void DebounceQueue::add(WatchEvent event, Clock::time_point now) {
    if (event.paths.empty()) return;
    if (event.kind == Kind::Rename && event.paths.size() != 2) event.kind = Kind::Modify;
    std::string key = event.paths.back().native();
    merge(key, std::move(event), now);
}

void DebounceQueue::merge(const std::string& key, WatchEvent event, Clock::time_point now) {
    auto it = pending_.find(key);
    if (it == pending_.end()) {
        pending_.emplace(key, Entry{std::move(event), now, next_order_++});
        return;
    }
    Entry& entry = it->second;
    entry.last = now;
    const Kind held = entry.event.kind;
    if (held == Kind::Rename && event.kind == Kind::Remove) {
        // The file moved and then went away: what the consumer last knew of it
        // is at the old path, so that is what is gone.
        std::filesystem::path old_path = entry.event.paths.front();
        pending_.erase(it);
        std::string old_key = old_path.native();
        merge(old_key, WatchEvent{Kind::Remove, {std::move(old_path)}}, now);
        return;
    }
    if (held == Kind::Rename && event.kind != Kind::Rename) return;  // writes after a move stay a move
    if (held == Kind::Create && event.kind == Kind::Modify) return;  // still new to the consumer
    entry.event = std::move(event);
}

std::vector<WatchEvent> DebounceQueue::take_ready(Clock::time_point now) {
    std::vector<Entry> ready;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (now - it->second.last >= timeout_) {
            ready.push_back(std::move(it->second));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(ready.begin(), ready.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<WatchEvent> events;
    events.reserve(ready.size());
    for (auto& entry : ready) events.push_back(std::move(entry.event));
    return events;
}

}  // namespace zyv::library
