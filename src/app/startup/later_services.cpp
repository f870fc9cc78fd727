#include "app/startup/later_services.h"

#include "base/log.h"

namespace zyv::startup::later {

std::optional<SavedWindowGeometry> saved_main_window_geometry() { return std::nullopt; }

std::optional<WindowSize> named_layout_size(const std::string&) { return std::nullopt; }

std::optional<WindowSize> take_pending_window_size() { return std::nullopt; }

void hand_files_to_player(QQuickWindow*, const Launch& launch) {
    base::log_info("zyv", "{} {} file(s); no player to take them yet", launch.enqueue ? "queue" : "play",
                   launch.files.size());
}

}  // namespace zyv::startup::later
