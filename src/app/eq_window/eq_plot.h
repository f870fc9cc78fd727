#pragma once
// The arithmetic of the equaliser window's plot: where a band sits on the
// 20 Hz - 20 kHz by ±18 dB plane, which point a pointer hits, what a drag
// and a wheel step make of a band, the axis labels and FFT sizes, and the
// 96-bar analyzer that rises at once and falls at 1.6 per second on an
// injected clock. No Qt; UI thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/enums.h"
#include "playback/dsp/spectrum.h"

namespace zyv::eq_window {

inline constexpr std::size_t kBars = 96;
inline constexpr std::size_t kCurvePoints = 192;
inline constexpr float kHitRadius = 20.0f;

struct PlotPoint {
    float x = 0;
    float y = 0;
};
/// The plot as last painted: origin and size in pixels.
struct PlotRect {
    float x = 0, y = 0, w = 0, h = 0;
};

/// Fractions of the plot's width and height from its top-left corner, each
/// clamped to 0..1.
PlotPoint band_fraction(float freq, float gain);
/// The frequency at a fraction x of the width: 20 · 1000^x Hz.
float freq_at(float x);
/// The band whose point is nearest and at most 20 px away; the lower index
/// wins a tie.
std::optional<std::size_t> hit_band(const std::array<PlotPoint, 10>& points, PlotPoint pointer);
/// Frequency and gain for the pointer minus the grab offset; none while the
/// plot has no size. Past the right edge 20 kHz, above or below the plot
/// the gain limit.
struct DragValues {
    float freq = 0;
    float gain = 0;
};
std::optional<DragValues> drag_values(PlotPoint pointer, PlotPoint grab,
                                      std::optional<PlotRect> plot);
/// Q after a wheel step of `delta` lines (pixels count 20 to the line).
float wheel_q(float q, float delta, bool in_pixels);

/// A frequency label under the plot: left-aligned at x ≤ 0.005, right at
/// x ≥ 0.995, else centred in a 40 px box around x.
struct AxisLabel {
    std::string text;
    float x = 0;
    int align = 0;  // -1 left, 0 centred, 1 right
};
std::vector<AxisLabel> axis_labels();
/// "512 FFT", "1k FFT" … "16k FFT".
std::string fft_label(std::size_t size);
/// Rounded up to a power of two within 512..16384.
std::size_t normalise_fft(std::uint64_t size);
inline constexpr std::array<std::size_t, 6> kFftSizes = {512, 1024, 2048, 4096, 8192, 16384};

/// The wave look's levels: each the 1-2-3-4-3-2-1 weighted mean of itself
/// and three neighbours either side, weights renormalised at the ends.
void smooth_levels(const std::array<float, kBars>& in, std::array<float, kBars>& out);

/// What one analyzer step reads of the feed and the player.
struct AnalyzerFeed {
    std::uint32_t rate = 0;  // 0: no feed
    std::uint64_t generation = 0;
    bool held = false;  // paused: something loaded, not playing, queue not ended
    /// The magnitudes for an FFT size; none when they cannot be made now.
    std::function<std::shared_ptr<const std::vector<float>>(std::size_t)> spectrum;
};

class Analyzer {
public:
    Analyzer(core::AnalyzerStyle mode, std::uint64_t fft_size, double now);

    core::AnalyzerStyle mode() const { return mode_; }
    void set_mode(core::AnalyzerStyle mode) { mode_ = mode; }
    std::size_t fft_size() const { return fft_; }
    /// Whether the size changed (the band map is then rebuilt).
    bool set_fft_size(std::uint64_t size);
    const std::array<float, kBars>& levels() const { return levels_; }

    /// One step at `now` (seconds); none: no player. Whether a bar is
    /// still above 0.001.
    bool step(const std::optional<AnalyzerFeed>& feed, double now);

private:
    core::AnalyzerStyle mode_;
    std::size_t fft_;
    std::array<float, kBars> levels_{};
    std::vector<playback::BinRange> map_;
    std::uint32_t map_rate_ = 0;
    double last_step_;
    std::optional<std::uint64_t> last_counter_;
};

}  // namespace zyv::eq_window
