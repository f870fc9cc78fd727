/*
 * Runs a Qt Quick window with a single focused text input until the event loop ends, as the child
 * process whose window type_into_plain_field finds by its title.
 */
#include "settings_window/plain_field.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace zyv::bench {

int plain_field_main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        Window {
            width: 720; height: 520; visible: true
            title: ")" + QByteArray(kPlainFieldTitle) +
                          R"("
            color: "#f3f1ee"
            TextInput {
                x: 20; y: 20; width: 200; height: 28
                focus: true
                font.pixelSize: 13
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-bench/PlainField.qml")));
    // create() returns null when the QML cannot be loaded, and the cast of null is null too, so
    // that case prints the component's errors and returns 1.
    std::unique_ptr<QObject> root(component.create());
    if (!qobject_cast<QQuickWindow*>(root.get())) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    return app.exec();
}

}  // namespace zyv::bench
