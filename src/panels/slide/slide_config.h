#pragma once
// The saved configuration of the slide panel (kind "slide"): the index of
// the shown slide among the node's children.

#include <cstdint>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"

namespace zyv::panels::slide {

struct SlideConfig {
    core::PanelChrome chrome;
    std::uint64_t active = 0;
    ZYV_RECORD(SlideConfig)
};

base::Result<SlideConfig> slide_config_from_json(const core::Json& value);

}  // namespace zyv::panels::slide
