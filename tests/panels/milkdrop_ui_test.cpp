// The MilkDrop panel's frame shader on the window system through OpenGL:
// a scripted renderer hands the panel a frame, black on the left and white
// on the right, and the window's pixels show each colour choice's grade —
// the preset's own colours, the palette's ramp from the theme's background
// to its accent, and the cover's hue.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "core/settings/paths.h"
#include "core/temp_home.h"
#include "design/oklch.h"
#include "design/state/token_access.h"
#include "dock/kinds/panel_kinds.h"
#include "milkdrop/renderer.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/milkdrop/milkdrop_panel.h"
#include "panels/panels.h"

namespace zyv::panels::milkdrop {
namespace {

// Publishes the half-black, half-white frame at the size asked for, again
// after every resize.
void halves_body(base::Receiver<md::RenderCommand> rx, md::RendererConfig config,
                 std::shared_ptr<md::RendererShared> shared, base::Sender<int>) {
    // The status goes out before the first frame. The sequence number is raised before use, so the
    // first frame carries 1 and each republished size a higher one.
    shared->set_status(md::StatusRunning{"3.1.12", "scripted", "gl", std::nullopt});
    std::uint64_t seq = 0;
    auto publish = [&](std::uint32_t w, std::uint32_t h) {
        // Every byte starts at 255, an opaque white picture of four bytes a pixel. The loops then
        // clear only the three colour bytes of the left half, so alpha stays 255. An odd width
        // gives the spare column to white: at 5 wide, columns 0 and 1 are black. Each call makes a
        // fresh buffer, so a frame already handed over is not written again.
        auto px = std::make_shared<md::PixelBuffer>(std::size_t(w) * h * 4, 255);
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w / 2; ++x)
                for (int c = 0; c < 3; ++c) (*px)[(std::size_t(y) * w + x) * 4 + std::size_t(c)] = 0;
        shared->publish(md::RenderedFrame{px, ++seq, w, h});
    };
    // The first frame needs no command. After it the loop blocks on the channel, ignores commands
    // other than a resize, and ends when recv comes back empty.
    publish(config.width, config.height);
    while (auto c = rx.recv())
        if (auto* r = std::get_if<md::cmd::Resize>(&*c)) publish(r->width, r->height);
}

// The largest difference of the three colour channels in 8-bit steps, alpha left out. A theme
// channel of 0.5 becomes 127.5 and rounds to 128, so a pixel at 126 has a gap of 2 and still
// passes the checks below.
int gap(const QColor& a, design::Color b) {
    return std::max({std::abs(a.red() - int(std::lround(b.r * 255))), std::abs(a.green() - int(std::lround(b.g * 255))),
                     std::abs(a.blue() - int(std::lround(b.b * 255)))});
}

TEST(MilkdropGrade, TheWindowShowsEachColourChoicesGrade) {
    (void)core::testing::temp_home();
    // A preset to show: with none the panel leaves the frame out.
    const auto presets = core::milkdrop_dir() / "presets";
    // An ofstream does not create folders, so they must exist first. The stream is a temporary:
    // the file is closed by the end of the statement, before the panel is built.
    std::filesystem::create_directories(presets);
    std::ofstream(presets / "a.milk") << "[preset00]\n";
    const design::Instant now = design::Clock::now();
    const design::Color bg = design::themed_color(design::Token::bg_root, {}, now);
    const design::Color accent = design::themed_color(design::Token::accent, {}, now);
    const design::Rgb cover{0.1f, 0.8f, 0.1f};
    const float cover_hue = design::oklch_from_color({cover.r, cover.g, cover.b, 1}).h;

    MilkdropConfig c;
    c.run_focused = true;  // drawn at full strength with nothing playing
    // The first case asks for exactly 0 and 255, so nothing may be drawn or blended over the
    // sampled pixels.
    c.show_controls = false;
    c.show_preset_name = false;
    c.tint_strength = 0;
    auto panel = std::make_shared<MilkdropPanel>(
        *dock::find_panel_kind("milkdrop"), panel_api::PanelContext{}, c, std::function<double()>{},
        [](md::RendererConfig rc) { return md::start_with(&halves_body, std::move(rc)); });
    panel->set_focused(true);

    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 256; height: 128\n"
                                 " id: win\n property var panel: null\n MilkdropPanel { panel: win.panel;"
                                 " anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    // QML gets a bare pointer. The shared pointer in this test is what keeps the panel alive while
    // the window shows it.
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 5000));

    struct Case {
        const char* what;
        MilkdropColor color;
        std::optional<design::Rgb> cover;
        std::function<bool(const QColor& left, const QColor& right)> holds;
    };
    const Case cases[] = {
        {"the preset's own colours", MilkdropColor::preset, std::nullopt,
         [](const QColor& l, const QColor& r) { return l == QColor(0, 0, 0) && r == QColor(255, 255, 255); }},
        {"black on the background, white on the accent", MilkdropColor::palette, std::nullopt,
         [&](const QColor& l, const QColor& r) { return gap(l, bg) <= 2 && gap(r, accent) <= 2; }},
        {"white toward the cover's hue", MilkdropColor::cover, cover,
         [&](const QColor& l, const QColor& r) {
             // Hue is an angle in radians, so the difference is folded around the circle: 6.25 and
             // 0.05 differ by 6.2, which remainder turns into about -0.083, within the limit.
             const auto w = design::oklch_from_color({float(r.redF()), float(r.greenF()), float(r.blueF()), 1});
             return gap(l, bg) <= 2 && std::abs(std::remainder(w.h - cover_hue, 6.2831853f)) < 0.1f;
         }},
    };
    for (const Case& k : cases) {
        // Without a cover the tint is cleared, so no case inherits the one set before it.
        design::ArtTint tint;
        tint.primary = k.cover;
        panel_kit::set_playing_art_tint(k.cover ? std::optional(tint) : std::nullopt);
        panel->edit_config([&](MilkdropConfig& r) { r.color = k.color; });
        QColor left, right;
        // Grabs repeat until the colours hold or ten seconds pass. The points lie in the middle of
        // each half, x 64 and 192 in a grab 256 wide. Both colours live outside the lambda so a
        // failure can print the last ones seen.
        const bool shown = test::wait_until(
            [&] {
                const QImage grab = window->grabWindow();
                left = grab.pixelColor(grab.width() / 4, grab.height() / 2);
                right = grab.pixelColor(grab.width() * 3 / 4, grab.height() / 2);
                return panel->frames_drawn() > 0 && k.holds(left, right);
            },
            10000);
        EXPECT_TRUE(shown) << k.what << ": left " << left.name().toStdString() << ", right "
                           << right.name().toStdString() << ", graded " << panel->graded();
        if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
            window->grabWindow().save(QString(keep) + "/milkdrop-grade-" + QString::number(int(k.color)) + ".png");
    }
    panel_kit::set_playing_art_tint(std::nullopt);
    // The window goes first, so no QML item still shows the panel when it stands down.
    root.reset();
    panel->stand_down();
}

}  // namespace
}  // namespace zyv::panels::milkdrop

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    // Qt takes the graphics API only before the first Quick window is made, so it is chosen ahead
    // of the tests.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
