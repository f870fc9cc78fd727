// The real program on the test's display: a normal quit (SIGTERM) writes the
// state files with the main window's geometry, and the next start opens the
// window where that geometry says. The screen is grabbed to see where the
// window really is.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <signal.h>

#include <chrono>
#include <optional>

#include "app/startup/test_support.h"
#include "core/json/text_tree.h"
#include "design/palette.h"
#include "panel_kit/qml_warnings.h"

namespace zyv::startup {
namespace {

namespace fs = std::filesystem;

struct Rect {
    int x, y, width, height;
};

bool is_black(QRgb p) {
    return qRed(p) < 8 && qGreen(p) < 8 && qBlue(p) < 8;
}

// Whether the screen shows a window exactly over `r`: drawn inside each
// corner, the bare (black) root just outside it.
bool screen_shows(const QImage& screen, const Rect& r) {
    auto at = [&](int x, int y) {
        return screen.pixel(std::clamp(x, 0, screen.width() - 1),
                            std::clamp(y, 0, screen.height() - 1));
    };
    const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
    for (auto [x, y] : {std::pair{r.x, r.y}, {right, r.y}, {r.x, bottom}, {right, bottom}})
        if (is_black(at(x, y))) return false;
    for (auto [x, y] : {std::pair{r.x - 3, r.y + 10},
                        {right + 3, r.y + 10},
                        {r.x + 10, r.y - 3},
                        {r.x + 10, bottom + 3}})
        if ((x >= 0 && y >= 0 && x < screen.width() && y < screen.height()) && !is_black(at(x, y)))
            return false;
    return true;
}

class WindowState : public ::testing::Test {
protected:
    void SetUp() override {
        data_dir_ = folder_.path() / "share" / "zyv";
        fs::create_directories(folder_.path() / "run");
        ::chmod((folder_.path() / "run").c_str(), 0700);
        env_ = {"XDG_RUNTIME_DIR=" + (folder_.path() / "run").string(),
                "XDG_DATA_HOME=" + (folder_.path() / "share").string(),
                "XDG_CACHE_HOME=" + (folder_.path() / "cache").string(),
                "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"};
    }

    // Starts the program, waits until the screen shows its window over
    // `expected`, then ends it with SIGTERM. Returns whether it showed.
    // With `background`, the window must also be drawn in that colour.
    bool start_show_and_quit(const Rect& expected, int& status,
                             std::optional<QRgb> background = std::nullopt) {
        pid_t pid = test::spawn_program({ZYV_PROGRAM}, folder_.path(), "zyv", env_);
        EXPECT_GT(pid, 0);
        bool shown = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!shown && std::chrono::steady_clock::now() < deadline) {
            QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            shown = screen_shows(screen, expected) &&
                    // Sampled below the 30 px menubar, on the window's background.
                    (!background || (screen.pixel(expected.x + 20, expected.y + 50) & 0xFFFFFF) ==
                                        (*background & 0xFFFFFF));
            if (!shown) QThread::msleep(50);
        }
        if (pid > 0) ::kill(pid, SIGTERM);
        status = test::wait_program(pid, folder_.path(), "zyv").status;
        return shown;
    }

    core::Json saved_main() {
        auto json = core::parse_json(test::slurp(data_dir_ / "windows.json"));
        EXPECT_TRUE(json) << (json ? "" : json.error().message);
        return json ? (*json)["main"] : core::Json();
    }

    void save_main(const char* main) {
        std::ofstream(data_dir_ / "windows.json", std::ios::trunc) << "{\"main\":" << main << "}";
    }

    test::TempFolder folder_;
    fs::path data_dir_;
    std::vector<std::string> env_;
};

TEST_F(WindowState, AQuitSavesTheWindowAndTheNextStartRestoresIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Rect centred{screen.x() + (screen.width() - 1280) / 2,
                       screen.y() + (screen.height() - 720) / 2, 1280, 720};
    int status = -1;
    EXPECT_TRUE(start_show_and_quit(centred, status))
        << "the first window is not centred at 1280 x 720";
    EXPECT_EQ(status, 0);
    for (const char* name : {"settings.json", "workspace.json", "windows.json", "session.json",
                             "accounts.json", "presets.json"})
        EXPECT_TRUE(fs::exists(data_dir_ / name)) << name;
    core::Json first = saved_main();
    EXPECT_EQ(first, core::Json({{"x", double(centred.x)},
                                 {"y", double(centred.y)},
                                 {"width", 1280.0},
                                 {"height", 720.0},
                                 {"maximized", false},
                                 {"pinned", false}}))
        << first.dump();

    struct Case {
        const char* what;
        const char* saved;
        Rect shown;
    };
    const Case cases[] = {
        {"moved, resized and pinned",
         R"({"x":100,"y":60,"width":800,"height":500,"maximized":false,"pinned":true})",
         {100, 60, 800, 500}},
        // No window manager runs here, so a maximised window keeps its
        // geometry on screen; the flag and the geometry it returns to are
        // what is saved.
        {"maximised",
         R"({"x":200,"y":100,"width":640,"height":400,"maximized":true,"pinned":false})",
         {200, 100, 640, 400}},
    };
    for (const Case& c : cases) {
        save_main(c.saved);
        EXPECT_TRUE(start_show_and_quit(c.shown, status)) << c.what;
        EXPECT_EQ(status, 0) << c.what;
        auto expected = core::parse_json(c.saved);
        ASSERT_TRUE(expected);
        EXPECT_EQ(saved_main(), *expected) << c.what << ": " << saved_main().dump();
    }
}

// Process entry hands the settings store its workspace writer and its hooks
// up to the design state: an old single settings file moves its workspaces
// into packages, and the saved theme colours the first frame.
TEST_F(WindowState, StartUpWiresTheStoreToTheWorkspaceWriterAndTheWindows) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Rect centred{screen.x() + (screen.width() - 1280) / 2,
                       screen.y() + (screen.height() - 720) / 2, 1280, 720};
    fs::create_directories(data_dir_);
    std::ofstream(data_dir_ / "settings.json")
        << R"({"theme":"dark","workspaces":[{"name":"Old/One"}]})";
    // An empty main window shows the launcher on the elevated surface.
    auto elevated = [](const design::Palette& p) {
        return qRgb(int(p.bg_elevated.r * 255 + 0.5), int(p.bg_elevated.g * 255 + 0.5),
                    int(p.bg_elevated.b * 255 + 0.5));
    };
    int status = -1;
    EXPECT_TRUE(start_show_and_quit(centred, status, elevated(design::dark_palette())))
        << "not drawn in the dark palette";
    EXPECT_EQ(status, 0);
    auto moved = core::parse_json(test::slurp(data_dir_ / "workspaces" / "Old One.json"));
    ASSERT_TRUE(moved) << "the old file's workspace was not stored as a package";
    EXPECT_EQ((*moved)["name"], "Old/One");
    EXPECT_TRUE(fs::exists(data_dir_ / "settings.json.bak-presplit"));

    std::ofstream(data_dir_ / "settings.json", std::ios::trunc) << R"({"theme":"light"})";
    EXPECT_TRUE(start_show_and_quit(centred, status, elevated(design::light_palette())))
        << "not drawn in the light palette";
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
