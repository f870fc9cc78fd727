// Entry point of QML test binaries on the offscreen platform: one application
// object, Qt Quick's software renderer (which can grab what it draws).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "panel_kit/qml_warnings.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    // Also while the tests are listed, which happens without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
