#include "library/fold_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
                    FoldCase{"Hello World! 42", "hello world! 42"}, FoldCase{"Beyoncé", "beyonce"},
                    FoldCase{"Mötley Crüe", "motley crue"}, FoldCase{"Straße", "strasse"},
                    FoldCase{"STRASSE", "strasse"},
                    FoldCase{"\u1E9E", "ss"},  // capital sharp s lowers to ß first
                    FoldCase{"Ærøskøbing", "ærøskøbing"},
                    FoldCase{"ΣΊΣΥΦΟΣ", "σισυφος"},  // final sigma at the word's end
                    FoldCase{"İstanbul", "istanbul"},
                    FoldCase{"\u30AC", "\u30AB"},              // voiced mark dropped
                    FoldCase{"\uD55C", "\u1112\u1161\u11AB"},  // Hangul jamo kept
                    FoldCase{"ＡＢＣ", "ａｂｃ"},              // not narrowed
                    FoldCase{"\uFB01", "\uFB01"},              // ligature kept
                    FoldCase{"ABC é", "abc e"},  // ASCII letters lowered on the full path too
                    FoldCase{"\u0915\u093F", "\u0915\u093F"}));  // spacing mark (Mc) stays

TEST(FoldText, InvalidUtf8DoesNotCrash) {
    const std::string bad =
        "A\xff\xfe"
        "B";
    const std::string out = fold_text(bad);
    EXPECT_NE(out.find('a'), std::string::npos);
    EXPECT_NE(out.find('b'), std::string::npos);
}

// fold_text folds code point by code point; the whole-text fold is what it
// must give. Every code point alone, between letters, before a mark and
// doubled, then texts mixing the cases the shortcut must hand over.
TEST(FoldText, CodePointFoldsGiveTheWholeTextFold) {
    auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
        return s;
    };
    std::size_t differing = 0;
    for (char32_t c = 0x80; c < 0x30000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string p = utf8(c);
        for (const std::string& text : {p, "A" + p + "b", p + "\u0301", p + p + "Z"})
            if (fold_text(text) != fold_text_whole(text) && ++differing < 10)
                ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    EXPECT_EQ(differing, 0u);
    for (const char* text :
         {"ΣΊΣΥΦΟΣ ΚΑΙ Σ", "ὈΔΥΣΣΕΎΣ", "a\u0301\u0316b", "\u0915\u093F\u0301",
          "\U0001D16D\U0001D165x", "\u302F\u1B44", "x\u0301\U0001D16E", "İIıi", "ǅǄǆ", "Ⅻ ⓐ Ꭰ",
          "\u0345Ω\u0345", "日本語のラブソング", "사랑 ᄀ", "e\u0301\u0301\u0301"})
        EXPECT_EQ(fold_text(text), fold_text_whole(text)) << text;
}

}  // namespace

// Appending keeps what the string held and adds exactly the text's fold,
// also where the code-point walk hands over to the whole fold part way
// through (bad bytes, a capital sigma) after writing some bytes.
TEST(FoldText, AppendAddsTheFoldAfterWhatTheStringHeld) {
    for (const std::string text : {"MiXed ASCII", "Café Ünïcode",
                                   "Ab\xff"
                                   "cd",
                                   "Éa ΟΔΟΣ b", ""}) {
        std::string out = "Kept ";
        fold_text_append(out, text);
        EXPECT_EQ(out, "Kept " + fold_text_whole(text)) << text;
    }
}

}  // namespace zyv::library
