// A directory station on Debian's icecast2: Add and Play writes it, the real
// player plays its stream on the memory output, and the icon the directory
// names lands as the station's thumbnail under its stream URL.

#include <gtest/gtest.h>

#include "app/station_directory/station_directory.h"
#include "i18n/locales.h"
#include "library/stations/stations.h"
#include "library_rig.h"
#include "playback/streams/http_server.h"
#include "playback/streams/icecast_server.h"
#include "playback/streams/station.h"
#include "services/player/player.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::station_directory {
namespace {

using playback::testing::HttpConn;
using playback::testing::HttpRequest;
using playback::testing::HttpServer;
using playback::testing::Icecast;
using panel_api::testing::wait_for;

class DirectoryOnIcecast : public panel_api::testing::LibraryRig {};

// One pass through the whole chain: a search result, the row in the library, the stream on the
// player and the icon in the thumbnail store. Only the directory's answer is made up; the stream
// and the icon are fetched over HTTP from local servers.
TEST_F(DirectoryOnIcecast, AddAndPlayPlaysTheStreamAndStoresItsIcon) {
    i18n::select_locale(std::string("en-CA"));
    open_catalogue();
    const auto icon = services::testing::jpeg(0x3377aa, 64);
    HttpServer icon_host([&](const HttpRequest& req, HttpConn& conn) {
        if (req.path != "/logo.jpg") {
            conn.write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        // The body is built from the iterator pair, so zero bytes inside the JPEG are kept and the
        // length header matches what is sent.
        conn.write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                   std::to_string(icon.size()) + "\r\nConnection: close\r\n\r\n" +
                   std::string(icon.begin(), icon.end()));
    });
    Icecast ice;
    ASSERT_TRUE(ice.start_server()) << "icecast2 did not start";
    ice.feed("/owl");
    // An Icecast mount exists only while a source is feeding it, so the station must not be played
    // before the mount shows up.
    ASSERT_TRUE(playback::testing::wait_until([&] { return ice.mounted("/owl"); }))
        << ice.status();
    const std::string url = "http://127.0.0.1:" + std::to_string(ice.port) + "/owl";

    services::testing::ThumbsRig thumbs_rig(true, catalogue.get());
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    env.station_opener = playback::streams::station_opener();
    services::Player player(std::move(env));

    // The context holds plain pointers to the catalogue, the player and the thumbnails. All of
    // them are declared before the directory object, and so are destroyed after it.
    panel_api::PanelContext context;
    context.library = catalogue.get();
    context.player = &player;
    context.thumbs = thumbs_rig.thumbs.get();
    // Starts from the program's own dependencies and replaces the search alone, which leaves the
    // real icon fetch in place.
    DirectoryDeps deps = program_directory_deps();
    deps.search = [&](const std::string&, std::size_t) -> base::Result<std::vector<net::DirectoryStation>> {
        net::DirectoryStation s;
        s.name = "Night Owl";
        s.url = url;
        s.tags = "jazz";
        s.favicon = icon_host.url("/logo.jpg");
        return std::vector{s};
    };
    StationDirectory w(context, std::move(deps));
    w.search("owl");
    ASSERT_TRUE(wait_for([&] { return !w.searching(); }));
    ASSERT_EQ(w.results().size(), 1u);
    w.add_station(0, true);
    EXPECT_TRUE(w.saved(url));

    // Playing: the station is the entry and its position moves on.
    ASSERT_TRUE(wait_for(
        [&] {
            // A position beyond half a second shows that audio is really moving through the
            // output; a matching entry alone would only show that it was queued.
            const auto now = player.now_playing();
            return now && now->item.path == url && now->item.source == "radio" &&
                   now->position > 0.5;
        },
        std::chrono::seconds(30)));
    // The icon arrives some time after the add, hence the wait. The lookup uses the stream's URL,
    // not the icon's.
    ASSERT_TRUE(wait_for(
        [&] { return library::thumb_get_or_make(*thumbs_rig.thumbs->thumb_db(), url).has_value(); },
        std::chrono::seconds(20)));
    // The wait above may look the thumbnail up many times, yet the icon was requested once.
    EXPECT_EQ(icon_host.requests(), 1);
    auto conn = library::open_library_connection(db_path());
    ASSERT_TRUE(conn);
    const auto rows = library::station_rows(*conn);
    ASSERT_TRUE(rows);
    bool stored = false;
    for (const auto& r : *rows) stored |= r.path == url && r.title == "Night Owl" && r.genre == "jazz";
    EXPECT_TRUE(stored);
}

}  // namespace
}  // namespace zyv::station_directory
