#include "app/workspace/welcome.h"

#include "base/log.h"

namespace zyv::workspace {

bool welcome_window_available() {
    return false;
}

void open_welcome_window(const panel_api::PanelContext&) {
    base::log_warn("zyv::workspace", "the welcome window is not available yet");
}

}  // namespace zyv::workspace
