/*
 * Turns audio samples into meter levels and draws them, in two steps that share a VuMeterState.
 * update_vu_levels sets the targets from new samples, moves the levels towards them and lets the
 * caps fall; paint_vu_meter then reads levels, caps and channel count without advancing them. An
 * update therefore has to come before the paint that is to show it. Bars, caps and grid lines are
 * worked out as distances along and across the meter, and vu_place turns these into canvas
 * rectangles for the orientation.
 */
#include "panels/vu/vu_meter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

#include "panels/common/image_fill.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels::vu {

namespace {

QColor qcolor(design::Color c) {
    return QColor::fromRgbF(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                            std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f));
}

// Peak takes the largest magnitude, otherwise the result is the RMS, summed in double to limit
// rounding over thousands of samples. A full-scale sine gives 1.0 as peak but about 0.707 as RMS,
// which is 3 dB lower.
float measure(std::span<const float> v, Ballistics ballistics) {
    if (v.empty()) return 0;
    if (ballistics == Ballistics::peak) {
        float m = 0;
        for (float x : v) m = std::max(m, std::fabs(x));
        return m;
    }
    double sum = 0;
    for (float x : v) sum += double(x) * double(x);
    return float(std::sqrt(sum / double(v.size())));
}

// VuMeterState::scale_labels has one slot per mark, so both sizes must change together.
constexpr std::array<int, 3> kScaleMarks = {-6, -18, -36};  // dB

}  // namespace

float vu_level_of(float amplitude) {
    // The small offset keeps the logarithm finite at zero: silence gives -180 dB, which clamps to
    // 0. An amplitude of 0.1 is -20 dB and maps to 40 / 60 = 0.67.
    const float db = 20 * std::log10(amplitude + 1e-9f);
    return std::clamp((db + 60) / 60, 0.0f, 1.0f);
}

void update_vu_levels(VuMeterState& s, const services::AnalysisFeed& feed, const VuConfig& c,
                      bool hold, double now) {
    // The first frame counts as 1/60 s. Later steps are capped at 0.1 s, so a long gap between
    // frames does not make levels and caps jump.
    const float dt = s.last_frame ? float(std::min(now - *s.last_frame, 0.1)) : 1.0f / 60.0f;
    s.last_frame = now;
    const std::uint64_t generation = feed.generation();
    const bool changed = generation != s.seen_generation;
    s.seen_generation = generation;
    const bool mono = c.channels == Channels::mono;
    s.channel_count = mono ? 1 : 2;
    const unsigned used = s.channel_count;
    // Levels and caps stay as they are. last_frame was already updated above, so the time spent on
    // hold is not made up afterwards.
    if (hold && !changed) {
        s.active = false;
        return;
    }
    if (changed) {
        s.last_data = now;
        std::size_t n = 0;
        if (mono) {
            n = feed.latest_samples(s.left_samples).first;
        } else {
            n = feed.latest_stereo(s.left_samples, s.right_samples);
        }
        const std::span<const float> left(s.left_samples.data(), n);
        const std::span<const float> right(s.right_samples.data(), n);
        s.target[0] = n ? vu_level_of(measure(left, c.ballistics)) : 0.0f;
        // In mono the right buffer is not refilled, so its span must not be measured.
        if (!mono) s.target[1] = n ? vu_level_of(measure(right, c.ballistics)) : 0.0f;
    } else if (!s.last_data || now - *s.last_data > 0.15) {
        // Without new data for 0.15 s the targets drop to zero and the levels decay to it; shorter
        // gaps between feed updates keep the last targets.
        s.target = {0, 0};
    }
    const float g = std::clamp(c.cap_gravity, 0.01f, 1.0f) * dt;
    for (unsigned i = 0; i < used; ++i) {
        float& level = s.level[i];
        if (hold) {
            // New data that arrives during a hold is shown at once, without smoothing.
            level = s.target[i];
        } else {
            float rate = 9;
            // Peak rises fast and falls slowly. At 60 frames per second a rate of 60 closes the
            // whole gap in one frame, 7 closes about 12 % and the VU rate of 9 closes 15 % either
            // way. The limit of 1 below prevents overshoot on long frames.
            if (c.ballistics == Ballistics::peak) rate = s.target[i] > level ? 60.0f : 7.0f;
            level += std::min(rate * dt, 1.0f) * (s.target[i] - level);
        }
        // With caps off the cap sticks to the level, so switching caps on starts from the present
        // level and not from an old peak.
        if (!c.caps || level >= s.cap[i]) {
            s.cap[i] = level;
            s.cap_speed[i] = 0;
        } else {
            // The fall speed grows by g each frame, so the cap accelerates until it meets the
            // level, where the next pass resets the speed.
            s.cap_speed[i] += g;
            s.cap[i] = std::max(s.cap[i] - s.cap_speed[i] * dt, level);
        }
    }
    // Smoothing only approaches zero, so a small threshold decides when the meter counts as at
    // rest.
    s.active = false;
    for (unsigned i = 0; i < used; ++i)
        if (s.level[i] > 0.002f || s.cap[i] > 0.002f) s.active = true;
}

VuRect vu_place(Orientation o, float w, float h, float d, float s, float off, float t) {
    switch (o) {
        case Orientation::bottom: return {off, h - d - s, t, s};
        case Orientation::top: return {off, d, t, s};
        // For horizontal meters the cross offset counts up from the bottom, so the first channel
        // is the lower one.
        case Orientation::left: return {d, h - off - t, s, t};
        case Orientation::right: return {w - d - s, h - off - t, s, t};
    }
    return {};
}

VuCells vu_cells(const VuConfig& c, float usable) {
    VuCells out;
    out.height = std::clamp(c.seg_height, 2.0f, 50.0f);
    out.pitch = out.height + std::clamp(c.seg_gap, 0.0f, 16.0f);
    const float n = std::floor(usable / out.pitch);
    // The pitch is at least 2, so the division is sound, but a NaN setting passes through the
    // clamps; the test catches it before the conversion to int. With the defaults, 94 px give
    // floor(94 / 5) = 18 cells.
    out.count = std::isfinite(n) ? std::max(int(n), 1) : 1;
    return out;
}

int vu_lit_cells(float level, int count) {
    return int(std::round(level * float(count)));
}

void paint_vu_meter(QPainter& p, const VuMeterState& s, float w, float h, const VuConfig& c,
                    const design::Palette& palette, float text_scale) {
    // Written as negated comparisons so that NaN sizes are rejected too.
    if (!(w > 0) || !(h > 0) || s.channel_count == 0) return;
    const Orientation o = c.orientation;
    const bool vertical = o == Orientation::bottom || o == Orientation::top;
    const float L = vertical ? h : w, C = vertical ? w : h;
    // Full scale ends at 94 % of the length, which leaves headroom beyond the highest level.
    const float U = 0.94f * L;
    const unsigned channels = std::min(s.channel_count, 2u);
    const float lane = C / float(channels);
    const float T = std::max(lane - 3, 1.0f);
    design::Color faint = palette.text_faint;
    faint.a = 0.4f;
    // A colour text that does not parse falls back to the palette: faint text at the base, accent
    // at the tip.
    const auto base = design::parse_hex_color(c.gradient_lo).value_or(faint);
    const auto tip = design::parse_hex_color(c.gradient_hi).value_or(palette.accent);
    auto colour = [&](float t) {
        return gradient_color(c.gradient, base, tip, t, c.gradient_curve, palette);
    };
    auto rect = [&](float d, float span, float off, float t) {
        const VuRect r = vu_place(o, w, h, d, span, off, t);
        return QRectF(r.x, r.y, r.width, r.height);
    };

    if (c.scale) {
        QColor grid = qcolor(palette.gridline);
        grid.setAlpha(40);
        const bool labels = C >= 24 && L >= 56;
        const float f = std::max(9 * text_scale, 8.0f);
        if (labels) {
            // Labels are laid out again only when follow returns true for the pixel size;
            // otherwise the stored ones are reused.
            if (s.label_font.follow(std::max(int(std::lround(f)), 1)))
                for (std::size_t k = 0; k < kScaleMarks.size(); ++k)
                    s.scale_labels[k] = make_label(s.label_font, QString::number(kScaleMarks[k]));
            s.label_font.apply(p, qcolor(palette.text_muted));
        }
        for (std::size_t k = 0; k < kScaleMarks.size(); ++k) {
            // Uses the same -60..0 dB mapping as vu_level_of, so a grid line meets the bar of that
            // level: -6 dB sits at 54 / 60 = 0.9 of U.
            const float pos = float(kScaleMarks[k] + 60) / 60 * U;
            fill_rect(p, rect(pos, 1, 0, C), grid);
            if (!labels) continue;
            const LabelText& label = s.scale_labels[k];
            const float tw = label.width;
            float x = 0, y = 0;
            switch (o) {
                case Orientation::bottom: x = 2, y = h - pos - f - 1; break;
                case Orientation::top: x = 2, y = pos + 1; break;
                case Orientation::left: x = pos + 2, y = h - f - 2; break;
                case Orientation::right: x = w - pos - tw - 2, y = h - f - 2; break;
            }
            // The inner max keeps the upper bound from going below zero when a label is larger
            // than the canvas, as std::clamp needs ordered bounds.
            x = std::clamp(x, 0.0f, std::max(w - tw, 0.0f));
            y = std::clamp(y, 0.0f, std::max(h - f, 0.0f));
            draw_label(p, s.label_font, label, x, y, f);
        }
    }

    const VuCells cells = vu_cells(c, U);
    for (unsigned i = 0; i < channels; ++i) {
        const float off = float(i) * lane;
        const float level = s.level[i];
        if (c.style == MeterStyle::continuous) {
            // At least 2 px remain visible in silence.
            const float b = std::max(U * level, 2.0f);
            const QRectF r = rect(0, b, off, T);
            const Qt::Edge base = o == Orientation::bottom ? Qt::BottomEdge
                                  : o == Orientation::top  ? Qt::TopEdge
                                  : o == Orientation::left ? Qt::LeftEdge
                                                           : Qt::RightEdge;
            // The ramp ends at the colour for the current level, so a low bar does not show the
            // full-scale colour at its tip.
            fill_ramp(p, r, base, qcolor(colour(0)), qcolor(colour(level)));
            continue;
        }
        const int lit = vu_lit_cells(level, cells.count);
        // A level that rounds to no cell still shows the first one, dimmed: 0.02 of 18 cells is
        // 0.36, which rounds to 0.
        if (lit <= 0) {
            design::Color dim = colour(0);
            dim.a = 64.0f / 255.0f;
            fill_rect(p, rect(0, cells.height, off, T), qcolor(dim));
            continue;
        }
        // Each cell takes the colour at its middle, so a cell keeps its colour as the level
        // changes.
        for (int j = 0; j < lit; ++j)
            fill_rect(p, rect(float(j) * cells.pitch, cells.height, off, T),
                      qcolor(colour((float(j) + 0.5f) / float(cells.count))));
    }

    if (!c.caps) return;
    const QColor capc = qcolor(palette.highlight);
    for (unsigned i = 0; i < channels; ++i) {
        const float off = float(i) * lane;
        if (c.style == MeterStyle::continuous) {
            fill_rect(p, rect(std::min(U * s.cap[i], L - 1), 1, off, T), capc);
            continue;
        }
        // Rounding up and subtracting 1 picks the cell that contains the cap: 0.5 of 18 cells
        // gives index 8, the ninth cell. A cap at zero would give -1 and is clamped to the first
        // cell.
        const int idx = std::clamp(int(std::ceil(s.cap[i] * float(cells.count))) - 1, 0,
                                   cells.count - 1);
        fill_rect(p, rect(float(idx) * cells.pitch, cells.height, off, T), capc);
    }
}

}  // namespace zyv::panels::vu
