/*
 * Pins the line format between host and plugins in both directions: what parse_answer_frame makes
 * of lines a plugin may send, and the exact bytes encode_request writes. Answers pass through
 * describe, which flattens the parsed variant into one string, so a table row can state a whole
 * outcome down to the error column. Lines that cannot be matched to a request become drops, while
 * a well-formed line with a usable id but contradictory content still fails its own request.
 */
#include <gtest/gtest.h>

#include <string>

#include "plugins/wire/frames.h"

namespace zyv::plugins {
namespace {

// "ok:<result json>", "fail:<id>:<text>" or "drop:<text>".
std::string describe(const std::string& line) {
    AnswerFrame frame = parse_answer_frame(line);
    // The drop case is tested first, because std::get on the next line throws when the variant
    // holds an UnroutableAnswer.
    if (auto* u = std::get_if<UnroutableAnswer>(&frame)) return "drop:" + u->text;
    auto& r = std::get<RoutedAnswer>(frame);
    if (r.outcome) return "ok:" + std::to_string(r.id) + ":" + core::dump_compact(*r.outcome);
    return "fail:" + std::to_string(r.id) + ":" + r.outcome.error().message;
}

TEST(Frames, AnswerLines) {
    struct Case {
        std::string line;
        std::string want;
    };
    // A null error or jsonrpc counts as absent, but a null result is still a result, so id 3
    // succeeds with null. Repeated fields are refused in the frame itself, yet inside a result the
    // later value wins. Columns count from 1: in the unknown `method` row, 25 is the closing quote
    // of that key.
    const Case cases[] = {
        {R"({"jsonrpc":"2.0","id":3,"result":null})", "ok:3:null"},
        {R"({"id":4,"result":{"a":[1]}})", "ok:4:{\"a\":[1]}"},
        {R"({"jsonrpc":null,"id":4,"result":1,"error":null})", "ok:4:1"},
        {R"({"jsonrpc":"2.1","id":3,"result":1})", "drop:jsonrpc is not \"2.0\""},
        {R"({"id":5,"error":null})", "fail:5:the plugin answered with neither a result nor an error"},
        {R"({"id":5})", "fail:5:the plugin answered with neither a result nor an error"},
        {R"({"id":5,"result":1,"error":{"code":1,"message":"m"}})", "fail:5:the plugin answered with a result and an error"},
        {R"({"id":6,"error":{"code":-32000,"message":"no such album","data":{"x":1}}})", "fail:6:no such album"},
        {R"({"id":"3","result":1})", "drop:an answer to id \"3\" the host never sent"},
        {R"({"id":-1,"result":1})", "drop:an answer to id -1 the host never sent"},
        {R"({"id":3.5,"result":1})", "drop:an answer to id 3.5 the host never sent"},
        {R"({"id":null,"result":1})", "drop:an answer to id null the host never sent"},
        {R"({"jsonrpc":"2.0","method":"x","params":{}})",
         "drop:unparseable frame: unknown field `method`, expected one of `jsonrpc`, `id`, `result`, `error` at line 1 "
         "column 25"},
        {R"({"id":1,"error":{"code":1,"message":"m","extra":1}})",
         "drop:unparseable frame: unknown field `extra`, expected one of `code`, `message`, `data` at line 1 column 47"},
        {R"({"id":1,"error":{"message":"m"}})", "drop:unparseable frame: missing field `code` at line 1 column 31"},
        {R"({"id":1,"id":2,"result":1})", "drop:unparseable frame: duplicate field `id` at line 1 column 12"},
        {R"({"id":1,"result":{"a":1,"a":2}})", "ok:1:{\"a\":2}"},
        {R"({"id":1,"result":1} {"id":2,"result":1})", "drop:unparseable frame: trailing characters at line 1 column 21"},
        {"   ", "drop:unparseable frame: EOF while parsing a value at line 1 column 3"},
        // The array form of the frame and of its error.
        {R"([null,7,1])", "ok:7:1"},
        {R"([])",
         "drop:unparseable frame: invalid length 0, expected struct Response with 4 elements at "
         "line 1 column 2"},
        {R"([null])",
         "drop:unparseable frame: invalid length 1, expected struct Response with 4 elements at "
         "line 1 column 6"},
        {R"({"id":1,"error":[1,"m"]})", "fail:1:m"},
        {R"({"id":1,"error":[1,"m",null,5]})",
         "drop:unparseable frame: invalid length 4, expected fewer elements in array at line 1 "
         "column 30"},
        {R"(["2.0",1,null,null,5])",
         "drop:unparseable frame: invalid length 5, expected fewer elements in array at line 1 "
         "column 21"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(c.line), c.want) << c.line;
}

TEST(Frames, NestingLimit) {
    // The frame object is a level too: 126 arrays make 127 levels and pass, 127 arrays make 128
    // and hit the limit.
    std::string deep = R"({"id":1,"result":)" + std::string(126, '[') + std::string(126, ']') + "}";
    EXPECT_TRUE(describe(deep).starts_with("ok:1:"));
    std::string deeper = R"({"id":1,"result":)" + std::string(127, '[') + std::string(127, ']') + "}";
    EXPECT_TRUE(describe(deeper).starts_with("drop:unparseable frame: recursion limit exceeded")) << describe(deeper);
}

TEST(Frames, LongErrorMessageIsCutAtACharacterBoundary) {
    std::string ascii(5000, 'a');
    auto f = parse_answer_frame(R"({"id":1,"error":{"code":1,"message":")" + ascii + "\"}}");
    EXPECT_EQ(std::get<RoutedAnswer>(f).outcome.error().message.size(), 4096u);
    // "é" is two bytes; starting at an odd offset puts byte 4096 inside one.
    std::string accented = "x";
    while (accented.size() < 5000) accented += "\xc3\xa9";
    // The x takes index 0 and the pairs start at odd indexes, so one pair covers 4095 and 4096.
    // Keeping 4096 bytes would leave half of it, hence 4095.
    f = parse_answer_frame(R"({"id":1,"error":{"code":1,"message":")" + accented + "\"}}");
    EXPECT_EQ(std::get<RoutedAnswer>(f).outcome.error().message, accented.substr(0, 4095));
}

TEST(Frames, RequestLines) {
    // Null params leave the member out, while the empty object below is written as {}.
    EXPECT_EQ(encode_request(1, "hello", core::Json()), "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"hello\"}\n");
    EXPECT_EQ(encode_request(18446744073709551615ull, "x", core::Json::object()),
              "{\"jsonrpc\":\"2.0\",\"id\":18446744073709551615,\"method\":\"x\",\"params\":{}}\n");
    // The newline in the text must come out escaped, since a raw one would end the line in the
    // middle of the request.
    EXPECT_EQ(encode_request(7, "source.search", core::Json{{"text", "a b\n"}}),
              "{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"source.search\",\"params\":{\"text\":\"a b\\n\"}}\n");
}

}  // namespace
}  // namespace zyv::plugins
