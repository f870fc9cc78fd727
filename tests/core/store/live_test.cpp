// Live settings: their clamps and derived answers, the refreshes they ask
// for, and the values seeded from the state files that write through.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/look_apply.h"
#include "core/store/settings_store.h"
#include "core/store/store_fixture.h"
#include "i18n/locales.h"

namespace zyv::core {
namespace {

namespace fs = std::filesystem;
using testing::inode_of;
using testing::StoreLog;
using testing::write_text;

// Records what the application would have been asked to do.
struct HookLog {
    std::vector<std::string> calls;
    // Counted apart from calls, so tests that compare the exact list of calls do not depend on how
    // often windows are refreshed.
    int refreshes = 0;
    // The hooks hold a pointer to this object, so it has to stay where it was built for as long as
    // they are installed.
    HookLog() {
        AppHooks h;
        // The accent of the dark palette is enough to tell which palette arrived; the light one is
        // not recorded.
        h.set_palettes = [this](const design::Palette& dark, const design::Palette&) {
            calls.push_back("palettes " + design::color_hex(dark.accent));
        };
        h.set_theme_light = [this](bool light) { calls.push_back(light ? "light" : "dark"); };
        h.set_surface_levels = [this](float s, float b) {
            calls.push_back(fmt::format("surface {} {}", s, b));
        };
        h.set_backdrop_all_windows = [this](bool on) {
            calls.push_back(fmt::format("backdrop all {}", on));
        };
        h.set_keep_theme = [this](bool on) { calls.push_back(fmt::format("keep theme {}", on)); };
        h.set_art_theming = [this](bool on) { calls.push_back(fmt::format("art theming {}", on)); };
        h.set_slider_look = [this](const SliderLook& l) {
            calls.push_back(fmt::format("slider {}", l.rounding));
        };
        h.set_app_font_size = [this](float px) {
            calls.push_back(fmt::format("font size {}", px));
        };
        h.refresh_windows = [this] { ++refreshes; };
        set_app_hooks(std::move(h));
    }
    // Replaces the hooks with empty ones. Otherwise a later test that changes a live value would
    // call into an object that is gone.
    ~HookLog() { set_app_hooks({}); }
};

class Live : public testing::StoreTest {};

// First in this file: the seeded values must meet the files before anything
// else touches them in this process.
TEST_F(Live, SeededFromTheFilesOnFirstUseAndWrittenThrough) {
    // The files are written before the first getter runs, since that is when the live values are
    // taken from them. The frame rate of 1000 here and the strength of 7 in the workspace are out
    // of range on purpose and come back below as 240 and 1.
    write_text(
        dir / "settings.json",
        R"({"milkdrop": {"favorites": ["/p/a.milk"], "roots": ["/r1"]}, "backdrop_visual": {"fps": 1000}})");
    write_text(dir / "session.json",
               R"({"approved_plugins": {"x": "d1", "blank": ""}, "approved_shaders": ["s1"]})");
    write_text(dir / "windows.json",
               R"({"placements": {"Mini": {"origin": null, "pinned": true}}})");
    write_text(
        dir / "workspace.json",
        R"({"bundle": {"shaders": [{"name": "glow", "source": "src"}], "backdrop_shader": {"enabled": true}, "appearance": {"milkdrop": {"strength": 7}}}})");
    for (const char* f : {"accounts.json", "presets.json"}) write_text(dir / f, "{}");

    // The first live value asked for in this test, so the read from disk happens here or not at
    // all.
    EXPECT_EQ(milkdrop_favorites(), std::vector<fs::path>{"/p/a.milk"});
    EXPECT_EQ(milkdrop_roots(), std::vector<fs::path>{"/r1"});
    // An approval holds for a name together with one digest, so the same plugin with changed
    // contents has to be approved again.
    EXPECT_TRUE(is_plugin_approved("x", "d1"));
    EXPECT_FALSE(is_plugin_approved("x", "d2"));
    // A folder whose digest could not be taken is never approved, not even
    // when an empty digest was stored for it.
    EXPECT_FALSE(is_plugin_approved("blank", ""));
    EXPECT_TRUE(shader_is_approved("s1"));
    EXPECT_TRUE(layout_pinned("Mini"));
    EXPECT_FALSE(layout_pinned("Other"));
    ASSERT_TRUE(shader_by_name("glow"));
    EXPECT_TRUE(shader_pass_active());
    EXPECT_EQ(backdrop_visual_config().fps, 240u);
    EXPECT_FLOAT_EQ(backdrop_visual_config().look.strength, 1.0f);

    // Setters that change nothing write nothing and keep the revision.
    auto revision = milkdrop_revision();
    // The inode tells whether a file was written. This works for a save that puts a new file in
    // place of the old one; writing into the same file would go unnoticed.
    auto session = inode_of(dir / "session.json");
    auto settings = inode_of(dir / "settings.json");
    // The answer says whether anything changed, and this preset is already a favourite.
    EXPECT_FALSE(set_milkdrop_favorite("/p/a.milk", true));
    set_milkdrop_roots({"/r1"});
    revoke_plugin("never-approved");
    EXPECT_EQ(milkdrop_revision(), revision);
    EXPECT_EQ(inode_of(dir / "session.json"), session);
    EXPECT_EQ(inode_of(dir / "settings.json"), settings);

    // Changes reach the files.
    EXPECT_TRUE(set_milkdrop_favorite("/p/b.milk", true));
    // One step for each real change, so whoever holds the older number can tell that the lists
    // have moved on.
    EXPECT_EQ(milkdrop_revision(), revision + 1);
    set_milkdrop_roots({"/r1", "/r2"});
    EXPECT_EQ(milkdrop_revision(), revision + 2);
    approve_shader("s2");
    // Taken after the first approval, which does write, so the comparison covers the second one
    // alone.
    auto after_first = inode_of(dir / "session.json");
    approve_shader("s2");
    EXPECT_EQ(inode_of(dir / "session.json"), after_first);  // the second approval writes nothing
    approve_plugin("y", "d9");
    revoke_plugin("x");
    set_layout_pinned("Big", true);
    store_shader_pool({NamedShader{"new", "s", {}, {}}});

    // Reads everything back as one record, to show that each change landed in its own section and
    // that values not touched, such as the favourite a.milk, are still there.
    Settings s = load_settings();
    EXPECT_EQ(s.milkdrop.favorites, (std::vector<fs::path>{"/p/a.milk", "/p/b.milk"}));
    EXPECT_EQ(s.milkdrop.roots, (std::vector<fs::path>{"/r1", "/r2"}));
    EXPECT_EQ(s.session.approved_shaders, (std::set<std::string>{"s1", "s2"}));
    // x is gone and y is new. The blank entry is still stored, although its empty digest does not
    // count as an approval.
    EXPECT_EQ(s.session.approved_plugins,
              (std::map<std::string, std::string>{{"blank", ""}, {"y", "d9"}}));
    ASSERT_EQ(s.windows.placements.count("Big"), 1u);
    EXPECT_TRUE(s.windows.placements["Big"].pinned);
    EXPECT_FALSE(s.windows.placements["Big"].origin);
    // Storing the pool replaces it as a whole, so "glow" is gone and not joined by "new".
    ASSERT_EQ(s.look.bundle.shaders.size(), 1u);
    EXPECT_EQ(s.look.bundle.shaders[0].name, "new");

    set_builtin_shader_digests({"builtin"});
    EXPECT_TRUE(shader_is_approved("builtin"));
    EXPECT_FALSE(shader_is_approved("other"));

    // Offered at start-up, the built-in set is made by the first judgement
    // that reaches it, once.
    int made = 0;
    // Offering a function also retires the set given before, which is why "builtin" is refused
    // below.
    set_builtin_shader_digests_from([&made] {
        ++made;
        return std::set<std::string>{"lazy"};
    });
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(shader_is_approved("s1"));  // the user's own: the built-in set is not needed
    // This lookup is the first that the user's approvals cannot answer, so it makes the set. The
    // next one finds "lazy" in the set already made, and the count stays at 1.
    EXPECT_FALSE(shader_is_approved("builtin"));
    EXPECT_TRUE(shader_is_approved("lazy"));
    EXPECT_EQ(made, 1);
}

TEST_F(Live, ThemeFollowsTheDesktopOnlyOnSystem) {
    HookLog hooks;
    set_theme(Theme::light);
    update_os_appearance(OsAppearance::dark);
    // With a fixed theme the change of desktop makes no call; the one entry comes from set_theme.
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"light"});  // recorded, not re-themed
    EXPECT_FALSE(theme_is_light(Theme::system));
    // The vibrant variants count as plain light and dark. An explicit dark theme stays dark
    // whatever the desktop reports.
    update_os_appearance(OsAppearance::vibrant_light);
    EXPECT_TRUE(theme_is_light(Theme::system));
    EXPECT_FALSE(theme_is_light(Theme::dark));
    // Switching to system applies what was recorded last, giving the second "light". From here on
    // a change of desktop re-themes at once, giving "dark".
    set_theme(Theme::system);
    update_os_appearance(OsAppearance::vibrant_dark);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"light", "light", "dark"}));
}

TEST_F(Live, RefreshOnlyWhenEmbeddingsFlagChanges) {
    HookLog hooks;
    set_acoustic_analysis(true);
    // Taken after the analysis is switched on, so a refresh caused by that is not counted below.
    int base = hooks.refreshes;
    set_embeddings_ready(true);
    set_embeddings_ready(true);
    // Two calls with the same value cause one refresh.
    EXPECT_EQ(hooks.refreshes, base + 1);
    EXPECT_TRUE(similarity_available());
    // Similarity needs both the embeddings and the analysis, so switching one off is enough, even
    // though the embeddings are still ready.
    set_acoustic_analysis(false);
    EXPECT_FALSE(similarity_available());
}

TEST_F(Live, Clamps) {
    Frame f;
    // Margins are held between 0 and 24 for each side: 100 becomes 24, -1 becomes 0, and 3 and 24
    // stay.
    f.margin = Sides{100, 3, -1, 24};
    // Not a number compares false with both limits, so a plain clamp would let it through. It has
    // to be caught separately and becomes 0.
    f.border = Sides::all(std::numeric_limits<float>::quiet_NaN());
    f.rounding = 30;
    set_frame_defaults(f);
    Frame got = frame_defaults();
    EXPECT_EQ(got.margin, (Sides{24, 3, 0, 24}));
    EXPECT_EQ(got.border, Sides::all(0));
    EXPECT_FLOAT_EQ(got.rounding, 24);

    // Zero is not clamped to the minimum of 10 but stands for the usual 30. From there 5 rises to
    // 10, 1000 falls to 240 and 60 is kept.
    for (auto [fps, stored] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {0, 30}, {5, 10}, {1000, 240}, {60, 60}}) {
        BackdropVisualConfig c;
        c.fps = fps;
        set_backdrop_visual_config(c);
        EXPECT_EQ(backdrop_visual_config().fps, stored) << fps;
    }
    MilkdropLook look;
    // Infinity is replaced by 0.35 and not clamped to 1 as the finite 7 was in the seeding test.
    // The rest of the look, here enabled, is still taken over.
    look.strength = std::numeric_limits<float>::infinity();
    look.enabled = true;
    apply_milkdrop_look(look);
    EXPECT_FLOAT_EQ(backdrop_visual_config().look.strength, 0.35f);
    EXPECT_TRUE(backdrop_visual_config().look.enabled);

    EXPECT_EQ(clamp_live_buffer_secs(0), 30u);
    // The upper limit of 43200 seconds is twelve hours.
    EXPECT_EQ(clamp_live_buffer_secs(100000), 43200u);
    // A value that is not a number gives the middle 0.5, while one that is merely too small is
    // raised to the lower limit of 0.1.
    EXPECT_FLOAT_EQ(clamp_scrobble_threshold(std::nanf("")), 0.5f);
    EXPECT_FLOAT_EQ(clamp_scrobble_threshold(0.01f), 0.1f);
    // The text is split at colons and each piece trimmed. Blank pieces are skipped, so no empty
    // path gets into the list.
    EXPECT_EQ(parse_program_folders(" /opt/a: :  /opt/b :"),
              (std::vector<fs::path>{"/opt/a", "/opt/b"}));

    set_menubar_buttons(MenubarButtons{true, false, true});
    EXPECT_EQ(menubar_buttons(), (MenubarButtons{true, false, true}));
    set_os_decorations(false);
    set_bare_child_windows(true);
    // The application draws the decorations when the system does not. Bare child windows depend on
    // that: once the system decorates again the answer is false, although the wish for bare
    // windows is still set.
    EXPECT_TRUE(client_decorations());
    EXPECT_TRUE(child_windows_bare());
    set_os_decorations(true);
    EXPECT_FALSE(child_windows_bare());
}

TEST_F(Live, ApplyAppearanceMakesTheBundleLive) {
    // An unsaved layout edit that installing the new bundle has to discard.
    update_settings([](Settings& s) {
        s.look.layout_edits["Main"] = LayoutEdit{Json::object(), {}};
    });
    WorkspaceBundle b;
    b.name = "Sunset";
    b.palette_dark["accent"] = "#ff0000";
    b.appearance.surface_opacity = 0.5f;
    b.appearance.rating_style = RatingStyle::numeric;
    b.appearance.chrome_side = ChromeSide::left;
    b.appearance.seams = false;
    b.appearance.milkdrop.enabled = true;
    b.appearance.frame.border = Sides::all(9);
    // Installed after the settings are prepared, so the calls below come from applying the bundle.
    HookLog hooks;
    apply_appearance(b);
    Settings s = load_settings();
    EXPECT_EQ(s.look.bundle.name, "Sunset");
    EXPECT_TRUE(s.look.layout_edits.empty());
    // The order of the calls is checked as well. Values the bundle did not set arrive with its
    // defaults, such as the second surface level of 1 and the slider rounding of 6.
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"palettes #ff0000", "surface 0.5 1", "backdrop all true",
                                        "keep theme false", "art theming false", "slider 6"}));
    // At least one refresh is asked for; the exact number is left open.
    EXPECT_GE(hooks.refreshes, 1);
    EXPECT_EQ(rating_style(), RatingStyle::numeric);
    EXPECT_EQ(chrome_side(), ChromeSide::left);
    EXPECT_FALSE(seams());
    // Borders have a tighter limit than margins, so 9 becomes 6.
    EXPECT_EQ(frame_defaults().border, Sides::all(6));
    EXPECT_TRUE(backdrop_visual_config().look.enabled);
    EXPECT_EQ(design::color_hex(look_dark_palette(s).accent), "#ff0000");
    // The bundle changes no light colour, so the light palette is the built-in one.
    EXPECT_EQ(look_light_palette(s), design::light_palette());
}

TEST_F(Live, CapturePatternFallsBackToTheDefault) {
    // The expected default is parsed here in the same capture context, so the results can be
    // compared directly.
    auto fallback =
        i18n::parse_pattern("%station%/%artist% - %title%", i18n::PatternContext::Capture).value();
    // The stored text shows quoted and escaped.
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"%station", R"("%station")"},
        {"no placeholders", R"("no placeholders")"},
        {"%bogus% \"x\"", R"("%bogus% \"x\"")"},
        {"tab\there \\ ", R"("tab\there \\ ")"},
    };
    for (const auto& c : cases) {
        StoreLog log;
        CaptureSettings settings;
        settings.pattern = c.stored;
        // The texts fail in different ways: a placeholder that is not closed, none at all, and a
        // name that does not exist. The last one is there for its tab and backslash, which must be
        // escaped so the warning stays on one line.
        EXPECT_EQ(capture_pattern(settings), fallback) << c.stored;
        EXPECT_EQ(log.warnings(), std::vector<std::string>{fmt::format(
                                      "capture: {} is not a pattern, using the default", c.shown)});
    }
    CaptureSettings own;
    own.pattern = "%artist%";
    // Guards the rows above: a function that returned the default every time would pass them all.
    EXPECT_NE(capture_pattern(own), fallback);
    // An emptied field: the default names, with nothing to warn about.
    StoreLog log;
    CaptureSettings emptied;
    emptied.pattern.clear();
    EXPECT_EQ(capture_pattern(emptied), fallback);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(Live, SeamsButtonOfOneSplit) {
    set_seams(true);
    // The argument is what the split shows now, and a press asks for the opposite. If that equals
    // the global setting the split goes back to inherit, otherwise it stores its own on or off.
    // With seams on globally, a split showing on becomes off, and one showing off becomes inherit.
    EXPECT_EQ(seams_after_press(true), SeamsSetting::off);       // inherits, shows on
    EXPECT_EQ(seams_after_press(false), SeamsSetting::inherit);  // then shows off
    set_seams(false);
    EXPECT_EQ(seams_after_press(false), SeamsSetting::on);
    // Working out the next state of a split does not touch the global setting.
    EXPECT_FALSE(seams());
}

// Start-up hands every value of the loaded record to its live copy.
TEST_F(Live, SeedingTakesEveryLoadedValue) {
    Settings s = default_settings();
    AppearanceBundle& a = s.look.bundle.appearance;
    a.chrome_side = ChromeSide::left;
    a.chrome_style = ChromeStyle::traffic;
    a.rating_style = RatingStyle::numeric;
    a.rating_dots = true;
    a.hide_menubar = true;
    a.menubar_buttons = MenubarButtons{false, true, false};
    a.os_decorations = false;
    a.bare_child_windows = true;
    a.child_titlebar = false;
    a.resize_border = false;
    a.seams = false;
    // Out of range on purpose: it must arrive as 24, which shows that seeding goes through the
    // same clamp as the setter.
    a.frame.rounding = 50;
    a.app_font = "Inter";
    s.theme = Theme::light;
    s.fold_case = true;
    s.show_readings = false;
    s.quit_to_tray = true;
    s.design_mode = false;
    s.resize_lock = true;
    s.experimental = true;
    s.plugins_enabled = true;
    s.plugin_favourites = true;
    s.acoustic_analysis = true;
    s.tempo_analysis = true;
    s.replay_gain.mode = GainModeSetting::album;
    s.unknown_plugin = "p";
    HookLog hooks;
    // Takes the record as given here, so the changes above need not be saved first.
    seed_live_settings(s);
    EXPECT_EQ(chrome_side(), ChromeSide::left);
    EXPECT_TRUE(chrome_style());
    EXPECT_EQ(rating_style(), RatingStyle::numeric);
    EXPECT_TRUE(rating_dots());
    EXPECT_TRUE(hide_menubar());
    EXPECT_EQ(menubar_buttons(), (MenubarButtons{false, true, false}));
    EXPECT_FALSE(os_decorations());
    EXPECT_TRUE(bare_child_windows());
    EXPECT_FALSE(child_titlebar());
    EXPECT_FALSE(resize_border());
    EXPECT_FALSE(seams());
    EXPECT_FLOAT_EQ(frame_defaults().rounding, 24.0f);
    EXPECT_EQ(app_font(), std::optional<std::string>("Inter"));
    EXPECT_EQ(theme(), Theme::light);
    EXPECT_TRUE(fold_case());
    EXPECT_FALSE(show_readings());
    EXPECT_TRUE(quit_to_tray());
    EXPECT_FALSE(design_mode());
    EXPECT_TRUE(resize_lock());
    EXPECT_TRUE(experimental());
    EXPECT_TRUE(plugins_enabled());
    EXPECT_TRUE(plugin_favourites());
    EXPECT_TRUE(acoustic_analysis());
    EXPECT_TRUE(tempo_analysis());
    EXPECT_EQ(live_replaygain_mode(), GainModeSetting::album);
    EXPECT_EQ(unknown_plugin(), std::optional<std::string>("p"));
    // Seeding hands over the values but makes one call to the application, for the theme. The
    // palettes, surface levels and slider look that go with applying a bundle are not sent from
    // here.
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"light"});
}

TEST_F(Live, LanguageSelectsTheLocaleAndRefreshes) {
    HookLog hooks;
    set_language(std::string("fr"));
    // Compares the language part alone, since the selected locale may carry a region after it.
    EXPECT_EQ(i18n::current_locale_code().substr(0, 2), "fr");
    EXPECT_EQ(hooks.refreshes, 1);
}

}  // namespace
}  // namespace zyv::core
