// The statistics window's rules without a window: range windows and bar
// counts, the chart's labels and caption, the span a bar opens, the memory
// line, the bar shares and subtitles, and the clear dialog's body. The test
// runs in UTC (set in its environment), so local days are UTC days.

#include <gtest/gtest.h>

#include <QString>

#include <tuple>
#include <utility>

#include "app/tools/stats/stats_window.h"
#include "design/palette.h"
#include "i18n/locales.h"

namespace zyv::tools::stats {
namespace {

using K = StatsRange::Kind;

// 2026-03-10 12:00:00 UTC.
constexpr std::int64_t kNoon = 1'773'144'000;
// 1,773,144,000 less 43,200 is 1,773,100,800, which is exactly 20,522 days of 86,400 s, so it
// falls on a UTC day boundary.
constexpr std::int64_t kMidnight = kNoon - 12 * 3600;

// For the tests that compare displayed text: wording, dates and number grouping follow the
// language, so it is fixed first. The range and picture tests use plain TEST because they compare
// no translated text.
class StatsRules : public ::testing::Test {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
};

TEST(StatsRanges, SavedNamesRoundTripAndAnythingElseIsAllTime) {
    const struct {
        const char* saved;
        K kind;
    } cases[] = {{"year", K::year}, {"month", K::month}, {"week", K::week},
                 {"all", K::all},   {"", K::all},        {"Week", K::all}};
    // Matching is exact: "Week" with a capital falls back to all time, as does an empty setting.
    for (const auto& c : cases) EXPECT_EQ(range_from_saved(c.saved).kind, c.kind) << c.saved;
    EXPECT_EQ(saved_range_name({K::week}), "week");
    // A span has no name to save, so a period opened from a bar cannot become the saved range.
    EXPECT_EQ(saved_range_name(StatsRange::span(1, 2)), std::nullopt);
    EXPECT_EQ(StatsRange::span(1, 2), StatsRange::span(1, 2));
    EXPECT_FALSE(StatsRange::span(1, 2) == StatsRange::span(1, 3));
    // The two bounds take part in equality only for a span; for a named range they are ignored.
    EXPECT_EQ((StatsRange{K::week, 5, 6}), (StatsRange{K::week, 0, 0}));
}

TEST(StatsRanges, EachRangeHasItsWindowAndBars) {
    // 100 days are 8,640,000 s, and a 48th of that is the 180,000 s bar width expected below.
    const std::int64_t hundred_days = kNoon - 100 * kDay;
    const struct {
        StatsRange range;
        std::optional<std::int64_t> first;
        std::int64_t chart_start, bucket_secs;
        std::uint64_t bars;
    } cases[] = {
        {{K::week}, std::nullopt, kNoon - kWeekSecs, 21'600, 29},
        {{K::month}, std::nullopt, kNoon - kMonthSecs, kDay, 31},
        {{K::year}, std::nullopt, kNoon - kYearSecs, kWeekSecs, 53},
        // No listen, or a first listen at now: the last 30 days in days.
        {{K::all}, std::nullopt, kNoon - kMonthSecs, kDay, 31},
        {{K::all}, kNoon, kNoon - kMonthSecs, kDay, 31},
        // 100 days: 48ths of 180,000 s, 49 bars.
        {{K::all}, hundred_days, hundred_days, 180'000, 49},
        // Ten days: a 48th is under a day, so days.
        {{K::all}, kNoon - 10 * kDay, kNoon - 10 * kDay, kDay, 11},
        {StatsRange::span(kMidnight, kMidnight + kDay), std::nullopt, kMidnight, 3600, 24},
        {StatsRange::span(kMidnight, kMidnight + kWeekSecs), std::nullopt, kMidnight, 25'200, 24},
        {StatsRange::span(0, 100), std::nullopt, 0, 60, 2},  // never under a minute
    };
    // The bar count is the whole bars between the chart's start and end, plus one. A week gives
    // 604,800 / 21,600 = 28, plus the bar that begins at now, 29. A span ends one second early, so
    // a day gives 86,399 / 3,600 = 23, plus one, 24. Spans are cut into 24ths: 100 s would give 4
    // s bars, which are raised to 60 s, and 99 / 60 + 1 makes 2 bars.
    for (const auto& c : cases) {
        const RangeWindow w = range_window(c.range, kNoon, c.first);
        EXPECT_EQ(w.chart_start, c.chart_start) << int(c.range.kind);
        EXPECT_EQ(w.bucket_secs, c.bucket_secs) << int(c.range.kind);
        EXPECT_EQ(bar_count(w), c.bars) << int(c.range.kind) << " width " << w.bucket_secs;
    }
    const RangeWindow week = range_window({K::week}, kNoon, std::nullopt);
    EXPECT_EQ(week.from, kNoon - kWeekSecs);
    EXPECT_EQ(week.until, std::numeric_limits<std::int64_t>::max()) << "no upper bound";
    // A span's upper bound is exclusive: until keeps 5000, while the chart ends at 4999, the last
    // second inside. Without that step a span would gain an extra bar starting on its end.
    const RangeWindow span = range_window(StatsRange::span(10, 5000), kNoon, std::nullopt);
    EXPECT_EQ(span.until, 5000);
    EXPECT_EQ(span.chart_end, 4999);
}

TEST_F(StatsRules, ChartLabelsAndCaptionsFollowTheRange) {
    // The end is the midnight that closes the day, so this span covers Mar 9 only and no second of
    // Mar 10.
    const StatsRange day = StatsRange::span(kMidnight - kDay, kMidnight);  // yesterday
    const StatsRange week_span = StatsRange::span(kMidnight - 8 * kDay, kMidnight - kDay);
    const struct {
        StatsRange range;
        std::int64_t bucket;
        std::string start, end, caption;
    } cases[] = {
        {{K::week}, 21'600, "7 days ago", "Now", "6-hour bars, click one to open its day"},
        {{K::month}, kDay, "30 days ago", "Now", "Daily bars, click one to open it"},
        {{K::year}, kWeekSecs, "A year ago", "Now", "Weekly bars, click one to open it"},
        {{K::all}, 180'000, "First listen", "Now", "2-day bars, click one to open them"},
        {day, 3600, "Mar 9, 2026", "Midnight", "Hourly bars, the closest view"},
        {week_span, 25'200, "Mar 2, 2026", "Mar 8, 2026", "7-hour bars, click one to open its day"},
        // A span still running ends "Now".
        {StatsRange::span(kMidnight, kMidnight + kDay), 3600, "Mar 10, 2026", "Now",
         "Hourly bars, the closest view"},
    };
    // Labels name the last day inside a span: week_span stops at Mar 9 00:00, so it ends on Mar 8.
    // A single finished day ends at "Midnight", and an end later than kNoon reads "Now". Bar
    // widths are rounded in the caption: 180,000 s is 2.08 days and reads "2-day".
    for (const auto& c : cases) {
        EXPECT_EQ(start_label(c.range), c.start);
        EXPECT_EQ(end_label(c.range, kNoon), c.end);
        EXPECT_EQ(bars_caption(c.range, c.bucket), c.caption);
    }
    EXPECT_EQ(span_text(day), "Mar 9, 2026");
    EXPECT_EQ(span_text(week_span), "Mar 2, 2026 to Mar 8, 2026");
    // Only a span has a text of its own; a named range returns an empty string.
    EXPECT_EQ(span_text({K::week}), "");
    EXPECT_TRUE(single_day(day));
    EXPECT_FALSE(single_day(week_span));
}

TEST_F(StatsRules, ABarOpensItsDayOrItsOwnPeriod) {
    const RangeWindow week = range_window({K::week}, kNoon, std::nullopt);
    // Bar 25 starts yesterday at 18:00: it opens yesterday, midnight to midnight.
    ASSERT_EQ(week.chart_start + 25 * week.bucket_secs, kMidnight - 6 * 3600);
    // Bar 25 runs from 18:00 to midnight, yet the whole day opens: bars shorter than a day widen
    // to the local day that holds their start. Bar 26 starts exactly at midnight and so belongs to
    // the new day.
    EXPECT_EQ(bar_range(week, 25, 29), StatsRange::span(kMidnight - kDay, kMidnight));
    EXPECT_EQ(bar_range(week, 26, 29), StatsRange::span(kMidnight, kMidnight + kDay));
    // The last argument is the number of bars, so valid indexes end at 28 and 29 gives no range.
    EXPECT_EQ(bar_range(week, 29, 29), std::nullopt) << "past the bars";
    const RangeWindow year = range_window({K::year}, kNoon, std::nullopt);
    const std::int64_t start = year.chart_start + 3 * kWeekSecs;
    // Bars of a day or longer open exactly the period they cover, from their own start for one bar
    // width.
    EXPECT_EQ(bar_range(year, 3, 53), StatsRange::span(start, start + kWeekSecs));
    const RangeWindow day = range_window(StatsRange::span(kMidnight, kMidnight + kDay), kNoon, {});
    // Bars under a day name their hour too.
    EXPECT_EQ(hover_label(day, 3, 2, kNoon),
              "2 listens, 9h ago (Mar 10, 2026, 3:00\u202f"
              "a.m.)");
    const RangeWindow month = range_window({K::month}, kNoon, std::nullopt);
    // The month chart starts 30 days before kNoon, so bar 29 starts one day before it, on Mar 9.
    // Daily bars leave out the hour.
    EXPECT_EQ(hover_label(month, 29, 1, kNoon), "1 listen, 1d ago (Mar 9, 2026)");
    // Only the first nine characters are compared, which checks the singular wording and leaves
    // the date open.
    EXPECT_EQ(hover_label(year, 0, 1, kNoon).substr(0, 9), "1 listen,");
}

TEST_F(StatsRules, TheMemoryLineSharesSubtitlesAndClearBody) {
    // Sizes use decimal units: 1,500,000,000 bytes are 1.5 GB, while 999,000,000 still shows in
    // MB.
    EXPECT_EQ(memory_line(2000, 1'500'000'000), "2,000 tracks, 1.5 GB in memory");
    EXPECT_EQ(memory_line(1, 999'000'000), "1 tracks, 999.0 MB in memory");
    EXPECT_FLOAT_EQ(rank_share(10, 40), 0.25f);
    // A top count of 0 is replaced by 1, which avoids dividing by zero; the result is not capped
    // at 1.
    EXPECT_FLOAT_EQ(rank_share(3, 0), 3.0f) << "the divisor is at least 1";
    // The separator appears only when both names are present, so a lone name has no stray dash.
    EXPECT_EQ(listen_subtitle("A", "B"), "A - B");
    EXPECT_EQ(listen_subtitle("A", ""), "A");
    EXPECT_EQ(listen_subtitle("", "B"), "B");
    EXPECT_EQ(listen_subtitle("", ""), "");
    // A right-to-left name leaves the line reading from the left, artist first.
    for (const auto& [artist, album] :
         {std::pair{"فيروز", "Iris 1"}, {"Amber", "שלום עולם"}, {"فيروز", "שלום עולם"}}) {
        const QString line = QString::fromStdString(listen_subtitle(artist, album));
        // Qt reads a string's direction from its first strongly directional character, so a line
        // that simply began with the Arabic name would count as right-to-left.
        EXPECT_FALSE(line.isRightToLeft()) << line.toStdString();
        // Positions are in stored order, not drawn order. An album missing from the line would
        // give -1 and fail here.
        EXPECT_LT(line.indexOf(QString::fromUtf8(artist)), line.indexOf(QString::fromUtf8(album)));
    }
    EXPECT_NE(clear_body(120, 0).find("120 listens"), std::string::npos) << clear_body(120, 0);
    EXPECT_NE(clear_body(1, 0).find("1 listen,"), std::string::npos) << clear_body(1, 0);
    EXPECT_NE(clear_body(300, 250).find("250"), std::string::npos) << clear_body(300, 250);
}

// The dialog says where the listens came from and what each choice leaves behind.
TEST_F(StatsRules, TheClearBodySaysWhatEachChoiceLeaves) {
    const std::string leaves = "leaves the library with no record at all.";
    // The second argument is the number of imported listens. Above zero the text explains the
    // import and both choices; at zero it offers only clearing everything. Both end with the same
    // words, held in leaves.
    EXPECT_EQ(clear_body(300, 250),
              "250 of 300 listens came from a Last.fm import: dated where the account knew when, "
              "spread down the years where only a play count survived. Clearing those keeps the "
              "plays zyv watched happen; clearing everything " +
                  leaves);
    EXPECT_EQ(clear_body(120, 0),
              "120 listens, none of them from an import: zyv watched every "
              "one of them happen. Clearing " +
                  leaves);
    // The first 39 characters run up to and including the space after the colon, so this fixes the
    // singular opening and not the rest of the sentence.
    EXPECT_EQ(clear_body(1, 0).substr(0, 39), "1 listen, none of them from an import: ");
}

TEST(StatsPictures, ARoundPlaceholderShowsTheFirstCharacterUpperCased) {
    const std::pair<std::string, QString> cases[] = {
        {"\u00e9mile", QString::fromUtf8("\u00c9")},  // é -> É
        {"stra\u00dfe", "S"},
        {"\u00dfen", "SS"},                                    // one character may give two
        {"\U0001F3B8 band", QString::fromUtf8("\U0001F3B8")},  // beyond 16 bits kept whole
        {"", ""},
    };
    // Upper-casing applies to one whole character, not one 16-bit unit: the guitar takes two units
    // in a QString and would break if only the first were kept. An empty name gives an empty
    // initial.
    for (const auto& [name, initial] : cases) EXPECT_EQ(thumb_initial(name), initial) << name;
}

TEST(StatsPictures, AGenreCardsLookFollowsItsNameAndTheMode) {
    const GenreCardLook jazz = genre_card_look("Jazz", false);
    const GenreCardLook again = genre_card_look("Jazz", false);
    // The look is worked out from the name and the mode alone, so two calls must agree in both
    // colours, the ink and the angle.
    EXPECT_EQ(std::tie(jazz.from, jazz.to, jazz.ink, jazz.angle),
              std::tie(again.from, again.to, again.ink, again.angle));
    // Genres that differ only in case share a seed, while a different name such as Rock gets
    // another one.
    EXPECT_EQ(jazz.seed, genre_card_look("jazz", false).seed) << "case does not change the seed";
    for (const char* name : {"Jazz", "Rock", "Ambient", "Hip-Hop", "Field Recordings"}) {
        const GenreCardLook look = genre_card_look(name, false);
        EXPECT_GE(look.angle, 0);
        EXPECT_LT(look.angle, 360);
        // The text colour is chosen against the gradient's starting colour, not its end.
        EXPECT_EQ(look.ink, design::readable_text_on(look.from)) << name;
        EXPECT_FALSE(look.from == look.to) << name << ": a gradient, not a flat fill";
    }
    EXPECT_FALSE(genre_card_look("Jazz", true).from == jazz.from)
        << "light mode has its own colours";
    EXPECT_NE(genre_card_look("Rock", false).seed, jazz.seed);
}

}  // namespace
}  // namespace zyv::tools::stats
