#pragma once
// The particles panel's running field and its per-frame work: the signal
// routes applied to a working copy of the emitters, scene and forces,
// continuous and burst spawning on points, lines, boxes and rings, gravity,
// drag and a drifting value-noise turbulence, ageing and culling, at most
// 4,000 particles kept in place (the storage is made once); the painting of
// the particles into a reused picture; and the edit mode's markers, hit
// test and outline. UI thread.

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "design/color.h"
#include "panels/particles/particles_config.h"

class QPainter;

namespace zyv::panels::particles {

inline constexpr std::size_t kMaxParticles = 4000;

struct Particle {
    design::Color color;
    float x = 0, y = 0, vx = 0, vy = 0;  // px and px/s from the canvas's top-left
    float age = 0, life = 0, size = 0;
};

struct ParticleField {
    std::vector<float> accum;  // fractional particles owed, by emitter position
    std::vector<bool> armed;   // burst triggers, by emitter position
    std::vector<Particle> particles;  // oldest first
    std::optional<double> last_frame;  // s, steady clock
    float time = 0;                    // simulated s; stands while frozen
    std::uint32_t rng = 2654435769u;
    bool alive = false;
    // The frame's working copy, kept so a frame allocates nothing.
    std::vector<Emitter> work;
};

/// A signal's current value by id, or none for an unknown signal.
using SignalLookup = std::function<std::optional<float>(std::uint64_t)>;

/// The parameter a route target text names: an emitter's (by id) or a
/// scene or forces value; none for a text the panel does not know.
enum class TargetParam { rate, burst, speed, cone, size, life, gravity, drag, turbulence, scale, drift };
struct RouteTarget {
    TargetParam param = TargetParam::rate;
    std::optional<std::uint64_t> emitter;  // set for the six emitter targets
};
std::optional<RouteTarget> parse_route_target(std::string_view text);

/// One channel (0 A, 1 B) of the turbulence field at a lattice point, 0..1.
float turbulence_noise(int channel, float fx, float fy);

/// Advances the field by one frame at `now` (s) on a `width` × `height`
/// canvas; `accent` colours emitters without a colour of their own.
void particles_step(ParticleField& field, const SignalLookup& signal, const ParticlesConfig& config,
                    bool frozen, float width, float height, double now, design::Color accent);

/// Paints the live particles into `picture` (premultiplied ARGB, one pixel
/// a logical px times `scale`), over what it holds, at `origin` px.
void paint_particles(QImage& picture, const ParticleField& field, float origin_x, float origin_y,
                     const Scene& scene, float scale = 1.0f);

/// An emitter's marker: its centre on a `width` × `height` canvas.
struct Point {
    float x = 0, y = 0;
};
Point marker_of(const Emitter& emitter, float width, float height);
/// The emitter whose marker is nearest to `at`, 24 px or closer (the
/// earlier on a tie); none on an empty canvas or when none is that close.
std::optional<std::size_t> grab_emitter(const std::vector<Emitter>& emitters, float width,
                                        float height, Point at);
/// The outline dots of an emitter's shape around its marker.
std::vector<Point> outline_dots(const Emitter& emitter, float width, float height);
/// The edit mode's overlay: each emitter's outline and marker, the grabbed
/// one larger.
void paint_emitter_overlay(QPainter& painter, const std::vector<Emitter>& emitters, float width,
                           float height, std::optional<std::size_t> grabbed,
                           design::Color accent);

/// An emitter's colour: its own when it parses, else the accent.
design::Color emitter_color(const Emitter& emitter, design::Color accent);

}  // namespace zyv::panels::particles
