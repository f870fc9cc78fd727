#pragma once
// The program's half of the conversation with its KWin script: its own session
// bus connection, the served object, the script loaded and run, and the queues
// between that and the UI thread. Without a session bus or KWin it logs one
// line and the program runs on without window placement.

#include <chrono>
#include <functional>
#include <optional>

#include <QString>

namespace zyv::integrations::kwin {

struct BridgeOptions {
    std::optional<QString> bus_address;  // none: the session bus
    // A held `Next` is answered well inside KWin's 25-second reply time-out.
    std::chrono::milliseconds keep_alive{15000};
    // How long quit waits for the script to be unloaded.
    std::chrono::milliseconds quit_wait{3000};
};

/// Start-up, on the UI thread, once, on a Wayland session outside Flatpak:
/// installs the placement record, starts the bridge task, the report loop and
/// the keep-alive tick, and unloads the script when the application quits.
void start_kwin_bridge();

/// The same with `options`, handing back the quit hook instead of tying it to
/// the application's quit (UI thread). The hook returns once the script is
/// unloaded, the bridge has ended or `quit_wait` has passed; calling it again
/// does nothing.
std::function<void()> start_bridge(const BridgeOptions& options);

}  // namespace zyv::integrations::kwin
