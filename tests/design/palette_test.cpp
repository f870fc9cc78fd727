/*
 * Checks the palette's table of colour tokens, the parsing and printing of hex colours, the
 * overrides that lay a map of token names and hex values over a base palette, and the choice of
 * readable inks. The token table ties these together: its getters and setters let the tests walk
 * through all the fields, and its names are the keys of an override map. Most cases compare
 * colours as hex strings, which hides differences smaller than a byte and leaves out alpha.
 */
#include "design/palette.h"
#include "design/contrast_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zyv::design {
namespace {

TEST(Palette, TokenTableHasTwentyFiveDistinctNamesInGroups) {
    const auto& tokens = color_tokens();
    std::set<std::string_view> names;
    // The set drops duplicates, so a repeated name would show up as a smaller count.
    for (const auto& t : tokens) names.insert(t.name);
    EXPECT_EQ(names.size(), 25u);
    // The lookups by index pin the order of the table at a few places, so moving a token fails
    // here even when the names stay distinct.
    EXPECT_EQ(tokens[0].name, "accent");
    EXPECT_EQ(tokens[5].label, "Bright text");
    EXPECT_EQ(tokens[7].name, "bg_root");
    EXPECT_EQ(tokens[16].name, "bg_control_hover");
    EXPECT_EQ(tokens[24].name, "gridline");
    int surfaces = 0;
    for (const auto& t : tokens) surfaces += t.group == "Surfaces";
    EXPECT_EQ(surfaces, 10);
}

TEST(Palette, SettersAndGettersReachTheirOwnFieldOnly) {
    const auto& tokens = color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Starts from a fresh palette for each token, so a field written by an earlier setter
        // cannot hide a wrong one.
        Palette p = dark_palette();
        // Red, green and blue differ, so swapped channels are noticed, and the values are exact in
        // binary, which allows comparing with equality.
        const Color marker{0.25f, 0.5f, 0.75f, 0.5f};
        tokens[i].set(p, marker);
        for (std::size_t j = 0; j < tokens.size(); ++j) {
            if (i == j)
                EXPECT_EQ(tokens[j].get(p), marker) << tokens[i].name;
            else
                EXPECT_EQ(tokens[j].get(p), tokens[j].get(dark_palette())) << tokens[i].name;
        }
    }
}

TEST(Palette, BuiltInValues) {
    EXPECT_EQ(color_hex(dark_palette().accent), "#ffb300");
    EXPECT_EQ(color_hex(light_palette().highlight), "#1f1f1f");
    EXPECT_EQ(color_hex(dark_palette().highlight), "#facc15");
    EXPECT_EQ(dark_palette().bg_header, dark_palette().bg_elevated);
    EXPECT_EQ(light_palette().bg_header, light_palette().bg_elevated);
    EXPECT_EQ(color_hex(light_palette().gridline), "#919191");
    EXPECT_EQ(dark_palette().text.a, 1.0f);
}

TEST(Palette, ParseHexColor) {
    struct Case {
        std::string_view text;
        std::optional<std::string> hex;
    };
    // Outer white space, including the Unicode kinds, and any leading # signs are dropped, and
    // exactly six characters must remain. A plus counts as one of the six and as a sign, so
    // "+abcde" reads as abcde and prints with a zero in front; a minus is refused.
    const Case cases[] = {
        {"#ff8800", "#ff8800"},
        {"ff8800", "#ff8800"},
        {"##FF8800", "#ff8800"},
        {"  #ff8800\t", "#ff8800"},
        {"\u3000#ff8800\u00a0", "#ff8800"},
        {"+abcde", "#0abcde"},
        {"#+abcde", "#0abcde"},
        {"#fff", std::nullopt},
        {"#ff88001", std::nullopt},
        {"#ff88g0", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"-abcde", std::nullopt},
        {"+-abcd", std::nullopt},
        {"ff 880", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_hex_color(c.text);
        // Has to stop the test on a mismatch, because c.hex is dereferenced below on the strength
        // of parsed alone.
        ASSERT_EQ(parsed.has_value(), c.hex.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(color_hex(*parsed), *c.hex) << c.text;
            EXPECT_EQ(parsed->a, 1.0f);
        }
    }
}

TEST(Palette, ColorHexRoundsAndClamps) {
    struct Case {
        Color color;
        std::string_view hex;
    };
    // Channels are clamped, then rounded: 0.5 gives 127.5 and so 80 in hex, 0.999 gives 254.7 and
    // so ff. NaN counts as 0, and alpha does not appear in the text.
    const Case cases[] = {
        {{1.2f, -0.1f, 0.5f, 1.0f}, "#ff0080"},
        {{0.0f, 1.0f, 0.2f, 0.3f}, "#00ff33"},
        {{NAN, 0.999f, 0.001f, 1.0f}, "#00ff00"},
    };
    for (const auto& c : cases) EXPECT_EQ(color_hex(c.color), c.hex);
}

TEST(Palette, TokenGetterTrimsButMatchesExactly) {
    // Blanks around the name are ignored, but case is not: "Accent" below finds nothing although
    // "accent" is a token.
    const auto getter = token_getter(" text ");
    ASSERT_TRUE(getter.has_value());
    EXPECT_EQ((*getter)(light_palette()), light_palette().text);
    EXPECT_FALSE(token_getter("Text").has_value());
    EXPECT_FALSE(token_getter("Accent").has_value());
    EXPECT_FALSE(token_getter("").has_value());
}

TEST(Palette, OverridesWithHeaderFallback) {
    const Palette base = dark_palette();
    {
        // With no bg_header key in the map, the header follows the overridden bg_elevated.
        const Palette p = apply_color_overrides(base, {{"bg_elevated", "#102030"}});
        EXPECT_EQ(color_hex(p.bg_elevated), "#102030");
        EXPECT_EQ(color_hex(p.bg_header), "#102030");
    }
    {
        // A bg_header key that is present but unreadable still switches the fallback off: the
        // header keeps the base colour and does not follow bg_elevated.
        const Palette p =
            apply_color_overrides(base, {{"bg_elevated", "#102030"}, {"bg_header", "nope"}});
        EXPECT_EQ(color_hex(p.bg_elevated), "#102030");
        EXPECT_EQ(p.bg_header, base.bg_header);
    }
    {
        const Palette p =
            apply_color_overrides(base, {{"bg_elevated", "#102030"}, {"bg_header", "#405060"}});
        EXPECT_EQ(color_hex(p.bg_header), "#405060");
    }
    {
        // Labels, unknown keys, links and bad values leave the palette as it is.
        const Palette p = apply_color_overrides(
            base,
            {{"Accent", "#000000"}, {"other", "#000000"}, {"text", "accent"}, {"border", ""}});
        EXPECT_EQ(p, base);
    }
    EXPECT_EQ(color_hex(palette_from_overrides({{"accent", "010203"}}).accent), "#010203");
    // An empty map shows the base that palette_from_overrides builds on: the dark palette.
    EXPECT_EQ(palette_from_overrides({}), dark_palette());
}

TEST(Palette, MapRoundTrip) {
    Palette p = light_palette();
    // These channels fall between byte steps, so going through hex has to round them.
    p.accent = Color{0.123f, 0.456f, 0.789f, 1.0f};
    p.text_faint = Color{0.001f, 0.5f, 0.999f, 1.0f};
    const OverrideMap map = palette_to_map(p);
    EXPECT_EQ(map.size(), 25u);
    // The map names all 25 tokens, so either base must give the same result, with nothing of the
    // base left over.
    for (const Palette& base : {dark_palette(), light_palette()}) {
        const Palette back = apply_color_overrides(base, map);
        // Exact equality holds here because the values were already rounded to bytes on the first
        // pass; a second pass must not move them.
        EXPECT_EQ(palette_to_map(back), map);
        for (const auto& t : color_tokens()) {
            // Rounding to a byte is off by at most half a step, 0.5 / 255 or about 0.002; the 1e-6
            // allows for float error.
            EXPECT_NEAR(t.get(back).r, t.get(p).r, 0.5f / 255.0f + 1e-6f) << t.name;
            EXPECT_NEAR(t.get(back).g, t.get(p).g, 0.5f / 255.0f + 1e-6f) << t.name;
            EXPECT_NEAR(t.get(back).b, t.get(p).b, 0.5f / 255.0f + 1e-6f) << t.name;
        }
    }
}

TEST(Palette, ReadableTextOn) {
    struct Case {
        Color background;
        std::string_view ink;
    };
    // For a grey the luma equals its channel value, so the last two cases put the split between
    // 0.55 and 0.56: dark ink above it, light ink otherwise.
    const Case cases[] = {
        {rgb_hex(0xFFFFFF), "#1c1c1e"},
        {rgb_hex(0x000000), "#f3f3f5"},
        {rgb_hex(0xFFB300), "#1c1c1e"},  // luma about 0.74 on encoded channels
        {rgb_hex(0x0000FF), "#f3f3f5"},
        {Color{0.55f, 0.55f, 0.55f, 1.0f}, "#f3f3f5"},  // not above the threshold
        {Color{0.56f, 0.56f, 0.56f, 1.0f}, "#1c1c1e"},
    };
    for (const auto& c : cases) EXPECT_EQ(color_hex(readable_text_on(c.background)), c.ink);
    // By contrast with the colour as drawn: the accents and the faint points
    // read best in dark ink, though the light accent's luma is under the split.
    const struct {
        Color background, under;
        std::string_view ink;
    } best[] = {
        {rgb_hex(0xFFB300), rgb_hex(0x2A2A2A), "#1c1c1e"},
        {rgb_hex(0xB07D00), rgb_hex(0xD5D5D5), "#1c1c1e"},
        {Color{0xB0 / 255.0f, 0x7D / 255.0f, 0.0f, 102 / 255.0f}, rgb_hex(0xD5D5D5), "#1c1c1e"},
        {Color{1.0f, 1.0f, 1.0f, 0.0f}, rgb_hex(0x000000), "#f3f3f5"},  // only the under shows
        {rgb_hex(0x7C3AED), rgb_hex(0xFFFFFF), "#f3f3f5"},
        {rgb_hex(0x000000), rgb_hex(0xFFFFFF), "#f3f3f5"},
    };
    for (const auto& c : best)
        EXPECT_EQ(color_hex(best_text_on(c.background, c.under)), c.ink) << color_hex(c.background);
    EXPECT_EQ(color_hex(fixed_red()), "#f87171");
    EXPECT_EQ(color_hex(fixed_green()), "#4ade80");
    EXPECT_EQ(color_hex(fixed_amber()), "#fbbf24");
}

using design::testing::contrast;

TEST(Palette, SignalTextReadsOnTheSurfacesOfBothThemes) {
    // The surfaces warning, error and ok lines sit on: panels, dialogs and
    // prompts, menus, and the chips of controls.
    const struct {
        // Each row pairs the function that picks an ink for a surface with the fixed colour it
        // starts from, so the loops below can treat the three signals alike.
        const char* name;
        Color (*ink)(Color);
        Color fixed;
    } inks[] = {{"warning", warning_text_on, fixed_amber()},
                {"ok", ok_text_on, fixed_green()},
                {"error", error_text_on, fixed_red()}};
    for (const auto& ink : inks) {
        for (const auto& [name, p] :
             {std::pair{"dark", dark_palette()}, {"light", light_palette()}})
            for (Color bg : {p.bg_panel, p.bg_elevated, p.bg_menu, p.bg_root, p.bg_control})
                EXPECT_GE(contrast(ink.ink(bg), bg), 4.5)
                    << ink.name << ", " << name << " on " << color_hex(bg) << ": "
                    << color_hex(ink.ink(bg));
        // On the dark panel the fixed colour must come back unchanged, so an ink adjusted without
        // need fails here even if its contrast is high enough.
        EXPECT_EQ(ink.ink(dark_palette().bg_panel), ink.fixed) << ink.name;
    }
}

}  // namespace
}  // namespace zyv::design
