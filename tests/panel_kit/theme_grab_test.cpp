// What themed windows draw, grabbed on the offscreen platform: a window half
// way through its fade to light, and a panel whose accent is overridden.
// With ZYV_SCREENSHOT_DIR set, the grabs are also written there as PNG.
#include <gtest/gtest.h>

#include <QDir>

#include "design/state/design_state.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_kit {
namespace {

void keep(const QImage& image, const char* name) {
    const QString dir = qEnvironmentVariable("ZYV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) image.save(QDir(dir).filePath(QString::fromLatin1(name)));
}

QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

class ThemeGrab : public ::testing::Test {
protected:
    void SetUp() override {
        design::set_theme_light(false, design::Clock::now());
        test::wait_until([] { return !transition_driver_running(); }, 2000);
        engine_ = test::make_kit_engine();
    }
    void TearDown() override {
        set_playing_art_tint(std::nullopt);
        design::set_backdrop_all_windows(true);
        design::set_theme_light(false, design::Clock::now());
        test::wait_until([] { return !transition_driver_running(); }, 2000);
    }
    std::unique_ptr<QQmlEngine> engine_;
};

TEST_F(ThemeGrab, HalfWayThroughAFadeTheWindowShowsTheMidpoint) {
    QString errors;
    auto root = test::create_qml(*engine_, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 320; height: 200
            color: Theme.bgRoot
            Rectangle { x: 20; y: 20; width: 280; height: 60; radius: 6; color: Theme.bgPanel
                        border.color: Theme.border }
            Rectangle { x: 20; y: 100; width: 120; height: 60; radius: 6; color: Theme.accent }
            Text { x: 160; y: 120; text: I18n.t("panel-close"); color: Theme.text; font.pixelSize: Theme.fontPx }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    // Only a window with a theme record fades: this one paints the backdrop
    // of a cover (song theming off, so its colours stay the mode's).
    design::set_backdrop_all_windows(false);
    set_window_shows_backdrop(window, true);
    set_playing_art_tint(design::ArtTint{design::Rgb{0.5f, 0.5f, 0.5f}, std::nullopt, 0.5f});

    // The switch started 175 ms ago: the window is half way.
    design::set_theme_light(true, design::Clock::now() - std::chrono::milliseconds(175));
    refresh_appearance();
    const QImage mid = window->grabWindow();
    keep(mid, "fade-mid.png");
    ASSERT_FALSE(mid.isNull());
    // bg_root runs from #121212 to #EDEDED; the midpoint is about #80.
    const int grey = qRed(at(mid, 5, 5));
    EXPECT_GT(grey, 0x60) << grey;
    EXPECT_LT(grey, 0xA0) << grey;

    test::wait_until([] { return !transition_driver_running(); });
    const QImage end = window->grabWindow();
    keep(end, "fade-end.png");
    EXPECT_EQ(at(end, 5, 5), 0xEDEDEDu);
    EXPECT_EQ(at(end, 60, 130), 0xB07D00u);  // the light accent
}

TEST_F(ThemeGrab, AGreenAccentColoursItsPanelOnly) {
    QString errors;
    auto root = test::create_qml(*engine_, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 320; height: 200
            color: Theme.bgRoot
            Rectangle { x: 10; y: 10; width: 140; height: 180; color: Theme.bgPanel
                Rectangle { x: 20; y: 20; width: 100; height: 40; radius: 6; color: Theme.accent } }
            PanelScope {
                x: 170; y: 10; width: 140; height: 180
                colors: ({ accent: "#00ff00" })
                Rectangle { anchors.fill: parent; color: Theme.bgPanel
                    Rectangle { x: 20; y: 20; width: 100; height: 40; radius: 6; color: Theme.accent } }
            }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    const QImage image = test::grab_window(window);
    keep(image, "panel-green-accent.png");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(at(image, 80, 50), 0xFFB300u);    // outside the scope: the theme's accent
    EXPECT_EQ(at(image, 240, 50), 0x00FF00u);   // inside: the panel's own
    EXPECT_EQ(at(image, 240, 150), 0x181818u);  // the panel's other tokens stay themed
}

}  // namespace
}  // namespace zyv::panel_kit
