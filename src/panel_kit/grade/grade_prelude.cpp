// The grading prelude, WGSL. Slots are read from `params.signals`, four to a
// vector: [0].y tint hue, [0].z tint amount, [0].w mode, [1].xyz background,
// [1].w light flag, [2].xyz accent, [2].w hue, [3].x chroma. Names keep
// clear of the GLSL words the translated code may not use.
#include "panel_kit/grade/grade_theme.h"

namespace zyv::panel_kit {
namespace {

// Cube roots go through sign and abs because pow is not defined for a negative base. fit_gamut
// keeps lightness and hue and halves the chroma range five times, so a chroma of 0.32 is settled
// to within 0.01; if no trial fits, the result is grey. fold_hue picks the shorter way round: 6
// rad becomes about -0.283. cover_grade runs from `low` at lightness 0 through `peak` at 0.5 to
// `top` at 1, and lets a colourful pixel keep up to a quarter of its own hue difference. grade
// compares the mode at half steps since it arrives as a float.
constexpr std::string_view kPrelude = R"wgsl(fn linear_to_oklab(c: vec3<f32>) -> vec3<f32> {
    let l = 0.4122214708 * c.x + 0.5363325363 * c.y + 0.0514459929 * c.z;
    let m = 0.2119034982 * c.x + 0.6806995451 * c.y + 0.1073969566 * c.z;
    let s = 0.0883024619 * c.x + 0.2817188376 * c.y + 0.6299787005 * c.z;
    let lc = sign(l) * pow(abs(l), 1.0 / 3.0);
    let mc = sign(m) * pow(abs(m), 1.0 / 3.0);
    let sc = sign(s) * pow(abs(s), 1.0 / 3.0);
    return vec3<f32>(
        0.2104542553 * lc + 0.7936177850 * mc - 0.0040720468 * sc,
        1.9779984951 * lc - 2.4285922050 * mc + 0.4505937099 * sc,
        0.0259040371 * lc + 0.7827717662 * mc - 0.8086757660 * sc);
}

fn oklab_to_linear(lab: vec3<f32>) -> vec3<f32> {
    let lc = lab.x + 0.3963377774 * lab.y + 0.2158037573 * lab.z;
    let mc = lab.x - 0.1055613458 * lab.y - 0.0638541728 * lab.z;
    let sc = lab.x - 0.0894841775 * lab.y - 1.2914855480 * lab.z;
    let l = lc * lc * lc;
    let m = mc * mc * mc;
    let s = sc * sc * sc;
    return vec3<f32>(
        4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
        -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s);
}

fn in_gamut(c: vec3<f32>) -> bool {
    return all(c >= vec3<f32>(-0.0001)) && all(c <= vec3<f32>(1.0001));
}

fn fit_gamut(lab: vec3<f32>) -> vec3<f32> {
    let direct = oklab_to_linear(lab);
    if (in_gamut(direct)) {
        return clamp(direct, vec3<f32>(0.0), vec3<f32>(1.0));
    }
    let chroma = length(lab.yz);
    var dir = vec2<f32>(0.0, 0.0);
    if (chroma > 0.0001) {
        dir = lab.yz / chroma;
    }
    var lo = 0.0;
    var hi = chroma;
    var best = 0.0;
    for (var i = 0; i < 5; i = i + 1) {
        let mid = 0.5 * (lo + hi);
        if (in_gamut(oklab_to_linear(vec3<f32>(lab.x, dir * mid)))) {
            best = mid;
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return clamp(oklab_to_linear(vec3<f32>(lab.x, dir * best)), vec3<f32>(0.0), vec3<f32>(1.0));
}

fn fold_hue(d: f32) -> f32 {
    return d - 6.2831853 * round(d / 6.2831853);
}

fn oklch(lightness: f32, chroma: f32, hue: f32) -> vec3<f32> {
    return vec3<f32>(lightness, chroma * cos(hue), chroma * sin(hue));
}

fn turn_hue(rgb: vec3<f32>, hue: f32, amount: f32) -> vec3<f32> {
    if (amount <= 0.0) {
        return rgb;
    }
    let lab = linear_to_oklab(rgb);
    let chroma = length(lab.yz);
    if (chroma <= 0.0001) {
        return rgb;
    }
    let own = atan2(lab.z, lab.y);
    return fit_gamut(oklch(lab.x, chroma, own + fold_hue(hue - own) * amount));
}

fn cover_grade(lab: vec3<f32>, low: vec3<f32>, top_lightness: f32, hue: f32, chroma: f32) -> vec3<f32> {
    let t = clamp(lab.x, 0.0, 1.0);
    let peak = oklch(mix(low.x, top_lightness, 0.5), chroma, hue);
    let top = oklch(top_lightness, chroma, hue);
    var ramp = mix(peak, top, 2.0 * t - 1.0);
    if (t < 0.5) {
        ramp = mix(low, peak, 2.0 * t);
    }
    let own = length(lab.yz);
    let spread = 0.25 * smoothstep(0.0, 0.05, own);
    let turned = hue + fold_hue(atan2(lab.z, lab.y) - hue) * spread;
    return fit_gamut(oklch(ramp.x, max(length(ramp.yz), own), turned));
}

fn grade(rgb: vec3<f32>) -> vec3<f32> {
    let mode = params.signals[0].w;
    let light = params.signals[1].w;
    let lab = linear_to_oklab(rgb);
    var graded = rgb;
    if (mode >= 1.5) {
        let low = linear_to_oklab(params.signals[1].xyz);
        let high = linear_to_oklab(params.signals[2].xyz);
        let chroma = params.signals[3].x;
        if (mode >= 2.5 && chroma > 0.0) {
            graded = cover_grade(lab, low, high.x, params.signals[2].w, chroma);
        } else {
            graded = fit_gamut(mix(low, high, clamp(lab.x, 0.0, 1.0)));
        }
    } else if (mode >= 0.5 && light > 0.5) {
        graded = fit_gamut(vec3<f32>(1.0 - lab.x, lab.y, lab.z));
    }
    return turn_hue(graded, params.signals[0].y, clamp(params.signals[0].z, 0.0, 1.0));
}
)wgsl";

}  // namespace

// The view points at a constant with static storage, so callers may keep it for the life of the
// program.
std::string_view grade_prelude() {
    return kPrelude;
}

}  // namespace zyv::panel_kit
