// The media controls against a real MPRIS peer on a private bus: what it
// reads of the playing track, its art, status and position, and each
// control it sends reaching the player.

#include <QDBusInterface>
#include <QDBusReply>
#include <QImage>

#include <unistd.h>

#include "app/integrations/media_controls/media_session.h"
#include "app/integrations/media_controls/now_playing_file.h"
#include "desktop_peers.h"

namespace zyv::integrations::media_controls {
namespace {

using namespace integrations::testing;
using services::testing::local;
using services::testing::make_tone;

// Initialised at namespace scope, so the private bus is set up ahead of the test bodies, which
// connect to it.
const std::string& kBus = private_bus();

// The second prepend lands in front of the first, so the command line starts with "-p zyv" and
// addresses this player alone.
std::string playerctl(QStringList args) {
    args.prepend(QStringLiteral("zyv"));
    args.prepend(QStringLiteral("-p"));
    return run_peer(QStringLiteral("playerctl"), args);
}

// std::stod throws when the output does not start with a number, so this needs a player that is
// attached and has a position to report.
double playerctl_position() {
    return std::stod(playerctl({QStringLiteral("position")}));
}

// Each test gets its own player and media session over a fresh folder with two 20-second tracks
// and a cover. The tests change the player directly or through playerctl, then look at the other
// side, nearly always by polling, because a change crosses the bus and the event loop before it
// shows.
class MediaPeer : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        a = make_tone(dir, "a.wav", 20, 440);
        b = make_tone(dir, "b.wav", 20, 550);
        // The cover lies beside the tracks, where the art lookup for them can find it.
        QImage cover(8, 8, QImage::Format_RGB32);
        cover.fill(Qt::red);
        ASSERT_TRUE(cover.save(QString::fromStdString((dir.path / "cover.png").string())));
        auto names = std::make_shared<NamedTracks>();
        // Only a.wav has a record. b.wav is left out on purpose, so that its title has to come
        // from the file name.
        names->tracks["a.wav"] = services::PlayerTrack{std::nullopt, "Alpha", "Ann", "Arc", ""};
        services::PlayerEnv env;
        env.open_output = real_time_output();
        env.library_db = dir.path / "library.db";
        env.catalog = names;
        player = std::make_unique<services::Player>(std::move(env));
        panel_api::PanelContext context;
        // The context holds a plain pointer, so the player must outlive the session built from it.
        context.player = player.get();
        MediaWindowActions actions;
        actions.raise = [this] { ++raised; };
        actions.quit = [this] { ++quits; };
        session = std::make_unique<MediaSession>(
            context,
            std::make_unique<MprisService>("zyv", "zyv.instance" + std::to_string(::getpid())),
            dir.path / "nowplaying", std::move(actions));
        // Attaching finishes some time after the probe, so the tests may start only once the
        // controls report it.
        session->probe_session_bus();
        ASSERT_TRUE(wait_until([&] { return session->controls().attached(); }));
    }
    void TearDown() override {
        // The session goes first, since it still points at the player.
        session.reset();
        player.reset();
    }

    // True only when the track is both current and running: a paused track or an emptied queue
    // gives false.
    bool playing_path(const std::string& path) {
        auto np = player->now_playing();
        return np && np->item.path == path && player->is_playing();
    }
    // -1 stands for no track. It fails every lower bound below but passes an upper one, so a check
    // with only an upper bound needs playing_path beside it.
    double position() {
        auto np = player->now_playing();
        return np ? np->position : -1;
    }

    // Declared first and so destroyed last, after the player and session whose files are in it.
    services::testing::TempDir dir;
    std::string a, b;
    std::unique_ptr<services::Player> player;
    std::unique_ptr<MediaSession> session;
    // Counters and not flags, so that a request delivered twice shows up.
    int raised = 0, quits = 0;
};

TEST_F(MediaPeer, ReadsTheTrackItsArtTheStatusAndAPositionThatMoves) {
    player->play_items({local(a), local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return playing_path(a); }));
    const QString format = QStringLiteral(
        "{{xesam:title}}|{{xesam:artist}}|{{xesam:album}}|{{mpris:length}}|{{mpris:artUrl}}");
    std::string meta;
    // The art address comes with a later metadata update than the title, so the read is repeated
    // until it is there.
    ASSERT_TRUE(wait_until(
        [&] {
            meta = playerctl({QStringLiteral("metadata"), QStringLiteral("--format"), format});
            return meta.find("file://") != std::string::npos;
        },
        10000ms))
        << meta;
    const auto art = dir.path / "nowplaying" / art_file_name(a, "image/png");
    // Length is in microseconds: 20 seconds make 20000000.
    EXPECT_EQ(meta, "Alpha|Ann|Arc|20000000|file://" + art.string());
    EXPECT_TRUE(std::filesystem::exists(art));
    EXPECT_EQ(playerctl({QStringLiteral("status")}), "Playing");

    // The position is the player's own, not the one sent with the status.
    const double first = playerctl_position();
    services::testing::spin(1500ms);
    const double second = playerctl_position();
    // The tolerance covers the time it takes to start playerctl for each reading.
    EXPECT_NEAR(second - first, 1.5, 0.4);

    // A track without a title in the catalogue shows its file name.
    player->next_track();
    ASSERT_TRUE(wait_until([&] { return playing_path(b); }));
    ASSERT_TRUE(wait_until([&] {
        return playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:title")}) == "b";
    }));
    // The artist of the first track must not linger when the new one has none.
    EXPECT_EQ(playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:artist")}), "");
}

TEST_F(MediaPeer, RaiseAndQuitAreOfferedAndReachTheProgram) {
    // A named connection of its own makes these calls arrive as those of a separate peer. It is
    // taken off Qt's list by the same name at the end.
    QDBusConnection peer = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "raise-peer");
    QDBusInterface props(QString::fromStdString(session->controls().bus_name()),
                         QStringLiteral("/org/mpris/MediaPlayer2"),
                         QStringLiteral("org.freedesktop.DBus.Properties"), peer);
    struct Case {
        const char* interface;
        const char* property;
        QVariant value;
    };
    const Case cases[] = {
        {"org.mpris.MediaPlayer2", "CanQuit", true},
        {"org.mpris.MediaPlayer2", "CanRaise", true},
        {"org.mpris.MediaPlayer2", "HasTrackList", false},
        {"org.mpris.MediaPlayer2", "Identity", QStringLiteral("zyv")},
        {"org.mpris.MediaPlayer2.Player", "CanSeek", true},
        {"org.mpris.MediaPlayer2.Player", "CanGoNext", true},
        {"org.mpris.MediaPlayer2.Player", "Rate", 1.0},
    };
    for (const auto& c : cases) {
        // Get wraps its answer in a D-Bus variant, so the value is unpacked before it is compared.
        QDBusReply<QDBusVariant> got =
            props.call(QStringLiteral("Get"), QString(c.interface), QString(c.property));
        ASSERT_TRUE(got.isValid()) << c.property << " " << got.error().message().toStdString();
        EXPECT_EQ(got.value().variant(), c.value) << c.property;
    }
    // Each request reaches the program once and leaves the player alone.
    player->play_items({local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return playing_path(a); }));
    QDBusInterface root(QString::fromStdString(session->controls().bus_name()),
                        QStringLiteral("/org/mpris/MediaPlayer2"),
                        QStringLiteral("org.mpris.MediaPlayer2"), peer);
    EXPECT_TRUE(root.call(QStringLiteral("Raise")).errorName().isEmpty());
    // A reply without an error does not prove that the action has run, so the counter is polled.
    ASSERT_TRUE(wait_until([&] { return raised == 1; }));
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(root.call(QStringLiteral("Quit")).errorName().isEmpty());
    ASSERT_TRUE(wait_until([&] { return quits == 1; }));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(playing_path(a));
    QDBusConnection::disconnectFromBus("raise-peer");
}

TEST_F(MediaPeer, EachControlReachesThePlayer) {
    player->play_items({local(a), local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return playing_path(a); }));
    // The peer's view may lag behind the player, so play-pause is sent only once both say Playing.
    ASSERT_TRUE(wait_until([&] { return playerctl({QStringLiteral("status")}) == "Playing"; }));

    playerctl({QStringLiteral("play-pause")});
    ASSERT_TRUE(wait_until([&] { return !player->is_playing(); }));
    EXPECT_TRUE(wait_until([&] { return playerctl({QStringLiteral("status")}) == "Paused"; }));
    playerctl({QStringLiteral("pause")});  // already paused: stays so
    services::testing::spin(300ms);
    EXPECT_FALSE(player->is_playing());
    playerctl({QStringLiteral("play")});
    ASSERT_TRUE(wait_until([&] { return player->is_playing(); }));
    playerctl({QStringLiteral("play")});  // already playing: stays so
    services::testing::spin(300ms);
    EXPECT_TRUE(player->is_playing());

    {
        // The monitor lives just for this block, so that it counts the signals of this one seek
        // and not those of the seeks below.
        BusMonitor monitor(from_senders({session->controls().unique_name()}));
        playerctl({QStringLiteral("position"), QStringLiteral("8")});
        // Playback goes on while the test waits, so the position is checked against a range.
        ASSERT_TRUE(wait_until([&] { return position() >= 8 && position() < 9.5; })) << position();
        // The jump is announced, since peers extrapolate the position.
        EXPECT_TRUE(wait_until([&] { return monitor.count("Seeked") == 1; })) << monitor.read();
    }
    // A trailing minus makes the move relative: three seconds back from somewhat over 8 lands a
    // little above 5.
    playerctl({QStringLiteral("position"), QStringLiteral("3-")});
    ASSERT_TRUE(wait_until([&] { return position() >= 5 && position() < 7; })) << position();
    // Past the known end: dropped.
    playerctl({QStringLiteral("position"), QStringLiteral("90")});
    services::testing::spin(400ms);
    // The track is 20 seconds long. A request for 90 cut to the end would show a position near 20
    // or move on to the next track; both are ruled out here.
    EXPECT_LT(position(), 8);
    EXPECT_TRUE(playing_path(a));

    playerctl({QStringLiteral("next")});
    ASSERT_TRUE(wait_until([&] { return playing_path(b); }));
    playerctl({QStringLiteral("previous")});
    ASSERT_TRUE(wait_until([&] { return playing_path(a); }));

    playerctl({QStringLiteral("stop")});
    // Stop empties the player, where pause would keep the track.
    ASSERT_TRUE(wait_until([&] { return !player->now_playing(); }));
    EXPECT_TRUE(wait_until([&] { return playerctl({QStringLiteral("status")}) == "Stopped"; }));
    EXPECT_EQ(playerctl({QStringLiteral("metadata"), QStringLiteral("--format"),
                         QStringLiteral("{{xesam:title}}")}),
              "");
}

TEST_F(MediaPeer, EachChangeIsAnnouncedOnceAndNothingElse) {
    player->play_items({local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return playing_path(a); }));
    // The art lookup's second metadata has come.
    ASSERT_TRUE(wait_until([&] {
        return playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")}).starts_with("file://");
    }));
    // Opened only after the late art update, which would otherwise be counted as an announcement
    // of the pause.
    BusMonitor monitor(from_senders({session->controls().unique_name()}));
    player->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !player->is_playing(); }));
    // Waiting on after the change gives a duplicate signal time to arrive before the count.
    services::testing::spin(500ms);
    EXPECT_EQ(monitor.count("PropertiesChanged"), 1) << monitor.read();
    EXPECT_NE(monitor.read().find("\"Paused\""), std::string::npos);
    player->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return player->is_playing(); }));
    services::testing::spin(500ms);
    EXPECT_EQ(monitor.count("PropertiesChanged"), 2) << monitor.read();
    // Emptied: the metadata goes down to the track id, then one Stopped.
    player->stop();
    ASSERT_TRUE(wait_until([&] { return !player->now_playing(); }));
    services::testing::spin(500ms);
    // Counts run on from the start of the monitor: one for the pause, one for the resume and two
    // for the stop.
    EXPECT_EQ(monitor.count("PropertiesChanged"), 4) << monitor.read();
    EXPECT_NE(monitor.read().find("\"Stopped\""), std::string::npos);
    // Pausing and resuming leave the position where peers expect it, so no jump is announced.
    EXPECT_EQ(monitor.count("Seeked"), 0);
    // The total over all signals equals the PropertiesChanged count, so no signal of another kind
    // was sent.
    EXPECT_EQ(monitor.count(), 4) << monitor.read();
}

}  // namespace
}  // namespace zyv::integrations::media_controls
