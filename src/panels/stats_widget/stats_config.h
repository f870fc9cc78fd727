#pragma once
// The saved configuration of the statistics widget (kind "stats widget"):
// which trailing window its number counts, and what it draws.

#include <array>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"

namespace zyv::panels::stats_widget {

/// The trailing windows, in index order (the order of counts and menus).
ZYV_SAVED_ENUM(ListenRange, day, week, month, year, all)

struct RangeRow {
    ListenRange range;
    std::int64_t seconds;  // 0 for all time
    const char* label_id;
    const char* short_label_id;
};
const std::array<RangeRow, 5>& range_table();

struct StatsWidgetConfig {
    core::PanelChrome chrome;
    ListenRange range = ListenRange::week;
    bool show_count = true;
    bool show_change = false;
    bool open_on_click = true;
    ZYV_RECORD(StatsWidgetConfig)
};

StatsWidgetConfig stats_widget_default();
base::Result<StatsWidgetConfig> stats_widget_config_from_json(const core::Json& value);

}  // namespace zyv::panels::stats_widget
