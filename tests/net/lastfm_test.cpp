// Last.fm web service 2.0 against the python fake: signed calls (the fake
// recomputes api_sig), the metadata reads and the user-data reads with their
// retries.

#include <gtest/gtest.h>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "net/lastfm/metadata.h"
#include "net/lastfm/signed_call.h"
#include "net/lastfm/user_data.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using testing::fakes::SeenRequest;
using Json = nlohmann::json;

// The same key is put into the settings for the metadata look-ups and passed directly to the calls
// that take it as an argument.
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kSecret[] = "fedcba9876543210fedcba9876543210";

// gtest builds a new fixture object for each test, so each one has its own FakeProcess and the
// exact request counts below start from zero.
class LastfmFake : public ::testing::Test {
protected:
    void SetUp() override {
        // Address and key are global state that has to be in place before the first call. Setting
        // both here also undoes what an earlier test left behind, such as a dead address or a
        // cleared key.
        set_service_address(Service::lastfm_api, fake.url("/2.0/"));
        core::update_settings([](core::Settings& s) { s.accounts.lastfm.api_key = kKey; });
    }
    FakeProcess fake{"lastfm.py"};
};

// Splits a form body at each '&' and at the first '=' of a piece, without decoding. A vector keeps
// the order and any repeated names, which the order check needs: "a=1&b=" gives {a, 1}, {b, ""}.
// Each piece must hold an '='.
std::vector<std::pair<std::string, std::string>> form_of(const SeenRequest& r) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string_view body = r.body;
    while (!body.empty()) {
        auto amp = body.find('&');
        auto pair = body.substr(0, amp);
        auto eq = pair.find('=');
        out.emplace_back(std::string(pair.substr(0, eq)), std::string(pair.substr(eq + 1)));
        // The last pair has no '&' after it. Without this exit amp + 1 would wrap to 0, nothing
        // would be removed and the loop would not end.
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return out;
}

TEST(ApiSignature, FormatIsNotSignedEverythingElseIs) {
    const ApiParams base{{"api_key", "k"}, {"method", "track.love"}, {"track", "T"}};
    // 32 characters is the length of an MD5 digest in hex. Every variant below is compared with
    // this one signature, so the secret, a value and an added name must each change it on their
    // own.
    const auto sig = api_signature(base, "s");
    EXPECT_EQ(sig.size(), 32u);
    EXPECT_NE(api_signature(base, "t"), sig);
    auto changed = base;
    changed["track"] = "U";
    EXPECT_NE(api_signature(changed, "s"), sig);
    // An empty value still signs its name.
    auto empty = base;
    empty["album"] = "";
    EXPECT_NE(api_signature(empty, "s"), sig);
}

TEST_F(LastfmFake, ASignedCallIsAFormPostInByteOrderThatTheServiceAccepts) {
    // Each entry has its purpose: "method" must lose to the call's first argument, "Zeta" tells
    // byte order from alphabetical order because 'Z' (0x5A) sorts before 'a' (0x61), and "album"
    // must be sent although it is empty.
    ApiParams params{
        {"api_key", kKey}, {"method", "ignored"}, {"Zeta", "upper first"}, {"album", ""}};
    auto got = lastfm_signed_call("auth.getToken", kSecret, params);
    // The extra names are refused by the fake only after the signature passed.
    ASSERT_FALSE(got);
    // Code 6 and not 13 shows that the signature matched; the call with a wrong secret further
    // down gets 13.
    EXPECT_EQ(got.error().code, 6);
    const auto seen = fake.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    // Everything travels in the body, so the key and signature do not appear in the request's
    // address.
    EXPECT_TRUE(seen[0].raw_query.empty());
    const auto form = form_of(seen[0]);
    std::vector<std::string> names;
    for (const auto& [n, v] : form) names.push_back(n);
    // api_sig and format are added by the call itself and still take their sorted places:
    // "api_key" comes before "api_sig" because 'k' is below 's'.
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "album", "api_key", "api_sig", "format",
                                               "method"}));
    EXPECT_EQ(SeenRequest::pair_value(form, "method"), "auth.getToken");
    EXPECT_EQ(SeenRequest::pair_value(form, "format"), "json");
    // The '&' on both sides proves that the empty value was sent and not dropped. Its name is part
    // of the signature, so leaving it out would make the two sides disagree.
    EXPECT_NE(seen[0].body.find("&album=&"), std::string::npos);
    EXPECT_NE(seen[0].body.find("Zeta=upper+first"), std::string::npos);

    auto token = lastfm_signed_call("auth.getToken", kSecret, {{"api_key", kKey}});
    ASSERT_TRUE(token) << token.error().message;
    EXPECT_EQ((*token)["token"], "tok-1");
    auto wrong = lastfm_signed_call("auth.getToken", "0000", {{"api_key", kKey}});
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().code, 13);
    EXPECT_EQ(wrong.error().message, "Invalid method signature supplied");
}

TEST_F(LastfmFake, AnswersAreReadWhateverTheirStatus) {
    // The body decides, not the status: error 9 reads the same with 403 and 200. A code counts
    // only as a JSON integer that fits the signed 64-bit field, so "9", 1.5 and 2^64-1 leave it
    // unset while a given message is kept. An object without a message gets the "unknown api
    // error" text, and a valid array without an error is a success.
    const struct {
        Json raw;  // {status, body, type}
        std::optional<std::int64_t> code;
        std::string message;  // empty: success
    } cases[] = {
        {{{"status", 403}, {"body", R"({"error":9,"message":"Invalid session key"})"}},
         9,
         "Invalid session key"},
        {{{"status", 200}, {"body", R"({"error":9,"message":"Invalid session key"})"}},
         9,
         "Invalid session key"},
        {{{"status", 200}, {"body", R"({"error":"9"})"}}, std::nullopt, "unknown api error"},
        {{{"status", 200}, {"body", R"({"error":1.5,"message":"m"})"}}, std::nullopt, "m"},
        {{{"status", 200}, {"body", R"({"error":18446744073709551615,"message":"m"})"}},
         std::nullopt,
         "m"},
        {{{"status", 503}, {"body", "<html>down</html>"}}, std::nullopt, "parse error"},
        {{{"status", 200}, {"body", ""}}, std::nullopt, "parse error"},
        {{{"status", 200}, {"body", "[]"}}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // One answer is queued for the one call of each case, so a case cannot use up the answer
        // of the next.
        fake.cue({{"raw", Json::array({c.raw})}});
        auto got = lastfm_signed_call("track.love", kSecret, {{"api_key", kKey}});
        if (c.message.empty()) {
            ASSERT_TRUE(got) << c.raw.dump();
            EXPECT_TRUE(got->is_array());
            // Success cases must leave here, because the checks below read error(), which a
            // successful result does not have.
            continue;
        }
        ASSERT_FALSE(got) << c.raw.dump();
        EXPECT_EQ(got.error().code, c.code) << c.raw.dump();
        // Only a part of the message is compared, so detail around the text, as in a parse error,
        // does not break the case.
        EXPECT_NE(got.error().message.find(c.message), std::string::npos) << got.error().message;
    }
    // Nothing is expected to listen on port 1, so the connection fails at once and there is no
    // answer to take a code from. This comes last because the address stays changed for the rest
    // of the test.
    set_service_address(Service::lastfm_api, "http://127.0.0.1:1/2.0/");
    auto offline = lastfm_signed_call("auth.getToken", kSecret, {{"api_key", kKey}});
    ASSERT_FALSE(offline);
    EXPECT_FALSE(offline.error().code);
    EXPECT_EQ(offline.error().message, "no connection");
}

// Queues answers for the metadata and user-data reads, used up one per request in the given order.
// The list is taken by value so that a missing status can be filled in as 200.
void cue_get(const FakeProcess& fake, std::vector<Json> answers) {
    Json list = Json::array();
    for (auto& a : answers) {
        if (!a.contains("status")) a["status"] = 200;
        list.push_back(a);
    }
    fake.cue({{"get", list}});
}

TEST_F(LastfmFake, MetadataQueriesCarryTheirPairsInOrder) {
    cue_get(fake, {{{"body", R"({"toptracks":{"track":[]}})"}}});
    ASSERT_TRUE(lastfm_top_tracks("  Sigur Rós ", 10));
    auto seen = fake.requests();
    ASSERT_EQ(seen.size(), 1u);
    // Compared as one raw string to fix both order and encoding: the artist is trimmed, the space
    // becomes '+', and "ó" becomes its two UTF-8 bytes. Unlike the signed call, the pairs are not
    // sorted.
    EXPECT_EQ(seen[0].raw_query,
              "method=artist.gettoptracks&artist=Sigur+R%C3%B3s&autocorrect=1&limit=10&api_key=" +
                  std::string(kKey) + "&format=json");
    cue_get(fake, {{{"body", "{}"}}});
    ASSERT_TRUE(lastfm_track_stats("A", "T", std::string_view("  me ")));
    // The optional user name is trimmed and goes last, even after the format.
    EXPECT_TRUE(fake.requests().back().raw_query.ends_with("&format=json&username=me"));
    cue_get(fake, {{{"body", "{}"}}});
    ASSERT_TRUE(lastfm_artist_info("A", ""));
    // An empty language is still sent as an empty pair and not left out.
    EXPECT_NE(fake.requests().back().raw_query.find("&lang=&"), std::string::npos);
    // Blank subjects and a zero limit send nothing.
    const auto before = fake.requests().size();
    // Nothing to ask is a success with an empty value, not an error: lists come back empty and the
    // inner optional is unset.
    EXPECT_TRUE(lastfm_top_tracks("   ", 10)->empty());
    EXPECT_TRUE(lastfm_top_tracks("A", 0)->empty());
    EXPECT_FALSE(*lastfm_artist_info(" \t", "en"));
    EXPECT_TRUE(lastfm_album_tags("A", " ").empty());
    EXPECT_EQ(fake.requests().size(), before);
}

TEST_F(LastfmFake, TopTracksSkipNamelessEntriesAndStopAtTheLimit) {
    Json tracks = Json::array();
    // Twelve entries with the second one nameless leave eleven usable ones. The skipped entry does
    // not use up the limit, so ten results run t0, t2 to t10, and t11 is cut off.
    for (int i = 0; i < 12; ++i)
        tracks.push_back({{"name", i == 1 ? "" : "t" + std::to_string(i)},
                          {"playcount", "1234"},
                          {"listeners", 7.5}});
    cue_get(fake, {{{"body", Json{{"toptracks", {{"track", tracks}}}}.dump()}}});
    auto got = lastfm_top_tracks("A", 10);
    ASSERT_TRUE(got) << got.error().message;
    ASSERT_EQ(got->size(), 10u);
    EXPECT_EQ(got->front().name, "t0");
    EXPECT_EQ((*got)[1].name, "t2");
    EXPECT_EQ(got->back().name, "t10");
    EXPECT_EQ(got->front().playcount, 1234u);
    // A fraction such as 7.5 is not a count and reads as 0, while the string "1234" above is
    // accepted.
    EXPECT_EQ(got->front().listeners, 0u);
}

TEST_F(LastfmFake, ErrorObjectsDecideByTheirCode) {
    // Error 6 means the subject was not found and becomes an empty success, whatever the status;
    // 10 and 29 are real failures. The string "6" ends in an empty result as well, and so does a
    // single object where a list of tracks belongs.
    const struct {
        int status;
        std::string body;
        std::string failure;  // empty: an empty or absent answer
    } cases[] = {
        {200, R"({"error":6,"message":"not found"})", ""},
        {404, R"({"error":6})", ""},
        {200, R"({"error":10,"message":"Invalid API key"})", "Invalid API key"},
        {200, R"({"error":29})", "unknown api error"},
        {200, R"({"error":"6"})", ""},
        {200, R"({"toptracks":{"track":{"name":"single object"}}})", ""},
    };
    for (const auto& c : cases) {
        // Three equal answers, one for each of the three look-ups below, so that all of them are
        // held to the same rule.
        cue_get(fake, {{{"status", c.status}, {"body", c.body}},
                       {{"status", c.status}, {"body", c.body}},
                       {{"status", c.status}, {"body", c.body}}});
        auto tracks = lastfm_top_tracks("A", 5);
        auto artist = lastfm_artist_info("A", "en");
        auto track = lastfm_track_stats("A", "T", std::nullopt);
        if (c.failure.empty()) {
            ASSERT_TRUE(tracks && artist && track) << c.body;
            EXPECT_TRUE(tracks->empty()) << c.body;
            // The outer result says that the exchange worked, the inner optional that nothing was
            // found.
            EXPECT_FALSE(*artist) << c.body;
            EXPECT_FALSE(*track) << c.body;
        } else {
            ASSERT_FALSE(tracks) << c.body;
            EXPECT_EQ(tracks.error().message, c.failure);
            EXPECT_EQ(artist.error().message, c.failure);
            EXPECT_EQ(track.error().message, c.failure);
        }
    }
    // Tag lists take only a successful exchange.
    cue_get(fake, {{{"status", 404}, {"body", R"({"album":{"tags":{"tag":[{"name":"rock"}]}}})"}}});
    // The body holds a readable tag, so the empty list can only come from the 404.
    EXPECT_TRUE(lastfm_album_tags("A", "B").empty());
    cue_get(
        fake,
        {{{"body", R"({"album":{"tags":{"tag":[{"name":"a"},{"name":""},{"name":"b"},{"name":"c"},)"
                   R"({"name":"d"},{"name":"e"},{"name":"f"}]}}})"}}});
    // Of seven entries one is nameless and is skipped without counting; of the six left the first
    // five are returned and "f" is dropped.
    EXPECT_EQ(lastfm_album_tags("A", "B"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

// Without a key nothing is asked and nothing is known: no failure a view
// would show and log at every look-up.
TEST_F(LastfmFake, WithoutAKeyTheLookupsFindNothingAndAskNothing) {
    // The settings and the built-in keys can each supply a key, so both are emptied.
    core::update_settings([](core::Settings& s) { s.accounts.lastfm.api_key.clear(); });
    auto keys = builtin_keys();
    const auto kept = keys;
    keys.lastfm_api_key.clear();
    set_builtin_keys(keys);
    const auto artist = lastfm_artist_info("A", "en");
    const auto track = lastfm_track_stats("A", "T", std::nullopt);
    // Restored before the first ASSERT, which returns from the test on failure and would otherwise
    // leave later tests without the built-in key.
    set_builtin_keys(kept);
    ASSERT_TRUE(artist) << artist.error().message;
    EXPECT_FALSE(*artist);
    ASSERT_TRUE(track) << track.error().message;
    EXPECT_FALSE(*track);
    EXPECT_TRUE(fake.requests().empty());
    // A blank subject is still nothing to look up, key or not.
    const auto blank = lastfm_artist_info("  ", "en");
    ASSERT_TRUE(blank);
    EXPECT_FALSE(*blank);
}

TEST_F(LastfmFake, ArtistTrackAndAlbumAnswersAreMappedLeniently) {
    // Four answers for the four calls below, in that order. The odd values are deliberate: padded
    // name, negative play count, blank tag, a lone object for the similar artists, and "userloved"
    // once as a string and once as a number.
    cue_get(
        fake,
        {{{"body",
           R"({"artist":{"name":" Björk ","url":"u","bio":{"content":"One.\n Two <b>x</b>"},)"
           R"("stats":{"listeners":"12","playcount":-3},"tags":{"tag":[{"name":"pop"},{"name":" "}]},)"
           R"("similar":{"artist":{"name":"single"}}}})"}},
         {{"body",
           R"({"track":{"name":"T","album":{"title":"Al"},"toptags":{"tag":[{"name":"x"}]},)"
           R"("userplaycount":"+7","userloved":"1"}})"}},
         {{"body", R"({"track":{"userloved":1}})"}},
         {{"body", R"({"album":{"name":"Al","artist":"Ar","image":[{"#text":"http://i/64s/a.png"},)"
                   R"({"#text":"http://i/300x300/a.png"},{"#text":""},{"#text":" "}]}})"}}});
    auto artist = lastfm_artist_info("Björk", "en");
    ASSERT_TRUE(artist && *artist);
    EXPECT_EQ((*artist)->name, "Björk");
    // Tags are stripped and the space after the line break goes, while the break itself stays.
    EXPECT_EQ((*artist)->bio, "One.\nTwo x");
    EXPECT_EQ((*artist)->listeners, 12u);
    EXPECT_EQ((*artist)->playcount, 0u);
    EXPECT_EQ((*artist)->tags, std::vector<std::string>{"pop"});
    EXPECT_TRUE((*artist)->similar.empty());
    auto track = lastfm_track_stats("A", "T", std::string_view("me"));
    ASSERT_TRUE(track && *track);
    EXPECT_EQ((*track)->album, "Al");
    EXPECT_EQ((*track)->tags_scope, "track");
    EXPECT_EQ((*track)->user_plays, 7u);
    EXPECT_TRUE((*track)->loved);
    auto numeric = lastfm_track_stats("A", "T", std::nullopt);
    ASSERT_TRUE(numeric && *numeric);
    // Only the string "1" marks a track as loved here; the number 1 does not. The play count is
    // missing from this answer and stays unset instead of becoming 0.
    EXPECT_FALSE((*numeric)->loved);
    EXPECT_FALSE((*numeric)->user_plays);
    TrackQuery q;
    q.artist = "Ar";
    // The query's title is what gets sent as the album name, as the last check of this test shows.
    q.title = "Al";
    auto art = lastfm_album_art(q);
    ASSERT_TRUE(art && art->size() == 1u);
    // Four images give one result: the blank ones are passed over and the last one with text
    // becomes the thumbnail. The full-size address is the same one with its size segment replaced
    // by "ar0".
    EXPECT_EQ(art->front().thumb_url, "http://i/300x300/a.png");
    EXPECT_EQ(art->front().image_url, "http://i/ar0/a.png");
    EXPECT_EQ(std::string(art->front().provider), "lastfm");
    EXPECT_NE(fake.requests().back().raw_query.find("&album=Al&"), std::string::npos);
}

TEST(LastfmText, CountsImagesAndBiographies) {
    // A string count is digits with at most one leading '+'. Spaces, a minus, a fraction, a lone
    // '+' and values beyond 64 bits, like the twenty nines, all read as 0, as do null and 7.5.
    const struct {
        Json value;
        std::uint64_t count;
    } counts[] = {{"1234", 1234}, {"+7", 7},  {" 7", 0},
                  {"-7", 0},      {"7.0", 0}, {7.5, 0},
                  {1234, 1234},   {"+", 0},   {"99999999999999999999", 0},
                  {nullptr, 0}};
    for (const auto& c : counts) {
        // Goes through text to turn the table's value into core::Json, the type read_count takes
        // by pointer; a string stays a string and a number a number.
        const core::Json v = core::Json::parse(c.value.dump());
        EXPECT_EQ(read_count(&v), c.count) << c.value.dump();
    }
    EXPECT_EQ(lastfm_full_size_image("http://x/i/u/300x300/a.png"), "http://x/i/u/ar0/a.png");
    // Every size segment is replaced, not just the first, and an address without one comes back
    // unchanged.
    EXPECT_EQ(lastfm_full_size_image("http://x/64s/mega/64s/a"), "http://x/ar0/mega/ar0/a");
    EXPECT_EQ(lastfm_full_size_image("http://x/plain/a.png"), "http://x/plain/a.png");

    // Covers the clean-up rules together: double spaces inside a line stay, three line breaks
    // shrink to two, leading spaces go, and the "Read more" link is cut with everything after it
    // and not counted as a link.
    const std::string bio =
        "First  line here.\n\n\n  Second <B>bold</B> with <a href=\"https://e.org/x\">the link</a> "
        "end.\n"
        "<a href=\"https://www.last.fm/music/X\">Read more on Last.fm</a>. User-contributed text "
        "is licensed.";
    auto [text, links] = clean_bio_html(bio);
    EXPECT_EQ(text, "First  line here.\n\nSecond bold with the link end.");
    ASSERT_EQ(links.size(), 1u);
    // Link positions are offsets into the cleaned text with the end exclusive: here 36 to 44, the
    // eight characters of "the link". Offsets into the HTML would point elsewhere.
    EXPECT_EQ(text.substr(links[0].start, links[0].end - links[0].start), "the link");
    EXPECT_EQ(links[0].url, "https://e.org/x");

    // Tag and attribute names match in any case and with either quote. An anchor without a target
    // keeps its text but gives no link. Entities are decoded once, so "&amp;amp;" becomes "&amp;",
    // and unknown ones stay. "Read more" is cut only when it is a whole link, not after a bare
    // '>'.
    const struct {
        std::string in, text;
        std::size_t links;
    } cases[] = {
        {"<A HREF='http://Up/Case'>up</A>", "up", 1},
        {"<a href=\"\">empty</a> and <a>none</a>", "empty and none", 0},
        {"a < b", "a < b", 0},
        {"&amp;amp; &lt;&gt; &copy; &quot;q&#39;", "&amp; <> &copy; \"q'", 0},
        {"kept whole >Read more on Last.fm</a>", "kept whole >Read more on Last.fm", 0},
        {"<>x<br/>y", "xy", 0},
    };
    for (const auto& c : cases) {
        auto [t, l] = clean_bio_html(c.in);
        EXPECT_EQ(t, c.text) << c.in;
        EXPECT_EQ(l.size(), c.links) << c.in;
    }
    auto [upper, upper_links] = clean_bio_html("<A HREF='http://Up/Case'>up</A>");
    // Matching ignores case, but the address itself keeps its capitals.
    EXPECT_EQ(upper_links.at(0).url, "http://Up/Case");
}

class LastfmUserData : public LastfmFake {
protected:
    void SetUp() override {
        // The override replaces the base version, so it has to be called for the address and key
        // to be set.
        LastfmFake::SetUp();
        // Records each wait in seconds instead of sleeping; otherwise a full round of retries
        // would take 1 + 4 + 15 = 20 seconds.
        set_retry_sleep([this](std::chrono::seconds s) { waits.push_back(s.count()); });
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture and must be replaced before the object is
        // destroyed. The real sleep goes back in.
        set_retry_sleep([](std::chrono::seconds s) { std::this_thread::sleep_for(s); });
    }
    std::vector<long> waits;
};

TEST_F(LastfmUserData, TemporaryErrorsAreRetriedThreeTimes) {
    const std::string busy = R"({"error":29,"message":"Rate limit exceeded"})";
    // Four answers for one first try and three retries; after the last one the service's own
    // message is returned.
    cue_get(fake, {{{"body", busy}}, {{"body", busy}}, {{"body", busy}}, {{"body", busy}}});
    auto got = loved_tracks_page(kKey, "me", 1);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "Rate limit exceeded");
    EXPECT_EQ(fake.requests().size(), 4u);
    EXPECT_EQ(waits, (std::vector<long>{1, 4, 15}));

    waits.clear();
    // Unlike in the signed call, a code given as a string counts here: "16" is temporary, so one
    // wait of a second follows and the second answer succeeds.
    cue_get(fake, {{{"body", R"({"error":"16"})"}}, {{"body", R"({"lovedtracks":{"track":[]}})"}}});
    ASSERT_TRUE(loved_tracks_page(kKey, "me", 1));
    EXPECT_EQ(waits, std::vector<long>{1});
    // Error 6 is not temporary, so the one queued answer is enough and the failure comes back
    // directly.
    cue_get(fake, {{{"body", R"({"error":6})"}}});
    EXPECT_EQ(loved_tracks_page(kKey, "me", 1).error().message, "unknown api error");
    cue_get(fake, {{{"body", R"({"nothing":1})"}}});
    EXPECT_EQ(top_tracks_page(kKey, "me", 1).error().message, "no toptracks in the response");
}

TEST_F(LastfmUserData, PagesAreReadLenientlyAndParametersClamped) {
    cue_get(fake,
            {{{"body", R"({"recenttracks":{"@attr":{"totalPages":"0","total":"x"},"track":)"
                       R"({"name":"Now","artist":{"#text":"A"},"album":{"#text":"Al"}}}})"}}});
    // Page 0 and limit 0 are raised to 1 and the negative start time to 0, as the sent parameters
    // show below.
    auto recent = recent_tracks_page(kKey, "me", 0, std::int64_t(-5), 0);
    ASSERT_TRUE(recent) << recent.error().message;
    // A single object in place of the list is read as one track. It has no date, so its play time
    // stays unset.
    ASSERT_EQ(recent->tracks.size(), 1u);
    EXPECT_FALSE(recent->tracks[0].played_at);
    EXPECT_EQ(recent->tracks[0].album, "Al");
    // At least one page is reported even for "0", and an unreadable total becomes 0.
    EXPECT_EQ(recent->total_pages, 1u);
    EXPECT_EQ(recent->total, 0u);
    const auto seen = fake.requests();  // a copy: a reference into it would dangle
    const auto& q = seen.back().query;
    EXPECT_EQ(SeenRequest::pair_value(q, "limit"), "1");
    EXPECT_EQ(SeenRequest::pair_value(q, "page"), "1");
    EXPECT_EQ(SeenRequest::pair_value(q, "from"), "0");
    EXPECT_EQ(fake.requests().back().raw_query.substr(0, 8),
              "api_key=");  // byte order of the names

    cue_get(fake, {{{"body", R"({"recenttracks":{"track":[]}})"}}});
    // The limit is capped at 200, and without a start time "from" is left out entirely.
    ASSERT_TRUE(recent_tracks_page(kKey, "me", 2, std::nullopt, 500));
    EXPECT_EQ(SeenRequest::pair_value(fake.requests().back().query, "limit"), "200");
    EXPECT_EQ(fake.requests().back().raw_query.find("from="), std::string::npos);

    // Two of the five entries survive: "c" with "+12" and its artist as a plain string, and "d"
    // with the number 3. Counts of "0", "1x" and true drop the entry instead of listing it with no
    // plays.
    cue_get(fake, {{{"body", R"({"toptracks":{"@attr":{"totalPages":3,"total":"600"},"track":[)"
                             R"({"name":"a","artist":{"name":"A"},"playcount":"0"},)"
                             R"({"name":"b","artist":{"name":"A"},"playcount":"1x"},)"
                             R"({"name":"c","artist":"A","playcount":"+12"},)"
                             R"({"name":"d","artist":{"name":"A"},"playcount":3},)"
                             R"({"name":"e","artist":{"name":"A"},"playcount":true}]}})"}}});
    auto top = top_tracks_page(kKey, "me", 1);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->tracks.size(), 2u);
    EXPECT_EQ(top->tracks[0].play_count, 12u);
    EXPECT_EQ(top->tracks[1].title, "d");
    EXPECT_EQ(top->total_pages, 3u);
    EXPECT_EQ(top->total, 600u);

    cue_get(fake, {{{"body", R"({"user":{"registered":{"unixtime":"1300000000"}}})"}},
                   {{"body", R"({"user":{"registered":0}})"}},
                   {{"body", R"({"user":{}})"}}});
    EXPECT_EQ(*account_registered(kKey, "me"), 1300000000u);
    // A time of 0 and a missing one both mean unknown: the call succeeds with an unset value.
    EXPECT_FALSE(*account_registered(kKey, "me"));
    EXPECT_FALSE(*account_registered(kKey, "me"));
}

}  // namespace
}  // namespace zyv::net
