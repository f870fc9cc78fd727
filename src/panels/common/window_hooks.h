#pragma once
// What the chrome panels need of the window that shows them, reached
// through hooks the registry fills from the window's workspace: the mini
// layout and pin facts, the pin and mini toggles, and a signal when those
// facts change. A panel outside a workspace window gets empty hooks and
// reads "no workspace". UI thread.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "panel_api/windows/window_id.h"

namespace zyv::panels {

struct WindowFacts {
    bool workspace = false;
    std::optional<std::string> active_layout;
    std::optional<std::string> mini_layout;
    bool pinned = false;
    /// 0 no Wayland, 1 Wayland outside a Flatpak install, 2 inside one.
    int session_kind = 0;
    bool kwin_connected = false;
    panel_api::WindowId window = panel_api::kNoWindow;

    /// The window shows its mini layout now.
    bool on_mini() const { return mini_layout && active_layout && *mini_layout == *active_layout; }
    /// Keeping the window above others works in this session.
    bool pin_works() const { return session_kind == 0 || (session_kind == 1 && kwin_connected); }
};

struct WindowHooks {
    std::function<WindowFacts()> facts;
    std::function<void()> toggle_pin;
    std::function<void()> toggle_mini;
    /// Emits `viewChanged()` when the facts may have changed; may be null.
    QPointer<QObject> notifier;

    WindowFacts read() const { return facts ? facts() : WindowFacts{}; }
};

}  // namespace zyv::panels
