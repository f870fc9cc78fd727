// How the go-to-time card reads typed times.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/tools/goto/goto_time.h"

namespace zyv::tools::go_to {
namespace {

// Refused text must equal nullopt, so one table holds both outcomes.
TEST(GoToTime, ReadsTheGrammar) {
    struct Case {
        std::string text;
        std::optional<double> seconds;
    };
    // Parts before a colon count in sixties: 1:02:03 is 3600 + 120 + 3 = 3723. A part may pass 59,
    // so 1:75 is 60 + 75 = 135. Only the last part may hold a fraction, and a part before a colon
    // must fit 32 unsigned bits: 4294967295 reads, 4294967296 does not. A last part too small for
    // a double adds 0; one too large is refused.
    const Case cases[] = {
        {"83", 83},
        {"1:23", 83},
        {"1:02:03", 3723},
        {"1:2:3", 3723},
        {"0:0:5", 5},
        {"1:75", 135},
        {"0:90", 90},
        {"1.5", 1.5},
        {"1:30.25", 90.25},
        {"1e2", 100},
        {"1:1e-400", 60},
        {"1e400", std::nullopt},
        {"+5", 5},
        {"+1:30", 90},
        {"  1:23 \t", 83},
        {"4294967295:0", 4294967295.0 * 60},
        {"-5", std::nullopt},
        {"1:-5", std::nullopt},
        {"1.5:30", std::nullopt},
        {"1::3", std::nullopt},
        {"1:", std::nullopt},
        {":30", std::nullopt},
        {"1: 30", std::nullopt},
        {"1 :30", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"abc", std::nullopt},
        {"4294967296:0", std::nullopt},
        {"-1:30", std::nullopt},
        {"++5", std::nullopt},
        {"+-5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_goto_time(c.text), c.seconds) << '"' << c.text << '"';
}

// A NaN duration counts as unknown, so nothing is clamped. A known duration does not turn refused
// text into a time.
TEST(GoToTime, ClampsToAKnownDurationOnly) {
    EXPECT_EQ(parse_goto_time("10:00", 180.0), 180.0);
    EXPECT_EQ(parse_goto_time("1:00", 180.0), 60.0);
    EXPECT_EQ(parse_goto_time("10:00", std::nullopt), 600.0);
    EXPECT_EQ(parse_goto_time("10:00", std::numeric_limits<double>::quiet_NaN()), 600.0);
    EXPECT_EQ(parse_goto_time("abc", 180.0), std::nullopt);
}

}  // namespace
}  // namespace zyv::tools::go_to
