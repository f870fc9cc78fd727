/*
 * Turns equaliser bands into points on the plot and pointer positions back into frequency, gain
 * and Q, and keeps the analyzer's bar levels. The conversions are pure functions sharing one
 * scale: three decades of frequency across the width and 36 dB down the height. The analyzer alone
 * holds state; each step depends on the time and the feed generation seen by the step before it.
 */
#include "app/eq_window/eq_plot.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zyv::eq_window {
namespace {

constexpr float kLog20 = 1.30103f;  // log10(20)

}  // namespace

PlotPoint band_fraction(float freq, float gain) {
    // The floor of 20 Hz keeps zero or negative input out of the logarithm. 200 Hz is one decade
    // up, so x is 1/3; a gain of +12 dB gives y = 0.5 - 12/36 = 1/6.
    const float x = (std::log10(std::max(freq, 20.0f)) - kLog20) / 3.0f;
    const float y = 0.5f - gain / 36.0f;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

float freq_at(float x) {
    return 20.0f * std::pow(1000.0f, x);
}

std::optional<std::size_t> hit_band(const std::array<PlotPoint, 10>& points, PlotPoint pointer) {
    std::optional<std::size_t> best;
    float best_d = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float d = std::hypot(pointer.x - points[i].x, pointer.y - points[i].y);
        if (d > kHitRadius) continue;
        if (!best || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

std::optional<DragValues> drag_values(PlotPoint pointer, PlotPoint grab,
                                      std::optional<PlotRect> plot) {
    if (!plot || !(plot->w > 0) || !(plot->h > 0)) return std::nullopt;
    const float rx = std::max(0.0f, (pointer.x - grab.x - plot->x) / plot->w);
    const float ry = std::max(0.0f, (pointer.y - grab.y - plot->y) / plot->h);
    const float freq = rx > 1 ? 20000.0f : freq_at(rx);
    const float gain = ry > 1 ? -18.0f : (0.5f - ry) * 36.0f;
    // The plot reaches 18 dB but a band stops at 12: a quarter of the way down gives 0.25 * 36 = 9
    // dB, while the top edge gives 18 and is cut to 12.
    return DragValues{freq, std::clamp(gain, -12.0f, 12.0f)};
}

float wheel_q(float q, float delta, bool in_pixels) {
    const float lines = in_pixels ? delta / 20.0f : delta;
    // Three lines, or 60 pixels, multiply Q by 1.12, so equal steps up and down cancel out.
    return q * std::pow(1.12f, lines / 3.0f);
}

std::vector<AxisLabel> axis_labels() {
    std::vector<AxisLabel> out;
    for (const auto& tick : playback::log_frequency_ticks(20.0f, 20000.0f)) {
        if (!tick.major) continue;
        const long hz = std::lround(tick.frequency);
        AxisLabel label;
        label.text = hz < 1000 ? std::to_string(hz) : std::to_string(hz / 1000) + "k";
        label.x = tick.position;
        label.align = tick.position <= 0.005f ? -1 : tick.position >= 0.995f ? 1 : 0;
        out.push_back(std::move(label));
    }
    return out;
}

std::string fft_label(std::size_t size) {
    return size < 1024 ? std::to_string(size) + " FFT" : std::to_string(size / 1024) + "k FFT";
}

std::size_t normalise_fft(std::uint64_t size) {
    // Clamping first keeps the rounding up within range: 0 becomes 512, 3000 becomes 4096 and
    // 100000 becomes 16384.
    const std::uint64_t clamped = std::clamp<std::uint64_t>(size, 512, 16384);
    return static_cast<std::size_t>(std::bit_ceil(clamped));
}

void smooth_levels(const std::array<float, kBars>& in, std::array<float, kBars>& out) {
    constexpr float kWeights[7] = {1, 2, 3, 4, 3, 2, 1};
    for (std::size_t i = 0; i < kBars; ++i) {
        float sum = 0, weight = 0;
        for (int k = -3; k <= 3; ++k) {
            const long j = long(i) + k;
            if (j < 0 || j >= long(kBars)) continue;
            sum += in[std::size_t(j)] * kWeights[k + 3];
            weight += kWeights[k + 3];
        }
        out[i] = sum / weight;
    }
}

Analyzer::Analyzer(core::AnalyzerStyle mode, std::uint64_t fft_size, double now)
    : mode_(mode), fft_(normalise_fft(fft_size)), last_step_(now) {}

bool Analyzer::set_fft_size(std::uint64_t size) {
    const std::size_t n = normalise_fft(size);
    if (n == fft_) return false;
    fft_ = n;
    // An empty map makes the next step rebuild it, since the sample rate alone would not show the
    // change.
    map_.clear();
    return true;
}

bool Analyzer::step(const std::optional<AnalyzerFeed>& feed, double now) {
    if (!feed || feed->rate == 0) return false;
    if (feed->rate != map_rate_ || map_.size() != kBars) {
        map_ = playback::spectrum_bands(kBars, feed->rate, fft_ / 2, 20.0f, 20000.0f);
        map_rate_ = feed->rate;
    }
    // A long gap between frames counts as 0.1 s at most, so one step lowers a bar by no more than
    // 0.16.
    const double dt = std::min(now - last_step_, 0.1);
    last_step_ = now;
    const bool fresh = last_counter_ != feed->generation;
    last_counter_ = feed->generation;
    const float fall = static_cast<float>(1.6 * std::max(dt, 0.0));
    auto any_up = [this] {
        return std::any_of(levels_.begin(), levels_.end(), [](float l) { return l > 0.001f; });
    };
    if (fresh) {
        auto spectrum = feed->spectrum ? feed->spectrum(fft_) : nullptr;
        if (!spectrum) return any_up();
        for (std::size_t k = 0; k < kBars && k < map_.size(); ++k) {
            const std::size_t end = std::min(map_[k].end, spectrum->size());
            float level = 0;
            if (map_[k].start < end) {
                const float peak = *std::max_element(spectrum->begin() + long(map_[k].start),
                                                     spectrum->begin() + long(end));
                // Maps -78 dB to 0 and -6 dB to 1; a peak of 0.1 is -20 dB and gives 58/72, about
                // 0.81. The tiny addend keeps silence from reaching log10(0).
                level = std::clamp((20.0f * std::log10(peak + 1e-9f) + 78.0f) / 72.0f, 0.0f, 1.0f);
            }
            levels_[k] = std::max(level, levels_[k] - fall);
        }
        return any_up();
    }
    // While held the bars freeze, and false is returned so they ask for no more frames.
    if (feed->held) return false;
    for (float& l : levels_) l = std::max(0.0f, l - fall);
    return any_up();
}

}  // namespace zyv::eq_window
