/*
 * Checks how language codes are parsed and how a setting or the desktop environment becomes a
 * chain of locale indices to try in order. Chains are compared by position in LOCALES, so
 * reordering that table changes the numbers expected here. Each expected chain ends with index 0,
 * the en-CA source.
 */
#include "i18n/locales.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zyv::i18n {
namespace {

using Chain = std::vector<std::size_t>;

TEST(LocaleTable, CodesParseAndMatchThemselves) {
    ASSERT_EQ(LOCALES[0].code, "en-CA");
    for (std::size_t i = 0; i < LOCALES.size(); ++i) {
        EXPECT_TRUE(parse_language_id(LOCALES[i].code)) << LOCALES[i].code;
        // The front of the chain must be the entry's own index, so a duplicate code later in the
        // table would fail here.
        EXPECT_EQ(resolve_locale_chain(std::string(LOCALES[i].code)).front(), i) << LOCALES[i].code;
    }
}

TEST(LanguageIds, Parsing) {
    // Underscore and hyphen both separate, and letter case is normalised for each part.
    auto id = parse_language_id("zh_hant-tw");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->language, "zh");
    EXPECT_EQ(id->script, "Hant");
    EXPECT_EQ(id->region, "TW");
    for (const char* bad : {"", "C", "not a tag", "de--AT", "toolongname", "abcd", "de-AT-x"})
        EXPECT_FALSE(parse_language_id(bad)) << bad;
    auto v = parse_language_id("sl-rozaj-1994");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->variants, (std::vector<std::string>{"rozaj", "1994"}));
}

// A region without its own entry falls back to the language, as de_AT gives {1, 0}. An explicit
// script is not ignored that way: zh-TW reaches 9, but zh-Hant-TW gets just the source. A setting
// with an encoding suffix is not parsed, unlike the desktop variables.
TEST(LocaleChain, FromSetting) {
    struct Case {
        const char* setting;
        Chain chain;
    } cases[] = {
        {"de", {1, 0}},    {"DE", {1, 0}},    {"de_AT", {1, 0}},  {"pt", {5, 0}},
        {"pt-PT", {5, 0}}, {"zh-CN", {9, 0}}, {"zh-TW", {9, 0}},  {"zh-Hant-TW", {0}},
        {"en-US", {0}},    {"xx", {0}},       {"not a tag", {0}}, {"uk", {7, 0}},
        {"ja-JP", {8, 0}}, {"fr-CA", {2, 0}}, {"en", {0}},        {"ru_RU.UTF-8", {0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolve_locale_chain(std::string(c.setting)), c.chain) << c.setting;
}

// Clears the variables on entry, so the machine's own language cannot leak in, and again on exit.
struct EnvGuard {
    EnvGuard() {
        for (const char* n : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(n);
    }
    ~EnvGuard() {
        for (const char* n : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(n);
    }
};

TEST(LocaleChain, FromDesktop) {
    EnvGuard guard;
    setenv("LANGUAGE", "fr:de", 1);
    setenv("LANG", "ja_JP.UTF-8", 1);
    // LANGUAGE comes first as a colon-separated list, then LANG with its encoding cut off.
    EXPECT_EQ(desktop_languages(), (std::vector<std::string>{"fr", "de", "ja-JP"}));
    EXPECT_EQ(resolve_locale_chain(std::nullopt), (Chain{2, 1, 8, 0}));
    unsetenv("LANGUAGE");
    setenv("LANG", "C", 1);
    EXPECT_EQ(resolve_locale_chain(std::nullopt), (Chain{0}));
    setenv("LC_ALL", "uk_UA.UTF-8@euro", 1);
    setenv("LANG", "uk_UA", 1);
    // Both variables name the same language once encoding and modifier are gone, so it is listed
    // once.
    EXPECT_EQ(desktop_languages(), (std::vector<std::string>{"uk-UA"}));
}

TEST(LocaleChain, SelectReplacesTheActiveChain) {
    EnvGuard guard;
    select_locale(std::string("uk"));
    EXPECT_EQ(current_locale_code(), "uk");
    EXPECT_EQ(locale_chain(), (Chain{7, 0}));
    // Set before the call below, which reads the environment; en_GB has no entry, leaving the
    // source locale.
    setenv("LANG", "en_GB.UTF-8", 1);
    select_locale(std::nullopt);
    EXPECT_EQ(current_locale_code(), "en-CA");
    EXPECT_EQ(current_locale_index(), 0u);
}

}  // namespace
}  // namespace zyv::i18n
