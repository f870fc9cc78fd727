/*
 * Drives the shared design state through its free setters and reads it back through the palette,
 * opacity and font accessors, while a recording listener counts refreshes and notes the generation
 * each transition driver starts with. The state outlives a single test, so the fixture resets it
 * on both sides of each one. Times are passed in explicitly from one fixed instant, which keeps
 * blends and switches independent of how fast a test runs. Draw contexts carry what varies per
 * window or panel: the window's theme record, the panel scope, the backdrop flag and the font
 * scale.
 */
#include "design/state/design_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/state/token_access.h"
#include "design/state_support.h"

namespace zyv::design {
namespace {

using test::at;

class DesignStateTest : public ::testing::Test {
protected:
    // The tests count on the starting point this gives: dark mode, built-in palettes, no refreshes
    // recorded.
    void SetUp() override { test::reset_design_state(listener_, t0_); }
    void TearDown() override {
        test::reset_design_state(listener_, t0_);
        // Unregistering comes last, so that no pointer to listener_ stays registered once the
        // fixture, which owns it, is destroyed.
        set_design_listener(nullptr);
    }
    test::RecordingListener listener_;
    Instant t0_ = Clock::now();
};

// A look applied setting by setting under a hold refreshes the windows once,
// after the last; nested holds wait for the outermost; without a hold each
// setting refreshes as it lands.
TEST_F(DesignStateTest, RefreshesAskedUnderAHoldRunOnceAsItGoes) {
    {
        // The hold has to be a named object: an unnamed temporary would end at the semicolon and
        // the calls after it would refresh one by one.
        const RefreshHold hold;
        set_opacity_levels(0.5f, 0.5f);
        set_app_font_size(18.0f);
        {
            const RefreshHold inner;
            request_refresh();
        }
        EXPECT_EQ(listener_.refreshes, 0) << "nothing runs while a hold lives";
    }
    // Three requests (opacity, font size and the explicit one) have become a single refresh.
    EXPECT_EQ(listener_.refreshes, 1);
    {
        const RefreshHold hold;  // nothing asked: nothing runs
    }
    EXPECT_EQ(listener_.refreshes, 1);
    // Without a hold the count goes from 1 to 3: one refresh for the opacity change, one for the
    // explicit request.
    set_opacity_levels(0.25f, 0.25f);
    request_refresh();
    EXPECT_EQ(listener_.refreshes, 3);
}

TEST_F(DesignStateTest, AccentFollowsTheModeOutsideAnyWindow) {
    // A default context has no window record to blend through, so a switch made at t0_ already
    // shows in full when read at t0_.
    const DrawContext none;
    EXPECT_EQ(palette_accent(none, t0_), rgb_hex(0xFFB300));
    set_theme_light(true, t0_);
    EXPECT_EQ(palette_accent(none, t0_), rgb_hex(0xB07D00));
    EXPECT_TRUE(palette_is_light());
}

TEST_F(DesignStateTest, ModeChangesRunThePaletteChangedSequenceOnlyWhenTheyChange) {
    // These are the values the reset state already has, so each call must return without a refresh
    // or a new driver.
    set_theme_light(false, t0_);
    set_art_theming(false, t0_);
    set_keep_theme(false, t0_);
    EXPECT_EQ(listener_.refreshes, 0);
    EXPECT_TRUE(listener_.drivers.empty());

    // Generations are compared with the value read here, so the test does not rely on the counter
    // starting at a given number.
    const std::uint64_t before = transition_generation();
    set_theme_light(true, t0_);
    set_theme_light(false, at(t0_, 50));
    EXPECT_EQ(listener_.refreshes, 2);
    // Each switch starts a driver with a newer generation; the older stops.
    EXPECT_EQ(listener_.drivers, (std::vector<std::uint64_t>{before + 1, before + 2}));
    EXPECT_EQ(transition_generation(), before + 2);

    // Palettes have no change test.
    set_palettes(dark_palette(), light_palette(), t0_);
    // The palettes passed are the built-in ones already in use, and still a third refresh and a
    // third driver follow.
    EXPECT_EQ(listener_.refreshes, 3);
    EXPECT_EQ(listener_.drivers.size(), 3u);
}

TEST_F(DesignStateTest, ThemePaletteReplacesTheCurrentModesPaletteOnly) {
    Palette green = light_palette();
    green.accent = rgb_hex(0x00FF00);
    // The mode has to be switched first, because set_theme_palette takes no mode and writes to the
    // one in force.
    set_theme_light(true, t0_);
    set_theme_palette(green, t0_);
    EXPECT_EQ(theme_palette(true).accent, rgb_hex(0x00FF00));
    EXPECT_EQ(theme_palette(false), dark_palette());
}

TEST_F(DesignStateTest, TranslucencyAppliesWithEitherSwitch) {
    set_opacity_levels(0.3f, 1.0f);
    const Palette dark = dark_palette();
    struct Case {
        bool all_windows;
        bool window_backdrop;
        float expected_factor;
    };
    for (const Case c :
         {Case{false, false, 1.0f}, Case{true, false, 0.3f}, Case{false, true, 0.3f}}) {
        // Set anew for each case, as the value would otherwise carry over from the case before.
        set_backdrop_all_windows(c.all_windows);
        DrawContext ctx;
        ctx.window_shows_backdrop = c.window_backdrop;
        const float f = c.expected_factor;
        EXPECT_FLOAT_EQ(translucency_factor(ctx), f);
        EXPECT_FLOAT_EQ(palette_bg_panel(ctx, t0_).a, f);
        // The input ground takes the factor twice: 0.3 gives an alpha of 0.09, while 1 leaves it
        // opaque.
        EXPECT_FLOAT_EQ(palette_bg_input(ctx, t0_).a, f * f);
        const Color text = palette_text(ctx, t0_);
        // At a factor of 0.3 the text moves 0.7 of the way to text_bright; at 1 it stays the plain
        // text colour.
        const float k = 1.0f - f;  // share of the way towards text_bright
        EXPECT_NEAR(text.r, dark.text.r + k * (dark.text_bright.r - dark.text.r), 1e-6);
        EXPECT_FLOAT_EQ(palette_accent(ctx, t0_).a, 1.0f);
        // Raw reads never change.
        EXPECT_EQ(palette_bg_root_raw(ctx, t0_), dark.bg_root);
    }
}

TEST_F(DesignStateTest, APanelsOwnOpacityCountsOnlyWhileTranslucencyApplies) {
    set_opacity_levels(0.3f, 1.0f);
    PanelScope scope;
    scope.surface_opacity = 0.8f;
    DrawContext ctx;
    ctx.scope = &scope;
    set_backdrop_all_windows(true);
    // The panel's 0.8 takes the place of the global 0.3; the two are not multiplied, which would
    // give 0.24.
    EXPECT_FLOAT_EQ(palette_bg_panel(ctx, t0_).a, 0.8f);
    EXPECT_FLOAT_EQ(palette_bg_panel(DrawContext{}, t0_).a, 0.3f);
    set_backdrop_all_windows(false);
    EXPECT_FLOAT_EQ(palette_bg_panel(ctx, t0_).a, 1.0f);
}

TEST_F(DesignStateTest, LevelsAndFontSizeAreKeptInRange) {
    set_opacity_levels(1.7f, -0.5f);
    EXPECT_FLOAT_EQ(surface_opacity(), 1.0f);
    EXPECT_FLOAT_EQ(backdrop_strength(), 0.0f);
    struct Case {
        float given, stored, scale;
    };
    // Sizes are held between 12 and 20, and the scale is the stored size over 16, so 30 is stored
    // as 20 and gives 1.25. Values that are not finite go to the default 16, so infinity does not
    // end up at the upper limit.
    for (const Case c : {Case{30.0f, 20.0f, 1.25f}, Case{8.0f, 12.0f, 0.75f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 16.0f, 1.0f},
                         Case{std::numeric_limits<float>::infinity(), 16.0f, 1.0f}}) {
        set_app_font_size(c.given);
        EXPECT_FLOAT_EQ(app_font_size(), c.stored) << c.given;
        EXPECT_FLOAT_EQ(text_scale(), c.scale) << c.given;
    }
    // The last case above left the size at 16, so after clearing the counts, setting 16 again must
    // record nothing.
    listener_.clear();
    set_app_font_size(16.0f);
    EXPECT_EQ(listener_.refreshes, 0);  // unchanged
    DrawContext scaled;
    scaled.font_scale = 1.5f;
    EXPECT_FLOAT_EQ(scaled_px(10.0f, scaled), 15.0f);
}

TEST_F(DesignStateTest, BackdropVeilHidesTheImageByStrength) {
    set_opacity_levels(1.0f, 0.25f);
    const Color veil = backdrop_veil(DrawContext{}, t0_);
    EXPECT_EQ((Color{veil.r, veil.g, veil.b, 1.0f}), dark_palette().bg_elevated);
    // The veil's alpha is one minus the backdrop strength, here 1 - 0.25.
    EXPECT_FLOAT_EQ(veil.a, 0.75f);
}

TEST_F(DesignStateTest, OnlyTheInnermostScopesOverridesCount) {
    const Palette dark = dark_palette();
    auto list = std::make_shared<std::vector<ResolvedOverride>>();
    // The flag tells the two kinds of entry apart: true links accent to the token index in the
    // last field, false uses the colour given, here blue for highlight.
    list->push_back({token_index(Token::accent), true, {}, token_index(Token::highlight)});
    list->push_back({token_index(Token::highlight), false, rgb_hex(0x0000FF), 0});
    PanelScope inner;
    inner.overrides = list;
    DrawContext ctx;
    ctx.scope = &inner;
    // A link reads the themed value, never the panel's own override of it.
    EXPECT_EQ(palette_accent(ctx, t0_), dark.highlight);
    EXPECT_EQ(palette_highlight(ctx, t0_), rgb_hex(0x0000FF));
    // The scope has no border entry: an outer panel's would not be consulted.
    EXPECT_FALSE(scoped_color_override(Token::border, ctx, t0_));
    EXPECT_EQ(palette_border(ctx, t0_), dark.border);
}

TEST_F(DesignStateTest, CurrentPaletteIsTheTargetNotTheBlend) {
    // The record runs from dark to light starting at t0_, while the state itself stays dark, so
    // the two reads below tell the window's target from the global palette.
    WindowTheme record{t0_, dark_palette(), light_palette(), std::nullopt};
    DrawContext ctx;
    ctx.window = &record;
    EXPECT_EQ(current_palette(ctx), light_palette());
    EXPECT_EQ(current_palette(DrawContext{}), dark_palette());
}

}  // namespace
}  // namespace zyv::design
