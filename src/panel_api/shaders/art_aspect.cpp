/*
 * Keeps one float per panel id in a process-wide map, where setting, clearing and reading take the
 * same mutex.
 */
#include "panel_api/shaders/art_aspect.h"

#include <mutex>
#include <unordered_map>

namespace zyv::panel_api {

namespace {

struct Aspects {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, float> by_panel;
};

// Built on first use, so static initialisation order does not matter.
Aspects& aspects() {
    static Aspects a;
    return a;
}

}  // namespace

void set_panel_art_aspect(std::uint64_t panel, float aspect) {
    auto& a = aspects();
    std::lock_guard lock(a.mutex);
    a.by_panel[panel] = aspect;
}

void clear_panel_art_aspect(std::uint64_t panel) {
    auto& a = aspects();
    std::lock_guard lock(a.mutex);
    a.by_panel.erase(panel);
}

// Empty means nothing is stored, which differs from a stored 0.
std::optional<float> panel_art_aspect(std::uint64_t panel) {
    auto& a = aspects();
    std::lock_guard lock(a.mutex);
    const auto it = a.by_panel.find(panel);
    if (it == a.by_panel.end()) return std::nullopt;
    return it->second;
}

}  // namespace zyv::panel_api
