#pragma once
// The open windows of a dialog that opens once per subject: each entry names
// its subject and holds its window, which turns null once it closed. UI
// thread.

#include <cstddef>
#include <utility>
#include <vector>

namespace zyv::tasks {

/// Forgets the entries whose window closed and brings those `same` picks to
/// the front; whether one was (the caller then opens none).
template <class Entry, class Same>
bool raise_open_window(std::vector<Entry>& entries, Same same) {
    bool found = false;
    std::vector<Entry> kept;
    for (auto& e : entries) {
        if (!e.window) continue;
        if (same(e)) {
            e.window->raise();
            e.window->requestActivate();
            found = true;
        }
        kept.push_back(std::move(e));
    }
    entries = std::move(kept);
    return found;
}

/// How many of the entries' windows are open.
template <class Entry>
std::size_t count_open_windows(const std::vector<Entry>& entries) {
    std::size_t count = 0;
    for (const auto& e : entries)
        if (e.window) ++count;
    return count;
}

}  // namespace zyv::tasks
