#pragma once
// The saved configuration of the group panel (kind "group"): whether its
// slots are stacked, the two-slot split ratio and the divider positions.

#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"

namespace zyv::panels::group {

struct GroupConfig {
    core::PanelChrome chrome;
    bool stacked = false;
    float ratio = 0.5f;
    std::vector<float> dividers;
    ZYV_RECORD(GroupConfig)
};

base::Result<GroupConfig> group_config_from_json(const core::Json& value);

}  // namespace zyv::panels::group
