// The transport panels in one workspace window over the process services: a
// ten-minute track made with sox (number 3, "Title" by "Artist" on "Album")
// scanned into the catalogue and queued paused on a memory output drained in
// real time. Play is clicked (the clock runs, the pause icon shows), the seek
// strip at three quarters (7:30) with a red bookmark at its middle, the
// volume wheeled up one notch from 0.5, Pause clicked (the clock stands);
// the track info names the track. The screenshots go to the build folder's
// screenshots/.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QTest>

#include "app/actions/action_handlers.h"
#include "app/actions/action_targets.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/startup/later_services.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/theme/appearance.h"
#include "panels/controls/controls_strip.h"
#include "panels/transport/seek/seek_panel.h"
#include "panels/transport/seek/seek_strip_item.h"
#include "panels/transport/volume/volume_panel.h"
#include "services/player/player_rig.h"
#include "window_fixture.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using core::Json;
using namespace testing;

// Custom controls holding one favourite button (id 1), following the
// playing track's favourite.
core::Json favourite_controls() {
    namespace ct = panels::controls;
    ct::ControlsConfig c;
    c.buttons = {
        {1, "toggle_favourite", "player.favourite", ct::cases_for_state({}, "player.favourite")}};
    c.items = {std::uint64_t(1)};
    return *core::config_to_json(c);
}

// Track info, transport (with the custom controls beside it), seek strip
// and volume, top to bottom; the strip in a tall slot, where the line, the
// playhead and the marks keep together.
core::Json transport_layout() {
    const core::dock::PanelState controls_row{
        "StackPanel",
        {tabs_of(panel_node("playback")),
         tabs_of(panel_node("custom controls", favourite_controls()))},
        core::dock::StackInfo{{600, 300}, 0, std::nullopt}};
    const core::dock::PanelState column{
        "StackPanel",
        {tabs_of(panel_node("track info")), controls_row, tabs_of(panel_node("seek")),
         tabs_of(panel_node("volume"))},
        core::dock::StackInfo{{72, 56, 200, 56}, 1, std::nullopt}};
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = column;
    return *core::dock::dock_area_state_serialize(state);
}

// The text shown inside `item`: its own, else the first non-empty one of
// its descendants.
QString shown_text(QQuickItem* item) {
    if (!item) return {};
    const QString own = item->property("text").toString();
    if (!own.isEmpty()) return own;
    for (auto* child : item->childItems())
        if (QString t = shown_text(child); !t.isEmpty()) return t;
    return {};
}

class TransportWindow : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::workspace::testing::prepare_program();
        core::set_resize_lock(false);
        const auto music = dir.path / "music";
        std::filesystem::create_directories(music);
        // Mono 8 kHz keeps ten minutes small on disk.
        track = (music / "03 Title.flac").string();
        ASSERT_TRUE(services::testing::run_tool(
            {"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", "--comment", "TITLE=Title",
             "--add-comment", "ARTIST=Artist", "--add-comment", "ALBUM=Album", "--add-comment",
             "TRACKNUMBER=3", track, "synth", "600", "sine", "330"}));
        core::update_settings([&](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Transport", transport_layout(), core::LayoutSize{900, 440}}};
            s.look.bundle.primary_layout = "Transport";
            s.windows.placements.clear();
            s.restore_last_track = false;
            s.library_roots = {music};
            s.watch_library = true;  // a watched root is scanned at opening
            s.library_exclude.clear();
            s.session.last_scan = 0;
        });
        bundle = create_workspace_services(dir.path / "db", &owner,
                                           {services::testing::real_time_output()});
        ASSERT_TRUE(bundle && bundle->context().player && bundle->context().library);
        auto* catalogue = bundle->context().library.data();
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto p = catalogue->projection();
                return catalogue->idle() && p && library::visible_row_count(*p) == 1;
            },
            60000));
        // A red bookmark at 5:00.
        ASSERT_TRUE(catalogue
                        ->catalog_add_bookmark({library::source_name("local"), track, 0}, 300000,
                                               "Bridge", "#ff0000")
                        .first);
        // Queued and paused before the window opens.
        auto& player = *bundle->context().player;
        player.start_engine({services::testing::local(track)}, 0, true, {}, false, 0);
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto np = player.now_playing();
                return np && np->duration && *np->duration > 599;
            },
            15000));
        ws = new Workspace(LayoutChoice::named("Transport"), bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(900, 440);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        core::set_design_mode(false);
        panel_kit::refresh_appearance();
        QTest::qWait(300);
    }
    void TearDown() override {
        delete window;
        core::set_design_mode(true);
        panel_kit::refresh_appearance();
    }
    void shot(const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(save_shot(window, name)) << name;
    }
    QQuickItem* named(const char* name) { return test::find_named(window, name); }

    services::testing::TempDir dir;
    std::string track;
    QObject owner;
    std::unique_ptr<WorkspaceServices> bundle;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

TEST_F(TransportWindow, PlaySeekWheelAndPauseByPointer) {
    services::Player& player = *bundle->context().player;
    auto* seek = controller<panels::transport::seek::SeekStripPanel>(window, "seek-panel");
    auto* volume = controller<panels::transport::volume::VolumePanel>(window, "volume-panel");
    ASSERT_TRUE(seek);
    ASSERT_TRUE(volume);
    for (const char* id : {"track-info-panel", "transport-panel", "seek-panel", "volume-panel",
                           "play", "seek-strip", "seek-elapsed", "volume-slider"})
        ASSERT_NE(named(id), nullptr) << id;

    // The track info names the scanned track: number, title, length; then
    // artist and album.
    ASSERT_TRUE(test::wait_until([&] { return named("title") && named("detail"); }));
    EXPECT_TRUE(test::wait_until(
        [&] { return named("title")->property("text").toString() == "03. Title (10:00)"; }))
        << named("title")->property("text").toString().toStdString();
    EXPECT_EQ(named("detail")->property("text").toString().toStdString(), "Artist - Album");

    auto icon = [&] {
        auto* i = test::find_named(named("play"), "icon");
        return i ? i->property("path").toString() : QString();
    };
    auto elapsed = [&] { return shown_text(named("seek-elapsed")); };
    EXPECT_TRUE(icon().endsWith("play.svg")) << icon().toStdString();
    EXPECT_FALSE(player.is_playing());
    EXPECT_EQ(elapsed().toStdString(), "00:00");
    shot("transport-window-paused");

    // Play: the player plays, the icon turns to pause, the clock runs.
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(named("play")));
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 10000));
    EXPECT_TRUE(test::wait_until([&] { return icon().endsWith("pause.svg"); }))
        << icon().toStdString();
    EXPECT_TRUE(test::wait_until(
        [&] { return elapsed() != "00:00" && player.now_playing()->position > 1; }, 5000))
        << elapsed().toStdString();

    // Three quarters along the strip is 7:30 of the ten minutes.
    auto* strip = test::find_named<panels::transport::seek::SeekStripItem>(window, "seek-strip");
    ASSERT_TRUE(test::wait_until([&] { return seek->painted_width() > 300; }))
        << seek->painted_width();
    QTest::mouseClick(window, Qt::LeftButton, {}, at(strip, 0.75, 0.5));
    ASSERT_TRUE(test::wait_until(
        [&] { return std::abs(player.now_playing()->position - 450) <= 1; }, 5000))
        << player.now_playing()->position;
    const QRegularExpression near_450("^07:(29|30|31)$");
    EXPECT_TRUE(test::wait_until([&] { return near_450.match(elapsed()).hasMatch(); }))
        << elapsed().toStdString();
    // The playhead, the quad in the highlight colour, stands at three quarters.
    const QColor highlight = strip->property("highlight").value<QColor>();
    auto playhead_x = [&] {
        float lo = 1e9f, hi = -1e9f;
        const float a = 217.0f / 255 * float(highlight.alphaF());
        for (const auto& v : strip->vertices())
            if (std::abs(v.a - a * 255) <= 1 && std::abs(v.r - highlight.redF() * a * 255) <= 1 &&
                std::abs(v.g - highlight.greenF() * a * 255) <= 1 &&
                std::abs(v.b - highlight.blueF() * a * 255) <= 1) {
                lo = std::min(lo, v.x);
                hi = std::max(hi, v.x);
            }
        return hi < lo ? -1.0f : (lo + hi) / 2;
    };
    ASSERT_TRUE(test::wait_until(
        [&] { return std::abs(playhead_x() - float(strip->width()) * 0.75f) < 3; }))
        << playhead_x() << " of " << strip->width();
    shot("transport-window-seeked");
    // Hovering a quarter along shows 2:30 at the pointer, inside the panel.
    QTest::mouseMove(window, at(strip, 0.25, 0.5));
    auto* hover = named("seek-hover-time");
    ASSERT_NE(hover, nullptr);
    ASSERT_TRUE(test::wait_until([&] { return hover->isVisible(); }));
    EXPECT_EQ(shown_text(hover).toStdString(), "2:30");
    const QRectF label = hover->mapRectToScene(QRectF(0, 0, hover->width(), hover->height()));
    auto* panel = named("seek-panel");
    const QRectF box = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    EXPECT_TRUE(box.contains(label)) << "the panel clips what lies outside it";
    EXPECT_LT(label.bottom(), at(strip, 0.25, 0.5).y()) << "above the pointer";
    shot("transport-window-hover");

    // The bookmark's chevron is drawn at the middle in its own red.
    EXPECT_TRUE(std::any_of(strip->vertices().begin(), strip->vertices().end(), [&](const auto& v) {
        return v.r > 200 && v.g < 30 && v.b < 30 && std::abs(v.x - strip->width() * 0.5) < 5;
    }));

    // One wheel notch (three lines) up from 0.5 is 0.55.
    player.set_volume(0.5f);
    ASSERT_TRUE(test::wait_until([&] { return volume->snapshot().volume == 0.5f; }));
    const QPointF over = QPointF(centre(named("volume-slider")));
    QWheelEvent wheel(over, window->mapToGlobal(over), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_NEAR(player.settings().session.volume, 0.55f, 1e-5);
    EXPECT_TRUE(test::wait_until([&] { return shown_text(named("volume-percent")) == "55%"; }))
        << shown_text(named("volume-percent")).toStdString();

    // Pause: the player stops and so does the clock.
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(named("play")));
    ASSERT_TRUE(test::wait_until([&] { return !player.is_playing(); }, 5000));
    EXPECT_TRUE(test::wait_until([&] { return icon().endsWith("play.svg"); }))
        << icon().toStdString();
    test::wait_until([] { return false; }, 200);
    const double stopped = player.now_playing()->position;
    const QString shown = elapsed();
    test::wait_until([] { return false; }, 1500);
    EXPECT_NEAR(player.now_playing()->position, stopped, 0.05);
    EXPECT_EQ(elapsed().toStdString(), shown.toStdString());
    shot("transport-window-after");
}

// The playing track's favourite flips from a custom button as from the
// application's action a key or a client runs: the library's favourites
// hold it and the button shows the filled heart, then neither. Start-up
// gives every action it routes to an owner its owner.
TEST_F(TransportWindow, AFavouriteButtonAndTheActionMarkThePlayingTrack) {
    // The application's own wiring, as start-up makes it.
    startup::later::install_backdrop_hooks();
    startup::later::register_app_action_handlers();
    for (const auto& t : app_actions::pending_targets())
        ADD_FAILURE() << t.action << " waits for " << t.waits_for;
    services::Library* catalogue = bundle->context().library.data();
    const auto playing = bundle->context().player->now_playing_track();
    ASSERT_TRUE(playing && playing->id);
    const services::TrackId id = *playing->id;
    const auto heart = [&] {
        QQuickItem* button = named("custom-button-1");
        QQuickItem* icon = button ? test::find_named(button, "icon") : nullptr;
        return icon ? icon->property("path").toString().toStdString() : std::string();
    };
    ASSERT_TRUE(test::wait_until([&] { return heart() == "icons/heart.svg"; })) << heart();
    EXPECT_FALSE(catalogue->catalog_is_favourite(id));

    QTest::mouseClick(window, Qt::LeftButton, {}, centre(named("custom-button-1")));
    EXPECT_TRUE(test::wait_until([&] { return catalogue->catalog_is_favourite(id); }))
        << "the click marked nothing";
    EXPECT_TRUE(test::wait_until([&] { return heart() == "icons/heart-filled.svg"; })) << heart();
    shot("transport-window-favourite");

    ASSERT_TRUE(panel_kit::dispatch_action("zyv::ToggleFavourite", nullptr));
    EXPECT_TRUE(test::wait_until([&] { return !catalogue->catalog_is_favourite(id); }))
        << "the action left the mark";
    EXPECT_TRUE(test::wait_until([&] { return heart() == "icons/heart.svg"; })) << heart();
}

}  // namespace
}  // namespace zyv::workspace
