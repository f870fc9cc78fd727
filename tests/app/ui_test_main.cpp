// Entry point of the UI test binaries: one QGuiApplication on a real display,
// drawn through Qt Quick's OpenGL path (Mesa's software renderer under Xvfb).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdlib>

#include "app/startup/test_support.h"
#include "panel_kit/qml_warnings.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    // The windows read and may write settings: never the user's own.
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
