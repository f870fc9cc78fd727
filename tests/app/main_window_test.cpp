#include <gtest/gtest.h>

#include <QQmlApplicationEngine>

#include "app/app_scene.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

// The main window really draws: its first frame holds the background and the
// placeholder in the dark palette's colours, not an empty or black buffer.
TEST(MainWindow, FirstFrameIsDrawn) {
    QQmlApplicationEngine engine;
    QQuickWindow* window = load_main_scene(engine);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "main-window");
    QImage frame = test::grab_first_frame(window);
    ASSERT_FALSE(frame.isNull()) << "no frame was drawn";
    const int total = frame.width() * frame.height();
    EXPECT_GT(test::count_near(frame, qRgb(0x12, 0x12, 0x12)), total / 2);
    EXPECT_GT(test::count_near(frame, qRgb(0xff, 0xb3, 0x00)), 1000);
    EXPECT_EQ(test::count_near(frame, qRgb(0, 0, 0), 2), 0);
}

}  // namespace
}  // namespace zyv
