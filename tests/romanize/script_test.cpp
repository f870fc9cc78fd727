/*
 * Checks how characters are sorted into scripts and what is concluded from that about a text. The
 * first test pins the class of single code points, the second the flags gathered over several
 * texts, and the third the two questions built on them: whether a text has kana and whether it
 * needs the dictionary.
 */
#include "romanize/script.h"

#include <gtest/gtest.h>

#include <string>

namespace zyv::romanize {
namespace {

// Takes the edges of ranges and their neighbours, where an off-by-one would show: 0x3096 is the
// last kana of its block and 0x3097 is already foreign. Inside the katakana block, 0x30FB is
// neutral while 0x30FA and 0x30FC are kana.
TEST(Script, ClassesAtRangeBoundaries) {
    struct Case {
        char32_t c;
        ScriptClass cls;
    };
    const Case cases[] = {
        {0x3041, ScriptClass::Kana},     {0x3096, ScriptClass::Kana},
        {0x3097, ScriptClass::Foreign},  {0x30A1, ScriptClass::Kana},
        {0x30FA, ScriptClass::Kana},     {0x30FC, ScriptClass::Kana},
        {0x30FB, ScriptClass::Neutral},  {0x30FD, ScriptClass::Foreign},
        {0x30A0, ScriptClass::Foreign},  {0x309D, ScriptClass::Foreign},
        {0xAC00, ScriptClass::Hangul},   {0xD7A3, ScriptClass::Hangul},
        {0xD7A4, ScriptClass::Foreign},  {0x314B, ScriptClass::Foreign},
        {0x3400, ScriptClass::Han},      {0x4DBF, ScriptClass::Han},
        {0x4E00, ScriptClass::Han},      {0x9FFF, ScriptClass::Han},
        {0xF900, ScriptClass::Han},      {0xFAFF, ScriptClass::Han},
        {0x20000, ScriptClass::Han},     {0x2FA1F, ScriptClass::Han},
        {0x2FA20, ScriptClass::Foreign}, {0x3005, ScriptClass::Han},
        {0x3007, ScriptClass::Han},      {0x303B, ScriptClass::Han},
        {0x3006, ScriptClass::Foreign},  {0x3003, ScriptClass::Foreign},
        {0x301D, ScriptClass::Foreign},  {0x3000, ScriptClass::Neutral},
        {0x3002, ScriptClass::Neutral},  {0x3008, ScriptClass::Neutral},
        {0x3011, ScriptClass::Neutral},  {0x3012, ScriptClass::Foreign},
        {0x3014, ScriptClass::Neutral},  {0x3016, ScriptClass::Foreign},
        {0x301C, ScriptClass::Neutral},  {'A', ScriptClass::Neutral},
        {0x7F, ScriptClass::Neutral},    {0x80, ScriptClass::Foreign},
        {0xA0, ScriptClass::Neutral},    {0x2AF, ScriptClass::Neutral},
        {0x2B0, ScriptClass::Foreign},   {0x301, ScriptClass::Neutral},
        {0x41F, ScriptClass::Foreign},   {0x1E00, ScriptClass::Neutral},
        {0x2BFF, ScriptClass::Neutral},  {0xFF01, ScriptClass::Neutral},
        {0xFF5E, ScriptClass::Neutral},  {0xFF5F, ScriptClass::Foreign},
    };
    // The code point is printed in hex, to match the table.
    for (const auto& c : cases)
        EXPECT_EQ(script_class(c.c), c.cls) << std::hex << static_cast<unsigned>(c.c);
}

TEST(Script, FlagsOnlyRiseAndSkipAscii) {
    // One set of flags goes through all the calls, so a later text can add a script but must not
    // take one away.
    ScriptFlags flags;
    script_flags(std::string(200, 'a'), flags);
    EXPECT_FALSE(flags.kana || flags.hangul || flags.han);
    // The é is not ASCII yet belongs to a neutral range, so it raises nothing and the scan has to
    // go on to 東京.
    script_flags("Café 東京", flags);
    EXPECT_TRUE(flags.han);
    EXPECT_FALSE(flags.kana);
    script_flags("plain", flags);
    EXPECT_TRUE(flags.han);  // never lowered
    // A non-ASCII byte far into a long text is still found.
    script_flags(std::string(130, 'x') + "서울", flags);
    EXPECT_TRUE(flags.hangul);
    // A different length of ASCII in front moves the first non-ASCII byte to another offset, 70
    // here against 130 above.
    script_flags(std::string(70, 'x') + "さ", flags);
    EXPECT_TRUE(flags.kana);
}

TEST(Script, KanaAndDictionaryTests) {
    struct Case {
        const char* text;
        bool han_as_japanese;
        bool kana;
        // True when the text has Han that is to be read as Japanese, either because kana stand
        // beside it (秋ノ風) or because the caller says so (東京 with the flag on). さくら has no Han and
        // never needs it.
        bool needs;
    };
    const Case cases[] = {
        {"秋ノ風", false, true, true}, {"東京", false, false, false},
        {"東京", true, false, true},   {"さくら", true, true, false},
        {"ABC", true, false, false},   {"ー", false, true, false},
        {"々", true, false, true},     {"ラブ・ストーリー", false, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(has_kana(c.text), c.kana) << c.text;
        EXPECT_EQ(needs_dictionary(c.text, c.han_as_japanese), c.needs) << c.text;
    }
}

}  // namespace
}  // namespace zyv::romanize
