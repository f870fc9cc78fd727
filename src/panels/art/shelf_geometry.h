#pragma once
// Where the covers of the album shelf stand and how the shelf moves, pure
// over the configuration: the cover size from the shelf's laid-out size, a
// cover's flat slot and its turned quad, the draw order, the hit list and
// the point test, the wheel's album steps, the easing of the position and of
// the covers' light. The panel keeps the state; these only compute. Any
// thread.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "panels/art/art_config.h"

namespace zyv::panels::art {

/// The frame's measures: cover size S, drag distance per cover D, the centre
/// point, and the room the covers take (W along a row, H' the height left
/// above the caption).
struct ShelfFrame {
    float side = 0;  // S
    float drag = 0;  // D
    float cx = 0, cy = 0;
    float width = 0, height = 0;
};

/// `width` x `height` is the shelf's last laid-out size; 0 or less in either
/// stands for no layout yet (600 x 280 of cover room).
ShelfFrame shelf_frame(const ArtConfig& c, float width, float height);

/// Covers on each side of the centre; a stored 0 counts as 1.
int visible_count(const ArtConfig& c);

struct SlotLook {
    float left = 0, top = 0, side = 0;
    float opacity = 0, shade = 0, turn = 0;
};

struct QuadPoint {
    float x = 0, y = 0;
    bool operator==(const QuadPoint&) const = default;
};
/// Top-left, top-right, bottom-right, bottom-left as the viewer sees them.
using CoverQuad = std::array<QuadPoint, 4>;

struct ShelfHit {
    std::size_t album = 0;
    CoverQuad quad;
};

/// A cover's distance from the centre along the shelf, signed, px.
float lateral_offset(const ArtConfig& c, float offset, float side);
/// The flat square of the cover `offset` albums from the position.
SlotLook slot_look(const ArtConfig& c, float offset, float side, float cx, float cy);
/// The turned, projected cover; no edge is taller than a whole cover.
CoverQuad cover_quad(const ArtConfig& c, float offset, float side, float cx, float cy);
/// The corners of a slot's square.
CoverQuad slot_quad(const SlotLook& s);

/// The albums drawn around `position` among `count`: farthest first, ties
/// in ascending index order. Empty for an empty shelf.
std::vector<std::size_t> draw_order(float position, std::size_t count, int visible);
/// The hits of one frame, nearest cover first; covers faded below 0.08 are
/// left out.
std::vector<ShelfHit> shelf_hits(const ArtConfig& c, const std::vector<std::size_t>& order,
                                 float position, const ShelfFrame& f);
/// Inside or on an edge of the quad.
bool quad_contains(const CoverQuad& q, float x, float y);
/// The first hit whose quad holds the point.
std::optional<std::size_t> hit_album(const std::vector<ShelfHit>& hits, float x, float y);

/// The wheel's travel along the shelf, px: lines count 13.3333 px; the
/// component along the axis unless the other one is larger.
float wheel_travel(float dx, float dy, bool in_lines, bool vertical);
/// Every 40 px of travel steps the target by one album; the remainder stays
/// in `rest`. Answers the new target, clamped into the shelf.
float wheel_target(float target, float& rest, float travel, std::size_t count);

/// The easing factor of a frame `dt` seconds long (at most 0.05 s).
float ease_factor(double dt);
/// A drag of `d` px moves the shelf by d / D albums, back towards the start
/// for a positive d; clamped into the shelf.
float pan_position(float position, float d, float drag, std::size_t count);
/// Rounds halves away from zero; NaN counts as 0.
long round_index(float v);

/// The shelf's motion between frames.
struct ShelfMotion {
    float position = 0;
    float target = 0;
    bool snap_pending = false;
    bool settle_pending = false;
};
/// What one frame of motion did: whether it still moves, and the album to
/// select once the shelf came to rest (the settle).
struct MotionStep {
    bool moving = false;
    std::optional<std::size_t> settle;
};
/// One frame: a held drag only keeps frames coming; a fling step `fling`
/// (px) moves by it; else the snap, then the easing towards the target, and
/// at rest the settle unless `centred` already names that album.
MotionStep step_motion(ShelfMotion& m, std::size_t count, float ease, bool drag_held,
                       std::optional<float> fling, float drag, std::optional<std::size_t> centred);

/// The light a cover eases to: faded by `dim` while dimming applies to it.
struct LightRule {
    bool dim_playing = false, desaturate = false, dim_always = false, playing = false;
    float dim = 60;
};
LightRule light_rule(const ArtConfig& c, bool player_playing);
float light_target(const LightRule& r, bool hovered_or_playing_album);
bool grey_flag(const LightRule& r, bool hovered_or_playing_album);
/// One easing step of a light level; answers whether it still moves (it
/// snaps to the target within 0.005).
bool ease_light(float& level, float target, float ease);

/// A veil strength cut down to a multiple of 1/255.
float veil_step(float alpha);
/// The darkening of a cover at `light` turned by `turn`.
float cover_veil(float light, float turn);

}  // namespace zyv::panels::art
