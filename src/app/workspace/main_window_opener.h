#pragma once
// Opening another main window from inside the workspace (a layout opened in
// a new window, the window commands), without the workspace knowing the
// start-up code that builds windows. UI thread.

#include <functional>

#include "app/workspace/layout_choice.h"

namespace zyv::workspace {

using MainWindowOpener = std::function<void(LayoutChoice)>;
/// Start-up installs the opener once.
void set_main_window_opener(MainWindowOpener opener);
/// Opens a main window with `choice` after the current event; nothing before
/// an opener is installed.
void open_main_window_with(LayoutChoice choice);

}  // namespace zyv::workspace
