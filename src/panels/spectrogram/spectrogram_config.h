#pragma once
// The saved configuration of the spectrogram panel (kind "spectrogram"):
// analysis size, frequency range and scale, level range, scroll speed and
// history, colour map, the edge new columns enter from, grid, labels and
// hold on pause. The chrome keys come first, then the 13 own keys in
// writing order; values are kept as read and every user derives the
// effective ones below. Also the six colour maps and the built-in presets.
// Pure but for the palette the derived maps read; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "design/palette.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::panels::spectrogram {

using core::Orientation;
using SpectrogramColormap = core::Colormap;

struct SpectrogramConfig {
    core::PanelChrome chrome;
    std::uint64_t fft_size = 4096;  // samples
    float lo_hz = 20.0f;
    float hi_hz = 20000.0f;
    bool log_scale = true;
    float floor_db = -90.0f;
    float ceil_db = -20.0f;
    float speed = 40.0f;         // columns a second
    std::uint64_t history = 512;  // columns
    SpectrogramColormap colormap = SpectrogramColormap::magma;
    Orientation direction = Orientation::right;
    bool grid = true;
    bool labels = true;
    bool freeze = true;
    ZYV_RECORD(SpectrogramConfig)
};

SpectrogramConfig spectrogram_config_default();
/// Lab, Waterfall, Ambient, Low End as (message id, record).
std::vector<std::pair<std::string, SpectrogramConfig>> spectrogram_builtin_presets();

/// The values the analysis, the picture and the page use: clamped, a NaN
/// taking its default.
struct SpectrogramSettings {
    std::size_t fft_size = 4096, history = 512;
    float lo = 20, hi = 20000, floor = -90, ceiling = -20, speed = 40;
    bool log = true;
};
SpectrogramSettings effective_settings(const SpectrogramConfig& config);
/// 1024..8192, rounded up to a power of two.
std::size_t spectrogram_fft_size(std::uint64_t stored);
/// The axis: both ends in 10..24000 Hz, at least an octave apart.
std::pair<float, float> spectrogram_bounds(float lo_hz, float hi_hz);
float effective_floor(float floor_db);
float effective_ceiling(float ceil_db, float floor_db);

/// The bound sliders (position 0..1 over 10..24000 Hz on a log scale): the
/// low bound kept at most half the high one, the high at least twice the low.
float bound_position(float hz);
void set_low_bound_from_slider(SpectrogramConfig& config, float position);
void set_high_bound_from_slider(SpectrogramConfig& config, float position);

/// A colour as 0x00BBGGRR (red in the low byte).
using Rgb24 = std::uint32_t;
struct ColourStop {
    std::uint8_t r, g, b;
};
/// The colour at t (clamped to 0..1, NaN as 0) of equally spaced stops.
Rgb24 sample_colour_stops(std::span<const ColourStop> stops, float t);
/// A ramp from the background's lightness through the middle colour to
/// the end colour's hue at the strongest contrast.
Rgb24 derived_colormap_sample(design::Color background, design::Color middle, design::Color end,
                              float t);
Rgb24 spectrogram_colormap_sample(SpectrogramColormap map, float t, const design::Palette& palette);
/// (label, value) of the six maps in order.
std::vector<panel_api::SettingChoice> spectrogram_colormap_choices();

}  // namespace zyv::panels::spectrogram
