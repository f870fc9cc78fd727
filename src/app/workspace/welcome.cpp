#include "app/workspace/welcome.h"

#include "base/log.h"

namespace zyv::workspace {

void open_welcome_window(const panel_api::PanelContext&) {
    base::log_warn("zyv::workspace", "the welcome window is not available yet");
}

}  // namespace zyv::workspace
