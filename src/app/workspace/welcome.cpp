#include "app/workspace/welcome.h"

#include <QCoreApplication>

#include "app/tools/welcome/welcome_window.h"

namespace zyv::workspace {

bool welcome_window_available() {
    return true;
}

void open_welcome_window(const panel_api::PanelContext& context) {
    // After the event that asked (a menu row, the launcher), never inside it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [context] { tools::welcome::open_welcome_window(context); },
        Qt::QueuedConnection);
}

}  // namespace zyv::workspace
