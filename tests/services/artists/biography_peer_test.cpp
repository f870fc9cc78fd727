// An artist's facts from the fakes of Last.fm, TheAudioDB and Deezer, with
// pictures from an image host on 127.0.0.1: the first call asks each service
// once and downloads each picture into the artists folder; the next call,
// within the thirty days, is answered from the files alone.

#include <QImage>

#include <nlohmann/json.hpp>

#include "artists/artist_rig.h"
#include "library/support/images.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "playback/streams/http_server.h"
#include "services/artists/biography.h"

namespace zyv::services::artists::testing {
namespace {

using Json = nlohmann::json;
using playback::testing::HttpConn;
using playback::testing::HttpRequest;
using playback::testing::HttpServer;
using zyv::testing::fakes::FakeProcess;

// Wraps a list of replies under the path they answer, giving {"answers": {path: list}}, the shape
// that the audiodb and deezer fakes are cued with.
Json answers(const std::string& path, Json list) {
    return {{"answers", {{path, list}}}};
}

// Runs the real dependencies from artist_deps() against local servers, so addresses, queries and
// parsing are exercised as well as the caching. The request counts after the first call are the
// baseline that the second call must leave unchanged.
TEST(BiographyOnTheServices, FetchedOnceThenAnsweredFromTheFiles) {
    app();
    const auto portrait = library::testing_support::make_image(600, 600, "JPG", 0x446688);
    const auto fanart = library::testing_support::make_image(1280, 720, "JPG", 0x884422);
    const auto second_fanart = library::testing_support::make_image(800, 800, "JPG", 0x228844);
    // The handler reads the three images by reference, so they are declared before the server and
    // outlive it. Any path other than the two named ones gets the main fanart.
    HttpServer images([&](const HttpRequest& req, HttpConn& conn) {
        const auto& body = req.path == "/portrait.jpg"   ? portrait
                           : req.path == "/fanart-2.jpg" ? second_fanart
                                                         : fanart;
        // Content-Length is the byte count of the chosen image, and the string is built from a
        // range because JPEG data contains zero bytes.
        conn.write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                   std::string(body.begin(), body.end()));
    });

    FakeProcess lastfm{"lastfm.py"};
    FakeProcess audiodb{"audiodb.py", {"--option", "key=523"}};
    FakeProcess deezer{"deezer.py"};
    // These addresses and the keys below are settings of the process, not of deps, so they must be
    // in place before the first fetch.
    net::set_service_address(net::Service::lastfm_api, lastfm.url("/2.0/"));
    net::set_service_address(net::Service::audiodb, audiodb.url(""));
    net::set_service_address(net::Service::deezer, deezer.url(""));
    // Starts from the present keys and changes two, leaving the others as they were. The audiodb
    // key has to equal the one its fake was started with.
    auto keys = net::builtin_keys();
    keys.audiodb_key = "523";
    keys.lastfm_api_key = "0123456789abcdef0123456789abcdef";
    net::set_builtin_keys(keys);

    // Twelve tracks are offered so that the limit shows: ten are expected in the result.
    Json tracks = Json::array();
    for (int i = 1; i <= 12; ++i)
        tracks.push_back({{"name", "Song " + std::to_string(i)}, {"playcount", "100"}});
    // Both Last.fm requests draw on one list of replies, the artist first and the top tracks
    // second. Asking in another order would hand each request the wrong body.
    lastfm.cue({{"get",
                 {{{"body", Json{{"artist",
                                  {{"name", "Ada Falls"},
                                   {"url", "https://last.fm/music/Ada+Falls"},
                                   {"bio", {{"content", "Formed by the sea."}}},
                                   {"stats", {{"listeners", "1200"}, {"playcount", "5000"}}},
                                   {"tags", {{"tag", {{{"name", "ambient"}}}}}}}}}
                                .dump()}},
                  {{"body", Json{{"toptracks", {{"track", tracks}}}}.dump()}}}}});
    // Two fanart addresses: the first becomes the main fanart, the second a further background.
    // The country code is given in lower case to see it raised to "CA".
    audiodb.cue(answers("/search.php", {{{"json",
                                          {{"artists",
                                            {{{"strArtist", "Ada Falls"},
                                              {"strCountryCode", "ca"},
                                              {"strArtistFanart", images.url("/fanart-1.jpg")},
                                              {"strArtistFanart2", images.url("/fanart-2.jpg")},
                                              {"intFormedYear", "2011"}}}}}}}}));
    deezer.cue(answers(
        "/search/artist",
        {{{"json",
           {{"data", {{{"name", "Ada Falls"}, {"picture_xl", images.url("/portrait.jpg")}}}}}}}}));

    // Only the rig's temporary folder is used here; its fakes stay idle because deps comes from
    // artist_deps().
    ArtistRig rig;
    auto deps = artist_deps();
    deps.folder = [&] { return rig.folder(); };
    // A fixed clock makes the entry's age zero at the second call, so it cannot expire between the
    // two.
    deps.now = [] { return std::optional<std::uint64_t>(2'000'000'000); };
    deps.locale = [] { return std::string("en-CA"); };
    deps.lastfm_enabled = [] { return true; };

    // Asked in lower case; the result carries the name as the service spells it.
    const auto first = fetch_artist_biography("ada falls", false, deps);
    ASSERT_TRUE(first) << first.error().message;
    ASSERT_TRUE(*first);
    const auto& bio = **first;
    EXPECT_EQ(bio.info.name, "Ada Falls");
    EXPECT_EQ(bio.info.bio, "Formed by the sea.");
    EXPECT_EQ(bio.info.listeners, 1200u);
    ASSERT_TRUE(bio.info.top_tracks);
    EXPECT_EQ(bio.info.top_tracks->size(), 10u);
    EXPECT_EQ(bio.profile.country, "CA");
    EXPECT_EQ(bio.profile.formed, 2011);
    ASSERT_TRUE(bio.portrait.image);
    EXPECT_EQ(*bio.portrait.image->bytes, portrait);
    ASSERT_TRUE(bio.fanart);
    EXPECT_EQ(*bio.fanart->bytes, fanart);
    ASSERT_EQ(bio.backgrounds.size(), 2u);  // the main fanart, then the further one
    EXPECT_EQ(*bio.backgrounds[0].image->bytes, fanart);
    // Aspect is width over height, here 1280 / 720, about 1.78.
    EXPECT_NEAR(bio.backgrounds[0].aspect, 1280.0f / 720.0f, 0.01f);
    EXPECT_EQ(*bio.backgrounds[1].image->bytes, second_fanart);

    // The artist as Last.fm names it asked the other services.
    ASSERT_EQ(audiodb.requests().size(), 1u);
    // The fetch was given "ada falls", so the capitals in this query can only come from the
    // Last.fm answer.
    EXPECT_EQ(audiodb.requests()[0].raw_query, "s=Ada+Falls");
    ASSERT_EQ(deezer.requests().size(), 1u);
    // One request for the artist and one for the top tracks.
    EXPECT_EQ(lastfm.requests().size(), 2u);
    // One portrait and two fanarts.
    EXPECT_EQ(images.requests(), 3);

    // The spelling differs from the first call in case, yet both lead to the same cache key and so
    // to the same files.
    const auto second = fetch_artist_biography("Ada Falls", false, deps);
    ASSERT_TRUE(second && *second);
    EXPECT_EQ((*second)->info.top_tracks->size(), 10u);
    EXPECT_EQ(*(*second)->portrait.image->bytes, portrait);
    // Unchanged counts show that the facts, the top tracks and the pictures all came from disk.
    EXPECT_EQ(lastfm.requests().size(), 2u);
    EXPECT_EQ(audiodb.requests().size(), 1u);
    EXPECT_EQ(deezer.requests().size(), 1u);
    EXPECT_EQ(images.requests(), 3);
}

}  // namespace
}  // namespace zyv::services::artists::testing
