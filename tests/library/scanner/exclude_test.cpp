/*
 * Tests library exclusion patterns on two levels: Glob, which compiles and matches a single
 * pattern, and build_library_exclude, which sorts a list of user texts into name patterns and path
 * patterns. Texts that are blank or just slashes are dropped silently, while malformed ones are
 * logged and left out without losing the rest. check_exclude_pattern gives the same error text
 * without building a list.
 */
#include "library/scanner/exclude.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/log.h"

namespace zyv::library {
namespace {

TEST(Glob, MatchesAnchoredAndCaseBlind) {
    struct Case {
        const char* glob;
        const char* text;
        bool hit;
    };
    const Case cases[] = {
        {"*.tmp", "x.Tmp", true},
        {"*.tmp", "x.tmp.flac", false},
        {"*.tmp", "d/x.tmp", false},
        {"?.flac", "a.flac", true},
        {"?.flac", "/.flac", false},
        {"?.flac", "ab.flac", false},
        {"Live/**", "Live/a", true},
        {"Live/**", "Live/a/b.flac", true},
        {"Live/**", "Live", false},
        {"Live/**", "Old/Live/a", false},
        {"**/x.flac", "x.flac", true},
        {"**/x.flac", "a/b/x.flac", true},
        {"a/**/b", "a/b", true},
        {"a/**/b", "a/x/y/b", true},
        {"a/**/b", "ab", false},
        {"a*/b", "abc/b", true},
        {"a*/b", "a/x/b", false},
        {"**", "any/thing", true},
        {"[a-c]x", "Bx", true},
        {"[!a-c]x", "dx", true},
        {"[!a-c]x", "ax", false},
        {"[]]", "]", true},
        {"\\*", "*", true},
        {"\\*", "a", false},
        {"ÉTÉ*", "été 1999", true},
        {"straße", "STRASSE", false},
        {"*", "\xff\xfe", true},
        {"a\xff", "a\xff", true},
    };
    for (const auto& c : cases) {
        auto g = Glob::compile(c.glob);
        // Stops here on a compile failure, because g is dereferenced next.
        ASSERT_TRUE(g) << c.glob;
        EXPECT_EQ(g->matches(c.text), c.hit) << c.glob << " on " << c.text;
    }
}

TEST(Glob, CompileErrors) {
    // An open class, an escape with nothing after it, and a range that runs backwards.
    for (const char* bad : {"[abc", "a\\", "[z-a]"}) EXPECT_FALSE(Glob::compile(bad)) << bad;
}

TEST(Exclude, PatternKindsAndIgnoredTexts) {
    // *.tmp in three spellings, a name pattern each.
    const auto ex = build_library_exclude({"*.tmp", "*.TMP", "  *.tmp  "});
    ASSERT_TRUE(ex.names);
    // Spellings that mean the same are not merged.
    EXPECT_EQ(ex.names->globs.size(), 3u);
    EXPECT_FALSE(ex.paths);
    EXPECT_TRUE(exclude_matches(*ex.names, "x.Tmp"));

    const auto paths = build_library_exclude({"/Live/**", "Live/**/", "/", "", "   ", "//"});
    ASSERT_TRUE(paths.paths);
    // A slash inside the text makes it a path pattern. Outer slashes are stripped, so the first
    // two texts become the same glob, anchored at the library folder.
    EXPECT_EQ(paths.paths->globs.size(), 2u);
    EXPECT_FALSE(paths.names);
    for (const auto& g : paths.paths->globs) {
        EXPECT_TRUE(g.matches("Live/a.flac"));
        EXPECT_FALSE(g.matches("x/Live/a.flac"));
    }
    EXPECT_TRUE(build_library_exclude({}).empty());
}

TEST(Exclude, BadPatternsAreLoggedAndLeftOut) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so it is removed below before an ASSERT can
    // leave the test early.
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.target == "zyv_library::exclude") warnings.emplace_back(r.text);
    });
    const auto ex = build_library_exclude({"[abc", "*.flac"});
    base::set_log_sink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "library exclusion [abc skipped: unclosed character class; missing ']'");
    ASSERT_TRUE(ex.names);
    EXPECT_EQ(ex.names->globs.size(), 1u);

    EXPECT_EQ(check_exclude_pattern(" [abc "), "unclosed character class; missing ']'");
    EXPECT_EQ(check_exclude_pattern("Live/**"), std::nullopt);
    // A lone slash is ignored when the list is built, so it is not reported as an error either.
    EXPECT_EQ(check_exclude_pattern("/"), std::nullopt);
}

}  // namespace
}  // namespace zyv::library
