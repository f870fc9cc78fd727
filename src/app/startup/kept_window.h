#pragma once
// What a main window leaves behind outside its window: the kept state of a
// main window closed while the program runs on, and the state stored on the
// way out.

#include <optional>

#include "core/settings/windows.h"

namespace zyv::startup {

/// The state of a main window that closed while the program runs on. The
/// workspace defines what it carries; today that is the window's geometry.
struct KeptMainWindow {
    core::WindowState window;
};

/// Leaves `kept` in the process-wide slot, replacing what was there. UI thread.
void keep_main_window_state(KeptMainWindow kept);
/// Takes the kept state out of the slot, emptying it.
std::optional<KeptMainWindow> take_kept_main_window();

/// The workspace's state on the way out, as far as it exists: the main
/// window's geometry goes to windows.json. Writes through the settings store,
/// so state files that are missing appear as well.
void store_main_window_state(const core::WindowState& main);

}  // namespace zyv::startup
