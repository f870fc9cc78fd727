// Opening and finding main windows on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "app/startup/main_window.h"
#include "app/startup/test_support.h"
#include "core/settings/paths.h"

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

// Saved geometry and layouts come from the state files of the data folder.
TEST(MainWindowOpen, SavedGeometryAndNamedLayoutSize) {
    const auto dir = core::data_dir();
    struct Case {
        const char* what;
        const char* windows_json;
        std::optional<std::string> layout;
        QSize size;
        bool maximized;
    };
    const char* saved =
        R"({"main":{"x":40,"y":30,"width":900,"height":600,"maximized":false,"pinned":false}})";
    const char* saved_max =
        R"({"main":{"x":40,"y":30,"width":900,"height":600,"maximized":true,"pinned":false}})";
    {
        std::ofstream(dir / "workspace.json")
            << R"({"bundle":{"layouts":[{"name":"Tall","dump":null,"size":{"width":10,"height":500}},)"
            << R"({"name":"Bare","dump":null,"size":null}]}})";
    }
    const std::vector<Case> cases = {
        {"saved geometry", saved, std::nullopt, QSize(900, 600), false},
        {"saved maximised", saved_max, std::nullopt, QSize(900, 600), true},
        {"layout size raised to 20, windowed", saved_max, "Tall", QSize(20, 500), false},
        {"layout without a size keeps the saved one", saved, "Bare", QSize(900, 600), false},
        {"unknown layout", saved, "Nowhere", QSize(900, 600), false},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "windows.json", std::ios::trunc) << c.windows_json;
        QQmlApplicationEngine engine;
        QQuickWindow* w = open_main_window(engine, c.layout, std::nullopt, std::nullopt);
        ASSERT_NE(w, nullptr) << c.what;
        QCoreApplication::processEvents();
        EXPECT_EQ(w->windowStates().testFlag(Qt::WindowMaximized), c.maximized) << c.what;
        if (!c.maximized) {
            EXPECT_EQ(w->size(), c.size) << c.what;
        }
        w->close();
    }
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
