#pragma once
// Which windows are pop-out panel windows and whether they offer Dock Back.
// Process-wide behind a reader-writer lock; written when a pop-out window is
// built and when its root goes, read by the panel menus.

#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

void register_popout_window(WindowId window, bool dock_back);
void unregister_popout_window(WindowId window);
/// True for a pop-out window that offers Dock Back; false for any other window.
bool popout_window_flag(WindowId window);

}  // namespace zyv::panel_api
