#include "app/app_scene.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <mutex>

#include "app/workspace/workspace.h"
#include "base/log.h"
#include "dock/view/dock_install.h"
#include "panel_kit/kit.h"
#include "panels/panels.h"

// Generated with the module; a static library's registration would otherwise
// never be linked in.
extern void qml_register_types_Zyv_App();

namespace zyv {

void install_app_qml(QQmlEngine& engine) {
    panel_kit::install_kit(engine);
    dock::install_dock(engine);
    // The panel kinds' own C++ view types (the seek strip's item, …).
    panels::install_panels(engine);
    static std::once_flag registered;
    std::call_once(registered, [] { qml_register_types_Zyv_App(); });
}

QQuickWindow* create_workspace_window(QQmlEngine& engine, workspace::Workspace* workspace,
                                      std::optional<QSize> size) {
    install_app_qml(engine);
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/WorkspaceWindow.qml")));
    // Creating from a component that did not load crashes inside Qt.
    if (!component.isReady()) {
        base::log_error("zyv::startup", "the main window did not load: {}",
                        component.errorString().toStdString());
        delete workspace;
        return nullptr;
    }
    QObject* made = component.beginCreate(engine.rootContext());
    auto* window = qobject_cast<QQuickWindow*>(made);
    if (made)
        component.setInitialProperties(
            made,
            {{QStringLiteral("workspace"), QVariant::fromValue(static_cast<QObject*>(workspace))}});
    // Sized before its items complete: the launcher's chips and the panels'
    // delegates are made for the width the window opens at, instead of for
    // an empty window and then all over again at its first show.
    if (window && size) {
        window->resize(*size);
        window->contentItem()->setSize(QSizeF(*size));
    }
    if (made) component.completeCreate();
    if (!window) {
        base::log_error("zyv::startup", "the main window did not load: {}",
                        component.errorString().toStdString());
        delete made;
        delete workspace;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    workspace->setParent(window);
    workspace->attach(window);
    return window;
}

}  // namespace zyv
