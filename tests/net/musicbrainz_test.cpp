// The MusicBrainz client against its fake: pacing, retries after 503,
// cancellation, query escaping, recordings as tag candidates, release facts
// and artist sort names.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/musicbrainz/recordings.h"
#include "net/musicbrainz/release_facts.h"
#include "net/musicbrainz/requests.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using testing::fakes::SeenRequest;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Also the id inside a_recording(). No recording is cued under it, so looking it up finds none.
constexpr char kMbid[] = "b1a9c0e9-d987-4042-ae91-78d6a3267d69";
// Stands both in the cued search reply and in the cued release path, which must agree for the
// look-up to be answered.
constexpr char kRelease[] = "0a1b2c3d-0000-4000-8000-00000000000a";

Json answers(const std::string& path, Json list) {
    return {{"answers", {{path, list}}}};
}

class MusicBrainz : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, and with it a new fake, so the request counts
    // below start from zero.
    void SetUp() override { set_service_address(Service::musicbrainz, fake.url("")); }
    FakeProcess fake{"musicbrainz.py"};
};

TEST_F(MusicBrainz, ConcurrentCallersStartAtLeastASpacingApart) {
    // The pace is between the starts of requests. The gaps between the
    // fake's arrival times also hold each request's own delay before it
    // reaches the fake, which a loaded machine stretches more for one than
    // another: the fake may then refuse a request as too soon, as the
    // service would, and the client asks again. So each caller's first
    // request is read against when all three began: the k-th of them to
    // arrive cannot have started, nor arrived, before k spacings had passed.
    const double began = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    // Sized before the threads start, so each of them writes to its own element and no lock is
    // needed.
    std::vector<base::Result<std::vector<TagCandidate>>> got(3);
    {
        // The threads are joined where this block ends, so the results and the fake's list are
        // complete when they are read.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 3; ++i)
            threads.emplace_back([&, i] {
                // The titles T0, T1 and T2 tell the callers apart in the queries the fake has
                // seen.
                got[i] = search_recordings({{}, "A", "T" + std::to_string(i), ""});
            });
    }
    for (const auto& g : got) ASSERT_TRUE(g) << g.error().message;
    // Zero marks a caller whose first request has not been met yet.
    std::vector<double> first(3, 0);
    std::vector<int> answered(3, 0);
    for (const auto& r : fake.requests()) {
        std::string query;
        for (const auto& [k, v] : r.query)
            if (k == "query") query = v;
        int caller = -1;
        // The title is searched for with its quotes, as it stands in the search expression.
        for (int i = 0; i < 3; ++i)
            if (query.find("\"T" + std::to_string(i) + "\"") != std::string::npos) caller = i;
        ASSERT_GE(caller, 0) << query;
        // Later requests of the same caller are retries and must not replace its first arrival.
        if (first[caller] == 0) first[caller] = r.at;
        if (r.status == 200)
            ++answered[caller];
        else
            EXPECT_EQ(r.status, 503) << r.header("X-Refused");
    }
    // However often a caller was refused, exactly one of its requests was answered with 200.
    EXPECT_EQ(answered, std::vector<int>({1, 1, 1}));
    // The callers may arrive in any order, so the times are sorted to make k the place in the
    // queue.
    std::sort(first.begin(), first.end());
    // Starts at 1 because the first request may leave at once. The second must arrive at least 1.1
    // s after the start and the third at least 2.2 s.
    for (std::size_t k = 1; k < first.size(); ++k)
        EXPECT_GE(first[k] - began, 1.1 * static_cast<double>(k)) << "request " << k;
}

// Readable values are held between 2 and 30 seconds, so 1 becomes 2 and 45 becomes 30. A sign or
// blanks around the digits do no harm. A date, or a number too large to read, gives 2 and not the
// upper limit.
TEST(RetryAfter, DelaysAreClampedAndUnreadableOnesAreTwoSeconds) {
    const struct {
        std::optional<std::string> header;
        long seconds;
    } cases[] = {
        {std::nullopt, 2},
        {"0", 2},
        {"1", 2},
        {"45", 30},
        {"+7", 7},
        {" 5 ", 5},
        {"-3", 2},
        {"", 2},
        {"+", 2},
        {"Wed, 21 Oct 2026 07:28:00 GMT", 2},
        {"99999999999999999999999", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(retry_after_delay(c.header).count(), c.seconds) << c.header.value_or("<none>");
}

TEST_F(MusicBrainz, ABusyServiceIsAskedFourTimesAtMost) {
    const Json busy = {{"status", 503}, {"headers", {{"Retry-After", "1"}}}, {"body", "busy"}};
    // The fifth reply would let the search succeed, so a client that asked once too often would be
    // noticed.
    fake.cue(answers(
        "/ws/2/recording",
        Json::array({busy, busy, busy, busy, {{"json", {{"recordings", Json::array()}}}}})));
    const auto start = Clock::now();
    auto got = search_recordings({{}, "Artist", "Title", ""});
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "service busy after 3 retries");
    // One first attempt and three retries.
    EXPECT_EQ(fake.requests().size(), 4u);
    // Retry-After 1 waits the 2 s floor between attempts.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(5900));

    const Json found = {{"json", {{"recordings", {{{"title", "Title"}, {"id", kMbid}}}}}}};
    // Three busy answers are the most a search can outlast: the fourth attempt is the last and
    // here it succeeds. The new cue takes the place of the unused fifth reply.
    fake.cue(answers("/ws/2/recording", Json::array({busy, busy, busy, found})));
    got = search_recordings({{}, "Artist", "Title", ""});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 1u);
    // Four requests from the first search and four from this one.
    EXPECT_EQ(fake.requests().size(), 8u);
}

TEST_F(MusicBrainz, ACancelEndsTheWaitAfterABusyAnswer) {
    // With 30 s asked for, a wait that ignored the cancel would run far past the 3 s allowed
    // below.
    fake.cue(answers("/ws/2/artist",
                     Json::array({{{"status", 503}, {"headers", {{"Retry-After", "30"}}}}})));
    // Written by the canceller and read by the waiting client, hence atomic. It is declared before
    // the thread, so the thread is joined before the flag is destroyed.
    std::atomic<bool> cancelled{false};
    std::jthread canceller([&] {
        // Leaves time for the request to be sent and answered, so that the cancel falls into the
        // wait and not before the first attempt.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        cancelled = true;
    });
    const auto start = Clock::now();
    auto got = artist_sort_name("Someone", [&] { return cancelled.load(); });
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().kind, MusicBrainzError::Kind::cancelled);
    EXPECT_EQ(musicbrainz_error_text(got.error()), "cancelled");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    // The cancelled wait is not followed by another attempt.
    EXPECT_EQ(fake.requests().size(), 1u);
    // Cancelled before the first attempt: nothing is sent.
    auto early = artist_sort_name("Someone", [] { return true; });
    ASSERT_FALSE(early);
    EXPECT_EQ(early.error().kind, MusicBrainzError::Kind::cancelled);
    EXPECT_EQ(fake.requests().size(), 1u);
}

TEST(SearchExpression, EscapesInsideTheQuotes) {
    // Quotes and backslashes each get a backslash in front, while the slash stays as it is.
    EXPECT_EQ(search_expression({{}, "Art \"X\"", "Say \"hi\" \\o/", ""}),
              R"(recording:"Say \"hi\" \\o/" AND artist:"Art \"X\"")");
    // The album is left out of the expression, and a blank artist leaves out its part together
    // with the AND.
    EXPECT_EQ(search_expression({{}, "", "T", "Album"}), R"(recording:"T")");
    EXPECT_EQ(search_expression({{}, "A", "", ""}), R"(artist:"A")");
    // With neither title nor artist there is nothing to search for, and no expression is made.
    EXPECT_FALSE(search_expression({{}, "", "", "Album"}));
}

TEST_F(MusicBrainz, EscapedQueriesAreTakenAndUnusableIdsSendNothing) {
    // In memory the artist holds a single backslash, which the query must carry doubled.
    auto got = search_recordings({{}, "Ar\\t", "Say \"hi\"", ""});
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(SeenRequest::pair_value(fake.requests().at(0).query, "query"),
              R"(recording:"Say \"hi\"" AND artist:"Ar\\t")");
    // A blank in the middle, a letter that is no hex digit, and two empty ids.
    for (const char* id : {"b1a9c0e9 d987-4042-ae91-78d6a3267d69", "g1a9c0e9-d987", "", "   "}) {
        auto none = lookup_recording(id, {});
        // The outer result is a success and the inner value is missing: an unusable id is no
        // recording, not an error.
        ASSERT_TRUE(none);
        EXPECT_FALSE(*none);
    }
    EXPECT_EQ(fake.requests().size(), 1u);
    // Surrounding blanks are trimmed; an unknown recording is none.
    auto unknown = lookup_recording(std::string("  ") + kMbid + " ", {});
    ASSERT_TRUE(unknown) << unknown.error().message;
    EXPECT_FALSE(*unknown);
    EXPECT_EQ(fake.requests().at(1).path, std::string("/ws/2/recording/") + kMbid);
    // The plus signs between the parts are sent as %2B, since a bare plus in a query reads as a
    // blank.
    EXPECT_EQ(fake.requests().at(1).raw_query, "inc=artist-credits%2Breleases%2Bmedia&fmt=json");
}

// The three releases differ in shape: the first lists its tracks under `track`, the second under
// both names, and the third has no media. The last credit ends in a joinphrase of blanks, which
// must not show in the artist.
core::Json a_recording() {
    return core::Json::parse(R"({
      "id": "b1a9c0e9-d987-4042-ae91-78d6a3267d69", "title": "Heroes", "length": 371000,
      "artist-credit": [{"name": "David Bowie", "joinphrase": " & ", "artist": {"sort-name": "Bowie, David"}},
                        {"name": "Friends", "joinphrase": "  "}],
      "releases": [
        {"title": "Best Of", "date": "2002-11-04", "artist-credit": [{"name": "Various Artists"}],
         "media": [{"position": 2, "track": [{"number": "7"}]}]},
        {"title": "\"Heroes\"", "date": "1977-10-14",
         "artist-credit": [{"name": "David Bowie", "artist": {"sort-name": "Bowie, David"}}],
         "media": [{"position": 1, "tracks": [{"number": "A3"}], "track": [{"number": "9"}]}]},
        {"title": "Heroes Live", "date": "1978"}]})");
}

TEST(RecordingCandidate, TheReleaseFollowsTheQueryAlbum) {
    const core::Json r = a_recording();
    auto best = recording_candidate("musicbrainz", {{}, "", "", "Heroes"}, r);
    EXPECT_EQ(best.title, "Heroes");
    EXPECT_EQ(best.artist, "David Bowie & Friends");
    // Taken from the first credit. The second has no sort name and adds nothing.
    EXPECT_EQ(best.artist_sort, "Bowie, David");
    // The length is in milliseconds: 371000 becomes 371 seconds.
    EXPECT_EQ(best.duration, 371.0);
    // "Heroes" and "Heroes Live" are not equally close: the first is.
    EXPECT_EQ(best.album, "\"Heroes\"");
    EXPECT_EQ(best.album_artist_sort, "Bowie, David");
    EXPECT_EQ(best.year, "1977");
    EXPECT_EQ(best.disc, "1");
    EXPECT_EQ(best.track, "A3");  // `tracks` wins over `track`
    // Building a candidate does not score it.
    EXPECT_EQ(best.score, 0.0f);
    // Without an album in the query no release is closer than another, and the first one listed is
    // used.
    auto first = recording_candidate("acoustid", {}, r);
    EXPECT_EQ(first.album, "Best Of");
    EXPECT_EQ(first.track, "7");  // no `tracks` key: `track`
    EXPECT_EQ(first.disc, "2");
    EXPECT_STREQ(first.source, "acoustid");
    auto bare =
        recording_candidate("musicbrainz", {}, core::Json::parse(R"({"title":"x","length":"5"})"));
    // A length given as text is not read as a number.
    EXPECT_FALSE(bare.duration);
    EXPECT_EQ(bare.album, "");
    EXPECT_EQ(join_artist_credit(nullptr), "");
}

TEST(ReleaseRank, OfficialFirstThenAlbumThenEarliness) {
    auto rank = [](const char* album, const char* json) {
        // The rank is a tuple and compares part by part: official status, then closeness of the
        // title, then earliness. A later part matters just when the earlier ones are equal.
        return release_rank(album, core::Json::parse(json));
    };
    // The official release wins although the bootleg's title is the exact one.
    EXPECT_GT(rank("Abbey Road", R"({"status":"Official","title":"Abbey","date":"1969"})"),
              rank("Abbey Road", R"({"status":"Bootleg","title":"Abbey Road","date":"1969"})"));
    EXPECT_GT(rank("X", R"({"status":"official","title":"X","date":"1999-03-01"})"),
              rank("X", R"({"status":"official","title":"X","date":"2004"})"));
    // A release without a date ranks behind a dated one.
    EXPECT_GT(rank("X", R"({"status":"official","title":"X","date":"2004"})"),
              rank("X", R"({"status":"official","title":"X"})"));
    // With no album asked for, the title part is zero whatever the release is called.
    EXPECT_EQ(std::get<1>(rank("", R"({"title":"X"})")), 0.0f);
    // A date that does not start with a year counts as no date.
    EXPECT_EQ(std::get<2>(rank("", R"({"date":"circa"})")), 0.0);
}

TEST(ReleaseDetails, LabelCatalogueBarcodeAndIsrc) {
    ReleaseFacts facts;
    // Set beforehand because it selects the track whose ISRC is taken: "rec-2" sits on the second
    // medium, and the first of its two codes is used.
    facts.recording_mbid = "rec-2";
    facts.country = "GB";
    apply_release_details(facts, core::Json::parse(R"({
      "barcode": "5099", "date": "1969-09-26", "country": "XE",
      "label-info": [{"catalog-number": "[none]", "label": {"name": "First"}},
                     {"catalog-number": "PCS 7088", "label": {"name": "Apple"}}],
      "media": [{"tracks": [{"recording": {"id": "rec-1", "isrcs": ["A"]}}]},
                {"tracks": [{"recording": {"id": "rec-2", "isrcs": ["GBAYE0601690", "B"]}}]}]})"));
    // Label and number come from the same entry, the first with a real catalogue number; "[none]"
    // does not count as one.
    EXPECT_EQ(facts.label, "Apple");
    EXPECT_EQ(facts.catalog_number, "PCS 7088");
    EXPECT_EQ(facts.barcode, "5099");
    EXPECT_EQ(facts.release_date, "1969-09-26");
    EXPECT_EQ(facts.country, "GB");  // kept: it was already set
    EXPECT_EQ(facts.isrc, "GBAYE0601690");
    ReleaseFacts none;
    apply_release_details(none, core::Json::parse(R"({"label-info": [
        {"catalog-number": "[none]", "label": {"name": "First"}}, {"catalog-number": "[none]"}]})"));
    // When no entry has a real number, the first label still serves and the number stays empty.
    EXPECT_EQ(none.label, "First");
    EXPECT_EQ(none.catalog_number, "");
    // Writing the facts as JSON and reading them back must lose nothing.
    EXPECT_EQ(release_facts_from_json(release_facts_json(facts)), facts);
    // The members keep the order they were written in; sorted by name, "barcode" would come first.
    EXPECT_EQ(release_facts_json(facts).begin().key(), "recording_mbid");
}

TEST_F(MusicBrainz, ReleaseFactsOfTheBestRecording) {
    const TrackQuery q{209.0, "The Beatles", "Something", "Abbey Road"};
    // The literal is split to insert kRelease. The wanted recording comes second and is 27 s
    // shorter than the query. Its bootleg comes before the official release under the same title,
    // so neither choice can be made by position.
    Json recordings = Json::parse(
        std::string(R"([
      {"id": "low", "title": "Something Else", "artist-credit": [{"name": "Other"}]},
      {"id": "rec-2", "title": "Something", "length": 182000, "first-release-date": "1969-09-26",
       "artist-credit": [{"name": "The Beatles"}],
       "releases": [
         {"id": "bootleg", "title": "Abbey Road", "status": "Bootleg", "date": "1969"},
         {"id": ")") +
        kRelease +
        R"(", "title": "Abbey Road", "status": "Official", "date": "1969-09-26", "country": ""}]}])");
    fake.cue({{"answers",
               {{"/ws/2/recording", {{{"json", {{"recordings", recordings}}}}}},
                {std::string("/ws/2/release/") + kRelease,
                 {{{"json",
                    {{"country", "GB"},
                     {"barcode", "077774644129"},
                     {"label-info",
                      {{{"catalog-number", "PCS 7088"}, {"label", {{"name", "Apple"}}}}}}}}}}}}}});
    auto got = fetch_release_facts(q);
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_TRUE(*got);
    EXPECT_EQ((*got)->recording_mbid, "rec-2");
    EXPECT_EQ((*got)->release_mbid, kRelease);
    EXPECT_EQ((*got)->first_release_date, "1969-09-26");
    EXPECT_EQ((*got)->country, "GB");  // from the look-up: the search gave none
    EXPECT_EQ((*got)->label, "Apple");
    EXPECT_EQ((*got)->barcode, "077774644129");
    const auto seen = fake.answered_requests();
    // One search and one release look-up.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(SeenRequest::pair_value(seen[0].query, "limit"), "5");

    // Nothing close enough: no facts, and no release look-up.
    fake.cue(answers("/ws/2/recording",
                     {{{"json", {{"recordings", {{{"id", "x"}, {"title", "Nothing Alike"}}}}}}}}));
    // The same query as before is sent again, so these facts are not remembered between calls.
    got = fetch_release_facts(q);
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    EXPECT_EQ(fake.answered_requests().size(), 3u);
}

TEST_F(MusicBrainz, SortNamesMatchFoldedNamesAndAliases) {
    // "Bjork Tribute" shares a word but is not the name. "Björk" and "Bjork" fold to the same
    // text, and the earlier one wins. The last artist can be found by its alias alone.
    const Json artists = Json::parse(R"([
      {"name": "Bjork Tribute", "sort-name": "Tribute"},
      {"name": "Björk", "sort-name": "Björk Guðmundsdóttir"},
      {"name": "Bjork", "sort-name": "Second"},
      {"name": "Sugarcubes", "sort-name": "Sugarcubes, The", "aliases": [{"name": "Sykurmolarnir"}]}])");
    // Each name gets this same reply, so it is the client that has to tell which artist fits.
    fake.cue(answers("/ws/2/artist", {{{"json", {{"artists", artists}}}}}));
    const struct {
        const char* name;
        std::optional<std::string> sort;
    } cases[] = {{"bjork", "Björk Guðmundsdóttir"},
                 {"Sykurmolarnir", "Sugarcubes, The"},
                 {"Nobody", std::nullopt}};
    for (const auto& c : cases) {
        auto got = artist_sort_name(c.name);
        ASSERT_TRUE(got) << c.name;
        // For "Nobody" the call succeeds without a value, as no artist fits.
        EXPECT_EQ(*got, c.sort) << c.name;
    }
    EXPECT_EQ(SeenRequest::pair_value(fake.requests().at(0).query, "query"), R"(artist:"bjork")");
    // The limit is a request to the service and not a cut in the client: the alias was found on
    // the fourth artist.
    EXPECT_EQ(SeenRequest::pair_value(fake.requests().at(0).query, "limit"), "3");
    fake.cue(answers("/ws/2/artist", {{{"status", 500}}}));
    auto failed = artist_sort_name("bjork");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, MusicBrainzError::Kind::other);
    EXPECT_EQ(failed.error().text, "service returned 500");
}

}  // namespace
}  // namespace zyv::net
