/*
 * Turns a list of launch paths into one play or queue call on an open window's player. Paths are
 * expanded first, then a window is raised or opened, and only then is the player looked up.
 */
#include "panel_api/windows/launch_delivery.h"

#include <QWindow>

#include "base/log.h"
#include "library/scanner/launch_paths.h"
#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/workspace_windows.h"

namespace zyv::panel_api {

void deliver_launch(bool enqueue, const std::vector<std::filesystem::path>& files,
                    const std::function<void()>& open_main_window) {
    std::vector<std::filesystem::path> expanded;
    for (const auto& f : files) {
        auto more = library::expand_launch_path(f);
        expanded.insert(expanded.end(), more.begin(), more.end());
    }
    if (auto open = find_open_window()) {
        // A window that has gone in the meantime is ignored.
        if (QWindow* window = window_by_id(open->first)) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    } else if (open_main_window) {
        open_main_window();
    }
    // Looked up again because open_main_window may have just added a window that the first lookup
    // could not see.
    auto target = find_open_window();
    // An empty expansion stops here, after the window came forward, so a launch without files
    // still shows the program.
    if (!target || expanded.empty() || !target->second.player) return;
    base::log_info("zyv", "{} {} file(s)", enqueue ? "queue" : "play", expanded.size());
    std::vector<services::ItemKey> items;
    items.reserve(expanded.size());
    for (const auto& f : expanded) items.push_back(services::ItemKey{f.string(), "local", 0});
    if (enqueue)
        target->second.player->enqueue_end(std::move(items));
    else
        target->second.player->play_items(std::move(items), 0);
}

}  // namespace zyv::panel_api
