// The station probe against a fake radio server, and the radio-browser
// directory against its fake over HTTPS: server choice, the exact search
// pairs and the reading of stations.

#include <gtest/gtest.h>

#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/radio/radio_directory.h"
#include "net/radio/station_probe.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using testing::fakes::TestCertificate;
using Json = nlohmann::json;

// Turns the probe's variant into one line, so that a case can state its whole outcome as text. The
// last std::get throws if none of the three alternatives is held.
std::string describe(const StreamProbe& p) {
    if (std::holds_alternative<StreamPlayable>(p)) return "playable";
    if (auto* n = std::get_if<StreamNotAudio>(&p)) return "not audio: " + n->media_type;
    return "failed: " + std::get<StreamFailed>(p).text;
}

TEST(StationProbe, OnlyTheHeadOfTheAnswerDecides) {
    FakeProcess fake{"stations.py"};
    // An icy header makes the answer playable even beside text/html. Otherwise the media type
    // decides, lower-cased, trimmed and cut at the semicolon, so ";" leaves nothing and counts as
    // missing. Playlists are not audio, and an error status fails before the type is looked at.
    const struct {
        int status;
        Json headers;
        std::string result;
    } cases[] = {
        {200, {{"icy-name", "Jazz"}, {"Content-Type", "text/html"}}, "playable"},
        {200, {{"ICY-BR", "128"}}, "playable"},
        {200, {{"Content-Type", "audio/mpeg; charset=x"}}, "playable"},
        {200, {{"Content-Type", " Audio/AAC "}}, "playable"},
        {200, {{"Content-Type", "application/ogg"}}, "playable"},
        {200, {{"Content-Type", "application/octet-stream"}}, "playable"},
        {206,
         {{"Content-Type", "audio/flac"}, {"Content-Range", "bytes 0-1023/999999"}},
         "playable"},
        {200,
         {{"Content-Type", "application/vnd.apple.mpegurl"}},
         "not audio: application/vnd.apple.mpegurl"},
        {200, {{"Content-Type", "text/HTML; charset=utf-8"}}, "not audio: text/html"},
        {200, {{"Content-Type", ""}}, "failed: no content type"},
        {200, {{"Content-Type", ";"}}, "failed: no content type"},
        {404, {{"Content-Type", "text/html"}}, "failed: service returned 404"},
    };
    Json cue = Json::object();
    // The index is part of the path, which gives each case its own cued answer, here with an empty
    // body.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        cue["/probe/" + std::to_string(i)] = Json::array(
            {{{"status", cases[i].status}, {"headers", cases[i].headers}, {"body", ""}}});
    fake.cue({{"answers", cue}});
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(describe(probe_station_stream(fake.url("/probe/" + std::to_string(i)))),
                  cases[i].result)
            << i;
    // Nothing is expected to listen on this port, so the connection is refused.
    EXPECT_EQ(describe(probe_station_stream("http://127.0.0.1:1/")), "failed: no connection");
}

class Directory : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake shows its own test certificate, which curl would reject unless it is given as
        // the CA bundle.
        http::curl::set_ca_bundle(cert.cert());
        set_service_address(Service::radio_browser, fake.url("", "https"));
        forget_directory_host();  // each case's fake is another directory
    }
    // The chosen host and the CA bundle belong to the process, so they are put back before another
    // test runs.
    void TearDown() override {
        forget_directory_host();
        http::curl::set_ca_bundle(std::nullopt);
    }
    // Members are built in the order they are declared, and the fake takes its arguments from the
    // certificate, so cert has to come first.
    TestCertificate cert;
    FakeProcess fake{"radio_browser.py", cert.fake_args()};
};

TEST_F(Directory, SearchesTheChosenServerWithTheDocumentedPairs) {
    auto blank = search_directory_stations("   ", 50);
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->empty());
    EXPECT_TRUE(fake.requests().empty());  // not even the server choice

    // "Broken" failed its last check and "Segments" is an HLS stream, so one of the three stations
    // is left.
    fake.cue({{"answers", {{"/json/stations/search", {{{"json", Json::parse(R"([
                    {"name": " Jazz FM ", "url": "http://a/x", "url_resolved": "https://jazz.example/live",
                     "lastcheckok": 1, "hls": 0, "bitrate": "128", "votes": 12, "countrycode": " gb ",
                     "codec": "MP3", "tags": "jazz,smooth", "favicon": "https://jazz.example/i.png"},
                    {"name": "Broken", "url": "http://b", "lastcheckok": 0},
                    {"name": "Segments", "url": "http://c", "lastcheckok": 1, "hls": 1}])")}}}}}}},
             "https");
    auto got = search_directory_stations(" jazz ", 50);
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 1u);
    const auto& s = (*got)[0];
    EXPECT_EQ(s.name, "Jazz FM");
    // The resolved address is preferred to the plain one when both are given.
    EXPECT_EQ(s.url, "https://jazz.example/live");
    EXPECT_EQ(s.country_code, "GB");
    // The bitrate came as text and is read as a number.
    EXPECT_EQ(s.bitrate, 128);
    EXPECT_EQ(s.votes, 12u);
    EXPECT_EQ(s.tags, "jazz,smooth");
    const auto seen = fake.requests();
    // The blank search sent nothing, so these two requests belong to the second search: the choice
    // of a server, then the stations.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/json/servers");
    EXPECT_EQ(seen[1].path, "/json/stations/search");
    // The blanks around the search words are gone.
    EXPECT_EQ(seen[1].raw_query, "name=jazz&limit=50&hidebroken=true&order=votes&reverse=true");
    EXPECT_EQ(directory_host(), "127.0.0.1:" + std::to_string(fake.port()));

    fake.cue(
        {{"answers", {{"/json/stations/search", {{{"json", {{"stations", Json::array()}}}}}}}}},
        "https");
    auto object = search_directory_stations("jazz", 5);
    // An object in place of the list is an error here, while the LRCLIB search takes one as an
    // empty result.
    ASSERT_FALSE(object);
    EXPECT_EQ(object.error().message, "unrecognized reply");
    fake.cue({{"answers", {{"/json/stations/search", {{{"status", 502}}}}}}}, "https");
    EXPECT_EQ(search_directory_stations("jazz", 5).error().message, "service returned 502");
    // The server was chosen once.
    std::size_t server_lists = 0;
    // The comparison adds 1 for each request that asked for the server list.
    for (const auto& r : fake.requests()) server_lists += r.path == "/json/servers";
    EXPECT_EQ(server_lists, 1u);
}

TEST_F(Directory, WithoutAServerListTheBootstrapNameServes) {
    // The service address without its scheme, which is what remains when the list names no server.
    const std::string bootstrap = "127.0.0.1:" + std::to_string(fake.port());
    // An error status, an empty list, a blank name and a body that is no JSON all have to end the
    // same way.
    for (Json answer : {Json{{"status", 500}}, Json{{"json", Json::array()}},
                        Json{{"json", {{{"name", " "}}}}}, Json{{"body", "not json"}}}) {
        fake.cue({{"answers", {{"/json/servers", Json::array({answer})}}}}, "https");
        EXPECT_EQ(choose_directory_host(), bootstrap) << answer.dump();
    }
    set_service_address(Service::radio_browser, "https://127.0.0.1:1");
    // No connection is no error either. The changed result also shows that this function works out
    // the host anew on each call and keeps nothing.
    EXPECT_EQ(choose_directory_host(), "127.0.0.1:1");
}

// A server list that gets no answer leaves the bootstrap name as the
// directory's host: the search asks it for stations, and the list is never
// asked again in this process.
TEST_F(Directory, AnUnansweredServerListLeavesTheBootstrapNameForGood) {
    fake.cue({{"answers",
               {{"/json/servers", {{{"status", 0}}}},
                {"/json/stations/search",
                 {{{"json", Json::parse(R"([{"name": "Jazz FM", "url": "https://jazz.example/live",
                                             "lastcheckok": 1}])")}}}}}}},
             "https");
    // The second search shows whether the failed list is asked for again; one cued station reply
    // serves both.
    for (int search = 0; search < 2; ++search) {
        auto found = search_directory_stations("jazz", 5);
        ASSERT_TRUE(found) << search << ": " << found.error().message;
        ASSERT_EQ(found->size(), 1u) << search;
        EXPECT_EQ((*found)[0].name, "Jazz FM");
    }
    EXPECT_EQ(directory_host(), "127.0.0.1:" + std::to_string(fake.port()));
    std::vector<std::string> paths;
    for (const auto& r : fake.requests()) paths.push_back(r.path);
    // The list is asked for once, and both searches go straight to the same host.
    EXPECT_EQ(paths, (std::vector<std::string>{"/json/servers", "/json/stations/search",
                                               "/json/stations/search"}));
}

// The chosen server stays for the rest of the process, also when the
// directory's address changes afterwards.
TEST_F(Directory, TheChoiceIsMadeOnce) {
    const std::string host = "127.0.0.1:" + std::to_string(fake.port());
    ASSERT_TRUE(search_directory_stations("jazz", 5));
    // Nothing answers at this address, so the next search can succeed just by staying with the
    // host chosen before.
    set_service_address(Service::radio_browser, "https://127.0.0.1:1");
    auto again = search_directory_stations("jazz", 5);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(directory_host(), host);
    std::vector<std::string> paths;
    for (const auto& r : fake.requests()) paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/json/servers", "/json/stations/search",
                                               "/json/stations/search"}));
}

// A directory that cannot be reached at all fails the search with the
// connection's text, after the one choice of its own name.
TEST_F(Directory, AnUnreachableDirectoryFailsTheSearch) {
    set_service_address(Service::radio_browser, "https://127.0.0.1:1");
    auto refused = search_directory_stations("jazz", 5);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "no connection");
    // The choice falls back to the address's own name without failing; the error came from asking
    // that host for stations.
    EXPECT_EQ(directory_host(), "127.0.0.1:1");
}

TEST(DirectoryServers, DistinctNamesInOrder) {
    // The names come back sorted, "at1" before "de1" although it was listed later. Repeats, blank
    // names, entries without a name and names that are not text are left out.
    EXPECT_EQ(directory_server_names(
                  R"([{"name":"de1.example"},{"name":" at1.example "},{"name":"de1.example"},
                      {"name":" "},{"ip":"1.2.3.4"},{"name":5}])"),
              (std::vector<std::string>{"at1.example", "de1.example"}));
    // JSON that is no list, and text that is no JSON, give an empty list instead of an error.
    EXPECT_TRUE(directory_server_names(R"({"name":"x"})").empty());
    EXPECT_TRUE(directory_server_names("garbage").empty());
}

TEST(DirectoryStations, WhatIsKeptAndHowItReads) {
    auto parse = [](const char* json) { return parse_directory_station(core::Json::parse(json)); };
    const struct {
        const char* json;
        bool kept;
    } cases[] = {
        {R"({"name":"A","url":"http://a","lastcheckok":1})", true},
        {R"({"name":"A","url":"http://a","lastcheckok":"1"})", true},
        {R"({"name":"A","url":"http://a"})", false},
        {R"({"name":"A","url":"http://a","lastcheckok":1,"hls":1})", false},
        {R"({"name":"A","url":"HTTP://a","lastcheckok":1})", false},
        {R"({"name":"A","url":"ftp://a","lastcheckok":1})", false},
        {R"({"name":"A","url":"http:/a","lastcheckok":1})", false},
        {R"({"name":" ","url":"http://a","lastcheckok":1})", false},
        {R"({"name":"A","url":"","url_resolved":"","lastcheckok":1})", false},
    };
    for (const auto& c : cases) EXPECT_EQ(parse(c.json).has_value(), c.kept) << c.json;
    const auto https =
        parse(R"({"name":"A","url":" https://b/x ","url_resolved":"","lastcheckok":1})");
    ASSERT_TRUE(https);
    // An empty resolved address gives way to the plain one, which is trimmed.
    EXPECT_EQ(https->url, "https://b/x");
    const struct {
        const char* bitrate;
        // Values outside the 16 bits are held at the nearest end: -1 becomes 0 and 100000 becomes
        // 65535. Fractions are cut off.
        std::uint16_t value;
    } rates[] = {{"128", 128}, {"\"128\"", 128}, {"-1", 0}, {"100000", 65535}, {"12.9", 12}};
    for (const auto& r : rates) {
        // The bitrate is inserted as raw JSON, which lets one case carry its quotes and arrive as
        // text.
        const std::string json =
            std::string(R"({"name":"A","url":"http://a","lastcheckok":1,"votes":-5,"bitrate":)") +
            r.bitrate + "}";
        auto s = parse(json.c_str());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->bitrate, r.value) << r.bitrate;
        // A negative count becomes zero and does not wrap round to a huge unsigned number.
        EXPECT_EQ(s->votes, 0u);
    }
}

}  // namespace
}  // namespace zyv::net
