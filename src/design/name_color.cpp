/*
 * Derives stable colours from names: the name goes through the optional alias and lower-casing, is
 * hashed, and separate parts of the hash choose hue, lightness and the companion colour. The same
 * name thus gets the same colours on every call, and its hue does not depend on light or dark
 * mode. Names that end up empty have no hash and get a fixed grey pair.
 */
#include "design/name_color.h"

#include <algorithm>
#include <cmath>

#include "base/hash.h"
#include "design/icu_case.h"

namespace zyv::design {
namespace {

// The finishing step of SplitMix64. It spreads each input bit over the whole word, which matters
// because callers cut small bit fields out of the result.
std::uint64_t splitmix64_mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float hue_to_channel(float p, float q, float t) {
    // The caller shifts a hue in 0..1 by at most a third, so one wrap brings it back into range.
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

struct Tone {
    float saturation;
    float base_lightness;
};

Tone tone(bool light) {
    return light ? Tone{0.52f, 0.74f} : Tone{0.42f, 0.34f};
}

float base_hue(std::uint64_t h) {
    return static_cast<float>(h % 360) / 360.0f;
}

// Lightness before the clamp; the companion offsets from this value.
float raw_lightness(std::uint64_t h, bool light) {
    // Four hash bits move the lightness by -0.06 to +0.0525 around the tone's base: 0.68 to 0.7925
    // in light mode, 0.28 to 0.3925 in dark.
    return tone(light).base_lightness + static_cast<float>((h >> 9) & 0xF) * 0.0625f * 0.12f -
           0.06f;
}

Color fallback_color(bool light) {
    return light ? rgb_hex(0xC8C8CC) : rgb_hex(0x3C3C40);
}

}  // namespace

std::optional<std::uint64_t> name_hash(std::string_view name, const GenreAlias& alias) {
    // Aliasing comes before lower-casing, so the alias sees the name as given and its answer is
    // case-folded too.
    const std::string canonical = alias ? alias(name) : std::string(name);
    const std::string lower = icu::to_lower(canonical);
    if (lower.empty()) return std::nullopt;
    return splitmix64_mix(base::fnv1a64(lower));
}

std::uint64_t name_hash_or_zero(std::string_view name, const GenreAlias& alias) {
    return name_hash(name, alias).value_or(0);
}

Color color_from_hsl(float hue, float saturation, float lightness, float alpha) {
    const float h = std::clamp(hue, 0.0f, 1.0f);
    const float s = std::clamp(saturation, 0.0f, 1.0f);
    const float l = std::clamp(lightness, 0.0f, 1.0f);
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    if (s == 0.0f) return Color{l, l, l, a};
    // Hue 0, saturation 1 and lightness 0.5 give q = 1 and p = 0, which comes out as pure red.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return Color{hue_to_channel(p, q, h + 1.0f / 3.0f), hue_to_channel(p, q, h),
                 hue_to_channel(p, q, h - 1.0f / 3.0f), a};
}

Color name_base_color(std::string_view name, const GenreAlias& alias, bool light) {
    const auto h = name_hash(name, alias);
    if (!h) return fallback_color(light);
    const float l = std::clamp(raw_lightness(*h, light), 0.15f, 0.85f);
    return color_from_hsl(base_hue(*h), tone(light).saturation, l, 1.0f);
}

int name_gradient_angle(std::uint64_t seed) {
    // The shift leaves the top 19 bits, reduced to 0..359 degrees; a seed of 0 gives angle 0.
    return int((seed >> 45) % 360);
}

std::pair<Color, Color> name_color(std::string_view name, const GenreAlias& alias, bool light) {
    const auto h = name_hash(name, alias);
    if (!h) {
        const Color base = fallback_color(light);
        const Color grey = rgb_hex(0x808088);
        // Moves a quarter of the way to the grey: in dark mode red goes from 60 to 77 of 255.
        auto mix = [](float a, float b) { return a + 0.25f * (b - a); };
        return {base, Color{mix(base.r, grey.r), mix(base.g, grey.g), mix(base.b, grey.b),
                            mix(base.a, grey.a)}};
    }
    const float hue = base_hue(*h);
    const float raw = raw_lightness(*h, light);
    const Color base =
        color_from_hsl(hue, tone(light).saturation, std::clamp(raw, 0.15f, 0.85f), 1.0f);

    // Six bits give a hue distance from 0.07 to about 0.168 of the circle, and the next bit its
    // direction.
    float offset = static_cast<float>((*h >> 17) & 0x3F) / 64.0f * 0.1f + 0.07f;
    if ((*h >> 23) & 1) offset = -offset;
    float hue2 = hue + offset;
    // Wraps in both directions: 1.05 becomes 0.05 and -0.07 becomes 0.93. Without it
    // color_from_hsl would clamp the hue to an end of the range.
    hue2 -= std::floor(hue2);
    // In light mode the raw value plus 0.07 can reach 0.8625, where the clamp cuts it to 0.85.
    const float l2 = std::clamp(raw + (((*h >> 29) & 1) ? -0.07f : 0.07f), 0.15f, 0.85f);
    return {base, color_from_hsl(hue2, tone(light).saturation, l2, 1.0f)};
}

}  // namespace zyv::design
