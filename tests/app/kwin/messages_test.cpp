/*
 * Checks the text that passes between the application and the KWin script, with no window or bus
 * involved. Outgoing, json_float writes one number, command_json one command object and
 * commands_json the array of them. Incoming, parse_frame yields a Frame or an error with a
 * message, and parse_key turns a key string into a number. Outgoing text is compared exactly, so a
 * change of spacing or member order fails here.
 */
#include "app/integrations/kwin/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zyv::integrations::kwin {
namespace {

TEST(KwinMessages, FloatsAreShortestRoundTripTextWithAFraction) {
    // JSON has no infinity or NaN, so both become null. The largest float is 34028235 followed by
    // 31 zeros: the shortest digits that read back as the same float, not its exact value.
    const std::pair<float, const char*> cases[] = {
        {100.0f, "100.0"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {-7.0f, "-7.0"},
        {1920.0f, "1920.0"},
        {std::numeric_limits<float>::infinity(), "null"},
        {std::nanf(""), "null"},
        // Whole numbers of any size keep their digits; exponents lose "+" and zeros.
        {1e16f, "10000000000000000.0"},
        {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000.0"},
        {-0.0f, "-0.0"},
        {1e-7f, "1e-7"},
        {-2.5e-12f, "-2.5e-12"}};
    // Comparing text also catches a lost sign, since -0.0f equals 0.0f as a number.
    for (auto [value, text] : cases) EXPECT_EQ(json_float(value), text) << value;
}

TEST(KwinMessages, CommandsLeaveAbsentMembersOut) {
    using Op = KwinCommand::Op;
    // An empty optional is left out, while false is a value and is written. The tag goes out with
    // a bind only, so "ignored" must not appear.
    const std::pair<KwinCommand, const char*> cases[] = {
        {{Op::Bind, " [zyv:42]", "42", 100.0f, 12.5f, std::nullopt, std::nullopt, true},
         R"({"op":"bind","tag":" [zyv:42]","key":"42","x":100.0,"y":12.5,"above":true})"},
        {{Op::Bind, " [zyv:7]", "7", {}, {}, {}, {}, {}},
         R"({"op":"bind","tag":" [zyv:7]","key":"7"})"},
        {{Op::Place, "ignored", "7", {}, {}, {}, {}, {}}, R"({"op":"place","key":"7"})"},
        {{Op::Place, "", "7", {}, {}, {}, {}, false}, R"({"op":"place","key":"7","above":false})"},
        {{Op::Place, "", "7", 1.0f, 2.0f, 800.0f, 600.5f, {}},
         R"({"op":"place","key":"7","x":1.0,"y":2.0,"w":800.0,"h":600.5})"},
        {{Op::Place, "", "q\"\\", {}, {}, {}, {}, {}}, R"({"op":"place","key":"q\"\\"})"},
    };
    for (const auto& [command, json] : cases) EXPECT_EQ(command_json(command), json);
}

TEST(KwinMessages, CommandListIsOneCompactArrayInOrder) {
    using Op = KwinCommand::Op;
    EXPECT_EQ(commands_json({}), "[]");
    EXPECT_EQ(commands_json({{Op::Place, "", "1", {}, {}, {}, {}, true},
                             {Op::Place, "", "2", {}, {}, {}, {}, false}}),
              R"([{"op":"place","key":"1","above":true},{"op":"place","key":"2","above":false}])");
}

TEST(KwinMessages, ReadsFrameReports) {
    // Unknown members are skipped even when repeated, while a repeated known field is refused in
    // the next test.
    auto f = parse_frame(
        R"( {"key":"42","x":100.5,"y":-3,"above":true,"extra":[1],"extra":{"x":1,"x":2}} )");
    ASSERT_TRUE(f) << f.error().message;
    EXPECT_EQ(*f, (Frame{"42", 100.5f, -3.0f, true}));
}

TEST(KwinMessages, RefusesMalformedFrameReports) {
    // A null message marks text that is broken as JSON; there the wording is left open and only
    // has to be non-empty.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"key":"42","x":1,"y":2})", "missing field `above`"},
        {R"({"key":"42","x":1,"y":2,"above":1})", "invalid type for `above`: expected a boolean"},
        {R"({"key":42,"x":1,"y":2,"above":true})", "invalid type for `key`: expected a string"},
        {R"({"key":"42","x":"1","y":2,"above":true})", "invalid type for `x`: expected a number"},
        {R"({"key":"42","key":"43","x":1,"y":2,"above":true})", "duplicate field `key`"},
        {R"([1,2])", "invalid type: expected a frame object"},
        {R"({"key":"42","x":1,"y":2,"above":true} x)", nullptr},
        {R"({"key":"42",)", nullptr},
    };
    for (auto [text, message] : cases) {
        auto f = parse_frame(text);
        ASSERT_FALSE(f) << text;
        if (message) {
            EXPECT_EQ(f.error().message, message) << text;
        }
        EXPECT_FALSE(f.error().message.empty()) << text;
    }
}

TEST(KwinMessages, KeysAreUnsignedDecimals) {
    // The limit is 2^64 - 1; one more must be refused, not wrapped to 0.
    const std::pair<const char*, std::optional<unsigned long long>> cases[] = {
        {"42", 42ull},
        {"+42", 42ull},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-5", std::nullopt},
        {"4x", std::nullopt},
        {" 4", std::nullopt},
        {"++4", std::nullopt},
    };
    for (auto [text, value] : cases) EXPECT_EQ(parse_key(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace zyv::integrations::kwin
