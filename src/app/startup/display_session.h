#pragma once
// Which window placement path applies: 0 X11 or headless, 1 Wayland with the
// KWin bridge, 2 Wayland inside Flatpak (placement left to the compositor).

#include <optional>
#include <string>

#include "app/startup/packaging.h"

namespace zyv::startup {

/// 0 when `headless` or WAYLAND_DISPLAY is unset or empty; else 2 under Flatpak
/// and 1 otherwise. DISPLAY plays no part.
int display_session_kind_from(bool headless, const std::optional<std::string>& wayland_display,
                              PackagingKind packaging);

/// The same for this process; Qt's offscreen and minimal platforms are headless.
int display_session_kind();

}  // namespace zyv::startup
