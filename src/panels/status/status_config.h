#pragma once
// The saved configuration of the status panel (kind "status"): which
// library figures show, in which order with spacers, and where the row sits.

#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panel_api/arrangement/toggle_chips.h"

namespace zyv::panels::status {

ZYV_SAVED_ENUM(StatusItem, count, time, albums, artists, plays, spacer)

struct StatusConfig {
    core::PanelChrome chrome;
    core::Align align = core::Align::left;
    std::vector<StatusItem> items{StatusItem::count, StatusItem::time};
    ZYV_RECORD(StatusConfig)
};

struct StatusConfigDump {
    core::PanelChrome chrome;
    core::Align align = core::Align::left;
    std::optional<std::vector<StatusItem>> items;
    ZYV_RECORD(StatusConfigDump)
};

/// The six readouts in table order; only the spacer repeats.
std::span<const panel_api::PieceRow<StatusItem>> status_piece_table();

StatusConfig status_default();
StatusConfig status_config_from_dump(StatusConfigDump dump);
base::Result<StatusConfig> status_config_from_json(const core::Json& value);

}  // namespace zyv::panels::status
