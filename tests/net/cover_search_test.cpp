// The cover-art search: provider order and switches, the first failure, the
// shared cache (one computation for concurrent asks, none kept on failure)
// and its key.

#include <gtest/gtest.h>

#include <thread>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/providers/cover_search.h"
#include "net/providers/switches.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using Json = nlohmann::json;

// Drives the cover search end to end against three fake providers. The helpers build the cues, the
// fixture sends each service address to its fake and turns the providers on, and the tests call
// find_cover_art and compare the candidates with the fakes' request counts. Those counts tell a
// kept or shared answer from a new look-up, so every test depends on how many requests its earlier
// steps made. The last test needs no fake and checks the cache key alone.
Json one_answer(const std::string& path, Json answer) {
    return {{"answers", {{path, Json::array({std::move(answer)})}}}};
}
// Takes a whole list for one path, so that successive requests can get different answers.
Json answers(const std::string& path, Json list) {
    return {{"answers", {{path, list}}}};
}

// Numbers the titles from 0 behind the tag, so a test can tell which album a candidate came from.
Json deezer_albums(int n, const std::string& tag) {
    Json data = Json::array();
    for (int i = 0; i < n; ++i)
        data.push_back({{"title", tag + std::to_string(i)},
                        {"cover_xl", "https://dz/" + tag + std::to_string(i)}});
    return {{"json", {{"data", data}}}};
}
Json itunes_albums(const std::string& tag) {
    return {
        {"json",
         {{"results",
           {{{"collectionName", tag}, {"artworkUrl100", "https://it/" + tag + "/100x100bb"}}}}}}};
}

class CoverSearch : public ::testing::Test {
protected:
    void SetUp() override {
        set_service_address(Service::deezer, deezer.url(""));
        set_service_address(Service::itunes, itunes.url(""));
        set_service_address(Service::lastfm_api, lastfm.url("/2.0/"));
        core::update_settings([](core::Settings& s) {
            s.accounts.lastfm.api_key = "0123456789abcdef0123456789abcdef";
        });
        // The switches are set through free functions and outlive the fixture. Tests turn some
        // off, so all three go back on before each one.
        set_itunes_enabled(true);
        set_deezer_enabled(true);
        set_lastfm_art_enabled(true);
    }
    FakeProcess deezer{"deezer.py"}, itunes{"itunes.py"}, lastfm{"lastfm.py"};
};

TEST_F(CoverSearch, ProvidersInOrderAndOnlyThoseSwitchedOn) {
    itunes.cue(one_answer("/search", itunes_albums("it")));
    deezer.cue(one_answer("/search/album", deezer_albums(2, "dz")));
    const Json art = {
        {"status", 200},
        {"body",
         Json({{"album",
                {{"name", "Arrival"},
                 {"artist", "ABBA"},
                 {"image", {{{"#text", "https://lf/300x300/a.png"}, {"size", "extralarge"}}}}}}})
             .dump()}};
    // Two copies, because Last.fm is asked in both look-ups below that have it switched on.
    lastfm.cue({{"get", Json::array({art, art})}});
    auto got = find_cover_art({std::nullopt, "ABBA", "", "Arrival"});
    ASSERT_TRUE(got) << got.error().message;
    std::vector<std::string> providers;
    for (const auto& c : *got) providers.push_back(c.provider);
    // The order is by provider, iTunes, Deezer, Last.fm, with Deezer's two albums side by side.
    EXPECT_EQ(providers, (std::vector<std::string>{"itunes", "deezer", "deezer", "lastfm"}));
    EXPECT_EQ((*got)[1].title, "dz0");

    // Switching Deezer off is a new look-up that leaves Deezer out.
    set_deezer_enabled(false);
    EXPECT_TRUE(cover_lookup_enabled());
    got = find_cover_art({std::nullopt, "ABBA", "", "Arrival"});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), 2u);
    EXPECT_EQ(deezer.requests().size(), 1u);
    EXPECT_EQ(itunes.requests().size(), 2u);

    set_itunes_enabled(false);
    set_lastfm_art_enabled(false);
    EXPECT_FALSE(cover_lookup_enabled());
    // With every provider off the search succeeds with an empty list. It is not an error.
    got = find_cover_art({std::nullopt, "Someone", "", "Else"});
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->empty());
    // Two for iTunes, one for Deezer and two for Last.fm, so the last search added none.
    EXPECT_EQ(itunes.requests().size() + deezer.requests().size() + lastfm.requests().size(), 5u);
}

TEST_F(CoverSearch, OneFailingProviderDoesNotFailTheSearch) {
    // Nothing listens there, so iTunes fails without an HTTP answer while Deezer still delivers.
    set_service_address(Service::itunes, "http://127.0.0.1:1");
    set_lastfm_art_enabled(false);
    deezer.cue(one_answer("/search/album", deezer_albums(2, "dz")));
    auto got = find_cover_art({std::nullopt, "Blondie", "", "Parallel Lines"});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 2u);
    EXPECT_STREQ((*got)[0].provider, "deezer");
}

TEST_F(CoverSearch, AllFailingGivesTheFirstFailureAndIsNotKept) {
    // The three statuses differ, so the message shows whose failure is reported: 502 belongs to
    // iTunes, the first in order.
    itunes.cue(one_answer("/search", {{"status", 502}, {"body", "down"}}));
    deezer.cue(one_answer("/search/album", {{"status", 500}, {"body", "down"}}));
    lastfm.cue({{"get", Json::array({{{"status", 503}, {"body", "{}"}},
                                     {{"status", 503}, {"body", "{}"}}})}});
    // The test before finds covers for this same album, but with Last.fm off. Other switches make
    // another look-up, so that answer cannot serve here.
    const TrackQuery q{std::nullopt, "Blondie", "", "Parallel Lines"};
    auto got = find_cover_art(q);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "service returned 502");
    got = find_cover_art(q);
    ASSERT_FALSE(got);
    // The second ask reached the providers again, as a failure is not kept.
    EXPECT_EQ(itunes.requests().size(), 2u);
    EXPECT_EQ(deezer.requests().size(), 2u);
}

TEST_F(CoverSearch, ConcurrentAsksShareOneComputationUnlessItFails) {
    // Only iTunes stays on, so its request count is the number of computations.
    set_deezer_enabled(false);
    set_lastfm_art_enabled(false);
    // The first answer is slow and empty, the second has an album. An ask that ran its own search
    // would get the album and raise the count.
    itunes.cue(
        answers("/search", Json::array({{{"delay", 0.5}, {"json", {{"results", Json::array()}}}},
                                        itunes_albums("late")})));
    const TrackQuery q{200.0, "ABBA", "Waterloo", "Waterloo"};
    std::vector<std::vector<CoverCandidate>> seen(2);
    {
        std::jthread a([&] { seen[0] = find_cover_art(q).value(); });
        // The 100 ms head start falls inside the 500 ms delay, so the second ask arrives while the
        // first is still waiting. Both threads are joined at the end of the block, before the
        // results are read.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::jthread b([&] { seen[1] = find_cover_art(q).value(); });
    }
    EXPECT_EQ(itunes.requests().size(), 1u);
    EXPECT_TRUE(seen[0].empty() && seen[1].empty());

    // The first ask fails: the one waiting behind it asks again itself.
    const TrackQuery r{200.0, "ABBA", "Fernando", ""};
    itunes.cue(
        answers("/search", Json::array({{{"delay", 0.5}, {"status", 503}}, itunes_albums("ok")})));
    base::Result<std::vector<CoverCandidate>> first, second;
    {
        std::jthread a([&] { first = find_cover_art(r); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::jthread b([&] { second = find_cover_art(r); });
    }
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), 1u);
    // One from the shared search above, the failed one and the repeat by the second ask.
    EXPECT_EQ(itunes.requests().size(), 3u);
}

TEST(MatchKey, CaseAndPunctuationShareAKeyDurationsRoundToSeconds) {
    EXPECT_EQ(match_key({std::nullopt, "Abba", "SOS", "Arrival"}),
              match_key({std::nullopt, "ABBA!", "SOS!", "arrival"}));
    // The parts are joined by the 0x1f separator, and an absent duration is written as -1.
    EXPECT_EQ(match_key({std::nullopt, "Abba", "", ""}), "abba\x1f\x1f\x1f-1");
    // Halves round away from zero, so 200.5 gives 201 and -0.5 gives -1, the same as no duration.
    // NaN becomes 0 and a huge value stops at the largest 64-bit integer. The literals are split
    // because a hex escape takes in all hex digits that follow it: "\x1f200" would be a single
    // escape. Having the separator in the expected end makes the whole number count, not just its
    // last digits.
    const struct {
        double seconds;
        std::string key_end;
    } cases[] = {
        {200.4,
         "\x1f"
         "200"},
        {199.6,
         "\x1f"
         "200"},
        {200.5,
         "\x1f"
         "201"},
        {-0.5, "\x1f-1"},
        {std::nan(""),
         "\x1f"
         "0"},
        {1e30,
         "\x1f"
         "9223372036854775807"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(match_key({c.seconds, "a", "b", "c"}).ends_with(c.key_end)) << c.seconds;
}

}  // namespace
}  // namespace zyv::net
