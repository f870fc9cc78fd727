#pragma once
// One of the program's own views (the QML files of qrc:/qt/qml/Zyv/App/qml)
// in a window of its own on the offscreen platform, reading its controller,
// for the tests of what a view draws and what keys and presses do there.

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <string>

#include "panel_kit/kit_test_support.h"

namespace zyv::test {

/// The view `view` (its file name without ".qml") with its property
/// `property` set to `controller`, in a `width` x `height` window, shown and
/// drawn once. Null, with the QML errors in `errors`, when it did not load.
inline std::unique_ptr<QQuickWindow> show_app_view(QQmlEngine& engine, const std::string& view,
                                                   const std::string& property, QObject* controller,
                                                   int width, int height, QString* errors) {
    engine.rootContext()->setContextProperty("controller", controller);
    const std::string text =
        "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
        "import \"qrc:/qt/qml/Zyv/App/qml\"\nWindow { width: " +
        std::to_string(width) + "; height: " + std::to_string(height) + "\n" + view + " { " +
        property + ": controller } }";
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        create_qml(engine, QByteArray::fromStdString(text), errors).release()));
    if (!window) return nullptr;
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    window->requestActivate();
    grab_window(window.get());
    return window;
}

}  // namespace zyv::test
