/*
 * Checks the text protocol without a socket, by calling the parsing and writing functions directly
 * and comparing their results with literal text. Request lines go through parse_request_frame,
 * which yields an id, a method and params or an error; answers and events come back out of the
 * writers as whole lines ending in a line feed. Most tests walk a table of cases and share no
 * state, so a new rule usually means a new row.
 */
#include "ipc/wire.h"

#include <gtest/gtest.h>

#include <string>

namespace zyv::ipc {
namespace {

// A missing id and missing params both show up as "null" here. The last three fields are not
// looked at when ok is false.
struct FrameCase {
    std::string line;
    bool ok;
    std::string id;      // compact JSON of the id when ok
    std::string method;  // when ok
    std::string params;  // compact JSON of the params when ok
};

// A frame is an object or an array of id, method and optional params. Unknown members and the
// value of "jsonrpc" are ignored. A repeated id or method refuses the frame, while inside params
// the last duplicate wins, so {"k":1,"k":2} reads as {"k":2}.
TEST(Wire, ParsesRequestFrames) {
    // The rows with a NUL byte pass their length, for example 14 bytes of JSON, the NUL and an x
    // for 16, because a string built from the bare literal would stop at the NUL.
    const FrameCase cases[] = {
        {R"({"jsonrpc":"2.0","id":1,"method":"transport.status"})", true, "1", "transport.status",
         "null"},
        {R"({"method":"hello","params":{"protocol":1}})", true, "null", "hello",
         R"({"protocol":1})"},
        {R"({"id":null,"method":"x"})", true, "null", "x", "null"},
        {R"({"id":{"b":1,"a":[2]},"method":"x"})", true, R"({"b":1,"a":[2]})", "x", "null"},
        {R"({"id":1.50,"method":"x"})", true, "1.5", "x", "null"},
        {R"({"jsonrpc":"1.0","id":3,"method":"hello","params":{"protocol":1}})", true, "3", "hello",
         R"({"protocol":1})"},
        {R"({"id":"a","method":"m","extra":[1,2]})", true, "\"a\"", "m", "null"},
        {R"([7,"queue.jump",{"id":2}])", true, "7", "queue.jump", R"({"id":2})"},
        {R"(["x","m"])", true, "\"x\"", "m", "null"},
        {"  {\"id\":1,\"method\":\"m\"} \r", true, "1", "m", "null"},
        {R"({"id":1,"method":"m","params":{"k":1,"k":2}})", true, "1", "m", R"({"k":2})"},
        // faults
        {R"({"id":1})", false, "", "", ""},
        {R"({"id":1,"method":5})", false, "", "", ""},
        {R"({"id":1,"method":"a","method":"b"})", false, "", "", ""},
        {R"({"id":1,"id":2,"method":"a"})", false, "", "", ""},
        {R"(["m"])", false, "", "", ""},
        {R"([1,"m",null,4])", false, "", "", ""},
        {R"([1,2])", false, "", "", ""},
        {R"("hello")", false, "", "", ""},
        {"42", false, "", "", ""},
        {R"({"method":"hello"} x)", false, "", "", ""},
        {"{\"method\":\"hello\"}\f", false, "", "", ""},
        {R"({"method":"hel)", false, "", "", ""},
        {"{\"method\":\"h\xff\"}", false, "", "", ""},
        {"{\"method\":\"a\"}{\"method\":\"b\"}", false, "", "", ""},
        // Nothing after a NUL byte is read over, and a byte-order mark is no blank.
        {std::string("{\"method\":\"a\"}\0x", 16), false, "", "", ""},
        {std::string("{\"method\":\"a\"}\0", 15), false, "", "", ""},
        {std::string("{\"method\":\"a\0b\"}", 16), false, "", "", ""},
        {"\xEF\xBB\xBF{\"method\":\"a\"}", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto frame = parse_request_frame(c.line);
        // ASSERT leaves the test at a mismatch, since the branches below read the value or the
        // error that this check has established.
        ASSERT_EQ(frame.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(dump_compact(frame->id), c.id);
            EXPECT_EQ(frame->method, c.method);
            EXPECT_EQ(dump_compact(frame->params), c.params);
        } else {
            // Valid JSON of the wrong shape, such as 42 or [1,2], gets the same code as broken
            // JSON.
            EXPECT_EQ(frame.error().code, kParseError);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(frame.error().message.rfind("parse error: ", 0), 0u) << frame.error().message;
        }
    }
}

// What a client sent as its id is what it gets back, so it can match the
// answer: integers digit for digit, other numbers and escaped texts in the
// writer's own notation.
TEST(Wire, AnswersEchoTheIdAsWritten) {
    struct Case {
        std::string line;
        std::string id;  // as written back
    };
    // Integers pass through at any length and -0 keeps its sign, but numbers with a fraction or
    // exponent are rewritten: 1E2 becomes 100.0. Blanks inside the id are dropped. Duplicate keys
    // in an id are both kept, unlike those in params.
    const Case cases[] = {
        {R"({"id":123456789012345678901234567890,"method":"m"})", "123456789012345678901234567890"},
        {R"({"id":-123456789012345678901234567890,"method":"m"})",
         "-123456789012345678901234567890"},
        {R"({"id":-0,"method":"m"})", "-0"},
        {R"({"id":18446744073709551615,"method":"m"})", "18446744073709551615"},
        {R"({"id":-9223372036854775808,"method":"m"})", "-9223372036854775808"},
        {R"({"id":1.50,"method":"m"})", "1.5"},
        {R"({"id":1E2,"method":"m"})", "100.0"},
        {R"({"method":"m"})", "null"},
        {R"({"id": [ 1 , {"a" : -0, "b":[[],{}]}, "t", true, null ] ,"method":"m"})",
         R"([1,{"a":-0,"b":[[],{}]},"t",true,null])"},
        {R"({"id":{"k":1,"k":99999999999999999999},"method":"m"})",
         R"({"k":1,"k":99999999999999999999})"},
        {R"({"id":"\u00e9\/x","method":"m"})", "\"\xc3\xa9/x\""},
        {"{\"id\":\"d\xc3\xa9j\xc3\xa0\",\"method\":\"m\"}", "\"d\xc3\xa9j\xc3\xa0\""},
        {R"({"id":"a\\b\"c","method":"m"})", R"("a\\b\"c")"},
        {R"([99999999999999999999,"m",{"x":-0}])", "99999999999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto frame = parse_request_frame(c.line);
        ASSERT_TRUE(frame.has_value()) << frame.error().message;
        // The answer is built from id_text, not from the parsed id, as this is the form that must
        // keep every digit and duplicate key.
        EXPECT_EQ(write_response_text(frame->id_text, IpcAnswer(Json(nullptr))),
                  "{\"jsonrpc\":\"2.0\",\"id\":" + c.id + ",\"result\":null}\n");
    }
}

// Half of a pair (JavaScript sends one for half an emoji) is read as U+FFFD,
// as JSON readers do; whole pairs and other escapes stay as they are.
TEST(Wire, LoneSurrogatesReadAsReplacementCharacters) {
    // The UTF-8 bytes of U+FFFD.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string value;  // the string read
    };
    const Case cases[] = {
        {R"("a\ud800b")", "a" + fffd + "b"},
        {R"("\uDBFF")", fffd},
        {R"("\udc00x")", fffd + "x"},
        {R"("\ud800\ud800\udc00")", fffd + "\xF0\x90\x80\x80"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\ud83d\n")", fffd + "\n"},
        {R"("\\ud800")", "\\ud800"},
        {R"("\u00e9\"\ud800")", "\xC3\xA9\"" + fffd},
        {R"("\u20ac")", "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        auto value = parse_json(c.text);
        ASSERT_TRUE(value.has_value()) << c.text << ": " << value.error().message;
        EXPECT_EQ(value->get<std::string>(), c.value) << c.text;
    }
    // Inside a frame too: the request is answered, not refused.
    auto frame = parse_request_frame(R"({"id":7,"method":"m","params":{"q":"\ud800"}})");
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->params["q"], fffd);
    // A surrogate escape outside a string is still no JSON.
    EXPECT_FALSE(parse_json(R"({"a":1} \ud800)").has_value());
}

TEST(Wire, NestingLimitIs128Levels) {
    // The outer object is one level, so depth - 1 arrays make up the rest: nested(128) is the
    // object and 127 arrays.
    auto nested = [](int depth) {
        return "{\"method\":\"m\",\"params\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(parse_request_frame(nested(128)).has_value());
    EXPECT_FALSE(parse_request_frame(nested(129)).has_value());
}

// Blank here is not the same as blank to the JSON parser: a form feed counts as blank on a line of
// its own, yet the same byte after a frame makes it a parse error. The vertical tab is not blank,
// although C's isspace accepts it.
TEST(Wire, BlankLinesAreOnlyAsciiWhitespace) {
    EXPECT_TRUE(is_blank_line(""));
    EXPECT_TRUE(is_blank_line("\r"));
    EXPECT_TRUE(is_blank_line("  \f \t\f"));
    EXPECT_FALSE(is_blank_line(" x "));
    EXPECT_FALSE(is_blank_line("\v"));
}

TEST(Wire, WritesAnswerAndEventLinesInKeyOrder) {
    Json result = Json::object();
    result["zeta"] = 1;
    result["alpha"] = nullptr;
    // Members come out in the order they were added; sorted keys would put alpha before zeta.
    EXPECT_EQ(write_response(Json(7), IpcAnswer(result)),
              "{\"jsonrpc\":\"2.0\",\"id\":7,\"result\":{\"zeta\":1,\"alpha\":null}}\n");
    // A null result is still written out, so the line always has a result or an error for the
    // client to find.
    EXPECT_EQ(write_response(Json(nullptr), IpcAnswer(Json(nullptr))),
              "{\"jsonrpc\":\"2.0\",\"id\":null,\"result\":null}\n");
    EXPECT_EQ(write_response(Json("a"), answer_error(handshake_required())),
              "{\"jsonrpc\":\"2.0\",\"id\":\"a\",\"error\":{\"code\":-32001,\"message\":"
              "\"handshake required: call hello first\"}}\n");
    EXPECT_EQ(write_event("event.queue", Json(nullptr)),
              "{\"jsonrpc\":\"2.0\",\"method\":\"event.queue\",\"params\":null}\n");
    EXPECT_EQ(write_response(Json(1), IpcAnswer(Json("d\xc3\xa9j\xc3\xa0"))),
              "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":\"d\xc3\xa9j\xc3\xa0\"}\n");
}

// answer_hello takes the params as text, which lets it tell 1 from 1.0 and name a number too large
// for 64 bits digit for digit.
TEST(Wire, HelloChecksItsProtocol) {
    struct Case {
        std::string params;
        std::int64_t code;  // 0: accepted
        std::string message;
    };
    const std::string usage = "invalid params: hello takes {\"protocol\": <number>}";
    // Only a number written as an integer counts, so 1.0 and 1e0 are invalid params although they
    // equal 1. Negative numbers are invalid too, except -0, which is read as an integer and
    // refused as an unsupported protocol. Extra members are ignored, and of two protocols the last
    // decides, so 2 followed by 1 is accepted.
    const Case cases[] = {
        {R"({"protocol":1})", 0, ""},
        {R"({"protocol":1,"client":"x"})", 0, ""},
        {R"({"protocol":1.0})", kInvalidParams, usage},
        {R"({"protocol":1e0})", kInvalidParams, usage},
        {R"({"protocol":-1})", kInvalidParams, usage},
        {R"({"protocol":"1"})", kInvalidParams, usage},
        {R"({})", kInvalidParams, usage},
        {R"([1])", kInvalidParams, usage},
        {"null", kInvalidParams, usage},
        {R"({"protocol":2})", kUnsupportedProtocol, "unsupported protocol 2: this zyv speaks 1"},
        {R"({"protocol":7})", kUnsupportedProtocol, "unsupported protocol 7: this zyv speaks 1"},
        {R"({"protocol":0})", kUnsupportedProtocol, "unsupported protocol 0: this zyv speaks 1"},
        // Beyond 64 bits is still an integer, named as written.
        {R"({"protocol":99999999999999999999})", kUnsupportedProtocol,
         "unsupported protocol 99999999999999999999: this zyv speaks 1"},
        {R"({"protocol":-0})", kUnsupportedProtocol, "unsupported protocol -0: this zyv speaks 1"},
        {R"({"protocol":-99999999999999999999})", kInvalidParams, usage},
        {R"({"protocol":1e30})", kInvalidParams, usage},
        {R"({"protocol":2,"protocol":1})", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        auto answer = answer_hello(c.params);
        if (c.code == 0) {
            ASSERT_TRUE(answer.has_value());
            // The version is a literal here and in the socat test, so both must change together
            // with what hello reports.
            EXPECT_EQ(dump_compact(*answer), R"({"name":"zyv","version":"1.32.0","protocol":1})");
        } else {
            ASSERT_FALSE(answer.has_value());
            EXPECT_EQ(answer.error(), (RpcError{c.code, c.message}));
        }
    }
}

// The codes are spelled as numbers, so changing a constant cannot go unnoticed. Three constructors
// share -32000, which leaves a client only the message to tell them apart.
TEST(Wire, ErrorConstructorsCarryTheirCodes) {
    EXPECT_EQ(method_not_found("Transport.status"), (RpcError{-32601, "method not found: Transport.status"}));
    EXPECT_EQ(method_not_found(""), (RpcError{-32601, "method not found: "}));
    EXPECT_EQ(invalid_params("jump takes {\"id\"}"), (RpcError{-32602, "invalid params: jump takes {\"id\"}"}));
    EXPECT_EQ(frame_too_long(), (RpcError{-32600, "invalid request: frame too long"}));
    EXPECT_EQ(no_answer_in_time(), (RpcError{-32003, "no answer from the app in time"}));
    EXPECT_EQ(shutting_down(), (RpcError{-32000, "zyv is shutting down"}));
    EXPECT_EQ(dropped_unanswered(), (RpcError{-32000, "request dropped unanswered"}));
    // The app's text is passed on bare, with no prefix like the one invalid_params adds.
    EXPECT_EQ(app_error("nothing is playing"), (RpcError{-32000, "nothing is playing"}));
}

}  // namespace
}  // namespace zyv::ipc
