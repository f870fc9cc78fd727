/*
 * Checks the kana romaniser, which appends to a string the caller already holds and returns
 * whether it could spell the whole run. One test drives a table of runs through it and compares
 * both the flag and the full output. The other builds each hiragana and its katakana counterpart
 * byte by byte and expects the same result from both.
 */
#include "romanize/kana.h"

#include <gtest/gtest.h>

namespace zyv::romanize {
namespace {

struct Case {
    // Seeded because the long-vowel mark and small kana look at what was written before the run:
    // "ko" followed by ーヒー gives "koohii".
    const char* before;  // already in the output
    const char* run;
    const char* after;  // the whole output afterwards
    // False when a character could not be spelled; what came before it stays in the output, so カ漢
    // leaves "ka".
    bool ok;
};

TEST(Kana, Readings) {
    const Case cases[] = {
        {"", "きゃっと", "kyatto", true},
        {"", "まっちゃ", "matcha", true},
        {"", "ざっし", "zasshi", true},
        {"", "ティーカップ", "tiikappu", true},
        {"", "ファイル", "fairu", true},
        {"", "ヴァイオリン", "vaiorin", true},
        {"", "ぎゅうにゅう", "gyuunyuu", true},
        {"", "じゃあ", "jaa", true},
        {"", "しんおおさか", "shinoosaka", true},
        {"", "こんにちは", "konnichiha", true},
        {"", "っあ", "a", true},
        {"", "あっ", "a", true},
        {"", "ー", "", true},
        {"ra", "ンー", "rana", true},
        {"", "ャ", "ya", true},
        {"", "アャ", "aya", true},
        {"", "カ漢", "ka", false},
        {"", "シャチュジョヂャ", "shachujoja", true},
        {"", "キャニュテュフュヴョツャイャ", "kyanyutyufyuvyotsyaya", true},
        {"", "イェウィウェウォ", "yewiwewo", true},
        {"", "フィフェフォディトゥドゥシェジェチェツァツォヴィクァアィ",
         "fifefoditudushejechetsatsovikai", true},
        {"", "クヮグヮウヮ", "kwagwawa", true},
        {"", "ンャンァ", "nyana", true},  // ン never combines
        {"", "ヰヱヲヷヸヹヺヵヶ", "ieovavivevokake", true},
        {"", "っちゃ", "tcha", true},
        {"", "ッー", "", true},       // the mark finds no vowel; the flag stays for nothing
        {"", "ッーカ", "kka", true},  // flag survives the mark
        {"", "ヽ", "", false},
        {"", "・", "", false},
        {"", "a", "", false},
        {"", "", "", true},
        {"ko", "ーヒー", "koohii", true},  // the mark reads back into earlier output
    };
    for (const auto& c : cases) {
        std::string out = c.before;
        EXPECT_EQ(romanize_kana(c.run, out), c.ok) << c.run;
        EXPECT_EQ(out, c.after) << c.run;
    }
}

TEST(Kana, HiraganaAndKatakanaReadAlike) {
    // Every hiragana reads like its katakana counterpart.
    for (char32_t c = 0x3041; c <= 0x3096; ++c) {
        std::string h, k;
        // Three-byte UTF-8 written out by hand, with a closing zero: 0x3041 becomes E3 81 81.
        char hira[4] = {static_cast<char>(0xE0 | (c >> 12)),
                        static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (c & 0x3F)), 0};
        // Katakana sit 0x60 above their hiragana, so 0x3041 pairs with 0x30A1, which encodes as E3
        // 82 A1.
        const char32_t kc = c + 0x60;
        char kata[4] = {static_cast<char>(0xE0 | (kc >> 12)),
                        static_cast<char>(0x80 | ((kc >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (kc & 0x3F)), 0};
        const bool hok = romanize_kana(hira, h);
        const bool kok = romanize_kana(kata, k);
        EXPECT_EQ(hok, kok) << static_cast<unsigned>(c);
        EXPECT_EQ(h, k) << static_cast<unsigned>(c);
        // Without this, two equal failures with equal output would pass as alike.
        EXPECT_TRUE(hok) << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace zyv::romanize
