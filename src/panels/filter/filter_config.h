#pragma once
// The saved configuration of a filter panel: its facet columns, left to
// right, beside the chrome keys.

#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::filter {

using core::ColumnKind;

struct FilterConfig {
    core::PanelChrome chrome;
    std::vector<ColumnKind> columns{ColumnKind::artist, ColumnKind::album};
    ZYV_RECORD(FilterConfig)
};

/// The default chrome with the artist and album columns.
FilterConfig filter_config_default();

}  // namespace zyv::panels::filter
