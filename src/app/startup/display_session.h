#pragma once
// Which window placement path applies: 0 X11 or headless, 1 Wayland with the
// KWin bridge, 2 Wayland inside Flatpak (placement left to the compositor).

#include <optional>
#include <string>

#include "app/startup/packaging.h"

class QWindow;

namespace zyv::startup {

/// 0 when `headless` or WAYLAND_DISPLAY is unset or empty; else 2 under Flatpak
/// and 1 otherwise. DISPLAY plays no part.
int display_session_kind_from(bool headless, const std::optional<std::string>& wayland_display,
                              PackagingKind packaging);

/// The same for this process; Qt's offscreen and minimal platforms are headless.
int display_session_kind();

/// Whether the KWin bridge saw the window maximised: 0 no, 1 yes, 2 nothing
/// known (session kind other than 1, or no record of the window).
/// `recorded` is the bridge's record of the window, if it keeps one.
int kwin_window_maximized_from(int session_kind, std::optional<bool> recorded);
/// The same for a window of this process; the bridge records windows as it
/// learns of them (UI thread).
int kwin_window_maximized(const QWindow* window);
void record_kwin_window_maximized(const QWindow* window, bool maximized);
void forget_kwin_window(const QWindow* window);

}  // namespace zyv::startup
