/*
 * Checks the estimate of time left: measuring seconds per item, picking sample positions, and
 * wording a duration. A Pace supplies the start time for the rate, pace_estimate combines items,
 * workers and seconds per item, and format_pace turns seconds into a message. The texts depend on
 * the selected locale, which is shared, so each test that reads them selects its own first. The
 * tables sit on both sides of each threshold, so a moved limit or changed rounding shows up.
 */
#include "i18n/pace.h"

#include <gtest/gtest.h>

#include <limits>

#include "i18n/locales.h"
#include "i18n/messages.h"

namespace zyv::i18n {
namespace {

using namespace std::chrono_literals;

TEST(Pace, RateNeedsThreeItemsAndFiveSeconds) {
    Pace never;
    EXPECT_FALSE(pace_rate(never, 100));
    EXPECT_FALSE(pace_known(never, 100));
    Pace p;
    pace_start(p);
    // A thousand items are not enough here, because five seconds have not yet passed.
    EXPECT_FALSE(pace_rate(p, 1000));
    // The clock value is passed in from here on, so the five second limit can be tested to the
    // millisecond without waiting.
    auto start = *p.started();
    EXPECT_FALSE(pace_rate_at(p, 2, start + 5s));
    EXPECT_FALSE(pace_rate_at(p, 3, start + 4999ms));
    // The rate is seconds per item, and both limits are inclusive.
    EXPECT_DOUBLE_EQ(pace_rate_at(p, 3, start + 5s).value_or(-1), 5.0 / 3.0);
    EXPECT_DOUBLE_EQ(pace_rate_at(p, 3, start + 6s).value_or(-1), 2.0);
    pace_start(p);
    // Not strictly greater, since the clock may read the same twice.
    EXPECT_GE(*p.started(), start);
}

TEST(Pace, SampleIndices) {
    using V = std::vector<std::uint64_t>;
    EXPECT_EQ(sample_indices(0, 5), V{});
    EXPECT_EQ(sample_indices(5, 0), V{});
    EXPECT_EQ(sample_indices(5, 5), (V{0, 1, 2, 3, 4}));
    // Position i is i * total / count rounded down: 0, 2.5, 5 and 7.5 become 0, 2, 5 and 7.
    EXPECT_EQ(sample_indices(10, 4), (V{0, 2, 5, 7}));
    EXPECT_EQ(sample_indices(3, 10), (V{0, 1, 2}));
    // No overflow of i * total for large sets.
    auto big = sample_indices(std::uint64_t(1) << 62, 8);
    ASSERT_EQ(big.size(), 8u);
    // Multiplying first would give 7 * 2^62, which does not fit in 64 bits.
    EXPECT_EQ(big[7], (std::uint64_t(1) << 62) / 8 * 7);
}

struct PaceCase {
    double seconds;
    const char* id;
    MessageArgs args;
};

// Comparing with tr checks the choice of message and argument apart from its wording. Minutes
// round to nearest, so 89 s is 1 and 90 s is 2; 3570 s becomes 60 minutes because hours start at
// 3600 s. Hours go to the nearest half: 6240 s is 1.73 h and gives 1.5, while 6300 s is 1.75 h and
// gives 2. Days start at 48 hours.
TEST(TimeLeft, FormatPaceChoosesTheMessage) {
    select_locale(std::string("en-CA"));
    const PaceCase cases[] = {
        {0, "pace-under-a-minute", {}},
        {59, "pace-under-a-minute", {}},
        {-10, "pace-under-a-minute", {}},
        {60, "pace-minutes", {{"count", std::int64_t{1}}}},
        {89, "pace-minutes", {{"count", std::int64_t{1}}}},
        {90, "pace-minutes", {{"count", std::int64_t{2}}}},
        {3'569, "pace-minutes", {{"count", std::int64_t{59}}}},
        {3'570, "pace-minutes", {{"count", std::int64_t{60}}}},
        {3'600, "pace-hours", {{"count", std::int64_t{1}}}},
        {5'400, "pace-half-hours", {{"value", std::string("1.5")}}},
        {6'240, "pace-half-hours", {{"value", std::string("1.5")}}},
        {6'300, "pace-hours", {{"count", std::int64_t{2}}}},
        {35'100, "pace-hours", {{"count", std::int64_t{10}}}},
        {171'000, "pace-hours", {{"count", std::int64_t{48}}}},
        {172'800, "pace-days", {{"count", std::int64_t{2}}}},
        {216'000, "pace-days", {{"count", std::int64_t{3}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(format_pace(c.seconds), tr(c.id, c.args)) << c.seconds;
    EXPECT_EQ(format_pace(60), "about a minute");
    EXPECT_EQ(format_pace(600), "about 10 minutes");
    EXPECT_EQ(format_pace(3'600), "about an hour");
    EXPECT_EQ(format_pace(172'800), "about 2 days");
}

// The shown text on each side of every unit's edges, as a reader sees it.
TEST(TimeLeft, FormatPaceWritesEachUnitAsRead) {
    // Half hours stop at ten hours: 34,200 s reads 9.5, but 37,800 s, which is 10.5 hours, reads
    // 11.
    struct Shown {
        const char* locale;
        double seconds;
        const char* text;
    };
    const Shown cases[] = {
        {"en-CA", 59.9, "under a minute"},    {"en-CA", 60, "about a minute"},
        {"en-CA", 3'569, "about 59 minutes"}, {"en-CA", 3'570, "about 60 minutes"},
        {"en-CA", 3'600, "about an hour"},    {"en-CA", 4'499, "about an hour"},
        {"en-CA", 4'500, "about 1.5 hours"},  {"en-CA", 5'400, "about 1.5 hours"},
        {"en-CA", 6'299, "about 1.5 hours"},  {"en-CA", 6'300, "about 2 hours"},
        {"en-CA", 34'200, "about 9.5 hours"}, {"en-CA", 35'999, "about 10 hours"},
        {"en-CA", 36'000, "about 10 hours"},  {"en-CA", 37'800, "about 11 hours"},
        {"en-CA", 172'799, "about 48 hours"}, {"en-CA", 172'800, "about 2 days"},
        {"de", 5'400, "etwa 1,5 Stunden"},    {"de", 34'200, "etwa 9,5 Stunden"},
        {"de", 7'200, "etwa 2 Stunden"},
    };
    for (const auto& c : cases) {
        select_locale(std::string(c.locale));
        EXPECT_EQ(format_pace(c.seconds), c.text) << c.locale << " " << c.seconds;
    }
    select_locale(std::string("en-CA"));
    EXPECT_EQ(pace_estimate(5'400, 1, 1.0f).value_or(""), "about 1.5 hours");
}

TEST(TimeLeft, EstimatesAndWorkers) {
    select_locale(std::string("en-CA"));
    // No items, or a rate that is zero or negative, gives no estimate at all.
    EXPECT_FALSE(pace_estimate(0, 4, 1.0f));
    EXPECT_FALSE(pace_estimate(10, 4, 0.0f));
    EXPECT_FALSE(pace_estimate(10, 4, -1.0f));
    // 120 items at 0.5 s shared by 4 workers is 15 s.
    EXPECT_EQ(pace_estimate(120, 4, 0.5f).value_or(""), tr("pace-under-a-minute"));
    // Zero workers count as one, giving 60 s.
    EXPECT_EQ(pace_estimate(120, 0, 0.5f).value_or(""), "about a minute");
    EXPECT_EQ(format_pace_workers(1), "1 worker");
    EXPECT_EQ(format_pace_workers(4), "4 workers");
    // German names them in German, one and several alike, in the case the
    // phrase stands in: every estimate says "bei" before it.
    select_locale(std::string("de"));
    EXPECT_EQ(format_pace_workers(1), "1 parallelem Vorgang");
    EXPECT_EQ(format_pace_workers(4), "4 parallelen Vorgängen");
    EXPECT_EQ(tr("tasks-estimate-at", {{"estimate", std::string("etwa eine Minute")},
                                       {"workers", format_pace_workers(1)}}),
              "etwa eine Minute bei 1 parallelem Vorgang");
    select_locale(std::string("en-CA"));
}

// A count keeps every digit however large: from 10^15 on with the two
// fraction digits of any message number that size, never rounded through a
// double; the largest a message takes is that of a signed 64-bit integer.
TEST(TimeLeft, LargeCountsKeepEveryDigit) {
    select_locale(std::string("en-CA"));
    // The texts are made while the table is built, so the locale must be selected before it. 2^53
    // + 1 is the first whole number a double cannot hold, so a detour through one would change its
    // last digit. Counts beyond the signed 64-bit maximum are held at that maximum.
    const std::pair<std::string, const char*> cases[] = {
        {format_pace_workers(999'999'999'999'999), "999,999,999,999,999 workers"},
        {format_pace_workers(1'000'000'000'000'000), "1,000,000,000,000,000.00 workers"},
        {format_pace_workers((std::uint64_t{1} << 53) + 1), "9,007,199,254,740,993.00 workers"},
        {format_pace_workers(std::numeric_limits<std::uint64_t>::max()),
         "9,223,372,036,854,775,807.00 workers"},
        {format_pace(86'400.0 * 1e17), "about 100,000,000,000,000,000.00 days"},
        {format_pace(1e300), "about 9,223,372,036,854,775,807.00 days"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace zyv::i18n
