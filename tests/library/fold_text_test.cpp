#include "library/fold_text.h"

#include <gtest/gtest.h>

namespace zyv::library {
namespace {

struct FoldCase {
    const char* input;
    const char* expected;
};

class FoldTextTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldTextTest, Folds) {
    EXPECT_EQ(fold_text(GetParam().input), GetParam().expected) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldTextTest,
    testing::Values(FoldCase{"", ""}, FoldCase{"AC/DC", "ac/dc"},
                    FoldCase{"Hello World! 42", "hello world! 42"},
                    FoldCase{"Beyoncé", "beyonce"}, FoldCase{"Mötley Crüe", "motley crue"},
                    FoldCase{"Straße", "strasse"}, FoldCase{"STRASSE", "strasse"},
                    FoldCase{"\u1E9E", "ss"},  // capital sharp s lowers to ß first
                    FoldCase{"Ærøskøbing", "ærøskøbing"},
                    FoldCase{"ΣΊΣΥΦΟΣ", "σισυφος"},  // final sigma at the word's end
                    FoldCase{"İstanbul", "istanbul"},
                    FoldCase{"\u30AC", "\u30AB"},                     // voiced mark dropped
                    FoldCase{"\uD55C", "\u1112\u1161\u11AB"},          // Hangul jamo kept
                    FoldCase{"ＡＢＣ", "ａｂｃ"},                      // not narrowed
                    FoldCase{"\uFB01", "\uFB01"},                      // ligature kept
                    FoldCase{"ABC é", "abc e"},  // ASCII letters lowered on the full path too
                    FoldCase{"\u0915\u093F", "\u0915\u093F"}));  // spacing mark (Mc) stays

TEST(FoldText, InvalidUtf8DoesNotCrash) {
    const std::string bad = "A\xff\xfe" "B";
    const std::string out = fold_text(bad);
    EXPECT_NE(out.find('a'), std::string::npos);
    EXPECT_NE(out.find('b'), std::string::npos);
}

}  // namespace
}  // namespace zyv::library
