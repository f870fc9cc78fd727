/*
 * Checks how a name becomes a pair of colours by recomputing the expected hue, saturation and
 * lightness from bits of the name's hash and comparing them with the colours converted back to
 * HSL. The alias is applied to the name as given and its result is lower-cased before hashing; an
 * empty result has no hash and leads to fixed fallback colours. The gradient angle is checked
 * apart from names, on hand-made seeds.
 */
#include "design/name_color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/palette.h"

namespace zyv::design {
namespace {

// Hue is a fraction of a full turn from 0 to 1, not degrees; saturation and lightness also run
// from 0 to 1.
struct Hsl {
    float h, s, l;
};

Hsl to_hsl(Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float l = (mx + mn) / 2.0f;
    const float d = mx - mn;
    // Greys leave here, since the divisions by d below would be by zero; their hue of 0 carries no
    // meaning.
    if (d == 0.0f) return {0.0f, 0.0f, l};
    const float s = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float h;
    // Adding 6 keeps hues just below red from going negative: red 1, green 0, blue 0.5 gives -0.5
    // + 6 = 5.5, a hue of about 0.917.
    if (mx == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2.0f;
    else
        h = (c.r - c.g) / d + 4.0f;
    return {h / 6.0f, s, l};
}

// Matches exact spellings only, so "HIP-HOP" passes through unchanged and joins the others just
// because lower-casing follows the alias.
std::string alias(std::string_view name) {
    if (name == "Hip Hop" || name == "hip-hop") return "Hip-Hop";
    return std::string(name);
}

TEST(NameColor, AliasAndCaseJoinNames) {
    for (bool light : {false, true}) {
        const auto a = name_color("Hip Hop", alias, light);
        const auto b = name_color("hip-hop", alias, light);
        const auto c = name_color("HIP-HOP", alias, light);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, c);
        // Full lower-casing, not just ASCII.
        EXPECT_EQ(name_color("ÉLECTRO", nullptr, light), name_color("électro", nullptr, light));
    }
    EXPECT_EQ(name_hash("Rock", nullptr), name_hash("rock", nullptr));
    EXPECT_NE(name_hash("Rock", nullptr), name_hash("Jazz", nullptr));
    EXPECT_NE(name_color("Rock", nullptr, false), name_color("Rock", nullptr, true));
}

TEST(NameColor, EmptyNameGetsFallbackColours) {
    EXPECT_FALSE(name_hash("", nullptr).has_value());
    EXPECT_EQ(name_hash_or_zero("", nullptr), 0u);
    // An alias that maps a name to nothing also has no hash.
    EXPECT_FALSE(name_hash("x", [](std::string_view) { return std::string(); }).has_value());
    const auto dark = name_color("", nullptr, false);
    // The base is 60, 60, 64 in bytes, so the companion checked below has red 60 + 17 = 77 and
    // blue 64 + 18 = 82.
    EXPECT_EQ(color_hex(dark.first), "#3c3c40");
    EXPECT_EQ(color_hex(name_base_color("", nullptr, true)), "#c8c8cc");
    // A quarter of the way towards #808088.
    EXPECT_NEAR(dark.second.r * 255.0f, 60.0f + 0.25f * (128.0f - 60.0f), 1e-3f);
    EXPECT_NEAR(dark.second.b * 255.0f, 64.0f + 0.25f * (136.0f - 64.0f), 1e-3f);
    EXPECT_EQ(dark.second.a, 1.0f);
}

TEST(NameColor, HashedColoursFollowHueSaturationAndLightnessRules) {
    const char* names[] = {"Rock", "Jazz", "Ambient", "Techno", "Folk", "電子", "Metal", "Soul"};
    for (bool light : {false, true}) {
        const float sat = light ? 0.52f : 0.42f;
        const float base_l = light ? 0.74f : 0.34f;
        for (const char* n : names) {
            const std::uint64_t h = *name_hash(n, nullptr);
            const auto [base, companion] = name_color(n, nullptr, light);
            EXPECT_EQ(base, name_base_color(n, nullptr, light));
            const Hsl hb = to_hsl(base);
            // Four hash bits give 0 to 15, which moves the lightness by -0.06 to +0.0525 around
            // the mode's base: 0.28 to 0.3925 in dark mode.
            const float expect_l = base_l + static_cast<float>((h >> 9) & 0xF) * 0.0075f - 0.06f;
            EXPECT_NEAR(hb.l, expect_l, 1e-4f) << n;
            EXPECT_NEAR(hb.s, sat, 1e-3f) << n;
            const float hue = static_cast<float>(h % 360) / 360.0f;
            // Hue wraps around, so the difference is folded into -0.5 to 0.5: 0.99 against 0.01
            // gives fmod(2.48, 1) - 0.5 = -0.02 and not 0.98. The 1.5 keeps the argument of fmod
            // positive.
            EXPECT_NEAR(std::fmod(hb.h - hue + 1.5f, 1.0f) - 0.5f, 0.0f, 1e-3f) << n;

            const Hsl hc = to_hsl(companion);
            EXPECT_NEAR(hc.s, sat, 1e-3f) << n;
            const float step = ((h >> 29) & 1) ? -0.07f : 0.07f;
            // The upper limit matters in light mode alone: four bits of 14 give 0.785, and a step
            // up would reach 0.855, which is cut to 0.85.
            EXPECT_NEAR(hc.l, std::clamp(expect_l + step, 0.15f, 0.85f), 1e-4f) << n;
            float offset = std::fmod(hc.h - hb.h + 1.5f, 1.0f) - 0.5f;
            // Six bits spread the distance from 0.07 to about 0.168 of a turn. That stays well
            // below half a turn, so the sign of the folded offset is the true direction, which bit
            // 23 decides.
            const float magnitude = static_cast<float>((h >> 17) & 0x3F) / 64.0f * 0.1f + 0.07f;
            EXPECT_NEAR(std::abs(offset), magnitude, 1e-3f) << n;
            EXPECT_EQ(offset < 0.0f, ((h >> 23) & 1) == 1) << n;
        }
    }
}

TEST(NameColor, HslConversionOfPrimaries) {
    struct Case {
        float h, s, l;
        std::string_view hex;
    };
    // With no saturation the hue has no effect, and a lightness of 0.25 gives 63.75, rounded to
    // hex 40. The last case goes beyond the range in saturation and lightness and must come out
    // white.
    const Case cases[] = {
        {0.0f, 1.0f, 0.5f, "#ff0000"},        {1.0f / 3.0f, 1.0f, 0.5f, "#00ff00"},
        {2.0f / 3.0f, 1.0f, 0.5f, "#0000ff"}, {0.5f, 0.0f, 0.25f, "#404040"},
        {0.1f, 2.0f, 1.5f, "#ffffff"},
    };
    for (const auto& c : cases) EXPECT_EQ(color_hex(color_from_hsl(c.h, c.s, c.l, 1.0f)), c.hex);
}

// The angle takes the seed's top 19 bits alone, in whole degrees below 360.
TEST(NameColor, GradientAngleFromTheSeedsTopBits) {
    struct Case {
        std::uint64_t seed;
        int degrees;
    };
    // A shift by 45 leaves 19 of the 64 bits. Filling the lower 45 bits keeps 17 at 17, 400 wraps
    // to 40, and all bits set gives 524287 % 360 = 127.
    const Case cases[] = {{0, 0},
                          {17ull << 45, 17},
                          {(17ull << 45) | ((1ull << 45) - 1), 17},
                          {400ull << 45, 40},
                          {~0ull, int(((1ull << 19) - 1) % 360)}};
    for (const auto& c : cases) EXPECT_EQ(name_gradient_angle(c.seed), c.degrees) << c.seed;
}

}  // namespace
}  // namespace zyv::design
