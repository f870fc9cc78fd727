#pragma once
// The saved configuration of a search panel: where its filter chips sit,
// beside the chrome keys.

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::search {

using ChipPlacement = core::ChipPlace;

struct SearchConfig {
    core::PanelChrome chrome;
    ChipPlacement chips = ChipPlacement::inline_;
    ZYV_RECORD(SearchConfig)
};

}  // namespace zyv::panels::search
