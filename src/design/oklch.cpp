/*
 * Converts colours between encoded sRGB and OKLCH, and uses that to build the opposite mode's
 * palette. A colour passes through linear light and OKLab to reach its polar form; the way back
 * reverses those steps and searches for a smaller chroma when the result does not fit sRGB. The
 * palette step first decides which built-in palette the input belongs to, then carries each
 * token's offset from it over to the other built-in. No state is kept between calls.
 */
#include "design/oklch.h"

#include <algorithm>
#include <cmath>

namespace zyv::design {
namespace {

float srgb_to_linear(float v) {
    // The straight segment also takes negative input, which would give NaN if raised to the power
    // 2.4.
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float linear_to_srgb(float v) {
    return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

struct Linear {
    float r, g, b;
};

Linear linear_from_oklab(float l, float a, float b) {
    const float l_ = l + 0.3963377774f * a + 0.2158037573f * b;
    const float m_ = l - 0.1055613458f * a - 0.0638541728f * b;
    const float s_ = l - 0.0894841775f * a - 1.2914855480f * b;
    const float lc = l_ * l_ * l_, mc = m_ * m_ * m_, sc = s_ * s_ * s_;
    return Linear{4.0767416621f * lc - 3.3077115913f * mc + 0.2309699292f * sc,
                  -1.2684380046f * lc + 2.6097574011f * mc - 0.3413193965f * sc,
                  -0.0041960863f * lc - 0.7034186147f * mc + 1.7076147010f * sc};
}

bool in_gamut(const Linear& c) {
    // The tolerance absorbs rounding in the matrices: a channel that comes back as 1.00005 still
    // counts as inside and does not start the chroma search. The encoder clamps such an overshoot.
    auto ok = [](float v) { return v >= -0.0001f && v <= 1.0001f; };
    return ok(c.r) && ok(c.g) && ok(c.b);
}

Linear linear_from_oklch(float l, float c, float h) {
    return linear_from_oklab(l, c * std::cos(h), c * std::sin(h));
}

// Mean lightness of the ten surface tokens (bg_root .. bg_control_hover).
float surface_lightness(const Palette& p) {
    const auto& tokens = color_tokens();
    float sum = 0.0f;
    int n = 0;
    for (const auto& t : tokens) {
        if (t.group != "Surfaces") continue;
        sum += oklch_from_color(t.get(p)).l;
        ++n;
    }
    return sum / static_cast<float>(n);
}

}  // namespace

Oklch oklch_from_color(Color color) {
    const float r = srgb_to_linear(color.r), g = srgb_to_linear(color.g),
                b = srgb_to_linear(color.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    const float lab_l = 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s;
    const float lab_a = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
    const float lab_b = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
    return Oklch{lab_l, std::sqrt(lab_a * lab_a + lab_b * lab_b), std::atan2(lab_b, lab_a)};
}

Color color_from_oklch(float l, float c, float h, float alpha) {
    Linear lin = linear_from_oklch(l, c, h);
    if (!in_gamut(lin)) {
        float lo = 0.0f, hi = c;
        // Zero chroma is a grey, the result if no probe fits. `best` always belongs to `lo`, and
        // twelve halvings leave a gap of c / 4096, about 0.0001 for a chroma of 0.4.
        Linear best = linear_from_oklch(l, 0.0f, h);
        for (int step = 0; step < 12; ++step) {
            const float mid = (lo + hi) * 0.5f;
            const Linear probe = linear_from_oklch(l, mid, h);
            if (in_gamut(probe)) {
                lo = mid;
                best = probe;
            } else {
                hi = mid;
            }
        }
        lin = best;
    }
    auto encode = [](float v) { return linear_to_srgb(std::clamp(v, 0.0f, 1.0f)); };
    return Color{encode(lin.r), encode(lin.g), encode(lin.b), alpha};
}

Palette derive_palette(const Palette& palette) {
    const Palette dark = dark_palette();
    const Palette light = light_palette();
    const float mid = (surface_lightness(dark) + surface_lightness(light)) * 0.5f;
    const float mean = surface_lightness(palette);
    // A NaN mean counts as light; a mean exactly at the midpoint counts as dark.
    const bool is_light = std::isnan(mean) || mean > mid;
    const Palette& same = is_light ? light : dark;
    const Palette& other = is_light ? dark : light;

    Palette out = other;
    for (const auto& t : color_tokens()) {
        const Color pc = t.get(palette);
        const Oklch p = oklch_from_color(pc);
        const Oklch s = oklch_from_color(t.get(same));
        const Oklch o = oklch_from_color(t.get(other));
        float chroma = std::max(o.c + (p.c - s.c), 0.0f);
        // std::max returns its first argument when that is NaN, so the floor above does not catch
        // it.
        if (std::isnan(chroma)) chroma = 0.0f;
        // With lightness 0.30 against 0.25 in its own built-in and 0.90 in the other, the token
        // gets 0.95; an offset of 0.20 would give 1.10 and is cut to 1. The hue sum may leave the
        // atan2 range, which sine and cosine accept.
        t.set(out, color_from_oklch(std::clamp(o.l + (p.l - s.l), 0.0f, 1.0f), chroma,
                                    o.h + (p.h - s.h), pc.a));
    }
    return out;
}

}  // namespace zyv::design
