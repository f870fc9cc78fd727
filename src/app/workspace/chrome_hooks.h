#pragma once
// What the chrome panels (custom controls, menu, window controls, queue
// widget) read of and do to the workspace of their window: its layout and
// pin facts, the pin and mini toggles, and the application menu's rows with
// what choosing each does. Installed when the panel kinds are registered.
// UI thread.

namespace zyv::workspace {

void install_chrome_hooks();

}  // namespace zyv::workspace
