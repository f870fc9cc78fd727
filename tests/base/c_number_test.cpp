/*
 * Compares read_c_number and parse_decimal with the C library's own conversions. The reference is
 * computed with LC_NUMERIC switched to "C" for just that call, then the previous locale is put
 * back, so the code under test runs in whatever locale the test chose. read_c_number reads a
 * number at the start of a text and reports how much it used, while parse_decimal takes a whole
 * text or gives nothing.
 */
#include "base/c_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/comma_locale.h"

namespace zyv::base {
namespace {

// strtod in the C locale is the reference: the reading replaced it and must
// take what it took, stop where it stopped and give what it gave.
const char* const kTexts[] = {
    // decimal
    "0.5", "-1.25", "+2.5", ".5", "5.", "1.e5", "1e-3", "2.5E+2", "-0",  //
    // hexadecimal
    "0x1p3", "0x1.8p3", "-0x10", "0x.8",  //
    // words
    "inf", "-infinity", "INF", "nan",  //
    // out of range
    "1e400", "-1e400", "1e-400", "1e-310", "1e99999999999999999999",                //
    "1e-99999999999999999999", "1e9223372036854775807", "-1e-9223372036854775807",  //
    "0x1p99999", "0x1p-99999",                                                      //
    // a number before other text, or none
    "1e", "1e+", "12abc", "1,5", "0x", "0xg", "+-1", "-", "", "abc", "."};

// Checks value, sign and length used for each text; why names the locale in the failure trace.
void expect_as_strtod(const std::string& why) {
    for (const char* text : kTexts) {
        SCOPED_TRACE(why + " \"" + text + "\"");
        char* end = nullptr;
        // Copied into a string, since a later setlocale call may overwrite what the returned
        // pointer refers to.
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "C");
        const double expected = std::strtod(text, &end);
        std::setlocale(LC_NUMERIC, before.c_str());
        const CNumber got = read_c_number(text);
        // The length shows where reading stopped: "12abc" uses 2, "1e+" only the 1, and "abc" 0.
        EXPECT_EQ(got.used, std::size_t(end - text));
        // NaN compares unequal even to itself, so it needs its own branch.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got.value)) << got.value;
        } else {
            EXPECT_EQ(got.value, expected);
            // -0.0 == 0.0 holds, so without this a lost sign on "-0" or on a negative underflow
            // would pass.
            EXPECT_EQ(std::signbit(got.value), std::signbit(expected));
        }
    }
}

TEST(CNumber, ReadsAsStrtodInTheCLocale) {
    expect_as_strtod("C");
}

TEST(CNumber, ReadsAPointUnderACommaDecimalLocale) {
    const zyv::test::CommaLocale comma;
    if (!comma) GTEST_SKIP() << "no decimal-comma locale";
    // Under a decimal comma, strtod itself would stop at the point and read "0.5" as 0. The helper
    // restores this locale before each read_c_number call, so a reading that depends on the locale
    // shows up here.
    expect_as_strtod(comma.name());
    EXPECT_EQ(read_c_number("0.5").value, 0.5);
}

// Whole texts as strtof and strtod give them in the C locale, underflow and
// overflow included; anything strtod would leave unread, or a hexadecimal
// number, is refused.
TEST(ParseDecimal, WholeTextsRoundAsStrtod) {
    // This is 1e-61, which is zero as a float but an ordinary double. In the list below, 7e-46 and
    // 8e-46 lie on either side of half the smallest float, about 7.006e-46, so the first rounds to
    // zero and the second up to about 1.4e-45. Likewise 3.5e38 is infinite only as a float.
    const std::string tiny_fraction = "0." + std::string(60, '0') + "1";
    const std::string zero_long = "0." + std::string(400, '0');
    for (const std::string& text : std::vector<std::string>{"0.5",
                                                            "-1.25",
                                                            "1e-50",
                                                            "-1e-50",
                                                            "1E-400",
                                                            "1e50",
                                                            "-1e400",
                                                            "1e-40",
                                                            "7e-46",
                                                            "8e-46",
                                                            "3.4028235e38",
                                                            "3.5e38",
                                                            "1e99999999999999999999",
                                                            "1e-99999999999999999999",
                                                            "5.",
                                                            ".5",
                                                            "inf",
                                                            "-Infinity",
                                                            tiny_fraction,
                                                            zero_long}) {
        SCOPED_TRACE(text);
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "C");
        // Taken from strtof and not by narrowing the double, because rounding twice can give a
        // different float.
        const float f = std::strtof(text.c_str(), nullptr);
        const double d = std::strtod(text.c_str(), nullptr);
        std::setlocale(LC_NUMERIC, before.c_str());
        const auto got_f = parse_decimal<float>(text);
        const auto got_d = parse_decimal<double>(text);
        ASSERT_TRUE(got_f && got_d);
        EXPECT_EQ(*got_f, f);
        EXPECT_EQ(std::signbit(*got_f), std::signbit(f));
        EXPECT_EQ(*got_d, d);
    }
    EXPECT_TRUE(std::isnan(*parse_decimal<float>("nan")));
    // "+1" and " 1" are refused as well, though strtod accepts both.
    for (const char* text : {"", "+1", "1e", " 1", "1 ", "0x10", "1,5", "--1", "-", "1e+"})
        EXPECT_EQ(parse_decimal<float>(text), std::nullopt) << text;
}

TEST(CNumber, LeavesLeadingBlanksToTheCaller) {
    // strtod would skip the blank and use 2 characters. Here 0 is also what a text without a
    // number gives, so a caller must skip blanks first.
    EXPECT_EQ(read_c_number(" 1").used, 0u);
}

}  // namespace
}  // namespace zyv::base
