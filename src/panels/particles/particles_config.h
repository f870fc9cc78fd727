#pragma once
// The saved configuration of the particles panel (kind "particles"): its
// emitters, the signal routes that drive them, the scene (gravity, drag,
// the particles' look, hold on pause) and the turbulence forces. The chrome
// keys come first, then `emitters`, `routes`, `scene`, `forces`; every
// nested key is optional and written always. Values are kept as read; the
// field clamps where it uses them. Pure; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "core/settings/shaders.h"
#include "panels/common/finite.h"

namespace zyv::panels::particles {

using core::Aim;
using core::Shape;
using Trigger = core::particles::Trigger;

struct Emitter {
    std::uint64_t id = 0;
    bool enabled = true;
    float rate = 60.0f;  // particles a second
    Trigger mode = Trigger::continuous;
    float burst = 24.0f;  // particles a burst
    float size = 4.0f;    // px
    float life = 2.5f;    // s
    Shape shape = Shape::point;
    float x = 0.5f;  // fraction of the width, 0 the left edge
    float y = 0.5f;  // fraction of the height, 0 the top edge
    float width = 1.0f;
    float height = 0.2f;
    float rotation = 0.0f;  // degrees, clockwise
    Aim aim = Aim::fixed;
    float direction = 0.0f;  // degrees: 0 up, 90 right
    float cone = 360.0f;     // degrees
    float speed = 200.0f;    // px a second
    std::optional<std::string> color;
    ZYV_RECORD(Emitter)
};

struct Scene {
    float gravity = 0.0f;          // px/s²
    float gravity_angle = 180.0f;  // degrees: 0 up, 180 down
    float drag = 0.4f;             // per second
    bool round = true;
    bool glow = false;
    bool freeze = true;  // hold on pause
    ZYV_RECORD(Scene)
};

struct Forces {
    float turbulence = 280.0f;        // px/s²
    float turbulence_scale = 220.0f;  // px
    float turbulence_speed = 1.0f;
    ZYV_RECORD(Forces)
};

struct ParticlesConfig {
    core::PanelChrome chrome;
    std::vector<Emitter> emitters = {Emitter{}};
    std::vector<core::Route> routes;
    Scene scene;
    Forces forces;
    ZYV_RECORD(ParticlesConfig)
};

ParticlesConfig particles_config_default();
/// Fountain, Snowfall, Embers, Starburst, Swarm as (message id, record):
/// the default with one emitter (id 0) and its own scene and forces.
std::vector<std::pair<std::string, ParticlesConfig>> particles_builtin_presets();

/// Makes emitter ids unique: 0 and repeats take one more than the largest
/// id, counting up; the first emitter keeps a non-zero id.
void renumber_emitters(std::vector<Emitter>& emitters);
/// Appends an emitter: a copy of the last one moved up and to the right
/// (0.12 each way, kept on the panel), or the default emitter for an empty
/// list; its id one above the largest (1 for an empty list).
void add_emitter(std::vector<Emitter>& emitters);

}  // namespace zyv::panels::particles
