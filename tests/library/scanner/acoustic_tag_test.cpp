/*
 * Checks the text form in which a float vector is kept in an audio file's tags, from number
 * conversion up to reading real files. The first tests work on strings and bit patterns alone:
 * encoding, strict decoding, half-float rounding and key names. The last one makes small FLAC, MP3
 * and M4A files, lets outside tools write the tag, and expects read_acoustic_tag to return the
 * same vector. It therefore needs ffmpeg, metaflac and a Python with mutagen.
 */
#include "library/scanner/acoustic_tag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "library/scanner/audio_fixtures.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing_support::run_tool;

// The three values are exact in half precision, so decoding can be compared with ==. Three halves
// take six bytes, which is eight base64 characters with no padding.
TEST(AcousticTag, EncodesHalfFloatsInBase64) {
    const std::vector<float> v = {1.0f, -2.0f, 0.5f};
    EXPECT_EQ(encode_acoustic_value(v), "v1;dim=3;f16;ADwAwAA4");
    EXPECT_EQ(decode_acoustic_value("v1;dim=3;f16;ADwAwAA4", 3), v);
    EXPECT_EQ(decode_acoustic_value("v1;dim=+3;f16;ADwAwAA4", 3), v);
    EXPECT_EQ(acoustic_tag_key("dsp-timbre-1"), "ZYV_ACOUSTIC:dsp-timbre-1");
}

TEST(AcousticTag, DecodeRefusesEverythingElse) {
    // One part is spoiled at a time: an extra or absent field, the sign, the number type, the
    // version, a space before the count, a count too large for 64 bits, and base64 cut to seven
    // characters. A leading plus is accepted above, a minus is not.
    for (const char* bad :
         {"v1;dim=3;f16;ADwAwAA4;x", "v1;dim=-3;f16;ADwAwAA4", "v1;dim=3;f32;ADwAwAA4",
          "v2;dim=3;f16;ADwAwAA4", "v1;dim= 3;f16;ADwAwAA4", "v1;dim=3;f16",
          "v1;dim=99999999999999999999;f16;ADwAwAA4", "v1;dim=3;f16;ADwAwAA", "v1", ""})
        EXPECT_EQ(decode_acoustic_value(bad, 3), std::nullopt) << bad;
    // The text is valid, but the caller asked for four values and it declares three.
    EXPECT_EQ(decode_acoustic_value("v1;dim=3;f16;ADwAwAA4", 4), std::nullopt);
    EXPECT_EQ(decode_acoustic_value("v1;dim=1;f16;AHw=", 1), std::nullopt);  // 0x7C00, infinity
    EXPECT_EQ(decode_acoustic_value("v1;dim=1;f16;AHx=", 1),
              std::nullopt);  // non-zero trailing bits
    EXPECT_EQ(decode_acoustic_value("v1;dim=1;f16;AAA=", 1), std::vector<float>{0.0f});
}

TEST(AcousticTag, HalfConversionRoundsToNearestEven) {
    struct Case {
        float in;
        std::uint16_t out;
    };
    // 65504 is the largest finite half; 65520 lies midway between it and 65536, so the tie goes to
    // infinity. 2.98e-8 is just under half of the smallest subnormal and becomes zero.
    const Case cases[] = {
        {0.0f, 0x0000},           {-0.0f, 0x8000},
        {65504.0f, 0x7BFF},       {65520.0f, 0x7C00},
        {1e10f, 0x7C00},          {5.960464477539063e-8f, 0x0001},
        {2.98e-8f, 0x0000},       {1.0009765625f, 0x3C01},
        {1.00048828125f, 0x3C00},  // a tie goes to the even pattern
        {1.00146484375f, 0x3C02},  // a tie rounds up to even
        {-INFINITY, 0xFC00},      {6.103515625e-05f, 0x0400},
    };
    for (const auto& c : cases) EXPECT_EQ(float_to_half(c.in), c.out) << c.in;
    // Tests the exponent bits and the quiet bit; the sign and the remaining payload bits of a NaN
    // are left open.
    EXPECT_EQ(float_to_half(NAN) & 0x7E00, 0x7E00);
    // The counter is 32 bits wide because a 16-bit one would wrap to 0 after 0xFFFF and the loop
    // would not end.
    for (std::uint32_t h = 0; h < 0x10000; ++h) {
        const float f = half_to_float(static_cast<std::uint16_t>(h));
        if (std::isnan(f)) continue;
        ASSERT_EQ(float_to_half(f), h) << h;  // every pattern survives the round trip
    }
}

TEST(AcousticTag, KeysAndEmbeddableFiles) {
    // The bare prefix names no model, so it is not a key.
    EXPECT_FALSE(is_acoustic_key("ZYV_ACOUSTIC:"));
    EXPECT_TRUE(is_acoustic_key("zyv_acoustic:panns-cnn10"));
    // Eight two-byte UTF-8 characters: a cut at the prefix's 13 bytes would fall inside the
    // seventh.
    EXPECT_FALSE(
        is_acoustic_key("\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x96\xD0\x97"));
    EXPECT_TRUE(is_acoustic_embeddable("a.FLAC"));
    EXPECT_TRUE(is_acoustic_embeddable("/x/a.mp3"));
    for (const char* no : {"a.m4a", "a.ogg", "flac", "a."})
        EXPECT_FALSE(is_acoustic_embeddable(no)) << no;
}

TEST(AcousticTag, ReadsTheVectorFromFlacAndMp3Files) {
    testing_support::TempDir dir;
    const std::vector<float> v = {0.25f, -1.5f, 3.0f, 0.0f};
    const std::string value = encode_acoustic_value(v);

    const auto flac = dir / "a.flac";
    ASSERT_TRUE(testing_support::make_tagged_audio(flac, {"t", "", "", 0}, 0.2));
    ASSERT_TRUE(
        run_tool({"metaflac", "--set-tag=zyv_acoustic:dsp-timbre-1=" + value, flac.string()}));
    EXPECT_EQ(read_acoustic_tag(flac, "dsp-timbre-1", 4), v);
    EXPECT_EQ(read_acoustic_tag(flac, "dsp-timbre-1", 3), std::nullopt);
    EXPECT_EQ(read_acoustic_tag(flac, "panns-cnn10", 4), std::nullopt);

    // Two TXXX frames whose descriptions differ in case: the first in the
    // file wins (the writer stores the upper-case description first).
    const auto mp3 = dir / "b.mp3";
    // The lower-case decoy is also valid for four values, so returning it would show up as a wrong
    // vector, not as nullopt.
    ASSERT_TRUE(testing_support::make_tagged_audio(mp3, {"t", "", "", 0}, 0.2));
    const std::string script =
        "import sys\nfrom mutagen.id3 import ID3, TXXX\nt = ID3(sys.argv[1])\n"
        "t.add(TXXX(encoding=3, desc='zyv_acoustic:m', text=['v1;dim=4;f16;AAAAAAAAAAA=']))\n"
        "t.add(TXXX(encoding=3, desc='ZYV_ACOUSTIC:M', text=[sys.argv[2]]))\n"
        "t.save(v2_version=4)\n"
        "d = open(sys.argv[1], 'rb').read()\n"
        "sys.exit(0 if d.find(b'ZYV_ACOUSTIC:M') < d.find(b'zyv_acoustic:m') else 1)\n";
    // The script exits with 1 if the frames were stored in the other order, which stops the test
    // before it checks a premise that does not hold.
    ASSERT_TRUE(run_tool({"/usr/bin/python3", "-c", script, mp3.string(), value}));
    EXPECT_EQ(read_acoustic_tag(mp3, "M", 4), v);

    const auto m4a = dir / "c.m4a";
    ASSERT_TRUE(testing_support::make_tagged_audio(m4a, {"t", "", "", 0}, 0.2));
    EXPECT_EQ(read_acoustic_tag(m4a, "m", 4), std::nullopt);
    EXPECT_EQ(read_acoustic_tag(dir / "missing.flac", "m", 4), std::nullopt);
}

}  // namespace
}  // namespace zyv::library
