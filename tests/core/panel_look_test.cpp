/*
 * Checks how a panel's own theme settings become the values it is drawn with. Colour texts are
 * resolved to a colour or a link to another token, and the usable ones are gathered in a scope
 * together with surface opacity and the slider settings. Margin, border, padding, rounding and
 * font scale take a separate path through their own functions and create no scope. The slider
 * tests at the end combine such a scope with an app-wide slider look, which is shared state that
 * their fixture sets up and puts back.
 */
#include "core/panel/panel_look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/panel/slider_look.h"
#include "core/store/app_hooks.h"
#include "core/store/normalise.h"

namespace zyv::core {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Gives a token's place in the colour table, or the table's size when the name is absent, so a
// misspelled name yields an index that belongs to no token.
std::size_t index_of(std::string_view name) {
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].name == name) return i;
    return tokens.size();
}

TEST(PanelLook, OverridesAreColoursOrLinksAndTheRestIsIgnored) {
    PanelTheme theme;
    // Three entries are usable: accent, border and text, with the spaces around their values
    // trimmed. The others fail because Text_Bright has the wrong case for a link, #12345 has five
    // digits, Accent has the wrong case for a key, and not_a_token is unknown.
    theme.colors = {{"accent", " #00ff00 "},     {"border", "text_bright"}, {"text", " gridline "},
                    {"bg_panel", "Text_Bright"}, {"bg_root", "#12345"},     {"Accent", "#ff0000"},
                    {"not_a_token", "#ff0000"}};
    auto accent = resolve_override(theme, "accent");
    ASSERT_TRUE(accent);
    EXPECT_FALSE(accent->link);
    EXPECT_EQ(accent->color, design::rgb_hex(0x00FF00));
    auto border = resolve_override(theme, "border");
    ASSERT_TRUE(border);
    EXPECT_TRUE(border->link);
    EXPECT_EQ(border->link_token, index_of("text_bright"));
    EXPECT_FALSE(resolve_override(theme, "bg_panel"));
    EXPECT_FALSE(resolve_override(theme, "bg_root"));
    EXPECT_FALSE(resolve_override(theme, "highlight"));

    auto scope = panel_scope_for(theme);
    ASSERT_TRUE(scope && scope->overrides);
    // Usable entries only, in token order.
    ASSERT_EQ(scope->overrides->size(), 3u);
    EXPECT_EQ((*scope->overrides)[0].token, index_of("accent"));
    EXPECT_EQ((*scope->overrides)[1].token, index_of("border"));
    EXPECT_EQ((*scope->overrides)[2].token, index_of("text"));

    // The link comes back as a trimmed name. A plain colour and an unusable text both give no
    // target.
    EXPECT_EQ(override_link_target(theme, "text"), "gridline");
    EXPECT_FALSE(override_link_target(theme, "accent"));
    EXPECT_FALSE(override_link_target(theme, "bg_panel"));
    const design::Palette light = design::light_palette();
    // A link is looked up in the palette passed in, so a linked colour follows a change of palette
    // while a hex colour stays fixed.
    EXPECT_EQ(resolve_panel_color(theme, "border", light), light.text_bright);
    EXPECT_EQ(resolve_panel_color(theme, "accent", light), design::rgb_hex(0x00FF00));
    EXPECT_FALSE(resolve_panel_color(theme, "bg_root", light));
}

TEST(PanelLook, AScopeExistsOnlyForWhatTheColourAccessorsRead) {
    PanelTheme unusable;
    unusable.colors = {{"accent", "Text_Bright"}};
    auto scope = panel_scope_for(unusable);
    ASSERT_TRUE(scope);  // the map is not empty
    // The override list exists even when no entry could be used, so it can be read without a null
    // check once the map held something.
    EXPECT_TRUE(scope->overrides->empty());

    PanelTheme scale_only;
    scale_only.font_scale = 1.2f;
    EXPECT_FALSE(panel_scope_for(scale_only));
    PanelTheme margin_only;
    margin_only.margin = Sides::all(4);
    EXPECT_FALSE(panel_scope_for(margin_only));
    EXPECT_FALSE(panel_scope_for(PanelTheme{}));

    struct Case {
        float given, kept;
    };
    // Opacity is clamped to the range 0 to 1 as the scope is built: 1.7 becomes 1, -0.2 becomes 0
    // and 0.4 is kept.
    for (const Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
        PanelTheme t;
        t.surface_opacity = c.given;
        EXPECT_FLOAT_EQ(*panel_scope_for(t)->surface_opacity, c.kept) << c.given;
    }
    PanelTheme knob;
    // False is a setting of its own here, distinct from unset, so it has to produce a scope.
    knob.slider_knob = false;
    ASSERT_TRUE(panel_scope_for(knob));
    EXPECT_EQ(panel_scope_for(knob)->slider_knob, false);
}

TEST(PanelLook, CopiesOfAScopeShareTheirOverrides) {
    PanelTheme theme;
    theme.colors = {{"accent", "#00ff00"}};
    auto scope = panel_scope_for(theme);
    const design::PanelScope copy = *scope;
    // Compares addresses, not contents: copying a scope must not duplicate the list.
    EXPECT_EQ(copy.overrides.get(), scope->overrides.get());
}

TEST(PanelLook, StoringOverrides) {
    PanelTheme theme;
    // The stored text has no alpha, so 0.3 is lost. The green half is 0.5 * 255 = 127.5, which
    // rounds up to 128, or 80 in hex.
    set_color_override(theme, "accent", design::Color{1.0f, 0.5f, 0.0f, 0.3f});
    EXPECT_EQ(theme.colors.at("accent"), "#ff8000");
    set_override_text(theme, "border", "accent");
    EXPECT_EQ(override_link_target(theme, "border"), "accent");
    // Passing no colour erases the key instead of storing an empty text.
    set_color_override(theme, "accent", std::nullopt);
    EXPECT_FALSE(theme.colors.contains("accent"));
}

TEST(PanelLook, SidesAreSanitisedAndClamped) {
    // Negative and non-finite sides become 0, infinity included; it is not cut down to a limit.
    EXPECT_EQ(sanitize_sides(Sides{-1, kNaN, 4, kInf}), (Sides{0, 0, 4, 0}));
    EXPECT_EQ(clamp_sides(Sides{30, -2, 5, kNaN}, 24), (Sides{24, 0, 5, 0}));
}

TEST(PanelLook, FrameMeasuresTakeTheThemeOrTheDefaultsAndDropSwitchedOffEdges) {
    Frame defaults;
    defaults.margin = Sides::all(3);
    defaults.padding = Sides::all(5);
    defaults.border = Sides::all(1);
    defaults.rounding = 6;

    PanelTheme own;
    own.border = Sides::all(2);
    // The fourth edge is off, so the fourth border side drops from 2 to 0 whatever width was set.
    own.border_edges = BorderEdges{true, true, true, false};
    own.padding = Sides{-1, kNaN, 4, 2};
    const PanelFrameMeasures m = panel_frame_measures(own, defaults);
    EXPECT_EQ(m.border, (Sides{2, 2, 2, 0}));
    EXPECT_EQ(m.padding, (Sides{0, 0, 4, 2}));
    EXPECT_EQ(m.margin, Sides::all(3));
    EXPECT_FLOAT_EQ(m.rounding, 6);

    PanelTheme edges_only;
    // The edge switches also apply to a border width that comes from the defaults.
    edges_only.border_edges = BorderEdges{true, true, true, false};
    EXPECT_EQ(panel_frame_measures(edges_only, defaults).border, (Sides{1, 1, 1, 0}));
}

TEST(PanelLook, FontScaleIsClampedAndCountsOnlyAwayFromOne) {
    struct Case {
        std::optional<float> given;
        std::optional<float> used;
    };
    // The range is 0.75 to 1.5. A scale within a small distance of one, such as 1.0005, counts as
    // unset, and so does NaN.
    const Case cases[] = {{3.0f, 1.5f},
                          {0.2f, 0.75f},
                          {1.0005f, std::nullopt},
                          {1.25f, 1.25f},
                          {std::nullopt, std::nullopt},
                          {kNaN, std::nullopt}};
    for (const Case& c : cases) {
        PanelTheme t;
        t.font_scale = c.given;
        EXPECT_EQ(panel_font_scale(t), c.used) << c.given.value_or(-1);
    }
}

// Counts redraw requests through the app hooks, and restores the global slider look after each
// test.
class SliderLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppHooks h;
        h.refresh_windows = [this] { ++redraws_; };
        set_app_hooks(std::move(h));
    }
    void TearDown() override {
        // Runs while the hook is still installed, so the redraw it causes reaches a fixture that
        // is still alive.
        set_slider_look(true, 6.0f);
        // The hook captured this fixture, so it must be gone before the fixture is destroyed.
        set_app_hooks({});
    }
    int redraws_ = 0;
};

TEST_F(SliderLookTest, RoundingIsRepairedAndEveryCallRedraws) {
    struct Case {
        float given, stored;
    };
    // A negative rounding becomes 0, while NaN and infinity fall back to 6.
    for (const Case c : {Case{-3, 0}, Case{kNaN, 6}, Case{kInf, 6}, Case{2.5f, 2.5f}}) {
        set_slider_look(false, c.given);
        EXPECT_FLOAT_EQ(slider_look().rounding, c.stored) << c.given;
        EXPECT_FALSE(slider_look().knob);
    }
    // Repeats the last values of the loop. Four calls there plus this one make five redraws, so an
    // unchanged look is not skipped.
    set_slider_look(false, 2.5f);
    EXPECT_EQ(redraws_, 5);
}

TEST_F(SliderLookTest, APanelOverridesOnlyWhatItSets) {
    set_slider_look(true, 4.0f);
    EXPECT_EQ(current_slider_look(nullptr), (SliderLook{4.0f, true}));
    design::PanelScope knob_off;
    knob_off.slider_knob = false;
    EXPECT_EQ(current_slider_look(&knob_off), (SliderLook{4.0f, false}));
    design::PanelScope negative;
    negative.slider_rounding = -1.0f;
    EXPECT_EQ(current_slider_look(&negative), (SliderLook{0.0f, true}));
    // A NaN override ends as 0; it falls back neither to the app-wide 4 nor to the 6 used when the
    // app-wide value is repaired.
    negative.slider_rounding = kNaN;
    EXPECT_EQ(current_slider_look(&negative), (SliderLook{0.0f, true}));
    EXPECT_EQ(slider_look(), (SliderLook{4.0f, true}));
}

}  // namespace
}  // namespace zyv::core
