#include "dock/view/dock_install.h"

#include <mutex>

#include "panel_api/windows/panel_window_host.h"

// Generated with the module; a static library's registration would otherwise
// never be linked in.
extern void qml_register_types_Zyv_Dock();

namespace zyv::dock {

void install_dock(QQmlEngine& engine) {
    panel_api::install_panel_windows(engine);
    static std::once_flag registered;
    std::call_once(registered, [] { qml_register_types_Zyv_Dock(); });
}

}  // namespace zyv::dock
