#include "app/app_scene.h"

#include <QQmlComponent>

#include "base/log.h"
#include "panel_kit/kit.h"

namespace zyv {

QQuickWindow* load_main_scene(QQmlApplicationEngine& engine) {
    panel_kit::install_kit(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        base::log_error("zyv::startup", "the main scene did not load");
        return nullptr;
    }
    return qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}

}  // namespace zyv
