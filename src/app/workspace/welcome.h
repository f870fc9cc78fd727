#pragma once
// The welcome window, offered by the empty-window launcher and the
// Application menu, and opened once on a first run. UI thread.

#include "panel_api/panel/panel_context.h"

namespace zyv::workspace {

/// Whether this build has the welcome window; what offers it follows.
bool welcome_window_available();
/// Opens the welcome window (or raises the open one) after the current event.
void open_welcome_window(const panel_api::PanelContext& context);

}  // namespace zyv::workspace
