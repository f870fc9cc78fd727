#pragma once
// The saved configuration of the spectrum panel (kind "spectrum"): style,
// orientation and fold, the analysed range and FFT sizes (optionally two
// zones split at a frequency), bar and block geometry, colour source, caps,
// hold on pause and axis labels. The chrome keys come first, then the 23
// own keys in writing order. Values are kept as read; the analysis and the
// painter clamp where they use them. Pure; any thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"

namespace zyv::panels::spectrum {

using core::AxisLabels;
using core::GradientMode;
using core::Orientation;
using core::SpectrumStyle;
using core::Symmetry;

struct SpectrumConfig {
    core::PanelChrome chrome;
    SpectrumStyle style = SpectrumStyle::bars;
    Orientation orientation = Orientation::bottom;
    Symmetry symmetry = Symmetry::none;
    float freq_lo = 30.0f;     // Hz
    float freq_hi = 16000.0f;  // Hz
    float bar_width = 3.0f;    // px, decides the bar count
    float bar_gap = 2.0f;
    float block_height = 3.0f;
    float block_gap = 1.0f;
    std::uint64_t fft_size = 8192;  // samples; used rounded up to a power of two
    bool split = false;
    float split_hz = 1000.0f;
    std::uint64_t fft_size_hi = 16384;
    GradientMode gradient = GradientMode::off;
    std::string gradient_lo = "#33aacc";
    std::string gradient_hi = "#cc5588";
    float gradient_curve = 1.5f;
    bool outline = false;
    float outline_width = 1.0f;
    bool caps = true;
    bool freeze = true;
    float cap_gravity = 0.05f;  // full scale per second squared
    AxisLabels labels = AxisLabels::off;
    ZYV_RECORD(SpectrumConfig)
};

SpectrumConfig spectrum_config_default();
/// Retro, Smooth, Ambient, Analyzer as (message id, record).
std::vector<std::pair<std::string, SpectrumConfig>> spectrum_presets();

/// Writes a float field unless the value is not finite.
inline void set_float(SpectrumConfig& c, float SpectrumConfig::*field, float v) {
    set_finite(c.*field, v);
}

}  // namespace zyv::panels::spectrum
