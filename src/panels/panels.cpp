#include "panels/panels.h"

#include <QQmlEngine>

#include <mutex>

#include "panel_kit/kit.h"

// Generated with the module; a static library's registration would otherwise
// never be linked in.
extern void qml_register_types_Zyv_Panels();

namespace zyv::panels {

void install_panels(QQmlEngine& engine) {
    panel_kit::install_kit(engine);
    static std::once_flag registered;
    std::call_once(registered, [] { qml_register_types_Zyv_Panels(); });
}

}  // namespace zyv::panels
