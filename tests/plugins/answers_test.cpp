/*
 * Runs plugin answers, written as JSON text, through their decoders and compares the result with
 * "ok" or the exact error message. Two kinds of failure are pinned: a wrong shape, type or field
 * name begins with "malformed result: ", while a broken limit or rule has a message of its own.
 * The longer case lists sit in tables that go through outcome(); where decoded values matter, a
 * test calls the decoder itself. The tests share no state, so their order is free.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/base64.h"
#include "plugins/wire/content.h"
#include "plugins/wire/page.h"
#include "plugins/wire/stream_records.h"

namespace zyv::plugins {
namespace {

using core::Json;

// Success drops the decoded value, so a case ending in "ok" shows acceptance and nothing about the
// content. The text must be valid JSON, since it is parsed before the decoder is called.
template <class F>
std::string outcome(F decode, const std::string& text) {
    auto r = decode(Json::parse(text));
    return r ? std::string("ok") : r.error().message;
}

std::string entries(int n, const std::string& entry) {
    std::string out = "[";
    for (int k = 0; k < n; ++k) out += (k ? "," : "") + entry;
    return out + "]";
}

// Numbers the ids from 0 so that none is declared twice: 2 and "v" give v0 and v1. The prefix also
// picks the shape, as "f" adds the kind that a field carries and any other prefix leaves it out,
// as for views.
std::string list_of(int n, const std::string& prefix) {
    std::string out = "[";
    for (int k = 0; k < n; ++k)
        out += (k ? "," : "") + std::string(R"({"id":")") + prefix + std::to_string(k) + R"(","label":"L")" +
               (prefix == "f" ? R"(,"kind":"count")" : "") + "}";
    return out + "]";
}

TEST(Answers, PageDecodingAndChecks) {
    const std::string track = R"({"track":{"key":"k"}})";
    // Exactly at the limit: the second case uses it with 500 entries, 12 views and 4 fields to
    // show that each limit is inclusive, and later cases go one over.
    const std::string cursor4096 = std::string(4096, 'c');
    struct Case {
        std::string text;
        std::string want;
    };
    // A struct may also come as an array in field order: [[], "next"] fills entries and cursor and
    // leaves the rest at their defaults, but [] fails since entries has no default, and seven
    // elements are one too many. Numbers are not coerced, so 2024.0 is no u16. A view or a value
    // must name something the same page declares. A notice link needs http or https, a host and no
    // space.
    const Case cases[] = {
        {R"({"entries":[]})", "ok"},
        {"{\"entries\":" + entries(500, track) + ",\"cursor\":\"" + cursor4096 + "\",\"views\":" + list_of(12, "v") +
             ",\"view\":\"v3\",\"fields\":" + list_of(4, "f") + "}",
         "ok"},
        {"{\"entries\":" + entries(501, track) + "}", "entries holds more than 500 items"},
        {"{\"entries\":[],\"views\":" + list_of(13, "v") + "}", "a page offers more than 12 views"},
        {"{\"entries\":[],\"fields\":" + list_of(5, "f") + "}", "a page declares more than 4 fields"},
        {"{\"entries\":[],\"cursor\":\"" + cursor4096 + "c\"}", "cursor is longer than 4096 bytes"},
        {R"({"entries":[],"view":"a"})", "the page is view \"a\", which it doesn't offer"},
        {R"({"entries":[],"fields":[{"id":"plays","label":"P","kind":"count"},{"id":"plays","label":"Q","kind":"text"}]})",
         "field \"plays\" is declared twice"},
        {R"({"entries":[{"track":{"key":"k","values":{"plays":1}}}]})",
         "a value for field \"plays\", which the page doesn't declare"},
        {R"({"entries":[{"track":{"key":"k","values":{"plays":true}}}],"fields":[{"id":"plays","label":"P","kind":"count"}]})",
         "track value plays is neither a number nor a string"},
        {R"({"entries":[{"track":{}}]})", "a track has an empty key"},
        {R"({"entries":[{"node":{"title":"t"}}]})", "malformed result: missing field `id`"},
        {R"({"entries":[],"notice":{"text":"   "}})", "a notice has no text"},
        {R"({"entries":[],"notice":{"text":"n","link":{"url":"ftp://x"}}})", "a notice link isn't an http or https URL"},
        {R"({"entries":[],"notice":{"text":"n","link":{"url":"https://"}}})", "a notice link isn't an http or https URL"},
        {R"({"entries":[],"notice":{"text":"n","link":{"url":"https:///x"}}})", "a notice link isn't an http or https URL"},
        {R"({"entries":[],"notice":{"text":"n","link":{"url":"https://a b"}}})", "a notice link isn't an http or https URL"},
        {R"({"entries":[],"notice":{"text":"n","kind":{"setup":null},"link":{"url":"http://a"}}})", "ok"},
        {R"({"entries":[{"section":{"title":"s","layout":"grid"}}]})",
         "malformed result: unknown variant `grid`, expected `rows` or `tiles`"},
        {R"({"entries":[{"section":{"title":" "}}]})", "a section has no title"},
        {R"({"entries":["track"]})", "malformed result: invalid type: unit variant, expected newtype variant"},
        {R"({"entries":[{"node":{"id":"a","title":""},"track":{}}]})",
         "malformed result: invalid value: map, expected map with a single key"},
        {R"({"entries":[{"album":{}}]})", "malformed result: unknown variant `album`, expected one of `node`, `track`, `section`"},
        {R"({"entries":[{"track":{"key":"k","year":70000}}]})",
         "malformed result: invalid value: integer `70000`, expected u16"},
        {R"({"entries":[{"track":{"key":"k","year":2024.0}}]})",
         "malformed result: invalid type: floating point `2024.0`, expected u16"},
        {R"({"entries":[{"track":{"key":"k","duration_ms":5000000000}}]})",
         "malformed result: invalid value: integer `5000000000`, expected u32"},
        {R"({"entries":[{"track":{"key":"k","title":null}}]})", "malformed result: invalid type: null, expected a string"},
        {R"({"entries":[{"node":{"id":"a","title":"","kind":"Album"}}]})",
         "malformed result: unknown variant `Album`, expected one of `album`, `playlist`, `artist`, `folder`"},
        {R"({"entries":[{"track":{"key":"k","flags":)" + std::string(R"(["a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q"]}}]})"),
         "a row has more than 16 flags"},
        {R"({"entries":[{"track":{"key":"k","rating":5}}]})",
         "malformed result: unknown field `rating`, expected one of `key`, `title`, `artist`, `album_artist`, `album`, "
         "`genre`, `year`, `disc_no`, `track_no`, `duration_ms`, `codec`, `bitrate_kbps`, `live`, `values`, `go_to`, `flags`"},
        {R"({"entries":[],"extra":1})",
         "malformed result: unknown field `extra`, expected one of `entries`, `cursor`, `notice`, `views`, `view`, `fields`"},
        {"null", "malformed result: invalid type: null, expected struct Page"},
        {"{}", "malformed result: missing field `entries`"},
        {R"({"entries":null})", "malformed result: invalid type: null, expected a sequence"},
        {R"([[], "next"])", "ok"},
        {"[]", "malformed result: invalid length 0, expected struct Page with 6 elements"},
        {"[[],null,null,[],null,[],7]", "malformed result: invalid length 7, expected fewer elements in array"},
        {R"({"entries":[],"fields":[["a","b"]]})", "malformed result: invalid length 2, expected struct Field with 3 elements"},
        {R"({"entries":[{"track":{"key":"k","values":null}}]})", "malformed result: invalid type: null, expected a map"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(decode_page, c.text), c.want) << c.text.substr(0, 200);

    // 501 go-to artists with valid nodes fail the list limit under its name.
    std::string artists = "[";
    for (int k = 0; k < 501; ++k) artists += std::string(k ? "," : "") + R"({"id":"a","title":"t"})";
    artists += "]";
    EXPECT_EQ(outcome(decode_page, R"({"entries":[{"track":{"key":"k","go_to":{"artists":)" + artists + "}}}]}"),
              "go_to artists holds more than 500 items");
}

TEST(Answers, PageValuesKeepNameOrderAndDefaults) {
    auto page = decode_page(Json::parse(
        R"({"entries":[{"node":{"id":"n","title":"","values":{"b":1,"a":"x"},"kind":null}},{"section":{"title":"S"}},{"track":{"key":"k","flags":null}}],
            "fields":[{"id":"a","label":"A","kind":"text"},{"id":"b","label":"B","kind":"count"}]})"));
    ASSERT_TRUE(page) << page.error().message;
    const Node& node = std::get<Node>(page->entries[0].item);
    // The text gives b before a, so finding "a" first shows that the values are sorted by name,
    // whatever order the plugin sent.
    EXPECT_EQ(node.values.begin()->first, "a");
    // An explicit null counts as absent here, and for the track's flags below; the section, sent
    // without a layout, falls back to rows.
    EXPECT_FALSE(node.kind);
    EXPECT_EQ(std::get<Section>(page->entries[1].item).layout, Layout::rows);
    EXPECT_FALSE(std::get<Track>(page->entries[2].item).flags);
    EXPECT_EQ(node_kind_from_name("artist"), NodeKind::artist);
    EXPECT_FALSE(node_kind_from_name("Artist"));
}

TEST(Answers, RadioAndSyncPages) {
    // No field of a radio page is required, so both empty forms pass, unlike a page, which must
    // have entries.
    EXPECT_EQ(outcome(decode_radio_page, "{}"), "ok");
    EXPECT_EQ(outcome(decode_radio_page, "[]"), "ok");
    EXPECT_EQ(outcome(decode_radio_page, R"({"tracks":[{}]})"), "a track has an empty key");
    EXPECT_EQ(outcome(decode_sync_page, R"({"unchanged":true})"), "ok");
    // Tracks may be left out, as in the case above, but null is not taken for an empty list.
    EXPECT_EQ(outcome(decode_sync_page, R"({"tracks":null})"), "malformed result: invalid type: null, expected a sequence");
    EXPECT_EQ(outcome(decode_sync_page, R"({"token":")" + std::string(4097, 't') + "\"}"), "token is longer than 4096 bytes");
}

TEST(Answers, ContentActionAndJobAnswers) {
    std::string lyrics_max(kLyricsLimit, 'l');
    std::string flags500 = "{", flags501;
    for (int k = 0; k < 501; ++k) {
        // At k = 500 flags500 holds i0 to i499, so this copy must be taken before the next line
        // adds i500 to it as well. Its last item has an empty list, which still counts towards the
        // 500.
        if (k == 500) flags501 = flags500 + ",\"i500\":[]}";
        flags500 += std::string(k ? "," : "") + "\"i" + std::to_string(k) + "\":[\"f\"]";
    }
    // Cuts off the i500 that the final pass added and closes the object, leaving the 500 items
    // that are still allowed.
    flags500 = flags500.substr(0, flags500.rfind(",\"i500\"")) + "}";
    struct Case {
        // Each case carries its decoder, and std::function gives the differently typed lambdas one
        // type to fit in the array.
        std::function<std::string(const std::string&)> run;
        std::string text;
        std::string want;
    };
    auto link = [](const std::string& t) { return outcome(decode_link, t); };
    auto lyr = [](const std::string& t) { return outcome(decode_lyrics, t); };
    auto flags = [](const std::string& t) { return outcome(decode_flags_answer, t); };
    auto action = [](const std::string& t) { return outcome(decode_action_answer, t); };
    auto job = [](const std::string& t) { return outcome(decode_job_state, t); };
    auto open = [](const std::string& t) { return outcome(decode_open, t); };
    // Null is not treated alike: in a job state error accepts it but message does not. Progress is
    // not cross-checked, so 12 done of 10 passes. Link schemes match in lower case only. A reveal
    // path must start with a slash and may hold a space but no newline. Lyrics of exactly
    // kLyricsLimit bytes pass, while text of newlines alone is refused because having none is said
    // with null.
    const Case cases[] = {
        {link, R"({"url":"http://x"})", "ok"},
        {link, R"({"url":"http:/x"})", "a link isn't an http or https URL"},
        {link, R"({"url":"HTTP://x"})", "a link isn't an http or https URL"},
        {link, R"({"url":"mailto:a@b"})", "a link isn't an http or https URL"},
        {link, R"({"url":"http://a\tb"})", "a link isn't an http or https URL"},
        {link, R"({"url":"http:///x"})", "a link isn't an http or https URL"},
        {link, "{}", "malformed result: missing field `url`"},
        {link, "[]", "malformed result: invalid length 0, expected struct Link with 1 element"},
        {lyr, "{\"text\":\"" + lyrics_max + "\"}", "ok"},
        {lyr, "{\"text\":\"" + lyrics_max + "l\"}", "lyrics longer than 262144 bytes"},
        {lyr, R"({"text":"\n\n"})", "lyrics with no text; answer null for none"},
        {lyr, R"(["words"])", "ok"},
        {lyr, "[]", "malformed result: invalid length 0, expected struct LyricsAnswer with 2 elements"},
        {flags, "{\"flags\":" + flags500 + "}", "ok"},
        {flags, "{\"flags\":" + flags501 + "}", "flags name more than 500 items"},
        {flags, R"({"flags":{"i":["a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q"]}})",
         "a row has more than 16 flags"},
        {flags, R"({"flags":{"i":"a"}})", "malformed result: invalid type: string \"a\", expected a sequence"},
        {flags, R"({"flags":null})", "malformed result: invalid type: null, expected a map"},
        {flags, "null", "malformed result: invalid type: null, expected struct FlagsAnswer"},
        {action, R"({"job":""})", "job is empty"},
        {action, R"({"job":null})", "ok"},
        {action, R"({"message":"done"})", "ok"},
        {action, R"({"reveal":"rel/path"})", "reveal isn't an absolute path"},
        {action, R"({"reveal":""})", "reveal isn't an absolute path"},
        {action, R"({"reveal":"/a/b\n"})", "reveal isn't an absolute path"},
        {action, R"({"reveal":"/a b/c"})", "ok"},
        {action, R"({"link":"https://"})", "an outcome's link isn't an http or https URL"},
        {job, R"({"done":12,"total":10})", "ok"},
        {job, R"({"done":-1})", "malformed result: invalid value: integer `-1`, expected u64"},
        {job, R"({"done":1.5})", "malformed result: invalid type: floating point `1.5`, expected u64"},
        {job, R"({"message":null})", "malformed result: invalid type: null, expected a string"},
        {job, R"({"error":null})", "ok"},
        {job, R"({"x":1})",
         "malformed result: unknown field `x`, expected one of `done`, `total`, `text`, `finished`, `error`, `message`, "
         "`link`, `reveal`, `flags`"},
        {open, R"({"stream":"s","x":1})",
         "malformed result: unknown field `x`, expected one of `stream`, `hint`, `length`, `seekable`, `live`, "
         "`buffer`, `duration_ms`, `chapters`"},
        {open, R"({"stream":"","hint":")" + std::string(5000, 'h') + "\"}", "an open answered an empty stream id"},
        {open, R"({"stream":"s","buffer":"ahead","chapters":[{"start_ms":0,"title":"c"}]})", "ok"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(c.text), c.want) << c.text.substr(0, 200);

    // decode_cover leaves the data as text, and a second step turns it into bytes. "AAE=" holds
    // the 6-bit values 0, 0 and 4, whose first 16 bits are the bytes 0 and 1.
    auto cover = decode_cover(Json::parse(R"({"mime":"image/png","data":"AAE="})"));
    ASSERT_TRUE(cover);
    EXPECT_EQ(decode_cover_data(*cover).value(), (std::vector<std::uint8_t>{0, 1}));
    // The first lacks its padding and the second has a line break inside; both are refused. Only
    // the start of the message is compared, leaving the detail after it open.
    for (const char* bad : {"AAE", "AA\nE="}) {
        Cover c{"image/png", bad};
        EXPECT_TRUE(decode_cover_data(c).error().message.starts_with("cover data is not base64: ")) << bad;
    }
    auto job_state = decode_job_state(Json::parse(R"({"message":"m","link":"https://x","reveal":"/r"})"));
    ASSERT_TRUE(job_state);
    // The outcome takes message, link and reveal from the job state, in the field order of this
    // initialiser.
    EXPECT_EQ(job_outcome(*job_state), (Outcome{"m", "https://x", "/r"}));
}

TEST(Answers, ReadData) {
    std::string big(262145, 'x');
    Read read{base::base64_encode(big)};
    // The limit is on decoded bytes: 262,145 of them arrive as 349,528 base64 characters, and the
    // message gives the former. One byte more than asked is an error and is not cut off.
    EXPECT_EQ(decode_read_data(read, 262144).error().message, "a read answered 262145 bytes for 262144 asked");
    EXPECT_TRUE(decode_read_data(Read{"AAE"}, 10).error().message.starts_with("read data is not base64: "));
    EXPECT_EQ(decode_read_data(Read{""}, 10).value().size(), 0u);
}

}  // namespace
}  // namespace zyv::plugins
