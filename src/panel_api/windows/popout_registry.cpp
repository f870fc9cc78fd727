/*
 * Maps each pop-out window's id to its Dock Back flag, with writers taking the lock exclusively
 * and readers sharing it.
 */
#include "panel_api/windows/popout_registry.h"

#include <map>
#include <mutex>
#include <shared_mutex>

namespace zyv::panel_api {

namespace {
struct Registry {
    std::shared_mutex lock;
    std::map<WindowId, bool> windows;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void register_popout_window(WindowId window, bool dock_back) {
    std::unique_lock write(registry().lock);
    // Registering an id again overwrites its flag.
    registry().windows[window] = dock_back;
}

void unregister_popout_window(WindowId window) {
    std::unique_lock write(registry().lock);
    registry().windows.erase(window);
}

bool popout_window_flag(WindowId window) {
    std::shared_lock read(registry().lock);
    // Uses find because operator[] would insert under a shared lock.
    auto it = registry().windows.find(window);
    return it != registry().windows.end() && it->second;
}

}  // namespace zyv::panel_api
