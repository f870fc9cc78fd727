#pragma once
// The saved configuration of the VU meter panel (kind "vu meter"): stereo
// or mono meters, solid columns or segment stacks, the growing edge, VU or
// peak ballistics, colour source, segment geometry, peak caps, hold on
// pause and the dB scale. The chrome keys come first, then the 14 own keys
// in writing order. Values are kept as read; the meter and its painter clamp
// where they use them. Pure; any thread.

#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"

namespace zyv::panels::vu {

using core::Ballistics;
using core::Channels;
using core::GradientMode;
using core::MeterStyle;
using core::Orientation;

struct VuConfig {
    core::PanelChrome chrome;
    Channels channels = Channels::stereo;
    MeterStyle style = MeterStyle::continuous;
    Orientation orientation = Orientation::bottom;
    Ballistics ballistics = Ballistics::vu;
    GradientMode gradient = GradientMode::off;
    std::string gradient_lo = "#22aa44";
    std::string gradient_hi = "#dd3322";
    float gradient_curve = 1.5f;
    float seg_height = 4.0f;  // px along the meter
    float seg_gap = 1.0f;
    bool caps = true;
    float cap_gravity = 0.05f;  // full scale per second squared
    bool freeze = true;
    bool scale = false;
    ZYV_RECORD(VuConfig)
};

VuConfig vu_config_default();
/// Analog, LED Ladder, Peak Hold, Mono Strip as (message id, record), each
/// the default with its own keys set.
std::vector<std::pair<std::string, VuConfig>> vu_meter_builtin_presets();

/// Writes a float field unless the value is not finite.
inline void set_float(VuConfig& c, float VuConfig::*field, float v) {
    set_finite(c.*field, v);
}

}  // namespace zyv::panels::vu
