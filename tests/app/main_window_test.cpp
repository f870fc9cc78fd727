#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include "app/app_scene.h"
#include "app/workspace/workspace.h"
#include "design/palette.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

// The main window really draws: a window whose workspace restores nothing
// shows the launcher on the elevated background of the palette in force,
// with its texts, and no empty or black buffer.
TEST(MainWindow, FirstFrameIsDrawn) {
    QQmlApplicationEngine engine;
    auto* ws = new workspace::Workspace(workspace::LayoutChoice::empty(), {}, {});
    QQuickWindow* window = create_workspace_window(engine, ws);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "main-window");
    window->resize(1280, 720);
    QImage frame = test::grab_first_frame(window);
    ASSERT_FALSE(frame.isNull()) << "no frame was drawn";
    const int total = frame.width() * frame.height();
    auto rgb = [](const design::Color& c) {
        return qRgb(int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5));
    };
    const int elevated =
        std::max(test::count_near(frame, rgb(design::dark_palette().bg_elevated)),
                 test::count_near(frame, rgb(design::light_palette().bg_elevated)));
    EXPECT_GT(elevated, total / 2);
    // The launcher's texts and chips are drawn over it.
    EXPECT_LT(elevated, total - 2000);
    EXPECT_EQ(test::count_near(frame, qRgb(0, 0, 0), 2), 0);
    delete window;
}

// The engine of the main window knows the panel kinds' own C++ view types,
// or a panel whose view uses one (the seek strip) fails to load in the program.
TEST(MainWindow, TheEngineKnowsThePanelViewTypes) {
    QQmlApplicationEngine engine;
    install_app_qml(engine);
    QQmlComponent component(&engine);
    component.setData("import Zyv.Panels\nSeekStripItem {}\n", QUrl());
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
}

}  // namespace
}  // namespace zyv
