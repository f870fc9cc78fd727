/*
 * Checks how numbers, percentages and dates are written as text, first under en-CA and then under
 * other formatting locales. The formatting locale is state shared by the whole process, so the
 * fixture selects en-CA around each test and a test may switch it halfway through. The expected
 * strings fix rounding, grouping and digit counts, and also the plain fallback text for values
 * that cannot be formatted.
 */
#include "i18n/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/log.h"
#include "i18n/locales.h"

namespace zyv::i18n {
namespace {

// Selecting en-CA on both sides keeps a test that calls set_formatting_locale from changing what
// the next one reads, in this suite or another.
class Format : public ::testing::Test {
protected:
    void SetUp() override { select_locale(std::string("en-CA")); }
    void TearDown() override { select_locale(std::string("en-CA")); }
};

// Ties are judged on the shortest decimal text of the double, not on its binary value: 9.995 is
// stored slightly below 9.995, yet counts as a tie and goes to the even 10.00. In the same way
// -1.0005 goes to -1.000.
TEST_F(Format, DecimalRoundingHalfToEvenFromShortestText) {
    struct Case {
        unsigned digits;
        double x;
        const char* text;
    } cases[] = {
        {1, 1.25, "1.2"},       {1, 1.35, "1.4"},    {2, 1.5, "1.50"},
        {0, 2.5, "2"},          {0, 3.5, "4"},       {2, 0.125, "0.12"},
        {2, 0.135, "0.14"},     {2, 9.995, "10.00"}, {0, 0.4, "0"},
        {3, -1.0005, "-1.000"}, {1, -2.25, "-2.2"},  {0, 1e21, "1000000000000000000000"},
        {4, 1e-7, "0.0000"},    {2, 0.0051, "0.01"}, {0, 999.999, "1000"},
        {1, -0.0, "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimal_text(c.x, c.digits), c.text) << c.x << " " << c.digits;
    EXPECT_EQ(decimal_text(std::nan(""), 3), "0");
}

TEST_F(Format, NumbersInEnglish) {
    EXPECT_EQ(format_integer(-1234567), "-1,234,567");
    EXPECT_EQ(format_integer(0), "0");
    EXPECT_EQ(format_decimal(3, std::nan("")), "0");
    EXPECT_EQ(format_decimal(1, std::numeric_limits<double>::infinity()), "0");
    // Written alike each time: a kept formatter is compiled after its first uses.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(format_decimal(2, 1234.5), "1,234.50");
    EXPECT_EQ(format_decimal(4, 1234.5), "1,234.5000");
    EXPECT_EQ(format_decimal(6, 0.5), "0.500000");
    EXPECT_EQ(format_decimal_unit(0, "KB", 15.3), "15 KB");
    EXPECT_EQ(format_decimal_unit(1, "MB", 1.5), "1.5 MB");
}

TEST_F(Format, MessageNumbers) {
    using V = fluent::Value;
    // Whole values drop the fraction whether they arrive as integer or double, and others get two
    // digits. From 10^15 on whole values carry two digits too.
    EXPECT_EQ(format_message_number(V{std::int64_t{3}}).value_or(""), "3");
    EXPECT_EQ(format_message_number(V{3.0}).value_or(""), "3");
    EXPECT_EQ(format_message_number(V{12.5}).value_or(""), "12.50");
    EXPECT_EQ(format_message_number(V{1e15}).value_or(""), "1,000,000,000,000,000.00");
    EXPECT_EQ(format_message_number(V{std::int64_t{1'000'000'000'000'000}}).value_or(""),
              "1,000,000,000,000,000.00");
    EXPECT_EQ(format_message_number(V{-std::int64_t{1'000'000'000'000'000}}).value_or(""),
              "-1,000,000,000,000,000.00");
    EXPECT_EQ(format_message_number(V{std::nan("")}).value_or(""), "0");
    // A string is refused even when it spells a number.
    EXPECT_FALSE(format_message_number(V{std::string("7")}));
}

TEST_F(Format, Percent) {
    EXPECT_EQ(format_percent(42), "42%");
    EXPECT_EQ(format_percent(12.5), "12.50%");
}

TEST_F(Format, FollowsTheFormattingLocale) {
    set_formatting_locale("de");
    EXPECT_EQ(format_integer(1234567), "1.234.567");
    EXPECT_EQ(format_decimal(1, 1.25), "1,2");
    set_formatting_locale("fr");
    EXPECT_EQ(format_decimal(2, -1234.5), "-1\u202f234,50");
}

TEST_F(Format, UnparseableCodeFallsBackToRootAndLogs) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it is cleared before the first assertion
    // that could leave the test early.
    base::set_log_sink([&](const base::LogRecord& r) {
        lines.push_back(std::string(r.target) + " " + std::string(r.text));
    });
    set_formatting_locale("not a locale");
    base::set_log_sink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0],
        "zyv_i18n::format i18n: not a locale is not a parseable locale, formatting from root data");
    // Root data writes dates year first.
    EXPECT_EQ(format_date(2024, 2, 29), "2024 M02 29");
}

TEST_F(Format, Dates) {
    EXPECT_EQ(format_date(2024, 2, 29), "Feb 29, 2024");
    EXPECT_EQ(format_date(1000, 1, 1), "Jan 1, 1000");
    // This day falls in the gap of the historical switch to the Gregorian calendar, so it shows
    // that the calendar is extended backwards without a jump.
    EXPECT_EQ(format_date(1582, 10, 10), "Oct 10, 1582");
    // An impossible date comes back as digits, with month and day padded to two: 2100 is no leap
    // year, while 2000 is. Year 10000 takes this path although the day exists.
    EXPECT_EQ(format_date(2023, 2, 29), "2023-02-29");
    EXPECT_EQ(format_date(2100, 2, 29), "2100-02-29");
    EXPECT_EQ(format_date(2000, 2, 29), "Feb 29, 2000");
    EXPECT_EQ(format_date(10000, 1, 1), "10000-01-01");
    EXPECT_EQ(format_date(2024, 4, 31), "2024-04-31");
    EXPECT_EQ(format_date(-7, 13, 0), "-7-13-00");
    EXPECT_NE(format_date(-44, 3, 15).find("Mar 15"), std::string::npos);
    EXPECT_EQ(format_date_time(2024, 1, 2, 24, 0), "2024-01-02 24:00");
    EXPECT_EQ(format_date_time(2024, 1, 2, 9, 60), "2024-01-02 09:60");
    EXPECT_EQ(format_date_time(2024, 1, 2, 9, 5), "Jan 2, 2024, 9:05\u202fa.m.");
    set_formatting_locale("de");
    EXPECT_EQ(format_date(2024, 2, 29), "29.02.2024");
}

TEST_F(Format, DateTexts) {
    EXPECT_EQ(format_date_text(" 2024-01-02 "), "Jan 2, 2024");
    EXPECT_EQ(format_date_text("2024-2-5"), "Feb 5, 2024");
    EXPECT_EQ(format_date_text("+2024-+2-05"), "Feb 5, 2024");
    EXPECT_EQ(format_date_text("2024-02-30"), "2024-02-30");
    // Text that does not read as three numbers is returned untouched, outer spaces included. The
    // month 256 would wrap to 0 in eight bits, and the long year does not fit in 32.
    for (const char* same : {"2024-01", "soon", " 2024-01 ", "2024-01-02-03", "2024-1x-02",
                             "2024--02", "2024-256-01", "99999999999-01-01", "2024- 1-02"})
        EXPECT_EQ(format_date_text(same), same);
}

}  // namespace
}  // namespace zyv::i18n
