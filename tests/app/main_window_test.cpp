#include <gtest/gtest.h>

#include <QQmlApplicationEngine>

#include "app/app_scene.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

// The main window really draws: its first frame holds the background and the
// placeholder in their colours, not an empty or black buffer.
TEST(MainWindow, FirstFrameIsDrawn) {
    QQmlApplicationEngine engine;
    QQuickWindow* window = load_main_scene(engine);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "main-window");
    QImage frame = test::grab_first_frame(window);
    ASSERT_FALSE(frame.isNull()) << "no frame was drawn";
    const int total = frame.width() * frame.height();
    EXPECT_GT(test::count_near(frame, qRgb(0x1c, 0x1b, 0x22)), total / 2);
    EXPECT_GT(test::count_near(frame, qRgb(0x7b, 0x61, 0xff)), 1000);
    EXPECT_EQ(test::count_near(frame, qRgb(0, 0, 0), 2), 0);
}

}  // namespace
}  // namespace zyv
