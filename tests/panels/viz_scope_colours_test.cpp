// The visualizers inside a panel whose own Colors set accent and highlight:
// each canvas paints in those colours, not in the window's or the global
// ones, over a player's feed with the clock held still; the particles on a
// clock that steps a frame a render, so the field fills, and the waveform
// over a track whose envelope is known. Offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>
#include <memory>

#include "design/state/token_access.h"
#include "dock/kinds/panel_kinds.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/oscilloscope/oscilloscope_panel.h"
#include "panels/panels.h"
#include "panels/particles/particles_panel.h"
#include "panels/spectrum/spectrum_panel.h"
#include "panels/vu/vu_panel.h"
#include "panels/waveform/waveform_panel.h"
#include "services/player/player_rig.h"

namespace zyv::panels {
namespace {

constexpr double kPi = 3.14159265358979;

std::vector<float> sine(double hz, std::size_t frames, std::uint32_t rate) {
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        out[2 * i] = out[2 * i + 1] = float(std::sin(2 * kPi * hz * double(i) / rate));
    return out;
}

// Pixels of `image` within `tolerance` of `want` on every channel.
int near(const QImage& image, QColor want, int tolerance = 40) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - want.red()) <= tolerance &&
                std::abs(qGreen(p) - want.green()) <= tolerance &&
                std::abs(qBlue(p) - want.blue()) <= tolerance)
                ++n;
        }
    return n;
}

// Pixels clearly greener than they are red or blue.
int greenish(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 60) ++n;
        }
    return n;
}

// A window showing `view` inside a panel scope whose own colours make the
// accent green and the highlight magenta.
QByteArray scoped_view(const char* view) {
    return QByteArray(
               "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n width: 300; "
               "height: 200; color: \"black\"\n id: win\n property var panel: null\n "
               "PanelScope { anchors.fill: parent\n colors: ({accent: \"#00ff00\", "
               "highlight: \"#ff00ff\"})\n ") +
           view + " { panel: win.panel; anchors.fill: parent } }\n}";
}

using Make = std::function<std::shared_ptr<panel_api::PanelView>(const panel_api::PanelContext&,
                                                                 std::function<double()>)>;

struct Case {
    const char* view;    // the QML type
    const char* canvas;  // its canvas's objectName
    Make make;
    bool caps;  // the highlight colour shows too
};

TEST(VizScopeColours, EveryCanvasPaintsInItsPanelsOwnColours) {
    playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    context.player = &player;
    auto kind = [](const char* name) { return *dock::find_panel_kind(name); };

    const Case cases[] = {
        {"SpectrumPanel", "spectrum-canvas",
         [&](const panel_api::PanelContext& ctx, std::function<double()> now) {
             auto c = spectrum::spectrum_config_default();
             c.gradient = core::GradientMode::off;
             c.caps = true;
             return std::make_shared<spectrum::SpectrumPanel>(kind("spectrum"), ctx, c, now);
         },
         true},
        {"VuPanel", "vu-meter-canvas",
         [&](const panel_api::PanelContext& ctx, std::function<double()> now) {
             auto c = vu::vu_config_default();
             c.gradient = core::GradientMode::off;
             return std::make_shared<vu::VuPanel>(kind("vu meter"), ctx, c, now);
         },
         false},
        {"OscilloscopePanel", "oscilloscope-canvas",
         [&](const panel_api::PanelContext& ctx, std::function<double()> now) {
             auto c = oscilloscope::oscilloscope_config_default();
             c.gradient = core::GradientMode::off;
             return std::make_shared<oscilloscope::OscilloscopePanel>(kind("oscilloscope"), ctx,
                                                                      c, now);
         },
         false},
    };

    const design::Color global = design::current_palette(design::DrawContext{}).accent;
    const QColor amber = QColor::fromRgbF(global.r, global.g, global.b);
    ASSERT_LT(amber.green() + 60, amber.red()) << "the global accent is not green itself";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.view);
        double clock = 100;
        auto panel = k.make(context, [&] { return clock; });
        // A second's worth of a loud 1 kHz tone: every kind shows something.
        player.analysis_feed()->push(sine(1000, 48000, 48000));
        QQmlEngine engine;
        panels::install_panels(engine);
        panel_api::install_panel_windows(engine);
        QString errors;
        auto root = test::create_qml(
            engine,
            QByteArray("import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n width: 300; "
                       "height: 200; color: \"black\"\n id: win\n property var panel: null\n "
                       "PanelScope { anchors.fill: parent\n colors: ({accent: \"#00ff00\", "
                       "highlight: \"#ff00ff\"})\n ") +
                k.view + " { panel: win.panel; anchors.fill: parent } }\n}",
            &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        auto* canvas = test::find_named<VizCanvasItem>(window, k.canvas);
        ASSERT_NE(canvas, nullptr);
        QImage grab;
        EXPECT_TRUE(test::wait_until([&] {
            if (canvas->renders() < 1) return false;
            grab = window->grabWindow();
            return greenish(grab) > 20;
        })) << "the panel's own accent";
        ASSERT_FALSE(grab.isNull());
        EXPECT_EQ(near(grab, amber, 24), 0) << "no trace of the global accent";
        if (k.caps) {
            EXPECT_GT(near(grab, QColor(255, 0, 255)), 20) << "caps in its own highlight";
        }
        root.reset();
    }
}

// The bars, the played tint and the playhead of a track's strip: the bars
// in the panel's accent, the playhead in its highlight, on a clock that the
// test moves past the cross-fade.
TEST(VizScopeColours, TheWaveformStripPaintsInItsPanelsOwnColours) {
    playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    devices.held->store(true);  // the track stays at its start, playing
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    context.player = &player;
    const std::string tone = services::testing::make_tone(dir, "tone.wav", 2);

    double clock = 100;
    waveform::WaveformDeps deps;
    deps.now = [&] { return clock; };
    // A loud envelope, without the cache folder or the decoder.
    deps.jobs.local_peaks = [](const std::filesystem::path&) -> base::Result<waveform::WavePeaks> {
        return waveform::WavePeaks{std::vector<waveform::PeakBucket>(2048, {-0.9f, 0.9f, 0.6f})};
    };
    auto panel = std::make_shared<waveform::WaveformPanel>(
        *dock::find_panel_kind("waveform"), context, waveform::waveform_config_default(), deps);

    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine, scoped_view("WaveformPanel"), &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* canvas = test::find_named<VizCanvasItem>(window, "waveform-strip");
    ASSERT_NE(canvas, nullptr);

    player.play_items({services::testing::local(tone)}, 0);
    ASSERT_TRUE(test::wait_until([&] { return panel->seekable_strip(); }, 15000))
        << "the strip never showed the envelope";
    clock += 1;  // past the fade from the placeholder
    const auto before = canvas->renders();
    Q_EMIT panel->wake();
    ASSERT_TRUE(test::wait_until([&] { return canvas->renders() > before; }));
    const QImage grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());

    const design::Color global = design::current_palette(design::DrawContext{}).accent;
    const QColor amber = QColor::fromRgbF(global.r, global.g, global.b);
    EXPECT_GT(greenish(grab), 2000) << "bars in the panel's own accent";
    EXPECT_EQ(near(grab, amber, 24), 0) << "no trace of the global accent";
    EXPECT_GT(near(grab, QColor(255, 0, 255)), 20) << "the playhead in its own highlight";
    root.reset();
}

// The field of a continuous emitter without a colour of its own: its
// particles take the panel's accent.
TEST(VizScopeColours, TheParticlesPaintInTheirPanelsOwnAccent) {
    panel_api::PanelContext context;
    auto c = particles::particles_config_default();
    c.emitters[0].rate = 300;
    c.emitters[0].size = 8;
    c.emitters[0].speed = 20;
    double clock = 100;
    auto panel = std::make_shared<particles::ParticlesPanel>(
        *dock::find_panel_kind("particles"), context, c, [&] { return clock += 1.0 / 60; });
    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine, scoped_view("ParticlesPanel"), &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* canvas = test::find_named<VizCanvasItem>(window, "particles-canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(test::wait_until([&] { return canvas->renders() >= 3; }));
    const QImage grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());
    const design::Color global = design::current_palette(design::DrawContext{}).accent;
    const QColor amber = QColor::fromRgbF(global.r, global.g, global.b);
    EXPECT_GT(greenish(grab), 20) << "the panel's own accent";
    EXPECT_EQ(near(grab, amber, 24), 0) << "no trace of the global accent";
    root.reset();
}

}  // namespace
}  // namespace zyv::panels
