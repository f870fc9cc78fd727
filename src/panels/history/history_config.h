#pragma once
// The saved configuration of the history panel (kind "history"): which cut
// of the listen record it shows, the never-played order, the columns, the
// headings of the recent list, stripes and the search, beside the chrome keys.

#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::history {

using core::Headers;
using core::QuerySource;

ZYV_SAVED_ENUM(HistoryView, recent, most, never)
// Stored by name; the variant number is the store's never-played order.
ZYV_SAVED_ENUM(NeverSort, browse, title, artist, album, year, duration, rating, added)

struct HistoryConfig {
    core::PanelChrome chrome;
    HistoryView view = HistoryView::recent;
    Headers headers = Headers::off;
    NeverSort never_sort = NeverSort::browse;
    bool never_desc = false;
    std::vector<std::string> columns{"name",       "artist", "plays",
                                     "lastplayed", "rating", "favourite"};
    bool stripes = true;
    bool search = false;
    QuerySource query_source = QuerySource::global;
    std::string query;
    ZYV_RECORD(HistoryConfig)
};

HistoryConfig history_config_default();
base::Result<HistoryConfig> history_config_from_json(const core::Json& value);

}  // namespace zyv::panels::history
