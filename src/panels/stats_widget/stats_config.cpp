/*
 * Holds the table of trailing windows and the mapping between the widget's settings and their
 * saved JSON form.
 */
#include "panels/stats_widget/stats_config.h"

namespace zyv::panels::stats_widget {

// Row order is a contract: the listen counts take the first four rows as array slots and cast a
// ListenRange to the same index, so the all row must stay last. Its 0 seconds is never used as a
// window length.
const std::array<RangeRow, 5>& range_table() {
    static const std::array<RangeRow, 5> kTable = {{
        {ListenRange::day, 86400, "stats-range-today", "stats-range-day-short"},
        {ListenRange::week, 604800, "stats-range-week", "stats-range-week-short"},
        {ListenRange::month, 2592000, "stats-range-month", "stats-range-month-short"},
        {ListenRange::year, 31536000, "stats-range-year", "stats-range-year-short"},
        {ListenRange::all, 0, "stats-range-all", "stats-range-all-short"},
    }};
    return kTable;
}

// The quoted names are the keys in saved settings, so renaming one cuts off values stored under
// the old name.
const core::Fields<StatsWidgetConfig>& StatsWidgetConfig::fields() {
    using R = StatsWidgetConfig;
    static const core::Fields<R> f = {
        core::field("range", &R::range),
        core::field("show_count", &R::show_count),
        core::field("show_change", &R::show_change),
        core::field("open_on_click", &R::open_on_click),
    };
    return f;
}

StatsWidgetConfig stats_widget_default() {
    return StatsWidgetConfig{};
}

base::Result<StatsWidgetConfig> stats_widget_config_from_json(const core::Json& value) {
    return core::config_from_json<StatsWidgetConfig>(value);
}

}  // namespace zyv::panels::stats_widget
