/*
 * Turns frequencies into lines and texts to be laid over the spectrum, as plain data without
 * drawing. A frequency becomes a logarithmic fraction of the analysed bounds, the fold turns that
 * fraction into one or two positions, and each position yields a mark. Only the first position
 * carries a text, so the order in which the fold returns them matters.
 */
#include "panels/spectrum/spectrum_overlays.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "panel_kit/text/frequency_text.h"
#include "panels/spectrum/spectrum_analysis.h"
#include "playback/dsp/spectrum.h"

namespace zyv::panels::spectrum {

namespace {

// Over 20..20000 Hz, 200 Hz gives log(10) / log(1000) = 1/3. Nothing is clamped: a frequency below
// lo gives a negative result and one above hi more than 1, which callers use to drop marks. Needs
// 0 < lo < hi.
float fraction_between(float lo, float hi, float hz) {
    return std::log(hz / lo) / std::log(hi / lo);
}

OverlayMark bare(float at, std::string role, float alpha) {
    OverlayMark m;
    m.at = at;
    m.line_role = std::move(role);
    m.line_alpha = alpha;
    return m;
}

}  // namespace

float axis_fraction(const SpectrumConfig& config, float hz) {
    const auto [lo, hi] = spectrum_bounds(config.freq_lo, config.freq_hi);
    return fraction_between(lo, hi, hz);
}

// For p = 0.25 the forward fold gives 0.125 and 0.875, the reverse fold 0.375 and 0.625. The first
// entry is in the half nearer the panel's start; callers put the text there.
std::vector<float> mirror_positions(Symmetry symmetry, float p) {
    switch (symmetry) {
        case Symmetry::forward: return {p / 2, 1 - p / 2};
        case Symmetry::reverse: return {(1 - p) / 2, 1 - (1 - p) / 2};
        case Symmetry::none: break;
    }
    return {p};
}

std::vector<AxisLabel> pitch_labels(float lo, float hi) {
    std::vector<AxisLabel> out;
    for (int octave = 0; octave <= 10; ++octave) {
        // C0 doubled once per octave: C4 is 16.352 * 16 = 261.6 Hz. The default 30..16000 Hz keeps
        // C1 (32.7 Hz) to C9 (8372 Hz).
        const float f = 16.352f * std::exp2(float(octave));
        if (f >= lo && f <= hi)
            out.push_back({fraction_between(lo, hi, f), fmt::format("C{}", octave)});
    }
    return out;
}

std::vector<AxisLabel> frequency_labels(float lo, float hi) {
    std::vector<AxisLabel> out;
    for (const auto& tick : playback::log_frequency_ticks(lo, hi))
        if (tick.major)
            out.push_back({tick.position, panel_kit::format_frequency_short(tick.frequency)});
    return out;
}

std::vector<OverlayMark> axis_label_marks(const SpectrumConfig& config) {
    std::vector<OverlayMark> out;
    if (config.labels == AxisLabels::off) return out;
    const auto [lo, hi] = spectrum_bounds(config.freq_lo, config.freq_hi);
    const auto labels =
        config.labels == AxisLabels::pitch ? pitch_labels(lo, hi) : frequency_labels(lo, hi);
    for (const auto& label : labels) {
        const auto at = mirror_positions(config.symmetry, label.fraction);
        for (std::size_t i = 0; i < at.size(); ++i) {
            OverlayMark m = bare(at[i], "gridline", 31.0f / 255.0f);
            m.text_role = "text_faint";
            // A lone label past 0.97 would run off the panel's end: its mark stays.
            const bool off_end = at.size() == 1 && at[i] > 0.97f;
            if (i == 0 && !off_end) m.text = label.text;
            out.push_back(std::move(m));
        }
    }
    return out;
}

std::vector<OverlayMark> split_marks(const SpectrumConfig& config) {
    std::vector<OverlayMark> out;
    if (!config.split) return out;
    const float p = axis_fraction(config, std::clamp(config.split_hz, 20.0f, 20000.0f));
    // The bounds can be narrower than the clamp above: with the default low end of 30 Hz, a split
    // at 20 Hz lands at about -0.06 and gets no mark. The negated test also rejects NaN.
    if (!(p >= 0 && p <= 1)) return out;
    for (float at : mirror_positions(config.symmetry, p))
        out.push_back(bare(at, "highlight", 217.0f / 255.0f));
    return out;
}

std::vector<OverlayMark> band_marks(const SpectrumConfig& config, const BandMarkItem& item) {
    std::vector<OverlayMark> out;
    const float alpha = (item.selected ? 230.0f : 140.0f) / 255.0f;
    const float p_low = axis_fraction(config, item.low_hz);
    const float p_high = axis_fraction(config, item.high_hz);
    std::string low_text = panel_kit::format_frequency_label(item.low_hz);
    if (item.name && !item.name->empty()) low_text = *item.name + ", " + low_text;
    std::optional<std::string> high_text;
    // On the default axis 0.08 is a frequency ratio of about 1.65: a band of 60..120 Hz covers
    // 0.11 and shows its high text, 100..150 Hz covers 0.065 and does not.
    if (p_high - p_low >= 0.08f) high_text = panel_kit::format_frequency_label(item.high_hz);
    auto on_axis = [](float p) { return p >= 0 && p <= 1; };
    // Where each edge's text stands: at its first mirror position, where the
    // reverse fold runs the frequencies towards the panel's start.
    auto first_at = [&](float p) { return mirror_positions(config.symmetry, p).front(); };
    // Under the reverse fold the first position, (1 - p) / 2, shrinks as p grows, so higher
    // frequencies lie before the line. Swapping the sides keeps both texts inside the band.
    const MarkSide upwards =
        config.symmetry == Symmetry::reverse ? MarkSide::before : MarkSide::after;
    const MarkSide downwards = upwards == MarkSide::after ? MarkSide::before : MarkSide::after;
    struct Edge {
        float p;
        std::optional<std::string> text;
        MarkSide side;
        float other;  // the other edge's fraction
        std::optional<std::string> yields_to;
    };
    for (const Edge& edge : {Edge{p_low, low_text, upwards, p_high, std::nullopt},
                             Edge{p_high, high_text, downwards, p_low, low_text}}) {
        if (!on_axis(edge.p)) continue;
        const auto at = mirror_positions(config.symmetry, edge.p);
        for (std::size_t i = 0; i < at.size(); ++i) {
            OverlayMark m = bare(at[i], "highlight", alpha);
            if (i == 0 && edge.text) {
                m.text = edge.text;
                m.text_role = "highlight";
                m.text_alpha = alpha;
                m.side = edge.side;
                // With the other edge off the axis there is no line to stop at and no competing
                // text, so both limits stay unset.
                if (on_axis(edge.other)) {
                    m.room_to = first_at(edge.other);
                    m.yields_to = edge.yields_to;
                }
            }
            out.push_back(std::move(m));
        }
    }
    return out;
}

}  // namespace zyv::panels::spectrum
