/*
 * Keeps a lock-guarded list of paths with their write times, which saves add to and the watcher
 * queries; old records go when a new one is added.
 */
#include "app/workspaces/recent_writes.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace zyv::workspaces {

namespace {

constexpr auto kOwnWrite = std::chrono::seconds(3);

struct RecentWrites {
    std::mutex mutex;
    std::vector<std::pair<std::filesystem::path, WriteClock::time_point>> writes;
};

RecentWrites& recent() {
    static RecentWrites r;
    return r;
}

// Whole seconds elapsed, as the rule counts them.
bool young(WriteClock::time_point at, WriteClock::time_point now) {
    // The cast truncates: 2.9 s counts as 2 and is young, 3.0 s is not.
    return std::chrono::duration_cast<std::chrono::seconds>(now - at) < kOwnWrite;
}

}  // namespace

void record_workspace_write(const std::filesystem::path& path, WriteClock::time_point now) {
    auto& r = recent();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.writes, [&](const auto& w) { return !young(w.second, now); });
    // A path may appear repeatedly; its newest record decides, so saving again extends the window.
    r.writes.emplace_back(path, now);
}

bool written_recently(const std::filesystem::path& path, WriteClock::time_point now) {
    auto& r = recent();
    std::lock_guard lock(r.mutex);
    return std::any_of(r.writes.begin(), r.writes.end(),
                       [&](const auto& w) { return w.first == path && young(w.second, now); });
}

}  // namespace zyv::workspaces
