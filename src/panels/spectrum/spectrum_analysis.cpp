/*
 * Turns magnitude spectra into a row of moving levels and paints them as bars, blocks or a line.
 * update_spectrum lays out the frequency zones, sets a target for each bar, eases the level
 * towards it and lets the cap fall. paint_spectrum only reads that state and takes its bar count
 * from it, so an update has to come before anything is drawn. The target, level, cap and cap speed
 * arrays share one length and are reset together whenever the layout changes.
 */
#include "panels/spectrum/spectrum_analysis.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "panels/common/image_fill.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels::spectrum {

namespace {

QColor qcolor(design::Color c) {
    return QColor::fromRgbF(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                            std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f));
}

design::Color with_alpha(design::Color c, float a) {
    c.a = a;
    return c;
}

// Shares the bars between a low zone using `size` and a high zone using `size_hi`, in order of
// frequency. With 90 bars over 20..20000 Hz and a split at 200 Hz, the log share is a third, so 30
// bars go low and 60 high.
std::vector<SpectrumZone> build_zones(std::size_t count, std::size_t size, std::size_t size_hi,
                                      std::uint32_t rate, float lo, float hi, float split) {
    auto zone = [rate](std::size_t n, std::size_t fft, float a, float b) {
        return SpectrumZone{fft, playback::spectrum_bands(n, rate, fft / 2, a, b)};
    };
    if (split == 0) return {zone(count, size, lo, hi)};
    const double share = std::log(double(split) / lo) / std::log(double(hi) / lo) * double(count);
    // A split below the range gives a negative share and one above it more than count; clamping
    // turns these into a single zone, handled by the next two returns.
    const auto n_low = std::size_t(std::clamp(std::round(share), 0.0, double(count)));
    if (n_low == 0) return {zone(count, size_hi, lo, hi)};
    if (n_low == count) return {zone(count, size, lo, hi)};
    // The split moves to the nearest bar edge so that bars on both sides span the same ratio. With
    // 100 bars the share of 33.3 rounds to 33, and a 200 Hz split becomes about 195 Hz.
    const float fc = lo * std::pow(hi / lo, float(n_low) / float(count));
    return {zone(n_low, size, lo, fc), zone(count - n_low, size_hi, fc, hi)};
}

// The two ends of the line style's ramp.
std::pair<design::Color, design::Color> ramp_ends(const SpectrumConfig& c,
                                                  const design::Palette& p) {
    design::Color faint = p.text_faint;
    faint.a = 0.4f;
    // A colour string that does not parse falls back to the palette: faint text for the base, the
    // accent for the tip.
    const auto base = design::parse_hex_color(c.gradient_lo).value_or(faint);
    const auto tip = design::parse_hex_color(c.gradient_hi).value_or(p.accent);
    return {gradient_color(c.gradient, base, tip, 0, 1, p),
            gradient_color(c.gradient, base, tip, 1, 1, p)};
}

// A gradient from the base to the tip of a bar in the orientation's direction.
QLinearGradient base_to_tip(Orientation o, const SpecRect& r) {
    switch (o) {
        // Canvas y grows downwards, so a bar standing on the bottom edge has its base at y +
        // height.
        case Orientation::bottom: return QLinearGradient(0, r.y + r.height, 0, r.y);
        case Orientation::top: return QLinearGradient(0, r.y, 0, r.y + r.height);
        case Orientation::left: return QLinearGradient(r.x, 0, r.x + r.width, 0);
        case Orientation::right: return QLinearGradient(r.x + r.width, 0, r.x, 0);
    }
    return QLinearGradient();
}

// The edge a bar grows from.
Qt::Edge base_edge(Orientation o) {
    switch (o) {
        case Orientation::bottom: return Qt::BottomEdge;
        case Orientation::top: return Qt::TopEdge;
        case Orientation::left: return Qt::LeftEdge;
        case Orientation::right: return Qt::RightEdge;
    }
    return Qt::BottomEdge;
}

// Maps a place x along the frequency axis and a distance u from the base edge to canvas
// coordinates. On upright axes x is taken from h, which puts low frequencies at the bottom: left
// with h = 200, x = 50, u = 30 gives (30, 150).
QPointF point_at(Orientation o, float w, float h, float x, float u) {
    switch (o) {
        case Orientation::bottom: return {x, h - u};
        case Orientation::top: return {x, u};
        case Orientation::left: return {u, h - x};
        case Orientation::right: return {w - u, h - x};
    }
    return {};
}

}  // namespace

std::pair<float, float> spectrum_bounds(float freq_lo, float freq_hi) {
    float lo = std::clamp(freq_lo, 20.0f, 20000.0f);
    float hi = std::clamp(freq_hi, 20.0f, 20000.0f);
    // Raises the high end to an octave above the low one, and where 20000 Hz stops that, the next
    // line lowers the low end instead. 15000..18000 becomes 10000..20000.
    hi = std::min(std::max(hi, 2 * lo), 20000.0f);
    lo = std::min(lo, hi / 2);
    return {lo, hi};
}

// Rounds up to a power of two within 512..16384, so 3000 gives 4096 and 0 gives 512. The clamp
// comes first, which bounds the loop.
std::size_t fft_size_in_use(std::uint64_t stored) {
    std::size_t n = std::size_t(std::clamp<std::uint64_t>(stored, 512, 16384));
    std::size_t p = 512;
    while (p < n) p *= 2;
    return p;
}

// At 800 pixels with bars of 6 and gaps of 2 this gives 100. The result stays in 16..512, and an
// axis length that is not finite gives 16.
std::size_t spectrum_bar_count(float axis_length, float bar_width, float bar_gap) {
    const float w = std::clamp(bar_width, 1.0f, 45.0f);
    const float g = std::clamp(bar_gap, 0.0f, 32.0f);
    const float n = std::floor(axis_length / (w + g));
    return std::size_t(std::clamp(std::isfinite(n) ? n : 16.0f, 16.0f, 512.0f));
}

// Maps -66 dB to 0 and -12 dB to 1. A magnitude of 0.01 is -40 dB, so it gives 26/54, about 0.48;
// the 1e-9 keeps zero magnitude finite.
float level_of_magnitude(float m) {
    const float v = 20 * std::log10(m + 1e-9f) + 66;
    return std::clamp(v / 54, 0.0f, 1.0f);
}

float spectrum_axis_length(const SpectrumConfig& c, float width, float height) {
    const bool across = c.orientation == Orientation::bottom || c.orientation == Orientation::top;
    const float along = across ? width : height;
    // With symmetry the bars fill one half and are drawn again in the other, so only half the
    // length is available to them.
    return c.symmetry == Symmetry::none ? along : along / 2;
}

void update_spectrum(SpectrumState& s, const services::AnalysisFeed& feed, const SpectrumConfig& c,
                     bool hold, float axis_length, double now) {
    const auto [lo, hi] = spectrum_bounds(c.freq_lo, c.freq_hi);
    // A long gap between frames counts as at most 0.1 s, which keeps caps from dropping far in one
    // step.
    const float dt = s.last_frame ? float(std::min(now - *s.last_frame, 0.1)) : 1.0f / 60.0f;
    s.last_frame = now;
    const std::uint64_t generation = feed.generation();
    const bool changed = generation != s.seen_generation;
    s.seen_generation = generation;
    const std::size_t count = spectrum_bar_count(axis_length, c.bar_width, c.bar_gap);
    const std::size_t size = fft_size_in_use(c.fft_size);
    const std::size_t size_hi = fft_size_in_use(c.fft_size_hi);
    // Zero means no split; an enabled split is at least 20, so the two cannot be confused.
    const float split = c.split ? std::clamp(c.split_hz, 20.0f, 20000.0f) : 0.0f;
    const std::uint32_t rate = feed.sample_rate();
    const bool unchanged = s.layout_valid && count == s.bar_count && size == s.zone_fft_size &&
                           size_hi == s.zone_fft_size_hi && rate == s.zone_rate &&
                           lo == s.zone_lo && hi == s.zone_hi && split == s.zone_split;
    if (!unchanged) {
        s.zones = build_zones(count, size, size_hi, rate, lo, hi, split);
        s.bar_count = count;
        s.zone_fft_size = size;
        s.zone_fft_size_hi = size_hi;
        s.zone_rate = rate;
        s.zone_lo = lo;
        s.zone_hi = hi;
        s.zone_split = split;
        s.layout_valid = true;
        s.target.assign(count, 0);
        s.level.assign(count, 0);
        s.cap.assign(count, 0);
        s.cap_speed.assign(count, 0);
    }
    // On hold the work is skipped only if neither the data nor the layout changed. A resize while
    // paused still goes on, because the arrays were just cleared and need refilling.
    if (hold && unchanged && !changed) {
        s.active = false;
        return;
    }
    if (changed) s.last_data = now;
    const bool stale = !s.last_data || now - *s.last_data > 0.15;
    // A new layout reads the spectrum again even at the same generation, since its targets start
    // at zero.
    const bool fresh = changed || !unchanged;
    const float gc = std::min(std::max(c.cap_gravity, 0.01f), 1.0f) * dt;
    std::size_t bar = 0;
    for (const auto& zone : s.zones) {
        std::shared_ptr<const std::vector<float>> spectrum;
        // Each zone asks for its own transform size; when nothing is fresh the pointer stays null
        // and the targets stand.
        if (fresh) spectrum = feed.spectrum(zone.fft_size);
        for (const auto& range : zone.bins) {
            // Keeps the index inside the arrays should the zones hold more ranges than bars.
            if (bar >= count) break;
            if (fresh && spectrum) {
                float m = 0;
                for (std::size_t k = range.start; k < range.end && k < spectrum->size(); ++k)
                    if (!std::isnan((*spectrum)[k])) m = std::max(m, (*spectrum)[k]);
                // The loudest bin in the range sets the bar, with NaN bins passed over. A range
                // without bins gives 0.
                s.target[bar] = range.end > range.start ? level_of_magnitude(m) : 0.0f;
            } else if (!spectrum && stale) {
                // Targets drop only after 0.15 s without new data, so frames that fall between two
                // spectra do not make the bars dip.
                s.target[bar] = 0;
            }
            float& level = s.level[bar];
            if (hold) {
                // Held bars jump straight to the target, because the next held frame returns early
                // and would leave an eased level half way.
                level = s.target[bar];
            } else {
                // Bars rise faster than they fall: at 60 frames a second a step covers two thirds
                // of the gap upwards and a sixth downwards. Limiting the factor to 1 prevents
                // overshoot on long frames.
                const float speed = s.target[bar] > level ? 40.0f : 10.0f;
                level += std::min(speed * dt, 1.0f) * (s.target[bar] - level);
            }
            // A level that reaches the cap carries it along and stops its fall. With caps off the
            // cap follows the level, so switching them on starts from the current bars.
            if (!c.caps || level >= s.cap[bar]) {
                s.cap[bar] = level;
                s.cap_speed[bar] = 0;
            } else {
                // The speed grows each frame, so the cap falls faster and faster until it rests on
                // the level.
                s.cap_speed[bar] += gc;
                s.cap[bar] = std::max(s.cap[bar] - s.cap_speed[bar] * dt, level);
            }
            ++bar;
        }
    }
    s.active = false;
    // Easing only approaches zero, so a small threshold decides when the bars count as settled.
    for (std::size_t i = 0; i < count; ++i)
        if (s.level[i] > 0.002f || s.cap[i] > 0.002f) s.active = true;
}

// Places a bar by its start x and thickness t along the axis, its offset from the base edge and
// its length a. Bottom with h = 100, x = 10, t = 5, off = 20, a = 30 gives x 10, y 50, 5 wide and
// 30 high.
SpecRect place_bar(Orientation o, float w, float h, float x, float t, float off, float a) {
    switch (o) {
        case Orientation::bottom: return {x, h - off - a, t, a};
        case Orientation::top: return {x, off, t, a};
        case Orientation::left: return {off, h - x - t, a, t};
        case Orientation::right: return {w - off - a, h - x - t, a, t};
    }
    return {};
}

void paint_spectrum(QPainter& p, const SpectrumState& s, float w, float h, const SpectrumConfig& c,
                    const design::Palette& palette) {
    const std::size_t count = s.level.size();
    if (!(w > 0) || !(h > 0) || count == 0) return;
    const Orientation o = c.orientation;
    const bool across = o == Orientation::bottom || o == Orientation::top;
    const float along = across ? w : h, depth = across ? h : w;
    const bool folded = c.symmetry != Symmetry::none;
    const float span = folded ? along / 2 : along;
    const float slot = span / float(count);
    // A full level stops at 94% of the depth, which leaves some room above the bars.
    const float D = 0.94f * depth;
    const float gap = std::clamp(c.bar_gap, 0.0f, 32.0f);
    // A bar keeps at least one pixel even where the gap is as wide as its slot.
    const float t = std::max(slot - gap, 1.0f);
    design::Color faint = palette.text_faint;
    faint.a = 0.4f;
    const auto base = design::parse_hex_color(c.gradient_lo).value_or(faint);
    const auto tip = design::parse_hex_color(c.gradient_hi).value_or(palette.accent);
    auto colour = [&](float pos) {
        return gradient_color(c.gradient, base, tip, pos, c.gradient_curve, palette);
    };

    // Gridlines at -20, -40 and -60 dB.
    QColor grid = qcolor(palette.gridline);
    grid.setAlpha(40);
    for (float k : {46.0f, 26.0f, 6.0f}) {
        // k counts decibels above the -66 dB of level 0, so the lines agree with
        // level_of_magnitude: -20 dB gives 46, or 0.85 of D.
        const float d = k / 54 * D;
        switch (o) {
            case Orientation::bottom: fill_rect(p, QRectF(0, h - d - 1, w, 1), grid); break;
            case Orientation::top: fill_rect(p, QRectF(0, d, w, 1), grid); break;
            case Orientation::left: fill_rect(p, QRectF(d, 0, 1, h), grid); break;
            case Orientation::right: fill_rect(p, QRectF(w - d - 1, 0, 1, h), grid); break;
        }
    }

    // Gives the start of bar i and, when folded, of its mirror image, returning how many to draw.
    // With a length of 400 and t = 6, bar 0 sits at 0 and 394, so low frequencies lie at the outer
    // ends; reversed it sits at 194 and 200, so they meet in the middle.
    auto positions = [&](std::size_t i, float out[2]) {
        float x = float(i) * slot;
        if (c.symmetry == Symmetry::reverse) x = span - x - t;
        out[0] = x;
        out[1] = along - x - t;
        return folded ? 2 : 1;
    };
    const float bh = std::clamp(c.block_height, 2.0f, 42.0f);
    const float pitch = bh + std::clamp(c.block_gap, 0.0f, 16.0f);
    // At least one cell, so the divisions by `cells` below hold on a very shallow canvas. D = 94
    // with blocks of 6 and gaps of 2 gives 11.
    const float cells = std::max(std::floor(D / pitch), 1.0f);

    if (c.style == SpectrumStyle::bars) {
        const float border = std::clamp(c.outline_width, 1.0f, 13.0f);
        for (std::size_t i = 0; i < count; ++i) {
            const QColor k = qcolor(colour(s.level[i]));
            // Silent bars still show as a two-pixel stub.
            const float a = std::max(s.level[i] * D, 2.0f);
            float xs[2];
            const int n = positions(i, xs);
            for (int j = 0; j < n; ++j) {
                const SpecRect r = place_bar(o, w, h, xs[j], t, 0, a);
                const QRectF rect(r.x, r.y, r.width, r.height);
                if (!c.outline) {
                    QColor end = k;
                    end.setAlpha(64);
                    fill_ramp(p, rect, base_edge(o), k, end);
                } else {
                    // The frame is at most half the bar's width or height, so opposite strips do
                    // not cross in short or thin bars.
                    const float bw = std::min({border, r.width / 2, r.height / 2});
                    fill_rect(p, QRectF(r.x, r.y, r.width, bw), k);
                    fill_rect(p, QRectF(r.x, r.y + r.height - bw, r.width, bw), k);
                    fill_rect(p, QRectF(r.x, r.y, bw, r.height), k);
                    fill_rect(p, QRectF(r.x + r.width - bw, r.y, bw, r.height), k);
                }
            }
        }
    } else if (c.style == SpectrumStyle::blocks) {
        for (std::size_t i = 0; i < count; ++i) {
            const int lit = int(std::round(s.level[i] * cells));
            float xs[2];
            const int n = positions(i, xs);
            for (int j = 0; j < n; ++j) {
                // A bar with nothing lit shows one faint block at its base, so its place stays
                // visible.
                if (lit == 0) {
                    const SpecRect r = place_bar(o, w, h, xs[j], t, 0, bh);
                    fill_rect(p, QRectF(r.x, r.y, r.width, r.height),
                              qcolor(with_alpha(colour(s.level[i]), 64.0f / 255.0f)));
                    continue;
                }
                for (int k = 0; k < lit; ++k) {
                    const SpecRect r = place_bar(o, w, h, xs[j], t, float(k) * pitch, bh);
                    // Each block is coloured by the middle of its own cell rather than the bar's
                    // level, so a given height has the same colour in every bar.
                    fill_rect(p, QRectF(r.x, r.y, r.width, r.height),
                              qcolor(colour((float(k) + 0.5f) / cells)));
                }
            }
        }
    } else {
        std::vector<std::pair<float, float>> pts;
        pts.reserve(count + 2);
        // The first and last levels are repeated at the ends of the span, because the other points
        // sit at slot centres and would leave half a slot empty on each side.
        pts.emplace_back(0.0f, std::max(s.level.front() * D, 2.0f));
        for (std::size_t i = 0; i < count; ++i)
            pts.emplace_back(float(i) * slot + slot / 2, std::max(s.level[i] * D, 2.0f));
        pts.emplace_back(span, std::max(s.level.back() * D, 2.0f));
        const auto [lo, hi] = ramp_ends(c, palette);
        for (int pass = 0; pass < (folded ? 2 : 1); ++pass) {
            QPainterPath fill, line;
            fill.setFillRule(Qt::WindingFill);
            line.setFillRule(Qt::WindingFill);
            // Turns axis positions into canvas points for this pass: the reversal applies within
            // the half, then the second pass mirrors the result across the whole length.
            auto at = [&](float x, float u) {
                if (c.symmetry == Symmetry::reverse) x = span - x;
                if (pass == 1) x = along - x;
                return point_at(o, w, h, x, u);
            };
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                const auto& a = pts[i];
                const auto& b = pts[i + 1];
                QPolygonF quad(
                    {at(a.first, 0), at(a.first, a.second), at(b.first, b.second), at(b.first, 0)});
                fill.addPolygon(quad);
                fill.closeSubpath();
                // The line is a strip reaching 1.5 pixels from the curve towards the base, cut off
                // at the base itself.
                QPolygonF band({at(a.first, std::max(a.second - 1.5f, 0.0f)), at(a.first, a.second),
                                at(b.first, b.second),
                                at(b.first, std::max(b.second - 1.5f, 0.0f))});
                line.addPolygon(band);
                line.closeSubpath();
            }
            if (c.gradient == GradientMode::off) {
                p.fillPath(fill, qcolor(with_alpha(palette.accent, 0.2f)));
                p.fillPath(line, qcolor(palette.accent));
            } else {
                // The ramp covers the full depth of the canvas, so a colour belongs to a height
                // and does not stretch with the curve.
                const SpecRect whole = place_bar(o, w, h, 0, along, 0, depth);
                QLinearGradient g = base_to_tip(o, whole);
                g.setColorAt(0, qcolor(with_alpha(lo, 34.0f / 255.0f)));
                g.setColorAt(1, qcolor(with_alpha(hi, 64.0f / 255.0f)));
                p.fillPath(fill, QBrush(g));
                QLinearGradient gl = base_to_tip(o, whole);
                gl.setColorAt(0, qcolor(lo));
                gl.setColorAt(1, qcolor(hi));
                p.fillPath(line, QBrush(gl));
            }
        }
    }

    if (!c.caps) return;
    const QColor capc = qcolor(palette.highlight);
    for (std::size_t i = 0; i < count; ++i) {
        float xs[2];
        const int n = positions(i, xs);
        for (int j = 0; j < n; ++j) {
            if (c.style == SpectrumStyle::blocks) {
                // Picks the block the cap falls in, counted from 0: a cap of 0.5 with 11 cells is
                // 5.5, rounded up to 6, so index 5. That is also the top lit block at the same
                // level; a cap of 0 stays on the first block.
                const float idx =
                    std::min(std::max(std::ceil(s.cap[i] * cells) - 1, 0.0f), cells - 1);
                const SpecRect r = place_bar(o, w, h, xs[j], t, idx * pitch, bh);
                fill_rect(p, QRectF(r.x, r.y, r.width, r.height), capc);
                continue;
            }
            // Keeps the one-pixel cap inside the canvas on the side away from the base.
            const float d = std::min(s.cap[i] * D, depth - 1);
            const SpecRect r = place_bar(o, w, h, xs[j], t, d, 1);
            fill_rect(p, QRectF(r.x, r.y, r.width, r.height), capc);
        }
    }
}

}  // namespace zyv::panels::spectrum
