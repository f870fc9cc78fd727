/*
 * Computes each bar as plain numbers first and then draws it as filled rectangles. waveform_bar
 * branches on the kind of source, summarises the buckets that fall under the bar and places the
 * result around the row's centre. While a cross-fade runs, paint_waveform asks for the same bar
 * from the previous and the current source and blends the two. The played tint goes beneath the
 * bars and the marks on top, weighted by the same fade. No state is kept here between calls, so
 * the caller supplies the clock and the fade progress.
 */
#include "panels/waveform/waveform_paint.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "panel_api/strip/strip_mark_painter.h"
#include "panels/common/image_fill.h"

namespace zyv::panels::waveform {

namespace {

constexpr float kTau = 6.2831855f;

// NaN is turned into 0 first, because std::clamp would hand it back unchanged.
float clamp01(float v) {
    return std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
}

// Eases a value in 0..1 with zero slope at both ends, so a fade neither starts nor stops abruptly:
// 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
float smooth(float c) {
    return c * c * (3 - 2 * c);
}

design::Color with_alpha(design::Color c, float a) {
    c.a = a;
    return c;
}

design::Color lerp(design::Color a, design::Color b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
            a.a + (b.a - a.a) * k};
}

// Positions are blended along with the colours, so a bar grows or shrinks into its new shape
// during a fade.
BarResult lerp(const BarResult& a, const BarResult& b, float k) {
    return {lerp(a.envelope, b.envelope, k),
            lerp(a.band, b.band, k),
            a.top + (b.top - a.top) * k,
            a.bottom + (b.bottom - a.bottom) * k,
            a.band_top + (b.band_top - a.band_top) * k,
            a.band_bottom + (b.band_bottom - a.band_bottom) * k};
}

QColor qcolor(design::Color c) {
    return QColor::fromRgbF(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                            std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f));
}

// A bar of no height on the centre line. Its callers pass a colour with alpha 0, so it is
// invisible yet still gives a fade positions to start from or end at.
BarResult flat(design::Color colour, float centre) {
    return {colour, colour, centre, centre, centre, centre};
}

// Amplitudes point up while y grows downward, hence the subtraction. With centre 50 and scale 46,
// max 0.5, min -0.25 and rms 0.2 give top 27, bottom 61.5 and a band from 40.8 to 59.2.
BarResult from_summary(const std::optional<Summary>& s, const BarPlace& at, design::Color envelope,
                       design::Color band, const design::Palette& palette) {
    if (!s) return flat(with_alpha(palette.accent, 0), at.centre);
    BarResult r{envelope, band, 0, 0, 0, 0};
    // At least 1 px on either side of the centre, so silence still shows as a thin line.
    r.top = at.centre - std::max(s->max * at.scale, 1.0f);
    r.bottom = at.centre - std::min(s->min * at.scale, -1.0f);
    // The band reaches equally far up and down, so on a lopsided bar it is cut where the envelope
    // ends.
    r.band_top = std::max(r.top, at.centre - s->rms * at.scale);
    r.band_bottom = std::min(r.bottom, at.centre + s->rms * at.scale);
    return r;
}

BarResult shimmer(const BarPlace& at, bool freeze, float load_start,
                  const design::Palette& palette) {
    // The fractional part of this product is a repeatable scatter value in [0, 1) for the bar,
    // counted across rows. Bars get uneven heights that stay the same from frame to frame.
    const float h = std::sin(float(at.bar + at.row * at.bars) * 12.9898f) * 43758.547f;
    const float k = std::abs(h - std::trunc(h));
    float s = at.t;
    const float late = at.t - load_start - 60;
    // With freeze set, animation time runs normally for 60 s after load_start and then eases to a
    // stop: 1.5 s later it has advanced about 0.95 s. The 7.5 s cap makes it constant from 67.5 s
    // on, the limit that WaveformPanel::render uses to stop asking for frames.
    if (freeze && late > 0)
        s = load_start + 60 + (1 - std::exp(-std::min(late, 7.5f) / 1.5f)) * 1.5f;
    // The sine makes two waves across the strip that travel right as s grows. Mapped to 0.25..1
    // and multiplied by the bar's own 0.2..1, it keeps the half height between 5% and 100% of the
    // scale, with a floor of 1 px.
    const float phase = float(at.bar) / float(at.bars);
    const float a =
        std::max(at.scale * ((std::sin(-4 * s + 2 * phase * kTau) * 0.5f + 0.5f) * 0.75f + 0.25f) *
                     (k * 0.8f + 0.2f),
                 1.0f);
    const auto colour = with_alpha(palette.text_faint, 0.2f);
    return {
        colour, colour, at.centre - a, at.centre + a, at.centre - 0.45f * a, at.centre + 0.45f * a};
}

// The series a peak source draws: the channel series when split (and there
// are any), else the mix alone.
std::span<const std::vector<PeakBucket>> drawn_series(const WavePeaks& peaks, bool split) {
    if (peaks.empty()) return {};
    // Series 0 is the mix and is skipped here: three series give two channel rows. A lone series
    // has no channels and falls through to the mix.
    if (split && peaks.size() >= 2) return std::span(peaks).subspan(1);
    return std::span(peaks).first(1);
}

// Chooses what one row shows. The row count may come from the other source of a cross-fade, so it
// need not match: a single series is repeated on each row, and several that do not fit the rows
// are merged into one.
template <class Summarise>
std::optional<Summary> bar_from_series(std::span<const std::vector<PeakBucket>> series,
                                       std::size_t row, std::size_t rows, Summarise summarise) {
    if (series.empty()) return std::nullopt;
    if (series.size() == 1) return summarise(series[0]);
    if (series.size() == rows && row < rows) return summarise(series[row]);
    std::optional<Summary> merged;
    for (const auto& s : series) {
        const auto one = summarise(s);
        if (!one) continue;
        if (!merged) {
            merged = one;
            continue;
        }
        // The merge keeps the widest extremes and the largest rms, so a peak in one channel is not
        // lost: minima of -0.2 and -0.6 give -0.6.
        merged->min = std::min(merged->min, one->min);
        merged->max = std::max(merged->max, one->max);
        merged->rms = std::max(merged->rms, one->rms);
    }
    return merged;
}

// A bar takes one colour pair as a whole, decided by its centre. At width 300 and played 0.5, a
// centre at 150 counts as played and one at 151 does not.
std::pair<design::Color, design::Color> pair_for(float played, const BarPlace& at,
                                                 const WaveScheme& scheme) {
    if (at.x_centre <= at.width * clamp01(played))
        return {scheme.played_envelope, scheme.played_band};
    return {scheme.unplayed_envelope, scheme.unplayed_band};
}

// Integer division makes neighbouring bars share their boundaries: 10 buckets over 4 bars give
// [0,2), [2,5), [5,7) and [7,10). With fewer buckets than bars, buckets repeat: 2 over 4 give
// [0,1) twice, then [1,2) twice.
std::pair<std::size_t, std::size_t> bucket_range(std::size_t bar, std::size_t bars,
                                                 std::size_t count) {
    const std::size_t j = bar * count / bars;
    // Taking at least one bucket keeps the divisor k - j above zero. It needs bar < bars and count
    // > 0, which also hold j + 1 within count as std::clamp requires.
    const std::size_t k = std::clamp<std::size_t>((bar + 1) * count / bars, j + 1, count);
    return {j, k};
}

}  // namespace

// The bar count is rounded down and the slots are then stretched to fill the width, with the bars
// rather than the gaps absorbing the rest. Width 100 with bar 4 and gap 3 gives 14 bars, slots of
// 7.14 px and bars 4.14 px wide.
StripLayout strip_layout(float width, float bar_width, float bar_gap) {
    const float bar = std::clamp(std::isnan(bar_width) ? 1.0f : bar_width, 1.0f, 45.0f);
    const float gap = std::clamp(std::isnan(bar_gap) ? 0.0f : bar_gap, 0.0f, 32.0f);
    StripLayout l;
    const float n = std::floor(width / (bar + gap));
    // A width below one slot, or a NaN width, fails the test and leaves one bar, so the next
    // division never meets zero.
    l.bars = n >= 1 ? std::size_t(n) : 1;
    l.slot = width / float(l.bars);
    l.drawn = std::max(l.slot - gap, 1.0f);
    l.gap = gap;
    return l;
}

// Has to count as drawn_series does, since bar_from_series matches rows to series by number. Peaks
// that are null or empty still claim one row.
std::size_t source_rows(const WaveSource& s) {
    auto peak_rows = [](const std::shared_ptr<const WavePeaks>& peaks, bool split) {
        const std::size_t n = peaks ? peaks->size() : 0;
        return split && n >= 2 ? n - 1 : std::size_t(1);
    };
    if (const auto* p = std::get_if<source::Peaks>(&s)) return peak_rows(p->peaks, p->split);
    if (const auto* g = std::get_if<source::Growing>(&s)) return peak_rows(g->peaks, g->split);
    if (std::holds_alternative<source::LiveTrace>(s) ||
        std::holds_alternative<source::LiveMotion>(s))
        return 1;
    return 0;
}

std::optional<Summary> summarise_buckets(std::span<const PeakBucket> buckets, std::size_t bar,
                                         std::size_t bars) {
    if (buckets.empty() || bars == 0) return std::nullopt;
    const auto [j, k] = bucket_range(bar, bars, buckets.size());
    // Summary starts at zero, so min ends at or below 0 and max at or above it. A bar whose
    // buckets are all positive therefore still touches the centre line.
    Summary s;
    float squares = 0;
    for (std::size_t i = j; i < k; ++i) {
        s.min = std::min(s.min, buckets[i].min);
        s.max = std::max(s.max, buckets[i].max);
        squares += buckets[i].rms * buckets[i].rms;
    }
    // Root of the mean square, not the mean of the rms values: 0.6 and 0.8 give sqrt((0.36 + 0.64)
    // / 2) = 0.707.
    s.rms = std::sqrt(squares / float(k - j));
    return s;
}

std::optional<Summary> summarise_growing_buckets(std::span<const PeakBucket> buckets, std::size_t j,
                                                 std::size_t k, const ArrivalList& arrivals,
                                                 float t, float fade) {
    if (k <= j || k > buckets.size() || k > arrivals.size()) return std::nullopt;
    Summary s;
    float squares = 0;
    // A bucket arriving at this very moment gives a bar fade of 0; the tiny floor prevents 0 / 0
    // below.
    const float f = std::max(fade, 1.1920929e-7f);
    for (std::size_t i = j; i < k; ++i) {
        float w = 0;
        // Each bucket fades in over 0.35 s. The weight is relative to the bar's fade because
        // waveform_bar blends the whole bar by that fade as well: a bucket at 0.4 in a bar at 0.8
        // weighs 0.5. Buckets not yet arrived weigh 0 but still count in the rms divisor.
        if (arrivals[i]) w = std::min(std::clamp((t - *arrivals[i]) / 0.35f, 0.0f, 1.0f) / f, 1.0f);
        s.min = std::min(s.min, w * buckets[i].min);
        s.max = std::max(s.max, w * buckets[i].max);
        squares += (w * buckets[i].rms) * (w * buckets[i].rms);
    }
    s.rms = std::sqrt(squares / float(k - j));
    return s;
}

// The alternatives are tested in turn, and std::get at the end throws for anything but LiveMotion.
// A new kind of source needs its branch before that point.
BarResult waveform_bar(const WaveSource& src, const BarPlace& at, const WaveScheme& scheme,
                       const design::Palette& palette) {
    if (std::holds_alternative<source::Empty>(src))
        return flat(with_alpha(palette.text_faint, 0), at.centre);
    if (const auto* p = std::get_if<source::Pending>(&src))
        return shimmer(at, p->freeze, p->load_start, palette);
    if (const auto* p = std::get_if<source::Peaks>(&src)) {
        const auto series = p->peaks ? drawn_series(*p->peaks, p->split)
                                     : std::span<const std::vector<PeakBucket>>{};
        const auto s = bar_from_series(series, at.row, at.rows, [&](const auto& one) {
            return summarise_buckets(one, at.bar, at.bars);
        });
        const auto [envelope, band] = pair_for(p->played, at, scheme);
        return from_summary(s, at, envelope, band, palette);
    }
    if (const auto* g = std::get_if<source::Growing>(&src)) {
        const BarResult wait = shimmer(at, g->freeze, g->load_start, palette);
        if (!g->arrivals || g->arrivals->empty() || !g->peaks) return wait;
        const ArrivalList& arrivals = *g->arrivals;
        // The range comes from the arrival list, so the bar's fade and all its channel series
        // refer to the same buckets.
        const auto range = bucket_range(at.bar, at.bars, arrivals.size());
        const std::size_t j = range.first, k = range.second;
        // The fade of the bucket furthest along. It stays unset while none under this bar has
        // arrived, and the bar then keeps shimmering even if its neighbours already show peaks.
        std::optional<float> fade;
        for (std::size_t i = j; i < k; ++i)
            if (arrivals[i])
                fade = std::max(fade.value_or(0.0f),
                                std::clamp((at.t - *arrivals[i]) / 0.35f, 0.0f, 1.0f));
        if (!fade) return wait;
        const auto series = drawn_series(*g->peaks, g->split);
        const auto s = bar_from_series(series, at.row, at.rows, [&](const auto& one) {
            return summarise_growing_buckets(one, j, k, arrivals, at.t, *fade);
        });
        const auto [envelope, band] = pair_for(g->played, at, scheme);
        const BarResult real = from_summary(s, at, envelope, band, palette);
        if (*fade >= 1) return real;
        return lerp(wait, real, smooth(*fade));
    }
    if (const auto* l = std::get_if<source::LiveTrace>(&src)) {
        std::optional<Summary> s;
        // One bucket per bar is read directly. Other sizes, possible when the strip's width has
        // changed since the trace was advanced, are resampled.
        if (l->ring && l->ring->size() == at.bars) {
            const auto& b = (*l->ring)[at.bar];
            s = Summary{b.min, b.max, b.rms};
        } else if (l->ring) {
            s = summarise_buckets(*l->ring, at.bar, at.bars);
        }
        return from_summary(s, at, scheme.played_envelope, scheme.played_band, palette);
    }
    const auto& m = std::get<source::LiveMotion>(src);
    float v = m.expression && at.width > 0
                  ? panel_kit::eval_expr(*m.expression, at.x_centre / at.width, m.clock)
                  : 0.0f;
    if (std::isnan(v)) v = 0;
    // The sign is dropped and the magnitude cut at 1, so the bar is symmetric and -1.5 draws as
    // full height. The envelope keeps its 1 px floor, while the band, half as tall, may vanish.
    const float mag = std::abs(v) > 1 ? 1.0f : std::abs(v);
    const float half = std::max(mag * at.scale, 1.0f);
    return {scheme.played_envelope,
            scheme.played_band,
            at.centre - half,
            at.centre + half,
            at.centre - mag * at.scale * 0.5f,
            at.centre + mag * at.scale * 0.5f};
}

namespace {

// Scales a full-strength alpha by a fade weight and truncates: 77 at weight 0.5 gives 38.
int alpha_byte(float scale, float w) {
    return int(std::clamp(scale * w, 0.0f, 255.0f));
}

void paint_tint(QPainter& p, const WaveSource& s, float w, const WaveScheme& scheme,
                const panel_api::StripBounds& b) {
    if (!carries_marks(s)) return;
    const int a = alpha_byte(77, w);
    if (a == 0) return;
    QColor c = qcolor(scheme.played_band);
    c.setAlpha(a);
    fill_rect(p, QRectF(b.x, b.y, clamp01(played_of(s)) * b.width, b.height), c);
}

// A alone draws one line. With B there is a second line and a fill between them, the fill being
// left out when B does not lie after A.
void paint_ab(QPainter& p, const AbMarks& ab, const panel_api::StripBounds& b, float strength,
              const QColor& accent) {
    const float a = b.x + clamp01(ab.a) * b.width;
    if (ab.b) {
        const float z = b.x + clamp01(*ab.b) * b.width;
        const int fill = alpha_byte(48, clamp01(strength));
        if (z > a && fill > 0) {
            QColor c = accent;
            c.setAlpha(fill);
            fill_rect(p, QRectF(a, b.y, z - a, b.height), c);
        }
    }
    const int line = alpha_byte(204, clamp01(strength));
    if (line == 0) return;
    QColor c = accent;
    c.setAlpha(line);
    // The 1.5 px line is centred on its position: at x = 100 it covers 99.25 to 100.75.
    fill_rect(p, QRectF(a - 0.75, b.y, 1.5, b.height), c);
    if (ab.b) fill_rect(p, QRectF(b.x + clamp01(*ab.b) * b.width - 0.75, b.y, 1.5, b.height), c);
}

// The weight w is this source's share of the cross-fade, so marks fade along with the source that
// carries them. The playhead is drawn last and stays on top.
void paint_overlays(QPainter& p, const WaveSource& s, float w, const WaveMarks& marks,
                    const panel_api::StripBounds& b, const design::Palette& palette) {
    if (!carries_marks(s)) return;
    const QColor highlight = qcolor(palette.highlight);
    if (marks.scrobble) {
        const int a = alpha_byte(128, w);
        if (a != 0) {
            QColor c = highlight;
            c.setAlpha(a);
            fill_rect(p, QRectF(b.x + clamp01(*marks.scrobble) * b.width, b.y, 1, b.height), c);
        }
    }
    const QColor accent = qcolor(palette.accent);
    if (marks.ab && b.width > 0 && b.height > 0) paint_ab(p, *marks.ab, b, w, accent);
    panel_api::paint_bookmark_marks(p, marks.bookmarks, b, w);
    panel_api::paint_position_marks(p, b, marks.cues, w, accent);
    const int a = alpha_byte(217, w);
    if (a != 0) {
        QColor c = highlight;
        c.setAlpha(a);
        fill_rect(p, QRectF(b.x + clamp01(played_of(s)) * b.width - 1, b.y, 2, b.height), c);
    }
}

}  // namespace

void paint_waveform(QPainter& p, const WaveSource& previous, const WaveSource& current,
                    const WaveMarks& marks, float c, float t, const WaveformConfig& config,
                    const panel_api::StripBounds& b, const design::Palette& palette,
                    const design::Palette& stored) {
    // Written as negated comparisons so that NaN sizes are turned away too.
    if (!(b.width > 0) || !(b.height > 0)) return;
    const StripLayout layout = strip_layout(b.width, config.bar_width, config.bar_gap);
    // Empty and pending sources report no rows, so the previous source's count is used next. A
    // shimmer that replaces split peaks thus keeps their rows.
    std::size_t rows = source_rows(current);
    if (rows == 0) rows = source_rows(previous);
    if (rows == 0) rows = 1;
    const float row_height = b.height / float(rows);
    const WaveScheme scheme = waveform_scheme(config, palette, stored);
    const float progress = clamp01(c);
    const float e = smooth(progress);

    // Painted before the bars so that they cover it. Each source brings its own playhead, with
    // weights that add up to 1.
    if (config.shade_played) {
        paint_tint(p, previous, 1 - e, scheme, b);
        paint_tint(p, current, e, scheme, b);
    }

    p.save();
    p.setPen(Qt::NoPen);
    for (std::size_t r = 0; r < rows; ++r) {
        BarPlace at;
        at.row = r;
        at.rows = rows;
        at.bars = layout.bars;
        at.width = b.width;
        at.t = t;
        at.centre = float(r) * row_height + row_height / 2;
        // A full-scale bar takes 92% of the row, leaving 4% free above and below: in a 50 px row
        // it reaches 23 px each way.
        at.scale = 0.46f * row_height;
        // Starting each row at its centre gives the first bar of a gapless outline a left edge
        // rising from the centre line.
        float last_top = at.centre, last_bottom = at.centre;
        for (std::size_t i = 0; i < layout.bars; ++i) {
            at.bar = i;
            const float left = float(i) * layout.slot;
            at.x_centre = left + layout.drawn / 2;
            BarResult bar = waveform_bar(current, at, scheme, palette);
            // Once the fade is complete the previous source is no longer evaluated, which saves
            // half the work.
            if (progress < 1) bar = lerp(waveform_bar(previous, at, scheme, palette), bar, e);
            const float x = b.x + left;
            const QColor envelope = qcolor(bar.envelope);
            if (!config.outline) {
                fill_rect(p, QRectF(x, b.y + bar.top, layout.drawn, bar.bottom - bar.top),
                          envelope);
            } else if (layout.gap > 0) {
                // With gaps between them, bars are closed boxes of four 1 px edges.
                const QRectF box(x, b.y + bar.top, layout.drawn, bar.bottom - bar.top);
                fill_rect(p, QRectF(box.left(), box.top(), box.width(), 1), envelope);
                fill_rect(p, QRectF(box.left(), box.bottom() - 1, box.width(), 1), envelope);
                fill_rect(p, QRectF(box.left(), box.top(), 1, box.height()), envelope);
                fill_rect(p, QRectF(box.right() - 1, box.top(), 1, box.height()), envelope);
            } else {
                // Without gaps the bars form one contour: a top and a bottom line per bar, plus a
                // vertical joint at the left edge where the height changes by 1 px or more.
                fill_rect(p, QRectF(x, b.y + bar.top, layout.drawn, 1), envelope);
                fill_rect(p, QRectF(x, b.y + bar.bottom - 1, layout.drawn, 1), envelope);
                if (std::abs(bar.top - last_top) >= 1) {
                    const float lo = std::min(bar.top, last_top), hi = std::max(bar.top, last_top);
                    // The extra pixel covers the thickness of the lower line: tops at 20 and 30
                    // give a joint from 20 to 31.
                    fill_rect(p, QRectF(x, b.y + lo, 1, hi - lo + 1), envelope);
                }
                if (std::abs(bar.bottom - last_bottom) >= 1) {
                    const float lo = std::min(bar.bottom, last_bottom);
                    const float hi = std::max(bar.bottom, last_bottom);
                    // Bottom lines sit 1 px above their position, so the joint starts 1 px higher:
                    // bottoms at 60 and 70 give 59 to 70.
                    fill_rect(p, QRectF(x, b.y + lo - 1, 1, hi - lo + 1), envelope);
                }
            }
            last_top = bar.top;
            last_bottom = bar.bottom;
            if (config.loudness && bar.band_bottom - bar.band_top > 0)
                fill_rect(
                    p, QRectF(x, b.y + bar.band_top, layout.drawn, bar.band_bottom - bar.band_top),
                    qcolor(bar.band));
        }
    }
    p.restore();

    // Painted once rather than per source, above the bars and below both sets of overlays.
    panel_api::paint_strip_marks(p, marks.live, b, 3, b.height - 3, 1, qcolor(palette.text_muted),
                                 qcolor(palette.bg_root));
    paint_overlays(p, previous, 1 - e, marks, b, palette);
    paint_overlays(p, current, e, marks, b, palette);
}

}  // namespace zyv::panels::waveform
