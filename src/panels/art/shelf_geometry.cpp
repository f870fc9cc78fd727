/*
 * Turns the shelf's config and a fractional scroll position into cover quads, drawing order, hit
 * areas, motion steps and light levels. `shelf_frame` has to run first, as its side and centre
 * place the covers and its drag length scales panning. A cover's offset is its index minus the
 * position, so 0 is the centre and negative offsets lie before it. Nothing is kept here between
 * calls: the caller owns the motion, the wheel remainder and the light levels, and some functions
 * update them through references.
 */
#include "panels/art/shelf_geometry.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::art {

namespace {

float clamp_into(float v, std::size_t count) {
    // An empty shelf needs its own case, as `count - 1` would wrap around to a huge index.
    const float last = count ? float(count - 1) : 0.0f;
    if (!(v > 0.0f)) return 0.0f;  // NaN and negatives
    return std::min(v, last);
}

float depth_scale(float a) {
    return std::max(std::pow(0.86f, a), 0.5f);
}

}  // namespace

// A stored 0 counts as 1, which keeps `slot_look` from dividing by zero.
int visible_count(const ArtConfig& c) {
    return std::max<int>(c.visible, 1);
}

ShelfFrame shelf_frame(const ArtConfig& c, float width, float height) {
    ShelfFrame f;
    const bool laid_out = width > 0 && height > 0;
    f.width = laid_out ? width : 600.0f;
    f.height = laid_out ? height - 40.0f : 280.0f;
    // Without fill, wide spacing shrinks the share of the length a cover may take: spacing 60
    // gives 0.392, so a 1000 wide shelf allows a side of 392.
    const float fit = c.fill ? 1.0f : std::min(1.0f, 23.52f / std::max(c.spacing, 1.0f));
    const float r = c.reflection ? (c.vertical ? 1.64f : 1.32f) : 1.0f;
    const float cross = c.vertical ? 0.86f * f.width / r : 0.9f * f.height / r;
    const float along = fit * (c.vertical ? f.height : f.width);
    // A NaN along the shelf (a spacing that is not a number) leaves the cross
    // axis to decide.
    const float fitted = std::isnan(along) ? cross : std::min(cross, along);
    // The floor also covers a panel less than 40 high, whose usable height is negative.
    f.side = std::max(48.0f, fitted);
    f.drag = f.side * c.stride / 100.0f;
    f.cx = f.width / 2.0f;
    f.cy = laid_out ? f.height / 2.0f : 140.0f;
    // Moves the cover up by half the mirrored strip below it, so that the two are centred
    // together.
    if (!c.vertical && c.reflection) f.cy -= (0.32f * f.side + 2.0f) / 2.0f;
    return f;
}

// The first step uses spacing, later ones stride. With spacing 60, stride 20 and side 200, offsets
// 1, 2 and -2 give 120, 160 and -160. Both branches agree at 1, so a gliding cover does not jump
// there.
float lateral_offset(const ArtConfig& c, float offset, float side) {
    const float a = std::fabs(offset);
    const float s = offset < 0 ? -1.0f : 1.0f;
    const float reach =
        a <= 1.0f ? c.spacing / 100.0f * a : c.spacing / 100.0f + (a - 1.0f) * c.stride / 100.0f;
    return s * side * reach;
}

SlotLook slot_look(const ArtConfig& c, float offset, float side, float cx, float cy) {
    const float a = std::fabs(offset);
    const float v = float(visible_count(c));
    const float l = lateral_offset(c, offset, side);
    SlotLook s;
    s.side = side * depth_scale(a);
    if (c.vertical) {
        s.left = cx - s.side / 2;
        s.top = cy + l - s.side / 2;
    } else {
        s.left = cx + l - s.side / 2;
        s.top = cy - s.side / 2;
    }
    // With four visible, a cover is opaque up to offset 4, half faded at 4.5 and gone at 5.
    s.opacity = std::clamp(v + 1 - a, 0.0f, 1.0f);
    const float g = std::clamp(c.recede / 100.0f, 0.0f, 1.0f);
    // Light falls evenly to the recede level at the last visible cover and stays there: recede 40
    // and four visible give 0.7 at offset 2.
    const float light = std::min(1.0f, std::max(g, 1.0f - a / v * (1.0f - g)));
    s.shade = 1.0f - light;
    s.turn = c.perspective ? std::min(a, 1.0f) : 0.0f;
    return s;
}

CoverQuad cover_quad(const ArtConfig& c, float offset, float side, float cx, float cy) {
    const float a = std::fabs(offset);
    const float s = offset < 0 ? -1.0f : 1.0f;
    const float h = side * depth_scale(a) / 2.0f;
    const float theta = s * c.tilt * std::min(1.0f, a) * float(M_PI) / 180.0f;
    const float cam = 2.8f * side;
    // Limits the perspective enlargement so that the nearer edge never grows longer than `side`.
    const float cap = side / (2.0f * h);
    const float p0 = std::min(cam / (cam - h * std::sin(theta)), cap);
    const float p1 = std::min(cam / (cam + h * std::sin(theta)), cap);
    const float l = lateral_offset(c, offset, side);
    const float reach0 = h * std::cos(theta) * p0, reach1 = h * std::cos(theta) * p1;
    if (c.vertical) {
        const float y0 = cy + l - reach0, y1 = cy + l + reach1;
        return {{{cx - h * p0, y0}, {cx + h * p0, y0}, {cx + h * p1, y1}, {cx - h * p1, y1}}};
    }
    const float x0 = cx + l - reach0, x1 = cx + l + reach1;
    return {{{x0, cy - h * p0}, {x1, cy - h * p1}, {x1, cy + h * p1}, {x0, cy + h * p0}}};
}

CoverQuad slot_quad(const SlotLook& s) {
    return {{{s.left, s.top},
             {s.left + s.side, s.top},
             {s.left + s.side, s.top + s.side},
             {s.left, s.top + s.side}}};
}

// Farthest first, so the centred cover is painted last, on top. Position 2.3 with ten albums and
// two visible gives 5, 0, 4, 1, 3, 2.
std::vector<std::size_t> draw_order(float position, std::size_t count, int visible) {
    if (count == 0) return {};
    const float p = std::isfinite(position) ? position : 0.0f;
    const long lo = std::max(long(std::floor(p)) - visible, 0L);
    const long hi = std::min(long(std::ceil(p)) + visible, long(count) - 1);
    std::vector<std::size_t> order;
    for (long i = lo; i <= hi; ++i) order.push_back(std::size_t(i));
    std::stable_sort(order.begin(), order.end(), [position](std::size_t a, std::size_t b) {
        return std::fabs(float(a) - position) > std::fabs(float(b) - position);
    });
    return order;
}

std::vector<ShelfHit> shelf_hits(const ArtConfig& c, const std::vector<std::size_t>& order,
                                 float position, const ShelfFrame& f) {
    const float v = float(visible_count(c));
    std::vector<ShelfHit> hits;
    // Walks the drawing order backwards, because `hit_album` takes the first match and must find
    // the topmost cover.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const float o = float(*it) - position;
        if (std::min(1.0f, std::max(0.0f, v + 1 - std::fabs(o))) < 0.08f) continue;
        hits.push_back({*it, c.perspective ? cover_quad(c, o, f.side, f.cx, f.cy)
                                           : slot_quad(slot_look(c, o, f.side, f.cx, f.cy))});
    }
    return hits;
}

// The point is inside when no two edges see it on opposite sides. This holds for either winding,
// and points on an edge count as inside.
bool quad_contains(const CoverQuad& q, float x, float y) {
    bool any_pos = false, any_neg = false;
    for (std::size_t k = 0; k < 4; ++k) {
        const QuadPoint& a = q[k];
        const QuadPoint& b = q[(k + 1) % 4];
        const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        any_pos = any_pos || cross > 0;
        any_neg = any_neg || cross < 0;
    }
    return !(any_pos && any_neg);
}

std::optional<std::size_t> hit_album(const std::vector<ShelfHit>& hits, float x, float y) {
    for (const ShelfHit& h : hits)
        if (quad_contains(h.quad, x, y)) return h.album;
    return std::nullopt;
}

float wheel_travel(float dx, float dy, bool in_lines, bool vertical) {
    const float unit = in_lines ? 13.3333f : 1.0f;
    const float along = (vertical ? dy : dx) * unit;
    const float other = (vertical ? dx : dy) * unit;
    // The stronger axis wins, so an ordinary vertical wheel also turns a horizontal shelf.
    return std::fabs(other) > std::fabs(along) ? other : along;
}

// One album per 40 units, with the remainder carried over in `rest`: 30 left plus 55 travelled
// moves two albums and leaves 5.
float wheel_target(float target, float& rest, float travel, std::size_t count) {
    rest += travel;
    float t = target;
    while (rest >= 40.0f) {
        t += 1;
        rest -= 40.0f;
    }
    while (rest <= -40.0f) {
        t -= 1;
        rest += 40.0f;
    }
    return clamp_into(t, count);
}

// The share of the remaining distance to cover, independent of frame rate: about 0.34 for a 60 Hz
// frame. The cap on `dt` keeps a long pause from exceeding about 0.72.
float ease_factor(double dt) {
    const double step = std::clamp(dt, 0.0, 0.05);
    return std::clamp(float(1.0 - std::pow(0.08, 10.0 * step)), 0.0f, 1.0f);
}

float pan_position(float position, float d, float drag, std::size_t count) {
    return clamp_into(position - d / std::max(drag, 1.0f), count);
}

long round_index(float v) {
    return std::isnan(v) ? 0 : std::lround(v);
}

MotionStep step_motion(ShelfMotion& m, std::size_t count, float ease, bool drag_held,
                       std::optional<float> fling, float drag, std::optional<std::size_t> centred) {
    MotionStep out;
    if (drag_held) {
        out.moving = true;
        return out;
    }
    // A fling moves the position but not the target. Unless `snap_pending` is set by its end, the
    // shelf glides back to the old target.
    if (fling) {
        m.position = pan_position(m.position, *fling, drag, count);
        out.moving = true;
        return out;
    }
    if (m.snap_pending) {
        m.target = clamp_into(float(round_index(m.position)), count);
        m.snap_pending = false;
    }
    if (std::fabs(m.target - m.position) > 0.001f) {
        m.position += (m.target - m.position) * ease;
        out.moving = true;
        return out;
    }
    m.position = m.target;
    // Reached only at rest. The flag is cleared even if the album was already centred, so one
    // movement settles at most once.
    if (m.settle_pending) {
        const std::size_t k = std::size_t(std::max(round_index(m.position), 0L));
        if (k < count && (!centred || *centred != k)) out.settle = k;
        m.settle_pending = false;
    }
    return out;
}

LightRule light_rule(const ArtConfig& c, bool player_playing) {
    return {c.dim_playing, c.desaturate_playing, c.dim_always, player_playing, c.dim};
}

float light_target(const LightRule& r, bool hovered_or_playing_album) {
    const bool applies = !hovered_or_playing_album && (r.dim_always || r.playing);
    // `dim_always` only lifts the need for playback; without `dim_playing` the light stays 1. With
    // dim 40, the other covers go to 0.6.
    return r.dim_playing && applies ? 1.0f - r.dim / 100.0f : 1.0f;
}

bool grey_flag(const LightRule& r, bool hovered_or_playing_album) {
    return r.desaturate && !hovered_or_playing_album && (r.dim_always || r.playing);
}

bool ease_light(float& level, float target, float ease) {
    // Closing the last small gap at once lets the easing end, so the caller gets false and can
    // stop.
    if (std::fabs(target - level) >= 0.005f) {
        level += (target - level) * ease;
        return true;
    }
    level = target;
    return false;
}

float veil_step(float alpha) {
    return std::clamp(std::floor(alpha * 255.0f), 0.0f, 255.0f) / 255.0f;
}

// Folds dimming and turning into one alpha; a fully turned cover keeps about 65 percent of its
// light. Light 0.5 at full turn gives 0.676, stepped down to 172/255.
float cover_veil(float light, float turn) {
    return veil_step(1.0f - light * (1.0f - 0.3529412f * turn));
}

}  // namespace zyv::panels::art
