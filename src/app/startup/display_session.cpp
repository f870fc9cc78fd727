/*
 * Sorts the process into a placement path from two environment variables and the packaging, and
 * keeps a per-window maximised flag that is reported only on path 1. The `_from` functions decide
 * from their arguments alone; the others feed them live values.
 */
#include "app/startup/display_session.h"

#include <cstdlib>
#include <map>
#include <string_view>

namespace zyv::startup {

int display_session_kind_from(bool headless, const std::optional<std::string>& wayland_display,
                              PackagingKind packaging) {
    if (headless || !wayland_display || wayland_display->empty()) return 0;
    return packaging == PackagingKind::Flatpak ? 2 : 1;
}

int display_session_kind() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::string_view p = platform ? platform : "";
    // Prefixes are compared, so a platform name with options, or "minimalegl", counts as headless
    // too.
    bool headless = p.starts_with("offscreen") || p.starts_with("minimal");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return display_session_kind_from(
        headless, wayland ? std::optional<std::string>(wayland) : std::nullopt, packaging_kind());
}

namespace {
// Windows are keyed by address and never dereferenced. The map has no lock, and an entry stays
// until forget_kwin_window, which must run before the address can be reused.
std::map<const QWindow*, bool>& kwin_records() {
    static std::map<const QWindow*, bool> records;
    return records;
}
}  // namespace

int kwin_window_maximized_from(int session_kind, std::optional<bool> recorded) {
    if (session_kind != 1 || !recorded) return 2;
    return *recorded ? 1 : 0;
}

int kwin_window_maximized(const QWindow* window) {
    const int kind = display_session_kind();
    if (kind != 1) return 2;
    const auto& records = kwin_records();
    const auto it = records.find(window);
    return kwin_window_maximized_from(
        kind, it == records.end() ? std::nullopt : std::optional<bool>(it->second));
}

void record_kwin_window_maximized(const QWindow* window, bool maximized) {
    kwin_records()[window] = maximized;
}

void forget_kwin_window(const QWindow* window) {
    kwin_records().erase(window);
}

}  // namespace zyv::startup
