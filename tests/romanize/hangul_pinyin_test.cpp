/*
 * Checks the Hangul and pinyin converters against tables of runs, each with the expected text and
 * whether the whole run could be read. Both converters keep what they produced before the first
 * unreadable character and return false, so the text is compared on failure too. A final test
 * walks a wide range of code points and checks the spelling of every reading the pinyin lookup
 * returns.
 */
#include "romanize/hangul.h"
#include "romanize/pinyin.h"

#include <gtest/gtest.h>

namespace zyv::romanize {
namespace {

TEST(Hangul, Readings) {
    struct Case {
        const char* run;
        const char* out;
        bool ok;
    };
    // Final consonant clusters are spelled out (값 gives gaps, 닭 gives dalk), while the final ㅎ of
    // 힣 becomes t. 가 and 힣 are the first and last precomposed syllables. A lone letter such as ㅋ
    // is not a syllable and stops the run.
    const Case cases[] = {
        {"서울", "seoul", true}, {"안녕", "annyeong", true}, {"한국", "hanguk", true},
        {"값", "gaps", true},    {"닭", "dalk", true},       {"가", "ga", true},
        {"힣", "hit", true},     {"쀍", "ppwelk", true},     {"", "", true},
        {"가ㅋ", "ga", false},   {"a", "", false},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(romanize_hangul(c.run, out), c.ok) << c.run;
        EXPECT_EQ(out, c.out) << c.run;
    }
}

TEST(Pinyin, Readings) {
    struct Case {
        const char* run;
        const char* out;
        bool ok;
    };
    // Characters are read one by one and joined by single spaces. A run that stops early leaves no
    // trailing space: 中a gives zhong.
    const Case cases[] = {
        {"東京", "dong jing", true},
        {"女", "nü", true},
        {"北京大学", "bei jing da xue", true},
        {"绿", "lü", true},
        {"中〇", "zhong", false},  // 〇 is covered but has no reading in the data
        {"中々", "zhong", false},  // the iteration mark is outside the table
        {"中a", "zhong", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(romanize_pinyin(c.run, out), c.ok) << c.run;
        EXPECT_EQ(out, c.out) << c.run;
    }
}

TEST(Pinyin, TableHoldsOnlyPlainLowerCaseSyllables) {
    std::size_t found = 0;
    for (char32_t c = 0x3000; c < 0x32400; ++c) {
        const auto r = pinyin_of(c);
        if (!r) continue;
        ++found;
        ASSERT_FALSE(r->empty());
        // Letters a-z, or the two marked letters kept: ü (C3 BC) and ê (C3 AA).
        for (std::size_t i = 0; i < r->size(); ++i) {
            // Plain char may be signed, and then the byte C3 would be negative and never equal
            // 0xC3.
            const unsigned char b = static_cast<unsigned char>((*r)[i]);
            if (b >= 'a' && b <= 'z') continue;
            ASSERT_EQ(b, 0xC3) << std::hex << static_cast<unsigned>(c);
            ASSERT_LT(i + 1, r->size());
            // Steps over the second byte, so the loop goes on after the pair; the check before it
            // keeps this index inside the string.
            const unsigned char n = static_cast<unsigned char>((*r)[++i]);
            ASSERT_TRUE(n == 0xBC || n == 0xAA) << std::hex << static_cast<unsigned>(c);
        }
    }
    // Without a minimum count, an empty lookup would pass, as the loop would have nothing to
    // check.
    EXPECT_GT(found, 30000u);
    EXPECT_FALSE(pinyin_of(0xF900).has_value());  // compatibility block outside the lookup
    EXPECT_FALSE(pinyin_of('a').has_value());
}

}  // namespace
}  // namespace zyv::romanize
