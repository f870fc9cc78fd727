// The Appearance page's Colors editor and saver without QML: palette files
// written and read back, a role edited and reset through the grid, the
// debounced save on an injected timer (the palette read when it fires, a
// closed window's change still written), Reset, Inverse, song theming's
// lock, and the editor following the rendered theme.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The settings record before Qt: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/appearance_page.h"
#include "app/settings_window/palette_editor.h"
#include "app/settings_window/settings_window.h"
#include "core/panel/slider_look.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/oklch.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "library/support/temp_dir.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using design::Clock;

const panel_api::SettingsItems::Item* item_of(const SettingsWindow& w, const QString& tail) {
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(tail)) return &it;
    return nullptr;
}

QString key_of(const SettingsWindow& w, const QString& tail) {
    const auto* it = item_of(w, tail);
    return it ? it->key : QString();
}

const QString kGrid = QStringLiteral("-colors|settings-appearance-section-colors");
const QString kButtons = QStringLiteral("|settings-appearance-palette-import");

void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ColorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        design::set_art_theming(false, Clock::now());
        design::set_theme_light(false, Clock::now());
        design::set_palettes(design::dark_palette(), design::light_palette(), Clock::now());
        core::update_settings([](core::Settings& s) {
            s.look.bundle.palette_dark.clear();
            s.look.bundle.palette_light.clear();
            s.look.bundle.appearance.art_theming = false;
        });
        set_appearance_save_timer(
            [this](std::chrono::milliseconds delay, std::function<void()> write) {
                EXPECT_EQ(delay, std::chrono::milliseconds(200));
                timers.push_back(std::move(write));
            });
    }
    void TearDown() override {
        set_appearance_save_timer({});
        design::set_art_theming(false, Clock::now());
        design::set_theme_light(false, Clock::now());
        design::set_palettes(design::dark_palette(), design::light_palette(), Clock::now());
    }
    // Fires the timers that are waiting, oldest first.
    void fire() {
        auto now = std::move(timers);
        timers.clear();
        for (auto& t : now) t();
    }
    std::vector<std::function<void()>> timers;
    library::testing_support::TempDir dir;
};

TEST(PaletteFile, ExportedTextIsSortedIndentedLowerCaseAndReadsBack) {
    const design::OverrideMap map = design::palette_to_map(design::dark_palette());
    const std::string text = palette_file_text(map);
    EXPECT_TRUE(text.starts_with("{\n  \"accent\": \"#")) << text;
    EXPECT_NE(text.find("\",\n  \"accent_hover\": \"#"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\"\n}")) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 26);
    EXPECT_EQ(text.find_first_of("ABCDEF"), std::string::npos);
    const auto back = parse_palette_file(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
    EXPECT_EQ(design::apply_color_overrides(design::light_palette(), *back),
              design::dark_palette());

    // A channel of one half is written as 128.
    design::Palette half = design::dark_palette();
    half.accent = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_NE(palette_file_text(design::palette_to_map(half)).find("\"accent\": \"#808080\""),
              std::string::npos);
}

TEST(PaletteFile, OnlyOneObjectOfStringMembersIsAPaletteFile) {
    struct Case {
        const char* text;
        bool read;
    };
    for (const Case& c :
         {Case{"  {\"accent\": \"#00ff00\"}\n\n", true}, Case{"{}", true},
          Case{"[\"#00ff00\"]", false}, Case{"{\"accent\": \"#00ff00\"} x", false},
          Case{"{\"accent\": 5}", false}, Case{"{\"accent\": null}", false},
          Case{"\"#00ff00\"", false}, Case{"", false}, Case{"{\"accent\": \"#00ff00\"", false}})
        EXPECT_EQ(parse_palette_file(c.text).has_value(), c.read) << c.text;
    // A repeated key counts with its last value.
    const auto map = parse_palette_file(R"({"accent": "#111111", "accent": "#222222"})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("accent"), "#222222");
}

TEST_F(ColorsTest, AnImportStartsFromTheBuiltInPaletteAndIsStoredAtOnce) {
    SettingsWindow w({}, {});
    // Whatever the editor held before, only the file's roles differ from the
    // designed palette.
    w.press(key_of(w, kGrid), "set:2:#123456");
    const design::Color green{0, 1, 0, 1};
    struct Case {
        std::string value;
        bool usable;
    };
    for (const Case& c : {Case{"00FF00", true}, Case{"#00ff00", true}, Case{"  ##00ff00 ", true},
                          Case{"#0f0", false}, Case{"00ff00ff", false}, Case{"green", false}}) {
        const fs::path file = dir / "palette.json";
        write_text(file, "{\"accent\": \"" + c.value + "\", \"no_such_role\": \"#ffffff\"}");
        ASSERT_TRUE(import_palette_file(w, file)) << c.value;
        design::Palette expected = design::dark_palette();
        if (c.usable) expected.accent = green;
        EXPECT_EQ(w.record().palette, expected) << c.value;
        EXPECT_EQ(design::theme_palette(false), expected) << c.value;
        const auto stored = core::load_settings().look.bundle.palette_dark;
        EXPECT_EQ(stored.size(), design::kTokenCount);
        EXPECT_EQ(stored, design::palette_to_map(expected)) << c.value;
        EXPECT_TRUE(core::load_settings().look.bundle.palette_light.empty());
    }
    // Elevated without a header colours both.
    write_text(dir / "elevated.json", R"({"bg_elevated": "#abcdef"})");
    ASSERT_TRUE(import_palette_file(w, dir / "elevated.json"));
    EXPECT_EQ(design::color_hex(w.record().palette.bg_header), "#abcdef");
    EXPECT_EQ(design::color_hex(w.record().palette.bg_elevated), "#abcdef");
}

TEST_F(ColorsTest, AnUnusableFileChangesNothing) {
    SettingsWindow w({}, {});
    write_text(dir / "good.json", R"({"accent": "#00ff00"})");
    ASSERT_TRUE(import_palette_file(w, dir / "good.json"));
    const design::Palette before = w.record().palette;
    const auto stored = core::load_settings().look.bundle.palette_dark;
    write_text(dir / "array.json", R"(["#ff0000"])");
    write_text(dir / "trailing.json", R"({"accent": "#ff0000"} {})");
    write_text(dir / "number.json", R"({"accent": 16711680})");
    write_text(dir / "latin1.json", "{\"accent\": \"#ff0000\", \"x\": \"\xe9\"}");
    for (const char* name :
         {"array.json", "trailing.json", "number.json", "latin1.json", "missing.json"}) {
        EXPECT_FALSE(import_palette_file(w, dir / name)) << name;
        EXPECT_EQ(w.record().palette, before) << name;
        EXPECT_EQ(design::theme_palette(false), before) << name;
        EXPECT_EQ(core::load_settings().look.bundle.palette_dark, stored) << name;
    }
}

TEST_F(ColorsTest, TheImportButtonAsksForOneFileAndAClosedWindowIgnoresTheAnswer) {
    write_text(dir / "p.json", R"({"accent": "#00ff00"})");
    std::vector<WindowSeams::PathAnswer> asked;
    WindowSeams seams;
    seams.pick_open = [&](WindowSeams::PathAnswer answer) { asked.push_back(std::move(answer)); };
    {
        SettingsWindow w({}, seams);
        w.press(key_of(w, kButtons), "import");
        ASSERT_EQ(asked.size(), 1u);
        asked[0](std::nullopt);  // cancelled
        EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
        asked[0](dir / "p.json");
        EXPECT_EQ(design::color_hex(w.record().palette.accent), "#00ff00");
        w.press(key_of(w, kButtons), "import");
        ASSERT_EQ(asked.size(), 2u);
    }
    core::update_settings([](core::Settings& s) { s.look.bundle.palette_dark.clear(); });
    asked[1](dir / "p.json");
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
}

TEST_F(ColorsTest, ExportWritesTheShownPaletteEvenAfterTheWindowClosed) {
    std::vector<std::pair<std::string, WindowSeams::PathAnswer>> asked;
    WindowSeams seams;
    seams.pick_save = [&](std::string name, WindowSeams::PathAnswer answer) {
        asked.emplace_back(std::move(name), std::move(answer));
    };
    {
        SettingsWindow w({}, seams);
        w.press(key_of(w, kGrid), "set:0:#00ff00");
        w.press(key_of(w, kButtons), "export");
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "palette.json");
    asked[0].second(dir / "out.json");
    std::ifstream in(dir / "out.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    design::Palette expected = design::dark_palette();
    expected.accent = {0, 1, 0, 1};
    EXPECT_EQ(text, palette_file_text(design::palette_to_map(expected)));
    EXPECT_FALSE(fs::exists(dir / "out.json.tmp"));
    asked[0].second(std::nullopt);  // a cancel writes nothing and does not fail
}

TEST_F(ColorsTest, AFailedExportLogsAndLeavesNoFile) {
    SettingsWindow w({}, {});
    EXPECT_FALSE(write_palette_file(w, dir / "no-such-folder" / "palette.json"));
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
    EXPECT_TRUE(write_palette_file(w, dir / "palette.json"));
}

TEST_F(ColorsTest, EditingARoleIsLiveAtOnceAndStoredByTheLastSave) {
    SettingsWindow w({}, {});
    const QString grid = key_of(w, kGrid);
    ASSERT_FALSE(grid.isEmpty());
    EXPECT_EQ(w.shown().extra(grid).value("element").toString(), "palette");
    w.press(grid, "set:0:#00ff00");
    w.press(grid, "set:19:#ff0000");
    EXPECT_EQ(design::color_hex(design::theme_palette(false).accent), "#00ff00");
    EXPECT_EQ(design::color_hex(design::theme_palette(false).text), "#ff0000");
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
    ASSERT_EQ(timers.size(), 2u);
    timers[0]();  // superseded: writes nothing
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
    timers[1]();
    timers.clear();
    auto stored = core::load_settings().look.bundle.palette_dark;
    EXPECT_EQ(stored.size(), design::kTokenCount);
    EXPECT_EQ(stored.at("accent"), "#00ff00");
    EXPECT_EQ(stored.at("text"), "#ff0000");
    // The cell shows the new colour.
    const QVariantList cells = w.shown().extra(grid).value("cells").toList();
    ASSERT_EQ(cells.size(), 25);
    EXPECT_EQ(cells[0].toMap().value("color").toString(), "#00ff00");
    EXPECT_EQ(cells[0].toMap().value("label").toString(), "Accent");
    EXPECT_EQ(cells[24].toMap().value("group").toString(), "Ink");

    // A cleared picker takes the designed colour back; the palette keeps
    // being stored with every later appearance change.
    w.press(grid, "clear:0");
    EXPECT_EQ(w.record().palette.accent, design::dark_palette().accent);
    EXPECT_EQ(w.shown().extra(grid).value("cells").toList()[0].toMap().value("color"),
              QString::fromStdString(design::color_hex(design::dark_palette().accent)));
    fire();
    core::update_settings([](core::Settings& s) { s.look.bundle.palette_dark.clear(); });
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-surface-opacity")), 70);
    fire();
    stored = core::load_settings().look.bundle.palette_dark;
    EXPECT_EQ(stored.size(), design::kTokenCount);
    EXPECT_EQ(stored.at("text"), "#ff0000");
    EXPECT_FLOAT_EQ(core::load_settings().look.bundle.appearance.surface_opacity, 0.7f);
    design::set_opacity_levels(1, 1);

    // Nonsense from the element changes nothing.
    const design::Palette before = w.record().palette;
    for (const char* id : {"set:25:#00ff00", "set:0:nope", "set:x:#00ff00", "clear:", "other"})
        w.press(grid, QString::fromLatin1(id));
    EXPECT_EQ(w.record().palette, before);
}

TEST_F(ColorsTest, AWaitingSaveStoresTheImportAndAClosedWindowsChangeIsKept) {
    write_text(dir / "p.json", R"({"accent": "#00ff00"})");
    {
        SettingsWindow w({}, {});
        w.press(key_of(w, kGrid), "set:0:#ff0000");
        ASSERT_TRUE(import_palette_file(w, dir / "p.json"));
        fire();
        EXPECT_EQ(core::load_settings().look.bundle.palette_dark.at("accent"), "#00ff00");

        // The window closes before its last change is written.
        w.press(key_of(w, kGrid), "set:0:#0000ff");
    }
    ASSERT_EQ(timers.size(), 1u);
    fire();
    EXPECT_EQ(core::load_settings().look.bundle.palette_dark.at("accent"), "#0000ff");
}

TEST_F(ColorsTest, ResetEmptiesTheStoredMapAndInverseStoresTheDerivedPalette) {
    SettingsWindow w({}, {});
    const QString buttons = key_of(w, kButtons);
    w.press(key_of(w, kGrid), "set:0:#00ff00");
    w.press(buttons, "inverse");
    const design::Palette derived = design::derive_palette(design::light_palette());
    EXPECT_EQ(w.record().palette, derived);
    EXPECT_EQ(design::theme_palette(false), derived);
    EXPECT_EQ(core::load_settings().look.bundle.palette_dark, design::palette_to_map(derived));

    w.press(buttons, "reset");
    EXPECT_EQ(w.record().palette, design::dark_palette());
    EXPECT_EQ(design::theme_palette(false), design::dark_palette());
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
    // The edit's waiting save no longer carries a palette.
    fire();
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
}

TEST_F(ColorsTest, SongThemingLocksTheCellsAndApplyKeepsItsColours) {
    SettingsWindow w({}, {});
    EXPECT_TRUE(key_of(w, QStringLiteral("|settings-appearance-colors-locked-note")).isEmpty());
    design::set_art_theming(true, Clock::now());
    w.rebuild();
    EXPECT_FALSE(key_of(w, QStringLiteral("|settings-appearance-colors-locked-note")).isEmpty());
    const QString grid = key_of(w, kGrid);
    EXPECT_TRUE(w.shown().extra(grid).value("locked").toBool());
    w.press(grid, "set:0:#00ff00");
    EXPECT_EQ(w.record().palette, design::dark_palette());
    EXPECT_TRUE(timers.empty());

    // Apply Song Theme: the palette in force becomes the theme's own.
    w.press(key_of(w, kButtons), "song-theme");
    EXPECT_FALSE(design::art_theming());
    EXPECT_FALSE(core::load_settings().look.bundle.appearance.art_theming);
    EXPECT_EQ(core::load_settings().look.bundle.palette_dark.size(), design::kTokenCount);
    EXPECT_TRUE(key_of(w, QStringLiteral("|settings-appearance-colors-locked-note")).isEmpty());
}

TEST_F(ColorsTest, TheEditorFollowsTheRenderedTheme) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.palette_light = {{"accent", "#112233"}};
    });
    design::set_theme_light(true, Clock::now());
    {
        SettingsWindow w({}, {});
        EXPECT_TRUE(w.record().editing_light);
        EXPECT_EQ(design::color_hex(w.record().palette.accent), "#112233");
        EXPECT_EQ(w.shown()
                      .extra(key_of(w, kButtons))
                      .value("buttons")
                      .toList()[2]
                      .toMap()
                      .value("label"),
                  "Inverse From Dark Theme");
    }
    design::set_theme_light(false, Clock::now());
    SettingsWindow w({}, {});
    EXPECT_FALSE(w.record().editing_light);
    design::set_theme_light(true, Clock::now());
    w.rebuild();
    EXPECT_TRUE(w.record().editing_light);
    EXPECT_EQ(w.record().palette, design::theme_palette(true));
    w.press(key_of(w, kGrid), "set:0:#00ff00");
    fire();
    EXPECT_EQ(core::load_settings().look.bundle.palette_light.at("accent"), "#00ff00");
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
}

TEST_F(ColorsTest, TheSearchKeepsTheGridForItsWordsButNotForRoleLabels) {
    SettingsWindow w({}, {});
    w.toggle_scope();  // the open page only
    for (const char* text : {"swatch", "palette", "colors", "import"}) {
        w.set_search_text(text);
        EXPECT_FALSE(key_of(w, kGrid).isEmpty()) << text;
    }
    w.set_search_text("Gridline");
    EXPECT_TRUE(key_of(w, kGrid).isEmpty());
}

TEST_F(ColorsTest, SliderLookRowsAreLiveAndStored) {
    core::set_slider_look(true, 6);
    SettingsWindow w({}, {});
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-slider-rounding")), 2);
    EXPECT_EQ(core::slider_look(), (core::SliderLook{2, true}));
    fire();
    EXPECT_EQ(core::load_settings().look.bundle.appearance.slider, (core::SliderLook{2, true}));
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-slider-knob")), 0);
    EXPECT_EQ(core::slider_look(), (core::SliderLook{2, false}));
    EXPECT_EQ(core::load_settings().look.bundle.appearance.slider, (core::SliderLook{2, false}));
    core::set_slider_look(true, 6);
}

}  // namespace
}  // namespace zyv::settings_window
