/*
 * Checks how search text becomes query terms, one stage at a time: splitting into tokens, reading
 * a term from a token, and parsing a number condition. Tables pair each input with its expected
 * result, and the failing input is printed. A cursor holds the tokens and the position of the next
 * one, so successive parse calls on the same cursor walk through the query. Input that fits no
 * field syntax mostly stays as plain text rather than being rejected.
 */
#include "library/projection/query_terms.h"

#include <gtest/gtest.h>

namespace zyv::library {
namespace {

// An empty `expected` means the token yields no term at all, which differs from a term that
// searches for the token's literal text.
struct TermCase {
    const char* token;
    std::optional<QueryTerm> expected;
};

// The defaults describe a text term: no comparison and number 0. Pass `text` already folded, since
// it is compared with the parser's output: "Beyoncé" must be given as "beyonce".
QueryTerm term(std::string text, TermMode mode, std::optional<TermField> field,
               std::optional<Comparison> cmp = std::nullopt, std::int64_t number = 0) {
    QueryTerm t;
    t.text = std::move(text);
    t.mode = mode;
    t.field = field;
    t.comparison = cmp;
    t.number = number;
    return t;
}

// With a single token there is nothing to skip ahead to, so an empty result can only come from
// that token.
std::optional<QueryTerm> one_token(std::string token) {
    TokenCursor cursor{{std::move(token)}, 0};
    return parse_query_term(cursor);
}

TEST(QueryTerms, OneTokenBecomesTheRightTerm) {
    using enum TermMode;
    // Near misses sit side by side. "-genre" asks for an empty field, but "-codec" keeps its dash
    // as text. "artist:" gives nothing, while "rating:" without a number becomes text. Only the
    // first colon splits, so "title:a:b" searches titles for "a:b". Quotes around a whole token
    // switch off its field; quotes after the colon only group the value.
    const TermCase cases[] = {
        {"artist:sundays", term("sundays", Include, TermField::Artist)},
        {"ARTIST:Sundays", term("sundays", Include, TermField::Artist)},
        {"title:a:b", term("a:b", Include, TermField::Title)},
        {"-genre:rock", term("rock", Exclude, TermField::Genre)},
        {"-genre", term("", Empty, TermField::Genre)},
        {"-Genre", term("", Empty, TermField::Genre)},
        {"-rating", term("", Empty, TermField::Rating)},
        {"-folder", term("-folder", Include, std::nullopt)},
        {"-codec", term("-codec", Include, std::nullopt)},
        {"-source", term("-source", Include, std::nullopt)},
        {"-added", term("-added", Include, std::nullopt)},
        {"-sundays", term("-sundays", Include, std::nullopt)},
        {"-", term("-", Include, std::nullopt)},
        {"artist:", std::nullopt},
        {"-artist:", std::nullopt},
        {"rating:", term("rating:", Include, std::nullopt)},
        {"rating:abc", term("rating:abc", Include, std::nullopt)},
        {"plays:+3", term("plays:+3", Include, std::nullopt)},
        {"plays:-3", term("plays:-3", Include, std::nullopt)},
        {"added:30dd", term("added:30dd", Include, std::nullopt)},
        {"rating:>=4", term(">=4", Include, TermField::Rating, Comparison::GreaterOrEqual, 4)},
        {"rating:4", term("4", Include, TermField::Rating, Comparison::Equal, 4)},
        {"rating:=4", term("=4", Include, TermField::Rating, Comparison::Equal, 4)},
        {"added:<30d", term("<30d", Include, TermField::Added, Comparison::Less, 30)},
        {"plays:\"> 10\"", term("> 10", Include, TermField::Plays, Comparison::Greater, 10)},
        {"\"artist:xyz\"", term("artist:xyz", Include, std::nullopt)},
        {"artist:\"xyz gold\"", term("xyz gold", Include, TermField::Artist)},
        {":abc", term(":abc", Include, std::nullopt)},
        {"foo:bar", term("foo:bar", Include, std::nullopt)},
        {"\"\"", std::nullopt},
        {"Beyoncé", term("beyonce", Include, std::nullopt)},
        {"Year:199", term("199", Include, TermField::Year)},
        {"plays:99999999999999999999", term("plays:99999999999999999999", Include, std::nullopt)},
    };
    for (const auto& c : cases) EXPECT_EQ(one_token(c.token), c.expected) << c.token;
}

TEST(QueryTerms, CursorSkipsTokensWithoutTermsAndKeepsOrder) {
    TokenCursor cursor{{"artist:", "\"\"", "wall", "-genre"}, 0};
    auto first = parse_query_term(cursor);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "wall");
    // Tokens 0 and 1 give no term and token 2 is "wall", so the cursor rests one past it, at 3.
    EXPECT_EQ(cursor.next, 3u);
    auto second = parse_query_term(cursor);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->mode, TermMode::Empty);
    EXPECT_FALSE(parse_query_term(cursor));
}

TEST(QueryTerms, TokenizerSplitsOnWhiteSpaceOutsideQuotes) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    // Quotes stay in the tokens because the term parser still needs them to tell quoted text from
    // a field. The ideographic and no-break spaces separate tokens just as ASCII ones do.
    const Case cases[] = {
        {"\"pink floyd\" wall", {"\"pink floyd\"", "wall"}},
        {"  a\tb\u3000c ", {"a", "b", "c"}},
        {"artist:\"xyz gold\"", {"artist:\"xyz gold\""}},
        {"", {}},
        {" \u00a0 ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_query_tokens(c.text), c.tokens) << c.text;

    const auto terms = tokenize_query("\"pink floyd\" wall");
    // Stops the test before the indexing below if a term is missing.
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].text, "pink floyd");
    EXPECT_EQ(terms[1].text, "wall");
    EXPECT_TRUE(tokenize_query("\"\"").empty());
}

TEST(QueryTerms, NumberConditions) {
    struct Case {
        const char* value;
        std::optional<std::pair<Comparison, std::int64_t>> expected;
    };
    // A number may end in one "d" but takes no sign. The last two rows straddle the 64-bit limit:
    // the maximum is accepted, and one more is refused rather than wrapped.
    const Case cases[] = {
        {"<30d", std::pair{Comparison::Less, 30}},
        {">=10", std::pair{Comparison::GreaterOrEqual, 10}},
        {"<= 5", std::pair{Comparison::LessOrEqual, 5}},
        {" 4 ", std::pair{Comparison::Equal, 4}},
        {"-1", std::nullopt},
        {"+3", std::nullopt},
        {"d", std::nullopt},
        {"", std::nullopt},
        {"9223372036854775807", std::pair{Comparison::Equal, INT64_MAX}},
        {"9223372036854775808", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = parse_number_condition(c.value);
        // Presence is compared first and ends the test on a mismatch, so `c.expected` is known to
        // hold a value when it is dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.value;
        if (got) {
            EXPECT_EQ(got->comparison, c.expected->first) << c.value;
            EXPECT_EQ(got->number, c.expected->second) << c.value;
        }
    }
}

}  // namespace
}  // namespace zyv::library
