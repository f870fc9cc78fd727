/*
 * Turns a chosen range and the present time into the numbers and words of the chart. range_window
 * settles the query window and the bar layout, and bar_count, hover_label and bar_range work from
 * that RangeWindow, so bar i starts at chart_start + i * bucket_secs for all three. The label
 * functions go by the StatsRange itself. A span is half-open, which is why its last second, to -
 * 1, is the one dated and compared.
 */
#include "app/tools/stats/stats_range.h"

#include <ctime>
#include <limits>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"

namespace zyv::tools::stats {

namespace {

using i18n::tr;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

std::optional<std::tm> local_tm(std::int64_t t) {
    const auto time = static_cast<std::time_t>(t);
    std::tm out{};
    // localtime_r fills the caller's own tm, so threads don't share a buffer as they would with
    // localtime.
    if (!localtime_r(&time, &out)) return std::nullopt;
    return out;
}

std::string local_date(std::int64_t t) {
    return i18n::format_local_date(t);
}

// C++ division truncates toward zero; this rounds down, so -1 over 60 gives -1, not 0. b must not
// be zero, which bar_count checks first.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

StatsRange range_from_saved(std::string_view saved) {
    if (saved == "year") return {StatsRange::Kind::year};
    if (saved == "month") return {StatsRange::Kind::month};
    if (saved == "week") return {StatsRange::Kind::week};
    return {StatsRange::Kind::all};
}

// These names must stay the ones range_from_saved reads, or a saved range would come back as all
// time.
std::optional<std::string> saved_range_name(const StatsRange& range) {
    switch (range.kind) {
        case StatsRange::Kind::all: return "all";
        case StatsRange::Kind::year: return "year";
        case StatsRange::Kind::month: return "month";
        case StatsRange::Kind::week: return "week";
        case StatsRange::Kind::span: return std::nullopt;
    }
    return std::nullopt;
}

RangeWindow range_window(const StatsRange& range, std::int64_t now,
                         std::optional<std::int64_t> first_listen) {
    RangeWindow w;
    w.until = kLargest;
    w.chart_end = now;
    auto trailing = [&](std::int64_t back, std::int64_t width) {
        w.from = now - back;
        w.chart_start = w.from;
        w.bucket_secs = width;
    };
    switch (range.kind) {
        case StatsRange::Kind::all:
            w.from = 0;
            if (first_listen && *first_listen < now) {
                w.chart_start = *first_listen;
                // Aims at about 48 bars, none narrower than a day: 96 days of listens give two-day
                // bars, 49 with the one holding now; 10 days give daily bars, 11 of them.
                const std::int64_t width = (now - *first_listen) / 48;
                w.bucket_secs = width > kDay ? width : kDay;
            } else {
                // With no listen before now there is no length to divide, so the chart shows 30
                // days of daily bars.
                w.chart_start = now - kMonthSecs;
                w.bucket_secs = kDay;
            }
            break;
        case StatsRange::Kind::year: trailing(kYearSecs, kWeekSecs); break;
        case StatsRange::Kind::month: trailing(kMonthSecs, kDay); break;
        case StatsRange::Kind::week: trailing(kWeekSecs, 6 * 3600); break;
        case StatsRange::Kind::span:
            w.from = range.from;
            w.until = range.to;
            w.chart_start = range.from;
            // A 24-hour day gets bars of 3600 seconds. The minimum of 60 keeps a span shorter than
            // 24 seconds from a width of 0.
            w.bucket_secs = std::max<std::int64_t>((range.to - range.from) / 24, 60);
            // The span's end is exclusive: with range.to itself here, a 24-hour day would count
            // floor(86400 / 3600) + 1 = 25 bars instead of 24.
            w.chart_end = range.to - 1;
            break;
    }
    return w;
}

std::uint64_t bar_count(const RangeWindow& w) {
    if (w.bucket_secs < 1 || w.chart_end < w.chart_start) return 0;
    return std::uint64_t(floor_div(w.chart_end - w.chart_start, w.bucket_secs)) + 1;
}

std::optional<std::pair<std::int64_t, std::int64_t>> local_day_of(std::int64_t t) {
    auto day = local_tm(t);
    if (!day) return std::nullopt;
    auto midnight = [](std::tm tm) -> std::optional<std::int64_t> {
        tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
        // Lets mktime work out whether daylight saving holds at midnight; the flag taken from t
        // could put it an hour off on a day when the clocks change.
        tm.tm_isdst = -1;
        const std::time_t at = std::mktime(&tm);
        if (at == std::time_t(-1)) return std::nullopt;
        return std::int64_t(at);
    };
    // Going to the next date, not adding kDay, gives days of 23 or 25 hours their true end.
    std::tm next = *day;
    ++next.tm_mday;  // mktime carries into the month and year
    auto a = midnight(*day), b = midnight(next);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

bool single_day(const StatsRange& range) {
    if (range.kind != StatsRange::Kind::span) return false;
    auto a = local_tm(range.from), b = local_tm(range.to - 1);
    return a && b && a->tm_year == b->tm_year && a->tm_yday == b->tm_yday;
}

std::string start_label(const StatsRange& range) {
    switch (range.kind) {
        case StatsRange::Kind::all: return tr("stats-chart-start-all");
        case StatsRange::Kind::year: return tr("stats-chart-start-year");
        case StatsRange::Kind::month: return tr("stats-chart-start-month");
        case StatsRange::Kind::week: return tr("stats-chart-start-week");
        case StatsRange::Kind::span: return local_date(range.from);
    }
    return {};
}

std::string end_label(const StatsRange& range, std::int64_t now) {
    if (range.kind != StatsRange::Kind::span || range.to > now) return tr("stats-now");
    if (single_day(range)) return tr("stats-chart-end-day");
    return local_date(range.to - 1);
}

std::string bars_caption(const StatsRange& range, std::int64_t bucket_secs) {
    // Must come before the width checks: a 23-hour day has bars of 3450 seconds and is still
    // captioned hourly.
    if (single_day(range)) return tr("stats-bars-hourly");
    if (bucket_secs == kDay) return tr("stats-bars-daily");
    if (bucket_secs == kWeekSecs) return tr("stats-bars-weekly");
    // Rounds to the nearest whole day: bars of 2.4 days read as 2, bars of 2.5 days as 3.
    if (bucket_secs > kDay) return tr("stats-bars-days", {{"days", (bucket_secs + kDay / 2) / kDay}});
    return tr("stats-bars-hours",
              {{"hours", std::max<std::int64_t>((bucket_secs + 1800) / 3600, 1)}});
}

std::string span_text(const StatsRange& range) {
    if (range.kind != StatsRange::Kind::span) return {};
    if (single_day(range)) return local_date(range.from);
    return tr("stats-range-span", {{"from", local_date(range.from)}, {"to", local_date(range.to - 1)}});
}

std::string hover_label(const RangeWindow& w, std::size_t index, std::uint64_t count,
                        std::int64_t now) {
    const std::int64_t start = std::int64_t(index) * w.bucket_secs + w.chart_start;
    std::string date;
    if (w.bucket_secs >= kDay) {
        date = local_date(start);
    } else if (auto tm = local_tm(start)) {
        date = i18n::format_date_time(tm->tm_year + 1900, std::uint8_t(tm->tm_mon + 1),
                                      std::uint8_t(tm->tm_mday), std::uint8_t(tm->tm_hour),
                                      std::uint8_t(tm->tm_min));
    }
    return tr("stats-bucket-listens", {{"count", std::int64_t(count)},
                                       {"ago", i18n::format_ago(now - start)},
                                       {"date", date}});
}

std::optional<StatsRange> bar_range(const RangeWindow& w, std::size_t index, std::size_t bars) {
    if (index >= bars) return std::nullopt;
    const std::int64_t start = std::int64_t(index) * w.bucket_secs + w.chart_start;
    // Bars start at the time of day of chart_start, seldom at midnight, so widths up to a day open
    // the calendar day holding the bar's start. Several six-hour bars can open the same day.
    if (w.bucket_secs > kDay) return StatsRange::span(start, start + w.bucket_secs);
    auto day = local_day_of(start);
    if (!day) return std::nullopt;
    return StatsRange::span(day->first, day->second);
}

std::string memory_line(std::uint64_t tracks, std::uint64_t bytes) {
    // Units are decimal: 2,500,000,000 bytes make 2500 MB, shown as 2.5 GB.
    const double mb = double(bytes) / 1'000'000.0;
    const std::string size = mb >= 1000.0 ? i18n::format_decimal_unit(1, "GB", mb / 1000.0)
                                          : i18n::format_decimal_unit(1, "MB", mb);
    return tr("stats-library-held",
              {{"tracks", i18n::format_integer(std::int64_t(tracks))}, {"size", size}});
}

}  // namespace zyv::tools::stats
