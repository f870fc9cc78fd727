/*
 * Works out the shapes and texts the track strips show, along with panel size limits. Progress in
 * seconds becomes fractions, then fills or triangles in strip pixels, and the paint functions only
 * colour and draw those. The geometry clamps fractions itself, so callers may pass values outside
 * 0 to 1.
 */
#include "panel_api/strip/strip_marks.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "fmt/format.h"
#include "i18n/format.h"
#include "i18n/time_texts.h"

namespace zyv::panel_api {

namespace {

float clamp01(float v) {
    return std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
}

int alpha_byte(float scale, float opacity) {
    // Rounds down to a whole byte, so scale 48 at opacity 0.5 gives 24, and a very faint opacity
    // gives 0, which callers take as nothing to draw.
    return std::clamp(int(std::floor(scale * clamp01(opacity))), 0, 255);
}

constexpr float kLine = 1.5f;
// Half the width of the notch cut into the top of a mark.
constexpr float kNotch = 1.7457292f;

std::optional<float> finite(const std::optional<float>& v) {
    if (v && std::isfinite(*v)) return v;
    return std::nullopt;
}

// A negative chrome minimum becomes 0 and does not fall back to the default; only an unset,
// infinite or NaN one does.
float effective_min(const std::optional<float>& chrome_min, float fallback) {
    if (auto v = finite(chrome_min)) return std::max(*v, 0.0f);
    return fallback;
}

}  // namespace

std::optional<ProgressFractions> progress_fractions(const std::optional<ProgressState>& state,
                                                    std::optional<double> duration) {
    // Written as a negated test so that a NaN duration is refused along with 0 and negative ones
    // before the division.
    if (!state || !duration || !(*duration > 0)) return std::nullopt;
    ProgressFractions f;
    f.playhead = float(state->position / *duration);
    if (state->loaded) f.loaded = float(*state->loaded / *duration);
    return f;
}

std::vector<StripFill> playhead_fills(const std::optional<ProgressFractions>& fractions,
                                      const StripBounds& b, float opacity) {
    std::vector<StripFill> out;
    if (!fractions || !(b.width > 0) || !(b.height > 0)) return out;
    const float p = clamp01(fractions->playhead) * b.width;
    std::optional<float> loaded;
    if (fractions->loaded) loaded = clamp01(*fractions->loaded) * b.width;
    if (loaded) {
        const int a1 = alpha_byte(48, opacity);
        // Only the stretch ahead of the playhead is filled. On a 200 px strip with the playhead at
        // 0.25 and 0.5 loaded, it runs from 50 to 100, and the two lines start at 49.25 and 99.25.
        if (a1 != 0 && p < *loaded)
            out.push_back({b.x + p, b.y, *loaded - p, b.height, float(a1) / 255.0f});
    }
    const int a2 = alpha_byte(204, opacity);
    if (a2 == 0) return out;
    const float alpha = float(a2) / 255.0f;
    // Centred on its point, so at fraction 0 half of the line lies left of the strip.
    out.push_back({b.x + p - kLine / 2, b.y, kLine, b.height, alpha});
    if (loaded) out.push_back({b.x + *loaded - kLine / 2, b.y, kLine, b.height, alpha});
    return out;
}

float marks_alpha(float opacity) {
    return float(alpha_byte(230, opacity)) / 255.0f;
}

std::array<StripTriangle, 4> mark_triangles(const StripBounds& b, float fraction) {
    const float c = b.x + clamp01(fraction) * b.width;
    const StripPoint apex{c, b.y + 7};
    // The rim runs from right to left with the notch's low point in the middle. Each neighbouring
    // pair forms a triangle with the apex, so five points make four triangles.
    const StripPoint rim[] = {{c + 5, b.y + 1},
                              {c + kNotch, b.y + 1},
                              {c, b.y + 4.5f},
                              {c - kNotch, b.y + 1},
                              {c - 5, b.y + 1}};
    std::array<StripTriangle, 4> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {apex, rim[i], rim[i + 1]};
    return out;
}

void paint_playhead(QPainter& painter, const std::optional<ProgressFractions>& fractions,
                    const StripBounds& bounds, float opacity, const QColor& accent) {
    for (const auto& f : playhead_fills(fractions, bounds, opacity)) {
        QColor c = accent;
        c.setAlphaF(f.alpha);
        painter.fillRect(QRectF(f.x, f.y, f.width, f.height), c);
    }
}

void paint_position_marks(QPainter& painter, const StripBounds& bounds,
                          const std::vector<float>& fractions, float opacity,
                          const QColor& accent) {
    if (fractions.empty() || !(bounds.width > 0) || bounds.height <= 6) return;
    const float alpha = marks_alpha(opacity);
    if (alpha == 0) return;
    QColor c = accent;
    c.setAlphaF(alpha);
    // One brush and one path for all the marks: these are painted on every
    // frame, and each made afresh allocates.
    const QBrush brush(c);
    QPainterPath path;
    for (float fraction : fractions) {
        path.clear();
        for (const auto& t : mark_triangles(bounds, fraction)) {
            path.moveTo(t.a.x, t.a.y);
            path.lineTo(t.b.x, t.b.y);
            path.lineTo(t.c.x, t.c.y);
            path.closeSubpath();
        }
        path.setFillRule(Qt::WindingFill);
        // Filled as one path per mark, since separate fills of the four triangles could leave
        // seams along their shared edges.
        painter.fillPath(path, brush);
    }
}

std::string hover_time_text(float fraction, double duration) {
    return i18n::format_clock(double(fraction) * duration);
}

PanelSize frame_min_size(const core::PanelChrome& chrome, float default_min_width,
                         float default_min_height) {
    return {effective_min(chrome.min_width, default_min_width),
            effective_min(chrome.min_height, default_min_height)};
}

PanelSize frame_max_size(const core::PanelChrome& chrome, float default_min_width,
                         float default_min_height) {
    const PanelSize min = frame_min_size(chrome, default_min_width, default_min_height);
    auto axis = [](const std::optional<float>& max, float minimum) {
        if (auto v = finite(max)) return std::max(*v, minimum);
        // Stands for no limit, so callers can compare against it like any other maximum.
        return FLT_MAX;
    };
    // The minimum wins a conflict: a maximum of 100 with a minimum of 150 gives 150.
    return {axis(chrome.max_width, min.width), axis(chrome.max_height, min.height)};
}

std::string format_khz(std::uint32_t hz) {
    if (hz == 0) return {};
    // Rounds to hundredths of a kHz, in 64 bits so that adding 5 cannot wrap. 44100 becomes 4410
    // with remainder 10, one digit, 44.1; 22050 becomes 2205 with remainder 5, two digits, 22.05;
    // 48000 leaves no remainder and needs no digits.
    const std::uint64_t h = (std::uint64_t(hz) + 5) / 10;
    const std::uint64_t r = h % 100;
    const std::uint8_t digits = r == 0 ? 0 : r % 10 == 0 ? 1 : 2;
    return i18n::format_decimal(digits, double(h) / 100.0);
}

std::string format_duration_ms(std::uint64_t ms) {
    // Part seconds are cut off, not rounded, so 59999 ms reads 0:59. The hour form starts at
    // exactly 3600000 ms with 1:00:00; one millisecond less is still 59:59.
    const std::uint64_t s = ms / 1000;
    if (ms < 3600000) return fmt::format("{}:{:02}", ms / 60000, s % 60);
    return fmt::format("{}:{:02}:{:02}", ms / 3600000, (s % 3600) / 60, s % 60);
}

}  // namespace zyv::panel_api
