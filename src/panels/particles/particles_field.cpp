/*
 * Runs and draws a field of particles. A frame starts in particles_step, which multiplies routed
 * signals into a copy of the emitters, scene and forces, lets the enabled emitters add particles
 * through spawn, then moves and culls the list in place. paint_particles later reads the same list
 * and blends it into a picture by hand. Routes reach values by text: parse_route_target names the
 * parameter and param_of finds it, while is_burst_target separately picks the routes that fire
 * bursts. Marker, hit test and outline share the clamps of spawn, so the editor shows where
 * particles are born.
 */
#include "panels/particles/particles_field.h"

#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "design/palette.h"

namespace zyv::panels::particles {

namespace {

constexpr float kPi = 3.14159265358979f;

float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// One xorshift step, then a uniform number in 0..1 from its top 24 bits.
float uniform(std::uint32_t& r) {
    // The state must not be 0, since shifts and xors of 0 stay 0; the field starts it non-zero,
    // and a step cannot turn a non-zero state into 0.
    r ^= r << 13;
    r ^= r >> 17;
    r ^= r << 5;
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 itself is
    // not reached.
    return float(r >> 8) / 16777216.0f;
}

// floor() as a 32-bit integer, saturating; not-a-number gives 0.
std::int32_t floor_i32(float v) {
    if (std::isnan(v)) return 0;
    const float f = std::floor(v);
    // As a float this bound is 2^31, the first value the cast below could not hold.
    if (f >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(f);
}

// Hashes a lattice point to a fixed value in 0..1: the same point and seed give the same value in
// each frame, so the noise needs no table. Unsigned arithmetic makes the overflow wrap.
float lattice(std::int32_t i, std::int32_t j, std::uint32_t seed) {
    std::uint32_t h = (std::uint32_t(i) * 668265261u) ^ seed ^ (std::uint32_t(j) * 374761393u);
    h ^= h >> 15;
    h *= 739982445u;
    h ^= h >> 12;
    h *= 695872825u;
    // h >> 8 has 24 bits and h >> 23 only 9, so their xor stays below 2^24 and the quotient below
    // 1.
    return float((h >> 8) ^ (h >> 23)) / 16777216.0f;
}

// Eases 0..1 with zero slope at both ends, so the noise has no creases where lattice cells meet:
// 0.25 gives 0.15625, 0.5 stays 0.5.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

// The text is exactly "e", the id in decimal, ".burst".
bool is_burst_target(std::string_view text, std::uint64_t id) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    const std::string_view number(digits, std::size_t(end - digits));
    // The length is compared first, which keeps text[0] and the substr positions in range. For id
    // 7 the text is "e7.burst", 1 + 1 + 6 characters; "e07.burst" does not match here, though
    // parse_route_target reads it as id 7.
    return text.size() == 1 + number.size() + 6 && text[0] == 'e' &&
           text.substr(1, number.size()) == number && text.substr(1 + number.size()) == ".burst";
}

// Finds the float a target stands for, or null when no emitter has the id or the parameter does
// not belong to that group. With repeated ids the first emitter is taken. The pointer leads into
// the caller's own objects and holds only until the emitter list is resized.
float* param_of(const RouteTarget& t, std::vector<Emitter>& emitters, Scene& scene,
                Forces& forces) {
    if (t.emitter) {
        auto it = std::find_if(emitters.begin(), emitters.end(),
                               [&](const Emitter& e) { return e.id == *t.emitter; });
        if (it == emitters.end()) return nullptr;
        switch (t.param) {
            case TargetParam::rate: return &it->rate;
            case TargetParam::burst: return &it->burst;
            case TargetParam::speed: return &it->speed;
            case TargetParam::cone: return &it->cone;
            case TargetParam::size: return &it->size;
            case TargetParam::life: return &it->life;
            default: return nullptr;
        }
    }
    switch (t.param) {
        case TargetParam::gravity: return &scene.gravity;
        case TargetParam::drag: return &scene.drag;
        case TargetParam::turbulence: return &forces.turbulence;
        case TargetParam::scale: return &forces.turbulence_scale;
        case TargetParam::drift: return &forces.turbulence_speed;
        default: return nullptr;
    }
}

// Appends one particle born on the emitter's shape. The caller passes the routed copy of the
// emitter and has already checked that there is room; values are clamped here because routes may
// have pushed them out of range.
void spawn(ParticleField& field, const Emitter& e, design::Color color, float w, float h) {
    std::uint32_t& r = field.rng;
    const float rot = radians(e.rotation);
    float dx = 0, dy = 0;
    switch (e.shape) {
        case Shape::point: break;
        case Shape::line: {
            // Width is a fraction of the canvas, up to twice its width: width 1 on 800 px with a
            // draw of 0.75 lands 200 px along the line from the centre.
            const float a = std::clamp(e.width, 0.0f, 2.0f) * (uniform(r) - 0.5f) * w;
            dx = a * std::cos(rot);
            dy = a * std::sin(rot);
            break;
        }
        case Shape::box: {
            // Drawn in separate declarators so that the order of the random numbers is fixed.
            const float u1 = uniform(r), u2 = uniform(r);
            const float a = std::clamp(e.width, 0.0f, 2.0f) * (u1 - 0.5f) * w;
            const float b = std::clamp(e.height, 0.0f, 2.0f) * (u2 - 0.5f) * h;
            // Turns the offset by the rotation; as y grows downwards, a positive angle turns
            // clockwise.
            dx = a * std::cos(rot) - b * std::sin(rot);
            dy = a * std::sin(rot) + b * std::cos(rot);
            break;
        }
        case Shape::ring: {
            // Width 1 makes the ring's diameter the shorter side of the canvas. Particles start on
            // the rim, not inside, and the rotation has no effect.
            const float radius = std::clamp(e.width, 0.0f, 2.0f) * std::min(w, h) * 0.5f;
            const float theta = 2 * kPi * uniform(r);
            dx = radius * std::cos(theta);
            dy = radius * std::sin(theta);
            break;
        }
    }
    float heading_deg = e.direction;
    // Outward aims from the centre through the birth point. The swapped atan2 arguments measure
    // from up, clockwise: an offset of (10, 0) gives 90. At the centre, as with a point shape,
    // there is no such direction, so a random one is drawn.
    if (e.aim == Aim::outward) {
        if (std::abs(dx) > 0.0001f || std::abs(dy) > 0.0001f)
            heading_deg = std::atan2(dx, -dy) * 180.0f / kPi;
        else
            heading_deg = 360.0f * uniform(r);
    }
    const float u1 = uniform(r), u2 = uniform(r), u3 = uniform(r), u4 = uniform(r);
    // The cone is centred on the heading: 90 spreads 45 degrees to either side, 0 sends all
    // particles the same way.
    const float heading = radians(heading_deg + std::clamp(e.cone, 0.0f, 360.0f) * (u1 - 0.5f));
    // Each particle gets 60 to 100 % of the set speed, so 200 px/s becomes 120 to 200.
    const float k = 0.6f + 0.4f * u2;
    const float speed = std::clamp(e.speed, 0.0f, 600.0f) * k;
    Particle p;
    p.color = color;
    p.x = std::clamp(e.x, 0.0f, 1.0f) * w + dx;
    p.y = std::clamp(e.y, 0.0f, 1.0f) * h + dy;
    p.vx = std::sin(heading) * speed;
    p.vy = -std::cos(heading) * speed;
    p.age = 0;
    // Spread around the set value: a life of 2.5 s gives 1.75 to 3.25 s, and in the next line but
    // one a size of 4 px gives 2.4 to 5.6.
    p.life = std::clamp(e.life, 0.2f, 6.0f) * (0.7f + 0.6f * u3);
    p.size = std::clamp(e.size, 1.0f, 16.0f) * (0.6f + 0.8f * u4);
    // New particles go at the end, which keeps the list oldest first.
    field.particles.push_back(p);
}

}  // namespace

// Reads a bare scene or force name, or "e<id>.<name>" for an emitter: "e12.rate" gives rate with
// emitter 12. Whether that emitter exists is left to param_of.
std::optional<RouteTarget> parse_route_target(std::string_view text) {
    static constexpr std::pair<std::string_view, TargetParam> kScene[] = {
        {"gravity", TargetParam::gravity},       {"drag", TargetParam::drag},
        {"turbulence", TargetParam::turbulence}, {"scale", TargetParam::scale},
        {"drift", TargetParam::drift}};
    for (const auto& [name, param] : kScene)
        if (text == name) return RouteTarget{param, std::nullopt};
    if (text.empty() || text[0] != 'e') return std::nullopt;
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(1, dot - 1);
    // One leading plus is accepted, and has to be cut off because from_chars does not take it. The
    // digit check after it turns away an empty number, a minus and a second plus.
    if (!number.empty() && number[0] == '+') number.remove_prefix(1);
    if (number.empty() || number[0] < '0' || number[0] > '9') return std::nullopt;
    std::uint64_t id = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), id);
    // Refuses an id too large for 64 bits and one with trailing characters, such as "e7x.rate".
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    static constexpr std::pair<std::string_view, TargetParam> kEmitter[] = {
        {"rate", TargetParam::rate},   {"burst", TargetParam::burst}, {"speed", TargetParam::speed},
        {"cone", TargetParam::cone},   {"size", TargetParam::size},   {"life", TargetParam::life}};
    const std::string_view name = text.substr(dot + 1);
    for (const auto& [n, param] : kEmitter)
        if (name == n) return RouteTarget{param, id};
    return std::nullopt;
}

// Blends the hashed values of the four lattice points around (fx, fy), first along x, then along
// y. The channel picks the seed, so the two channels form unrelated fields.
float turbulence_noise(int channel, float fx, float fy) {
    const std::uint32_t seed = channel == 0 ? 1374496513u : 2652341429u;
    const std::int32_t i = floor_i32(fx), j = floor_i32(fy);
    const float tx = smooth(fx - float(i)), ty = smooth(fy - float(j));
    // Wrapping neighbours, as the lattice's own arithmetic wraps.
    const auto i1 = std::int32_t(std::uint32_t(i) + 1u), j1 = std::int32_t(std::uint32_t(j) + 1u);
    const float a = lattice(i, j, seed), b = lattice(i1, j, seed);
    const float c = lattice(i, j1, seed), d = lattice(i1, j1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

design::Color emitter_color(const Emitter& emitter, design::Color accent) {
    if (emitter.color)
        if (auto c = design::parse_hex_color(*emitter.color)) return *c;
    return accent;
}

void particles_step(ParticleField& field, const SignalLookup& signal, const ParticlesConfig& config,
                    bool frozen, float w, float h, double now, design::Color accent) {
    // The first frame counts as 1/60 s. Later steps are held to 0..0.1 s: a stall of 2 s moves the
    // field by 0.1 s, and a clock that runs backwards by none.
    const float dt = field.last_frame
                         ? float(std::clamp(now - *field.last_frame, 0.0, 0.1))
                         : 1.0f / 60.0f;
    // Set before the frozen return, so that time spent in held frames is not made up on release.
    field.last_frame = now;
    if (frozen) {
        // Means only that nothing moves: the particles stay in the list and are still painted.
        field.alive = false;
        return;
    }
    field.time += dt;

    auto& work = field.work;
    // Routes multiply into this copy, not the saved configuration; otherwise the factors would
    // pile up from frame to frame. assign reuses the storage of the last frame.
    work.assign(config.emitters.begin(), config.emitters.end());
    Scene scene = config.scene;
    Forces forces = config.forces;
    // Each enabled route with a known signal and target multiplies its parameter by a value
    // between from and to, not below 0. With from 0.5, to 2 and a signal of 0.4 the factor is 1.1,
    // so a rate of 60 becomes 66. Several routes on one parameter multiply together; a route
    // without a signal value leaves it unchanged.
    for (const core::Route& route : config.routes) {
        if (!route.enabled) continue;
        const auto v = signal ? signal(route.signal) : std::nullopt;
        if (!v) continue;
        const auto target = parse_route_target(route.target);
        if (!target) continue;
        if (float* p = param_of(*target, work, scene, forces))
            *p *= std::max(route.from + *v * (route.to - route.from), 0.0f);
    }

    // Both lists go by position, not id. Positions new to the list start with nothing owed and
    // armed.
    field.accum.resize(work.size(), 0.0f);
    field.armed.resize(work.size(), true);
    if (field.particles.capacity() < kMaxParticles) field.particles.reserve(kMaxParticles);

    for (std::size_t i = 0; i < work.size(); ++i) {
        const Emitter& e = work[i];
        if (!e.enabled) {
            // Drops the owed fraction, so an emitter switched on again starts from zero. Particles
            // already born live on.
            field.accum[i] = 0;
            continue;
        }
        const design::Color color = emitter_color(e, accent);
        std::size_t n = 0;
        if (e.mode == Trigger::burst) {
            // The trigger takes the signal as it is, without the route's from and to; the same
            // route also scales the burst size above. If several routes match, the last one
            // counts, and an unknown signal counts as 0.
            float held = 0;
            for (const core::Route& route : config.routes)
                if (route.enabled && is_burst_target(route.target, e.id)) {
                    const auto v = signal ? signal(route.signal) : std::nullopt;
                    held = v.value_or(0.0f);
                }
            // Fires once on reaching 0.6 and rearms only at 0.3 or below, so a signal wavering
            // near the threshold does not fire again. For 0.2, 0.7, 0.5, 0.7, 0.3, 0.65 it fires
            // at the first 0.7 and at 0.65.
            if (field.armed[i] && held >= 0.6f) {
                field.armed[i] = false;
                n = std::size_t(std::round(std::clamp(e.burst, 1.0f, 120.0f)));
            } else if (!field.armed[i] && held <= 0.3f) {
                field.armed[i] = true;
            }
        } else {
            // Carries the fraction over to the next frame. A rate of 100 at 1/60 s owes 1.67: one
            // particle now and 0.67 kept, then 2.33, so two.
            field.accum[i] += std::clamp(e.rate, 0.0f, 300.0f) * dt;
            const float whole = std::floor(field.accum[i]);
            field.accum[i] -= whole;
            n = std::size_t(whole);
        }
        // The inner min keeps the unsigned subtraction from wrapping. Emitters earlier in the list
        // take the free places first, and what finds no room is dropped, not owed.
        n = std::min(n, kMaxParticles - std::min(kMaxParticles, field.particles.size()));
        for (std::size_t k = 0; k < n; ++k) spawn(field, e, color, w, h);
    }

    const float g = std::clamp(scene.gravity, 0.0f, 900.0f);
    const float ga = radians(scene.gravity_angle);
    // Angle 0 is up and y grows downwards, hence the minus: 180 degrees gives a positive gy.
    const float gx = g * std::sin(ga), gy = -g * std::cos(ga);
    // Share of the velocity kept in this step: drag 0.4 at 1/60 s keeps about 0.993, and the
    // extreme, 4 at 0.1 s, still keeps 0.6.
    const float damping = std::clamp(1 - std::clamp(scene.drag, 0.0f, 4.0f) * dt, 0.0f, 1.0f);
    const float strength = std::clamp(forces.turbulence, 0.0f, 600.0f);
    // Lattice cells per px; the lower bound of 40 also rules out a division by zero.
    const float s = 1.0f / std::clamp(forces.turbulence_scale, 40.0f, 600.0f);
    const float phase = field.time * std::clamp(forces.turbulence_speed, 0.0f, 2.0f);
    // Particles may leave the canvas by this much and drift back before they are culled: 200 px on
    // 800 × 400, at least 64 on small canvases.
    const float margin = std::max(0.25f * std::max(w, h), 64.0f);

    // Survivors are moved down over the dead in the same pass. kept is at most k, so no unread
    // particle is overwritten, and the order stays oldest first. Particles born in this frame are
    // stepped too.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < field.particles.size(); ++k) {
        Particle p = field.particles[k];
        float ax = gx, ay = gy;
        if (strength > 0) {
            const float fx = p.x * s, fy = p.y * s + phase;
            ax += strength * (2 * turbulence_noise(0, fx, fy) - 1);
            // 37.5 cells away, so the lattice lines of the two force axes lie half a cell apart.
            // 2n - 1 turns the noise into -1..1, a push either way.
            ay += strength * (2 * turbulence_noise(1, fx + 37.5f, fy) - 1);
        }
        p.vx = (p.vx + ax * dt) * damping;
        p.vy = (p.vy + ay * dt) * damping;
        // Uses the velocity just updated, so the order of these steps matters to the motion.
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.age += dt;
        if (p.age < p.life && p.x > -margin && p.x < w + margin && p.y > -margin &&
            p.y < h + margin)
            field.particles[kept++] = p;
    }
    field.particles.resize(kept);
    field.alive = kept > 0;
    work.clear();
}

namespace {

// Blends a rounded square (edge `edge`, corner radius `radius`, px of the
// picture) centred at (cx, cy) in `c` with alpha `a` over the picture. Most
// pixels are wholly inside or outside; only the rim takes a square root.
void fill_rounded(QImage& picture, float cx, float cy, float edge, float radius, design::Color c,
                  float a) {
    if (a <= 0 || edge <= 0) return;
    const float half = edge / 2;
    radius = std::clamp(radius, 0.0f, half);
    // The pixels whose centres lie within half a pixel of the square.
    const int x0 = std::max(0, int(std::floor(cx - half - 1)) + 1);
    const int y0 = std::max(0, int(std::floor(cy - half - 1)) + 1);
    // A pixel's centre is at its index plus 0.5. For centre 10 and half 2 the columns are 8 to 11.
    // A square wholly off the picture leaves an empty range and returns below.
    const int x1 = std::min(picture.width() - 1, int(std::ceil(cx + half)) - 1);
    const int y1 = std::min(picture.height() - 1, int(std::ceil(cy + half)) - 1);
    if (x0 > x1 || y0 > y1) return;
    // The shape is a core square of this half size, grown by the radius; a pixel is judged by its
    // distance to that core.
    const float inner = half - radius;
    // Squared distances within which a corner pixel is fully covered, or from which it is not
    // covered at all. With a radius up to 0.5 no pixel can pass as full, hence -1.
    const float solid = radius > 0.5f ? (radius - 0.5f) * (radius - 0.5f) : -1.0f;
    const float clear = (radius + 0.5f) * (radius + 0.5f);
    const float r = std::clamp(c.r, 0.0f, 1.0f) * 255, g = std::clamp(c.g, 0.0f, 1.0f) * 255,
                b = std::clamp(c.b, 0.0f, 1.0f) * 255;
    // Source over in premultiplied bytes; x / 255 rounded as (t + 1 + (t >> 8)) >> 8.
    const auto div255 = [](unsigned t) { return (t + 1 + (t >> 8)) >> 8; };
    const auto blend = [&](QRgb& px, unsigned sa) {
        const unsigned keep = 255 - sa;
        const unsigned d = px;
        const auto ch = [&](float src, unsigned shift) {
            // With a source of 255, sa 128 and 100 underneath, own is 128, the rest of the old
            // value is 50, and the result 178. The min keeps a rounding excess from spilling into
            // the next channel.
            const unsigned own = unsigned(src * float(sa) * (1.0f / 255) + 0.5f);
            return std::min(255u, own + div255(((d >> shift) & 0xff) * keep + 127)) << shift;
        };
        px = ch(r, 16) | ch(g, 8) | ch(b, 0) |
             (std::min(255u, sa + div255((d >> 24) * keep + 127)) << 24);
    };
    const unsigned full = unsigned(a * 255 + 0.5f);
    for (int y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const float qy = std::abs(float(y) + 0.5f - cy) - inner;
        const float oy = std::max(qy, 0.0f);
        for (int x = x0; x <= x1; ++x) {
            const float qx = std::abs(float(x) + 0.5f - cx) - inner;
            float cover;
            // An edge of 4 px centred at 10.25 starts at 8.25: the centre of column 8 lies 0.25
            // inside, which gives a cover of 0.75.
            if (qx <= 0 || qy <= 0) {
                // Beside a straight edge: the distance is along one axis.
                cover = std::clamp(0.5f - (std::max(qx, qy) - radius), 0.0f, 1.0f);
            } else {
                const float ox = qx, d2 = ox * ox + oy * oy;
                if (d2 <= solid)
                    cover = 1;
                else if (d2 >= clear)
                    continue;
                else
                    cover = std::clamp(0.5f - (std::sqrt(d2) - radius), 0.0f, 1.0f);
            }
            if (cover <= 0) continue;
            const unsigned sa = cover >= 1 ? full : unsigned(a * cover * 255 + 0.5f);
            if (sa > 0) blend(row[x], sa);
        }
    }
}

}  // namespace

// Draws in list order, so younger particles lie over older ones. The caller clears the picture if
// it wants only this frame.
void paint_particles(QImage& picture, const ParticleField& field, float ox, float oy,
                     const Scene& scene, float scale) {
    for (const Particle& p : field.particles) {
        const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
        // Full strength for the first half of the life, then down evenly to 0: at three quarters
        // it is 0.5.
        const float fade = std::min(2 * (1 - t), 1.0f);
        const float cx = (ox + p.x) * scale, cy = (oy + p.y) * scale;
        const float edge = p.size * scale;
        if (scene.glow) {
            // The glow is the same shape at 2.5 times the edge and at most 70/255 alpha, drawn
            // first so that it lies under the body.
            const float g = 2.5f * edge;
            fill_rounded(picture, cx, cy, g, scene.round ? g / 2 : 0.2f * g, p.color,
                         std::floor(std::clamp(70 * fade, 0.0f, 255.0f)) / 255);
        }
        fill_rounded(picture, cx, cy, edge, scene.round ? edge / 2 : 0, p.color,
                     std::floor(std::clamp(255 * fade, 0.0f, 255.0f)) / 255);
    }
}

Point marker_of(const Emitter& e, float w, float h) {
    return {std::clamp(e.x, 0.0f, 1.0f) * w, std::clamp(e.y, 0.0f, 1.0f) * h};
}

std::optional<std::size_t> grab_emitter(const std::vector<Emitter>& emitters, float w, float h,
                                        Point at) {
    if (w <= 0 || h <= 0) return std::nullopt;
    std::optional<std::size_t> best;
    float best_d = 0;
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const Point p = marker_of(emitters[i], w, h);
        const float d = std::hypot(at.x - p.x, at.y - p.y);
        if (d <= 24 && (!best || d < best_d)) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

// Uses the clamps and rotation of spawn, so the dots trace where particles are born.
std::vector<Point> outline_dots(const Emitter& e, float w, float h) {
    std::vector<Point> out;
    const Point p = marker_of(e, w, h);
    const float rot = radians(e.rotation);
    const float c = std::cos(rot), s = std::sin(rot);
    switch (e.shape) {
        case Shape::point: break;
        case Shape::line: {
            const float length = std::clamp(e.width, 0.0f, 2.0f) * w;
            // Gaps of about 14 px, within 8 to 48 of them: 280 px gives 20 gaps and 21 dots, as
            // both ends get one. The closed shapes below stop before n so as not to repeat their
            // first dot.
            const int n = std::clamp(int(std::floor(length / 14)), 8, 48);
            for (int j = 0; j <= n; ++j) {
                const float t = (float(j) / float(n) - 0.5f) * length;
                out.push_back({p.x + t * c, p.y + t * s});
            }
            break;
        }
        case Shape::box: {
            const float bw = std::clamp(e.width, 0.0f, 2.0f) * w;
            const float bh = std::clamp(e.height, 0.0f, 2.0f) * h;
            const int n = std::clamp(int(std::floor((bw + bh) / 14)), 8, 64);
            for (int k = 0; k < n; ++k) {
                // Runs clockwise from the top left: the whole part picks the side, the fraction
                // the place on it. 1.5 is the middle of the right side. Each side spans a quarter
                // of the range, whatever its length.
                const float r = 4.0f * float(k) / float(n);
                float a = 0, b = 0;
                switch (int(std::floor(r))) {
                    case 0: a = (r - 0.5f) * bw, b = -bh / 2; break;
                    case 1: a = bw / 2, b = (r - 1.5f) * bh; break;
                    case 2: a = (2.5f - r) * bw, b = bh / 2; break;
                    default: a = -bw / 2, b = (3.5f - r) * bh; break;
                }
                out.push_back({p.x + a * c - b * s, p.y + a * s + b * c});
            }
            break;
        }
        case Shape::ring: {
            const float radius = std::clamp(e.width, 0.0f, 2.0f) * std::min(w, h) * 0.5f;
            // Dots stand about 38 px apart along the rim: a radius of 150 gives 25.
            const int n = std::clamp(int(std::floor(radius / 6)), 12, 64);
            for (int k = 0; k < n; ++k) {
                const float theta = 2 * kPi * float(k) / float(n);
                out.push_back({p.x + radius * std::cos(theta), p.y + radius * std::sin(theta)});
            }
            break;
        }
    }
    return out;
}

void paint_emitter_overlay(QPainter& painter, const std::vector<Emitter>& emitters, float w,
                           float h, std::optional<std::size_t> grabbed, design::Color accent) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto colour = [](design::Color c, int alpha) {
        return QColor::fromRgbF(c.r, c.g, c.b, float(alpha) / 255);
    };
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const Emitter& e = emitters[i];
        const design::Color c = emitter_color(e, accent);
        painter.setBrush(colour(c, e.enabled ? 120 : 50));
        for (const Point& d : outline_dots(e, w, h))
            painter.drawRoundedRect(QRectF(d.x - 1.5, d.y - 1.5, 3, 3), 1.5, 1.5);
        const Point p = marker_of(e, w, h);
        // The grabbed index must refer to this same list. Disabled emitters are drawn too, only
        // fainter, as they can still be grabbed.
        const float q = grabbed && *grabbed == i ? 7.0f : 5.0f;
        painter.setBrush(colour(c, 60));
        painter.drawEllipse(QPointF(p.x, p.y), q + 2.5, q + 2.5);
        painter.setBrush(colour(c, e.enabled ? 200 : 80));
        painter.drawEllipse(QPointF(p.x, p.y), q, q);
    }
    painter.restore();
}

}  // namespace zyv::panels::particles
