/*
 * Computes the synced sheet's motion and look from values passed in; what lasts between frames,
 * the fade and the wheel remainder, belongs to the caller and is updated through references. The
 * results chain: the fade's progress feeds the active line's opacity, word spans feed the reveal,
 * wheel steps feed the target line, and the centred offset is what a glide heads for.
 */
#include "panels/lyrics/lyrics_timing.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/utf8.h"
#include "base/white_space.h"

namespace zyv::panels::lyrics {

void step_fade(Fade& fade, std::optional<std::size_t> active, bool fade_lines, double dt) {
    // `line` is left as it was, so switching the fade back on restarts it if the active line has
    // changed meanwhile.
    if (!fade_lines) {
        fade.progress = 1.0f;
        return;
    }
    if (active != fade.line) {
        fade.line = active;
        fade.progress = 0.0f;
    }
    // A restarted fade advances in the same frame: with dt 0.035 it already stands at 0.1.
    if (fade.progress < 1.0f) fade.progress = std::min(1.0f, fade.progress + float(dt / kFadeSecs));
}

float line_opacity(std::size_t i, const LineState& s, const LyricsConfig& c) {
    // Comes first, so it overrides the falloff. With no active line yet, the whole sheet is
    // hidden.
    if (c.hide_upcoming && s.playing_this && (!s.active || i > *s.active)) return 0.0f;
    // Starts at 0.15 so the line never vanishes; half way it is 0.575.
    if (s.active && i == *s.active) return c.fade_lines ? 0.15f + 0.85f * s.fade_progress : 1.0f;
    // `r` is the line distances count from: the active one, or before any is active the first
    // timed one.
    std::size_t r = 0;
    if (s.active)
        r = *s.active;
    else if (s.playing_this)
        r = s.first_timed.value_or(0);
    else
        return 1.0f;
    if (!(c.dim > 0.0f)) return 1.0f;
    const bool applies = c.dim_edge == DimEdge::both || (c.dim_edge == DimEdge::top && i < r) ||
                         (c.dim_edge == DimEdge::bottom && i >= r);
    if (!applies) return 1.0f;
    const auto distance = float(i > r ? i - r : r - i);
    // With dim 0.3, a line three away gets 0.7^3, about 0.34.
    return std::pow(1.0f - c.dim, distance);
}

float word_reveal(std::size_t start, std::size_t end, std::size_t head) {
    if (head <= start) return 0.0f;
    if (head >= end) return 1.0f;
    // For the word 10 to 20, head 13 gives 0.6 and head 15 gives 1.
    const float a = float(head - start) / float(std::max<std::size_t>(end - start, 1));
    return std::min(2.0f * a, 1.0f);
}

std::vector<std::pair<std::size_t, std::size_t>> word_spans(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    constexpr std::size_t kNone = std::size_t(-1);
    std::size_t start = kNone;
    for (std::size_t i = 0; i < text.size();) {
        const base::utf8::Char ch = base::utf8::decode(text, i);
        const std::size_t n = ch.size;
        // Invalid bytes count as part of a word. "la  la" yields (0,2) and (4,6).
        if (ch.valid && base::is_white_space(ch.cp)) {
            if (start != kNone) out.emplace_back(start, i);
            start = kNone;
        } else if (start == kNone) {
            start = i;
        }
        i += n;
    }
    if (start != kNone) out.emplace_back(start, text.size());
    return out;
}

QColor unsung_colour(const QColor& bright, const QColor& faint, float d) {
    auto mix = [d](float a, float b) { return std::clamp(a + d * (b - a), 0.0f, 1.0f); };
    return QColor::fromRgbF(mix(bright.redF(), faint.redF()), mix(bright.greenF(), faint.greenF()),
                            mix(bright.blueF(), faint.blueF()),
                            mix(bright.alphaF(), faint.alphaF()));
}

int wheel_steps(float& rest, float delta_lines) {
    // Rejected before touching `rest`, where a NaN would stay for good.
    if (delta_lines == 0.0f || !std::isfinite(delta_lines)) return 0;
    rest += delta_lines;
    int steps = 0;
    // Three lines make a step: -7 from rest 0 gives two steps and leaves -1.
    while (rest <= -3.0f) {
        rest += 3.0f;
        ++steps;
    }
    while (rest >= 3.0f) {
        rest -= 3.0f;
        --steps;
    }
    return steps;
}

std::optional<std::size_t> wheel_target(const std::vector<zyv::library::LyricLine>& lines,
                                        std::optional<std::size_t> active, int steps) {
    std::vector<std::size_t> timed;
    // Counts among timed lines only; -1 stands just before the first, so one step down from there
    // lands on it.
    std::int64_t at = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].time) continue;
        if (active && i == *active) at = std::int64_t(timed.size());
        timed.push_back(i);
    }
    if (timed.empty()) return std::nullopt;
    const std::int64_t k = at + steps;
    if (k < 0) return std::nullopt;
    return timed[std::min<std::size_t>(std::size_t(k), timed.size() - 1)];
}

GlideStep glide_step(double position, double target, double dt) {
    // Depends on elapsed time, not frame count: 0.1 s covers 92% of the way however it is divided.
    const double next = position + (target - position) * (1.0 - std::pow(0.08, 10.0 * dt));
    if (std::abs(target - next) < 1.0) return {target, true};
    return {next, false};
}

double centred_scroll(double top, double height, double viewport, double content) {
    const double wanted = top - (viewport - height) / 2.0;
    // The inner max keeps the clamp's bounds in order when the content is shorter than the
    // viewport.
    return std::clamp(wanted, 0.0, std::max(0.0, content - viewport));
}

float end_pad(bool pre_scroll, float viewport, float line_height) {
    if (!pre_scroll) return 0.0f;
    return viewport > 0.0f ? viewport / 2.0f : 12.0f * line_height;
}

std::vector<bool> built_lines(const std::vector<float>& heights, float pad, double scroll,
                              double viewport) {
    std::vector<bool> all(heights.size(), true);
    if (!(viewport > 0.0)) return all;
    // One bad height would misplace every line after it, so the whole sheet is built.
    for (float h : heights)
        if (!std::isfinite(h) || h < 0.0f) return all;
    const double from = scroll - viewport / 2.0, to = scroll + 1.5 * viewport;
    std::vector<bool> out(heights.size(), false);
    bool any = false;
    double top = pad;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double bottom = top + heights[i];
        if (bottom > from && top < to) {
            out[i] = true;
            any = true;
        }
        top = bottom;
    }
    return any ? out : all;
}

int utf16_offset(std::string_view text, std::size_t bytes) {
    // "é" is two bytes but one unit.
    bytes = std::min(bytes, text.size());
    return int(QString::fromUtf8(text.data(), qsizetype(bytes)).size());
}

}  // namespace zyv::panels::lyrics
