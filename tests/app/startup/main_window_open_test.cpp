// Opening and finding main windows on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "app/startup/main_window.h"

namespace zyv::startup {
namespace {

TEST(MainWindowOpen, DefaultGeometryTitleAndHandOffDelivery) {
    QQmlApplicationEngine engine;
    EXPECT_EQ(find_open_window(), nullptr);
    QQuickWindow* first = open_main_window(engine, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_NE(first, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(first->title(), "zyv");
    EXPECT_EQ(first->minimumSize(), QSize(20, 20));
    EXPECT_EQ(first->size(), QSize(1280, 720));
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The platform may shift the window by its frame; it stays centred.
    QPoint off = first->geometry().center() - screen.center();
    EXPECT_LE(std::abs(off.x()), 8) << off.x();
    EXPECT_LE(std::abs(off.y()), 8) << off.y();
    EXPECT_EQ(find_open_window(), first);

    // A hand-off with a window open brings that one forward and opens no other.
    deliver_launch(engine, Launch{false, {}});
    EXPECT_EQ(engine.rootObjects().size(), 1);
    // With the window closed, a hand-off opens a new one.
    first->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(find_open_window(), nullptr);
    deliver_launch(engine, Launch{true, {"/m/a.flac"}});
    EXPECT_EQ(engine.rootObjects().size(), 2);
    QQuickWindow* second = find_open_window();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
