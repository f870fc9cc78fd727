// The six visualizers in one window on the window system, over a player on
// its memory output playing sox-made music in real time: a steady 80 Hz
// tone, then a short sweep. While it plays every canvas renders and draws
// something other than its idle picture, and the particles' burst emitter,
// routed to a 30-120 Hz band signal of the workspace's router, fires. A
// press on the waveform seeks. Paused, every panel holds its picture: no
// frames asked, the same picture when woken again. At the queue's end they
// all come to rest. Then a station on Debian's icecast2, started here with a
// configuration of its own: the waveform rolls its live trace under the
// STREAMING badge. Screenshots go under the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_kit/kit_test_support.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/oscilloscope/oscilloscope_panel.h"
#include "panels/panels.h"
#include "panels/particles/particles_panel.h"
#include "panels/spectrogram/spectrogram_panel.h"
#include "panels/spectrum/spectrum_panel.h"
#include "panels/vu/vu_panel.h"
#include "panels/waveform/waveform_panel.h"
#include "playback/streams/icecast_server.h"
#include "playback/streams/station.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "viz/signals/signal_router.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using zyv::library::testing_support::run_tool;
using zyv::library::testing_support::TempDir;

constexpr int kWidth = 398, kHeight = 318;

// Where the test places each panel: three across, two down.
QRect cell(int i) {
    return {(i % 3) * 400, (i / 3) * 320, kWidth, kHeight};
}

// Pixels of `rect` that differ between two grabs of the window.
int changed(const QImage& a, const QImage& b, const QRect& rect) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

void save(const QImage& image, const QString& name) {
    const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    ASSERT_TRUE(image.save(dir + "/" + name + ".png"));
}

TEST(VizPanels, SixVisualizersPlayHoldOnPauseSeekAndRest) {
    TempDir data;
    const fs::path pulse = data.path() / "pulse.flac", sweep = data.path() / "sweep.flac";
    // A steady 80 Hz tone at -6 dB RMS (this amod sets its level; it does not swing).
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", pulse.string(), "synth", "8",
                          "sine", "80", "synth", "8", "sine", "amod", "1.5", "100"}));
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", sweep.string(), "synth", "3",
                          "sine", "200-4000", "gain", "-3"}));

    (void)core::testing::temp_home();
    services::PlayerEnv env;
    env.open_output = services::testing::real_time_output();
    env.library_db = data.path() / "library.db";
    services::Player player(std::move(env));
    auto router = viz::signal_router_with_feed({}, player.analysis_feed());
    const std::uint64_t band = router->add_signal(core::Source{}, 0.1f).first;
    panel_api::PanelContext context;
    context.player = &player;
    context.signals = router;

    // The burst emitter is the only one: every particle comes from a burst.
    particles::ParticlesConfig pc = particles::particles_config_default();
    pc.emitters.resize(1);
    pc.emitters[0].id = 1;
    pc.emitters[0].mode = particles::Trigger::burst;
    pc.emitters[0].burst = 60;
    pc.emitters[0].life = 4;
    pc.routes = {{true, band, "e1.burst", 1.0f, 1.0f}};
    pc.scene.freeze = true;
    auto kind = [](const char* name) { return *dock::find_panel_kind(name); };
    auto wave = std::make_shared<waveform::WaveformPanel>(kind("waveform"), context,
                                                          waveform::waveform_config_default());
    auto field = std::make_shared<particles::ParticlesPanel>(kind("particles"), context, pc);
    const std::vector<std::shared_ptr<panel_api::PanelView>> six = {
        wave,
        std::make_shared<spectrum::SpectrumPanel>(kind("spectrum"), context,
                                                  spectrum::spectrum_config_default()),
        std::make_shared<spectrogram::SpectrogramPanel>(kind("spectrogram"), context,
                                                        spectrogram::spectrogram_config_default()),
        std::make_shared<vu::VuPanel>(kind("vu meter"), context, vu::vu_config_default()),
        std::make_shared<oscilloscope::OscilloscopePanel>(kind("oscilloscope"), context,
                                                          oscilloscope::oscilloscope_config_default()),
        field,
    };
    const char* canvases[] = {"waveform-strip",   "spectrum-canvas",     "spectrogram-canvas",
                              "vu-meter-canvas",  "oscilloscope-canvas", "particles-canvas"};
    // Pixels a canvas must change to count as drawing: a single burst of
    // the particles' field covers about 390, so that one asks for half.
    const int least[] = {400, 400, 400, 400, 400, 200};

    auto engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 1198; height: 638
            color: Theme.bgRoot
            property var panels: []
            property var sources: []
            Component { id: loader; Loader {} }
            Component.onCompleted: {
                for (let i = 0; i < panels.length; ++i) {
                    const l = loader.createObject(win.contentItem, {
                        x: (i % 3) * 400, y: Math.floor(i / 3) * 320, width: 398, height: 318})
                    l.setSource(sources[i], {panel: panels[i]})
                }
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-test/VizPanels.qml")));
    QVariantList panels, sources;
    for (const auto& p : six) {
        panels.push_back(QVariant::fromValue(static_cast<QObject*>(p.get())));
        sources.push_back(p->view_source());
    }
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{"panels", panels}, {"sources", sources}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    std::vector<VizCanvasItem*> items;
    for (const char* name : canvases) {
        auto* item = test::find_named<VizCanvasItem>(root.get(), name);
        ASSERT_TRUE(item) << name;
        items.push_back(item);
    }
    auto renders = [&] {
        std::vector<std::uint64_t> out;
        for (auto* item : items) out.push_back(item->renders());
        return out;
    };
    auto busy = [&] {
        std::string out;
        for (std::size_t i = 0; i < six.size(); ++i)
            if (dynamic_cast<const VizCanvas&>(*six[i]).wants_frames())
                out += std::string(canvases[i]) + " ";
        return out;
    };
    auto at_rest = [&] { return busy().empty(); };
    ASSERT_TRUE(test::wait_until(at_rest)) << "nothing plays yet";
    const QImage idle = window->grabWindow();
    save(idle, "viz_panels-idle");

    player.play_items({{pulse.string(), "local", 0}, {sweep.string(), "local", 0}}, 0);
    auto position = [&] {
        const auto now = player.now_playing();
        return now ? now->position : -1.0;
    };
    const auto before = renders();
    ASSERT_TRUE(test::wait_until(
        [&] { return player.is_playing() && position() > 1.5 && wave->seekable_strip(); },
        20000))
        << "at " << position();
    ASSERT_TRUE(test::wait_until([&] { return !field->field().particles.empty(); }, 10000))
        << "the burst never fired; the band reads " << router->signal_value(band).value_or(-1);
    ASSERT_TRUE(test::wait_until([&] {
        const auto now = renders();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] < before[i] + 10) return false;
        return true;
    }, 10000)) << "every canvas renders on the frame clock while playing";
    // The track plays on: the strip draws again at every notification, while
    // what its view reads (face, seek area, badge) stays, so the view's
    // bindings are left alone.
    QSignalSpy told(wave.get(), &waveform::WaveformPanel::drawn);
    const auto strip_renders = items[0]->renders();
    ASSERT_TRUE(test::wait_until([&] { return items[0]->renders() >= strip_renders + 10; }, 10000));
    EXPECT_EQ(told.count(), 0) << "the view was told of nothing new";
    EXPECT_TRUE(wave->seekable_strip());
    const QImage playing = window->grabWindow();
    save(playing, "viz_panels-playing");
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(changed(idle, playing, cell(i)), least[i]) << canvases[i] << " draws nothing new";

    // Paused, a press at three quarters of the waveform seeks there.
    player.toggle_pause();
    ASSERT_TRUE(test::wait_until([&] { return !player.is_playing(); }));
    const QRect strip = cell(0);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      QPoint(strip.left() + strip.width() * 3 / 4, strip.center().y()));
    auto played = [&] {
        const auto* peaks = std::get_if<waveform::source::Peaks>(&wave->current_source());
        return peaks ? peaks->played : -1.0f;
    };
    ASSERT_TRUE(test::wait_until([&] { return std::abs(position() - 6.0) < 0.3; }))
        << "the press left the player at " << position();
    ASSERT_TRUE(test::wait_until([&] { return std::abs(played() - 0.75f) < 0.04f; }))
        << "the strip shows " << played();

    ASSERT_TRUE(test::wait_until(at_rest)) << "held pictures ask no frames: " << busy();
    const QImage held = window->grabWindow();
    save(held, "viz_panels-paused");
    for (const auto& p : six) QMetaObject::invokeMethod(p.get(), "wake");
    const QImage again = window->grabWindow();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(changed(held, again, cell(i)), 0) << canvases[i] << " moved while paused";
        EXPECT_GT(changed(idle, held, cell(i)), least[i]) << canvases[i] << " let its picture go";
    }

    // The rest of the pulse and the sweep, then the queue's end.
    player.toggle_pause();
    ASSERT_TRUE(test::wait_until([&] { return player.queue_ended(); }, 20000));
    // The spectrogram scrolls its history out first: 512 columns at 40 a second.
    ASSERT_TRUE(test::wait_until(at_rest, 30000)) << "still moving at the end: " << busy();
    for (const auto& p : six) QMetaObject::invokeMethod(p.get(), "wake");
    const QImage end = window->grabWindow();
    save(end, "viz_panels-end");
    EXPECT_TRUE(at_rest());
    EXPECT_EQ(changed(end, window->grabWindow(), QRect(0, 0, 1198, 638)), 0);

    root.reset();  // the views go before the panels they show
}

class NoCatalog final : public services::PlayerCatalog {
public:
    base::Result<std::vector<services::ItemKey>> resolve_queue_items(
        const std::vector<services::TrackId>&) override {
        return {};
    }
    std::vector<services::TrackId> projection_tracks() override { return {}; }
    std::optional<services::PlayerTrack> catalog_read_track(const services::ItemKey&) override {
        return std::nullopt;
    }
};

TEST(VizPanels, AStationRollsTheWaveformsLiveTraceUnderTheBadge) {
    playback::testing::Icecast ice;
    ASSERT_TRUE(ice.start_server()) << "icecast2 did not start";
    ice.feed("/live");
    ASSERT_TRUE(test::wait_until([&] { return ice.mounted("/live"); }, 20000)) << ice.status();
    const std::string url = "http://127.0.0.1:" + std::to_string(ice.port) + "/live";

    TempDir data;
    (void)core::testing::temp_home();
    const fs::path db = data.path() / "library.db";
    {
        auto conn = zyv::library::open_library_connection(db);
        ASSERT_TRUE(conn);
        ASSERT_TRUE(zyv::library::migrate_library_db(*conn));
        const zyv::library::StationEntry station{url, "Test Tone", ""};
        ASSERT_TRUE(zyv::library::save_stations(*conn, std::span(&station, 1)));
    }
    services::PlayerEnv env;
    env.open_output = services::testing::real_time_output();
    env.library_db = db;
    env.catalog = std::make_shared<NoCatalog>();
    env.station_opener = playback::streams::station_opener();
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    context.player = &player;
    waveform::WaveformConfig wc = waveform::waveform_config_default();
    wc.live = core::LiveMode::trace;
    auto wave = std::make_shared<waveform::WaveformPanel>(*dock::find_panel_kind("waveform"),
                                                          context, wc);

    auto engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 600; height: 200
            color: Theme.bgRoot
            property var wave
            property url view
            Loader {
                anchors.fill: parent
                Component.onCompleted: setSource(win.view, {panel: win.wave})
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-test/VizStream.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"wave", QVariant::fromValue(static_cast<QObject*>(wave.get()))},
         {"view", wave->view_source()}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* strip = test::find_named<VizCanvasItem>(root.get(), "waveform-strip");
    ASSERT_TRUE(strip);
    const QImage before = window->grabWindow();

    player.play_items({{url, "radio", 0}}, 0);
    // The trace's columns that hold the tone (an eighth of full scale), each
    // 1/120 of its eight seconds; by twenty the opening shimmer has faded.
    auto loudest = [&] {
        const auto* trace = std::get_if<waveform::source::LiveTrace>(&wave->current_source());
        int n = 0;
        if (trace && trace->ring)
            for (const auto& b : *trace->ring) n += b.max > 0.05f;
        return n;
    };
    ASSERT_TRUE(test::wait_until([&] { return loudest() >= 20; }, 30000))
        << "the trace reads " << loudest() << " with the source at "
        << wave->current_source().index() << ", playing " << player.is_playing() << ", ended "
        << player.queue_ended() << ", opening " << player.playing_item_key().has_value()
        << ", renders " << strip->renders()
        << ", live "
        << (player.now_playing() ? player.now_playing()->live : -1)
        << (player.notice() ? ", " + *player.notice() : std::string());
    auto* badge = test::find_named<QQuickItem>(root.get(), "waveform-streaming");
    ASSERT_TRUE(badge);
    ASSERT_TRUE(test::wait_until([&] { return badge->isVisible(); }));
    EXPECT_EQ(badge->property("text").toString().toStdString(), i18n::tr("waveform-streaming"));
    EXPECT_FALSE(wave->seekable_strip()) << "a live stream takes no press";
    const QImage live = window->grabWindow();
    save(live, "viz_panels-stream");
    // The newest columns stand at the right, under the badge's line.
    EXPECT_GT(changed(before, live, QRect(500, 40, 100, 120)), 300) << "the trace is drawn";

    player.stop();
    root.reset();
}

}  // namespace
}  // namespace zyv::panels
