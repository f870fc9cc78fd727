#pragma once
// The spectrum's running state and its per-frame analysis: bars laid out on
// a logarithmic axis (one or two FFT zones), each bar's level from the
// loudest bin of its range on a -66..-12 dB scale, smoothed with a fast
// attack and slow release, and peak caps falling under gravity; and the
// painting of a frame (gridlines, bars, blocks or a filled line, caps).
// The feed's shared spectra are read only when its counter moved. UI
// thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "design/palette.h"
#include "panels/spectrum/spectrum_config.h"
#include "playback/dsp/spectrum.h"
#include "services/player/analysis_feed.h"

class QPainter;

namespace zyv::panels::spectrum {

struct SpectrumZone {
    std::size_t fft_size = 0;
    std::vector<playback::BinRange> bins;  // one per bar
};

struct SpectrumState {
    bool layout_valid = false;
    std::size_t bar_count = 0;
    std::size_t zone_fft_size = 0, zone_fft_size_hi = 0;
    std::uint32_t zone_rate = 0;
    float zone_lo = 0, zone_hi = 0, zone_split = 0;
    std::vector<SpectrumZone> zones;
    std::vector<float> target, level, cap, cap_speed;
    std::optional<double> last_frame, last_data;  // s, steady clock
    std::uint64_t seen_generation = 0;
    bool active = false;
};

/// The analysed bounds: clamped to 20..20000 Hz and at least an octave.
std::pair<float, float> spectrum_bounds(float freq_lo, float freq_hi);
/// 512..16384, rounded up to a power of two.
std::size_t fft_size_in_use(std::uint64_t stored);
/// Bars for an axis of that length: length / (bar + gap), 16..512.
std::size_t spectrum_bar_count(float axis_length, float bar_width, float bar_gap);
/// A bin magnitude on the level scale: 0 at -66 dB, 1 at -12 dB.
float level_of_magnitude(float magnitude);

/// One frame at `now` (s): layout, targets, smoothing and caps. `hold`
/// keeps the picture while paused.
void update_spectrum(SpectrumState& state, const services::AnalysisFeed& feed,
                     const SpectrumConfig& config, bool hold, float axis_length, double now);

/// The axis length the analysis uses for a canvas: its width for bottom
/// and top, its height otherwise; halved when folded.
float spectrum_axis_length(const SpectrumConfig& config, float width, float height);

/// A bar rectangle of thickness `t` at `x` along the axis whose extent from
/// the base is `a`, `o` px off the base, in canvas coordinates.
struct SpecRect {
    float x = 0, y = 0, width = 0, height = 0;
};
SpecRect place_bar(Orientation orientation, float w, float h, float x, float t, float o, float a);

void paint_spectrum(QPainter& painter, const SpectrumState& state, float width, float height,
                    const SpectrumConfig& config, const design::Palette& palette);

}  // namespace zyv::panels::spectrum
