/*
 * Checks how a window's theme record fades, takes its colours from cover art and is dropped, using
 * instants computed from one base so that no test has to wait. The tests give a window key a
 * record through set_window_art, change a process-wide setting such as light mode or art theming,
 * and read the result through window_palette and theme_blend. The order matters: a window fades
 * only if its record exists before the setting changes. The state and its listener are shared by
 * the whole process, so the fixture resets them on both sides of every test.
 */
#include "design/state/window_themes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/oklch.h"
#include "design/state/token_access.h"
#include "design/state_support.h"

namespace zyv::design {
namespace {

using test::at;

class WindowThemes : public ::testing::Test {
protected:
    void SetUp() override { test::reset_design_state(listener_, t0_); }
    // The reset installs listener_ again, so the null listener has to come after it. Otherwise the
    // process-wide state would keep a pointer to a member that dies with the fixture.
    void TearDown() override {
        test::reset_design_state(listener_, t0_);
        set_design_listener(nullptr);
    }
    // A window as the UI keeps it: a plain record (the art host saw no cover).
    WindowKey plain_window(std::uint64_t id, Instant now) {
        // Passing no art still creates a record, and that record is what lets the window fade
        // later.
        set_window_art(WindowKey{id}, std::nullopt, now);
        return WindowKey{id};
    }
    test::RecordingListener listener_;
    Instant t0_ = Clock::now();
};

TEST_F(WindowThemes, AWindowWithARecordFadesAndOneWithoutSwitchesAtOnce) {
    const WindowKey faded = plain_window(101, t0_);
    set_theme_light(true, t0_);
    const Palette dark = dark_palette(), light = light_palette();

    // A fade lasts 350 ms, so 175 ms is exactly half way and each channel is the mean of the two
    // palettes.
    const WindowTheme record = window_palette(faded, at(t0_, 175));
    EXPECT_FLOAT_EQ(blend_factor(record, at(t0_, 175)), 0.5f);
    const Color mid = theme_blend(record, at(t0_, 175)).bg_root;
    EXPECT_NEAR(mid.r, (dark.bg_root.r + light.bg_root.r) / 2, 1e-6);
    EXPECT_EQ(theme_blend(record, at(t0_, 350)), light);
    // Past the end the blend stays at the target instead of running on beyond it.
    EXPECT_EQ(theme_blend(record, at(t0_, 900)), light);
    EXPECT_TRUE(any_transition_running(at(t0_, 100)));
    // The end is exclusive: at exactly 350 ms the transition no longer counts as running.
    EXPECT_FALSE(any_transition_running(at(t0_, 350)));

    // Key 102 had no record at the switch, so it is fully light at 10 ms while 101 is still
    // fading.
    const WindowTheme fresh = window_palette(WindowKey{102}, at(t0_, 10));
    EXPECT_EQ(theme_blend(fresh, at(t0_, 10)), light);
}

TEST_F(WindowThemes, ASecondSwitchStartsFromWhatIsOnScreen) {
    const WindowKey key = plain_window(111, t0_);
    set_theme_light(true, t0_);
    // This has to be read before the switch back, which replaces the record's starting palette
    // with this very mix.
    const Palette on_screen = theme_blend(window_palette(key, at(t0_, 100)), at(t0_, 100));
    set_theme_light(false, at(t0_, 100));
    const WindowTheme record = window_palette(key, at(t0_, 100));
    EXPECT_EQ(record.from, on_screen);
    EXPECT_EQ(record.to, dark_palette());
    EXPECT_EQ(theme_blend(record, at(t0_, 100)), on_screen);
}

TEST_F(WindowThemes, CoverLightnessPicksTheBaseUnlessTheModeIsKept) {
    set_art_theming(true, t0_);
    struct Case {
        bool keep;
        bool light_mode;
        float lightness;
        bool light_base;
    };
    // The threshold is strict: 0.71 picks the light base and 0.70 still the dark one. Without
    // keep, the cover overrides the mode, so 0.2 in light mode gives dark. With keep, the mode
    // wins even against 0.95 or 0.05.
    const Case cases[] = {
        {false, false, 0.71f, true}, {false, false, 0.70f, false}, {false, true, 0.2f, false},
        {true, false, 0.95f, false}, {true, true, 0.05f, true},
    };
    std::uint64_t id = 120;
    for (const Case& c : cases) {
        set_keep_theme(c.keep, t0_);
        set_theme_light(c.light_mode, t0_);
        // A new key for each case, 121 to 125, keeps an earlier case's record out of the result.
        const WindowKey key{++id};
        set_window_art(key, ArtTint{std::nullopt, std::nullopt, c.lightness}, t0_);
        const Palette target = window_palette(key, t0_).to;
        // A colourless cover keeps the neutral surfaces of its base.
        EXPECT_EQ(target.bg_root, (c.light_base ? light_palette() : dark_palette()).bg_root)
            << c.keep << c.light_mode << c.lightness;
    }
}

TEST_F(WindowThemes, ATintIsStoredButAppliedOnlyWithArtTheming) {
    const WindowKey key{130};
    const ArtTint red{Rgb{0.9f, 0.1f, 0.1f}, std::nullopt, 0.3f};
    set_window_art(key, red, t0_);
    // The tint is remembered while theming is off, but the target stays the plain dark palette, so
    // no transition driver is asked for.
    EXPECT_EQ(window_art(key), red);
    EXPECT_EQ(window_palette(key, t0_).to, dark_palette());
    EXPECT_TRUE(listener_.drivers.empty());

    listener_.clear();
    set_art_theming(true, at(t0_, 10));
    // Turning theming on retargets the existing record from the stored tint, without a second
    // set_window_art call.
    EXPECT_NE(window_palette(key, at(t0_, 10)).to, dark_palette());
    EXPECT_EQ(listener_.drivers.size(), 1u);

    // The same tint again starts nothing.
    listener_.clear();
    set_window_art(key, red, at(t0_, 20));
    EXPECT_EQ(listener_.refreshes, 0);
    EXPECT_TRUE(listener_.drivers.empty());
}

TEST_F(WindowThemes, ACoverRecoloursTokensWithItsHue) {
    set_art_theming(true, t0_);
    const WindowKey key{140};
    const Rgb blue{0.15f, 0.3f, 0.9f};
    set_window_art(key, ArtTint{blue, Rgb{0.02f, 0.02f, 0.05f}, 0.3f}, t0_);
    const Palette to = window_palette(key, t0_).to;
    const Oklch cover = oklch_from_color(Color{blue.r, blue.g, blue.b, 1.0f});
    const Oklch accent = oklch_from_color(to.accent);
    const Oklch base_accent = oklch_from_color(dark_palette().accent);
    EXPECT_NEAR(accent.l, base_accent.l, 0.02);
    // Hue is an angle in radians, so the difference is folded into ±π: hues of 0.01 and 6.27 are
    // about 0.02 apart, not 6.26.
    EXPECT_NEAR(std::remainder(accent.h - cover.h, 2 * std::numbers::pi), 0.0, 0.05);
    // Neutral surfaces take at most a faint chroma.
    EXPECT_LE(oklch_from_color(to.bg_panel).c, 0.046f);
    EXPECT_NEAR(oklch_from_color(to.border).c, 0.6f * cover.c, 0.02);
    // A very dark secondary is lifted to the dark base's floor.
    EXPECT_NEAR(oklch_from_color(to.highlight).l, 0.6f, 0.01);
}

TEST_F(WindowThemes, ADarkSecondaryIsLiftedOnALightBase) {
    set_art_theming(true, t0_);
    set_keep_theme(true, t0_);
    set_theme_light(true, t0_);
    const WindowKey key{141};
    set_window_art(key, ArtTint{Rgb{0.8f, 0.2f, 0.2f}, Rgb{0.01f, 0.01f, 0.01f}, 0.9f}, t0_);
    // The floor depends on the base: 0.3 here, against 0.6 on the dark one.
    EXPECT_NEAR(oklch_from_color(window_palette(key, t0_).to.highlight).l, 0.3f, 0.01);
}

TEST_F(WindowThemes, AGreyCoverGreysTheAccentsAndKeepsTheSurfaces) {
    set_art_theming(true, t0_);
    const WindowKey key{150};
    // With no primary colour the accent keeps its lightness and loses its chroma; 0.2 picks the
    // dark base to compare with.
    set_window_art(key, ArtTint{std::nullopt, std::nullopt, 0.2f}, t0_);
    const Palette to = window_palette(key, t0_).to;
    const Palette dark = dark_palette();
    EXPECT_LT(oklch_from_color(to.accent).c, 0.01f);
    EXPECT_NEAR(oklch_from_color(to.accent).l, oklch_from_color(dark.accent).l, 0.01);
    EXPECT_EQ(to.bg_root, dark.bg_root);
    EXPECT_EQ(to.text, dark.text);
}

TEST_F(WindowThemes, SelectionFollowsTheActiveWindowAndClearsWhenItCloses) {
    set_art_theming(true, t0_);
    const WindowKey key{160};
    // Deactivating a window that is not selected changes nothing, and selecting the same one twice
    // defers only one refresh.
    select_window_palette(key, false);
    EXPECT_FALSE(selected_window());
    select_window_palette(key, true);
    select_window_palette(key, true);
    EXPECT_EQ(selected_window(), key);
    EXPECT_EQ(listener_.deferred, 1);

    set_window_art(key, ArtTint{Rgb{0.1f, 0.8f, 0.1f}, std::nullopt, 0.3f}, t0_);
    // A context with no window set falls back to the selected window's palette.
    EXPECT_NE(current_palette(DrawContext{}), dark_palette());
    listener_.clear();
    forget_window(key);
    EXPECT_FALSE(selected_window());
    EXPECT_EQ(current_palette(DrawContext{}), dark_palette());
    EXPECT_EQ(listener_.refreshes, 1);
    // A window neither selected nor themed asks for nothing.
    forget_window(WindowKey{161});
    EXPECT_EQ(listener_.refreshes, 1);
}

TEST_F(WindowThemes, PruningDropsFinishedPlainRecordsOnly) {
    const WindowKey plain = plain_window(170, t0_);
    const WindowKey tinted{171};
    // A tint without colours still counts as art, which is why this record outlives its fade and
    // the plain one does not.
    set_window_art(tinted, ArtTint{std::nullopt, std::nullopt, 0.5f}, t0_);
    set_theme_light(true, t0_);
    prune_window_themes(at(t0_, 200));
    EXPECT_TRUE(window_record(plain));  // still fading
    prune_window_themes(at(t0_, 400));
    EXPECT_FALSE(window_record(plain));
    EXPECT_TRUE(window_record(tinted));
}

TEST_F(WindowThemes, TokenAccessorsReadTheWindowsBlend) {
    const WindowKey key = plain_window(180, t0_);
    set_theme_light(true, t0_);
    const WindowTheme record = window_palette(key, at(t0_, 175));
    DrawContext ctx;
    ctx.window = &record;
    const Color accent = palette_accent(ctx, at(t0_, 175));
    EXPECT_NEAR(accent.g, (dark_palette().accent.g + light_palette().accent.g) / 2, 1e-6);
    // The record was fetched at 175 ms yet reads as fully light at 350 ms: the blend is worked out
    // from the instant passed to the accessor, not fixed when the record is copied.
    EXPECT_EQ(themed_color(Token::accent, ctx, at(t0_, 350)), light_palette().accent);
}

}  // namespace
}  // namespace zyv::design
