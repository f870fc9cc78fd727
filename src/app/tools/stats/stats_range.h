#pragma once
// The statistics window's ranges and the rules of its chart: each range's
// query window, bar start and bar width, the labels at the chart's ends and
// under a hovered bar, the caption naming the bar width, and the span a bar
// opens as. Pure but for the local time zone; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyv::tools::stats {

inline constexpr std::int64_t kDay = 86'400;
inline constexpr std::int64_t kWeekSecs = 7 * kDay;
inline constexpr std::int64_t kMonthSecs = 30 * kDay;
inline constexpr std::int64_t kYearSecs = 365 * kDay;

struct StatsRange {
    enum class Kind : std::uint8_t { all, year, month, week, span };
    Kind kind = Kind::all;
    std::int64_t from = 0, to = 0;  // a span's [from, to) in Unix seconds
    static StatsRange span(std::int64_t from, std::int64_t to) { return {Kind::span, from, to}; }
    friend bool operator==(const StatsRange& a, const StatsRange& b) {
        return a.kind == b.kind && (a.kind != Kind::span || (a.from == b.from && a.to == b.to));
    }
};

/// "year", "month" and "week" read as theirs; anything else as all time.
StatsRange range_from_saved(std::string_view saved);
/// What `windows.json` keeps; none for a span, which is never saved.
std::optional<std::string> saved_range_name(const StatsRange& range);

/// Where a range's queries and bars lie, at `now`.
struct RangeWindow {
    std::int64_t from = 0, until = 0;  // the query window [from, until)
    std::int64_t chart_start = 0, bucket_secs = kDay, chart_end = 0;
    friend bool operator==(const RangeWindow&, const RangeWindow&) = default;
};
/// `first_listen` is the oldest listen (All charts from it).
RangeWindow range_window(const StatsRange& range, std::int64_t now,
                         std::optional<std::int64_t> first_listen);
/// floor((end - start) / width) + 1 bars (0 for a width below 1).
std::uint64_t bar_count(const RangeWindow& w);

/// Local midnight of the day holding `t`, and of the next day; none when the
/// time zone cannot resolve them.
std::optional<std::pair<std::int64_t, std::int64_t>> local_day_of(std::int64_t t);
/// A span that starts and ends (its last second) on one local date.
bool single_day(const StatsRange& range);

/// The chart's start and end labels, the caption naming the bar width, and
/// a span's text (empty for the other ranges).
std::string start_label(const StatsRange& range);
std::string end_label(const StatsRange& range, std::int64_t now);
std::string bars_caption(const StatsRange& range, std::int64_t bucket_secs);
std::string span_text(const StatsRange& range);
/// "{n} listens, {ago} ({date})" for bar `index` holding `count`.
std::string hover_label(const RangeWindow& w, std::size_t index, std::uint64_t count,
                        std::int64_t now);
/// The range a click on bar `index` opens: its own period when bars are
/// wider than a day, else the local day holding its start; none when the
/// index is past the bars or the day cannot be resolved.
std::optional<StatsRange> bar_range(const RangeWindow& w, std::size_t index, std::size_t bars);

/// "{tracks} tracks, {size} in memory", the size in MB, or GB from 1000 MB.
std::string memory_line(std::uint64_t tracks, std::uint64_t bytes);

}  // namespace zyv::tools::stats
