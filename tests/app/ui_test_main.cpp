// Entry point of the UI test binaries: one QGuiApplication on a real display,
// drawn through Qt Quick's OpenGL path (Mesa's software renderer under Xvfb).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
