// The transport and seek strip views offscreen over a real player on a
// memory output: a ten-minute track queued paused, Play pressed, the strip
// pressed at three quarters and dragged while held, the volume wheeled, Pause
// pressed; hold buttons and the panel's own menu on an injected timer; the
// play glyph after the loading spinner; and a screenshot. Rows of pieces over
// stand-in panels, taking new lists between frames.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/log_capture.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/test_panel.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/popout_registry.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"
#include "panels/panels.h"
#include "panels/transport/playback/transport_panel.h"
#include "panels/transport/seek/seek_panel.h"
#include "panels/transport/seek/seek_strip_item.h"
#include "panels/transport/track_info/track_info_panel.h"
#include "panels/transport/transport_kinds.h"
#include "panels/transport/volume/volume_panel.h"
#include "panels/waveform/waveform_panel.h"
#include "services/cues/cues.h"
#include "services/lastfm/scrobbler.h"
#include "services/listenbrainz/listenbrainz.h"
#include "services/player/player_rig.h"

namespace zyv::panels::transport {
namespace {

using namespace std::chrono_literals;
using playback::PlaybackItem;
using P = PlaybackItem;

class TransportQml : public ::testing::Test {
protected:
    void SetUp() override {
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
    }
    void queue_paused_track() {
        // Mono 8 kHz keeps ten minutes small on disk.
        const auto path = (dir / "03 Title.flac").string();
        ASSERT_TRUE(zyv::playback::testing::run_tool({"sox", "-n", "-r", "8000", "-c", "1", "-b",
                                                      "16", path, "synth", "600", "sine", "330"}));
        player->start_engine(std::vector<services::ItemKey>{services::testing::local(path)}, 0,
                             true, {}, false, 0);
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto np = player->now_playing();
                return np && np->duration && *np->duration > 599;
            },
            15000));
    }
    QQuickItem* show(const QByteArray& type, panel_api::PanelView* panel, int w, int h,
                     const QByteArray& place = "anchors.fill: parent") {
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(
            *engine,
            "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n width: " +
                QByteArray::number(w) + "; height: " + QByteArray::number(h) +
                "\n property alias panel: view.panel\n " + type + " { id: view; " + place + " }\n}",
            &errors);
        EXPECT_TRUE(root) << errors.toStdString();
        if (!root) return nullptr;
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        EXPECT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        return window->contentItem();
    }
    /// A seek strip 600 x 40 over the player, once it has been painted wide;
    /// null when it is not.
    seek::SeekStripItem* painted_strip() {
        seek_panel = std::make_shared<seek::SeekStripPanel>(*dock::find_panel_kind("seek"), context,
                                                            seek::seek_config_default());
        if (!show("SeekStripPanel", seek_panel.get(), 600, 40)) return nullptr;
        auto* strip = test::find_named<seek::SeekStripItem>(window, "seek-strip");
        const bool wide = strip && test::wait_until([&] {
                              return seek_panel->painted_width() > 300 && strip->width() > 300;
                          });
        return wide ? strip : nullptr;
    }
    QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    zyv::playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    panel_api::PanelContext context;
    std::shared_ptr<seek::SeekStripPanel> seek_panel;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(TransportQml, PlayPauseSeekAndWheelOnARealPlayer) {
    queue_paused_track();
    auto config = playback::transport_default();
    config.items.push_back(P::volume);
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config);
    ASSERT_TRUE(show("TransportPanel", panel.get(), 420, 48));
    auto* play = test::find_named(window, "play");
    ASSERT_NE(play, nullptr);
    auto* icon = test::find_named(play, "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->property("path").toString().endsWith("play.svg"));

    QTest::mousePress(window, Qt::LeftButton, {}, centre(play));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(play));
    ASSERT_TRUE(test::wait_until([&] { return player->is_playing(); }, 5000));
    ASSERT_TRUE(
        test::wait_until([&] { return icon->property("path").toString().endsWith("pause.svg"); }));
    const double before = player->now_playing()->position;
    ASSERT_TRUE(
        test::wait_until([&] { return player->now_playing()->position > before + 0.3; }, 5000));

    // One notch of a mouse wheel (three lines) up from 0.5 is 0.55.
    player->set_volume(0.5f);
    ASSERT_TRUE(test::wait_until([&] { return panel->snapshot().volume == 0.5f; }));
    auto* volume = test::find_named(window, "volume");
    ASSERT_NE(volume, nullptr);
    QWheelEvent wheel(QPointF(centre(volume)), QPointF(centre(volume)), {}, QPoint(0, 120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_NEAR(player->settings().session.volume, 0.55f, 1e-5);
    EXPECT_TRUE(test::wait_until([&] { return panel->percent_text() == "55%"; }))
        << panel->percent_text().toStdString();

    const auto grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());
    grab.save(QString::fromStdString((dir / "transport.png").string()));
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/transport.png");

    QTest::mousePress(window, Qt::LeftButton, {}, centre(play));
    ASSERT_TRUE(test::wait_until([&] { return !player->is_playing(); }, 5000));
    const double stopped = player->now_playing()->position;
    test::wait_until([] { return false; }, 300);
    EXPECT_NEAR(player->now_playing()->position, stopped, 0.05);  // the clock stands
}

TEST_F(TransportQml, OnlyTheRatingButtonHoldsStars) {
    queue_paused_track();
    auto config = playback::transport_default();
    config.items.push_back(P::rating);
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config);
    ASSERT_TRUE(show("TransportPanel", panel.get(), 520, 48));
    auto* rating = test::find_named(window, "rating");
    ASSERT_NE(rating, nullptr);
    // The program's one rating control, on the library's 0-100 scale (the
    // button's own stars stored the star's number, 1 to 5).
    auto* control = test::find_named(rating, "rating-control");
    ASSERT_NE(control, nullptr);
    auto* controller = control->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->property("key").toULongLong(), ~0ull) << "a track with no library id";
    for (int i = 1; i <= 5; ++i) {
        auto* star = test::find_named(rating, "rating-star-" + QString::number(i));
        ASSERT_NE(star, nullptr) << i;
        EXPECT_TRUE(star->isVisible());
        EXPECT_EQ(star->property("kind").toInt(), 3) << "an unrated track: outline";
    }
    for (const char* button : {"play", "next", "prev"}) {
        auto* b = test::find_named(window, button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_EQ(test::find_named(b, "rating-star-1"), nullptr) << button;
    }
}

// With nothing playing no tick redraws the row, so the loop button shows a
// mode only if changing it notifies: each press shows the next one.
TEST_F(TransportQml, TheLoopButtonShowsEachModeItIsPressedIntoWhileNothingPlays) {
    while (player->loop_mode() != 0) player->cycle_loop_mode();
    const auto config = playback::transport_default();
    playback::TransportPanel panel(*dock::find_panel_kind("playback"), context, config);
    const auto at = std::size_t(std::find(config.items.begin(), config.items.end(), P::repeat) -
                                config.items.begin());
    ASSERT_LT(at, config.items.size());
    const struct {
        const char* icon;
        playback::Tone tone;
        const char* tip;
    } modes[] = {{"icons/repeat.svg", playback::Tone::accent, "playback-loop-queue"},
                 {"icons/repeat-1.svg", playback::Tone::accent, "playback-loop-track"},
                 {"icons/repeat.svg", playback::Tone::faint, "playback-loop-off"}};
    for (const auto& m : modes) {
        panel.press(at, {});
        const auto face = panel.faces()[at];
        EXPECT_EQ(face.icon, m.icon) << m.tip;
        EXPECT_EQ(face.tone, m.tone) << m.tip;
        EXPECT_EQ(face.tooltip, i18n::tr(m.tip));
    }
}

TEST_F(TransportQml, StripPressSeeksToItsFractionAndShowsTheTimes) {
    queue_paused_track();
    auto* strip = painted_strip();
    ASSERT_NE(strip, nullptr);
    const auto& panel = seek_panel;
    const QPointF at = strip->mapToScene(QPointF(strip->width() * 0.75, strip->height() / 2));
    const auto drawn_before = panel->redraws();
    QTest::mousePress(window, Qt::LeftButton, {}, at.toPoint());
    ASSERT_TRUE(test::wait_until(
        [&] { return std::abs(player->now_playing()->position - 450) <= 1; }, 5000))
        << player->now_playing()->position;
    // The player's next tick tells the panel; the view then shows the seek.
    ASSERT_TRUE(test::wait_until([&] { return panel->redraws() > drawn_before; }, 3000));
    auto* ending = test::find_named(window, "seek-ending");
    ASSERT_NE(ending, nullptr);
    // Ten minutes pad the minutes to two digits.
    const QRegularExpression ending_text("^-02:(29|30|31)$"), elapsed_text("^07:(29|30|31)$");
    EXPECT_TRUE(ending_text.match(panel->ending_qml()).hasMatch())
        << panel->ending_qml().toStdString();
    EXPECT_TRUE(elapsed_text.match(panel->elapsed_qml()).hasMatch())
        << panel->elapsed_qml().toStdString();
    test::wait_until([] { return false; }, 300);
    const auto grab_seek = window->grabWindow();
    // The playhead, the last quad drawn, stands at three quarters.
    ASSERT_GE(strip->vertices().size(), 6u);
    EXPECT_NEAR(strip->vertices().back().x, strip->width() * 0.75, 3.0);
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab_seek.save(QString(keep) + "/seek.png");
}

// Pressed at a quarter and dragged to three quarters while held: the
// playhead and the time under the pointer follow before the release.
TEST_F(TransportQml, AStripDraggedWhileHeldSeeksUnderThePointer) {
    queue_paused_track();
    auto* strip = painted_strip();
    ASSERT_NE(strip, nullptr);
    const auto at = [&](double f) {
        return strip->mapToScene(QPointF(strip->width() * f, strip->height() / 2)).toPoint();
    };
    const auto position = [&] { return player->now_playing()->position; };
    QTest::mousePress(window, Qt::LeftButton, {}, at(0.25));
    ASSERT_TRUE(test::wait_until([&] { return std::abs(position() - 150) <= 1; }, 5000))
        << position();
    for (double f = 0.3; f < 0.76; f += 0.05) QTest::mouseMove(window, at(f));
    ASSERT_TRUE(test::wait_until([&] { return std::abs(position() - 450) <= 3; }, 5000))
        << "still held, the track follows the pointer: " << position();
    auto* bubble = test::find_named(window, "seek-hover-time");
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(test::wait_until([&] { return bubble->isVisible(); }, 3000));
    const QPointF middle = bubble->mapToScene(QPointF(bubble->width() / 2, 0));
    EXPECT_NEAR(middle.x(), at(0.75).x(), 2) << "the time under the pointer went with it";
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(0.75));
}

// The strip's ends stand for the track's start and its whole length: the
// pointer at the right edge, or a little past either end, shows them.
TEST_F(TransportQml, TheStripsEndsShowTheStartAndTheWholeLength) {
    queue_paused_track();
    auto* strip = painted_strip();
    ASSERT_NE(strip, nullptr);
    auto* bubble = test::find_named(window, "seek-hover-time");
    ASSERT_NE(bubble, nullptr);
    auto* time = bubble->childItems().front();
    const QString start = seek_panel->hoverText(0), whole = seek_panel->hoverText(1);
    ASSERT_NE(start, whole);
    // Whole pixels: the left edge at or before the strip's first, the right at or after its end.
    const qreal left = std::floor(strip->mapToScene({0, 0}).x());
    const qreal right = std::ceil(strip->mapToScene({strip->width(), 0}).x());
    const struct {
        qreal x;
        const QString& shown;
    } moves[] = {{left, start}, {left - 3, start}, {right, whole}, {right + 3, whole}};
    const int y = int(strip->mapToScene({0, strip->height() / 2}).y());
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x - left);
        QTest::mouseMove(window, QPoint(int(m.x), y));
        EXPECT_TRUE(test::wait_until([&] {
            return bubble->isVisible() && time->property("text").toString() == m.shown;
        })) << time->property("text").toString().toStdString();
    }
}

// The seek strip and the waveform draw the framework's time bubble: 8 px
// each side of the time, 2 px above and below, corners of 6 px, the time at
// 0.875 of the text size on the raw menu colour with a border.
TEST_F(TransportQml, BothStripsHoverBubblesHaveTheTimeBubblesLook) {
    auto seek = std::make_shared<seek::SeekStripPanel>(*dock::find_panel_kind("seek"), context,
                                                       seek::seek_config_default());
    auto wave = std::make_shared<waveform::WaveformPanel>(
        *dock::find_panel_kind("waveform"), context, waveform::waveform_config_default());
    const struct {
        const char* type;
        panel_api::PanelView* panel;
        const char* bubble;
    } strips[] = {
        {"SeekStripPanel", seek.get(), "seek-hover-time"},
        {"WaveformPanel", wave.get(), "waveform-hover-time"},
    };
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.type);
        // Made with no panel (not an undefined one), then given its own.
        ASSERT_TRUE(show(strip.type, strip.panel, 600, 60, "anchors.fill: parent; panel: null"));
        auto theme = [&](const char* name) {
            QQmlExpression e(qmlContext(root.get()), root.get(), QString("Theme.") + name);
            return e.evaluate();
        };
        auto* bubble = test::find_named(window, strip.bubble);
        ASSERT_NE(bubble, nullptr);
        ASSERT_EQ(bubble->childItems().size(), 1);
        QQuickItem* time = bubble->childItems().front();
        EXPECT_EQ(bubble->property("radius").toDouble(), 6);
        EXPECT_EQ(bubble->width() - time->implicitWidth(), 16);
        EXPECT_EQ(bubble->height() - time->implicitHeight(), 4);
        EXPECT_EQ(bubble->property("color").value<QColor>(), theme("bgMenuRaw").value<QColor>());
        auto* border = bubble->property("border").value<QObject*>();
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(border->property("width").toDouble(), 1);
        EXPECT_EQ(border->property("color").value<QColor>(), theme("border").value<QColor>());
        EXPECT_EQ(time->property("font").value<QFont>().pixelSize(),
                  std::round(theme("fontPx").toDouble() * 0.875));
        EXPECT_EQ(time->property("color").value<QColor>(), theme("text").value<QColor>());
    }
}

// The play button shows a turning spinner while a track opens; once it has
// opened the play glyph stands upright again, whatever angle the spinner
// had reached.
TEST_F(TransportQml, ThePlayGlyphStandsUprightAfterTheSpinner) {
    engine = std::make_unique<QQmlEngine>();
    panels::install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    QString errors;
    root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        import Zyv.Panels
        Window {
            width: 200; height: 40
            property bool spinning: true
            TransportPanel {
                anchors.fill: parent
                // A stand-in with the faces' fields; only the spinner changes.
                panel: QtObject {
                    property int align: 0
                    property bool volumePopupOpen: false
                    property point popupPoint: Qt.point(0, 0)
                    property real volume: 1
                    property bool muted: false
                    property string percentText: ""
                    property var holdMenu: null
                    property var buttons: [{ id: "play", icon: "icons/play.svg", tone: "text",
                                             tooltip: "", hold: false, spinner: spinning,
                                             dimmed: false, filled: true, round: true,
                                             sweep: false, sweepFrom: 0, sweepTo: 0,
                                             sweepBackward: false, flash: 0, pulse: -1,
                                             rating: 0 }]
                }
            }
        })",
                            &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* play = test::find_named(window, "play");
    ASSERT_NE(play, nullptr);
    // The icons drawn in the button, and how far the most turned one is turned.
    const auto turned = [&] {
        qreal most = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->isVisible()) most = std::max(most, std::abs(child->rotation()));
                walk(child);
            }
        };
        walk(play);
        return most;
    };
    ASSERT_TRUE(test::wait_until([&] { return turned() > 20; }, 5000)) << "the spinner turns";
    root->setProperty("spinning", false);
    test::grab_window(window);
    EXPECT_EQ(turned(), 0);
    auto* glyph = test::find_named(play, "icon");
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(glyph->isVisible());
    EXPECT_EQ(glyph->property("path").toString(), "icons/play.svg");
}

TEST_F(TransportQml, CueSlotsShowTheirChipSeekAndOpenTheirMenu) {
    services::Cues cues;
    context.cues = &cues;
    queue_paused_track();
    const auto np = player->now_playing();
    const library::TrackLocation track{library::source_name(np->item.source), np->item.path,
                                       np->item.sub_track};
    cues.insert_marker(track, 300000);
    auto panel = std::make_shared<seek::SeekStripPanel>(*dock::find_panel_kind("seek"), context,
                                                        seek::seek_config_default());
    ASSERT_TRUE(show("SeekStripPanel", panel.get(), 600, 40));
    const auto id = QString::number(cues.markers(track)[0].id);
    QQuickItem* slot = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        slot = test::find_named(window, "cue-slot-" + id);
        return slot && slot->width() == 16;
    }));
    auto* strip = test::find_named<seek::SeekStripItem>(window, "seek-strip");
    ASSERT_NE(strip, nullptr);
    // Centred on the mark, over the strip's upper half.
    EXPECT_NEAR(slot->x() + 8, strip->width() * 0.5, 1.0);
    EXPECT_EQ(slot->y(), 0);
    EXPECT_NEAR(slot->height(), strip->height() / 2, 0.5);

    auto* chip = test::find_named(window, "cue-chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_FALSE(chip->isVisible());
    QTest::mouseMove(window, centre(slot));
    ASSERT_TRUE(test::wait_until([&] { return panel->marks()->hovered_cue().has_value(); }))
        << "hover on the slot";
    ASSERT_TRUE(test::wait_until([&] { return chip->isVisible(); }));
    auto* time = test::find_named(chip, "chip-time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->property("text").toString(), "5:00");
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        window->grabWindow().save(QString(keep) + "/seek_cue_chip.png");

    QTest::mousePress(window, Qt::LeftButton, {}, centre(slot));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(slot));
    ASSERT_TRUE(test::wait_until(
        [&] { return std::abs(player->now_playing()->position - 300) <= 1; }, 5000))
        << "a press on the cue seeks there, not to where the strip was pressed";

    QTest::mousePress(window, Qt::RightButton, {}, centre(slot));
    auto* menu = test::find_named<QObject>(window, "mark-menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(test::wait_until([&] { return menu->property("opened").toBool(); }));
    auto* remove = test::find_named(window, "cue-menu-remove");
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(remove));
    ASSERT_TRUE(test::wait_until([&] { return cues.markers(track).empty(); }));
    EXPECT_TRUE(test::wait_until([&] { return !test::find_named(window, "cue-slot-" + id); }))
        << "the slot goes with its cue";
}

TEST_F(TransportQml, TheScrobbleMarkerStandsWhereThePlayWillBeScrobbled) {
    (void)core::testing::temp_home();
    queue_paused_track();
    core::update_settings([](core::Settings& s) {
        s.scrobbling = true;
        s.scrobble_threshold = 0.5f;
        s.accounts.listenbrainz.token = "token";
        s.accounts.listenbrainz.username = "listener";
    });
    // Nothing followed yet: the point is the threshold itself.
    services::Scrobbler lastfm(services::ScrobblerEnv{});
    services::ListenBrainz listenbrainz(nullptr);
    context.lastfm = &lastfm;
    context.listenbrainz = &listenbrainz;
    auto marker_at = [&](bool on) -> std::optional<float> {
        auto config = seek::seek_config_default();
        config.scrobble_marker = on;
        seek::SeekStripPanel panel(*dock::find_panel_kind("seek"), context, config);
        seek::SeekPaint out;
        panel.paint_strip(600, 40, out);
        for (const auto& f : out.fills)
            if (f.ink == seek::Ink::highlight && f.width == 1) return f.x;
        return std::nullopt;
    };
    EXPECT_FALSE(marker_at(false));
    const auto x = marker_at(true);
    ASSERT_TRUE(x) << "the marker is drawn";
    EXPECT_NEAR(*x, 300, 1);
    lastfm.set_scrobbling(false);
    EXPECT_FALSE(marker_at(true)) << "scrobbling off";
}

TEST_F(TransportQml, HoldButtonsClickOnQuickReleaseAndOpenTheirMenuWhenHeld) {
    std::vector<std::function<void()>> timers;
    playback::TransportDeps deps;
    deps.after = [&](std::chrono::milliseconds d, std::function<void()> task) {
        EXPECT_EQ(d, 350ms);
        timers.push_back(std::move(task));
    };
    deps.similar_available = [] { return true; };
    auto config = playback::transport_default();
    config.items = {P::shuffle, P::crossfade, P::random, P::stop};
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config, deps);
    player->set_crossfade(4);

    // Released before the timer: crossfade toggles, no menu.
    panel->press(1, {10, 10});
    panel->release(1);
    EXPECT_EQ(player->settings().crossfade_secs, 0.0f);
    timers.back()();
    EXPECT_EQ(panel->open_menu(), nullptr);

    // Two quick presses: only the second can open a menu.
    player->set_crossfade(3);
    panel->press(1, {10, 10});
    panel->press(1, {12, 10});
    timers[timers.size() - 2]();
    EXPECT_EQ(panel->open_menu(), nullptr);
    timers.back()();
    ASSERT_NE(panel->open_menu(), nullptr);
    EXPECT_EQ(panel->open_menu()->ids(),
              (std::vector<std::string>{"crossfade-0.0", "crossfade-2.0", "crossfade-3.0",
                                        "crossfade-4.0", "crossfade-6.0", "crossfade-10.0", "-",
                                        "playback-crossfade-inside-albums"}));
    // Every length keeps the blend icon; only the current one is ticked.
    for (const auto& e : panel->open_menu()->entries()) {
        if (e.kind != panel_api::MenuEntry::Kind::Action || e.switch_row) continue;
        EXPECT_EQ(e.icon, "icons/blend.svg") << e.id;
        ASSERT_TRUE(e.checked) << e.id;
        EXPECT_EQ(e.checked(), e.id == "crossfade-3.0") << e.id;
    }
    panel->release(1);  // after the menu opened: no toggle
    EXPECT_EQ(player->settings().crossfade_secs, 3.0f);
    panel_api::activate(*panel->open_menu()->find("crossfade-6.0"));
    EXPECT_EQ(player->settings().crossfade_secs, 6.0f);

    // The shuffle order changes without switching shuffle on.
    panel->press(0, {1, 1});
    timers.back()();
    panel->release(0);
    ASSERT_NE(panel->open_menu(), nullptr);
    EXPECT_EQ(panel->open_menu()->find("button-state-shuffle-random")->label, "Random");
    EXPECT_EQ(panel->open_menu()->find("button-state-shuffle-similar")->label, "Similar");
    panel_api::activate(*panel->open_menu()->find("button-state-shuffle-similar"));
    EXPECT_EQ(player->settings().session.shuffle_mode, core::ShuffleMode::similar);
    EXPECT_FALSE(player->settings().session.shuffle);

    // The draw menu changes the saved mode.
    panel->press(2, {1, 1});
    timers.back()();
    panel_api::activate(*panel->open_menu()->find("library-play-similar"));
    EXPECT_EQ(panel->config().random_mode, playback::RandomMode::similar);
    EXPECT_EQ(panel->dump()["random_mode"], "similar");
}

// Each hold menu's choices keep their own icons, the current one carries
// the check beside it; the albums row of the lengths is a switch showing the
// flag, with no check of its own.
TEST_F(TransportQml, HoldMenuChoicesKeepTheirIconsAndTheAlbumsRowIsASwitch) {
    std::vector<std::function<void()>> timers;
    playback::TransportDeps deps;
    deps.after = [&](std::chrono::milliseconds, std::function<void()> task) {
        timers.push_back(std::move(task));
    };
    deps.similar_available = [] { return true; };
    auto config = playback::transport_default();
    config.items = {P::shuffle, P::crossfade, P::random};
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config, deps);
    player->set_crossfade(4);
    player->set_crossfade_albums(true);
    struct Choice {
        const char* id;
        const char* icon;
        bool ticked;
    };
    const struct {
        int button;
        std::vector<Choice> choices;
    } menus[] = {
        {0,
         {{"button-state-shuffle-random", "icons/shuffle.svg", true},
          {"button-state-shuffle-similar", "icons/radio.svg", false}}},
        {1,
         {{"crossfade-0.0", "icons/blend.svg", false},
          {"crossfade-2.0", "icons/blend.svg", false},
          {"crossfade-4.0", "icons/blend.svg", true},
          {"crossfade-6.0", "icons/blend.svg", false},
          {"crossfade-10.0", "icons/blend.svg", false}}},
        {2,
         {{"playback-item-random", "icons/dice-5.svg", true},
          {"library-play-similar", "icons/audio-waveform.svg", false}}},
    };
    for (const auto& m : menus) {
        panel->press(m.button, {1, 1});
        timers.back()();
        panel->release(m.button);
        const panel_api::Menu* menu = panel->open_menu();
        ASSERT_NE(menu, nullptr) << m.button;
        for (const auto& c : m.choices) {
            const auto* e = menu->find(c.id);
            ASSERT_NE(e, nullptr) << c.id;
            EXPECT_EQ(e->icon, c.icon) << c.id;
            ASSERT_TRUE(e->checked) << c.id;
            EXPECT_EQ(e->checked(), c.ticked) << c.id;
            EXPECT_FALSE(e->switch_row) << c.id;
        }
    }

    // The albums row: a switch following the flag, drawn as one.
    panel->press(1, {1, 1});
    timers.back()();
    panel->release(1);
    const auto* albums = panel->open_menu()->find("playback-crossfade-inside-albums");
    ASSERT_NE(albums, nullptr);
    EXPECT_TRUE(albums->switch_row);
    EXPECT_TRUE(albums->icon.empty());
    ASSERT_TRUE(albums->checked);
    EXPECT_TRUE(albums->checked());
    panel_api::MenuModel model(*panel->open_menu());
    const int row =
        int(std::find_if(panel->open_menu()->entries().begin(), panel->open_menu()->entries().end(),
                         [](const auto& e) { return e.id == "playback-crossfade-inside-albums"; }) -
            panel->open_menu()->entries().begin());
    EXPECT_EQ(model.data(model.index(row), panel_api::MenuModel::KindRole).toString(), "switch");
    EXPECT_EQ(model.data(model.index(row), panel_api::MenuModel::CheckRole).toInt(), 2);
    panel_api::activate(*albums);
    EXPECT_FALSE(player->settings().crossfade_albums);
}

// In the window: the hold menu held open by a press-and-hold, the pointer
// moved onto a row and pressed there chooses it; the current length shows
// its icon and the check, the albums row a switch and no check.
TEST_F(TransportQml, AHeldOpenMenuShowsItsMarksAndTakesAPointerPressOnARow) {
    std::vector<std::function<void()>> timers;
    playback::TransportDeps deps;
    deps.after = [&](std::chrono::milliseconds, std::function<void()> task) {
        timers.push_back(std::move(task));
    };
    auto config = playback::transport_default();
    config.items = {P::play, P::crossfade};
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config, deps);
    player->set_crossfade(4);
    ASSERT_TRUE(show("TransportPanel", panel.get(), 600, 400));
    auto* button = test::find_named(window, "crossfade");
    ASSERT_TRUE(button);
    auto hold_open = [&] {
        QTest::mouseMove(window, centre(button));
        QTest::mousePress(window, Qt::LeftButton, {}, centre(button));
        ASSERT_FALSE(timers.empty());
        timers.back()();
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre(button));
        ASSERT_NE(panel->open_menu(), nullptr);
    };
    // The paths of the icons `item` shows, and whether it shows a switch.
    std::function<void(QQuickItem*, QStringList&)> shown_icons = [&](QQuickItem* item,
                                                                     QStringList& out) {
        if (!item->isVisible()) return;
        const QVariant path = item->property("path");
        if (path.isValid() && !path.toString().isEmpty()) out << path.toString();
        for (QQuickItem* child : item->childItems()) shown_icons(child, out);
    };
    auto row_named = [&](const char* id) -> QQuickItem* {
        QQuickItem* row = nullptr;
        const bool shown = test::wait_until([&] {
            row = test::find_named(window, id);
            return row && row->isVisible() && row->width() > 0 && row->y() >= 0;
        });
        return shown ? row : nullptr;
    };

    hold_open();
    QQuickItem* ticked = row_named("crossfade-4.0");
    QQuickItem* other = row_named("crossfade-6.0");
    QQuickItem* albums = row_named("playback-crossfade-inside-albums");
    ASSERT_TRUE(ticked && other && albums);
    QStringList icons;
    shown_icons(ticked, icons);
    EXPECT_TRUE(icons.contains("icons/blend.svg")) << icons.join(",").toStdString();
    EXPECT_TRUE(icons.contains("icons/check.svg")) << icons.join(",").toStdString();
    icons.clear();
    shown_icons(other, icons);
    EXPECT_EQ(icons, QStringList{"icons/blend.svg"});
    icons.clear();
    shown_icons(albums, icons);
    EXPECT_FALSE(icons.contains("icons/check.svg")) << icons.join(",").toStdString();
    auto* knob_switch = test::find_named(albums, "switch");
    ASSERT_TRUE(knob_switch);
    EXPECT_TRUE(knob_switch->isVisible());
    EXPECT_FALSE(knob_switch->property("on").toBool());
    EXPECT_GT(knob_switch->mapToItem(albums, QPointF(0, 0)).x(),
              test::find_named(albums, "label")->mapToItem(albums, QPointF(0, 0)).x() +
                  test::find_named(albums, "label")->width());

    // The pointer moves onto "6 s" and presses it: the length is chosen.
    QTest::mouseMove(window, centre(other));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(other));
    EXPECT_TRUE(test::wait_until([&] { return panel->open_menu() == nullptr; }));
    EXPECT_EQ(player->settings().crossfade_secs, 6.0f);

    // Pressing the albums row flips the flag; the next menu's switch shows it.
    hold_open();
    albums = row_named("playback-crossfade-inside-albums");
    ASSERT_TRUE(albums);
    QTest::mouseMove(window, centre(albums));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(albums));
    EXPECT_TRUE(test::wait_until([&] { return panel->open_menu() == nullptr; }));
    EXPECT_TRUE(player->settings().crossfade_albums);
    hold_open();
    albums = row_named("playback-crossfade-inside-albums");
    ASSERT_TRUE(albums);
    knob_switch = test::find_named(albums, "switch");
    ASSERT_TRUE(knob_switch);
    EXPECT_TRUE(test::wait_until([&] { return knob_switch->property("on").toBool(); }));
}

// A hold menu opens with its top-left corner at the pointer and, near an
// edge, is shifted in to stay 8 px inside the window, not flipped to the
// pointer's other side: a crossfade button in each corner of the window.
TEST_F(TransportQml, AHoldMenuStandsAtThePointerKeptInsideTheWindow) {
    std::vector<std::function<void()>> timers;
    playback::TransportDeps deps;
    deps.after = [&](std::chrono::milliseconds, std::function<void()> task) {
        timers.push_back(std::move(task));
    };
    auto config = playback::transport_default();
    config.items = {P::crossfade};
    const char* corners[] = {"x: 0; y: 0", "x: 560; y: 0", "x: 0; y: 360", "x: 560; y: 360"};
    for (const char* corner : corners) {
        SCOPED_TRACE(corner);
        auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                                context, config, deps);
        ASSERT_TRUE(show("TransportPanel", panel.get(), 600, 400,
                         QByteArray(corner) + "; width: 40; height: 40"));
        auto* button = test::find_named(window, "crossfade");
        ASSERT_TRUE(button);
        const QPoint at = centre(button);
        QTest::mouseMove(window, at);
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        ASSERT_FALSE(timers.empty());
        timers.back()();
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        ASSERT_NE(panel->open_menu(), nullptr);
        auto* slot = test::find_named(window, "hold-menu");
        ASSERT_TRUE(slot);
        QQuickItem* frame = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            frame = slot->property("background").value<QQuickItem*>();
            return frame && frame->isVisible() && frame->width() > 0 && frame->height() > 0;
        }));
        const QRectF box(frame->mapToScene(QPointF(0, 0)), frame->size());
        EXPECT_DOUBLE_EQ(box.left(), std::min<double>(at.x(), 600 - 8 - box.width()));
        EXPECT_DOUBLE_EQ(box.top(), std::min<double>(at.y(), 400 - 8 - box.height()));
        panel->close_popups();
    }
}

// A window whose popups' layer stands inside a screen shader's surface (the
// main window's): the layer is then below the panel's full-window press
// catcher, and a press on a hold menu's row still chooses it, while a press
// beside the menu closes it.
TEST_F(TransportQml, AHoldMenuRowTakesThePressWhereTheShaderSurfaceHoldsThePopups) {
    std::vector<std::function<void()>> timers;
    playback::TransportDeps deps;
    deps.after = [&](std::chrono::milliseconds, std::function<void()> task) {
        timers.push_back(std::move(task));
    };
    auto config = playback::transport_default();
    config.items = {P::play, P::crossfade};
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config, deps);
    engine = std::make_unique<QQmlEngine>();
    panels::install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    QString errors;
    root = test::create_qml(*engine,
                            "import QtQuick\nimport Zyv.PanelApi\nimport Zyv.Panels\n"
                            "Window {\n width: 600; height: 400\n"
                            " property alias panel: view.panel\n"
                            " ShaderSurface { anchors.fill: parent; holdsPopups: true\n"
                            "  TransportPanel { id: view; anchors.fill: parent } }\n}",
                            &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }));
    auto* button = test::find_named(window, "crossfade");
    ASSERT_TRUE(button);
    auto hold_open = [&] {
        QTest::mouseMove(window, centre(button));
        QTest::mousePress(window, Qt::LeftButton, {}, centre(button));
        ASSERT_FALSE(timers.empty());
        timers.back()();
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre(button));
        ASSERT_NE(panel->open_menu(), nullptr);
    };
    hold_open();
    QQuickItem* row = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        row = test::find_named(window, "crossfade-6.0");
        return row && row->isVisible() && row->width() > 0;
    }));
    QTest::mouseMove(window, centre(row));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(row));
    EXPECT_TRUE(test::wait_until([&] { return panel->open_menu() == nullptr; }));
    EXPECT_EQ(player->settings().crossfade_secs, 6.0f);

    // Beside the menu a press closes it and chooses nothing.
    hold_open();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(590, 390));
    EXPECT_TRUE(test::wait_until([&] { return panel->open_menu() == nullptr; }));
    EXPECT_EQ(player->settings().crossfade_secs, 6.0f);
}

// The Random button's draw: a plugin radio for the playing track first in
// the similar mode, then the acoustic index, else a random track; a pick that
// fails is logged, not shown.
TEST_F(TransportQml, TheSimilarDrawTriesThePluginRadioFirst) {
    const struct {
        playback::RandomMode mode;
        bool similar, radio;
        bool asked;  // whether the radio pick was asked for
    } cases[] = {
        {playback::RandomMode::random, true, true, false},
        {playback::RandomMode::similar, false, true, false},
        {playback::RandomMode::similar, true, false, true},
        {playback::RandomMode::similar, true, true, true},
    };
    for (const auto& c : cases) {
        int asked = 0;
        services::plugins::Task<base::Result<std::monostate>> pick;
        playback::TransportDeps deps;
        deps.after = [](std::chrono::milliseconds, std::function<void()>) {};
        deps.similar_available = [&] { return c.similar; };
        deps.acoustic_available = [] { return false; };
        deps.radio_pick = [&]() -> std::optional<decltype(pick)> {
            ++asked;
            if (!c.radio) return std::nullopt;
            return pick;
        };
        auto config = playback::transport_default();
        config.items = {P::random};
        config.random_mode = c.mode;
        auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                                context, config, deps);
        panel->random_draw();
        EXPECT_EQ(asked > 0, c.asked) << int(c.mode) << c.similar << c.radio;
    }

    test::LogCapture log;
    services::plugins::Task<base::Result<std::monostate>> pick;
    playback::TransportDeps deps;
    deps.after = [](std::chrono::milliseconds, std::function<void()>) {};
    deps.similar_available = [] { return true; };
    deps.radio_pick = [&]() -> std::optional<decltype(pick)> { return pick; };
    auto config = playback::transport_default();
    config.random_mode = playback::RandomMode::similar;
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config, deps);
    panel->random_draw();
    pick.resolve(base::fail("the radio came back empty"));
    ASSERT_TRUE(test::wait_until([&] { return !log.warnings().empty(); }));
    EXPECT_EQ(log.warnings()[0].target, "zyv_panels::transport::playback");
    EXPECT_EQ(log.warnings()[0].text, "play similar: the radio came back empty");
}

// Both kinds' menus end with the framework's window entries: Pop Out and
// Close while docked in design mode, Dock Back once in a pop-out window; the
// kinds add none of them themselves.
TEST_F(TransportQml, MenusEndWithTheWindowEntries) {
    using Ids = std::vector<std::string>;
    const struct {
        const char* kind;
        std::shared_ptr<panel_api::PanelView> panel;
    } cases[] = {
        {"playback", new_transport_panel(context, nullptr, 0)},
        {"seek", new_seek_panel(context, nullptr, 0)},
    };
    constexpr panel_api::WindowId kPopout = 0x7e57'0026;
    panel_api::register_popout_window(kPopout, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto tail = [&](panel_api::WindowId window) {
            const Ids ids = panel_api::panel_menu(c.panel, {}, window).ids();
            return ids.size() < 2 ? ids : Ids(ids.end() - 2, ids.end());
        };
        auto group = std::make_shared<panel_api::testing::TestTabHost>();
        group->add_panel(c.panel, true);
        core::set_design_mode(true);
        EXPECT_EQ(tail(1), (Ids{"panel-pop-out", "panel-close"}));
        EXPECT_EQ(c.panel->popup_menu({}, 1).find("panel-pop-out"), nullptr) << "not its own";
        core::set_design_mode(false);
        EXPECT_NE(tail(1).back(), "panel-close") << "docked outside design mode";

        // Popped out: the group let it go.
        group->remove_panel(*c.panel);
        c.panel->on_removed();
        EXPECT_NE(panel_api::panel_menu(c.panel, {}, 1).ids().back(), "panel-dock-back")
            << "not in a pop-out window";
        c.panel->set_popout(kPopout, std::make_shared<const panel_api::PanelContext>(context));
        // The pop-out window it is in counts, not the window a caller names.
        EXPECT_EQ(panel_api::panel_menu(c.panel, {}, 1).ids().back(), "panel-dock-back");
        c.panel->clear_popout(kPopout);
    }
    panel_api::unregister_popout_window(kPopout);
    core::set_design_mode(false);
}

// The seek strip's toggles are check entries whether on or off, and a click
// flips the one chosen.
TEST_F(TransportQml, SeekMenuTogglesAreCheckEntriesMarkedOrClear) {
    auto seek = std::make_shared<seek::SeekStripPanel>(*dock::find_panel_kind("seek"), context,
                                                       seek::seek_config_default());
    auto marks = [&] {
        std::vector<int> out;
        for (const char* id : {"seek-show-timings", "seek-scrobble-marker", "seek-bookmarks"}) {
            const auto* e = seek->popup_menu({}, {}).find(id);
            out.push_back(!e ? -1 : !e->checked ? 0 : e->checked() ? 2 : 1);
        }
        return out;
    };
    EXPECT_EQ(marks(), (std::vector<int>{2, 1, 2}));
    ASSERT_TRUE(panel_api::activate(*seek->popup_menu({}, {}).find("seek-scrobble-marker")));
    EXPECT_EQ(marks(), (std::vector<int>{2, 2, 2}));
    ASSERT_TRUE(panel_api::activate(*seek->popup_menu({}, {}).find("seek-bookmarks")));
    EXPECT_EQ(marks(), (std::vector<int>{2, 2, 1}));
}

TEST_F(TransportQml, MenuTogglesAButtonAndRedrawsOnlyOnChangedSnapshots) {
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, playback::transport_default());
    auto menu = panel->popup_menu({}, {});
    EXPECT_EQ(menu.ids().front(), "playback-menu-stop");
    // A check entry even while clear, so its label lines up with the marked.
    const auto* stop = menu.find("playback-menu-stop");
    ASSERT_TRUE(stop->checked);
    EXPECT_FALSE(stop->checked());
    EXPECT_TRUE(stop->icon.empty());
    panel_api::activate(*stop);
    EXPECT_EQ(panel->config().items[5], P::stop);
    EXPECT_TRUE(panel->popup_menu({}, {}).find("playback-menu-stop")->checked());

    const auto redraws = panel->redraws();
    Q_EMIT player->changed();  // nothing drawn changed
    EXPECT_EQ(panel->redraws(), redraws);
    player->cycle_loop_mode();
    Q_EMIT player->changed();
    EXPECT_EQ(panel->redraws(), redraws + 1);
    EXPECT_EQ(panel->faces()[6].icon, "icons/repeat.svg");  // queue
    EXPECT_EQ(panel->faces()[6].tone, playback::Tone::accent);
}

// The A-B dot is worked out from the time of each drawing and nothing else
// redraws the row while only A is marked: the row asks for its next frame
// while the dot shows, and for none once it is gone.
TEST_F(TransportQml, TheABDotPulsesFrameByFrameWhileOnlyAIsMarked) {
    queue_paused_track();
    auto t = std::chrono::steady_clock::now();
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> frames;
    playback::TransportDeps deps;
    deps.now = [&] { return t; };
    deps.after = [&](std::chrono::milliseconds d, std::function<void()> task) {
        frames.emplace_back(d, std::move(task));
    };
    auto config = playback::transport_default();
    config.items = {P::abrepeat};
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config, deps);
    const auto dot = [&] { return panel->qml_buttons()[0].toMap()["pulse"].toFloat(); };
    const auto armed = [&] {
        return panel->snapshot().ab_loop_state.kind == services::AbLoopState::Kind::ArmedAt;
    };
    EXPECT_LT(dot(), 0);
    EXPECT_TRUE(frames.empty());

    panel->press(0, {1, 1});
    ASSERT_TRUE(test::wait_until(armed, 3000));
    EXPECT_NEAR(dot(), 1.0f, 1e-5);
    ASSERT_EQ(frames.size(), 1u) << "the dot asks for its next frame";
    EXPECT_EQ(frames[0].first, 16ms);
    EXPECT_EQ(dot(), dot()) << "reading the drawn row again asks for nothing";
    EXPECT_EQ(frames.size(), 1u);

    t += 800ms;  // half a period: the next frame draws the dimmest point
    frames[0].second();
    EXPECT_NEAR(dot(), 0.35f, 1e-4);
    ASSERT_EQ(frames.size(), 2u);
    t += 800ms;
    frames[1].second();
    EXPECT_NEAR(dot(), 1.0f, 1e-4);
    ASSERT_EQ(frames.size(), 3u);

    panel->press(0, {1, 1});  // paused, so the same position: the mark is dropped
    ASSERT_TRUE(test::wait_until([&] { return !armed(); }, 3000));
    EXPECT_LT(dot(), 0);
    frames[2].second();
    EXPECT_LT(dot(), 0);
    EXPECT_EQ(frames.size(), 3u) << "no frames once the dot is gone";
}

TEST_F(TransportQml, TheVolumePopupClosesOnAPressAnywhereOutsideIt) {
    auto config = playback::transport_default();
    config.items = {P::volume, P::play};
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            context, config);
    // The panel is the window's top strip; the rest is another panel's.
    ASSERT_TRUE(show("TransportPanel", panel.get(), 600, 300,
                     "anchors.left: parent.left; anchors.right: parent.right; height: 40"));
    auto* button = test::find_named(window, "volume");
    auto* popup = test::find_named(window, "volume-popup");
    ASSERT_TRUE(button && popup);
    EXPECT_FALSE(popup->isVisible());
    QTest::mousePress(window, Qt::RightButton, {}, centre(button));
    QTest::mouseRelease(window, Qt::RightButton, {}, centre(button));
    ASSERT_TRUE(test::wait_until([&] { return popup->isVisible(); }));
    auto* strip = test::find_named(popup, "volume-popup-slider");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->width(), 120);
    EXPECT_EQ(strip->height(), 22);
    // Its 8 px padding lies inside its 1 px border on every side.
    const QRectF row = strip->parentItem()->mapRectToItem(
        popup, QRectF(0, 0, strip->parentItem()->width(), strip->parentItem()->height()));
    EXPECT_EQ(popup->property("border").value<QObject*>()->property("width").toReal(), 1.0);
    EXPECT_EQ(row.left(), 1.0 + 8);
    EXPECT_EQ(row.top(), 1.0 + 8);
    EXPECT_EQ(popup->width() - row.right(), 1.0 + 8);
    EXPECT_EQ(popup->height() - row.bottom(), 1.0 + 8);

    // A press on the popup's strip sets the volume and leaves it open.
    QTest::mousePress(window, Qt::LeftButton, {}, centre(strip));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(strip));
    EXPECT_NEAR(player->settings().session.volume, 0.5f, 0.05f);
    EXPECT_TRUE(popup->isVisible());

    // A press below the panel, away from the popup, closes it.
    const QPoint away(300, 280);
    ASSERT_FALSE(popup->contains(popup->mapFromScene(QPointF(away))));
    QTest::mousePress(window, Qt::LeftButton, {}, away);
    QTest::mouseRelease(window, Qt::LeftButton, {}, away);
    EXPECT_TRUE(test::wait_until([&] { return !popup->isVisible(); }));
    EXPECT_FALSE(panel->volume_popup_open());
}

TEST_F(TransportQml, VolumeRowMutesWheelsAndCapsTheSlider) {
    auto config = volume::volume_default();
    auto panel =
        std::make_shared<volume::VolumePanel>(*dock::find_panel_kind("volume"), context, config);
    ASSERT_TRUE(show("VolumePanel", panel.get(), 1000, 40));
    auto* slider = test::find_named(window, "volume-slider");
    auto* speaker = test::find_named(window, "volume-icon");
    auto* readout = test::find_named(window, "readout");
    ASSERT_TRUE(slider && speaker && readout);
    EXPECT_LE(slider->width(), 200.0);
    EXPECT_GE(slider->width(), 80.0);

    // A press on the strip sets the fraction under the pointer, read as the
    // 12 px knob travels; the readout follows.
    const QPointF quarter = slider->mapToScene(QPointF(6 + (slider->width() - 12) * 0.25, 11));
    QTest::mousePress(window, Qt::LeftButton, {}, quarter.toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, {}, quarter.toPoint());
    EXPECT_NEAR(player->settings().session.volume, 0.25f, 0.01f);
    ASSERT_TRUE(test::wait_until([&] { return readout->property("text").toString() == "25%"; }))
        << readout->property("text").toString().toStdString();

    // One notch (three lines) down from 0.5 is 0.45; one up from a boosted
    // 1.2 stops at 1.0.
    player->set_volume(0.5f);
    ASSERT_TRUE(test::wait_until([&] { return panel->snapshot().volume == 0.5f; }));
    QWheelEvent down(QPointF(centre(readout)), QPointF(centre(readout)), {}, QPoint(0, -120),
                     Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &down);
    EXPECT_NEAR(player->settings().session.volume, 0.45f, 1e-5);
    player->set_volume(1.2f);
    ASSERT_TRUE(test::wait_until([&] { return panel->snapshot().volume == 1.2f; }));
    QWheelEvent wheel(QPointF(centre(readout)), QPointF(centre(readout)), {}, QPoint(0, 120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_FLOAT_EQ(player->settings().session.volume, 1.0f);

    auto* icon = test::find_named(speaker, "icon");
    ASSERT_NE(icon, nullptr);
    QTest::mousePress(window, Qt::LeftButton, {}, centre(speaker));
    ASSERT_TRUE(test::wait_until(
        [&] { return icon->property("path").toString().endsWith("volume-x.svg"); }));
    EXPECT_EQ(panel->tooltip(), "Unmute");
    const auto grab = window->grabWindow();
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/volume.png");

    // Stretching lets the slider take the free width.
    panel->toggle_stretch();
    ASSERT_TRUE(test::wait_until([&] { return slider->width() > 600; })) << slider->width();
}

// The red a panel gives a word (a dropped station's LIVE badge, an output
// chip that fell back) reads on a light theme's surface too; the fixed pale
// red stands at about 2.3 to 1 there.
TEST_F(TransportQml, RedWordsReadOnALightSurface) {
    design::set_theme_light(true, design::Clock::now());
    struct Case {
        const char* type;
        std::shared_ptr<panel_api::PanelView> panel;
    };
    const Case cases[] = {
        {"SeekStripPanel",
         std::make_shared<seek::SeekStripPanel>(*dock::find_panel_kind("seek"), context,
                                                seek::seek_config_default())},
        {"TrackInfoPanel", std::make_shared<track_info::TrackInfoPanel>(
                               *dock::find_panel_kind("track info"), context,
                               track_info::track_info_default(), track_info::TrackInfoDeps{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QQuickItem* view = show(c.type, c.panel.get(), 600, 40);
        ASSERT_TRUE(view && !view->childItems().empty());
        QQuickItem* panel_view = view->childItems().front();
        const auto* theme = panel_kit::theme_of(panel_view);
        ASSERT_TRUE(theme->light());
        QVariant red;
        ASSERT_TRUE(QMetaObject::invokeMethod(panel_view, "toneColor", Q_RETURN_ARG(QVariant, red),
                                              Q_ARG(QVariant, QStringLiteral("fixed_red"))));
        const QColor ink = red.value<QColor>();
        for (const QColor& ground : {theme->bgPanel(), theme->bgRoot()})
            EXPECT_GE(test::contrast_ratio(ink, ground), 4.5)
                << ink.name().toStdString() << " on " << ground.name().toStdString();
    }
    design::set_theme_light(false, design::Clock::now());
}

TEST_F(TransportQml, TrackInfoShowsTheRecordAndCrawlsALongLine) {
    namespace ti = track_info;
    ti::TrackInfoDeps deps;
    int lookups = 0;
    deps.lookup = [&](const services::ItemKey& item) -> std::optional<services::TrackSummary> {
        ++lookups;
        if (!item.path.ends_with("03 Title.flac")) return std::nullopt;
        services::TrackSummary r;
        r.title = "Title";
        r.artist = "Artist";
        r.album = "Album";
        r.track_no = 3;
        return r;
    };
    auto config = ti::track_info_default();
    auto panel = std::make_shared<ti::TrackInfoPanel>(*dock::find_panel_kind("track info"), context,
                                                      config, deps);
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_FALSE(panel->idle_line());  // no engine yet: no "opening..."
    queue_paused_track();
    ASSERT_TRUE(test::wait_until([&] { return !panel->rows().empty(); }));
    ASSERT_TRUE(show("TrackInfoPanel", panel.get(), 600, 40));
    auto* title = test::find_named(window, "title");
    auto* detail = test::find_named(window, "detail");
    ASSERT_TRUE(title && detail);
    EXPECT_EQ(title->property("text").toString(), "03. Title (10:00)");
    EXPECT_EQ(detail->property("text").toString(), "Artist - Album");
    // The record is read once for the entry, not per notification.
    const int after_open = lookups;
    player->set_volume(0.3f);
    player->set_volume(0.4f);
    ASSERT_TRUE(test::wait_until([&] { return panel->redraws() >= 2; }));
    EXPECT_EQ(lookups, after_open);
    const auto grab = window->grabWindow();
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        grab.save(QString(keep) + "/track_info.png");

    // The Overflow submenu sets the marquee; a line too wide for a narrow
    // panel then runs round, only while playing.
    auto menu = panel->popup_menu({}, {});
    // The copy entries, a separator, then Overflow straight before the
    // tail (none given here).
    EXPECT_EQ(menu.ids(),
              (std::vector<std::string>{"panel-copy", "-", "track-info-menu-overflow"}));
    const auto* loop = menu.find("track-info-overflow-loop");
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(panel_api::activate(*loop));
    EXPECT_EQ(panel->config().marquee, ti::MarqueeMode::loop);
    menu = panel->popup_menu({}, {});
    for (const char* id : {"track-info-overflow-truncate", "track-info-overflow-loop"}) {
        const auto* e = menu.find(id);
        ASSERT_TRUE(e->checked) << id;
        EXPECT_EQ(e->checked(), std::string(id) == "track-info-overflow-loop") << id;
    }
    window->setWidth(120);
    ASSERT_TRUE(test::wait_until([&] { return test::find_named(window, "track-marquee0"); }));
    player->toggle_pause();
    ASSERT_TRUE(test::wait_until([&] { return player->is_playing(); }, 5000));
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto o = panel->offsets();
            return !o.empty() && o[0].toMap()["x"].toDouble() > 5;
        },
        3000));
    EXPECT_TRUE(panel->frame_pending());
    player->toggle_pause();
    ASSERT_TRUE(test::wait_until([&] { return !player->is_playing(); }, 5000));
    test::wait_until([] { return false; }, 100);
    const double frozen = panel->offsets()[0].toMap()["x"].toDouble();
    test::wait_until([] { return false; }, 200);
    EXPECT_EQ(panel->offsets()[0].toMap()["x"].toDouble(), frozen);
}

// The rating piece draws the shared rating control with the track's rating
// "(queue finished)" ends the first row once the queue has run out with its
// last entry still shown, and only then: a station that cannot be reached
// stops the player on it with tracks still queued after it.
TEST_F(TransportQml, TrackInfoSaysTheQueueFinishedOnlyWhenNothingFollows) {
    namespace ti = track_info;
    ti::TrackInfoDeps deps;
    deps.lookup = [](const services::ItemKey&) { return std::nullopt; };
    auto panel = std::make_shared<ti::TrackInfoPanel>(*dock::find_panel_kind("track info"), context,
                                                      ti::track_info_default(), deps);
    auto text = [&] {
        std::string out;
        for (const auto& row : panel->rows())
            for (const auto& seg : row.segments)
                if (const auto* run = std::get_if<ti::TextRun>(&seg))
                    for (const auto& g : run->groups) out += g.text + "|";
        return out;
    };
    const auto path = (dir / "01 Short.wav").string();
    const auto song = (dir / "02 Song.wav").string();
    for (const auto& [file, seconds] : {std::pair{path, "0.2"}, std::pair{song, "30"}})
        ASSERT_TRUE(
            zyv::playback::testing::run_tool({"sox", "-n", "-r", "8000", "-c", "1", "-b", "16",
                                              file, "synth", seconds, "sine", "330"}));
    const services::ItemKey station{"http://127.0.0.1:9/live", "radio", 0};
    // A queue on repeat never finishes (an earlier case may have left it so).
    while (player->loop_mode() != 0) player->cycle_loop_mode();

    // A song plays; Next goes to the station, which cannot be reached, and
    // a song is still queued after it.
    player->play_items({services::testing::local(song), station, services::testing::local(path)},
                       0);
    ASSERT_TRUE(test::wait_until([&] { return player->is_playing(); }, 15000));
    player->next_track();
    ASSERT_TRUE(
        test::wait_until([&] { return player->stream_refusal() && player->queue_ended(); }, 15000));
    ASSERT_TRUE(test::wait_until([&] { return text().find("/live") != std::string::npos; }))
        << "the station's row shows: " << text();
    EXPECT_EQ(text().find("(queue finished)"), std::string::npos) << text();

    player->play_items({services::testing::local(path)}, 0);
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto np = player->now_playing();
            return np && np->item.path == path && player->queue_ended();
        },
        15000));
    ASSERT_TRUE(test::wait_until([&] {
        return text().find("(queue finished)") != std::string::npos;
    })) << text();
}

// on the 0-100 scale; without a record the control is faint and has no track.
TEST_F(TransportQml, TheTrackInfoRatingPieceDrawsTheRatingControl) {
    engine = std::make_unique<QQmlEngine>();
    panels::install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    QString errors;
    root = test::create_qml(
        *engine,
        "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 600; height: 40\n"
        " TrackInfoPanel { objectName: 'view'; width: 400; height: 40\n"
        "  panel: QtObject { property var rows: [{number: 1, scale: 1, segments: ["
        "{kind: 'rating', available: true, rating: 60, trackId: 7},"
        "{kind: 'rating', available: false, rating: 0, trackId: -1}]}]; "
        "property string idleText: ''; property int align: 0; property int shownRow: -1; "
        "property real rowOpacity: 1; property var idleChips: []; property var library: null } "
        "}\n}",
        &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    test::grab_window(window);

    // Loaded pieces hang in the item tree, not under their QObject parents.
    QList<QQuickItem*> pieces;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->objectName() == "rating") pieces.push_back(item);
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    collect(window->contentItem());
    ASSERT_EQ(pieces.size(), 2);
    std::sort(pieces.begin(), pieces.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
    });
    const struct {
        qreal opacity;
        std::vector<int> kinds;  // per star: 2 filled, 3 outline
    } expected[] = {{1.0, {2, 2, 2, 3, 3}}, {0.4, {3, 3, 3, 3, 3}}};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_GT(pieces[p]->width(), 0);
        EXPECT_DOUBLE_EQ(pieces[p]->opacity(), expected[p].opacity);
        auto* control = test::find_named(pieces[p], p == 0 ? "rating-stars-7" : "rating-stars-0");
        ASSERT_TRUE(control);
        for (int i = 0; i < 5; ++i) {
            auto* star = test::find_named(control, "rating-star-" + QString::number(i + 1));
            ASSERT_TRUE(star) << i;
            EXPECT_EQ(star->property("kind").toInt(), expected[p].kinds[i]) << "star " << i + 1;
        }
    }
}

// Beside the rating piece a line too long for the panel keeps every part:
// the rating its size, the artist gives way first, down to a readable start
// and "…", and only then is
// the title cut, whatever the title's length (a longer one pushed the
// artist out, leaving no ellipsis).
TEST_F(TransportQml, ATrackInfoLineKeepsTheArtistsStartBesideTheRating) {
    engine = std::make_unique<QQmlEngine>();
    panels::install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    for (const char* title : {"09. Harbor (0:08)", "09. Harbor harbor harbor harbor (0:08)"}) {
        SCOPED_TRACE(title);
        QString errors;
        root = test::create_qml(
            *engine,
            QString(
                "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 260; height: 40\n"
                " TrackInfoPanel { objectName: 'view'; width: 260; height: 40\n"
                "  panel: QtObject { property var rows: [{number: 1, scale: 1, segments: ["
                "{kind: 'text', line: 0, groups: [{text: '%1', detail: false},"
                " {text: 'Amber Amber - Amber Amber', detail: true}]},"
                "{kind: 'rating', available: true, rating: 60, trackId: 7}]}]; "
                "property string idleText: ''; property int align: 0; property int shownRow: -1; "
                "property real rowOpacity: 1; property var idleChips: []; property var library: "
                "null; "
                "property bool marquee: false; property var offsets: []; signal drawn() } "
                "}\n}")
                .arg(title)
                .toUtf8(),
            &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        test::grab_window(window);
        auto* name = test::find_named(window, "title");
        auto* detail = test::find_named(window, "detail");
        auto* line = test::find_named(window, "track-line0");
        ASSERT_TRUE(name && detail && line);
        // A readable start: four letters before the "…", not one or two.
        EXPECT_GE(detail->width() + 0.5, QFontMetricsF(detail->property("font").value<QFont>())
                                             .horizontalAdvance(QStringLiteral("Ambe…")))
            << "the artist keeps its start";
        EXPECT_TRUE(detail->property("truncated").toBool()) << "and shows its ellipsis";
        const QRectF run = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
        const QRectF shown =
            detail->mapRectToScene(QRectF(0, 0, detail->width(), detail->height()));
        EXPECT_LE(shown.right(), run.right() + 0.5) << "inside the line, not clipped away";
        QQuickItem* rating = nullptr;
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (item->objectName() == "rating") rating = item;
            for (QQuickItem* child : item->childItems()) find(child);
        };
        find(window->contentItem());
        ASSERT_TRUE(rating);
        EXPECT_NEAR(rating->width(), rating->implicitWidth(), 0.5) << "the rating keeps its size";
        root.reset();
    }
}

// A title group too long for its line is cut as a whole title and never as
// a lone bracket: the duration, which reads only whole, goes whole first
// ("06. Iris amber (…" beside the rating). At every width of a narrowing
// panel the title shows the duration whole or not at all.
TEST_F(TransportQml, ACutTrackInfoTitleDropsTheDurationWhole) {
    engine = std::make_unique<QQmlEngine>();
    panels::install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    QString errors;
    root = test::create_qml(
        *engine,
        QByteArray(
            "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 420; height: 40\n"
            " TrackInfoPanel { objectName: 'view'; width: 420; height: 40\n"
            "  panel: QtObject { property var rows: [{number: 1, scale: 1, segments: ["
            "{kind: 'text', line: 0, groups: [{text: '06. Iris amber (0:08)', cut: '06. Iris "
            "amber',"
            " detail: false}, {text: 'Amber Amber', detail: true}]},"
            "{kind: 'rating', available: true, rating: 60, trackId: 7}]}]; "
            "property string idleText: ''; property int align: 0; property int shownRow: -1; "
            "property real rowOpacity: 1; property var idleChips: []; property var library: "
            "null; "
            "property bool marquee: false; property var offsets: []; signal drawn() } "
            "}\n}"),
        &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* view = test::find_named(window, "view");
    ASSERT_TRUE(view);
    int cut = 0;
    for (int width = 420; width >= 240; width -= 4) {
        view->setProperty("width", width);
        test::grab_window(window);
        auto* name = test::find_named(window, "title");
        ASSERT_TRUE(name);
        const QString shown =
            QFontMetricsF(name->property("font").value<QFont>())
                .elidedText(name->property("text").toString(), Qt::ElideRight, name->width());
        if (shown != u"06. Iris amber (0:08)") ++cut;
        EXPECT_TRUE(!shown.contains(u'(') || shown.contains(QStringLiteral("(0:08)")))
            << width << " px: \"" << shown.toStdString() << "\"";
        EXPECT_FALSE(shown.startsWith(u'…')) << width << " px: the title keeps its start";
    }
    EXPECT_GT(cut, 0) << "the line was never too narrow for the title";
}

// A row of pieces gets a new list when its settings or its output change:
// the pieces it takes away must leave its layout at once, for a resize of
// the panel before the next frame must not lay out pieces whose deferred
// delete has run. Each view over a stand-in panel holding what it draws.
TEST_F(TransportQml, RowsOfPiecesLayOutOnlyThePiecesTheyHaveNow) {
    const struct {
        const char* type;
        const char* values;  // the stand-in's values besides the list
        const char* list;    // its property holding the pieces
        bool chips;          // the list holds chips named by id, else piece names
        const char* lead;    // a piece before the list's, or null
        const char* prefix;  // a list piece's objectName before its name
    } cases[] = {
        {"StatusPanel",
         "property bool shown: true; property int align: 1; property string countText: '3 tracks'; "
         "property string timeText: '10:00'; property string albumsText: '2 albums'; "
         "property string artistsText: '1 artist'; property string playsText: '3 plays'",
         "pieces", false, nullptr, "status-"},
        {"VolumePanel",
         "property int align: 1; property real fraction: 0.5; property string iconPath: "
         "'icons/volume-2.svg'; property bool muted: false; property bool percentDb: false; "
         "property string readout: '50%'; property bool stretch: false; property string tooltip: "
         "''",
         "pieces", false, nullptr, "volume-"},
        {"TrackInfoPanel",
         "property var rows: []; property string idleText: 'Stopped'; property int align: 0; "
         "property int shownRow: -1; property real rowOpacity: 1",
         "idleChips", true, "track-info-idle-text", ""},
    };
    // Two, one, none and three again; the first drawn before the changes.
    const std::vector<QStringList> status_steps = {
        {"count", "time"}, {"plays"}, {}, {"albums", "artists", "count"}};
    const std::vector<QStringList> volume_steps = {
        {"icon", "slider", "percent"}, {"percent"}, {}, {"icon", "slider", "percent"}};
    const std::vector<QStringList> chip_steps = {
        {"chip-flac", "chip-rate"}, {"chip-mp3"}, {}, {"chip-flac", "chip-rate", "chip-bits"}};
    const std::vector<QStringList>* steps_of[] = {&status_steps, &volume_steps, &chip_steps};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const auto& kind = cases[c];
        SCOPED_TRACE(kind.type);
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                QByteArray("import QtQuick\nimport Zyv.Panels\nWindow {\n"
                                           " width: 600; height: 40\n ") +
                                    kind.type +
                                    " { objectName: 'view'; width: 400; height: 40\n"
                                    "  panel: QtObject { objectName: 'stand-in'; " +
                                    kind.values + "; property var " + kind.list + ": [] } }\n}",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        auto* view = test::find_named(window, "view");
        auto* stand_in = root->findChild<QObject*>("stand-in");
        ASSERT_TRUE(view && stand_in);
        auto set_list = [&](const QStringList& names) {
            QVariantList list;
            for (const auto& name : names)
                list.push_back(kind.chips ? QVariant(QVariantMap{{"id", name}, {"label", name}})
                                          : QVariant(name));
            stand_in->setProperty(kind.list, list);
        };
        // The list's pieces and the lead in order along one layout, each with
        // room of its own, none past the layout's end.
        auto expect_laid_out = [&](const QStringList& names, const char* when) {
            QList<QQuickItem*> pieces;
            if (kind.lead) pieces.push_back(test::find_named(window, kind.lead));
            for (const auto& name : names)
                pieces.push_back(test::find_named(window, kind.prefix + name));
            for (int i = 0; i < pieces.size(); ++i) {
                ASSERT_TRUE(pieces[i]) << when << " piece " << i;
                EXPECT_GT(pieces[i]->width(), 0) << when << " piece " << i;
                EXPECT_EQ(pieces[i]->parentItem(), pieces[0]->parentItem()) << when;
                EXPECT_LE(pieces[i]->x() + pieces[i]->width(), pieces[0]->parentItem()->width())
                    << when << " piece " << i;
                if (i > 0) {
                    EXPECT_GE(pieces[i]->x(), pieces[i - 1]->x() + pieces[i - 1]->width() + 8)
                        << when << " piece " << i;
                }
            }
        };
        const auto& steps = *steps_of[c];
        set_list(steps[0]);
        test::grab_window(window);
        expect_laid_out(steps[0], "drawn");
        for (std::size_t s = 1; s < steps.size(); ++s) {
            set_list(steps[s]);
            expect_laid_out(steps[s], "at once");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            view->setWidth(view->width() + 20);
            expect_laid_out(steps[s], "after the resize");
        }
        root.reset();
        window = nullptr;
    }
}

// A row of pieces in a panel too narrow for it: a text the row cannot hold
// ends in "…" inside the panel, never cut off by its edge, and the texts
// give way from the row's end; with room, the texts show whole. Each view over a stand-in panel
// holding what it draws.
TEST_F(TransportQml, ATextTheRowCannotHoldEndsInAnEllipsis) {
    const struct {
        const char* type;
        const char* values;
        std::vector<const char*> texts;  // the text items to look at, each in the piece before it
        int roomy;                       // a width that holds the row
    } cases[] = {
        {"StatusPanel",
         "property bool shown: true; property int align: 0; property string countText: "
         "'1 selected'; property string timeText: '10:00'; property var pieces: ['count', 'time']",
         {"status-count", "status-time"},
         300},
        {"VolumePanel",
         "property int align: 0; property real fraction: 1; property string iconPath: "
         "'icons/volume-2.svg'; property bool muted: false; property bool percentDb: false; "
         "property string readout: '100%'; property bool stretch: false; property string tooltip: "
         "''; property var pieces: ['icon', 'slider', 'percent']",
         {"volume-percent/readout"},
         400},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.type);
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                QByteArray("import QtQuick\nimport Zyv.Panels\nWindow {\n"
                                           " width: 600; height: 40\n ") +
                                    kind.type +
                                    " { objectName: 'view'; width: 400; height: 40\n"
                                    "  panel: QtObject { " +
                                    kind.values + " } }\n}",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        auto* view = test::find_named(window, "view");
        ASSERT_TRUE(view);
        for (const int width : {kind.roomy, 170, 100, 60}) {
            SCOPED_TRACE(width);
            view->setWidth(width);
            test::grab_window(window);
            bool cut_before = false;  // an earlier text of the row gave way
            for (const char* name : kind.texts) {
                QQuickItem* text = view;
                for (const QString& step : QString(name).split('/'))
                    text = text ? test::find_named(text, step) : nullptr;
                ASSERT_TRUE(text) << name;
                const qreal right = text->mapToItem(view, QPointF(text->width(), 0)).x();
                const bool whole = text->width() + 0.5 >= text->implicitWidth();
                if (width == kind.roomy) {
                    EXPECT_TRUE(whole) << name << " shows whole with room";
                }
                const bool shown = text->isVisible() && text->width() >= 1 && right > 0;
                // The texts give way from the row's end: none shows after a cut one.
                if (cut_before) {
                    EXPECT_FALSE(shown) << name << " shows after a cut text";
                }
                if (!shown) continue;
                cut_before = cut_before || !whole;
                EXPECT_LE(right, view->width() + 0.5) << name << " ends inside the panel";
                EXPECT_EQ(text->property("truncated").toBool(), !whole)
                    << name << ": " << text->width() << " of " << text->implicitWidth();
            }
        }
        root.reset();
        window = nullptr;
    }
}

}  // namespace
}  // namespace zyv::panels::transport
