/*
 * Turns fractions of a file or of a station's tape into rectangles and triangles. A painter gets
 * the line's clamped thickness, top and radius from line_geometry and draws nothing when the strip
 * has no room for it. Distances are worked out in px from the strip's left edge, and b.x is added
 * when a shape is pushed. Fills are pushed bottom layer first, and the painters only append, so
 * the caller clears the output before a new drawing. The tape functions convert between seconds
 * behind live and places on the strip.
 */
#include "panels/transport/seek/seek_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zyv::panels::transport::seek {

namespace {

// Infinity and NaN both give 0, positive infinity included; std::clamp alone would pass a NaN
// through into the shapes.
float clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// The negated test drops reversed and empty spans and also a NaN width. The radius is held to half
// the width, so a line with radius 3 that has played 2 px is drawn with radius 1.
void span(SeekPaint& out, const StripBounds& b, const LineGeometry& g, float x0, float x1, Ink ink,
          float alpha) {
    const float w = x1 - x0;
    if (!(w > 0)) return;
    out.fills.push_back(
        {b.x + x0, g.top, w, g.thickness, std::min(g.radius, w / 2), ink, alpha, {}});
}

void marks(SeekPaint& out, const StripBounds& b, std::span<const float> fractions, float alpha) {
    if (alpha <= 0) return;
    for (float f : fractions)
        for (const auto& t : panel_api::mark_triangles(b, clamp01(f)))
            out.marks.push_back({t, Ink::accent, alpha, std::nullopt});
}

// Chevrons for bookmarks, each in its own colour, pointing up at the line
// from 1 px under it: in a tall strip they stay with the line rather than
// sink to the strip's bottom edge.
void bookmark_marks(SeekPaint& out, const StripBounds& b, const LineGeometry& g,
                    std::span<const float> fractions,
                    std::span<const std::optional<std::uint32_t>> colors) {
    // In a 20 px strip at y 0 with a 6 px line, the line ends at 13, the apex sits at 14 and the
    // base at 19. With 8 px the chevron is 4 high and the apex is held at 4, over the line, so
    // that the base still ends inside the strip.
    const float h = std::min(5.0f, b.height / 2);
    const float apex = std::min(g.top + g.thickness + 1, b.y + b.height - h);
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const float x = b.x + clamp01(fractions[i]) * b.width;
        out.marks.push_back({{{x, apex}, {x - 4, apex + h}, {x + 4, apex + h}},
                             Ink::accent,
                             230.0f / 255,
                             i < colors.size() ? colors[i] : std::nullopt});
    }
}

float sweep_factor(float p, float s) {
    return 1.0f +
           1.6f *
               (std::cos(std::numbers::pi_v<float> * std::min(4.0f * std::abs(p - s), 1.0f)) + 1) /
               2;
}

// One lead-in span, cut into 8 px gradient pieces while the sweep runs.
void lead_span(SeekPaint& out, const StripBounds& b, const LineGeometry& g, const SeekLook& look,
               float x0, float x1, float alpha, float lead_in, bool sweep) {
    const float w = x1 - x0;
    if (!(w > 0)) return;
    const float r = std::min(g.radius, w / 2);
    if (!sweep) {
        out.fills.push_back({b.x + x0, g.top, w, g.thickness, r, Ink::accent, alpha, {}});
        return;
    }
    const int n = std::max(1, int(std::ceil(w / 8)));
    const float piece = w / float(n);
    // Positions are measured against the whole lead-in and not against this span, so the sweep
    // crosses the dashes as one light. The floor of 1 keeps the divisions below away from a
    // lead-in near 0.
    const float I = std::max(lead_in, 1.0f);
    const float byte = alpha * 255;
    for (int i = 0; i < n; ++i) {
        const float a = x0 + piece * float(i), z = a + piece;
        const float from = std::min(255.0f, byte * sweep_factor(a / I, look.sweep_pos)) / 255;
        const float to = std::min(255.0f, byte * sweep_factor(z / I, look.sweep_pos)) / 255;
        const bool end = i == 0 || i == n - 1;
        out.fills.push_back({b.x + a, g.top, piece, g.thickness, end ? std::min(r, piece / 2) : 0,
                             Ink::accent, from, to});
    }
}

}  // namespace

SeekLook seek_look(const SeekConfig& c, bool dim, double clock) {
    SeekLook l;
    l.sweep_on = c.live_sweep;
    // One pass takes 2.2 s and runs from -0.25 to 1.25; at 1.1 s it is at 0.5. The bright part
    // reaches 0.25 to each side, so it starts and ends outside the lead-in and the jump back isn't
    // seen.
    l.sweep_pos = float(std::fmod(clock / 2.2, 1.0) * 1.5 - 0.25);
    l.thickness = c.thickness;
    l.rounding = c.rounding;
    l.playhead_width = c.playhead_width;
    l.playhead_max = c.playhead_max;
    l.dash_len = c.live_dash_len;
    l.playhead = c.playhead;
    l.playhead_full = c.playhead_full;
    l.dim = dim;
    l.lead_in = c.live_lead_in;
    return l;
}

std::optional<LineGeometry> line_geometry(const StripBounds& b, const SeekLook& look) {
    // The height must be at least 1 because std::clamp below needs an upper bound no smaller than
    // its lower one. Written as negations, the tests also turn away NaN.
    if (!(b.width > 0) || !(b.height >= 1)) return std::nullopt;
    LineGeometry g;
    const float thick = std::isfinite(look.thickness) ? look.thickness : 1;
    g.thickness = std::clamp(thick, 1.0f, b.height);
    g.top = b.y + (b.height - g.thickness) / 2;
    const float round = std::isfinite(look.rounding) ? look.rounding : 0;
    g.radius = std::clamp(round, 0.0f, g.thickness / 2);
    return g;
}

void paint_playhead(const StripBounds& b, const SeekLook& look, float offset, SeekPaint& out) {
    if (!look.playhead || !(b.width >= 1) || !(b.height >= 1)) return;
    auto g = line_geometry(b, look);
    if (!g) return;
    const float pw =
        std::clamp(std::isfinite(look.playhead_width) ? look.playhead_width : 1, 1.0f, b.width);
    // The playhead is never shorter than the line. With playhead_full in a 20 px strip and a 6 px
    // line, a playhead_max of 12 gives 12, one of 3 gives 6, and 0 or less means the full 20.
    float ph = g->thickness;
    if (look.playhead_full) {
        const float cap = std::isfinite(look.playhead_max) ? look.playhead_max : 0;
        ph = cap > 0 ? std::clamp(cap, g->thickness, b.height) : b.height;
    }
    const float radius =
        std::clamp(std::isfinite(look.rounding) ? look.rounding : 0, 0.0f, std::min(pw, ph) / 2);
    out.fills.push_back({b.x + offset - pw / 2,
                         b.y + (b.height - ph) / 2,
                         pw,
                         ph,
                         radius,
                         Ink::highlight,
                         look.dim ? 0.4f : 217.0f / 255,
                         {}});
}

void paint_seek_line(const StripBounds& b, const SeekLook& look, const LineInputs& in,
                     SeekPaint& out) {
    auto g = line_geometry(b, look);
    if (!g) return;
    const bool dim = look.dim;
    // The layers are accent over accent: the whole line, the loaded ranges, then the played part,
    // which is opaque unless dimmed and so covers both.
    span(out, b, *g, 0, b.width, Ink::accent, dim ? 26.0f / 255 : 0.2f);
    for (auto [s, e] : in.loaded) {
        const float x0 = clamp01(s) * b.width, x1 = clamp01(e) * b.width;
        span(out, b, *g, x0, x1, Ink::accent, dim ? 42.0f / 255 : 1.0f / 3);
    }
    const float played = clamp01(in.played) * b.width;
    span(out, b, *g, 0, played, Ink::accent, dim ? 128.0f / 255 : 1.0f);
    if (in.scrobble) {
        out.fills.push_back({b.x + clamp01(*in.scrobble) * b.width,
                             b.y,
                             1,
                             b.height,
                             0,
                             Ink::highlight,
                             128.0f / 255,
                             {}});
    }
    if (in.ab) {
        const float a = clamp01(in.ab->a) * b.width;
        if (in.ab->b) {
            const float z = clamp01(*in.ab->b) * b.width;
            if (z > a)
                out.fills.push_back(
                    {b.x + a, b.y, z - a, b.height, 0, Ink::accent, 48.0f / 255, {}});
            out.fills.push_back(
                {b.x + z - 0.75f, b.y, 1.5f, b.height, 0, Ink::accent, 204.0f / 255, {}});
        }
        out.fills.push_back(
            {b.x + a - 0.75f, b.y, 1.5f, b.height, 0, Ink::accent, 204.0f / 255, {}});
    }
    if (b.height > 5) bookmark_marks(out, b, *g, in.bookmarks, in.bookmark_colors);
    if (b.height > 6) {
        marks(out, b, in.chapters, 0.45f * 230.0f / 255);
        marks(out, b, in.cues, 230.0f / 255);
    }
    paint_playhead(b, look, played, out);
}

void paint_seek_line_idle(const StripBounds& b, const SeekLook& look, SeekPaint& out) {
    auto g = line_geometry(b, look);
    if (!g) return;
    span(out, b, *g, 0, b.width, Ink::accent, look.dim ? 42.0f / 255 : 0.4f);
}

void download_fractions(std::uint64_t total,
                        std::span<const std::pair<std::uint64_t, std::uint64_t>> ranges,
                        std::vector<std::pair<float, float>>& out) {
    out.clear();
    const double length = total > 0 ? double(total) : 1.0;
    for (auto [start, end] : ranges)
        out.emplace_back(float(double(start) / length), float(double(end) / length));
}

bool loading_underway(std::span<const std::pair<float, float>> loaded) {
    return !loaded.empty() && !(loaded.size() == 1 && loaded[0].first == 0.0f && loaded[0].second == 1.0f);
}

float tape_fraction(double secs, double window) {
    // Without a window every mark sits at the live edge; 1 - x/0 would be NaN.
    if (!(window > 0) || !std::isfinite(secs)) return 1.0f;
    return clamp01(float(1.0 - secs / window));
}

TapeGeometry tape_geometry(float width, const TapeTimes& t) {
    TapeGeometry g;
    if (!(t.window > 0)) {
        g.lead_in = 0;
        g.playhead_x = width;
        return g;
    }
    // With 400 px and a window of 3600 s, 900 of them filled, the lead-in is 300 px; being 300 s
    // behind puts the playhead at about 367 px.
    const float f = clamp01(float(t.filled / t.window));
    g.lead_in = (1 - f) * width;
    const double behind = std::clamp(t.behind, 0.0, std::max(t.filled, 0.0));
    g.playhead_x = std::max(tape_fraction(behind, t.window) * width, g.lead_in);
    return g;
}

// The inverse of tape_fraction, held to what is filled: with a window of 3600 s and 900 filled, a
// press at 0.5 asks for 1800 and gets 900, the oldest point there is.
double tape_seek_behind(float fraction, const TapeTimes& t) {
    const double f = clamp01(fraction);
    return std::min(std::max(t.window, 0.0) * (1 - f), std::max(t.filled, 0.0));
}

void paint_live_tape(const StripBounds& b, const SeekLook& look, const TapeInputs& in,
                     SeekPaint& out) {
    auto g = line_geometry(b, look);
    if (!g) return;
    const auto geo = tape_geometry(b.width, in.times);
    const bool dim = look.dim;
    // The sweep belongs to a tape that is still filling; the limit sits just under 1 to allow for
    // rounding. A window of 0 counts as full.
    const double filled_frac = in.times.window > 0 ? in.times.filled / in.times.window : 1.0;
    const bool sweep =
        look.sweep_on && !dim && look.lead_in != LeadIn::hidden && filled_frac < 0.99999997;
    if (look.lead_in == LeadIn::dashed) {
        const float d = std::clamp(std::isfinite(look.dash_len) ? look.dash_len : 1, 1.0f, 24.0f);
        // Dash and gap are both d long, and the last dash is cut at the lead-in's end: with d 4
        // and 18 px they start at 0, 8 and 16, the last one 2 px long.
        for (float x = 0; x < geo.lead_in; x += 2 * d)
            lead_span(out, b, *g, look, x, std::min(x + d, geo.lead_in),
                      dim ? 26.0f / 255 : 51.0f / 255, geo.lead_in, sweep);
    } else if (look.lead_in == LeadIn::faint) {
        lead_span(out, b, *g, look, 0, geo.lead_in, dim ? 13.0f / 255 : 26.0f / 255, geo.lead_in,
                  sweep);
    }
    span(out, b, *g, geo.lead_in, b.width, Ink::accent, dim ? 26.0f / 255 : 51.0f / 255);
    span(out, b, *g, geo.lead_in, geo.playhead_x, Ink::accent, dim ? 128.0f / 255 : 1.0f);
    const float strength = dim ? 0.5f : 1.0f;
    for (float c : in.cuts) {
        const float x = clamp01(c) * b.width;
        // Paints a 5 px gap over the line in the background colour and then a 1.5 px tick into it,
        // so this must follow the line's spans.
        out.fills.push_back({b.x + x - 2.5f, g->top, 5, g->thickness, 0, Ink::bg_root, 1, {}});
        out.fills.push_back({b.x + x - 0.75f,
                             g->top,
                             1.5f,
                             g->thickness,
                             0,
                             Ink::text_muted,
                             204.0f / 255 * strength,
                             {}});
        const float gap = g->top - b.y;
        if (gap > 0) {
            const float h = std::min(gap, 3.0f);
            out.fills.push_back({b.x + x - 2.5f,
                                 g->top - h,
                                 5,
                                 h,
                                 0,
                                 Ink::text_muted,
                                 204.0f / 255 * strength,
                                 {}});
        }
    }
    if (b.height > 6) marks(out, b, in.songs, 230.0f / 255);
    // Comes after the cuts, whose background fill would otherwise blot out a playhead standing
    // there.
    paint_playhead(b, look, geo.playhead_x, out);
}

}  // namespace zyv::panels::transport::seek
