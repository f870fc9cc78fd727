#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>

#include <set>
#include <vector>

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

void collect_items(QQuickItem* item, std::vector<QQuickItem*>& out) {
    out.push_back(item);
    for (QQuickItem* child : item->childItems()) collect_items(child, out);
}

// A window made at a size is laid out for it before it shows: the launcher's
// chips already stand in lines of that width, several to a line, not one to
// a line as for a window with no width yet.
TEST(MainWindow, AWindowMadeAtASizeIsLaidOutForItBeforeItShows) {
    QQmlApplicationEngine engine;
    auto* ws = new workspace::Workspace(workspace::LayoutChoice::empty(), {}, {});
    QQuickWindow* window = create_workspace_window(engine, ws, QSize(900, 640));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(900, 640));
    std::vector<QQuickItem*> items;
    collect_items(window->contentItem(), items);
    QQuickItem* body = nullptr;
    std::vector<QQuickItem*> chips;
    for (QQuickItem* item : items) {
        if (item->objectName() == "launcher-body") body = item;
        if (item->objectName().startsWith("launcher-chip:")) chips.push_back(item);
    }
    ASSERT_NE(body, nullptr);
    // At most 600 wide, 24 px clear of either side.
    EXPECT_EQ(body->width(), 600);
    ASSERT_GT(chips.size(), 3u);
    std::set<QQuickItem*> lines;
    for (QQuickItem* chip : chips) lines.insert(chip->parentItem());
    EXPECT_LT(lines.size(), chips.size());
    delete window;
}

// A launcher taller than its window shows a scroll bar that stands without
// a move; one that fits shows none.
TEST(MainWindow, ALauncherTallerThanItsWindowShowsItsScrollBar) {
    for (const QSize size : {QSize(900, 420), QSize(900, 1000)}) {
        SCOPED_TRACE(size.height());
        QQmlApplicationEngine engine;
        auto* ws = new workspace::Workspace(workspace::LayoutChoice::empty(), {}, {});
        QQuickWindow* window = create_workspace_window(engine, ws, size);
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(test::grab_first_frame(window).isNull());
        std::vector<QQuickItem*> items;
        collect_items(window->contentItem(), items);
        QQuickItem *body = nullptr, *bar = nullptr;
        for (QQuickItem* item : items) {
            if (item->objectName() == "launcher-body") body = item;
            if (item->objectName() == "launcher-scroll-bar") bar = item;
        }
        ASSERT_NE(body, nullptr);
        ASSERT_NE(bar, nullptr);
        const bool taller = body->height() + 48 > bar->height();
        EXPECT_EQ(taller, size.height() < 500);
        EXPECT_EQ(bar->property("scrolls").toBool(), taller);
        QQuickItem* handle = nullptr;
        for (QQuickItem* child : bar->childItems())
            if (child->objectName() == "handle") handle = child;
        ASSERT_NE(handle, nullptr);
        // Shown at once and kept (its fade after a move is the bar's own).
        EXPECT_EQ(handle->state() == "active", taller);
        delete window;
    }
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
