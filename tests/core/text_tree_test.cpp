// The JSON text parser under the record readers: number kinds, strings,
// positions and the errors of malformed text.
#include "core/json/text_tree.h"

#include <gtest/gtest.h>

namespace zyv::core {
namespace {

// Each row checks the kind the parser picks and the text the node writes back.
// 18446744073709551615 is the largest unsigned 64-bit value, so one more becomes Float and loses
// digits; -9223372036854775808 is the signed limit in the same way. "-0" stays Signed and prints
// "0", while the Float "-1e-400" keeps its sign as "-0.0".
TEST(TextTree, NumbersKeepTheirKind) {
    struct Case {
        const char* text;
        TextNode::Kind kind;
        const char* json;
    };
    const Case cases[] = {
        {"0", TextNode::Kind::Unsigned, "0"},
        {"18446744073709551615", TextNode::Kind::Unsigned, "18446744073709551615"},
        {"18446744073709551616", TextNode::Kind::Float, "1.8446744073709552e+19"},
        {"-1", TextNode::Kind::Signed, "-1"},
        {"-9223372036854775808", TextNode::Kind::Signed, "-9223372036854775808"},
        {"-9223372036854775809", TextNode::Kind::Float, "-9.223372036854776e+18"},
        {"-0", TextNode::Kind::Signed, "0"},
        {"3.0", TextNode::Kind::Float, "3.0"},
        {"1E2", TextNode::Kind::Float, "100.0"},
        {"5e-400", TextNode::Kind::Float, "0.0"},
        // Underflow in any spelling reads as zero; overflow stays an error.
        {"5E-400", TextNode::Kind::Float, "0.0"},
        {"-1e-400", TextNode::Kind::Float, "-0.0"},
    };
    // This is 1e-401 spelled without an exponent, far below the smallest double, so it covers the
    // underflow path that does not go through exponent handling.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    auto small = parse_text_tree(tiny);
    ASSERT_TRUE(small) << small.error().message;
    EXPECT_EQ(to_json(*small).dump(), "0.0");
    EXPECT_FALSE(parse_text_tree("1e400"));
    for (const auto& c : cases) {
        auto node = parse_text_tree(c.text);
        ASSERT_TRUE(node) << c.text << ": " << node.error().message;
        EXPECT_EQ(node->kind, c.kind) << c.text;
        EXPECT_EQ(to_json(*node).dump(), c.json) << c.text;
    }
}

TEST(TextTree, StringsDecodeEscapesAndRefuseBadUtf8) {
    // The raw string hands the parser the escapes themselves. The last two form a surrogate pair
    // that must join into the single code point U+1F3B5, four bytes in UTF-8, rather than two
    // separate characters.
    auto s = parse_text_tree(R"("a\"\\\/\b\f\n\r\t\u00e9\ud83c\udfb5")");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text, "a\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x8e\xb5");
    EXPECT_TRUE(parse_text_tree("\"\xe2\x82\xac\""));
    const std::pair<std::string, std::string> bad[] = {
        {"\"\xff\"", "invalid unicode code point at line 1 column 2"},
        {"\"\xc0\xaf\"", "invalid unicode code point at line 1 column 2"},
        {"\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 2"},
        {"\"a\nb\"",
         "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
        {R"("\x")", "invalid escape at line 1 column 3"},
        {R"("\udc00")", "lone leading surrogate in hex escape at line 1 column 7"},
        {"\"abc", "EOF while parsing a string at line 1 column 4"},
    };
    for (const auto& [text, error] : bad) {
        auto r = parse_text_tree(text);
        ASSERT_FALSE(r) << text;
        EXPECT_EQ(r.error().message, error) << text;
    }
}

TEST(TextTree, MalformedTextAndPositions) {
    // A column is the number of bytes read on the current line, so it names the offending byte
    // itself: in "[1,]" the bracket is byte 4. At the end of the text it is the length of the last
    // line, 3 for "nul".
    const std::pair<const char*, const char*> cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"  \n ", "EOF while parsing a value at line 2 column 1"},
        {"[1,]", "trailing comma at line 1 column 4"},
        {"{\"a\" 1}", "expected `:` at line 1 column 6"},
        {"{1: 2}", "key must be a string at line 1 column 2"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"01", "invalid number at line 1 column 2"},
        {"1.", "invalid number at line 1 column 2"},
        {"-", "EOF while parsing a value at line 1 column 1"},
        {"1e400", "number out of range at line 1 column 5"},
        {"nul", "EOF while parsing a value at line 1 column 3"},
        {"trux", "expected ident at line 1 column 4"},
        {"{}\n{}", "trailing characters at line 2 column 1"},
        {"[\n  {\"a\": 1,\n   \"b\": 2}\n] x", "trailing characters at line 4 column 3"},
    };
    for (const auto& [text, error] : cases) {
        auto r = parse_text_tree(text);
        ASSERT_FALSE(r) << text;
        EXPECT_EQ(r.error().message, error) << text;
    }
    // Positions point at the last byte of a token. The key ends at column 5 (two spaces and three
    // bytes of "a" with its quotes) and `true` ends at column 8 (four spaces and four letters).
    // key_end shares its index with items.
    auto ok = parse_text_tree("{\n  \"a\": [1,\n    true]\n}");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->key_end[0].line, 2u);
    EXPECT_EQ(ok->key_end[0].column, 5u);
    EXPECT_EQ(ok->items[0].items[1].end.line, 3u);
    EXPECT_EQ(ok->items[0].items[1].end.column, 8u);
}

}  // namespace
}  // namespace zyv::core
