// The whole start-up of an instance inside one process on Qt's offscreen
// platform: the logger, the listener and its delivery to the UI thread, the
// main window, and the quit handlers.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>

#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "app/startup/main_window.h"
#include "app/startup/single_instance.h"
#include "app/startup/socket_path.h"
#include "app/startup/startup_routine.h"
#include "app/startup/test_support.h"
#include "core/logging/logger.h"
#include "panel_kit/qml_warnings.h"

namespace zyv::startup {
namespace {

namespace fs = std::filesystem;

fs::path g_root;

TEST(StartupRoutine, DeliversHandOffsAndRemovesItsSocketAtQuit) {
    const fs::path data_dir = g_root / "share" / "zyv";
    const fs::path socket = instance_socket_path(data_dir);
    ASSERT_EQ(socket.parent_path(), g_root);
    auto state = become_instance(socket);
    ASSERT_TRUE(state.socket);

    QQmlApplicationEngine engine;
    std::string log_at_quit;
    bool socket_at_quit = false;
    std::size_t windows_at_quit = 0;
    {
        StartupRoutine routine(engine, std::move(state), Launch{false, {"/own/first.flac"}});
        ASSERT_TRUE(routine.run());
        QQuickWindow* window = find_open_window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(1280, 720));

        // Another start hands off while the event loop runs; the record reaches
        // the UI thread, where the window is brought forward and fed. Paths
        // that name no file would be dropped there, so these exist.
        const fs::path handed_dir = g_root / "handed";
        fs::create_directories(handed_dir);
        for (const char* name : {"a.flac", "b.flac"}) std::ofstream(handed_dir / name) << "x";
        std::jthread other([&] {
            EXPECT_EQ(hand_off(socket, Launch{true, {handed_dir / "a.flac", handed_dir / "b.flac"}})
                          .outcome,
                      HandOffOutcome::HandedOff);
        });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (const auto& line : core::log_lines_snapshot())
                if (line.text == "queue 2 file(s)") {
                    windows_at_quit = open_main_windows().size();
                    QCoreApplication::quit();
                }
        });
        poll.start(20);
        QTimer::singleShot(10000, [] { QCoreApplication::quit(); });
        // Runs after the quit handlers the routine registered.
        QObject guard;  // the application outlives what this captures
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &guard, [&] {
            socket_at_quit = fs::exists(socket);
            log_at_quit = test::slurp(data_dir / "logs" / "zyv.log");
        });
        QCoreApplication::exec();
    }
    EXPECT_FALSE(socket_at_quit) << "the socket file outlived the quit";
    EXPECT_EQ(windows_at_quit, 1u) << "a hand-off with a window open opened another";
    auto own = log_at_quit.find("play 1 file(s)");
    auto handed = log_at_quit.find("queue 2 file(s)");
    EXPECT_NE(own, std::string::npos) << log_at_quit;
    EXPECT_NE(handed, std::string::npos) << log_at_quit;
    EXPECT_LT(own, handed);
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    zyv::test::TempFolder root;
    zyv::startup::g_root = root.path();
    // The data folder and the socket folder are fixed for the process on first
    // use, so they are set before anything asks.
    ::setenv("XDG_DATA_HOME", (root.path() / "share").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", root.path().c_str(), 1);
    // The default window, 1280 x 720, fits the screen as on a desktop.
    zyv::test::offscreen_screen(root.path(), 1920, 1080);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
