/*
 * Keeps a process-wide vector in activation order, so the window to use is the first entry from
 * the front whose workspace still lives; finding skips dead entries and adding removes them.
 */
#include "panel_api/windows/workspace_windows.h"

#include <algorithm>
#include <vector>

namespace zyv::panel_api {

namespace {
std::vector<WorkspaceWindowEntry>& entries() {
    static std::vector<WorkspaceWindowEntry> list;
    return list;
}
}  // namespace

void add_workspace_window(WorkspaceWindowEntry entry) {
    auto& list = entries();
    // Entries whose workspace is gone are pruned as new ones arrive.
    std::erase_if(list, [](const WorkspaceWindowEntry& e) { return !e.workspace; });
    list.insert(list.begin(), std::move(entry));
}

void raise_window_entry(WindowId window) {
    auto& list = entries();
    auto it = std::find_if(list.begin(), list.end(),
                           [window](const WorkspaceWindowEntry& e) { return e.window == window; });
    if (it == list.end()) return;
    // Only the range up to the match turns: raising C in A, B, C, D gives C, A, B, D.
    std::rotate(list.begin(), it, it + 1);
}

std::optional<std::pair<WindowId, PanelContext>> find_open_window() {
    for (const auto& e : entries())
        if (e.workspace) return std::make_pair(e.window, e.context);
    return std::nullopt;
}

void clear_workspace_windows() {
    entries().clear();
}

}  // namespace zyv::panel_api
