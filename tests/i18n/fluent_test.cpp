#include "i18n/fluent/bundle.h"
#include "i18n/fluent/parser.h"

#include <gtest/gtest.h>

#include "support/comma_locale.h"

namespace zyv::i18n::fluent {
namespace {

std::string plural_en(double x) {
    return x == 1.0 ? "one" : "other";
}

struct Fixture {
    Bundle bundle{nullptr, plural_en};
    std::vector<ParseError> errors;
    explicit Fixture(std::string_view src) {
        auto r = parse(src);
        errors = r.errors;
        bundle.add_resource(std::move(r));
    }
    std::string text(std::string_view key, const Args& args = {},
                     std::vector<std::string>* errs = nullptr) {
        auto dot = key.find('.');
        const Message* m = bundle.message(key.substr(0, dot));
        if (!m) return "<absent>";
        const Pattern* p =
            find_pattern(*m, dot == std::string_view::npos ? "" : key.substr(dot + 1));
        if (!p) return "<no pattern>";
        std::vector<std::string> local;
        return bundle.format(*p, &args, errs ? *errs : local);
    }
};

struct TextCase {
    const char* source;
    const char* key;
    const char* expected;
};

TEST(FluentPatterns, TextLayout) {
    const TextCase cases[] = {
        {"a = Hello\n", "a", "Hello"},
        {"a =    Hello   \n", "a", "Hello"},
        {"a =\n    Block text\n", "a", "Block text"},
        {"a = First\n    second\n", "a", "First\nsecond"},
        {"a = First\n      deeper\n    common\n", "a", "First\n  deeper\ncommon"},
        {"a = One\n\n    after blank\n", "a", "One\n\nafter blank"},
        {"a = Trailing\n\n\nb = B\n", "b", "B"},
        {"a = Brace {\"{\"} and quote {\"\\\"\"}\n", "a", "Brace { and quote \""},
        {"a = Escapes {\"\\u00E9\\U01F600\"}\n", "a", "Escapes é😀"},
        {"a = CRLF line\r\nb = next\r\n", "a", "CRLF line"},
        {"a = Literal {42} and {-1.5}\n", "a", "Literal 42 and -1.5"},
        {"a = Nested {{\"x\"}}\n", "a", "Nested x"},
        {"a = A\n    .description = Row text\n", "a.description", "Row text"},
        {"b = Bee\na = See { b }\n", "a", "See Bee"},
        {"b = Bee\n    .attr = Attr\na = { b.attr }!\n", "a", "Attr!"},
        {"-brand = Zyv\na = Use { -brand }\n", "a", "Use Zyv"},
        {"a = Dot in text. *stars* [brackets]\n", "a", "Dot in text. *stars* [brackets]"},
    };
    for (const auto& c : cases) {
        Fixture f(c.source);
        EXPECT_TRUE(f.errors.empty()) << c.source;
        EXPECT_EQ(f.text(c.key), c.expected) << c.source;
    }
}

TEST(FluentPatterns, SelectOnPluralAndText) {
    Fixture f(
        "n = { $count ->\n"
        "    [0] none\n"
        "    [one] one item\n"
        "   *[other] { $count } items\n"
        "}\n"
        "g = { $kind ->\n"
        "    [dog] Woof\n"
        "   *[other] ?\n"
        "  }\n");
    ASSERT_TRUE(f.errors.empty());
    EXPECT_EQ(f.text("n", {{"count", std::int64_t{0}}}), "none");
    EXPECT_EQ(f.text("n", {{"count", std::int64_t{1}}}), "one item");
    EXPECT_EQ(f.text("n", {{"count", 2.5}}), "2.5 items");
    EXPECT_EQ(f.text("g", {{"kind", std::string("dog")}}), "Woof");
    EXPECT_EQ(f.text("g", {{"kind", std::string("cat")}}), "?");
    std::vector<std::string> errs;
    EXPECT_EQ(f.text("n", {}, &errs), "{$count} items");
    EXPECT_FALSE(errs.empty());
}

TEST(FluentPatterns, NumberLiteralsKeepTheirPointUnderACommaDecimalLocale) {
    // The program runs under the user's LC_NUMERIC; the catalogue writes a point.
    const zyv::test::CommaLocale comma;
    if (!comma) GTEST_SKIP() << "no decimal-comma locale";
    Fixture f(
        "a = {-1.5} and {0.25}\n"
        "n = { $x ->\n"
        "    [2.5] half\n"
        "   *[other] other\n"
        "}\n");
    ASSERT_TRUE(f.errors.empty());
    EXPECT_EQ(f.text("a"), "-1.5 and 0.25") << comma.name();
    EXPECT_EQ(f.text("n", {{"x", 2.5}}), "half") << comma.name();
    EXPECT_EQ(f.text("n", {{"x", 2.0}}), "other") << comma.name();
}

TEST(FluentPatterns, ResolverProblemsLeavePlaceholders) {
    Fixture f(
        "loop = { loop }\n"
        "a = { nothing } and { $gone }\n"
        "only = \n    .attr = x\n"
        "b = { only }\n"
        "rtl = Hi { $name }\n");
    ASSERT_TRUE(f.errors.empty());
    std::vector<std::string> errs;
    EXPECT_EQ(f.text("loop", {}, &errs), "{???}");
    EXPECT_EQ(errs.size(), 1u);
    errs.clear();
    EXPECT_EQ(f.text("a", {}, &errs), "{nothing} and {$gone}");
    EXPECT_EQ(errs.size(), 2u);
    EXPECT_EQ(f.text("only"), "<no pattern>");
    EXPECT_EQ(f.text("b"), "{only}");
    // Arguments go in as they are: no isolation marks around them.
    EXPECT_EQ(f.text("rtl", {{"name", std::string("שלום")}}), "Hi שלום");
}

TEST(FluentPatterns, ExponentialReferencesAreCapped) {
    std::string src = "m0 = x\n";
    for (int i = 1; i < 30; ++i)
        src += "m" + std::to_string(i) + " = { m" + std::to_string(i - 1) + " }{ m" +
               std::to_string(i - 1) + " }\n";
    Fixture f(src);
    std::vector<std::string> errs;
    std::string out = f.text("m29", {}, &errs);
    EXPECT_LT(out.size(), 2000u);
    EXPECT_FALSE(errs.empty());
}

struct ErrorCase {
    const char* source;
    std::size_t line, column;
    std::vector<std::string> kept;
};

TEST(FluentSyntax, ErrorsHavePositionsAndGoodEntriesStay) {
    const ErrorCase cases[] = {
        {"a = ok\nb = { $x\nc = fine\n", 3, 1, {"a", "c"}},
        {"a = ok\n# note\n  stray\nc = fine\n", 3, 3, {"a", "c"}},
        {"a = unbalanced } brace\nb = B\n", 1, 16, {"b"}},
        {"empty =\nb = B\n", 1, 8, {"b"}},
        {"s = { $n ->\n    [one] x\n}\nt = T\n", 3, 1, {"t"}},
        {"s = { $n ->\n   *[one] x\n   *[two] y\n}\nt = T\n", 3, 5, {"t"}},
        {"q = {\"open\nr = R\n", 1, 11, {"r"}},
        {"f = { NUMBER($n) }\ng = G\n", 1, 13, {"g"}},
        {"9bad = x\ng = G\n", 1, 1, {"g"}},
        {"-term =\n    .attr = only\ng = G\n", 2, 17, {"g"}},
    };
    for (const auto& c : cases) {
        auto r = parse(c.source);
        ASSERT_EQ(r.errors.size(), 1u) << c.source;
        EXPECT_EQ(r.errors[0].line, c.line) << c.source << r.errors[0].describe();
        EXPECT_EQ(r.errors[0].column, c.column) << c.source << r.errors[0].describe();
        std::vector<std::string> ids;
        for (const auto& e : r.entries) ids.push_back(e.id);
        EXPECT_EQ(ids, c.kept) << c.source;
    }
}

TEST(FluentSyntax, DeepNestingIsRefused) {
    std::string src =
        "a = " + std::string(5000, '{') + "\"x\"" + std::string(5000, '}') + "\nb = B\n";
    auto r = parse(src);
    EXPECT_EQ(r.errors.size(), 1u);
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].id, "b");
}

TEST(FluentBundle, FirstDefinitionWins) {
    Bundle b;
    auto errors = b.add_resource(parse("a = first\na = second\n"));
    EXPECT_EQ(errors.size(), 1u);
    std::vector<std::string> errs;
    EXPECT_EQ(b.format(*b.message("a")->value, nullptr, errs), "first");
}

}  // namespace
}  // namespace zyv::i18n::fluent
