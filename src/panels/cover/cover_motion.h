#pragma once
// The cover panel's motion as plain functions: the disc's spin with its
// ramp, the cross-fade's blend, and the aspect ratio published for the
// panel's shaders. Seconds and radians; any thread.

#include <optional>

namespace zyv::panels::cover {

constexpr double kFadeSecs = 0.35;
constexpr double kMaxSpinStep = 0.1;  // seconds one frame may advance

struct Spin {
    float angle = 0;  // radians, 0..2pi
    float speed = 0;  // radians per second
};
/// One frame of `dt` seconds (capped at 0.1): the speed moves toward full
/// speed while spinning and playing, else toward rest, by at most a full
/// speed per `ramp` seconds. A speed or ramp that is not finite counts as 0.
/// True while the disc moves.
bool step_spin(Spin& spin, double dt, float rpm, float ramp, bool spinning);

/// The fade's blend `seconds` after the art changed: smoothstep of the
/// elapsed share of 0.35 s.
float fade_blend(double seconds);

/// What the panel publishes as its art's aspect ratio: 0 for nothing yet,
/// 1 for a placeholder or a disc, -1 when stretched, else the picture's.
enum class ArtShown { nothing, placeholder, picture, disc };
float published_aspect(ArtShown shown, float aspect, bool stretch);

}  // namespace zyv::panels::cover
