/*
 * Checks the conversion between colours and OKLCH in both directions, then the derivation of a
 * dark palette from a light one and the reverse, which is expected to carry lightness and hue
 * changes over. Hues are in radians and may lie outside one turn, so they are compared through
 * std::remainder. Requests outside the displayable range must lose chroma while keeping lightness
 * and hue.
 */
#include "design/oklch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zyv::design {
namespace {

// Alpha is compared exactly, because the conversions pass it through without arithmetic; only the
// colour channels get a tolerance.
void expect_close(Color a, Color b, float tolerance, std::string_view what) {
    EXPECT_NEAR(a.r, b.r, tolerance) << what;
    EXPECT_NEAR(a.g, b.g, tolerance) << what;
    EXPECT_NEAR(a.b, b.b, tolerance) << what;
    EXPECT_EQ(a.a, b.a) << what;
}

TEST(Oklch, KnownValues) {
    // Reference values of the OKLab definition.
    const Oklch white = oklch_from_color(rgb_hex(0xFFFFFF));
    EXPECT_NEAR(white.l, 1.0f, 1e-4f);
    EXPECT_NEAR(white.c, 0.0f, 1e-4f);
    const Oklch red = oklch_from_color(rgb_hex(0xFF0000));
    EXPECT_NEAR(red.l, 0.62796f, 1e-4f);
    EXPECT_NEAR(red.c, 0.25768f, 1e-4f);
    EXPECT_NEAR(red.h, 29.2339f * std::numbers::pi_v<float> / 180.0f, 1e-3f);
    const Oklch grey = oklch_from_color(rgb_hex(0x808080));
    // Grey has almost no chroma, which makes its hue meaningless, so hue is left unchecked here
    // and for white.
    EXPECT_LT(grey.c, 1e-4f);
}

TEST(Oklch, RoundTripOfInGamutColours) {
    const Color colours[] = {rgb_hex(0xFFB300),
                             rgb_hex(0x121212),
                             rgb_hex(0x1F1F1F),
                             rgb_hex(0x00FF00),
                             rgb_hex(0x0000FF),
                             rgb_hex(0xEDEDED),
                             Color{0.3f, 0.6f, 0.9f, 0.4f},
                             rgb_hex(0x000000)};
    for (const Color c : colours) {
        const Oklch o = oklch_from_color(c);
        expect_close(color_from_oklch(o.l, o.c, o.h, c.a), c, 2e-4f, color_hex(c));
    }
}

TEST(Oklch, OutOfGamutRequestKeepsLightnessAndHue) {
    // The last two hues lie outside 0 to 2 pi on purpose: 7.0 must act like about 0.717.
    for (float hue : {0.0f, 1.0f, 2.0f, 3.0f, -2.5f, 7.0f}) {
        const Color c = color_from_oklch(0.7f, 0.4f, hue, 0.8f);
        for (float v : {c.r, c.g, c.b}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
        EXPECT_EQ(c.a, 0.8f);
        const Oklch back = oklch_from_color(c);
        EXPECT_NEAR(back.l, 0.7f, 2e-3f) << hue;
        // A chroma of 0.4 cannot be shown at this lightness for these hues, so some of it must
        // have been given up.
        EXPECT_LT(back.c, 0.4f);
        // Takes the difference to the nearest whole turn, so a hue read back as 0.717 matches the
        // 7.0 asked for.
        EXPECT_NEAR(std::remainder(back.h - hue, 2.0f * std::numbers::pi_v<float>), 0.0f, 0.02f)
            << hue;
        // The bisection leaves at most 0.4 / 2^12 of chroma unused: slightly more
        // chroma than found is already outside the gamut.
        const Color more = color_from_oklch(0.7f, back.c + 0.4f / 2048.0f, hue, 1.0f);
        const Oklch more_back = oklch_from_color(more);
        // The extra 0.4 / 2048 is twice what the bisection may leave unused, so the request must
        // be cut again and come back with less chroma than asked.
        EXPECT_LT(more_back.c, back.c + 0.4f / 2048.0f - 1e-5f) << hue;
    }
}

TEST(Oklch, BuiltInPalettesDeriveEachOther) {
    const Palette dark = dark_palette(), light = light_palette();
    // No mode is passed: derive_palette is given a dark or a light palette and returns its
    // counterpart.
    const Palette from_dark = derive_palette(dark);
    const Palette from_light = derive_palette(light);
    for (const auto& t : color_tokens()) {
        expect_close(t.get(from_dark), t.get(light), 1.0f / 255.0f, t.name);
        expect_close(t.get(from_light), t.get(dark), 1.0f / 255.0f, t.name);
    }
}

TEST(Oklch, HueShiftCarriesToTheOtherMode) {
    Palette dark = dark_palette();
    const Oklch accent = oklch_from_color(dark.accent);
    const float shift = 0.6f;  // towards green
    dark.accent = color_from_oklch(accent.l, accent.c * 0.5f, accent.h + shift, 1.0f);
    // Read back from the finished colour, so that if the request was cut to fit, the expected
    // values below use the hue and lightness it really has.
    const Oklch shifted = oklch_from_color(dark.accent);
    const Palette light = derive_palette(dark);
    const Oklch got = oklch_from_color(light.accent);
    const Oklch base = oklch_from_color(light_palette().accent);
    // The light accent keeps its own built-in hue and adds the turn made in the dark one; it does
    // not take over the dark hue itself. Lightness below follows the same rule.
    EXPECT_NEAR(
        std::remainder(got.h - base.h - (shifted.h - accent.h), 2.0f * std::numbers::pi_v<float>),
        0.0f, 0.02f);
    EXPECT_NEAR(got.l, base.l + (shifted.l - accent.l), 2e-3f);
    // Other tokens stay at the light built-ins.
    expect_close(light.bg_root, light_palette().bg_root, 1.0f / 255.0f, "bg_root");
}

TEST(Oklch, AlphaOfTheSourceTokenIsKept) {
    Palette dark = dark_palette();
    // The built-in border has another alpha to fall back on, so a quarter can only come from the
    // source palette.
    dark.border.a = 0.25f;
    EXPECT_EQ(derive_palette(dark).border.a, 0.25f);
}

}  // namespace
}  // namespace zyv::design
