#include "app/workspace/workspace_list.h"

#include <QPointer>

#include <algorithm>

#include "app/workspace/workspace.h"
#include "panel_api/windows/workspace_windows.h"
#include "services/plugins/catalogue.h"

namespace zyv::workspace {

namespace {

std::vector<QPointer<Workspace>>& entries() {
    static std::vector<QPointer<Workspace>> list;
    return list;
}

void prune() {
    auto& list = entries();
    std::erase_if(list, [](const QPointer<Workspace>& w) { return w.isNull(); });
}

}  // namespace

void register_workspace(Workspace* workspace) {
    prune();
    entries().emplace_back(workspace);
}

void unregister_workspace(const Workspace* workspace) {
    std::erase_if(entries(),
                  [&](const QPointer<Workspace>& w) { return w.isNull() || w == workspace; });
}

std::vector<Workspace*> workspace_windows() {
    prune();
    std::vector<Workspace*> out;
    for (const auto& w : entries()) out.push_back(w.data());
    return out;
}

Workspace* primary_workspace() {
    Workspace* best = nullptr;
    for (Workspace* w : workspace_windows())
        if (!best || w->opening_number() < best->opening_number()) best = w;
    return best;
}

Workspace* first_workspace_window() {
    // The first one opened, not the one used last: a command from outside any
    // window lands in the same window however the user moved between them.
    for (Workspace* w : workspace_windows())
        if (w->window()) return w;
    return nullptr;
}

Workspace* front_workspace_window() {
    auto open = panel_api::find_open_window();
    if (!open) return nullptr;
    // The front entry may be gone from this list already (its window is
    // closing); then the first one opened that is still open serves.
    for (Workspace* w : workspace_windows())
        if (w->window_id() == open->first) return w;
    return first_workspace_window();
}

void refresh_views_after_plugin_reloads() {
    // Reloads run on the UI thread, as the views do.
    services::plugins::set_catalogue_changed_hook([] {
        for (Workspace* w : workspace_windows()) w->refresh_view();
    });
}

}  // namespace zyv::workspace
