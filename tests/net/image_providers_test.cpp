// Deezer, iTunes and TheAudioDB against their fakes: the exact query pairs,
// which answers become candidates, portraits and artist facts.

#include <gtest/gtest.h>

#include "net/addresses.h"
#include "net/audiodb/audiodb.h"
#include "net/deezer/deezer.h"
#include "net/fakes/fake_process.h"
#include "net/itunes/itunes.h"
#include "net/keys.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using Json = nlohmann::json;

// Checks the three image services one at a time against their fakes. Each test points a service
// address at a fake, cues a JSON answer through this helper, calls the provider function and then
// looks at both the values returned and the query the fake recorded. A new cue replaces the one
// before it, which lets a single test go through several answers. The tests at the end call the
// parsers directly, without a fake.
Json answers(const std::string& path, Json list) {
    return {{"answers", {{path, list}}}};
}

TEST(AlbumSearch, AnEmptyQueryAsksNothing) {
    FakeProcess deezer{"deezer.py"}, itunes{"itunes.py"};
    set_service_address(Service::deezer, deezer.url(""));
    set_service_address(Service::itunes, itunes.url(""));
    // One query has no fields set and the other only whitespace. Both must end as a success with
    // no candidates, before any request is made.
    for (const TrackQuery& q : {TrackQuery{}, TrackQuery{std::nullopt, "  ", " ", "\t"}}) {
        auto d = deezer_album_search(q);
        auto i = itunes_album_search(q);
        ASSERT_TRUE(d && i);
        EXPECT_TRUE(d->empty());
        EXPECT_TRUE(i->empty());
    }
    EXPECT_TRUE(deezer.requests().empty());
    EXPECT_TRUE(itunes.requests().empty());
}

TEST(AlbumSearch, DeezerTermAndCandidates) {
    FakeProcess fake{"deezer.py"};
    set_service_address(Service::deezer, fake.url(""));
    // The middle album has only cover_big and is dropped, because a candidate needs the large
    // cover.
    fake.cue(answers("/search/album",
                     {{{"json",
                        {{"data",
                          {{{"title", "Arrival"},
                            {"cover_xl", "https://img/xl1"},
                            {"cover_big", "https://img/big1"},
                            {"artist", {{"name", "ABBA"}}}},
                           {{"title", "No Cover"}, {"cover_big", "https://img/big2"}},
                           {{"title", "Arrival (Deluxe)"}, {"cover_xl", "https://img/xl3"}}}}}}}}));
    // The album takes precedence in the search term, so the track title is left out. The call
    // further down has no album, and there the title takes its place.
    auto got = deezer_album_search({std::nullopt, "Abba", "Dancing Queen", "Arrival"});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0].image_url, "https://img/xl1");
    EXPECT_EQ((*got)[0].thumb_url, "https://img/big1");
    EXPECT_EQ((*got)[0].artist, "ABBA");
    EXPECT_STREQ((*got)[0].provider, "deezer");
    // Without cover_big the large cover serves as the thumbnail too.
    EXPECT_EQ((*got)[1].thumb_url, "https://img/xl3");
    EXPECT_EQ((*got)[1].artist, "");
    // Covers both sides of the assumed size in one check, since the answer itself carries no
    // dimensions.
    EXPECT_EQ((*got)[1].width * (*got)[1].height, 1000u * 1000u);

    ASSERT_TRUE(deezer_album_search({std::nullopt, "Abba", "Dancing Queen", ""}));
    const auto seen = fake.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].raw_query, "q=Abba+Arrival&limit=8");
    EXPECT_EQ(seen[1].raw_query, "q=Abba+Dancing+Queen&limit=8");
}

TEST(AlbumSearch, DeezerDescribesAFailureInFull) {
    FakeProcess fake{"echo.py"};
    // The service path is appended to this address, so the expected message holds the fake's
    // prefix followed by the full search query.
    set_service_address(Service::deezer, fake.url("/status/503"));
    auto got = deezer_album_search({std::nullopt, "Abba", "", "Arrival"});
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message,
              fake.url("/status/503/search/album?q=Abba+Arrival&limit=8") + ": status code 503");
    // A failing status after a redirect names where the answer came from.
    FakeProcess deezer{"deezer.py"};
    set_service_address(Service::deezer, deezer.url(""));
    // The redirect leads to a path with no cue, which the fake answers with 404. The message then
    // names the final address first and the one asked for in brackets.
    deezer.cue(answers("/search/album", {{{"status", 302}, {"headers", {{"Location", "/gone"}}}}}));
    got = deezer_album_search({std::nullopt, "Abba", "", "Arrival"});
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, deezer.url("/gone") + ": status code 404 (redirected from " +
                                       deezer.url("/search/album?q=Abba+Arrival&limit=8") + ")");
    set_service_address(Service::deezer, "http://127.0.0.1:1");
    got = deezer_album_search({std::nullopt, "Abba", "", "Arrival"});
    ASSERT_FALSE(got);
    // Only the beginning is compared; the detail after "Connection Failed: " is left open.
    EXPECT_TRUE(got.error().message.starts_with(
        "http://127.0.0.1:1/search/album?q=Abba+Arrival&limit=8: Connection Failed: "))
        << got.error().message;
}

TEST(AlbumSearch, ItunesSizesAndSkipsArtworkThatIsNoText) {
    FakeProcess fake{"itunes.py"};
    set_service_address(Service::itunes, fake.url(""));
    // Three kinds of artwork: an address with the size mark, a null, which drops the album, and an
    // address without the mark, which is used unchanged for both thumbnail and image.
    fake.cue(answers(
        "/search",
        {{{"json",
           {{"results",
             {{{"collectionName", "Arrival"},
               {"artistName", " ABBA "},
               {"artworkUrl100", "https://is1/a/100x100bb.jpg"}},
              {{"collectionName", "Null art"}, {"artworkUrl100", nullptr}},
              {{"collectionName", "Plain"}, {"artworkUrl100", "https://is1/b/plain.jpg"}}}}}}}}));
    auto got = itunes_album_search({std::nullopt, "Abba", "", "Arrival"});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 2u);
    // The one address given yields both sizes, 256 for the thumbnail and 1000 for the image, by
    // swapping the size mark.
    EXPECT_EQ((*got)[0].thumb_url, "https://is1/a/256x256bb.jpg");
    EXPECT_EQ((*got)[0].image_url, "https://is1/a/1000x1000bb.jpg");
    EXPECT_EQ((*got)[0].artist, "ABBA");
    EXPECT_STREQ((*got)[0].provider, "itunes");
    EXPECT_EQ((*got)[1].thumb_url, "https://is1/b/plain.jpg");
    EXPECT_EQ((*got)[1].image_url, "https://is1/b/plain.jpg");
    EXPECT_EQ(fake.requests().at(0).raw_query, "term=Abba+Arrival&entity=album&limit=8");

    fake.cue(answers("/search", {{{"status", 503}, {"body", "busy"}}}));
    got = itunes_album_search({std::nullopt, "Abba", "", "Arrival"});
    ASSERT_FALSE(got);
    // Unlike Deezer's message above, this one carries the status but no address.
    EXPECT_EQ(got.error().message, "service returned 503");
}

TEST(ArtworkUrl, EverySmallSizeIsReplaced) {
    EXPECT_EQ(itunes_artwork_url("a/100x100bb/b/100x100bb.png", 256),
              "a/256x256bb/b/256x256bb.png");
    // Without the "bb" the size mark does not count and the address stays as it is.
    EXPECT_EQ(itunes_artwork_url("a/100x100.png", 1000), "a/100x100.png");
    EXPECT_EQ(itunes_artwork_url("", 1000), "");
}

TEST(ArtistPortrait, OnlyAnExactMatchWithARealPictureCounts) {
    FakeProcess fake{"deezer.py"};
    set_service_address(Service::deezer, fake.url(""));
    // A name matches when it is equal apart from case and punctuation, so "abba!" counts for "
    // ABBA ". An empty picture_xl falls back to picture_big. A picture address with nothing
    // between "artist/" and the next slash is a placeholder. In the last case the data is an
    // object instead of a list, which means no portrait but not a failure.
    const struct {
        Json data;
        std::optional<std::string> portrait;
    } cases[] = {
        {Json::array({{{"name", "abba!"}, {"picture_xl", "https://e/artist/abc/xl.jpg"}}}),
         "https://e/artist/abc/xl.jpg"},
        {Json::array(
             {{{"name", "ABBA"}, {"picture_xl", ""}, {"picture_big", "https://e/big.jpg"}}}),
         "https://e/big.jpg"},
        // The only exact match has a placeholder; a later inexact one is never taken.
        {Json::array({{{"name", "ABBA"}, {"picture_xl", "https://e/images/artist//xl.jpg"}},
                      {{"name", "ABBA Tribute"}, {"picture_xl", "https://e/artist/t/xl.jpg"}}}),
         std::nullopt},
        // A placeholder is passed over for a later exact match.
        {Json::array({{{"name", "ABBA"}, {"picture_xl", "https://e/images/artist//xl.jpg"}},
                      {{"name", "Abba"}, {"picture_big", "https://e/artist/2/big.jpg"}}}),
         "https://e/artist/2/big.jpg"},
        {Json::object(), std::nullopt},
    };
    for (const auto& c : cases) {
        // Replaces the cue for every case, so each search sees only its own artists.
        fake.cue(answers("/search/artist", {{{"json", {{"data", c.data}}}}}));
        auto got = deezer_artist_search(" ABBA ");
        ASSERT_TRUE(got) << got.error().message;
        EXPECT_EQ(*got, c.portrait) << c.data.dump();
    }
    EXPECT_EQ(fake.requests().back().raw_query, "q=ABBA&limit=8");
    auto blank = deezer_artist_search("   ");
    ASSERT_TRUE(blank);
    // The call succeeds and holds no portrait. The count below equals the number of cases, so the
    // blank name sent nothing.
    EXPECT_FALSE(*blank);
    EXPECT_EQ(fake.requests().size(), std::size(cases));
}

TEST(AudioDb, FactsOfTheFirstExactMatch) {
    FakeProcess fake{"audiodb.py", {"--option", "key=523"}};
    set_service_address(Service::audiodb, fake.url(""));
    // This is a copy. It takes effect only through set_builtin_keys, which is why it is set again
    // after the key is cleared further down.
    auto keys = builtin_keys();
    keys.audiodb_key = "523";
    set_builtin_keys(keys);

    auto none = audiodb_artist("Nobody");  // the fake answers {"artists": null}
    ASSERT_TRUE(none) << none.error().message;
    // Two levels: the outer result says the service answered, the inner one that no artist was
    // found.
    EXPECT_FALSE(*none);

    // The first artist only starts with the wanted name and is passed over. In the second the
    // country needs trimming and upper case, one fanart address appears twice, there is no banner
    // of its own and the end year is null.
    fake.cue(answers("/search.php",
                     {{{"json",
                        {{"artists",
                          {{{"strArtist", "The Beatles Revival"}, {"strCountryCode", "de"}},
                           {{"strArtist", "The Beatles"},
                            {"strCountryCode", " gb "},
                            {"strArtistFanart", "https://f/1.jpg"},
                            {"strArtistFanart2", "https://f/1.jpg"},
                            {"strArtistFanart3", "https://f/3.jpg"},
                            {"strArtistWideThumb", "https://f/wide.jpg"},
                            {"intFormedYear", "1960"},
                            {"intDiedYear", nullptr},
                            {"strDisbanded", "Yes"}}}}}}}}));
    auto got = audiodb_artist("the beatles");
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_TRUE(*got);
    // Three fanart fields give two addresses, as the repeated one is kept once and the order
    // stays.
    EXPECT_EQ((*got)->fanart, (std::vector<std::string>{"https://f/1.jpg", "https://f/3.jpg"}));
    EXPECT_EQ((*got)->country, "GB");
    // The wide thumbnail stands in for the absent banner, while the background comes from the
    // first fanart.
    EXPECT_EQ((*got)->banner, "https://f/wide.jpg");
    EXPECT_EQ((*got)->background, "https://f/1.jpg");
    EXPECT_EQ((*got)->formed_year, 1960);
    EXPECT_FALSE((*got)->died_year);
    EXPECT_TRUE((*got)->disbanded);
    // The key is part of the path, not of the query.
    EXPECT_EQ(fake.requests().back().path, "/api/v1/json/523/search.php");
    EXPECT_EQ(fake.requests().back().raw_query, "s=the+beatles");

    keys.audiodb_key.clear();
    set_builtin_keys(keys);
    auto keyless = audiodb_artist("The Beatles");
    ASSERT_FALSE(keyless);
    EXPECT_EQ(keyless.error().message, "no TheAudioDB key");
    // Still the two requests from above: without a key the call fails before asking the service.
    EXPECT_EQ(fake.requests().size(), 2u);
}

TEST(AudioDb, ParsedFactsFallBackAsTheyShould) {
    // With no formation year the birth year is used, and its plus sign is accepted.
    const core::Json bare = {{"strArtist", "X"}, {"strDisbanded", "no"}, {"intBornYear", "+1947"}};
    auto a = parse_audiodb_artist(bare);
    EXPECT_TRUE(a.fanart.empty());
    EXPECT_FALSE(a.banner);
    EXPECT_FALSE(a.background);
    EXPECT_EQ(a.formed_year, 1947);
    EXPECT_FALSE(a.disbanded);
    // A formation year of "-5" cannot be read, so the birth year 1940 takes over just as if the
    // field were absent. Without fanart the background falls back to the wide thumbnail, even
    // though a banner exists.
    const core::Json banner = {{"strArtistBanner", "https://b"},
                               {"strArtistWideThumb", "https://w"},
                               {"intFormedYear", "-5"},
                               {"intBornYear", "1940"},
                               {"strDisbanded", "null"}};
    auto b = parse_audiodb_artist(banner);
    EXPECT_EQ(b.banner, "https://b");
    EXPECT_EQ(b.background, "https://w");
    EXPECT_EQ(b.formed_year, 1940);
    // The text "null" counts as not disbanded, as "no" does above; "Yes" in the test before counts
    // as disbanded.
    EXPECT_FALSE(b.disbanded);
}

TEST(JsonYear, OnlyPlainDecimalTexts) {
    // The year has to fit 16 bits: "65535" passes, and "65536" is refused instead of wrapping to
    // 0. Spaces around the digits and one leading plus are allowed. A JSON number is refused even
    // when its value would do, because only texts are read.
    const struct {
        core::Json value;
        std::optional<std::uint16_t> year;
    } cases[] = {
        {"1965", 1965}, {" 1965 ", 1965}, {"+7", 7},    {"65535", 65535},
        {"65536", {}},  {"-1", {}},       {"19a5", {}}, {"", {}},
        {1965, {}},     {nullptr, {}},    {"+", {}},    {"1965.0", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(json_year(&c.value), c.year) << c.value.dump();
    // A null pointer, as for a field that is not there, gives no year; the JSON null in the table
    // is a separate case.
    EXPECT_FALSE(json_year(nullptr));
}

}  // namespace
}  // namespace zyv::net
