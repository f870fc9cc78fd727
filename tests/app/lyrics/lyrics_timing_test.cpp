// Stamps written onto the cursor's line, stamps moved by the offset, the
// line playback has reached, and a candidate's score as text and bar.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/lyrics/lyrics_stamping.h"
#include "app/matching/match_score.h"
#include "i18n/locales.h"
#include "support/comma_locale.h"

namespace zyv {
namespace {

// Rounding happens before the split into minutes, so 59.996 carries over to `01:00.00` and never
// shows 60 seconds. Minutes grow past two digits instead of turning into hours, and a negative
// time counts as zero.
TEST(LineStamp, RoundsAndPads) {
    const std::pair<double, const char*> cases[] = {{83.456, "[01:23.46]"}, {59.996, "[01:00.00]"},
                                                    {0, "[00:00.00]"},      {6000, "[100:00.00]"},
                                                    {-3, "[00:00.00]"},     {0.005, "[00:00.01]"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(lyrics::format_line_stamp(t), text) << t;
}

// A row past the end means the last line, so row 7 of three stamps "c" and the next row is 3.
// Leading time stamps and spaces are replaced, while a tag such as `[ar:Someone]` stays behind the
// new stamp.
TEST(StampLine, ReplacesLeadingTimesKeepsOtherTagsAndSteps) {
    struct Case {
        const char* text;
        std::size_t row;
        std::optional<double> pos;
        const char* out;
        std::size_t next;
    };
    const Case cases[] = {
        {"a\nb\nc", 7, 3.0, "a\nb\n[00:03.00]c\n", 3},
        {"  [00:10.00] [00:12.00]  Hello", 0, 15.5, "[00:15.50]Hello\n", 1},
        {"[ar:Someone]", 0, 3.0, "[00:03.00][ar:Someone]\n", 1},
        {"a\nb", 0, std::nullopt, "a\nb", 1},  // nothing playing: only the cursor moves
        {"", 0, 1.0, "[00:01.00]\n", 1},
    };
    for (const auto& c : cases) {
        const auto s = lyrics::stamp_line(c.text, c.row, c.pos);
        EXPECT_EQ(s.text, c.out) << c.text;
        EXPECT_EQ(s.next_row, c.next) << c.text;
    }
}

TEST(NudgeStamps, ByTheOffsetOrNotAtAll) {
    // Each stamp keeps its precision, with at least two decimals: 62.123 less 0.25 gives
    // `01:01.873`, and `[01:02]` becomes `[01:01.75]`. Word stamps move too, and 0.10 less 0.25
    // stops at zero.
    const std::string sheet =
        "[00:00.10]one\n[01:02]two <00:01.00>w\n[01:02.123]three\n[ar:Someone]";
    EXPECT_EQ(lyrics::nudge_stamps(sheet, -1, " 0.25 ").value_or("<none>"),
              "[00:00.00]one\n[01:01.75]two <00:00.75>w\n[01:01.873]three\n[ar:Someone]");
    EXPECT_EQ(lyrics::nudge_stamps(sheet, +1, "0.25").value_or("<none>"),
              "[00:00.35]one\n[01:02.25]two <00:01.25>w\n[01:02.373]three\n[ar:Someone]");
    // The direction comes from the second argument, so the offset itself must be a finite number
    // above zero. A refusal gives no value, not the unchanged sheet.
    for (const char* bad : {"abc", "0", "-1", "inf", ""})
        EXPECT_FALSE(lyrics::nudge_stamps(sheet, 1, bad)) << bad;
    EXPECT_FALSE(lyrics::nudge_stamps("no stamps here", 1, "0.25"));
}

TEST(NudgeStamps, OffsetReadsTheSameUnderACommaDecimalLocale) {
    // The application runs under the user's LC_NUMERIC; the offset field
    // still holds "0.25" with a point.
    const zyv::test::CommaLocale comma;
    if (!comma) GTEST_SKIP() << "no decimal-comma locale could be had";
    // Both directions are covered: the offset has to be read with a point, and the new stamp
    // written with one.
    EXPECT_EQ(lyrics::nudge_stamps("[00:01.00]one", +1, "0.25").value_or("<none>"),
              "[00:01.25]one");
    EXPECT_EQ(lyrics::offset_seconds("+0.5").value_or(0), 0.5);
}

TEST(ActiveLine, FromJustBeforeTheStamp) {
    // The unstamped "intro" keeps its place in the list, so the first stamped line has index 1. A
    // line counts as reached 0.05 s early, but not 0.1 s early.
    const auto times = lyrics::stamped_line_times("intro\n[00:10.00]first\n[00:20.00]second");
    EXPECT_FALSE(lyrics::active_stamped_line(times, 9.9));
    EXPECT_EQ(lyrics::active_stamped_line(times, 9.95), 1u);
    EXPECT_EQ(lyrics::active_stamped_line(times, 25.0), 2u);
    EXPECT_FALSE(lyrics::active_stamped_line(times, std::nullopt));
}

TEST(MatchScore, PercentColourAndBar) {
    i18n::select_locale(std::string("en-CA"));
    struct Case {
        float score;
        const char* text;
        bool bright;
        float fill;
    };
    // Text, colour and bar each work from the raw score: 0.749 reads "75%" yet is not bright.
    // Above 1 the text goes on to "130%" while the bar stops at full.
    const Case cases[] = {{0.749f, "75%", false, 0.749f}, {0.75f, "75%", true, 0.75f},
                          {1.0f, "100%", true, 1.0f},     {0.0f, "0%", false, 0.0f},
                          {1.3f, "130%", true, 1.0f},     {-0.2f, "0%", false, 0.0f},
                          {0.125f, "13%", false, 0.125f}, {0.0049f, "0%", false, 0.0049f}};
    for (const auto& c : cases) {
        EXPECT_EQ(matching::match_percent_text(c.score), c.text) << c.score;
        EXPECT_EQ(matching::match_is_bright(c.score), c.bright) << c.score;
        EXPECT_FLOAT_EQ(matching::match_bar_fill(c.score), c.fill) << c.score;
    }
    // A score that is not a number counts as 0 percent.
    EXPECT_EQ(matching::match_percent_value(std::nanf("")), 0u);
}

}  // namespace
}  // namespace zyv
