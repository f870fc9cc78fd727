/*
 * Checks the text in which one process hands a launch to another, written by encode_launch and
 * read by decode_launch. Both return either a value or an error with a message, so each test
 * asserts success or failure before it looks inside. The writer has one compact form, compared
 * byte for byte and read back again; the reader takes more forms than that, but refuses missing,
 * repeated or mistyped fields.
 */
#include <gtest/gtest.h>

#include "app/startup/launch.h"

namespace zyv::startup {
namespace {

TEST(EncodeLaunch, CompactObjectInKeyOrderWithEscapes) {
    struct Case {
        Launch launch;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{false, {}}, R"({"enqueue":false,"files":[]})"},
        {{true, {"/m/a.flac", "/m/b c.mp3"}},
         R"({"enqueue":true,"files":["/m/a.flac","/m/b c.mp3"]})"},
        {{false, {"/m/\"q\"\\x\n\t\x01.ogg"}},
         R"({"enqueue":false,"files":["/m/\"q\"\\x\n\t\u0001.ogg"]})"},
        {{false, {"/m/Caf\xc3\xa9 \xe2\x99\xab.opus"}},
         "{\"enqueue\":false,\"files\":[\"/m/Caf\xc3\xa9 \xe2\x99\xab.opus\"]}"},
    };
    for (const auto& c : cases) {
        auto text = encode_launch(c.launch);
        ASSERT_TRUE(text) << text.error().message;
        EXPECT_EQ(*text, c.expected);
        auto back = decode_launch(*text);
        ASSERT_TRUE(back) << back.error().message;
        EXPECT_EQ(*back, c.launch);
    }
}

TEST(EncodeLaunch, RefusesPathsThatAreNotUtf8) {
    // A byte that never occurs in UTF-8, a lead byte without its continuation, a surrogate, an
    // overlong slash and a sequence cut short. The bad path comes second, so a good one before it
    // must not let the launch through.
    for (std::string bad :
         {"/m/\xff.mp3", "/m/\xc3(.mp3", "/m/\xed\xa0\x80.mp3", "/m/\xc0\xaf.mp3", "/m/\xe2\x82"}) {
        auto text = encode_launch({false, {"/fine.mp3", bad}});
        ASSERT_FALSE(text) << "accepted " << bad;
        EXPECT_EQ(text.error().message, "path contains invalid UTF-8 characters");
    }
}

TEST(DecodeLaunch, AcceptedForms) {
    struct Case {
        const char* text;
        Launch expected;
    };
    const std::vector<Case> cases = {
        {R"({"files":["/b"],"enqueue":true})", {true, {"/b"}}},
        {R"( { "enqueue" : false , "files" : [ "/a" , "/b" ] } )", {false, {"/a", "/b"}}},
        {R"({"enqueue":true,"extra":{"enqueue":1,"files":[{}]},"files":[],"x":[1,2]})", {true, {}}},
        {R"([true,["/q.flac"]])", {true, {"/q.flac"}}},
        {R"({"enqueue":false,"files":["\u00e9\ud83c\udfb5"]})",
         {false, {"\xc3\xa9\xf0\x9f\x8e\xb5"}}},
    };
    for (const auto& c : cases) {
        auto got = decode_launch(c.text);
        ASSERT_TRUE(got) << c.text << ": " << got.error().message;
        EXPECT_EQ(*got, c.expected) << c.text;
    }
}

TEST(DecodeLaunch, RefusedForms) {
    struct Case {
        const char* text;
        const char* error;  // exact text, or empty: any parser message
    };
    // An array must have exactly two elements, while an object may carry extra keys; text after a
    // complete object is refused too.
    const std::vector<Case> cases = {
        {R"({"files":[]})", "missing field `enqueue`"},
        {R"({"enqueue":true})", "missing field `files`"},
        {R"({"enqueue":true,"enqueue":false,"files":[]})", "duplicate field `enqueue`"},
        {R"({"enqueue":true,"files":[],"files":["/x"]})", "duplicate field `files`"},
        {R"({"enqueue":"yes","files":[]})", "invalid type: a string, expected a boolean"},
        {R"({"enqueue":false,"files":"/x"})", "invalid type: a string, expected a sequence"},
        {R"({"enqueue":false,"files":["/x",3]})", "invalid type: a number, expected a string"},
        {R"([true])", "invalid length 1, expected struct Launch with 2 elements"},
        {R"([true,[],1])", "invalid length 3, expected struct Launch with 2 elements"},
        {R"("files")", "invalid type: a string, expected struct Launch"},
        {"", ""},
        {R"({"enqueue":true,"files":[])", ""},
        {"{\"enqueue\":true,\"files\":[\"\xff\"]}", ""},
        {R"({"enqueue":true,"files":[]} trailing)", ""},
    };
    for (const auto& c : cases) {
        auto got = decode_launch(c.text);
        ASSERT_FALSE(got) << "accepted: " << c.text;
        if (*c.error)
            EXPECT_EQ(got.error().message, c.error) << c.text;
        else
            EXPECT_FALSE(got.error().message.empty()) << c.text;
    }
}

}  // namespace
}  // namespace zyv::startup
