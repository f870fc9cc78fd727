#pragma once
// The welcome window, offered by the empty-window launcher and opened once
// on a first run. It comes with the tool windows; until then asking for it
// logs that it is not there. UI thread.

#include "panel_api/panel/panel_context.h"

namespace zyv::workspace {

void open_welcome_window(const panel_api::PanelContext& context);

}  // namespace zyv::workspace
