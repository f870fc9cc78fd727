/*
 * Turns recent samples into a drawn waveform in two stages that share ScopeState. update_scope
 * runs first: it picks a window of samples, reduces it to a low/high pair per column, makes that
 * the current frame and moves the previous one into the afterglow history. paint_scope then draws
 * the graticule, the history from oldest to newest and the current frame on top. Gain, line width
 * and colours are applied only while painting, so changing them also alters frames already
 * captured. Retired frames go to a spare pool and are reused.
 */
#include "panels/oscilloscope/oscilloscope_scope.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "panels/common/image_fill.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels::oscilloscope {

namespace {

// Opacity comes from the alpha argument alone; c.a is not read.
QColor qcolor(design::Color c, float alpha) {
    return QColor::fromRgbF(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                            std::clamp(c.b, 0.0f, 1.0f), std::clamp(alpha, 0.0f, 1.0f));
}

// A frame taken from the spare ones (its traces keep their storage).
ScopeFrame take_frame(ScopeState& s) {
    if (s.spare.empty()) return {};
    ScopeFrame f = std::move(s.spare.back());
    s.spare.pop_back();
    return f;
}

void drop_frame(ScopeState& s, ScopeFrame frame) {
    // Ten covers the longest afterglow of eight frames plus the current and the next one; a frame
    // beyond that is freed here.
    if (s.spare.size() < 10) s.spare.push_back(std::move(frame));
}

void trim_history(ScopeState& s, std::size_t k) {
    // The oldest frame is at the front, so lowering the persistence drops the faintest ones first.
    while (s.history.size() > k) {
        drop_frame(s, std::move(s.history.front()));
        s.history.pop_front();
    }
}

}  // namespace

std::size_t scope_columns(float width) {
    // Written as a negation so that a NaN width also gives 2, the fewest columns that paint_frame
    // draws.
    if (!(width >= 2)) return 2;
    return std::size_t(std::min(width, 4096.0f));
}

std::size_t afterglow_frames(float persistence) {
    // Scales 0 to 0.95 onto 0 to 8 frames: 0.5 gives 4.2, so 4. Values under about 0.06 round to 0
    // and leave no afterglow.
    return std::size_t(std::round(persistence_in_use(persistence) / 0.95f * 8));
}

std::size_t window_samples(float window_ms, std::uint32_t rate) {
    // A rate of 0 counts as 8000. With 20 ms at 48000 the window is 960 samples; 100 ms at 384000
    // would be 38400 and is cut to 10922.
    const double r = std::clamp<double>(rate, 8000, 384000);
    const auto n = std::size_t(double(window_in_use(window_ms)) / 1000 * r);
    return std::clamp<std::size_t>(n, 2, 10922);
}

std::size_t trigger_start(std::span<const float> a, std::size_t n, Trigger trigger, float level) {
    const std::size_t t = a.size();
    const std::size_t m = std::min(t, n);
    const std::size_t newest = t - m;
    // With no more than n samples there is nothing older to slide the window back over, so the
    // newest ones are used as they are.
    if (trigger == Trigger::off || t <= n) return newest;
    const float L = trigger_level_in_use(level);
    // Keeps a whole window after any hit: with t = 2880 and n = 960, c stops at 1919, and c + 960
    // is still within the data.
    const std::size_t end = std::min(t - 1, t - m);
    for (std::size_t c = 0; c < end; ++c) {
        // One side of the test includes the level, so a sample lying exactly on it counts once:
        // for a rising trigger at 0, the samples -0.1, 0, 0.2 hit at the 0 and not before it.
        const bool hit = trigger == Trigger::rising ? a[c] <= L && L < a[c + 1]
                                                    : a[c] >= L && L > a[c + 1];
        if (hit) return c;
    }
    return newest;
}

void make_trace(std::span<const float> a, std::size_t u, ScopeTrace& out) {
    const std::size_t v = a.size();
    out.resize(u);
    if (v == 0 || u == 0) {
        std::fill(out.begin(), out.end(), std::pair{0.0f, 0.0f});
        return;
    }
    // Fewer samples than columns: each column takes an interpolated point, with the first and last
    // samples on the outer columns. For v = 3 and u = 5, column 1 sits at 1 * 2 / 4 = 0.5, halfway
    // between a[0] and a[1].
    if (v < u) {
        for (std::size_t i = 0; i < u; ++i) {
            const double b = u > 1 ? double(i) * double(v - 1) / double(u - 1) : 0.0;
            const std::size_t j = std::min(std::size_t(b), v - 1);
            const float lo = a[j], hi = a[std::min(j + 1, v - 1)];
            float value = lo + float(b - double(j)) * (hi - lo);
            if (!std::isfinite(value)) value = 0;
            out[i] = {value, value};
        }
        return;
    }
    for (std::size_t j = 0; j < u; ++j) {
        // Integer bounds give each sample to exactly one column: 10 samples in 4 columns split as
        // 0-2, 2-5, 5-7 and 7-10, ends excluded. Keeping both extremes lets a short peak survive
        // the reduction.
        const std::size_t from = v * j / u;
        const std::size_t to = std::min(std::max(v * (j + 1) / u, from + 1), v);
        float lo = INFINITY, hi = -INFINITY;
        for (std::size_t k = from; k < to; ++k) {
            if (std::isnan(a[k])) continue;
            lo = std::min(lo, a[k]);
            hi = std::max(hi, a[k]);
        }
        // A column holding only NaNs leaves lo and hi infinite and becomes silence, as does one
        // with an infinite sample.
        out[j] = std::isfinite(lo) && std::isfinite(hi) ? std::pair{lo, hi} : std::pair{0.0f, 0.0f};
    }
}

void update_scope(ScopeState& s, const services::AnalysisFeed& feed, const OscilloscopeConfig& c,
                  bool hold, std::size_t columns, double now) {
    const std::uint64_t g = feed.generation();
    const bool moved = g != s.seen_generation;
    s.seen_generation = g;
    bool stale = false;
    if (hold) {
        // On hold without new data, returning here leaves the trace and its afterglow untouched
        // and stops the animation. New data is still taken in while holding.
        if (!moved) {
            s.animating = false;
            return;
        }
        s.last_moved = now;
    } else if (moved) {
        s.last_moved = now;
    } else {
        // Renders can outpace the feed, so an unchanged generation counts as a stop only after
        // 0.15 s, or at once if no data has ever come.
        stale = !s.last_moved || now - *s.last_moved > 0.15;
    }
    const std::size_t k = afterglow_frames(c.persistence);
    trim_history(s, k);
    if (moved) {
        const std::size_t n = window_samples(c.window_ms, feed.sample_rate());
        const bool two = c.channels != ScopeChannels::mono;
        // Three windows are requested so that trigger_start has up to two windows of older samples
        // to search. The buffers only grow; the spans below limit each read to 3 * n.
        if (s.a.size() < 3 * n) s.a.resize(3 * n, 0.0f);
        if (two && s.b.size() < 3 * n) s.b.resize(3 * n, 0.0f);
        std::size_t t = 0;
        if (two)
            t = feed.latest_stereo(std::span(s.a.data(), 3 * n), std::span(s.b.data(), 3 * n));
        else
            t = feed.latest_samples(std::span(s.a.data(), 3 * n)).first;
        const std::size_t m = std::min(t, n);
        // Too few samples for a line: the previous frame stays, and animating asks for another
        // try.
        if (m < 2) {
            s.animating = true;
            return;
        }
        // The crossing is sought in the first channel only and its start is used for both, which
        // keeps the two traces aligned in time.
        const std::size_t start =
            trigger_start(std::span<const float>(s.a.data(), t), n, c.trigger, c.trigger_level);
        ScopeFrame next = take_frame(s);
        next.resize(two ? 2 : 1);
        make_trace(std::span<const float>(s.a.data() + start, m), columns, next[0]);
        if (two) make_trace(std::span<const float>(s.b.data() + start, m), columns, next[1]);
        ScopeFrame old = std::move(s.current);
        s.current = std::move(next);
        // The very first frame has no predecessor; an empty one must not enter the history.
        if (k > 0 && !old.empty()) {
            s.history.push_back(std::move(old));
            trim_history(s, k);
        } else {
            drop_frame(s, std::move(old));
        }
        s.flat = false;
        s.animating = true;
        return;
    }
    if (stale) {
        // Each stale render removes one afterglow frame. Once none are left, the next one flattens
        // the trace and ends the animation, so seven frames take eight renders.
        if (!s.history.empty()) {
            drop_frame(s, std::move(s.history.front()));
            s.history.pop_front();
        } else {
            if (!s.flat) {
                for (auto& trace : s.current) std::fill(trace.begin(), trace.end(), std::pair{0.0f, 0.0f});
                s.flat = true;
            }
            s.animating = false;
            return;
        }
    }
    s.animating = true;
}

namespace {

struct FrameLook {
    float width, height, amplitude;
    std::size_t lanes;
    float gain, half;
    core::GradientMode mode;
    design::Color lo, hi;
    float curve;
    const design::Palette* palette;
    // Lanes must be at least 1. For a height of 200 and two lanes the centres are 50 and 150.
    float centre(std::size_t lane) const {
        const float e = height / float(lanes);
        return float(lane) * e + e / 2;
    }
};

// A trace as the band between its top and bottom edges (straight between
// columns), filled one pixel column at a time: each column takes the band's
// extent over its width and the colour of the segment under its centre, so
// no pixel is blended twice and steep edges leave no gaps. Painter paths of
// a thousand triangles cost the raster engine two orders of magnitude more.
void paint_frame(QPainter& p, const ScopeFrame& frame, const FrameLook& k, float z, bool fill,
                 bool separate) {
    // Scratch space kept between calls, so painting several frames does not allocate each time;
    // every trace resizes and overwrites it.
    thread_local std::vector<float> tops, bottoms, excursions;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const ScopeTrace& trace = frame[i];
        const std::size_t n = trace.size();
        if (n < 2) continue;
        // When two channels share a lane, the second is drawn at 55% so that they can be told
        // apart.
        const float strength = separate || i == 0 ? z : 0.55f * z;
        const int v = int(std::clamp(strength * 255, 0.0f, 255.0f));
        if (v == 0) continue;
        const float y0 = k.centre(separate ? i : 0);
        tops.resize(n);
        bottoms.resize(n);
        excursions.resize(n);
        for (std::size_t col = 0; col < n; ++col) {
            const float hi = std::clamp(trace[col].second * k.gain, -1.0f, 1.0f);
            const float lo = std::clamp(trace[col].first * k.gain, -1.0f, 1.0f);
            // Painter y grows downwards, so the high value gives the smaller y. With y0 = 100,
            // amplitude 94, hi 0.5 and half 0.75, the top is 100 - 47 - 0.75 = 52.25.
            tops[col] = y0 - k.amplitude * hi - k.half;
            bottoms[col] = y0 - k.amplitude * lo + k.half;
            excursions[col] = std::max(std::fabs(hi), std::fabs(lo));
        }
        // The gradient is sampled once at eight bucket midpoints, 0.0625 to 0.9375, instead of
        // once per pixel.
        std::array<QColor, 8> colours;
        for (std::size_t b = 0; b < colours.size(); ++b)
            colours[b] = qcolor(
                gradient_color(k.mode, k.lo, k.hi, (float(b) + 0.5f) / 8, k.curve, *k.palette),
                float(v) / 255.0f);
        const QColor fill_colour =
            qcolor(gradient_color(k.mode, k.lo, k.hi, 0, k.curve, *k.palette), float(v / 4) / 255.0f);
        const float pitch = k.width / float(n - 1);  // px between columns
        auto edge_at = [&](const std::vector<float>& e, float x) {
            const float u = std::clamp(x / pitch, 0.0f, float(n - 1));
            // Stopping at n - 2 keeps j + 1 valid; at the right edge the fraction is then 1 and
            // yields the last column.
            const std::size_t j = std::min(std::size_t(u), n - 2);
            return e[j] + (e[j + 1] - e[j]) * (u - float(j));
        };
        const int pixels = int(std::ceil(k.width));
        // The fill is pass 0 so that it lies under the band; without fill the loop starts at pass
        // 1.
        for (int pass = fill ? 0 : 1; pass < 2; ++pass) {
            for (int c = 0; c < pixels; ++c) {
                const float a = float(c), b = std::min(float(c + 1), k.width);
                float top = std::min(edge_at(tops, a), edge_at(tops, b));
                float bottom = std::max(edge_at(bottoms, a), edge_at(bottoms, b));
                // Columns inside the pixel reach further than its edges.
                for (auto j = std::size_t(std::ceil(a / pitch)); j < n && float(j) * pitch < b;
                     ++j) {
                    top = std::min(top, tops[j]);
                    bottom = std::max(bottom, bottoms[j]);
                }
                if (pass == 0) {
                    // Stretches the band's extent to the lane centre, so the fill reaches from the
                    // trace to the zero line.
                    const float from = std::min(top, y0), to = std::max(bottom, y0);
                    fill_rect(p, QRectF(a, from, b - a, to - from), fill_colour);
                    continue;
                }
                const std::size_t seg =
                    std::min(std::size_t((a + b) / 2 / pitch), n - 2);
                const float ex = std::clamp(std::max(excursions[seg], excursions[seg + 1]), 0.0f, 1.0f);
                // An excursion of 0.3 gives bucket 2; exactly 1 would give 8, hence the limit of
                // 7.
                const int bucket = std::min(7, int(std::floor(8 * ex)));
                fill_rect(p, QRectF(a, top, b - a, bottom - top), colours[std::size_t(bucket)]);
            }
        }
    }
}

}  // namespace

void paint_scope(QPainter& p, const ScopeState& s, float w, float h, const OscilloscopeConfig& c,
                 const design::Palette& palette) {
    if (!(w > 0) || !(h > 0) || s.current.empty()) return;
    // The setting alone is not enough: after a switch to split, the current frame may still hold
    // one trace, and it then keeps the full height.
    const bool separate = c.channels == ScopeChannels::split && s.current.size() > 1;
    FrameLook k;
    k.width = w;
    k.height = h;
    k.lanes = separate ? s.current.size() : 1;
    const float e = h / float(k.lanes);
    k.amplitude = 0.5f * e * 0.94f;
    k.gain = gain_in_use(c.gain);
    k.half = line_width_in_use(c.line_width) / 2;
    design::Color faint = palette.text_faint;
    faint.a = 0.4f;
    // A string that does not parse as a colour falls back to the palette.
    k.lo = design::parse_hex_color(c.gradient_lo).value_or(faint);
    k.hi = design::parse_hex_color(c.gradient_hi).value_or(palette.accent);
    k.mode = c.gradient;
    k.curve = c.gradient_curve;
    k.palette = &palette;

    if (c.grid) {
        const QColor centre = qcolor(palette.gridline, 58.0f / 255.0f);
        const QColor faint_line = qcolor(palette.gridline, 28.0f / 255.0f);
        const float full = std::max(w, 1.0f);
        for (std::size_t lane = 0; lane < k.lanes; ++lane) {
            const float y = k.centre(lane);
            fill_rect(p, QRectF(0, y, full, 1), centre);
            for (float d : {-k.amplitude / 2, k.amplitude / 2, -k.amplitude, k.amplitude})
                fill_rect(p, QRectF(0, y + d, full, 1), faint_line);
        }
        for (int i = 1; i <= 7; ++i)
            fill_rect(p, QRectF(w * float(i) / 8, 0, 1, std::max(h, 1.0f)), faint_line);
    }

    const float q = persistence_in_use(c.persistence);
    const std::size_t count = s.history.size();
    for (std::size_t i = 0; i < count; ++i)
        paint_frame(p, s.history[i], k, std::pow(q, float(count - i)), false, separate);
    paint_frame(p, s.current, k, 1.0f, c.fill, separate);
}

}  // namespace zyv::panels::oscilloscope
