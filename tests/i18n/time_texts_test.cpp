/*
 * Checks the texts for clocks, ages, spans, sizes and local times against fixed strings, mostly at
 * the values where a unit changes. The fixture sets en-CA and UTC before each test, because both
 * the locale and the process time zone shape the results.
 */
#include "i18n/time_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "i18n/locales.h"

namespace zyv::i18n {
namespace {

class TimeTexts : public ::testing::Test {
protected:
    void SetUp() override {
        select_locale(std::string("en-CA"));
        // tzset makes the C library take up the new TZ value. Setting both for each test also
        // undoes the zone change made by the last one.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(TimeTexts, Clocks) {
    // Negative and NaN input read as zero, and fractions are cut, not rounded: 59.9 gives 0:59.
    // Minutes do not roll over into hours, so 3725 is 62 minutes and 5 seconds.
    EXPECT_EQ(format_clock(-3.0), "0:00");
    EXPECT_EQ(format_clock(std::nan("")), "0:00");
    EXPECT_EQ(format_clock(65.0), "1:05");
    EXPECT_EQ(format_clock(59.9), "0:59");
    EXPECT_EQ(format_clock(3725.0), "62:05");
    // Both parts saturate: the seconds are taken from the unclamped value.
    EXPECT_EQ(format_clock(1e30), "18446744073709551615:18446744073709551615");
    EXPECT_EQ(format_clock_width(2, 65.0), "01:05");
    EXPECT_EQ(format_clock_width(0, 5.0), "0:05");
    EXPECT_EQ(format_clock_ms(0), "0:00");
    EXPECT_EQ(format_clock_ms(61'999), "1:01");
    EXPECT_EQ(format_clock_ms(3'600'000), "60:00");
}

TEST_F(TimeTexts, Ages) {
    // Ages are rounded down to one unit: 31'535'999 seconds is 52 whole weeks, one second short of
    // a year.
    struct Case {
        std::int64_t s;
        const char* text;
    } cases[] = {
        {-5, "just now"},       {59, "just now"},        {60, "1m ago"},
        {3'599, "59m ago"},     {3'600, "1h ago"},       {86'399, "23h ago"},
        {86'400, "1d ago"},     {604'799, "6d ago"},     {604'800, "1w ago"},
        {6'048'000, "10w ago"}, {31'535'999, "52w ago"}, {31'536'000, "1y ago"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_ago(c.s), c.text) << c.s;
}

TEST_F(TimeTexts, Spans) {
    // At most two neighbouring units are shown, and a zero second unit is left out: 3'601 has no
    // full minute, so it reads "1 hour". 400 days is a year and 35 days, thus 5 weeks.
    struct Case {
        std::uint64_t s;
        const char* text;
    } cases[] = {
        {0, "0 seconds"},
        {1, "1 second"},
        {59, "59 seconds"},
        {60, "1 minute"},
        {61, "1 minute, 1 second"},
        {90, "1 minute, 30 seconds"},
        {3'600, "1 hour"},
        {3'601, "1 hour"},
        {3'660, "1 hour, 1 minute"},
        {86'400 + 59, "1 day"},
        {604'800 + 86'400, "1 week, 1 day"},
        {400 * 86'400, "1 year, 5 weeks"},
        {31'536'000ull * 2'000, "2,000 years"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_span(c.s), c.text) << c.s;
}

TEST_F(TimeTexts, Bytes) {
    // Units step by 1000. The unit is picked before rounding, so 999'999 stays in KB and reads
    // "1,000 KB".
    struct Case {
        std::uint64_t n;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {512, "512 B"},
        {999, "999 B"},
        {1'000, "1 KB"},
        {15'300, "15 KB"},
        {999'999, "1,000 KB"},
        {1'000'000, "1.0 MB"},
        {1'500'000, "1.5 MB"},
        {2'000'000'000'000, "2.0 TB"},
        {1'000'000'000'000'000, "1,000.0 TB"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_bytes(c.n), c.text) << c.n;
}

TEST_F(TimeTexts, NumbersAndLocalTimes) {
    EXPECT_EQ(nonzero_text(0), "");
    EXPECT_EQ(nonzero_text(65535), "65535");
    // A timestamp of zero or less gives no text, whereas format_local_date takes zero and negative
    // values as real days.
    EXPECT_EQ(format_local_timestamp(0), "");
    EXPECT_EQ(format_local_timestamp(-1), "");
    EXPECT_EQ(format_local_timestamp(1'700'000'000), "2023-11-14 22:13:20");
    EXPECT_EQ(format_local_timestamp(185'480'451'504'000), "");
    EXPECT_EQ(format_local_date(0), "Jan 1, 1970");
    EXPECT_EQ(format_local_date(-1), "Dec 31, 1969");
    EXPECT_EQ(format_local_date(1'700'000'000), "Nov 14, 2023");
    // A year of five digits switches to the numeric form; a value far beyond that gives an empty
    // text.
    EXPECT_EQ(format_local_date(400'000'000'000), "14645-06-30");
    EXPECT_EQ(format_local_date(std::int64_t(1) << 62), "");
    // Vancouver is eight hours behind UTC at both instants, so time zero falls on the day before.
    setenv("TZ", "America/Vancouver", 1);
    tzset();
    EXPECT_EQ(format_local_date(0), "Dec 31, 1969");
    EXPECT_EQ(format_local_timestamp(1'700'000'000), "2023-11-14 14:13:20");
}

}  // namespace
}  // namespace zyv::i18n
