#pragma once
// The saved configuration of the oscilloscope panel (kind "oscilloscope"):
// the time window and gain, the trigger and its level, the channel layout,
// the trace's thickness, fill and colour source, the graticule, the
// afterglow and hold on pause. The chrome keys come first, then the 14 own
// keys in writing order. Values are kept as read; the scope clamps where it
// uses them. Pure; any thread.

#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"

namespace zyv::panels::oscilloscope {

using core::GradientMode;
using core::ScopeChannels;
using core::oscilloscope::Trigger;

struct OscilloscopeConfig {
    core::PanelChrome chrome;
    float window_ms = 20.0f;  // time across the panel
    float gain = 1.0f;
    Trigger trigger = Trigger::rising;
    float trigger_level = 0.0f;  // full-scale units
    ScopeChannels channels = ScopeChannels::mono;
    float line_width = 1.5f;  // px
    bool fill = false;
    bool grid = true;
    GradientMode gradient = GradientMode::off;
    std::string gradient_lo = "#22aa44";
    std::string gradient_hi = "#dd3322";
    float gradient_curve = 1.5f;
    float persistence = 0.0f;
    bool freeze = true;
    ZYV_RECORD(OscilloscopeConfig)
};

OscilloscopeConfig oscilloscope_config_default();
/// Phosphor, Sweep, Zoom, Stereo as (message id, record).
std::vector<std::pair<std::string, OscilloscopeConfig>> oscilloscope_presets();

/// Writes a float field unless the value is not finite.
inline void set_float(OscilloscopeConfig& c, float OscilloscopeConfig::*field, float v) {
    set_finite(c.*field, v);
}

/// The values as the scope uses them: clamped, a NaN taking the default.
float window_in_use(float window_ms);
float gain_in_use(float gain);
float trigger_level_in_use(float level);
float line_width_in_use(float width);
float persistence_in_use(float persistence);

}  // namespace zyv::panels::oscilloscope
