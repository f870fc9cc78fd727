/*
 * Runs the case functions and the word-start search over tables of UTF-8 literals and compares the
 * results. The cases centre on characters of several bytes, where working byte by byte would go
 * wrong.
 */
#include "i18n/text_case.h"

#include <gtest/gtest.h>

namespace zyv::i18n {
namespace {

TEST(TextCase, UpperCasingUsesTheFullMappings) {
    // One character may become two, so the result can be longer in characters than the input.
    EXPECT_EQ(to_upper("straße"), "STRASSE");
    EXPECT_EQ(to_upper("ǆemal"), "ǄEMAL");
    EXPECT_EQ(to_upper("ﬁle"), "FILE");
    EXPECT_EQ(to_upper("日本"), "日本");
    EXPECT_EQ(to_upper(""), "");
}

TEST(TextCase, UpperFirstChangesOnlyTheFirstCharacter) {
    // Letters after the first stay as they are, while a first "ß" still grows to "SS".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"genre", "Genre"}, {"ßeta", "SSeta"}, {"éTÉ", "ÉTÉ"}, {"x", "X"},
        {"", ""},           {"日本", "日本"},  {"1st", "1st"},
    };
    for (const auto& c : cases) EXPECT_EQ(upper_first(c.in), c.out) << c.in;
}

TEST(TextCase, WordStartMatch) {
    // A match may begin at the start of the text or after a character that is not a letter. Empty
    // input matches any text here but the empty one.
    const struct {
        const char* text;
        const char* typed;
        bool match;
    } cases[] = {
        {"Alice", "ali", true},
        {"The Alien", "ali", true},
        {"Hall-Alive", "ali", true},
        {"Salinger", "ali", false},
        {"Über", "ü", false},  // only ASCII letters ignore case
        {"über", "ü", true},
        {"Rock and Roll", "ROLL", true},
        {"Rock-and-Roll", "roll", true},
        {"rock'n'roll", "roll", true},
        {"Trolls", "roll", false},
        {"Café Olé", "olé", true},
        {"éclair", "clair", false},  // é is a letter, not a word break
        {"日本語", "本", false},
        {"日本 語", "語", true},
        {"", "", false},
        {"x", "", true},
        {"ab", "abc", false},
        {"the b", "the b", true},
        {"ab", "a\xC3", false},  // the slice would end inside a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(word_start_match(c.text, c.typed), c.match) << c.text << " / " << c.typed;
}

}  // namespace
}  // namespace zyv::i18n
