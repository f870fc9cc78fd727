/*
 * Supplies ten ready-made shaders as WGSL text, and answers whether a source is one of them, what
 * to call a shader, and whether an error message means "unsupported". The sources are raw string
 * literals, so their `//` lines, the `@` directives among them, are part of the shader text.
 * Editing even a remark inside one changes what `is_builtin_shader_source` matches, and a copy of
 * the earlier text then no longer counts as built in. The table near the end ties each source to
 * its name and blurb key.
 */
#include "panel_api/shaders/builtin_presets.h"

#include "i18n/text_util.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {

namespace {

constexpr std::string_view kPlasma = R"(// zyv preset: Plasma.
//
// Drifting colour from a cosine palette fed a running phase. It reads only
// its uniforms (time, the slots, the volume and the track position), so it
// draws as a plain quad with no screen copy, and it still moves when no slot
// is routed.
// @slot 0: bass
// @slot 1: mids
// @slot 2: highs
// @slot 3: sweep

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bass = params.signals[0].x;
    let mids = params.signals[0].y;
    let highs = params.signals[0].z;
    let sweep = params.signals[0].w;
    let volume = params.user_meta[0].x;
    let position = params.user_meta[0].y;
    let aspect = max(params.resolution.x, 1.0) / max(params.resolution.y, 1.0);
    let p = (uv - vec2<f32>(0.5, 0.5)) * vec2<f32>(aspect, 1.0) * 3.0;
    let r = length(p);
    let t = params.time * (0.25 + 0.75 * mids) + sweep * 6.2831853;
    let v = (sin(p.x * (2.0 + 4.0 * bass) + t) + sin(p.y * (2.5 + 3.0 * highs) - 0.8 * t)
        + sin((p.x + p.y) * 1.7 + 0.6 * t) + sin(r * (4.0 + 8.0 * bass) - 1.4 * t)) * 0.25;
    let x = 0.5 * v + 0.5 + 0.2 * position;
    let colour = vec3<f32>(0.5) + 0.5 * cos(6.2831853 * (vec3<f32>(x) + vec3<f32>(0.0, 0.33, 0.67)));
    let lift = 0.30 + 0.70 * clamp(bass + 0.25 * volume, 0.0, 1.0);
    let vignette = 1.0 - 0.55 * clamp(0.42 * r, 0.0, 1.0);
    return vec4<f32>(clamp(colour * lift * vignette, vec3<f32>(0.0), vec3<f32>(1.0)), 1.0);
}
)";

// `back` lies slightly nearer the centre than `uv`, so the old picture creeps outward as it turns.
// Turn, growth and fade apply once per drawn frame, not per second: with `fade` at 0 a trail keeps
// 0.965 of its light each frame and halves in about 20 frames, at 1 it keeps 0.845 and halves in
// about 4. The head's centre stays between 0.18 and 0.82 on both axes. `keep` has to stay below 1,
// or old ink would never fade.
constexpr std::string_view kTrails = R"(// zyv preset: Trails.
//
// A glowing head wanders over the surface while everything it drew before
// is read back from `prev`, its own last frame, turned a little and faded.
// Reading `prev` puts it on the region pass; it never samples `screen`, so
// nothing compounds to white. A resize clears `prev` and the smear restarts.
// @slot 0: bass
// @slot 1: swirl
// @slot 2: fade
// @slot 3: hue

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bass = params.signals[0].x;
    let swirl = params.signals[0].y;
    let fade = params.signals[0].z;
    let hue = params.signals[0].w;
    let aspect = max(params.resolution.x, 1.0) / max(params.resolution.y, 1.0);
    let d = uv - vec2<f32>(0.5);
    let turn = 0.004 + 0.03 * swirl;
    let back = vec2<f32>(0.5) + vec2<f32>(cos(turn) * d.x - sin(turn) * d.y,
                                          sin(turn) * d.x + cos(turn) * d.y) * (0.996 - 0.01 * bass);
    let old = textureSample(prev, samp, back).rgb;
    let keep = 0.965 - 0.12 * fade;
    let t = params.time;
    let head = vec2<f32>(0.5) + vec2<f32>(0.32 * cos(t * 1.3), 0.32 * sin(t * 0.9 + 1.0));
    let dist = length((uv - head) * vec2<f32>(aspect, 1.0));
    let ink = 1.0 - smoothstep(0.0, 0.05 + 0.06 * bass, dist);
    let phase = hue + 0.05 * t;
    let colour = vec3<f32>(0.5) + 0.5 * cos(6.2831853 * (vec3<f32>(phase) + vec3<f32>(0.0, 0.33, 0.67)));
    let rgb = min(old * keep + colour * ink, vec3<f32>(1.0));
    return vec4<f32>(rgb, 1.0);
}
)";

// The factor 1.41421356 makes `r` exactly 1 in the corners and about 0.71 at the middle of an
// edge, so the scrim peaks in the corners: 0.25 with `shade` at 0, 0.75 at 1. `across` measures
// along the diagonal from 0 to 1, while `band` runs from -1 to 2. The gleam therefore starts and
// ends well outside the panel, and the wrap of `fract` is not seen. A `sweep` of 1 is a whole
// cycle and gives the same picture as 0.
constexpr std::string_view kSheen = R"(// zyv preset: Sheen.
//
// A vignette and a slow diagonal gleam over a panel that already draws.
// Uniforms only, so it stays in the scene. The output is premultiplied:
// the vignette rides the alpha as a dark scrim, the gleam rides the colour
// at alpha zero, which composites as added light.
// @overlay
// @slot 0: bass
// @slot 1: gleam
// @slot 2: shade
// @slot 3: sweep

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bass = params.signals[0].x;
    let gleam = params.signals[0].y;
    let shade = params.signals[0].z;
    let sweep = params.signals[0].w;
    let r = length((uv - vec2<f32>(0.5)) * 1.41421356);
    let scrim = (0.25 + 0.5 * shade) * smoothstep(0.45, 1.0, r);
    let band = fract(0.12 * params.time + sweep) * 3.0 - 1.0;
    let across = (uv.x + uv.y) * 0.5 - band;
    let light = (0.10 + 0.25 * gleam + 0.15 * bass) * exp(-across * across * 90.0);
    return vec4<f32>(vec3<f32>(light), scrim);
}
)";

// `knob` stands above the first `@pass` line so that both passes can call it. It jumps at zero: a
// `strength` of 0 reads as 0.6, but 0.01 stays 0.01 and nearly hides the shadow. The 25 blur
// weights are divided by their sum, so a fully covered area keeps coverage 1. At rest `drop` is 1
// + 10 * 0.3 = 4, which moves the shadow 4 pixels along x and 6 along y; subtracting the offset
// from `uv` is what moves it forward. The colour is multiplied by `a` because the output is
// premultiplied.
constexpr std::string_view kShadow = R"(// zyv preset: Shadow.
//
// A drop shadow cast by the panel's own text and controls. `mask` holds the
// body's draws on transparency, so its alpha is their coverage: the soft
// pass blurs that coverage at half size, the out pass lays it down dark and
// shifted and cuts it away under the content. A slot resting at 0 means
// unset, so every knob has a default of its own.
// @overlay
// @slot 0: soften
// @slot 1: strength
// @slot 2: drop
// @slot 3: lift

fn knob(value: f32, unset: f32) -> f32 {
    return select(value, unset, value <= 0.0);
}

// @pass soft: 0.5
fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let reach = 1.0 + 3.0 * knob(params.signals[0].x, 0.4);
    let px = vec2<f32>(1.0) / max(params.resolution, vec2<f32>(1.0));
    var sum = 0.0;
    var weight = 0.0;
    for (var i = -2; i <= 2; i++) {
        for (var j = -2; j <= 2; j++) {
            let o = vec2<f32>(f32(i), f32(j));
            let w = exp(-dot(o, o) / 4.0);
            sum += w * textureSample(mask, samp, uv + o * px * reach).a;
            weight += w;
        }
    }
    let a = sum / weight;
    return vec4<f32>(a, a, a, a);
}

// @pass out
fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let strength = knob(params.signals[0].y, 0.6);
    let drop = 1.0 + 10.0 * knob(params.signals[0].z, 0.3);
    let lift = knob(params.signals[0].w, 0.0);
    let offset = vec2<f32>(drop, drop * 1.5) / max(params.resolution, vec2<f32>(1.0));
    let cast = textureSample(soft, samp, uv - offset).a * strength;
    let content = textureSample(mask, samp, uv).a;
    let a = cast * (1.0 - content);
    return vec4<f32>(vec3<f32>(0.35 * lift * a), a);
}
)";

// `contain` is the share of the surface the whole art takes up. Square art on a 2:1 surface gives
// (0.5, 1); dividing by the smaller part gives `filled` = (1, 2), which covers the width and crops
// the height, and `zoom` mixes the two. Outside the art `local` leaves 0 to 1, so `inside` is 0
// and the wash shows. The art is sampled at a clamped position for every pixel and masked
// afterwards, because `textureSample` must not sit in a branch that depends on the pixel. `glow`
// has no effect while `bass` is 0.
constexpr std::string_view kCover = R"(// zyv preset: Cover.
//
// The playing track's art, letterboxed over a wash averaged from the art
// itself; zoom walks from letterboxed to filled. The art is a flat dark
// plate when nothing plays or the track has none. Binding an image puts it
// on the region pass.
// @slot 0: bass
// @slot 1: glow
// @slot 2: dim
// @slot 3: zoom
// @asset art: @cover

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bass = params.signals[0].x;
    let glow = params.signals[0].y;
    let dim = params.signals[0].z;
    let zoom = clamp(params.signals[0].w, 0.0, 1.0);
    let dims = vec2<f32>(textureDimensions(art));
    let surface = max(params.resolution, vec2<f32>(1.0));
    let art_aspect = dims.x / max(dims.y, 1.0);
    let surface_aspect = surface.x / surface.y;
    let contain = select(vec2<f32>(1.0, surface_aspect / art_aspect),
                         vec2<f32>(art_aspect / surface_aspect, 1.0),
                         art_aspect < surface_aspect);
    let filled = contain / min(contain.x, contain.y);
    let size = mix(contain, filled, zoom);
    let local = (uv - vec2<f32>(0.5)) / size + vec2<f32>(0.5);
    let inside = step(0.0, local.x) * step(local.x, 1.0) * step(0.0, local.y) * step(local.y, 1.0);
    var wash = vec3<f32>(0.0);
    for (var i = 0; i < 4; i++) {
        for (var j = 0; j < 4; j++) {
            let at = (vec2<f32>(f32(i), f32(j)) + vec2<f32>(0.5)) / 4.0;
            wash += textureSampleLevel(art, samp, at, 0.0).rgb;
        }
    }
    wash = wash / 16.0 * (0.45 - 0.35 * dim);
    let picture = textureSample(art, samp, clamp(local, vec2<f32>(0.0), vec2<f32>(1.0))).rgb;
    let lit = picture * (1.0 + 0.35 * glow * bass);
    let rgb = mix(wash, lit, inside);
    return vec4<f32>(min(rgb, vec3<f32>(1.0)), 1.0);
}
)";

// The corner slot splits into quarters: from 0 bottom right, from 0.25 bottom left, from 0.5 top
// left, from 0.75 top right. The clamp to 0.999 keeps a slot of 1 in the last quarter instead of
// making a fifth. On a 600 by 400 surface at rest `side` is 0.22 * 400 = 88, so the card starts at
// (500, 300). `crop` takes the middle square of the art: at 200 by 100 it is (2, 1), and the card
// reads x from 0.25 to 0.75. The shadow sits 4 pixels lower and fades out over 10.
constexpr std::string_view kBadge = R"(// zyv preset: Badge.
//
// The cover as a small square card parked in a corner, placed in device
// pixels; the corner slot moves it a quarter turn at a time. Everything
// outside the card and its shadow is transparent.
// @overlay
// @slot 0: bass
// @slot 1: corner
// @slot 2: size
// @slot 3: fade
// @asset art: @cover

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bass = params.signals[0].x;
    let corner = i32(floor(clamp(params.signals[0].y, 0.0, 0.999) * 4.0));
    let res = max(params.resolution, vec2<f32>(1.0));
    let side = (0.22 + 0.3 * params.signals[0].z) * min(res.x, res.y) * (1.0 + 0.04 * bass);
    let margin = 12.0;
    var origin = vec2<f32>(res.x - margin - side, res.y - margin - side);
    switch corner {
        case 1: { origin = vec2<f32>(margin, res.y - margin - side); }
        case 2: { origin = vec2<f32>(margin, margin); }
        case 3: { origin = vec2<f32>(res.x - margin - side, margin); }
        default: {}
    }
    let p = uv * res;
    let local = (p - origin) / side;
    let inside = step(0.0, local.x) * step(local.x, 1.0) * step(0.0, local.y) * step(local.y, 1.0);
    let dims = vec2<f32>(textureDimensions(art));
    let crop = dims / max(min(dims.x, dims.y), 1.0);
    let at = (local - vec2<f32>(0.5)) / crop + vec2<f32>(0.5);
    let card = textureSample(art, samp, clamp(at, vec2<f32>(0.0), vec2<f32>(1.0)));
    let centre = origin + vec2<f32>(side * 0.5) + vec2<f32>(0.0, 4.0);
    let box = max(abs(p - centre) - vec2<f32>(side * 0.5), vec2<f32>(0.0));
    let shadow = 0.45 * (1.0 - smoothstep(0.0, 10.0, length(box)));
    let opacity = 1.0 - 0.8 * clamp(params.signals[0].w, 0.0, 1.0);
    let a = max(inside, shadow * (1.0 - inside)) * opacity;
    return vec4<f32>(card.rgb * inside * opacity, a);
}
)";

// On a surface whose shorter side is 400 the resting `radius` is 72 pixels. The primary button
// halves it to 36, the secondary doubles it to 144, and both together cancel out. `presence`
// multiplies the light, so at 0 only the even scrim is left: 0.2 with `shade` at 0, 0.7 at 1.
// Where light falls the scrim thins by the same amount, so the panel shows through the beam.
// `warmth` mixes from a bluish to an orange tint.
constexpr std::string_view kLamp = R"(// zyv preset: Lamp.
//
// A light that follows the cursor: `params.mouse` holds the pointer in the
// same device pixels as `resolution` and the buttons in z and w (primary
// focuses the beam, secondary spreads it), `user_meta[1].z` whether the
// cursor is there, so the lamp dims when it rests or leaves. Uniforms only.
// @overlay
// @slot 0: bass
// @slot 1: reach
// @slot 2: warmth
// @slot 3: shade

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bass = params.signals[0].x;
    let reach = params.signals[0].y;
    let warmth = params.signals[0].z;
    let shade = params.signals[0].w;
    let res = max(params.resolution, vec2<f32>(1.0));
    let presence = clamp(params.user_meta[1].z, 0.0, 1.0);
    let focus = clamp(params.mouse.z, 0.0, 1.0);
    let spread = clamp(params.mouse.w, 0.0, 1.0);
    let radius = (0.18 + 0.4 * reach) * min(res.x, res.y) * (1.0 - 0.5 * focus) * (1.0 + spread);
    let d = length(uv * res - params.mouse.xy) / radius;
    let light = exp(-d * d) * presence * (0.55 + 0.3 * bass + 0.3 * focus);
    let tint = mix(vec3<f32>(0.85, 0.92, 1.0), vec3<f32>(1.0, 0.72, 0.4), warmth);
    let scrim = (0.2 + 0.5 * shade) * (1.0 - light);
    return vec4<f32>(tint * light, scrim);
}
)";

// The bits of a corner's number choose its signs: 5 is binary 101 and gives (1, -1, 1). Setting
// one clear bit leads to a neighbouring corner, and skipping bits already set draws each of the 12
// edges once. Rotated corners keep |z| at or below 1.74, so the divisor `z + 4` stays positive; a
// smaller distance could divide by zero. `near` stays between about 0.49 and 1.51. `segment`
// guards against an edge seen end on, whose length is zero. Distances go back to pixels before the
// falloff, so line width does not grow with the panel.
constexpr std::string_view kCube = R"(// zyv preset: Cube.
//
// A wireframe cube tumbling in fake 3D: its eight corners are rotated and
// projected by hand, its twelve edges drawn as glow by their distance to
// the pixel, nearer edges brighter. Lines at alpha zero, so they add light
// to the panel under them; uniforms only.
// @overlay
// @slot 0: bass
// @slot 1: spin
// @slot 2: hue
// @slot 3: glow

fn corner(i: i32) -> vec3<f32> {
    return vec3<f32>(f32(i & 1), f32((i >> 1u) & 1), f32((i >> 2u) & 1)) * 2.0 - vec3<f32>(1.0);
}

fn tumble(p: vec3<f32>, a: f32, b: f32) -> vec3<f32> {
    let q = vec3<f32>(cos(a) * p.x + sin(a) * p.z, p.y, cos(a) * p.z - sin(a) * p.x);
    return vec3<f32>(q.x, cos(b) * q.y - sin(b) * q.z, sin(b) * q.y + cos(b) * q.z);
}

fn segment(p: vec2<f32>, a: vec2<f32>, b: vec2<f32>) -> f32 {
    let ab = b - a;
    let t = clamp(dot(p - a, ab) / max(dot(ab, ab), 0.000001), 0.0, 1.0);
    return length(p - a - ab * t);
}

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bass = params.signals[0].x;
    let spin = params.signals[0].y;
    let hue = params.signals[0].z;
    let glow = params.signals[0].w;
    let res = max(params.resolution, vec2<f32>(1.0));
    let unit = min(res.x, res.y);
    let p = (uv * res - res * 0.5) / unit;
    let a = params.time * (0.4 + 1.2 * spin);
    let b = params.time * (0.27 + 0.6 * spin) + 0.5;
    let size = 1.1 * (1.0 + 0.15 * bass);
    var light = 0.0;
    for (var i = 0; i < 8; i++) {
        for (var bit = 0u; bit < 3u; bit++) {
            let j = i | (1 << bit);
            if (j == i) { continue; }
            let pa = tumble(corner(i), a, b);
            let pb = tumble(corner(j), a, b);
            let sa = pa.xy / (pa.z + 4.0) * size;
            let sb = pb.xy / (pb.z + 4.0) * size;
            let near = 1.0 - 0.18 * (pa.z + pb.z);
            let d = segment(p, sa, sb) * unit;
            light += near * exp(-d * (0.6 - 0.4 * glow));
        }
    }
    let phase = hue + 0.03 * params.time;
    let colour = vec3<f32>(0.6) + 0.4 * cos(6.2831853 * (vec3<f32>(phase) + vec3<f32>(0.0, 0.33, 0.67)));
    return vec4<f32>(min(colour * light * 0.8, vec3<f32>(1.0)), 0.0);
}
)";

constexpr std::string_view kBloom = R"(// zyv preset: Bloom.
//
// The pass chain in miniature: the text above the first cut is a prelude
// both passes share, the glow pass renders the orbs at half size, and the
// out pass samples it back by its name, blurred, over the sharp scene.
// Chains always run on the region pass.
// @slot 0: bass
// @slot 1: pace
// @slot 2: hue
// @slot 3: lift

fn orbs(uv: vec2<f32>) -> vec3<f32> {
    let res = max(params.resolution, vec2<f32>(1.0));
    let aspect = res.x / res.y;
    let t = params.time * (0.3 + 0.9 * params.signals[0].y);
    var sum = vec3<f32>(0.0);
    for (var i = 0; i < 5; i++) {
        let k = f32(i);
        let centre = vec2<f32>(0.5) + 0.34 * vec2<f32>(sin(t * (0.5 + 0.13 * k) + k * 1.7),
                                                      cos(t * (0.37 + 0.11 * k) + k * 2.3));
        let d = length((uv - centre) * vec2<f32>(aspect, 1.0));
        let core = 1.0 - smoothstep(0.0, 0.05 + 0.04 * params.signals[0].x, d);
        let phase = params.signals[0].z + 0.17 * k;
        sum += core * (vec3<f32>(0.5) + 0.5 * cos(6.2831853 * (vec3<f32>(phase) + vec3<f32>(0.0, 0.33, 0.67))));
    }
    return sum;
}

// @pass glow: 0.5
fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    return vec4<f32>(min(orbs(uv), vec3<f32>(1.0)), 1.0);
}

// @pass out
fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let px = vec2<f32>(2.0) / max(params.resolution, vec2<f32>(1.0));
    var bloom = vec3<f32>(0.0);
    var weight = 0.0;
    for (var i = -3; i <= 3; i++) {
        for (var j = -3; j <= 3; j++) {
            let o = vec2<f32>(f32(i), f32(j));
            let w = exp(-dot(o, o) / 6.0);
            bloom += w * textureSample(glow, samp, uv + o * px * 2.0).rgb;
            weight += w;
        }
    }
    bloom = bloom / weight;
    let scene = min(orbs(uv), vec3<f32>(1.0)) * 0.7;
    let base = vec3<f32>(0.02, 0.02, 0.04);
    return vec4<f32>(min(base + scene + bloom * (0.9 + 1.2 * params.signals[0].w), vec3<f32>(1.0)), 1.0);
}
)";

// Dividing by 1 + 2 * `bend` maps the corners onto themselves, since `dot(p, p)` is 2 there. The
// middle of an edge reads further in: with `bend` at 0.08 it lands at 1.08 / 1.16, about 0.93 of
// the way out. The fringe grows with distance from the centre, red reading outward and blue
// inward. The `row` expression gives 0 for even rows and 1 for odd ones, so every second device
// row darkens, by 12 % at rest. The alpha comes from the unshifted middle sample.
constexpr std::string_view kTube = R"(// zyv preset: Tube.
//
// Replays the panel under it through a curved CRT face: `screen` (the
// composed frame inside its own rect) is read through a barrel warp scaled
// so the picture still fills the rect, with scanlines on device rows, a
// colour fringe and a dark rim. It never reads `prev`. The slots are the
// face's dimensions, each resting at a mild default; it reacts to music only
// when a signal is routed to them.
// @overlay
// @slot 0: bend
// @slot 1: lines
// @slot 2: fringe
// @slot 3: rim

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let bend = 0.08 + 0.4 * params.signals[0].x;
    let lines = 0.12 + 0.5 * params.signals[0].y;
    let fringe = 0.0015 + 0.01 * params.signals[0].z;
    let rim = 0.25 + 0.6 * params.signals[0].w;
    let p = uv * 2.0 - vec2<f32>(1.0);
    let warped = p * (1.0 + bend * dot(p, p)) / (1.0 + 2.0 * bend);
    let at = warped * 0.5 + vec2<f32>(0.5);
    let shift = (at - vec2<f32>(0.5)) * fringe;
    let red = textureSample(screen, samp, at + shift);
    let mid = textureSample(screen, samp, at);
    let blue = textureSample(screen, samp, at - shift);
    let row = floor(uv.y * params.resolution.y);
    let scan = 1.0 - lines * (row - 2.0 * floor(row * 0.5));
    let edge = max(abs(p.x), abs(p.y));
    let shade = 1.0 - rim * smoothstep(0.8, 1.0, edge);
    let rgb = vec3<f32>(red.r, mid.g, blue.b) * scan * shade;
    return vec4<f32>(rgb, mid.a);
}
)";

}  // namespace

// The views point at string literals, so they stay valid for the whole run. A row added here needs
// `kBuiltinShaderCount` raised with it, or the list does not compile.
const std::array<BuiltinShader, kBuiltinShaderCount> BUILTIN_SHADERS = {{
    {"Plasma", "shader-blurb-plasma", kPlasma},
    {"Trails", "shader-blurb-trails", kTrails},
    {"Sheen", "shader-blurb-sheen", kSheen},
    {"Shadow", "shader-blurb-shadow", kShadow},
    {"Cover", "shader-blurb-cover", kCover},
    {"Badge", "shader-blurb-badge", kBadge},
    {"Lamp", "shader-blurb-lamp", kLamp},
    {"Cube", "shader-blurb-cube", kCube},
    {"Bloom", "shader-blurb-bloom", kBloom},
    {"Tube", "shader-blurb-tube", kTube},
}};

// Compares the whole text and ignores only what `trim` takes off the ends. One changed character
// inside, even in a remark, makes it the user's own shader.
bool is_builtin_shader_source(std::string_view source) {
    const std::string_view trimmed = i18n::text::trim(source);
    for (const BuiltinShader& shader : BUILTIN_SHADERS)
        if (i18n::text::trim(shader.source) == trimmed) return true;
    return false;
}

// An empty or blank name falls back to the first eight characters of the source's digest. The
// digest is taken over the untrimmed source, so an added blank line can change the fallback name.
std::string shader_display_name(std::string_view name, std::string_view source) {
    const std::string_view trimmed = i18n::text::trim(name);
    if (!trimmed.empty()) return std::string(trimmed);
    return "shader-" + shader_source_digest(source).substr(0, 8);
}

// Accepts the bare word or a message that ends in ": unsupported", so "texture: unsupported"
// counts while "unsupported texture" does not. The length test must come first: for a message
// shorter than the tail the subtraction would wrap round and `substr` would throw.
bool is_unsupported_shader_error(std::string_view message) {
    constexpr std::string_view kWord = "unsupported";
    constexpr std::string_view kTail = ": unsupported";
    return message == kWord ||
           (message.size() >= kTail.size() && message.substr(message.size() - kTail.size()) == kTail);
}

}  // namespace zyv::panel_api
