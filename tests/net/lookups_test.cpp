// LRCLIB against its fake, and the lyrics, tag and identification chains
// over the LRCLIB, MusicBrainz and AcoustID fakes: switches, scores and
// order, the five-match limit, what is cached and what is asked again.

#include <gtest/gtest.h>

#include "core/temp_home.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "net/lrclib/lrclib.h"
#include "net/providers/lookups.h"
#include "net/providers/switches.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using Json = nlohmann::json;

// Builds the cue for one path. nlohmann reads a list of pairs that start with strings as an
// object, so the doubled braces give an object "answers" that maps path to its list of replies.
Json answers(const std::string& path, Json list) {
    return {{"answers", {{path, list}}}};
}

// Zero-pads n to twelve digits, so mbid(3) ends in 000000000003 and the text has the 8-4-4-4-12
// shape of a MusicBrainz id. Its 36 characters and the closing null fit in buf.
std::string mbid(int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012d", n);
    return buf;
}

class Lrclib : public ::testing::Test {
protected:
    // Address and switch are set through free functions, not held by the fixture, so both are set
    // anew before each test searches.
    void SetUp() override {
        set_service_address(Service::lrclib, fake.url(""));
        set_lrclib_enabled(true);
    }
    FakeProcess fake{"lrclib.py"};
};

TEST_F(Lrclib, EntriesBecomeCandidatesSyncedFirst) {
    // Three of the five entries are usable. The second has only blanks as synced lyrics and falls
    // back to its plain ones, the third has no lyrics of either kind, and the fourth is not an
    // object.
    fake.cue(answers("/api/search", {{{"json", Json::parse(R"([
        {"trackName": " Song ", "artistName": "Band", "albumName": "LP", "duration": 215,
         "syncedLyrics": "[00:01.00] la\n", "plainLyrics": "la"},
        {"trackName": "Song", "duration": 215.5, "syncedLyrics": "  \n ", "plainLyrics": " words "},
        {"trackName": "Song", "duration": "215", "syncedLyrics": null, "plainLyrics": null},
        "not an object",
        {"trackName": "Song", "plainLyrics": "more"}])")}}}));
    // The album takes no part in the request, as the raw query checked at the end shows.
    auto got = search_lrclib({std::nullopt, "Band", "Song", "ignored"});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 3u);
    EXPECT_TRUE((*got)[0].synced);
    EXPECT_EQ((*got)[0].lyrics, "[00:01.00] la");
    EXPECT_EQ((*got)[0].duration, 215.0);
    EXPECT_EQ((*got)[0].title, "Song");
    EXPECT_EQ((*got)[0].album, "LP");
    EXPECT_EQ((*got)[0].source, "lrclib");
    EXPECT_FALSE((*got)[1].synced);
    EXPECT_EQ((*got)[1].lyrics, "words");
    EXPECT_EQ((*got)[1].duration, 215.5);
    // This is the fifth entry: a missing album reads as empty text, a missing duration as no value
    // rather than zero.
    EXPECT_EQ((*got)[2].album, "");
    EXPECT_FALSE((*got)[2].duration);
    EXPECT_EQ(fake.requests().at(0).raw_query, "artist_name=Band&track_name=Song");
}

TEST_F(Lrclib, OtherShapesAndFailures) {
    // An empty list and an object without entries both count as a successful search that found
    // nothing.
    for (const char* body : {"[]", "{}"}) {
        fake.cue(answers("/api/search", {{{"body", body}}}));
        auto got = search_lrclib({std::nullopt, "   ", "", ""});
        ASSERT_TRUE(got) << body;
        EXPECT_TRUE(got->empty());
    }
    // Blank values are still sent, as they are.
    EXPECT_EQ(fake.requests().at(0).raw_query, "artist_name=+++&track_name=");
    fake.cue(
        answers("/api/search", {{{"status", 404}, {"json", {{"message", "Failed to find"}}}}}));
    auto got = search_lrclib({std::nullopt, "a", "b", ""});
    // An error status fails the search, and the error text is built from the status, not from the
    // message in the body.
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "service returned 404");
}

TEST_F(Lrclib, LyricsAreScoredOrderedAndCachedBehindTheSwitch) {
    fake.cue(answers("/api/search", {{{"json", Json::parse(R"([
        {"trackName": "Song", "artistName": "Band", "plainLyrics": "first plain"},
        {"trackName": "Song", "artistName": "Band", "plainLyrics": "second plain"},
        {"trackName": "Song", "artistName": "Band", "albumName": "LP", "duration": 203,
         "plainLyrics": "exact"}])")}}}));
    const TrackQuery q{200.0, "Band", "Song", "LP"};
    auto got = find_lyrics(q);
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 3u);
    EXPECT_EQ((*got)[0].lyrics, "exact");
    // Title 0.45, artist 0.3 and album 0.1 match in full. The duration part of 0.15 shrinks from 2
    // s to 12 s of difference, so 3 s leaves nine tenths of it, 0.135, and the sum is 0.985.
    EXPECT_NEAR((*got)[0].score, 0.985f, 1e-5);
    EXPECT_EQ((*got)[1].lyrics, "first plain");
    // Without album and duration the entry gets half of each part: 0.45 + 0.3 + 0.05 + 0.075 =
    // 0.875. Both plain entries score this, and the tie keeps them in the order of the reply.
    EXPECT_NEAR((*got)[1].score, 0.875f, 1e-5);
    EXPECT_EQ((*got)[2].lyrics, "second plain");
    // Cached: asked again, nothing is sent.
    ASSERT_TRUE(find_lyrics({200.2, "BAND", "song!", "lp"}));
    // The cache key ignores case, punctuation and a fifth of a second, so the differently written
    // query meets the stored answer.
    EXPECT_EQ(fake.requests().size(), 1u);
    set_lrclib_enabled(false);
    auto off = find_lyrics(q);
    ASSERT_TRUE(off);
    // The switch is looked at before the cache: the stored answer is held back while it is off,
    // yet survives to be returned once it is on again.
    EXPECT_TRUE(off->empty());
    set_lrclib_enabled(true);
    EXPECT_EQ(find_lyrics(q)->size(), 3u);
    EXPECT_EQ(fake.requests().size(), 1u);
}

class Identify : public ::testing::Test {
protected:
    void SetUp() override {
        set_service_address(Service::musicbrainz, mb.url(""));
        set_service_address(Service::acoustid, acoustid.url(""));
        // Starts from the keys already set, so that replacing one leaves the others as they were.
        // The value must equal the one the AcoustID fake is started with below.
        auto keys = builtin_keys();
        keys.acoustid_key = "AbCdEfGhIj";
        set_builtin_keys(keys);
        set_acoustid_enabled(true);
        set_musicbrainz_enabled(true);
    }
    // Match i scores 1 - i/10, so the matches run downwards from 0.9, and each names one
    // recording, mbid(i).
    void cue_matches(int n) {
        // An explicit array, because a default Json is null and zero matches must be sent as an
        // empty list.
        Json results = Json::array();
        for (int i = 1; i <= n; ++i)
            results.push_back({{"score", 1.0 - i * 0.1}, {"recordings", {{{"id", mbid(i)}}}}});
        acoustid.cue(answers("/v2/lookup", {{{"json", {{"status", "ok"}, {"results", results}}}}}));
    }
    void cue_recording(int n, Json answer) {
        mb.cue({{"answers", {{"/ws/2/recording/" + mbid(n), Json::array({answer})}}}});
    }
    FakeProcess mb{"musicbrainz.py"};
    FakeProcess acoustid{"acoustid.py", {"--option", "key=AbCdEfGhIj"}};
};

Json recording(const std::string& title) {
    return {{"json", {{"title", title}, {"artist-credit", {{{"name", "Band"}}}}}}};
}

TEST_F(Identify, TheFirstFiveMatchesInMatchOrderWithTheirScores) {
    cue_matches(7);
    Json cue = Json::object();
    for (int i = 1; i <= 7; ++i)
        cue["/ws/2/recording/" + mbid(i)] = Json::array({recording("Take " + std::to_string(i))});
    mb.cue({{"answers", cue}});
    // The query names the fifth take. Were the results scored against it, "Take 5" would move to
    // the front, but the order and scores of the matches must stand.
    auto got = identify_track("AQAAprint", 200, {200.0, "Band", "Take 5", ""});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ((*got)[i].title, "Take " + std::to_string(i + 1));
        EXPECT_STREQ((*got)[i].source, "acoustid");
        EXPECT_FLOAT_EQ((*got)[i].score, float(1.0 - (i + 1) * 0.1));
    }
    // The limit applies before the recordings are looked up: matches six and seven cost no
    // request.
    EXPECT_EQ(mb.answered_requests().size(), 5u);
    // Another duration is another look-up.
    cue_matches(0);
    ASSERT_TRUE(identify_track("AQAAprint", 201, {}));
    EXPECT_EQ(acoustid.requests().size(), 2u);
}

TEST_F(Identify, NothingFoundIsKeptFailuresAreNot) {
    cue_matches(0);
    // The second round must be served from the cache, which leaves one AcoustID request after
    // both.
    for (int round = 0; round < 2; ++round) {
        auto got = identify_track("AQAAnone", 180, {});
        ASSERT_TRUE(got);
        EXPECT_TRUE(got->empty());
    }
    EXPECT_EQ(acoustid.requests().size(), 1u);

    cue_matches(2);
    mb.cue({{"answers",
             {{"/ws/2/recording/" + mbid(1), Json::array({{{"status", 500}}})},
              {"/ws/2/recording/" + mbid(2), Json::array({{{"status", 502}}})}}}});
    for (int round = 0; round < 2; ++round) {
        auto got = identify_track("AQAAfail", 180, {});
        ASSERT_FALSE(got);
        // When each look-up fails, the error of the first match is reported, not the 502 of the
        // second.
        EXPECT_EQ(got.error().message, "service returned 500");
    }
    // Two recordings in each of two rounds: the failure was not cached, so both were asked again.
    EXPECT_EQ(mb.answered_requests().size(), 4u);

    // One failing look-up beside one that finds a recording is no failure.
    cue_recording(2, recording("Found"));
    auto got = identify_track("AQAAhalf", 180, {});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 1u);
    EXPECT_EQ((*got)[0].title, "Found");

    set_acoustid_enabled(false);
    // The same fingerprint found a recording just above, and with the switch off it gives an empty
    // success, not an error.
    EXPECT_TRUE(identify_track("AQAAhalf", 180, {})->empty());
}

TEST_F(Identify, TagsAreScoredAgainstTheQuery) {
    mb.cue(answers("/ws/2/recording", {{{"json", Json::parse(R"({"recordings": [
        {"title": "Other Song", "artist-credit": [{"name": "Band"}]},
        {"title": "Song", "artist-credit": [{"name": "Band"}], "length": 200000}]})")}}}));
    auto got = find_tags({200.0, "Band", "Song", ""});
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0].title, "Song");
    // Title and artist match in full, the missing album gives half of its 0.1, and a length of
    // 200000 ms equals the 200 s asked for. The sum is 0.95, enough to pass the entry listed
    // first.
    EXPECT_NEAR((*got)[0].score, 0.45f + 0.3f + 0.05f + 0.15f, 1e-5);
    EXPECT_GT((*got)[0].score, (*got)[1].score);
    set_musicbrainz_enabled(false);
    EXPECT_TRUE(find_tags({200.0, "Band", "Song", ""})->empty());
    EXPECT_EQ(mb.requests().size(), 1u);
}

}  // namespace
}  // namespace zyv::net
