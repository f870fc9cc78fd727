#pragma once
// The saved configuration of the overlay panel (kinds "overlay" and
// "depth"): whether the overlay shows and how hard the base dims under it.

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"

namespace zyv::panels::overlay {

/// The 32-bit float nearest 150/255.
inline constexpr float kDefaultDim = 150.0f / 255.0f;

struct OverlayConfig {
    core::PanelChrome chrome;
    bool revealed = false;
    float dim = kDefaultDim;
    ZYV_RECORD(OverlayConfig)
};

base::Result<OverlayConfig> overlay_config_from_json(const core::Json& value);

}  // namespace zyv::panels::overlay
