// The Subsonic client: signing, envelopes and error codes, the readers of
// answers and the stored stream address, against the fake server (which
// checks every token and refuses a salt used twice).

#include <gtest/gtest.h>

#include "base/hash.h"
#include "net/fakes/fake_process.h"
#include "net/subsonic/client.h"
#include "net/subsonic/json_int.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using testing::fakes::SeenRequest;
using Json = nlohmann::json;

// The check that no request carries the password looks for its first word only: letters and digits
// pass through URL encoding unchanged, while the space would be encoded, so a search for the whole
// text could miss a leak.
constexpr char kPassword[] = "s3cret pass";

class SubsonicFake : public ::testing::Test {
protected:
    // Blanks around the address and the user name and two slashes after the address are put in on
    // purpose, so each test that uses this client also goes through the clean-up in
    // subsonic_client. The password is handed over as it is, since the token is computed from its
    // exact bytes.
    SubsonicClient client() const {
        return subsonic_client(" " + fake.url("") + "// ", " listener ", kPassword);
    }
    // gtest builds a new fixture object for each test, so cues and recorded requests start afresh
    // and a test may count its requests from zero.
    FakeProcess fake{"subsonic.py"};
};

TEST_F(SubsonicFake, PingSignsEachRequestWithAFreshSalt) {
    const auto c = client();
    EXPECT_EQ(c.server, fake.url(""));
    EXPECT_EQ(c.user, "listener");
    // Two rounds are the least that can show the salt changing, because the same client is used
    // for both and only the signing may differ.
    for (int i = 0; i < 2; ++i) {
        auto info = subsonic_ping(c);
        ASSERT_TRUE(info) << info.error().message;
        EXPECT_EQ(info->version, "1.16.1");
        EXPECT_EQ(info->type, "fake");
        EXPECT_TRUE(info->open_subsonic);
    }
    const auto seen = fake.requests();
    // An ASSERT, because the lines below index both requests and would read past the end if one
    // were not recorded.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/rest/ping.view");
    const auto salt = SeenRequest::pair_value(seen[0].query, "s");
    const auto token = SeenRequest::pair_value(seen[0].query, "t");
    EXPECT_EQ(salt.size(), 12u);
    // The token is the MD5 of the password followed directly by the salt, in hex. Here that hashes
    // 11 + 12 = 23 bytes, recomputed from the salt that was really sent.
    EXPECT_EQ(token, base::to_hex(base::md5(std::string(kPassword) + salt)));
    EXPECT_NE(SeenRequest::pair_value(seen[1].query, "s"), salt);
    for (const auto& r : seen) EXPECT_EQ(r.raw_query.find("s3cret"), std::string::npos);

    // This client differs from the fixture's in its password alone, so the refusal comes from the
    // token. The expected words are the ones the envelope test below ties to code 40.
    auto wrong = subsonic_ping(subsonic_client(fake.url(""), "listener", "nope"));
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().message, "check the username and password");
}

TEST_F(SubsonicFake, LibraryPlaylistsStationsAndCovers) {
    // Good entries are mixed with ones the readers must drop: a song whose id is one space, an
    // artist with an empty id and a station without a stream address. The playlist entry s9 names
    // no song of this library and is still expected back. Cover bytes are given as hex, so
    // "89504e47" stands for four bytes and "" for a cover of none.
    fake.cue({{"library",
               {{"artists",
                 {{{"id", "ar1"},
                   {"albums",
                    {{{"id", "al1"},
                      {"songs",
                       {{{"id", "s1"},
                         {"title", "One"},
                         {"artist", "Band"},
                         {"suffix", "FLAC"},
                         {"duration", 61},
                         {"coverArt", "c1"}},
                        {{"id", " "}, {"title", "no id"}}}}},
                     {{"id", "al2"}, {"songs", Json::array()}}}}},
                  {{"id", ""}}}},
                {"playlists", {{{"id", "p1"}, {"name", "Mix"}, {"entries", {"s1", "s9"}}}}},
                {"stations",
                 {{{"id", "st1"},
                   {"name", "Radio"},
                   {"streamUrl", "http://radio/1"},
                   {"homePageUrl", "http://r"}},
                  {{"id", "st2"}, {"name", "Silent"}}}},
                {"covers", {{"c1", "89504e47"}, {"empty", ""}}}}}});
    const auto c = client();
    auto artists = subsonic_call(c, "getArtists");
    ASSERT_TRUE(artists) << artists.error().message;
    // Two artists were cued, and the one with the empty id is left out.
    EXPECT_EQ(subsonic_index_artist_ids(*artists), (std::vector<std::string>{"ar1"}));
    auto artist = subsonic_call(c, "getArtist", {{"id", "ar1"}});
    ASSERT_TRUE(artist);
    EXPECT_EQ(subsonic_artist_album_ids(*artist), (std::vector<std::string>{"al1", "al2"}));
    auto album = subsonic_call(c, "getAlbum", {{"id", "al1"}});
    ASSERT_TRUE(album);
    auto songs = subsonic_album_songs(c, *album);
    // An id of one space counts as no id, so of the album's two songs just s1 comes back. The
    // fields of songs[0] are read next, hence the ASSERT.
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0].suffix, "flac");
    // The server counts in seconds and the song in milliseconds: 61 × 1000 = 61000.
    EXPECT_EQ(songs[0].duration_ms, 61000u);
    // The cue names no artist for the album itself, only Band on the song.
    EXPECT_EQ(songs[0].album_artist, "Band");
    // The two addresses can be equal only because the stored form holds no salt or token; a signed
    // one would differ from call to call.
    EXPECT_EQ(songs[0].stream_url, subsonic_stream_url(c, "s1"));

    auto lists = subsonic_playlists(c);
    ASSERT_TRUE(lists) << lists.error().message;
    ASSERT_EQ(lists->size(), 1u);
    EXPECT_EQ((*lists)[0].name, "Mix");
    EXPECT_EQ((*lists)[0].entry_ids, (std::vector<std::string>{"s1", "s9"}));
    auto stations = subsonic_radio_stations(c);
    ASSERT_TRUE(stations);
    // st2 has a name but nothing to play, so it is skipped without failing the call.
    ASSERT_EQ(stations->size(), 1u);
    EXPECT_EQ((*stations)[0].stream_url, "http://radio/1");
    EXPECT_EQ((*stations)[0].home_page, "http://r");

    EXPECT_EQ(subsonic_song_cover_id(c, "s1").value(), "c1");
    auto cover = subsonic_cover_art(c, "c1", 300);
    ASSERT_TRUE(cover) << cover.error().message;
    EXPECT_EQ(*cover, (std::vector<std::uint8_t>{0x89, 0x50, 0x4e, 0x47}));
    // The newest recorded request is the cover call just made, so the pixel size can be read from
    // its query.
    EXPECT_EQ(SeenRequest::pair_value(fake.requests().back().query, "size"), "300");
    // A cover of zero bytes is a success with an empty vector, unlike the unknown id below, which
    // is an error.
    auto empty = subsonic_cover_art(c, "empty", 300);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    auto missing = subsonic_cover_art(c, "nope", 300);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "not found on the server");

    // A playlist whose own call fails fails the whole list.
    fake.cue({{"library", {{"playlists", {{{"id", "p1"}}, {{"id", "p2"}}}}}},
              {"fail", {{"getPlaylist", {{"code", 70}, {"message", "gone"}}}}}});
    auto failed = subsonic_playlists(c);
    ASSERT_FALSE(failed);
    // Code 70 brings the client's own words; the server's message "gone" does not show.
    EXPECT_EQ(failed.error().message, "not found on the server");
    fake.cue({{"raw",
               {{"getCoverArt",
                 {{"type", "application/json"},
                  {"body", R"({"subsonic-response":{"status":"ok"}})"}}}}}});
    // The answer is a well-formed envelope with status ok, yet it is JSON where image bytes are
    // expected, so it must not be passed on as a cover.
    auto no_image = subsonic_cover_art(c, "c1", 300);
    ASSERT_FALSE(no_image);
    EXPECT_EQ(no_image.error().message, "server returned no image");
    // Here the HTTP status itself fails, so the error is worded from the number and the body
    // "busy" plays no part.
    fake.cue({{"raw", {{"ping", {{"status", 503}, {"body", "busy"}}}}}});
    EXPECT_EQ(subsonic_ping(c).error().message, "service returned 503");
}

TEST(SubsonicEnvelope, CodesMessagesAndShapes) {
    // The rows fix an order of choice. A known code wins over the server's message, as with 40 and
    // "Bad pw"; otherwise the trimmed message is used, and a blank or absent one gives the general
    // words. A code sent as text is not taken as a number, so "40" in quotes yields its message.
    // Only the status, trimmed, decides about failure: an error object beside "ok", or with no
    // status at all, still counts as success.
    const struct {
        std::string body;
        std::string error;  // empty: the object comes back
    } cases[] = {
        {R"({"subsonic-response":{"status":"failed","error":{"code":40,"message":"Bad pw"}}})",
         "check the username and password"},
        {R"({"subsonic-response":{"status":"failed","error":{"code":42}}})",
         "the server refused this way of signing in"},
        {R"({"subsonic-response":{"status":"failed","error":{"code":60}}})",
         "the server's trial has expired"},
        {R"({"subsonic-response":{"status":"failed","error":{"code":10}}})",
         "the server rejected the request as incomplete"},
        {R"({"subsonic-response":{"status":"failed","error":{"code":0,"message":" Odd "}}})",
         "Odd"},
        {R"({"subsonic-response":{"status":"failed","error":{"code":0,"message":""}}})",
         "the server returned an error"},
        {R"({"subsonic-response":{"status":"failed","error":{"code":"40","message":"text code"}}})",
         "text code"},
        {R"({"subsonic-response":{"status":" failed "}})", "the server returned an error"},
        {R"({"other":{}})", "unrecognized response"},
        {R"({"subsonic-response":{"error":{"code":40}}})", ""},
        {R"({"subsonic-response":{"status":"ok","error":{"code":40}}})", ""},
    };
    for (const auto& c : cases) {
        auto got = subsonic_envelope(c.body);
        if (c.error.empty()) {
            EXPECT_TRUE(got) << c.body;
        } else {
            ASSERT_FALSE(got) << c.body;
            EXPECT_EQ(got.error().message, c.error) << c.body;
        }
    }
    EXPECT_FALSE(subsonic_envelope("<xml/>"));
}

TEST(SubsonicSongs, FieldsOfAnAnswer) {
    const auto c = subsonic_client("https://music.example/", "a user", "pw");
    // No server is needed here: the answer is parsed from text whose values have the wrong type,
    // are padded or do not fit their fields.
    auto song = subsonic_song_from_json(c, core::Json::parse(R"({
        "id": " 7 ", "contentType": "audio/X-FLAC", "duration": 5000000, "year": "1999",
        "track": 70000, "discNumber": 2.9, "bitRate": -1, "size": 123})"));
    ASSERT_TRUE(song);
    EXPECT_EQ(song->id, "7");
    // With no suffix field, the part of contentType after the slash is taken and put in lower
    // case.
    EXPECT_EQ(song->suffix, "x-flac");
    // 5000000 s would be 5000000000 ms, more than 32 bits hold, so the value stops at the largest
    // one.
    EXPECT_EQ(song->duration_ms, 4294967295u);
    EXPECT_EQ(song->year, 1999);
    // Track and bit rate keep their low 16 bits instead of stopping at a limit: 70000 − 65536 =
    // 4464, and −1 becomes 0xFFFF.
    EXPECT_EQ(song->track, 4464);
    EXPECT_EQ(song->disc, 2);
    EXPECT_EQ(song->bit_rate, 0xFFFF);
    EXPECT_EQ(song->size, 123u);
    EXPECT_EQ(song->stream_url,
              "https://music.example/rest/stream.view?id=7&format=raw&v=1.16.1&c=zyv&u=a%20user");
    EXPECT_FALSE(subsonic_song_from_json(c, core::Json::parse(R"({"title":"x"})")));
    // A content type without a slash is used whole.
    EXPECT_EQ(
        subsonic_song_from_json(c, core::Json::parse(R"({"id":"1","contentType":"flac"})"))->suffix,
        "flac");
}

TEST(SubsonicKeys, SaltsTokensAndSourceKeys) {
    const std::string a = subsonic_salt(), b = subsonic_salt();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 12u);
    EXPECT_EQ(subsonic_token("pw", a).size(), 32u);
    EXPECT_EQ(subsonic_token("sesame", "c19b2d"),
              base::to_hex(base::md5(std::string("sesamec19b2d"))));
    const auto key = subsonic_source_key(subsonic_client("https://m.example", "me", "one"));
    EXPECT_TRUE(key.starts_with("subsonic:"));
    // Nine characters of prefix, then the first 16 of the 32 hex digits.
    EXPECT_EQ(key.size(), 9u + 16u);
    // The hash covers the server, a newline and the user. The password is left out, so the key
    // stays the same when it changes, as the comparison with "two" shows.
    EXPECT_EQ(key, "subsonic:" +
                       base::to_hex(base::md5(std::string("https://m.example\nme"))).substr(0, 16));
    EXPECT_EQ(key, subsonic_source_key(subsonic_client(" https://m.example/// ", " me ", "two")));
    EXPECT_NE(key, subsonic_source_key(subsonic_client("https://m.example", "you", "one")));
    const auto c = subsonic_client("https://m.example", "me", "one");
    const std::string stored = subsonic_stream_url(c, "9");
    const std::string first = subsonic_authorize_url(c, stored);
    // Signing only appends to the stored address, and with a new salt each time, so two signed
    // forms of one address differ.
    EXPECT_TRUE(first.starts_with(stored + "&t="));
    EXPECT_NE(first, subsonic_authorize_url(c, stored));
    EXPECT_EQ(stored.find("one"), std::string::npos);
    // é is two bytes in UTF-8 and each is escaped by itself, while ~ - . _ stay as they are.
    EXPECT_EQ(percent_encode("a b/é~-._"), "a%20b%2F%C3%A9~-._");
}

TEST(JsonInt, NumbersAndTexts) {
    // Numbers beyond the range stop at INT64_MAX and fractions are cut towards zero, so -2.9 gives
    // -2. Text must be a whole integer once blanks are trimmed, with an optional sign; text that
    // is out of range gives 0, not the limit. The smallest value is included because its magnitude
    // does not fit a positive int64.
    const core::Json v = core::Json::parse(R"({
        "int": -5, "big": 18446744073709551615, "frac": -2.9, "huge": 1e300, "text": " +42 ",
        "neg": "-7", "sign": "-", "empty": "", "junk": "4x", "over": "99999999999999999999",
        "min": "-9223372036854775808", "bool": true, "null": null})");
    const struct {
        const char* name;
        std::int64_t value;
    } cases[] = {
        {"int", -5},        {"big", INT64_MAX}, {"frac", -2}, {"huge", INT64_MAX}, {"text", 42},
        {"neg", -7},        {"sign", 0},        {"empty", 0}, {"junk", 0},         {"over", 0},
        {"min", INT64_MIN}, {"bool", 0},        {"null", 0},  {"missing", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(json_int(v, c.name), c.value) << c.name;
}

}  // namespace
}  // namespace zyv::net
