#include "app/startup/display_session.h"

#include <cstdlib>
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
    bool headless = p.starts_with("offscreen") || p.starts_with("minimal");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return display_session_kind_from(
        headless, wayland ? std::optional<std::string>(wayland) : std::nullopt, packaging_kind());
}

}  // namespace zyv::startup
