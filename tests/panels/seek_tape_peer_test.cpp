// A station on Debian's icecast2 played by the real player into a memory
// output, with the seek strip panel offscreen: the tape's recorded part
// grows while the stream plays, a song announced later is marked near the
// live edge, a press on the tape's left part moves back
// and the ending piece becomes the behind-live clock, and pressing that
// clock returns to the live edge, where the ending piece is LIVE again. A
// waveform panel's live trace beside it ticks the same song at its age.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include "dock/kinds/panel_kinds.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/panels.h"
#include "panels/transport/seek/seek_panel.h"
#include "panels/transport/seek/seek_strip_item.h"
#include "panels/waveform/waveform_panel.h"
#include "playback/streams/icecast_server.h"
#include "playback/streams/station.h"
#include "services/player/player_rig.h"

namespace zyv::panels::transport {
namespace {

using playback::testing::Icecast;

// Where the played part of the tape begins: the leftmost vertex drawn in the
// accent colour at full strength. The played part runs from the end of the
// lead-in to the playhead, so this is the left end of what is recorded.
std::optional<float> played_from(const seek::SeekStripItem& strip, QColor accent) {
    std::optional<float> left;
    for (const auto& v : strip.vertices()) {
        if (v.a != 255 || v.r != accent.red() || v.g != accent.green() || v.b != accent.blue())
            continue;
        left = left ? std::min(*left, v.x) : v.x;
    }
    return left;
}

// The played part's right end: the playhead's place on the tape.
std::optional<float> played_to(const seek::SeekStripItem& strip, QColor accent) {
    std::optional<float> right;
    for (const auto& v : strip.vertices()) {
        if (v.a != 255 || v.r != accent.red() || v.g != accent.green() || v.b != accent.blue())
            continue;
        right = right ? std::max(*right, v.x) : v.x;
    }
    return right;
}

// The centre of the song marks drawn (their vertices carry the marks' own
// alpha, 230), or none while no song is marked.
std::optional<float> song_mark_at(const seek::SeekStripItem& strip) {
    float sum = 0;
    int n = 0;
    for (const auto& v : strip.vertices()) {
        if (v.a != 230) continue;
        sum += v.x;
        ++n;
    }
    if (n == 0) return std::nullopt;
    return sum / float(n);
}

TEST(SeekTapeOnIcecast, TapeFillsBehindClockAfterALeftPressAndLiveReturns) {
    Icecast ice;
    ASSERT_TRUE(ice.start_server()) << "icecast2 did not start";
    ice.feed("/live");
    ASSERT_TRUE(test::wait_until([&] { return ice.mounted("/live"); }, 15000)) << ice.status();
    // The song on air when the station starts is not a mark on the tape;
    // the ones announced later are.
    ice.set_title("/live", "Band%20-%20One");
    const std::string url = "http://127.0.0.1:" + std::to_string(ice.port) + "/live";

    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = ice.dir / "library.db";
    env.station_opener = playback::streams::station_opener();
    services::Player player(std::move(env));
    // The shortest tape, so a few seconds of stream fill a visible part of it.
    player.set_live_buffer(30);

    panel_api::PanelContext context;
    context.player = &player;
    auto panel = std::make_shared<seek::SeekStripPanel>(*dock::find_panel_kind("seek"), context,
                                                        seek::seek_config_default());
    auto trace_config = waveform::waveform_config_default();
    trace_config.live = waveform::LiveMode::trace;
    trace_config.live_secs = 8;
    waveform::WaveformPanel wave(*dock::find_panel_kind("waveform"), context, trace_config);
    // The trace's ticks, rendered now: 1 at the live edge, 0 eight seconds back.
    auto wave_ticks = [&] {
        wave.render();
        return wave.strip_marks().live;
    };
    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 600; "
                                 "height: 40\n property alias panel: view.panel\n SeekStripPanel "
                                 "{ id: view; anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));

    player.play_items({services::ItemKey{url, "radio", 0}}, 0);
    ASSERT_TRUE(test::wait_until(
        [&] { return panel->mode() == seek::SeekMode::station_tape && player.is_playing(); },
        30000))
        << int(panel->mode());
    auto* strip = test::find_named<seek::SeekStripItem>(window, "seek-strip");
    ASSERT_NE(strip, nullptr);
    const QColor accent = strip->property("accent").value<QColor>();
    // The strip's width follows the time labels beside it, so it is read
    // at each look.
    auto width = [&] { return float(strip->width()); };
    ASSERT_GT(width(), 300);

    // The tape fills: the recorded part's left end moves left, as a share of
    // the strip, as seconds are recorded into a window that stays 30 s long.
    auto recorded_from = [&] { return played_from(*strip, accent).value_or(width()) / width(); };
    ASSERT_TRUE(test::wait_until([&] { return played_from(*strip, accent).has_value(); }, 10000));
    const float first = recorded_from();
    const double filled_then = player.now_playing()->live_timing->window_secs;
    EXPECT_NEAR(player.now_playing()->live_timing->cap_secs, 30, 0.5);
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto np = player.now_playing();
            return np && np->live_timing && np->live_timing->window_secs > filled_then + 4 &&
                   recorded_from() < first - 0.1f;
        },
        20000))
        << "recorded part from " << recorded_from() << " of the strip, was " << first;
    // At the live edge the played part reaches the right end.
    EXPECT_NEAR(played_to(*strip, accent).value_or(0), width(), 2);
    auto* ending = test::find_named(window, "transport-live-ending");
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(panel->ending_qml(), "LIVE");
    EXPECT_EQ(test::find_named(window, "transport-behind-clock"), nullptr);

    // A title the server announces now marks where its song began on the
    // tape: near the live edge, while nothing marked the tape before.
    EXPECT_FALSE(song_mark_at(*strip).has_value());
    EXPECT_TRUE(wave_ticks().empty());
    ice.set_title("/live", "Band%20-%20Two");
    ASSERT_TRUE(test::wait_until([&] { return song_mark_at(*strip).has_value(); }, 15000));
    EXPECT_GT(*song_mark_at(*strip), width() - 60);
    EXPECT_LE(*song_mark_at(*strip), width() + 8);
    // The trace ticks the song near its right end, and the tick moves left
    // as the song plays on, until it leaves the trace's eight seconds.
    ASSERT_TRUE(test::wait_until([&] { return wave_ticks().size() == 1; }, 15000));
    const float tick = wave_ticks().front();
    EXPECT_GT(tick, 0.5f);
    EXPECT_LE(tick, 1.0f);
    ASSERT_TRUE(test::wait_until(
        [&] {
            const auto t = wave_ticks();
            return t.size() == 1 && t.front() < tick - 0.1f;
        },
        15000));
    ASSERT_TRUE(test::wait_until([&] { return wave_ticks().empty(); }, 15000))
        << "a song begun over eight seconds ago is off the trace";

    // The song's mark moves back from the live edge as the tape records on.
    ASSERT_TRUE(test::wait_until(
        [&] { return panel->songs().size() == 1 && panel->songs()[0].target.secs > 6; }, 15000));

    // A press on the tape's left part goes back as far as the recorded part
    // allows; the ending piece becomes the behind-live clock.
    const double filled = player.now_playing()->live_timing->window_secs;
    const QPointF left = strip->mapToScene(QPointF(4, strip->height() / 2));
    QTest::mousePress(window, Qt::LeftButton, {}, left.toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, {}, left.toPoint());
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto np = player.now_playing();
            return np && np->live_timing && np->live_timing->behind_secs > filled - 3 &&
                   test::find_named(window, "transport-behind-clock") != nullptr;
        },
        15000))
        << player.now_playing()->live_timing->behind_secs << " s behind of " << filled;
    auto* clock = test::find_named<QQuickItem>(window, "transport-behind-clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isVisible());
    const QRegularExpression behind("^-0:(0[1-9]|[1-2][0-9]|30)$");
    EXPECT_TRUE(behind.match(panel->ending_qml()).hasMatch()) << panel->ending_qml().toStdString();
    EXPECT_TRUE(panel->behind_live());
    // Behind the live edge the played part stops short of the right end.
    ASSERT_TRUE(test::wait_until(
        [&] { return played_to(*strip, accent).value_or(width()) < width() - 40; }, 5000))
        << played_to(*strip, accent).value_or(-1);
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        window->grabWindow().save(QString(keep) + "/seek-tape-behind.png");

    // Hovering the song's slot shows its text; leaving it lets it go, and
    // pressing it goes back to where the song began.
    ASSERT_EQ(panel->songs().size(), 1u);
    auto* slot = test::find_named<QQuickItem>(window, "song-mark-0");
    ASSERT_NE(slot, nullptr);
    // The slot follows its mark as the tape records on, and stays the same
    // slot: rebuilding it on every notification would drop its hover.
    const QPointer<QQuickItem> kept_slot = slot;
    const qreal slot_x = slot->mapToScene(QPointF(0, 0)).x();
    ASSERT_TRUE(test::wait_until(
        [&] { return !kept_slot || kept_slot->mapToScene(QPointF(0, 0)).x() < slot_x - 2; }, 5000));
    ASSERT_TRUE(kept_slot) << "the song's slot was rebuilt";
    EXPECT_NEAR(kept_slot->mapToScene(QPointF(8, 0)).x() - strip->mapToScene(QPointF(0, 0)).x(),
                panel->songs()[0].fraction * width(), 1.5);
    const QPoint on_song =
        slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2)).toPoint();
    QTest::mouseMove(window, on_song);
    auto* tip = test::find_named<QQuickItem>(window, "song-tip");
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(test::wait_until([&] { return tip->isVisible(); }, 3000));
    EXPECT_EQ(panel->hovered_song(), std::optional<std::size_t>(0));
    EXPECT_EQ(test::find_named(window, "song-tip-text")->property("text").toString(), "Band - Two");
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) {
        // The software renderer leaves out the strip's geometry: lay its
        // triangles under the grabbed pieces to see both.
        QImage shot = window->grabWindow();
        QImage under(shot.size(), QImage::Format_ARGB32_Premultiplied);
        under.fill(Qt::white);
        QPainter painter(&under);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF origin = strip->mapToScene(QPointF(0, 0));
        const auto& v = strip->vertices();
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const QPointF tri[] = {origin + QPointF(v[i].x, v[i].y),
                                   origin + QPointF(v[i + 1].x, v[i + 1].y),
                                   origin + QPointF(v[i + 2].x, v[i + 2].y)};
            painter.setPen(Qt::NoPen);
            painter.setBrush(
                QColor::fromRgba(qUnpremultiply(qRgba(v[i].r, v[i].g, v[i].b, v[i].a))));
            painter.drawPolygon(tri, 3);
        }
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.drawImage(0, 0, shot);
        painter.end();
        under.save(QString(keep) + "/seek-tape-song.png");
    }
    QTest::mouseMove(window, strip->mapToScene(QPointF(40, strip->height() / 2)).toPoint());
    ASSERT_TRUE(test::wait_until([&] { return !tip->isVisible(); }, 3000));
    EXPECT_FALSE(panel->hovered_song().has_value());
    const double song_behind = panel->songs()[0].target.secs;
    const double behind_before = player.now_playing()->live_timing->behind_secs;
    ASSERT_GT(behind_before, song_behind + 3) << "the left press went further back than the song";
    QTest::mouseMove(window, on_song);
    QTest::mousePress(window, Qt::LeftButton, {}, on_song);
    QTest::mouseRelease(window, Qt::LeftButton, {}, on_song);
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto np = player.now_playing();
            return np && np->live_timing &&
                   std::abs(np->live_timing->behind_secs - song_behind) < 2;
        },
        15000))
        << player.now_playing()->live_timing->behind_secs << " s behind, was " << behind_before
        << ", the song began " << song_behind << " s behind";
    QTest::mouseMove(window, QPoint(1, 1));

    // Resting on the clock tells what a press does; pressing it jumps to live.
    ASSERT_TRUE(test::wait_until(
        [&] { return test::find_named(window, "transport-behind-clock") != nullptr; }, 5000));
    clock = test::find_named<QQuickItem>(window, "transport-behind-clock");
    QObject* clock_tip = nullptr;
    for (auto* child : clock->childItems())
        if (child->property("shown").isValid()) clock_tip = child;
    ASSERT_NE(clock_tip, nullptr);
    QTest::mouseMove(window,
                     clock->mapToScene(QPointF(clock->width() / 2, clock->height() / 2)).toPoint());
    ASSERT_TRUE(test::wait_until([&] { return clock_tip->property("shown").toBool(); }, 3000));
    EXPECT_EQ(clock_tip->property("text").toString(), "Jump to live");
    const QPointF at = clock->mapToScene(QPointF(clock->width() / 2, clock->height() / 2));
    QTest::mousePress(window, Qt::LeftButton, {}, at.toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, {}, at.toPoint());
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto np = player.now_playing();
            return np && np->live_timing && np->live_timing->behind_secs < 1 &&
                   test::find_named(window, "transport-live-ending") != nullptr;
        },
        15000))
        << player.now_playing()->live_timing->behind_secs;
    EXPECT_EQ(panel->ending_qml(), "LIVE");
    EXPECT_FALSE(panel->behind_live());
    EXPECT_EQ(test::find_named(window, "transport-behind-clock"), nullptr);
    ASSERT_TRUE(test::wait_until(
        [&] { return std::abs(played_to(*strip, accent).value_or(0) - width()) <= 2; }, 5000));
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        window->grabWindow().save(QString(keep) + "/seek-tape-live.png");
    player.stop();
}

}  // namespace
}  // namespace zyv::panels::transport
