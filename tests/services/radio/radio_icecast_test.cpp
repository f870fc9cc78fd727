// A station on Debian's icecast2, played by the real player: the first pass
// fills the row's empty genre, codec and bitrate, the /favicon.ico of the
// home page the stream announces lands as the station's thumbnail, and each
// title the server is given while the station plays yields one
// `LiveTitleChanged`, whose song the lyrics of what plays then belong to.

#include <QSignalSpy>

#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "playback/streams/http_server.h"
#include "playback/streams/icecast_server.h"
#include "playback/streams/station.h"
#include "services/lyrics/lyrics_target.h"
#include "services/player/player.h"
#include "services/radio/radio.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::services::testing {
namespace {

using playback::testing::HttpConn;
using playback::testing::HttpRequest;
using playback::testing::HttpServer;
using playback::testing::Icecast;

// Answers each query with nothing. The test queues the station by its own ItemKey, so playing it
// needs no track from a catalogue.
class NoCatalog final : public PlayerCatalog {
public:
    base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>&) override {
        return {};
    }
    std::vector<TrackId> projection_tracks() override { return {}; }
    std::optional<PlayerTrack> catalog_read_track(const ItemKey&) override { return std::nullopt; }
};

TEST(RadioOnIcecast, FactsIconAndOneEventPerTitle) {
    app();

    const auto icon = jpeg(0x3377aa, 64);
    // The announced address is /about/index.html, and any path but /favicon.ico gets a 404. A
    // thumbnail can therefore only come from an address built from the host and port alone.
    HttpServer favicon_host([&](const HttpRequest& req, HttpConn& conn) {
        if (req.path != "/favicon.ico") {
            conn.write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        // The body is built from iterators, not from a C string, because a zero byte inside the
        // JPEG would otherwise end it early and contradict Content-Length.
        conn.write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                   std::to_string(icon.size()) + "\r\nConnection: close\r\n\r\n" +
                   std::string(icon.begin(), icon.end()));
    });

    Icecast ice;
    ASSERT_TRUE(ice.start_server()) << "icecast2 did not start";
    // The genre is sent with spaces around it, while the row is later expected to hold plain
    // "Jazz".
    ASSERT_TRUE(ice.feed_with_headers(
        "/live", {"ice-name: Night Owl", "ice-genre:   Jazz ", "ice-bitrate: 128",
                  "ice-url: " + favicon_host.url("/about/index.html")}));
    ASSERT_TRUE(playback::testing::wait_until([&] { return ice.mounted("/live"); }))
        << ice.status();
    // The title travels percent-encoded: this is "Artist - One", which the station service splits
    // into artist and title.
    ice.set_title("/live", "Artist%20-%20One");
    const std::string url = "http://127.0.0.1:" + std::to_string(ice.port) + "/live";

    // Declared before the player and the radio so that it is destroyed after them: the radio holds
    // a raw pointer to its thumbs, and library.db lies in its directory.
    ThumbsRig thumbs_rig;  // fetches held: only the station service's icon job touches thumbs.db
    const auto db = thumbs_rig.dir / "library.db";
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn);
        ASSERT_TRUE(library::migrate_library_db(*conn));
        // Only the address and the name are saved, which leaves genre, codec and bitrate empty for
        // the first pass to fill.
        const library::StationEntry station{url, "Night Owl", ""};
        ASSERT_TRUE(library::save_stations(*conn, std::span(&station, 1)));
    }

    MemoryDevices devices;
    PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db;
    env.catalog = std::make_shared<NoCatalog>();
    env.station_opener = playback::streams::station_opener();
    Player player(std::move(env));

    int refreshes = 0;
    RadioDeps deps;
    deps.library_db = [&] { return db; };
    deps.request_refresh = [&] { ++refreshes; };
    Radio radio(radio_player_view(player), thumbs_rig.thumbs.get(), std::move(deps));
    // Connected before play_items, so that the changes made by starting the entry reach the radio
    // too.
    QObject::connect(&player, &Player::changed, &radio, &Radio::on_player_changed);
    QSignalSpy titles(&radio, &Radio::LiveTitleChanged);

    player.play_items({ItemKey{url, "radio", 0}}, 0);
    // Opens a new connection on each call, so that polling sees what another connection has
    // written. A missing row reads "none", which also shows up in the failure message.
    auto row = [&] {
        auto conn = library::open_library_connection(db);
        const auto rows = library::station_rows(*conn);
        for (const auto& r : *rows)
            if (r.path == url) return r.genre + "|" + r.codec + "|" + std::to_string(r.bitrate);
        return std::string("none");
    };
    ASSERT_TRUE(wait_until([&] { return row() == "Jazz|mp3|128"; }, std::chrono::seconds(30)))
        << row();
    EXPECT_TRUE(wait_until([&] { return refreshes == 1; }));
    // The thumbnail is looked up under the station's address, not under that of the icon.
    ASSERT_TRUE(wait_until(
        [&] { return library::thumb_get_or_make(*thumbs_rig.thumbs->thumb_db(), url).has_value(); },
        std::chrono::seconds(20)));
    ASSERT_EQ(favicon_host.requests(), 1);
    EXPECT_EQ(favicon_host.seen()[0].path, "/favicon.ico");

    // Each title the server is given after the entry started is one event.
    ASSERT_TRUE(wait_until([&] { return titles.count() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(titles[0][1].value<std::string>(), "Artist");
    EXPECT_EQ(titles[0][2].value<std::string>(), "One");
    for (const char* next : {"Two", "Three"}) {
        // The count is taken before the title is set; taken afterwards, it could already include
        // the new event and the wait would run out.
        const int before = titles.count();
        ice.set_title("/live", std::string("Band%20-%20") + next);
        ASSERT_TRUE(wait_until([&] { return titles.count() > before; }, std::chrono::seconds(20)))
            << next;
        // The wait above ends at the first event. This pause gives a repeated one time to arrive,
        // so the exact count below can catch it.
        spin(std::chrono::milliseconds(700));
        ASSERT_EQ(titles.count(), before + 1) << next;
        EXPECT_EQ(titles.back()[1].value<std::string>(), "Band");
        EXPECT_EQ(titles.back()[2].value<std::string>(), next);
        EXPECT_EQ(titles.back()[0].value<ItemKey>().path, url);
    }
    spin(std::chrono::milliseconds(1500));
    // One, Two and Three, with no late repeat.
    EXPECT_EQ(titles.count(), 3);
    // The lyrics of what plays belong to the station's current song.
    const auto identity = now_playing_lyrics_identity(player);
    ASSERT_TRUE(identity);
    // The text joins artist and title, both in lower case, with the byte 0x01. The escape ends
    // before the "t" because that is no hex digit; a title starting with a to f would need the
    // literal split there.
    EXPECT_EQ(identity->text, std::string("song:band\x01three"));
    // The later titles did not lead to another icon request.
    EXPECT_EQ(favicon_host.requests(), 1);
    player.stop();
}

}  // namespace
}  // namespace zyv::services::testing
