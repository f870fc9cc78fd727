/*
 * Defines the saved form of a particle setup, supplies the built-in presets and keeps emitter ids
 * distinct. The configuration's table refers to emitters, scene and forces, each with a table of
 * its own. Presets are expanded from compact rows into full configurations, and the two emitter
 * functions edit a caller's list in place.
 */
#include "panels/particles/particles_config.h"

#include <algorithm>

namespace zyv::panels::particles {

// The table is built on the first call and shared by later ones. Its strings are the saved keys,
// so renaming one disconnects stored values; the same goes for the tables below.
const core::Fields<Emitter>& Emitter::fields() {
    using R = Emitter;
    static const core::Fields<R> f = {
        core::field("id", &R::id),
        core::field("enabled", &R::enabled),
        core::field("rate", &R::rate),
        core::field("mode", &R::mode),
        core::field("burst", &R::burst),
        core::field("size", &R::size),
        core::field("life", &R::life),
        core::field("shape", &R::shape),
        core::field("x", &R::x),
        core::field("y", &R::y),
        core::field("width", &R::width),
        core::field("height", &R::height),
        core::field("rotation", &R::rotation),
        core::field("aim", &R::aim),
        core::field("direction", &R::direction),
        core::field("cone", &R::cone),
        core::field("speed", &R::speed),
        core::field("color", &R::color),
    };
    return f;
}

const core::Fields<Scene>& Scene::fields() {
    using R = Scene;
    static const core::Fields<R> f = {
        core::field("gravity", &R::gravity),     core::field("gravity_angle", &R::gravity_angle),
        core::field("drag", &R::drag),           core::field("round", &R::round),
        core::field("glow", &R::glow),           core::field("freeze", &R::freeze),
    };
    return f;
}

const core::Fields<Forces>& Forces::fields() {
    using R = Forces;
    static const core::Fields<R> f = {
        core::field("turbulence", &R::turbulence),
        core::field("turbulence_scale", &R::turbulence_scale),
        core::field("turbulence_speed", &R::turbulence_speed),
    };
    return f;
}

const core::Fields<ParticlesConfig>& ParticlesConfig::fields() {
    using R = ParticlesConfig;
    static const core::Fields<R> f = {
        core::field("emitters", &R::emitters),
        core::field("routes", &R::routes),
        core::field("scene", &R::scene),
        core::field("forces", &R::forces),
    };
    return f;
}

ParticlesConfig particles_config_default() {
    return ParticlesConfig{};
}

// Each preset starts from the default configuration and replaces its emitters, scene and forces;
// routes keep their default. The list is built anew on every call, so a caller may change its copy
// freely.
std::vector<std::pair<std::string, ParticlesConfig>> particles_builtin_presets() {
    // The rows below fill this struct by position. Many neighbours are floats, so swapping two
    // members or inserting one would shift values without a compile error.
    struct Row {
        const char* id;
        float rate, burst, size, life, x, y, width, height, rotation, direction, cone, speed;
        Aim aim;
        Shape shape;
        float gravity, gravity_angle, drag;
        bool round, glow, freeze;
        float turbulence, scale, drift;
    };
    // Read the first row as rate 90, burst 24, size 3, life 2.5, x 0.5, y 0.95, width 1, height
    // 0.2, rotation 0, direction 0, cone 30 and speed 420, followed by aim and shape, then gravity
    // 500 at angle 180 with drag 0.1.
    static const Row rows[] = {
        {"particles-preset-fountain", 90, 24, 3, 2.5f, 0.5f, 0.95f, 1.0f, 0.2f, 0, 0, 30, 420,
         Aim::fixed, Shape::point, 500, 180, 0.1f, true, false, true, 40, 220, 1.0f},
        {"particles-preset-snowfall", 40, 24, 3, 6, 0.5f, 0.0f, 1.2f, 0.2f, 0, 180, 20, 40,
         Aim::fixed, Shape::line, 30, 180, 0.6f, true, false, true, 80, 300, 0.4f},
        {"particles-preset-embers", 50, 24, 3, 4, 0.5f, 1.0f, 0.8f, 0.2f, 0, 0, 40, 80, Aim::fixed,
         Shape::line, 0, 180, 0.3f, true, true, true, 160, 140, 1.4f},
        {"particles-preset-starburst", 200, 24, 2.5f, 1.2f, 0.5f, 0.5f, 0.15f, 0.2f, 0, 0, 10, 260,
         Aim::outward, Shape::ring, 0, 180, 1.2f, true, true, true, 0, 220, 1.0f},
        {"particles-preset-swarm", 300, 24, 2, 6, 0.5f, 0.5f, 1.0f, 0.2f, 0, 0, 360, 30,
         Aim::fixed, Shape::point, 0, 180, 2.0f, false, false, true, 600, 60, 2.0f},
    };
    std::vector<std::pair<std::string, ParticlesConfig>> out;
    for (const Row& r : rows) {
        ParticlesConfig c = particles_config_default();
        // The members not set below, id, enabled and color, keep the defaults of Emitter.
        Emitter e;
        e.rate = r.rate;
        // The mode is the same for every preset and so has no column in the rows.
        e.mode = Trigger::continuous;
        e.burst = r.burst;
        e.size = r.size;
        e.life = r.life;
        e.x = r.x;
        e.y = r.y;
        e.width = r.width;
        e.height = r.height;
        e.rotation = r.rotation;
        e.direction = r.direction;
        e.cone = r.cone;
        e.speed = r.speed;
        e.aim = r.aim;
        e.shape = r.shape;
        c.emitters = {e};
        // This and the next assignment are positional too, so the values must follow the
        // declaration order of Scene and Forces.
        c.scene = {r.gravity, r.gravity_angle, r.drag, r.round, r.glow, r.freeze};
        c.forces = {r.turbulence, r.scale, r.drift};
        out.emplace_back(r.id, std::move(c));
    }
    return out;
}

// Gives a new id to each emitter whose id is 0 or already used earlier in the list; the first
// holder keeps its own. With ids 3, 0, 3, 5 the highest is 5, new ids start at 6, and the result
// is 3, 6, 7, 5.
void renumber_emitters(std::vector<Emitter>& emitters) {
    std::uint64_t next = 0;
    // The highest id is taken over the whole list before anything changes, so a new id cannot
    // clash with an emitter further down.
    for (const Emitter& e : emitters) next = std::max(next, e.id);
    ++next;
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        bool taken = emitters[i].id == 0;
        // Looks only at earlier entries, which are already settled, and stops at the first match.
        for (std::size_t j = 0; j < i && !taken; ++j) taken = emitters[j].id == emitters[i].id;
        if (taken) emitters[i].id = next++;
    }
}

// Appends a copy of the last emitter, shifted by 0.12 in x and y so that the two do not coincide,
// or a default emitter if the list is empty. The shift stops at the edges: x 0.95 becomes 1 and y
// 0.05 becomes 0, so repeated additions can end up on the same spot.
void add_emitter(std::vector<Emitter>& emitters) {
    std::uint64_t top = 0;
    for (const Emitter& e : emitters) top = std::max(top, e.id);
    Emitter e;
    if (!emitters.empty()) {
        e = emitters.back();
        e.x = std::min(e.x + 0.12f, 1.0f);
        e.y = std::max(e.y - 0.12f, 0.0f);
    }
    // Has to come after the copy, which also brings the source's id along. An empty list gives id
    // 1.
    e.id = top + 1;
    emitters.push_back(std::move(e));
}

}  // namespace zyv::panels::particles
