/*
 * Turns magnitude spectra into a scrolling picture, with all progress kept in SpectrogramState.
 * spectrogram_update works out how many columns are due, and push_column writes them to the ring
 * and counts them in `pushed`. spectrogram_picture uses that count to shift the old pixels and
 * draw just the new columns, then sets it back to zero. spectrogram_paint calls it before drawing
 * the ruler on top. The ring has no size until the first update, so a paint before that has no
 * picture to show.
 */
#include "panels/spectrogram/spectrogram_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "panel_kit/text/frequency_text.h"
#include "panels/common/image_fill.h"
#include "playback/dsp/spectrum.h"

namespace zyv::panels::spectrogram {

namespace {

// Tells whether the columns in the ring can stand beside new ones. Speed is left out on purpose:
// it changes how often columns are pushed, not what they hold, so moving that slider keeps the
// history.
bool same_analysis(const SpectrogramState::Analysis& a, std::uint32_t rate,
                   const SpectrogramSettings& s) {
    const SpectrogramSettings& c = a.settings;
    return a.rate == rate && c.history == s.history && c.log == s.log && c.lo == s.lo &&
           c.hi == s.hi && c.floor == s.floor && c.ceiling == s.ceiling &&
           c.fft_size == s.fft_size;
}

void push_column(SpectrogramState& s) {
    const std::size_t n = s.history();
    if (n == 0) return;
    const bool silent = std::none_of(s.column.begin(), s.column.end(), [](float v) { return v > 0; });
    // Once n silent columns in a row are stored the ring is all silence, and another would change
    // nothing. Returning here leaves `dirty` unset, which spares the picture a redraw.
    if (silent && s.silent_count >= n) return;
    std::copy(s.column.begin(), s.column.end(), s.ring.begin() + std::ptrdiff_t(s.write_index * kBands));
    s.write_index = (s.write_index + 1) % n;
    s.silent_count = silent ? s.silent_count + 1 : 0;
    s.dirty = true;
    // An unset count already asks for a full redraw, so there is nothing to add to. The count may
    // pass n, which spectrogram_picture also answers with a full redraw.
    if (s.pushed) ++*s.pushed;
}

QColor qcolor(design::Color c, float alpha) {
    return QColor::fromRgbF(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                            std::clamp(c.b, 0.0f, 1.0f), std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace

// Each band takes the loudest bin it covers, or a blend of two bins when it is narrower than one.
// For 20..20000 Hz at 48000 Hz with 2048 bins, band 0 spans bins 1.71 to 1.75, so it reads bin 1
// plus 0.73 of the step to bin 2.
void spectrogram_column(std::span<const float> m, std::uint32_t rate, const SpectrogramSettings& s,
                        std::span<float> out) {
    const std::size_t n = m.size();
    const double q = double(std::clamp<std::uint32_t>(rate, 8000, 384000)) / 2;
    const double span = double(s.hi) / double(s.lo);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double f0, f1;
        if (s.log) {
            f0 = s.lo * std::pow(span, double(i) / kBands);
            f1 = s.lo * std::pow(span, double(i + 1) / kBands);
        } else {
            f0 = s.lo + double(s.hi - s.lo) * double(i) / kBands;
            f1 = s.lo + double(s.hi - s.lo) * double(i + 1) / kBands;
        }
        float v = 0;
        const double b0 = f0 / q * double(n), b1 = f1 / q * double(n);
        // Bin 0 is skipped throughout, so at least two bins are needed; this also keeps the clamp
        // to 1..n-1 below in order.
        if (n > 1 && std::isfinite(b0) && std::isfinite(b1)) {
            if (b1 - b0 < 1) {
                const double c = std::clamp((b0 + b1) / 2, 1.0, double(n - 1));
                const auto k = std::size_t(c);
                const float a = m[k], b = m[std::min(k + 1, n - 1)];
                v = a + (b - a) * float(c - double(k));
            } else {
                std::size_t lo = std::size_t(std::max(b0, 1.0));
                if (lo == 0) lo = 1;
                lo = std::min(lo, n - 1);
                // The range holds at least one bin after both limits. A band above half the sample
                // rate therefore reads the last bin.
                std::size_t hi = std::max(std::size_t(std::ceil(std::max(b1, 0.0))), lo + 1);
                hi = std::min(hi, n);
                for (std::size_t k = lo; k < hi; ++k)
                    if (!std::isnan(m[k])) v = std::max(v, m[k]);
            }
        }
        // The 1e-9 keeps the logarithm finite: zero magnitude becomes -180 dB and clamps to 0.
        // With -90..-20 dB, a magnitude of 0.001 is -60 dB and gives 30/70, about 0.43.
        float level = (20 * std::log10(std::max(v, 0.0f) + 1e-9f) - s.floor) / (s.ceiling - s.floor);
        out[i] = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f);
    }
}

void spectrogram_update(SpectrogramState& s, const services::AnalysisFeed& feed,
                        const SpectrogramConfig& c, bool hold, double now) {
    const SpectrogramSettings e = effective_settings(c);
    const std::uint32_t rate = feed.sample_rate();
    if (!s.analysis || !same_analysis(*s.analysis, rate, e)) {
        s.column.assign(kBands, 0.0f);
        s.ring.assign(e.history * kBands, 0.0f);
        s.write_index = 0;
        // A cleared ring counts as fully silent, so the panel does not ask for frames until a
        // sounding column arrives.
        s.silent_count = e.history;
        s.accumulator = 0;
        s.dirty = true;
        s.pushed.reset();
        s.analysis = SpectrogramState::Analysis{rate, e};
    }
    // The cap limits what a stall can owe: after 2 s without a frame, 40 columns a second gives 4
    // columns, not 80. The first frame counts as a sixtieth of a second.
    const float dt = s.last_paint ? float(std::min(now - *s.last_paint, 0.1)) : 1.0f / 60.0f;
    s.last_paint = now;
    const std::uint64_t g = feed.generation();
    const bool moved = g != s.seen_generation;
    s.seen_generation = g;
    // The clock was already moved on above, so time spent on hold is not owed as columns later. A
    // new generation still gets through while held.
    if (hold && !moved) {
        s.animating = false;
        return;
    }
    if (moved) {
        s.last_data = now;
        if (auto magnitudes = feed.spectrum(e.fft_size))
            spectrogram_column(*magnitudes, rate, e, s.column);
    }
    // After 0.15 s without a new generation the column is emptied, so silence scrolls in instead
    // of the last sound being repeated.
    if (!s.last_data || now - *s.last_data > 0.15) std::fill(s.column.begin(), s.column.end(), 0.0f);
    // The fraction carries over between frames. At 60 frames and 40 columns a second the first
    // frame owes 0.67 and pushes none, the second reaches 1.33, pushes one and keeps 0.33.
    s.accumulator += dt * e.speed;
    if (!std::isfinite(s.accumulator)) {
        s.accumulator = 0;
    } else {
        const float k = std::max(std::floor(s.accumulator), 0.0f);
        s.accumulator -= k;
        // The same column is pushed each time, so more than a whole ring of them would only
        // overwrite itself.
        const std::size_t times = std::min(std::size_t(k), e.history);
        for (std::size_t i = 0; i < times; ++i) push_column(s);
    }
    s.animating = s.silent_count < e.history;
}

void spectrogram_picture(SpectrogramState& s, const SpectrogramConfig& c,
                         const design::Palette& palette) {
    // The three sampled colours stand in for the palette: a theme change that alters a derived map
    // shows up here and forces a new colour table and a full redraw.
    const SpectrogramState::PictureKey key{
        c.direction, c.colormap, spectrogram_colormap_sample(c.colormap, 0, palette),
        spectrogram_colormap_sample(c.colormap, 0.5f, palette),
        spectrogram_colormap_sample(c.colormap, 1, palette)};
    if (!s.key || *s.key != key) {
        s.key = key;
        s.colour_table.clear();
        s.pushed.reset();
        s.dirty = false;
    } else if (s.dirty) {
        s.dirty = false;
    } else {
        return;
    }
    const std::size_t n = s.history();
    if (n == 0 || s.ring.size() != n * kBands) return;
    if (s.colour_table.size() != 256) {
        s.colour_table.resize(256);
        for (std::size_t j = 0; j < 256; ++j) {
            const Rgb24 rgb = spectrogram_colormap_sample(c.colormap, float(j) / 255, palette);
            // Swaps red and blue, since the map gives red in the low byte while the image wants it
            // in bits 16 to 23, and makes the pixel opaque.
            s.colour_table[j] = 0xff000000u | (rgb & 0xff) << 16 | (rgb & 0xff00) |
                                (rgb >> 16 & 0xff);
        }
    }
    const Orientation o = c.direction;
    const bool across = o == Orientation::bottom || o == Orientation::top;
    const int w = across ? int(kBands) : int(n), h = across ? int(n) : int(kBands);
    std::size_t from = 0;
    const int p = s.pushed ? int(*s.pushed) : -1;
    // Old pixels are reusable only if size and format still match and at least one old column
    // stays in view.
    if (p >= 0 && std::size_t(p) < n && s.picture.width() == w && s.picture.height() == h &&
        s.picture.format() == QImage::Format_ARGB32) {
        const std::size_t line = std::size_t(s.picture.bytesPerLine());
        uchar* bits = s.picture.bits();
        // Makes room for p columns at the edge where the newest ones enter. Source and target
        // overlap, hence memmove; the sideways directions go row by row because a column there is
        // one pixel in each row.
        switch (o) {
            case Orientation::bottom:
                std::memmove(bits, bits + std::size_t(p) * line, std::size_t(h - p) * line);
                break;
            case Orientation::top:
                std::memmove(bits + std::size_t(p) * line, bits, std::size_t(h - p) * line);
                break;
            case Orientation::left:
                for (int y = 0; y < h; ++y) {
                    auto* row = reinterpret_cast<std::uint32_t*>(s.picture.scanLine(y));
                    std::memmove(row + p, row, std::size_t(w - p) * 4);
                }
                break;
            case Orientation::right:
                for (int y = 0; y < h; ++y) {
                    auto* row = reinterpret_cast<std::uint32_t*>(s.picture.scanLine(y));
                    std::memmove(row, row + p, std::size_t(w - p) * 4);
                }
                break;
        }
        from = n - std::size_t(p);
    } else {
        if (s.picture.width() != w || s.picture.height() != h ||
            s.picture.format() != QImage::Format_ARGB32)
            s.picture = QImage(w, h, QImage::Format_ARGB32);
        s.picture.fill(0);
    }
    const int N = int(n);
    for (std::size_t i = from; i < n; ++i) {
        // Column 0 is the oldest, at write_index, and n - 1 the newest. With n = 512 and
        // write_index = 3, column 511 lands in slot 514 % 512 = 2, the one written last.
        const std::size_t slot = (i + s.write_index) % n;
        const float* cells = s.ring.data() + slot * kBands;
        for (std::size_t r = 0; r < kBands; ++r) {
            const float L = cells[r];
            const std::size_t index =
                std::isnan(L) ? 0 : std::min(std::size_t(std::clamp(L, 0.0f, 1.0f) * 255), std::size_t(255));
            int x = 0, y = 0;
            switch (o) {
                case Orientation::bottom: x = int(r), y = int(i); break;
                case Orientation::top: x = int(r), y = N - 1 - int(i); break;
                // Image rows count downwards, so the band is flipped to put the lowest frequency
                // at the bottom.
                case Orientation::left: x = N - 1 - int(i), y = 255 - int(r); break;
                case Orientation::right: x = int(i), y = 255 - int(r); break;
            }
            reinterpret_cast<std::uint32_t*>(s.picture.scanLine(y))[x] = s.colour_table[index];
        }
    }
    // From here push_column counts again, which makes the next call an incremental one.
    s.pushed = 0;
}

void spectrogram_paint(QPainter& p, SpectrogramState& s, float w, float h,
                       const SpectrogramConfig& c, const design::Palette& palette,
                       float text_scale) {
    // Written as a negated test so that a NaN size is turned away too.
    if (!(w > 0) || !(h > 0)) return;
    spectrogram_picture(s, c, palette);
    if (!s.picture.isNull()) p.drawImage(QRectF(0, 0, w, h), s.picture);
    if (!c.grid && !c.labels) return;
    const Orientation o = c.direction;
    const bool along_width = o == Orientation::bottom || o == Orientation::top;
    const float A = along_width ? w : h, X = along_width ? h : w;
    if (A < 24 || X < 8) return;
    const bool labels = c.labels && X >= 40 && A >= 72;
    const float size = std::max(9 * text_scale, 8.0f);
    const auto [lo, hi] = spectrogram_bounds(c.lo_hz, c.hi_hz);
    const QColor grid = qcolor(palette.gridline, 0.2f);
    const bool font_changed = labels && s.label_font.follow(std::max(int(std::lround(size)), 1));
    const SpectrogramState::RulerKey key{w, h, o, lo, hi, c.log_scale, labels};
    // A font change makes the stored label layouts stale even at the same size and range. Colours
    // are not in the key because they are applied on each draw.
    if (font_changed || s.ruler_key != key) {
        s.ruler_key = key;
        s.ruler.clear();
        std::optional<float> last;
        for (const auto& tick : playback::log_frequency_ticks(lo, hi)) {
            if (!tick.major) continue;
            const float f = tick.frequency;
            // On 20..20000 Hz, 1000 Hz sits at 0.57 of the axis on the log scale but at 0.05 on
            // the even one.
            const float pos =
                c.log_scale ? std::log(f / lo) / std::log(hi / lo) : (f - lo) / (hi - lo);
            if (!(pos >= 0 && pos <= 1)) continue;
            SpectrogramState::RulerMark& mark = s.ruler.emplace_back();
            mark.at = along_width ? pos * w : h - pos * h;
            mark.labelled = false;
            if (!labels) continue;
            const float along = pos * A;
            // A label too close to the last one shown is dropped while its gridline stays. At size
            // 9, labels start at least 13 pixels apart along the axis.
            if (last && along - *last < size + 4) continue;
            last = along;
            mark.labelled = true;
            mark.label = make_label(
                s.label_font, QString::fromStdString(panel_kit::format_frequency_short(f)));
            const float tw = mark.label.width;
            const float x = along_width ? mark.at + 3 : 3;
            const float y = along_width ? 2 : mark.at - size - 1;
            // Keeps the label inside the canvas; the inner max keeps the clamp's limits in order
            // when the text is wider than the canvas.
            mark.x = std::clamp(x, 0.0f, std::max(w - tw, 0.0f));
            mark.y = std::clamp(y, 0.0f, std::max(h - size, 0.0f));
        }
    }
    if (labels) {
        s.label_font.apply(p, qcolor(palette.text_muted, palette.text_muted.a));
    }
    for (const auto& mark : s.ruler) {
        if (c.grid)
            fill_rect(p, along_width ? QRectF(mark.at, 0, 1, h) : QRectF(0, mark.at, w, 1), grid);
        if (mark.labelled) draw_label(p, s.label_font, mark.label, mark.x, mark.y, size);
    }
}

}  // namespace zyv::panels::spectrogram
