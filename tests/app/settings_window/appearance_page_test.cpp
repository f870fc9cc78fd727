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
#include <map>
#include <optional>
#include <string>
#include <vector>

// The settings record before Qt: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/appearance_page.h"
#include "app/settings_window/backdrop_rows.h"
#include "app/settings_window/cjk_fonts.h"
#include "app/settings_window/palette_editor.h"
#include "app/settings_window/settings_window.h"
#include "core/panel/slider_look.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/oklch.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/projection/projection.h"
#include "library/support/temp_dir.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using design::Clock;

// Matches by the end of the key, so callers can leave out the leading part and name only the tail
// that identifies a row. The first match wins, and no match gives null. The pointer leads into the
// window's own item list, so tests use it right away and look the row up again after a rebuild.
const panel_api::SettingsItems::Item* item_of(const SettingsWindow& w, const QString& tail) {
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(tail)) return &it;
    return nullptr;
}

// Gives an empty string when no row ends with the tail, which makes it the tests' check for
// absence as well: a row that a search or a state hides is one whose key comes back empty.
QString key_of(const SettingsWindow& w, const QString& tail) {
    const auto* it = item_of(w, tail);
    return it ? it->key : QString();
}

// Only the end of the grid's key. item_of compares with endsWith, so the part before the dash is
// deliberately not pinned here.
const QString kGrid = QStringLiteral("-colors|settings-appearance-section-colors");
// The Colors card's header, which carries the palette actions.
const QString kButtons = QStringLiteral("s|0|settings-appearance-section-colors");

// The stream is a temporary that dies at the end of the statement, so the file is flushed and
// closed before the function returns and can be imported on the next line. Binary mode keeps bytes
// such as a lone 0xE9 exactly as given.
void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Theme, palettes, locale and settings are process-wide, so what one test changes would reach the
// next. The fixture puts them into a known state before each test, undoes the theme part
// afterwards, and swaps the save delay for a queue that tests run by hand instead of waiting.
class ColorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests compare English labels, so the locale has to be fixed before a window builds
        // its texts.
        i18n::select_locale(std::string("en-CA"));
        design::set_art_theming(false, Clock::now());
        design::set_theme_light(false, Clock::now());
        design::set_palettes(design::dark_palette(), design::light_palette(), Clock::now());
        // The stored maps are emptied as well as the live palettes. Tests use an empty stored map
        // as the sign that nothing was written yet, which a leftover from an earlier test would
        // spoil.
        core::update_settings([](core::Settings& s) {
            s.look.bundle.palette_dark.clear();
            s.look.bundle.palette_light.clear();
            s.look.bundle.appearance.art_theming = false;
        });
        // Each scheduled save lands in the queue instead of on a clock. The lambda holds the
        // fixture's this pointer, so it must be taken out again before the fixture goes away.
        set_appearance_save_timer(
            [this](std::chrono::milliseconds delay, std::function<void()> write) {
                // Checked on every scheduling, so any test that edits something also verifies the
                // 200 ms debounce.
                EXPECT_EQ(delay, std::chrono::milliseconds(200));
                timers.push_back(std::move(write));
            });
    }
    void TearDown() override {
        // Done first: the installed timer points at this fixture, and a save scheduled after its
        // destruction would write into a dead vector.
        set_appearance_save_timer({});
        design::set_art_theming(false, Clock::now());
        design::set_theme_light(false, Clock::now());
        design::set_palettes(design::dark_palette(), design::light_palette(), Clock::now());
    }
    // Fires the timers that are waiting, oldest first.
    void fire() {
        // The queue is moved out before anything runs. A callback that schedules another save then
        // appends to the emptied member, where it waits for the next call, instead of growing the
        // vector that the loop is walking. The clear that follows is needed because a moved-from
        // vector has no guaranteed content.
        auto now = std::move(timers);
        timers.clear();
        for (auto& t : now) t();
    }
    // One entry for each scheduled save. Superseded saves stay in the queue, so two quick edits
    // give two entries and the earlier one has to recognise by itself that it is outdated.
    std::vector<std::function<void()>> timers;
    library::testing_support::TempDir dir;
};

// Fixes the exact text layout of an exported palette, then the round trip: text to map, and map
// back to the same palette.
TEST(PaletteFile, ExportedTextIsSortedIndentedLowerCaseAndReadsBack) {
    const design::OverrideMap map = design::palette_to_map(design::dark_palette());
    const std::string text = palette_file_text(map);
    EXPECT_TRUE(text.starts_with("{\n  \"accent\": \"#")) << text;
    EXPECT_NE(text.find("\",\n  \"accent_hover\": \"#"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\"\n}")) << text;
    // One newline follows the opening brace and one follows each of the 25 role lines, which makes
    // 26. The closing brace has none after it. A new role changes this number.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 26);
    // Searching the whole text works because the role names have no capital letters either, so any
    // hit would be an upper-case hex digit.
    EXPECT_EQ(text.find_first_of("ABCDEF"), std::string::npos);
    const auto back = parse_palette_file(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
    // Applied on top of the light palette on purpose: a role missing from the map would keep its
    // light colour and the comparison with the dark palette would fail.
    EXPECT_EQ(design::apply_color_overrides(design::light_palette(), *back),
              design::dark_palette());

    // A channel of one half is written as 128.
    design::Palette half = design::dark_palette();
    // 0.5 times 255 is 127.5, which has to round up to 128, hex 80. Cutting off the fraction would
    // give 7f.
    half.accent = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_NE(palette_file_text(design::palette_to_map(half)).find("\"accent\": \"#808080\""),
              std::string::npos);
}

// Draws the line for what parses at all. Blanks around the object and an empty object are
// accepted, while an array, a bare string, a member that is not a string, text after the object,
// an unclosed object and empty text are refused.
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
    // An ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("accent"), "#222222");
}

// An import has two levels of failure. A file that does not parse is refused as a whole, but a
// single unusable colour in a good file only leaves that role at its designed value, and the
// import still counts as done.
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
    // Six hex digits in either case are usable, with any leading # signs and surrounding blanks
    // dropped. Three digits, eight digits and colour names are not. The order matters: the first
    // three cases leave accent green, so the fourth passes only if every import begins again from
    // the designed palette.
    for (const Case& c : {Case{"00FF00", true}, Case{"#00ff00", true}, Case{"  ##00ff00 ", true},
                          Case{"#0f0", false}, Case{"00ff00ff", false}, Case{"green", false}}) {
        const fs::path file = dir / "palette.json";
        // The unknown role rides along in every case to show that it neither fails the import nor
        // reaches the stored map.
        write_text(file, "{\"accent\": \"" + c.value + "\", \"no_such_role\": \"#ffffff\"}");
        ASSERT_TRUE(import_palette_file(w, file)) << c.value;
        design::Palette expected = design::dark_palette();
        // For an unusable value the expectation stays the plain designed palette, although the
        // import itself returned true.
        if (c.usable) expected.accent = green;
        EXPECT_EQ(w.record().palette, expected) << c.value;
        EXPECT_EQ(design::theme_palette(false), expected) << c.value;
        const auto stored = core::load_settings().look.bundle.palette_dark;
        // The whole palette is stored, not just the one role the file named, so the map has an
        // entry for each token. No timer is fired before this read, because an import does not go
        // through the debounce.
        EXPECT_EQ(stored.size(), design::kTokenCount);
        EXPECT_EQ(stored, design::palette_to_map(expected)) << c.value;
        // The dark theme is being edited, so the light map must stay as it was.
        EXPECT_TRUE(core::load_settings().look.bundle.palette_light.empty());
    }
    // Elevated without a header colours both.
    write_text(dir / "elevated.json", R"({"bg_elevated": "#abcdef"})");
    ASSERT_TRUE(import_palette_file(w, dir / "elevated.json"));
    // The file names only bg_elevated. The header takes the same colour because it has no entry of
    // its own.
    EXPECT_EQ(design::color_hex(w.record().palette.bg_header), "#abcdef");
    EXPECT_EQ(design::color_hex(w.record().palette.bg_elevated), "#abcdef");
}

// A refused file must leave the editor, the live theme and the stored map alone, all three of
// them.
TEST_F(ColorsTest, AnUnusableFileChangesNothing) {
    SettingsWindow w({}, {});
    write_text(dir / "good.json", R"({"accent": "#00ff00"})");
    // A good import comes first so that the state to preserve differs from the designed palette. A
    // failure that wrongly fell back to the defaults would otherwise go unnoticed.
    ASSERT_TRUE(import_palette_file(w, dir / "good.json"));
    const design::Palette before = w.record().palette;
    const auto stored = core::load_settings().look.bundle.palette_dark;
    write_text(dir / "array.json", R"(["#ff0000"])");
    write_text(dir / "trailing.json", R"({"accent": "#ff0000"} {})");
    write_text(dir / "number.json", R"({"accent": 16711680})");
    // The byte e9 on its own is not valid UTF-8. The escaped quote right after it also ends the \x
    // escape, which would otherwise swallow any following hex digits.
    write_text(dir / "latin1.json", "{\"accent\": \"#ff0000\", \"x\": \"\xe9\"}");
    // The last name, missing.json, is never written, so the loop covers a file that cannot be
    // opened along with those that cannot be used.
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
    // Collects the answer callbacks instead of opening a dialog. The test decides when each
    // question is answered, even after the window that asked is gone.
    std::vector<WindowSeams::PathAnswer> asked;
    WindowSeams seams;
    seams.pick_open = [&](WindowSeams::PathAnswer answer) { asked.push_back(std::move(answer)); };
    {
        SettingsWindow w({}, seams);
        w.press(key_of(w, kButtons), "import");
        ASSERT_EQ(asked.size(), 1u);
        // The same callback is called twice here, first with a cancel and then with a path, so an
        // answer must not depend on being used only once.
        asked[0](std::nullopt);  // cancelled
        EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
        asked[0](dir / "p.json");
        EXPECT_EQ(design::color_hex(w.record().palette.accent), "#00ff00");
        // Asks a second time and leaves the question open while the block ends and destroys the
        // window.
        w.press(key_of(w, kButtons), "import");
        ASSERT_EQ(asked.size(), 2u);
    }
    // Empties the map that the first import stored, so a write by the late answer below would be
    // visible.
    core::update_settings([](core::Settings& s) { s.look.bundle.palette_dark.clear(); });
    // The window no longer exists at this point. The callback has to notice that and return
    // without touching it.
    asked[1](dir / "p.json");
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
}

// Unlike an import, an export still works after its window has closed: the answer carries or can
// reach the palette that was shown, without needing the window.
TEST_F(ColorsTest, ExportWritesTheShownPaletteEvenAfterTheWindowClosed) {
    std::vector<std::pair<std::string, WindowSeams::PathAnswer>> asked;
    WindowSeams seams;
    seams.pick_save = [&](std::string name, WindowSeams::PathAnswer answer) {
        asked.emplace_back(std::move(name), std::move(answer));
    };
    {
        SettingsWindow w({}, seams);
        // The debounced save of this edit is never fired in this test. The exported green
        // therefore comes from the palette on show and not from the stored settings.
        w.press(key_of(w, kGrid), "set:0:#00ff00");
        w.press(key_of(w, kButtons), "export");
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "palette.json");
    asked[0].second(dir / "out.json");
    std::ifstream in(dir / "out.json", std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    design::Palette expected = design::dark_palette();
    expected.accent = {0, 1, 0, 1};
    EXPECT_EQ(text, palette_file_text(design::palette_to_map(expected)));
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "out.json.tmp"));
    asked[0].second(std::nullopt);  // a cancel writes nothing and does not fail
}

TEST_F(ColorsTest, AFailedExportLogsAndLeavesNoFile) {
    SettingsWindow w({}, {});
    // The parent folder does not exist and must not be created as a side effect. The export
    // returns false instead of throwing.
    EXPECT_FALSE(write_palette_file(w, dir / "no-such-folder" / "palette.json"));
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
    // The same call with an existing folder succeeds, which shows that the failure above came from
    // the path alone.
    EXPECT_TRUE(write_palette_file(w, dir / "palette.json"));
}

// Follows one edit through its three stages: the live theme changes at once, the store stays
// untouched while the save waits, and only the newest waiting save writes.
TEST_F(ColorsTest, EditingARoleIsLiveAtOnceAndStoredByTheLastSave) {
    SettingsWindow w({}, {});
    const QString grid = key_of(w, kGrid);
    ASSERT_FALSE(grid.isEmpty());
    EXPECT_EQ(w.shown().extra(grid).value("element").toString(), "palette");
    // The grid's message is set, the cell's index and the colour. Index 0 is the accent cell and
    // 19 the text cell.
    w.press(grid, "set:0:#00ff00");
    w.press(grid, "set:19:#ff0000");
    EXPECT_EQ(design::color_hex(design::theme_palette(false).accent), "#00ff00");
    EXPECT_EQ(design::color_hex(design::theme_palette(false).text), "#ff0000");
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
    // One timer per edit. Both stay queued, which lets the test run the outdated one separately
    // from the current one.
    ASSERT_EQ(timers.size(), 2u);
    timers[0]();  // superseded: writes nothing
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
    timers[1]();
    // The callbacks were called directly and not through fire(), so they are still in the queue
    // and would run a second time at the next fire().
    timers.clear();
    auto stored = core::load_settings().look.bundle.palette_dark;
    // Two roles were edited, yet the complete palette is stored.
    EXPECT_EQ(stored.size(), design::kTokenCount);
    EXPECT_EQ(stored.at("accent"), "#00ff00");
    EXPECT_EQ(stored.at("text"), "#ff0000");
    // The cell shows the new colour.
    const QVariantList cells = w.shown().extra(grid).value("cells").toList();
    // An ASSERT because the lines below index up to cell 24.
    ASSERT_EQ(cells.size(), 25);
    EXPECT_EQ(cells[0].toMap().value("color").toString(), "#00ff00");
    EXPECT_EQ(cells[0].toMap().value("label").toString(), "Accent");
    EXPECT_EQ(cells[24].toMap().value("group").toString(), "Ink");

    // A cleared picker takes the designed colour back; the palette keeps
    // being stored with every later appearance change.
    w.press(grid, "clear:0");
    // Only the accent returns to its designed colour. The red text stays, as the stored map shows
    // further down.
    EXPECT_EQ(w.record().palette.accent, design::dark_palette().accent);
    EXPECT_EQ(w.shown().extra(grid).value("cells").toList()[0].toMap().value("color"),
              QString::fromStdString(design::color_hex(design::dark_palette().accent)));
    // Writes out the clear's own save first. The map is then emptied by hand, so whatever is found
    // in it later must come from the opacity change.
    fire();
    core::update_settings([](core::Settings& s) { s.look.bundle.palette_dark.clear(); });
    // The slider counts in percent, so 70 is stored as 0.7. Its save writes the palette again too,
    // and that brings back the map emptied one line earlier, including the red text.
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-surface-opacity")), 70);
    fire();
    stored = core::load_settings().look.bundle.palette_dark;
    EXPECT_EQ(stored.size(), design::kTokenCount);
    EXPECT_EQ(stored.at("text"), "#ff0000");
    EXPECT_FLOAT_EQ(core::load_settings().look.bundle.appearance.surface_opacity, 0.7f);
    // Opacity levels are process-wide and the fixture does not reset them, so this test does.
    design::set_opacity_levels(1, 1);

    // Nonsense from the element changes nothing.
    const design::Palette before = w.record().palette;
    // Cells run from 0 to 24, so 25 is just past the end. The others are a colour that does not
    // parse, an index that is no number, a clear without an index, and an unknown word.
    for (const char* id : {"set:25:#00ff00", "set:0:nope", "set:x:#00ff00", "clear:", "other"})
        w.press(grid, QString::fromLatin1(id));
    EXPECT_EQ(w.record().palette, before);
}

// A waiting save holds no copy of the colour from the moment it was scheduled. Both halves rest on
// that: the first save has to pick up a later import, the second has to outlive its window.
TEST_F(ColorsTest, AWaitingSaveStoresTheImportAndAClosedWindowsChangeIsKept) {
    write_text(dir / "p.json", R"({"accent": "#00ff00"})");
    {
        SettingsWindow w({}, {});
        // Schedules a save while accent is red. The import then turns it green before the timer
        // runs, so a save that had captured red would overwrite the import.
        w.press(key_of(w, kGrid), "set:0:#ff0000");
        ASSERT_TRUE(import_palette_file(w, dir / "p.json"));
        fire();
        EXPECT_EQ(core::load_settings().look.bundle.palette_dark.at("accent"), "#00ff00");

        // The window closes before its last change is written.
        w.press(key_of(w, kGrid), "set:0:#0000ff");
    }
    // fire() emptied the queue, so the one entry is the blue edit made just before the window
    // closed.
    ASSERT_EQ(timers.size(), 1u);
    // Runs after the window's destruction, so the callback must get its palette from somewhere
    // other than the window.
    fire();
    EXPECT_EQ(core::load_settings().look.bundle.palette_dark.at("accent"), "#0000ff");
}

// Both actions store at once, but in different forms: Inverse writes a full derived map, while
// Reset leaves the map empty, which stands for the designed palette, and does not write out the
// default colours.
TEST_F(ColorsTest, ResetEmptiesTheStoredMapAndInverseStoresTheDerivedPalette) {
    SettingsWindow w({}, {});
    const QString buttons = key_of(w, kButtons);
    w.press(key_of(w, kGrid), "set:0:#00ff00");
    w.press(buttons, "inverse");
    // While the dark theme is edited, Inverse derives from the light palette. The green accent set
    // just before plays no part and is replaced.
    const design::Palette derived = design::derive_palette(design::light_palette());
    EXPECT_EQ(w.record().palette, derived);
    EXPECT_EQ(design::theme_palette(false), derived);
    EXPECT_EQ(core::load_settings().look.bundle.palette_dark, design::palette_to_map(derived));

    w.press(buttons, "reset");
    EXPECT_EQ(w.record().palette, design::dark_palette());
    // The live theme has to follow as well, not just the editor and the store.
    EXPECT_EQ(design::theme_palette(false), design::dark_palette());
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
    // The edit's waiting save no longer carries a palette.
    fire();
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
}

TEST_F(ColorsTest, TheHeaderActionsComeInOrderAndSongThemingLeavesOnlyApplyAndExport) {
    struct Action {
        std::string id, icon;
        bool enabled;
        // Lets the two button lists be compared as whole vectors, so that order, icons and enabled
        // states are all checked in one go.
        bool operator==(const Action&) const = default;
    };
    // Copies the buttons out of the header row, so the result does not depend on the window's list
    // staying as it is. Without a header row the result is empty and the comparison fails instead
    // of a null pointer being read.
    auto actions = [](const SettingsWindow& w) {
        std::vector<Action> out;
        if (const auto* head = item_of(w, kButtons))
            for (const auto& b : head->head.buttons) out.push_back({b.id, b.icon, b.enabled});
        return out;
    };
    SettingsWindow w({}, {});
    EXPECT_EQ(actions(w), (std::vector<Action>{{"inverse", "icons/contrast.svg", true},
                                               {"song-theme", "icons/disc-3.svg", false},
                                               {"import", "icons/download.svg", true},
                                               {"export", "icons/upload.svg", true},
                                               {"reset", "icons/refresh-cw.svg", true}}));
    // Song theming is switched in the design state, outside the window, so a rebuild is needed
    // before the buttons show it.
    design::set_art_theming(true, Clock::now());
    w.rebuild();
    EXPECT_EQ(actions(w), (std::vector<Action>{{"inverse", "icons/contrast.svg", false},
                                               {"song-theme", "icons/disc-3.svg", true},
                                               {"import", "icons/download.svg", false},
                                               {"export", "icons/upload.svg", true},
                                               {"reset", "icons/refresh-cw.svg", false}}));
    // A disabled action does nothing.
    w.press(key_of(w, kButtons), "reset");
    // The buttons are pressed by id and not by a click, so the refusal has to be in the press
    // handling itself and not just in the greyed-out look.
    w.press(key_of(w, kButtons), "inverse");
    EXPECT_EQ(w.record().palette, design::dark_palette());
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
}

TEST_F(ColorsTest, SongThemingLocksTheCellsAndApplyKeepsItsColours) {
    SettingsWindow w({}, {});
    EXPECT_TRUE(key_of(w, QStringLiteral("|settings-appearance-colors-locked-note")).isEmpty());
    // Changed behind the window's back, hence the rebuild before the note and the lock are looked
    // for.
    design::set_art_theming(true, Clock::now());
    w.rebuild();
    EXPECT_FALSE(key_of(w, QStringLiteral("|settings-appearance-colors-locked-note")).isEmpty());
    const QString grid = key_of(w, kGrid);
    EXPECT_TRUE(w.shown().extra(grid).value("locked").toBool());
    // The locked flag only tells the element what to show. The edit itself must be refused too,
    // and it must not schedule a save, which the empty queue proves.
    w.press(grid, "set:0:#00ff00");
    EXPECT_EQ(w.record().palette, design::dark_palette());
    EXPECT_TRUE(timers.empty());

    // Apply Song Theme: the palette in force becomes the theme's own.
    w.press(key_of(w, kButtons), "song-theme");
    EXPECT_FALSE(design::art_theming());
    // Read without firing a timer: applying the song's theme switches song theming off and stores
    // the full palette at once.
    EXPECT_FALSE(core::load_settings().look.bundle.appearance.art_theming);
    EXPECT_EQ(core::load_settings().look.bundle.palette_dark.size(), design::kTokenCount);
    EXPECT_TRUE(key_of(w, QStringLiteral("|settings-appearance-colors-locked-note")).isEmpty());
}

// Checks that the edited side is taken from the rendered theme, both when a window opens and when
// the theme changes under an open window.
TEST_F(ColorsTest, TheEditorFollowsTheRenderedTheme) {
    // Stored before the window is built, so the constructor finds it. The map has a single role,
    // and the editor has to accept such a partial map.
    core::update_settings([](core::Settings& s) {
        s.look.bundle.palette_light = {{"accent", "#112233"}};
    });
    design::set_theme_light(true, Clock::now());
    {
        SettingsWindow w({}, {});
        EXPECT_TRUE(w.record().editing_light);
        EXPECT_EQ(design::color_hex(w.record().palette.accent), "#112233");
        const auto* head = item_of(w, kButtons);
        ASSERT_TRUE(head);
        // An ASSERT, as the next line reads the first button.
        ASSERT_FALSE(head->head.buttons.empty());
        EXPECT_EQ(head->head.buttons[0].label, "Inverse From Dark Theme");
    }
    design::set_theme_light(false, Clock::now());
    SettingsWindow w({}, {});
    // This second window starts in the dark theme and lives through the switch to light. The block
    // above only covered a window opened in light.
    EXPECT_FALSE(w.record().editing_light);
    design::set_theme_light(true, Clock::now());
    w.rebuild();
    EXPECT_TRUE(w.record().editing_light);
    // After the switch the editor shows the light palette in force, so no dark colours are carried
    // over into the other theme.
    EXPECT_EQ(w.record().palette, design::theme_palette(true));
    w.press(key_of(w, kGrid), "set:0:#00ff00");
    fire();
    // The edit goes to the light map, and the dark one must remain empty. Mixing up the two would
    // overwrite the theme that is not on screen.
    EXPECT_EQ(core::load_settings().look.bundle.palette_light.at("accent"), "#00ff00");
    EXPECT_TRUE(core::load_settings().look.bundle.palette_dark.empty());
}

TEST_F(ColorsTest, TheSearchKeepsTheGridForItsWordsButNotForRoleLabels) {
    SettingsWindow w({}, {});
    // Must come before the searches: a match on some other page would otherwise mix with the
    // result for this one.
    w.toggle_scope();  // the open page only
    for (const char* text : {"swatch", "palette", "colors", "import"}) {
        w.set_search_text(text);
        EXPECT_FALSE(key_of(w, kGrid).isEmpty()) << text;
    }
    // Gridline is the label of a single cell. The grid is one row to the search, and its cells'
    // labels are not among its words.
    w.set_search_text("Gridline");
    EXPECT_TRUE(key_of(w, kGrid).isEmpty());
}

TEST_F(ColorsTest, SliderLookRowsAreLiveAndStored) {
    // The setter takes the knob first and the rounding second, while SliderLook lists the rounding
    // first: these arguments correspond to SliderLook{6, true}.
    core::set_slider_look(true, 6);
    SettingsWindow w({}, {});
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-slider-rounding")), 2);
    EXPECT_EQ(core::slider_look(), (core::SliderLook{2, true}));
    // The rounding is a slider and goes through the debounce, so it is stored only once the timers
    // run.
    fire();
    EXPECT_EQ(core::load_settings().look.bundle.appearance.slider, (core::SliderLook{2, true}));
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-slider-knob")), 0);
    EXPECT_EQ(core::slider_look(), (core::SliderLook{2, false}));
    // No fire() before this read. The knob is a switch and is stored at once, together with the
    // rounding set earlier.
    EXPECT_EQ(core::load_settings().look.bundle.appearance.slider, (core::SliderLook{2, false}));
    // The slider look is process-wide and not part of the fixture's reset, so the test puts back
    // its own starting value.
    core::set_slider_look(true, 6);
}

TEST_F(ColorsTest, EveryPixelRowOfTheFrameAndTypographyReadsInPixels) {
    SettingsWindow w({}, {});
    for (const char* id :
         {"settings-appearance-margin", "settings-appearance-padding", "settings-appearance-border",
          "settings-appearance-rounding", "settings-appearance-slider-rounding",
          "settings-appearance-font-size"}) {
        // The bar in front makes the tail cover the complete row id, so an id that merely ends in
        // the same words cannot match.
        const auto* it = item_of(w, QLatin1Char('|') + QString::fromLatin1(id));
        ASSERT_NE(it, nullptr) << id;
        EXPECT_EQ(it->row.unit, "px") << id;
    }
}

TEST_F(ColorsTest, TheLanguagePickerSwitchesTheTextsAndStoresTheTagOrTheSystem) {
    // The stored language is dropped so that the picker starts at its system entry. The texts are
    // still English, because the fixture selected that locale directly.
    core::update_settings([](core::Settings& s) { s.language.reset(); });
    SettingsWindow w({}, {});
    const QString row = key_of(w, QStringLiteral("|settings-language"));
    ASSERT_FALSE(row.isEmpty());
    const QVariantMap extra = w.shown().extra(row);
    EXPECT_EQ(extra.value("pickerId").toString(), "app-language");
    const QVariantList items = extra.value("items").toList();
    ASSERT_EQ(items.size(), 11);  // the system entry and the ten built-in locales
    // The system entry is recognised by having no value at all. The picker's current value is
    // likewise missing, not empty, while no language is stored.
    EXPECT_FALSE(items.front().toMap().contains("value"));
    EXPECT_EQ(extra.value("currentLabel").toString(), "(System Language)");
    EXPECT_FALSE(extra.value("current").isValid());

    w.press(row, "de");
    EXPECT_EQ(core::load_settings().language, std::optional<std::string>("de"));
    // The choice is stored and in force at once, with no timer involved.
    EXPECT_EQ(i18n::current_locale_code(), "de");
    // The page is built again in the chosen language, the picker on it.
    const QString after = key_of(w, QStringLiteral("|settings-language"));
    // The picker must survive the rebuild that its own press caused, and it is looked up anew for
    // that reason.
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(item_of(w, QStringLiteral("|settings-language"))->row.label, "Sprache");
    // The window's own texts too: the search hint and the sidebar links.
    EXPECT_EQ(w.search_box()->property("placeholder").toString(), "Suche");
    EXPECT_EQ(w.links().front().toMap().value("label").toString(), "Einstellungsdatei");
    EXPECT_EQ(w.shown().extra(after).value("current").toString(), "de");
    // Under its flag and its own name.
    EXPECT_TRUE(w.shown().extra(after).value("currentLabel").toString().endsWith(" Deutsch"));

    // A tag no built-in locale has changes nothing; the system entry clears it.
    w.press(after, "xx");
    EXPECT_EQ(core::load_settings().language, std::optional<std::string>("de"));
    w.press(after, "");
    EXPECT_EQ(core::load_settings().language, std::nullopt);
    // Clearing the choice leaves the locale to the system. English is selected again because plain
    // tests further down, such as BackdropRotation, compare English labels without choosing a
    // locale themselves.
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(ColorsTest, TheLanguageRowIsFoundByItsWordsInTheSearch) {
    SettingsWindow w({}, {});
    w.toggle_scope();  // the open page only
    for (const char* text : {"translation", "locale", "language"}) {
        w.set_search_text(text);
        EXPECT_FALSE(key_of(w, QStringLiteral("|settings-language")).isEmpty()) << text;
    }
    // A word that has nothing to do with languages must hide the row. Without this check, a search
    // that always kept it would pass the loop above.
    w.set_search_text("frameless");
    EXPECT_TRUE(key_of(w, QStringLiteral("|settings-language")).isEmpty());
}

TEST(CjkFonts, TheLocaleTagIsTheFirstVariableSetWithoutEncodingOrModifier) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string tag;
    };
    // Each case sets a lower-ranking variable beside the one expected to win. LANG gives way to
    // LC_MESSAGES, LC_ALL and LANGUAGE, and an empty LANGUAGE counts as unset. From a list the
    // first entry is taken, so ja:en_US gives ja. zh_HK.UTF-8@stroke loses its encoding and
    // modifier and becomes zh-HK. Without any setting, or with C, the tag is en-US.
    for (const Case& c : {
             Case{{}, "en-US"},
             Case{{{"LANG", "C"}}, "en-US"},
             Case{{{"LANG", "ja_JP.UTF-8"}}, "ja-JP"},
             Case{{{"LANG", "zh_TW.UTF-8"}, {"LC_MESSAGES", "ko_KR"}}, "ko-KR"},
             Case{{{"LANG", "de_DE"}, {"LC_ALL", "zh_HK.UTF-8@stroke"}}, "zh-HK"},
             Case{{{"LANG", "de_DE"}, {"LANGUAGE", "ja:en_US"}}, "ja"},
             Case{{{"LANGUAGE", ""}, {"LANG", "ko"}}, "ko"},
         }) {
        // Behaves like getenv, with null for a variable that is not set, so the cases do not
        // depend on the environment the tests run in.
        const auto tag = user_locale_tag([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(tag, c.tag);
    }
}

TEST(CjkFonts, TheScriptsAndTheLocaleNameTheFamilies) {
    using F = std::vector<std::string>;
    struct Case {
        romanize::ScriptFlags flags;
        const char* locale;
        F families;
    };
    // The flags stand for kana, hangul and han, in that order. Kana asks for the Japanese family
    // and hangul for the Korean one, while han goes by the locale. The region matters: kana and
    // han under ja-JP need the Japanese and the Simplified Chinese family, but under plain ja the
    // Japanese one is enough. ko and ko-KR differ in the same way.
    for (const Case& c : {
             Case{{true, false, true}, "ja-JP", F{"Noto Sans CJK JP", "Noto Sans CJK SC"}},
             Case{{true, false, true}, "ja", F{"Noto Sans CJK JP"}},
             Case{{false, false, true}, "zh-TW", F{"Noto Sans CJK TC"}},
             Case{{false, false, true}, "zh-HK", F{"Noto Sans CJK HK"}},
             Case{{false, false, true}, "zh-CN", F{"Noto Sans CJK SC"}},
             Case{{false, true, true}, "ko", F{"Noto Sans CJK KR"}},
             Case{{false, true, true}, "ko-KR", F{"Noto Sans CJK KR", "Noto Sans CJK SC"}},
             Case{{false, false, false}, "ja", F{}},
         })
        EXPECT_EQ(needed_cjk_families(c.flags, c.locale), c.families) << c.locale;
}

// A projection with these names and titles; `removed` marks rows.
library::Projection projection_of(std::vector<std::string> artists, std::vector<std::string> titles,
                                  std::vector<std::uint8_t> removed = {}) {
    // Titles lie end to end in one byte string, and each entry in ends is the offset where that
    // title stops. "ab" and "cde" give the bytes "abcde" with ends 2 and 5. Offsets count UTF-8
    // bytes, not characters.
    library::Projection p;
    p.artist_pool.names = std::move(artists);
    for (const auto& t : titles) {
        p.titles.bytes += t;
        p.titles.ends.push_back(std::uint32_t(p.titles.bytes.size()));
    }
    // Stays empty unless a test passes marks, so the scan has to accept a projection without any.
    p.removed = std::move(removed);
    return p;
}

TEST(CjkFonts, TheScanReadsNamesAndTitlesButNotRemovedRows) {
    struct Case {
        library::Projection p;
        bool kana, hangul, han;
    };
    // Accented Latin letters set no flag. A name can set two, as the one mixing kanji and katakana
    // does. In the Queen row the marks 0 and 1 remove the second title, so its hiragana must not
    // set kana. The iteration mark counts as han even when it stands alone.
    Case cases[] = {
        {projection_of({"Queen", "Sigur Rós"}, {"Bohemian Rhapsody", "Hoppípolla"}), false, false,
         false},
        // Ideographic space and full-width Latin are no script of their own.
        {projection_of({}, {"\u3000\u3000", "\uFF21\uFF22\uFF23"}), false, false, false},
        {projection_of({"宇多田ヒカル"}, {}), true, false, true},
        {projection_of({"Queen"}, {"사랑", "ひらがな"}, {0, 1}), false, true, false},
        {projection_of({}, {"々"}), false, false, true},
    };
    for (const Case& c : cases) {
        const auto flags = library_scripts(c.p);
        EXPECT_EQ(flags.kana, c.kana);
        EXPECT_EQ(flags.hangul, c.hangul);
        EXPECT_EQ(flags.han, c.han);
    }
}

TEST(CjkFonts, OnlyARegularUprightNormalFaceOfTheExactFamilyCounts) {
    int asked = 0;
    // Wraps a fixed list of faces in a loader that counts its calls. The list is captured by value
    // so the loader can outlive this call, the counter by reference so that the test sees it.
    auto faces_of = [&](std::vector<FontFace> faces) {
        return [&asked, faces] {
            ++asked;
            return faces;
        };
    };
    const romanize::ScriptFlags latin{}, kana{true, false, false};
    // No script flag is set, so no family is needed and nothing can be missing, even with an empty
    // font list.
    EXPECT_FALSE(cjk_fonts_missing(latin, "ja", faces_of({})));
    EXPECT_EQ(asked, 0);  // no script seen: the font list is never loaded

    const FontFace regular{{"Noto Sans CJK JP", "Noto Sans CJK JP Regular"}, 400, true, true};
    struct Case {
        std::vector<FontFace> faces;
        bool missing;
    };
    // A family name must match exactly, including its case. The face must also have weight 400 and
    // both style flags set. One good face is enough, whatever else is installed beside it. A face
    // of another family counts through its language list, but only if it has the regular style and
    // the list names the wanted language: zh-cn and ko do not help ja.
    for (const Case& c : {
             Case{{}, true},
             Case{{regular}, false},
             Case{{{{"Noto Sans CJK JP"}, 700, true, true}}, true},
             Case{{{{"Noto Sans CJK JP"}, 400, false, true}}, true},
             Case{{{{"Noto Sans CJK JP"}, 400, true, false}}, true},
             Case{{{{"noto sans cjk jp"}, 400, true, true}}, true},
             Case{{{{"Noto Sans CJK JP"}, 700, true, true}, regular}, false},
             // Another family whose characters cover the language draws it too.
             Case{{{{"WenQuanYi Micro Hei"}, 400, true, true, {"ja", "zh-cn"}}}, false},
             Case{{{{"WenQuanYi Micro Hei"}, 700, true, true, {"ja", "zh-cn"}}}, true},
             Case{{{{"WenQuanYi Micro Hei"}, 400, true, true, {"zh-cn", "ko"}}}, true},
         })
        EXPECT_EQ(cjk_fonts_missing(kana, "ja", faces_of(c.faces)), c.missing);
    // Kanji under ja-JP want Simplified Chinese covered as well.
    const FontFace japanese_only{{"Sazanami Gothic"}, 400, true, true, {"ja"}};
    // The only face covers ja but not zh-cn, so half of what kanji under ja-JP ask for is still
    // missing.
    EXPECT_TRUE(cjk_fonts_missing({true, false, true}, "ja-JP", faces_of({japanese_only})));
    // The two needs may be met by two different faces.
    EXPECT_FALSE(
        cjk_fonts_missing({true, false, true}, "ja-JP",
                          faces_of({japanese_only, {{"AR PL"}, 400, true, true, {"zh-cn"}}})));
    // With ja-JP, kanji also want the Simplified Chinese family.
    EXPECT_TRUE(cjk_fonts_missing({true, false, true}, "ja-JP", faces_of({regular})));
    // With plain ja the Japanese family alone is enough, so the same single face that failed under
    // ja-JP passes here.
    EXPECT_FALSE(cjk_fonts_missing({true, false, true}, "ja", faces_of({regular})));
}

// The installed faces as fontconfig lists them from a folder of our choosing:
// the CJK face the setup installs, which is no Noto family, or nothing.
TEST(CjkFonts, AnInstalledFaceCoveringTheScriptsIsFound) {
    const std::filesystem::path wqy = "/usr/share/fonts/truetype/wqy";
    // Stops with a hint when the font is not installed, as the checks below would otherwise fail
    // without an obvious cause.
    ASSERT_TRUE(std::filesystem::exists(wqy / "wqy-microhei.ttc")) << "scripts/setup installs it";
    library::testing_support::TempDir scratch;
    const std::filesystem::path dir = scratch.path();
    std::filesystem::create_directories(dir / "empty");
    // Writes a fontconfig file that lists a single folder and keeps its cache in the scratch
    // directory, so neither the machine's other fonts nor its cache play a part. The file is named
    // after the folder, which gives wqy.conf and empty.conf, so the second does not overwrite the
    // first.
    auto config_of = [&](const std::filesystem::path& fonts) {
        const auto file = dir / (fonts.filename().string() + ".conf");
        std::ofstream(file) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string()
                            << "</dir><cachedir>" << (dir / "cache").string()
                            << "</cachedir></fontconfig>\n";
        return file;
    };
    // The value is copied into saved at once, since setenv may invalidate the pointer that getenv
    // returned. Afterwards the pointer only serves to tell whether the variable was set.
    const char* was = std::getenv("FONTCONFIG_FILE");
    const std::string saved = was ? was : "";
    const romanize::ScriptFlags japanese{true, false, true}, korean{false, true, false};

    ::setenv("FONTCONFIG_FILE", config_of(wqy).c_str(), 1);
    // Has to come out non-empty here and empty after the switch below, so the font list must be
    // read under the variable's present value and not kept from an earlier call.
    EXPECT_FALSE(system_font_faces().empty());
    EXPECT_FALSE(cjk_fonts_missing(japanese, "ja-JP", system_font_faces));
    EXPECT_FALSE(cjk_fonts_missing(korean, "ko", system_font_faces));
    ::setenv("FONTCONFIG_FILE", config_of(dir / "empty").c_str(), 1);
    EXPECT_TRUE(system_font_faces().empty());
    EXPECT_TRUE(cjk_fonts_missing(japanese, "ja", system_font_faces));

    // A variable that was unset is removed again instead of being set to an empty text. The checks
    // before this are EXPECTs, which do not leave the function, so this restoring step is reached
    // even when one fails.
    if (was)
        ::setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        ::unsetenv("FONTCONFIG_FILE");
}

TEST_F(ColorsTest, TheCjkNoticeShowsWhileAFaceIsMissing) {
    SettingsWindow w({}, {});
    const QString tail = QStringLiteral("|settings-appearance-cjk-fonts-title");
    EXPECT_TRUE(key_of(w, tail).isEmpty());
    // Sets the result of the font check by hand, so the notice is tested apart from the fonts that
    // are really installed.
    w.record().cjk_fonts_missing = true;
    w.rebuild();
    const QString key = key_of(w, tail);
    ASSERT_FALSE(key.isEmpty());
    const QVariantMap extra = w.shown().extra(key);
    EXPECT_EQ(extra.value("element").toString(), "callout");
    EXPECT_EQ(extra.value("title").toString(), "No regular-weight CJK font found");
    // value(0) gives an empty text when there are no lines, so a missing line fails the check
    // instead of reading past the list.
    EXPECT_TRUE(extra.value("lines").toStringList().value(0).contains("fonts-noto-cjk"));
    w.toggle_scope();
    w.set_search_text("noto");
    EXPECT_FALSE(key_of(w, tail).isEmpty());
    // Under a search that does not concern it, the notice is hidden although the font is still
    // missing.
    w.set_search_text("margin");
    EXPECT_TRUE(key_of(w, tail).isEmpty());
}

// Adds the backdrop's own process-wide state, its live configuration, hooks and favourites, to
// what ColorsTest resets. The base runs first in SetUp and last in TearDown.
class BackdropTest : public ColorsTest {
protected:
    // The section shows its rows only while the backdrop is on.
    static core::BackdropVisualConfig on() {
        core::BackdropVisualConfig c;
        c.look.enabled = true;
        return c;
    }
    void SetUp() override {
        ColorsTest::SetUp();
        // Sets only the live configuration and stores nothing.
        core::set_backdrop_visual_config(on());
        // Favourites left by an earlier test would falsify the counts in labels such as "Favorites
        // (1)".
        for (const auto& f : core::milkdrop_favorites()) core::set_milkdrop_favorite(f, false);
    }
    void TearDown() override {
        // The hooks capture local variables of the test body, which has already ended, so they are
        // removed before anything else can call them.
        set_backdrop_hooks({});
        core::set_backdrop_visual_config({});
        ColorsTest::TearDown();
    }
};

TEST(BackdropRotation, TheCurrentEntryFollowsTheConfiguration) {
    // The options are the two fixed entries followed by the folders in the given order, so the
    // first folder has index 2 and the second index 3.
    const auto options = rotation_options(3, {{"/p/a", "a", ""}, {"/p/b", "b", ""}});
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[0].label, "All presets");
    EXPECT_EQ(options[1].label, "Favorites (3)");
    struct Case {
        std::optional<std::string> folder;
        bool favorites;
        std::size_t current;
    };
    // Favourites win over a folder: with /p/b and favourites set, the entry is 1. Without
    // favourites the same folder gives 3. Paths must match exactly, so /p/a/ with its trailing
    // slash is not /p/a and falls back to 0.
    for (const Case& c : {Case{std::nullopt, false, 0}, Case{std::nullopt, true, 1},
                          Case{"/p/b", true, 1}, Case{"/p/b", false, 3}, Case{"/p/a", false, 2},
                          // A folder no longer offered shows as the first entry.
                          Case{"/p/gone", false, 0}, Case{"/p/a/", false, 0}}) {
        core::BackdropVisualConfig config;
        config.rotation_folder = c.folder;
        config.favorites_only = c.favorites;
        EXPECT_EQ(current_rotation(options, config), c.current) << c.folder.value_or("-");
    }
    // Without any entry there is nothing to select, not even the first.
    EXPECT_EQ(current_rotation({}, {}), std::nullopt);
}

TEST_F(BackdropTest, ARotationChoiceIsLiveToldAndStoredAtOnce) {
    int told = 0;
    // The hooks are filled by position. The first gives the preset showing now, the second the
    // rotation folders, the third is told of a changed configuration, the fourth gives the
    // engine's error and the fifth says whether the library has presets. Mixed-up slots would test
    // something else.
    set_backdrop_hooks({{},
                        [] {
                            return std::vector<RotationFolder>{{"/presets/calm", "calm", ""}};
                        },
                        [&] { ++told; },
                        {},
                        {}});
    SettingsWindow w({}, {});
    const QString key = key_of(w, QStringLiteral("|settings-appearance-milkdrop-rotation"));
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(w.shown().extra(key).value("selectId").toString(), "milkdrop-backdrop-rotation");
    EXPECT_EQ(w.shown().extra(key).value("current").toString(), "All presets");

    // The message is the entry's index in the rotation list, where 0 and 1 are the fixed entries.
    w.press(key, "2");  // the folder
    EXPECT_EQ(core::backdrop_visual_config().rotation_folder, "/presets/calm");
    EXPECT_EQ(core::load_settings().backdrop_visual.rotation_folder, "/presets/calm");
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(timers.empty());  // no debounce
    EXPECT_EQ(w.shown().extra(key).value("current").toString(), "calm");

    // Favorites keep the folder; All presets clears both.
    w.press(key, "1");
    auto stored = core::load_settings().backdrop_visual;
    EXPECT_TRUE(stored.favorites_only);
    EXPECT_EQ(stored.rotation_folder, "/presets/calm");
    const QVariantList menu =
        w.shown().extra(key).value("buttons").toList()[0].toMap().value("menu").toList();
    // The two fixed entries and the one folder from the hook. Favourites are ticked although a
    // folder is still stored, in line with favourites taking precedence.
    ASSERT_EQ(menu.size(), 3);
    EXPECT_FALSE(menu[0].toMap().value("checked").toBool());
    EXPECT_TRUE(menu[1].toMap().value("checked").toBool());
    w.press(key, "0");
    stored = core::load_settings().backdrop_visual;
    EXPECT_FALSE(stored.favorites_only);
    EXPECT_FALSE(stored.rotation_folder);
    w.press(key, "3");  // past the list
    w.press(key, "x");
    // The presses of 2, 1 and 0 were each told once. The last two, an index past the end and a
    // text that is no number, must not add to the count.
    EXPECT_EQ(told, 3);

    // Stored without a folder or preset, both read back absent.
    EXPECT_FALSE(core::load_settings().backdrop_visual.preset);
}

TEST_F(BackdropTest, AFolderNoLongerOfferedShowsAllPresetsAndStaysStored) {
    core::BackdropVisualConfig config = on();
    config.rotation_folder = "/presets/gone";
    // Stores the folder without a timer, so the window finds it both live and in the settings.
    apply_backdrop_config_now(config);
    SettingsWindow w({}, {});
    const QString key = key_of(w, QStringLiteral("|settings-appearance-milkdrop-rotation"));
    EXPECT_EQ(w.shown().extra(key).value("current").toString(), "All presets");
    // Showing the first entry is only a matter of display. Building the page must not write that
    // fallback back, or the user's folder would be lost.
    EXPECT_EQ(core::load_settings().backdrop_visual.rotation_folder, "/presets/gone");
}

// With no preset in the library the engine shows only its idle logo: the
// Preset row says none was found and where presets go, not "Nothing loaded
// yet".
TEST_F(BackdropTest, AnEmptyLibrarySaysNoPresetWasFoundAndWhereTheyGo) {
    // The hook reads this through a reference, so changing it later alters the answer. The page
    // asks again only when it is rebuilt.
    bool any = false;
    set_backdrop_hooks({{}, {}, {}, {}, [&] { return any; }});
    SettingsWindow w({}, {});
    const QString preset = key_of(w, QStringLiteral("|settings-appearance-milkdrop-preset"));
    ASSERT_FALSE(preset.isEmpty());
    // The expected path is built from the same base directory the program uses, so it holds
    // wherever the tests run.
    const std::string folder = (core::milkdrop_dir() / "presets").string();
    const auto* row = w.shown().find(preset);
    ASSERT_TRUE(row);
    EXPECT_EQ(w.shown().extra(preset).value("value").toString().toStdString(),
              i18n::tr("milkdrop-empty"));
    EXPECT_EQ(row->row.description, i18n::tr("milkdrop-empty-where", {{"folder", folder}}));
    any = true;
    w.rebuild();
    EXPECT_EQ(w.shown().extra(preset).value("value").toString(), "Nothing loaded yet");
    EXPECT_EQ(w.shown().find(preset)->row.description,
              i18n::tr("settings-appearance-milkdrop-preset.description"));
}

TEST_F(BackdropTest, TheFavouriteMarkFlipsThePresetShowingNow) {
    // Captured by reference in the hook, so the test can change the preset on show without
    // installing new hooks.
    std::optional<fs::path> showing;
    set_backdrop_hooks({[&] { return showing; }, {}, {}, {}, {}});
    SettingsWindow w({}, {});
    const QString preset = key_of(w, QStringLiteral("|settings-appearance-milkdrop-preset"));
    ASSERT_FALSE(preset.isEmpty());
    EXPECT_EQ(w.shown().extra(preset).value("value").toString(), "Nothing loaded yet");
    const QString key = key_of(w, QStringLiteral("|milkdrop-random"));
    ASSERT_FALSE(key.isEmpty());
    // Reads the second button afresh on every call, since each press or rebuild may have replaced
    // the row's values.
    auto button = [&] { return w.shown().extra(key).value("buttons").toList()[1].toMap(); };
    EXPECT_FALSE(button().value("enabled").toBool());
    w.press(key, "favorite");  // nothing shows: nothing happens
    // With no preset on show there is nothing to mark, and the disabled button must not act even
    // when pressed by id.
    EXPECT_TRUE(core::milkdrop_favorites().empty());

    showing = "/presets/calm/Lake.milk";
    w.rebuild();
    EXPECT_TRUE(button().value("enabled").toBool());
    EXPECT_EQ(button().value("label").toString(), "Favorite");
    // The row shows the file's name without folder and extension.
    EXPECT_EQ(w.shown().extra(preset).value("value").toString(), "Lake");
    w.press(key, "favorite");
    // From here on the label and icon change through the press itself, without an explicit
    // rebuild, and the favourite is stored without a timer.
    EXPECT_TRUE(core::is_milkdrop_favorite(*showing));
    EXPECT_EQ(core::load_settings().milkdrop.favorites, std::vector<fs::path>{*showing});
    EXPECT_EQ(button().value("label").toString(), "Favorited");
    EXPECT_EQ(button().value("icon").toString(), "icons/star-filled.svg");
    // The Favorites entry counts it.
    const QString rotation = key_of(w, QStringLiteral("|settings-appearance-milkdrop-rotation"));
    EXPECT_EQ(w.shown()
                  .extra(rotation)
                  .value("buttons")
                  .toList()[0]
                  .toMap()
                  .value("menu")
                  .toList()[1]
                  .toMap()
                  .value("label")
                  .toString(),
              "Favorites (1)");
    // The same action takes the mark away again, in the live list and in the store.
    w.press(key, "favorite");
    EXPECT_FALSE(core::is_milkdrop_favorite(*showing));
    EXPECT_TRUE(core::load_settings().milkdrop.favorites.empty());
}

// Tuning goes live and is told at every change, while storing waits for the last timer, as with
// the palette edits.
TEST_F(BackdropTest, ATuningChangeIsLiveAtOnceAndOnlyTheLastIsStored) {
    int told = 0;
    set_backdrop_hooks({{}, {}, [&] { ++told; }, {}, {}});
    core::BackdropVisualConfig config;
    config.fps = 24;
    apply_backdrop_config(config);
    config.fps = 50;
    config.look.strength = 0.8f;
    apply_backdrop_config(config);
    EXPECT_EQ(core::backdrop_visual_config().fps, 50u);
    EXPECT_EQ(told, 2);
    // The store still has its earlier frame rate. Neither 24 nor 50 may have reached it yet.
    EXPECT_EQ(core::load_settings().backdrop_visual.fps, 30u);
    ASSERT_EQ(timers.size(), 2u);
    // The older save must see that a newer one is waiting and write nothing, so the stored value
    // is unchanged below.
    timers[0]();
    EXPECT_EQ(core::load_settings().backdrop_visual.fps, 30u);
    timers[1]();
    timers.clear();
    const core::Settings s = core::load_settings();
    EXPECT_EQ(s.backdrop_visual.fps, 50u);
    // The strength is the workspace's look; settings.json keeps none of it.
    EXPECT_FLOAT_EQ(s.look.bundle.appearance.milkdrop.strength, 0.8f);
    std::ifstream in(core::settings_path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto at = text.find("\"backdrop_visual\"");
    ASSERT_NE(at, std::string::npos);
    // Cuts from the key to the first closing brace, so the search covers this one member and not
    // the rest of the file. That works only while the member holds no nested object.
    const std::string member = text.substr(at, text.find('}', at) - at);
    EXPECT_EQ(member.find("strength"), std::string::npos) << member;
    EXPECT_NE(member.find("\"fps\": 50"), std::string::npos) << member;

    // A rotation choice meanwhile is not undone by an older tuning save.
    config.fps = 12;
    // Leaves a save waiting from before the favourites choice. When it fires it has to write the
    // configuration in force by then. Writing the one it was scheduled with would switch
    // favorites_only off again.
    apply_backdrop_config(config);
    core::BackdropVisualConfig now = core::backdrop_visual_config();
    now.favorites_only = true;
    apply_backdrop_config_now(now);
    fire();
    EXPECT_TRUE(core::load_settings().backdrop_visual.favorites_only);
}

// The ids of the backdrop section's rows, in order.
std::vector<std::string> backdrop_rows(const SettingsWindow& w) {
    std::vector<std::string> out;
    // Section headers are passed over. Two prefixes are needed because some rows, such as
    // milkdrop-random, lack the settings-appearance part.
    for (const auto& it : w.shown().items())
        if (!it.section && (it.row.id.starts_with("settings-appearance-milkdrop") ||
                            it.row.id.starts_with("milkdrop-")))
            out.push_back(it.row.id);
    return out;
}

TEST_F(BackdropTest, OffTheSectionHoldsItsSwitchOnlyWhateverTheSearch) {
    // Overrides the enabled configuration from SetUp with the default one, in which the backdrop
    // is off.
    core::set_backdrop_visual_config({});
    SettingsWindow w({}, {});
    EXPECT_EQ(backdrop_rows(w), std::vector<std::string>{"settings-appearance-milkdrop-enabled"});
    w.toggle_scope();
    w.set_search_text("frame rate");
    // Frame rate is a row that exists only while the backdrop is on, so a search for it must not
    // bring it up here.
    EXPECT_TRUE(backdrop_rows(w).empty());
    w.set_search_text("milkdrop");
    EXPECT_EQ(backdrop_rows(w), std::vector<std::string>{"settings-appearance-milkdrop-enabled"});
    // The switch goes live and into the workspace's look at once.
    w.set_search_text("");
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-milkdrop-enabled")), 1);
    EXPECT_TRUE(core::backdrop_visual_config().look.enabled);
    EXPECT_TRUE(core::load_settings().look.bundle.appearance.milkdrop.enabled);
    // Switching on has to bring in the other rows at once, without a rebuild by the test. The
    // exact list is checked in the next test.
    EXPECT_GT(backdrop_rows(w).size(), 10u);
}

TEST_F(BackdropTest, OnEveryRowInOrderAndTheFadeTimeOnlyWhileItFades) {
    SettingsWindow w({}, {});
    // The full list in display order. A new or moved row of the section has to be entered here
    // too.
    const std::vector<std::string> all{
        "settings-appearance-milkdrop-enabled",   "settings-appearance-milkdrop-preset",
        "milkdrop-random",                        "settings-appearance-milkdrop-locked",
        "settings-appearance-milkdrop-duration",  "settings-appearance-milkdrop-rotation",
        "settings-appearance-milkdrop-beat-sensitivity", "settings-appearance-milkdrop-hard-cuts",
        "settings-appearance-milkdrop-fps",       "settings-appearance-milkdrop-scale",
        "settings-appearance-milkdrop-strength",  "settings-appearance-milkdrop-idle",
        "settings-appearance-milkdrop-fade-duration", "settings-appearance-milkdrop-color",
        "settings-appearance-milkdrop-flip-horizontal", "settings-appearance-milkdrop-flip-vertical"};
    EXPECT_EQ(backdrop_rows(w), all);
    w.setValue(key_of(w, QStringLiteral("|settings-appearance-milkdrop-idle")), 0);  // Hold
    EXPECT_FALSE(core::backdrop_visual_config().fade);
    // Stored without firing a timer, so this choice does not go through the sliders' debounce.
    EXPECT_FALSE(core::load_settings().backdrop_visual.fade);
    auto rows = backdrop_rows(w);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "settings-appearance-milkdrop-fade-duration"), 0);
    // Exactly one row has gone, so hiding the fade time took nothing else with it.
    EXPECT_EQ(rows.size(), all.size() - 1);
    // A search for a button's word keeps the button line; one for a slider does not.
    w.toggle_scope();
    w.set_search_text("reveal");
    EXPECT_EQ(backdrop_rows(w), std::vector<std::string>{"milkdrop-random"});
    w.set_search_text("performance");
    EXPECT_EQ(backdrop_rows(w), (std::vector<std::string>{"settings-appearance-milkdrop-fps",
                                                          "settings-appearance-milkdrop-scale"}));
}

TEST_F(BackdropTest, SliderEndsStoreTheirValuesLiveAtOnceAndStoredOnceAfter) {
    SettingsWindow w({}, {});
    struct Case {
        const char* row;
        double value;
        // Reads the field a row controls out of the live configuration, as a double so that
        // integer and float fields share one table.
        std::function<double(const core::BackdropVisualConfig&)> field;
        double want;
    };
    // Percent rows are divided by 100 and limited: 10 becomes 0.1 and 400 stops at 1.0. A duration
    // of 0.4 is raised to 1. The rest are rounded to their step: 59.6 frames to 60, 1.234 to 1.23
    // and 2.26 to 2.3.
    const Case cases[] = {
        {"scale", 10, [](auto& c) { return double(c.scale); }, 0.1},
        {"scale", 100, [](auto& c) { return double(c.scale); }, 1.0},
        {"scale", 400, [](auto& c) { return double(c.scale); }, 1.0},
        {"duration", 0.4, [](auto& c) { return c.duration_secs; }, 1},
        {"duration", 120, [](auto& c) { return c.duration_secs; }, 120},
        {"fps", 59.6, [](auto& c) { return double(c.fps); }, 60},
        {"beat-sensitivity", 1.234, [](auto& c) { return double(c.beat_sensitivity); }, 1.23},
        {"fade-duration", 2.26, [](auto& c) { return double(c.fade_secs); }, 2.3},
        {"strength", 80, [](auto& c) { return double(c.look.strength); }, 0.8},
    };
    for (const Case& c : cases) {
        const QString key = key_of(w, QStringLiteral("|settings-appearance-milkdrop-") + c.row);
        ASSERT_FALSE(key.isEmpty()) << c.row;
        w.setValue(key, c.value);
        EXPECT_NEAR(c.field(core::backdrop_visual_config()), c.want, 1e-6) << c.row << " " << c.value;
    }
    const auto* scale = item_of(w, QStringLiteral("|settings-appearance-milkdrop-scale"));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->row.kind, panel_api::SettingRow::Kind::Slider);
    EXPECT_EQ(scale->row.unit, "%");
    // The last scale case asked for 400 and was held at 1.0, so the row must show 100 and not the
    // number that was sent.
    EXPECT_EQ(scale->row.value, 100) << "shown in whole percent";
    const auto* beat = item_of(w, QStringLiteral("|settings-appearance-milkdrop-beat-sensitivity"));
    ASSERT_NE(beat, nullptr);
    EXPECT_FLOAT_EQ(beat->row.value, 1.23f);
    // The two fine tunings are sliders with their own fraction digits, like
    // every other number of the section.
    const struct {
        const char* row;
        int decimals;
        const char* unit;
    } fine[] = {{"beat-sensitivity", 2, ""}, {"fade-duration", 1, "s"}};
    for (const auto& f : fine) {
        const auto* it = item_of(w, QStringLiteral("|settings-appearance-milkdrop-") + f.row);
        ASSERT_NE(it, nullptr) << f.row;
        EXPECT_EQ(it->row.kind, panel_api::SettingRow::Kind::Slider) << f.row;
        EXPECT_EQ(it->row.decimals, f.decimals) << f.row;
        EXPECT_EQ(it->row.unit, f.unit) << f.row;
        EXPECT_EQ(it->row.min, 0) << f.row;
        EXPECT_EQ(it->row.max, 5) << f.row;
    }
    EXPECT_EQ(core::load_settings().backdrop_visual.fps, 30u) << "not stored before the delay";
    // Runs all the queued saves together. What counts is that the final values are stored, however
    // many changes came before.
    fire();
    const core::Settings stored = core::load_settings();
    EXPECT_EQ(stored.backdrop_visual.fps, 60u);
    EXPECT_FLOAT_EQ(stored.backdrop_visual.scale, 1.0f);
    EXPECT_FLOAT_EQ(stored.look.bundle.appearance.milkdrop.strength, 0.8f);
}

TEST_F(BackdropTest, FavouritesOnlyWithNoneStarredSaysSoAndSelectsTheFavouritesEntry) {
    core::BackdropVisualConfig c = on();
    c.favorites_only = true;
    core::set_backdrop_visual_config(c);
    SettingsWindow w({}, {});
    const QString rotation = key_of(w, QStringLiteral("|settings-appearance-milkdrop-rotation"));
    // The favourites entry stays selected with a count of zero. Falling back to the first entry
    // would hide the reason why nothing is shown.
    EXPECT_EQ(w.shown().extra(rotation).value("current").toString(), "Favorites (0)");
    const QString note = key_of(w, QStringLiteral("|milkdrop-no-favorites"));
    ASSERT_FALSE(note.isEmpty());
    EXPECT_EQ(w.shown().extra(note).value("tone").toString(), "muted");
    // Marked directly in the core and not through the page, so the window learns of it only by the
    // rebuild.
    core::set_milkdrop_favorite("/presets/calm/Lake.milk", true);
    w.rebuild();
    EXPECT_TRUE(key_of(w, QStringLiteral("|milkdrop-no-favorites")).isEmpty());
}

// Locking takes a snapshot of the preset on show at that moment. With nothing on show the lock
// still holds, but no preset is stored with it.
TEST_F(BackdropTest, LockingPinsThePresetShowingNowOrNoneAndUnlockingClearsIt) {
    core::BackdropVisualConfig c = on();
    c.locked = false;
    core::set_backdrop_visual_config(c);
    std::optional<fs::path> showing;
    set_backdrop_hooks({[&] { return showing; }, {}, {}, {}, {}});
    SettingsWindow w({}, {});
    const QString lock = key_of(w, QStringLiteral("|settings-appearance-milkdrop-locked"));
    w.setValue(lock, 1);
    EXPECT_TRUE(core::load_settings().backdrop_visual.locked);
    EXPECT_FALSE(core::load_settings().backdrop_visual.preset) << "nothing showed";
    // Unlocked before a preset appears, because the pin is taken in the step from unlocked to
    // locked.
    w.setValue(lock, 0);
    showing = "/presets/calm/Lake.milk";
    w.setValue(lock, 1);
    EXPECT_EQ(core::load_settings().backdrop_visual.preset, showing);
    EXPECT_EQ(core::backdrop_visual_config().preset, showing);
    w.setValue(lock, 0);
    EXPECT_FALSE(core::load_settings().backdrop_visual.locked);
    // The pin has to go along with the lock, or a preset from long ago would remain in the
    // settings.
    EXPECT_FALSE(core::load_settings().backdrop_visual.preset);
}

TEST_F(BackdropTest, TheEngineErrorShowsAsANoteAndAnUnsupportedBuildInItsOwnWords) {
    // Read by the hook through a reference. The test walks it from an engine message over the
    // special word to no error at all, with a rebuild after each change.
    std::optional<std::string> error = "the Milkdrop host stopped unexpectedly (signal 11)";
    set_backdrop_hooks({{}, {}, {}, [&] { return error; }, {}});
    SettingsWindow w({}, {});
    const QString key = key_of(w, QStringLiteral("|settings-appearance-milkdrop-error-title"));
    ASSERT_FALSE(key.isEmpty());
    // A copy of the row's values, so it does not change with the window and has to be fetched
    // again after the rebuild.
    QVariantMap note = w.shown().extra(key);
    EXPECT_EQ(note.value("element").toString(), "notice");
    EXPECT_EQ(note.value("title").toString(), "The Milkdrop backdrop couldn't start");
    EXPECT_EQ(note.value("lines").toStringList(), QStringList{QString::fromStdString(*error)});
    // Tones are the notice block's numbers (a text would not bind to it).
    EXPECT_EQ(note.value("tone").typeId(), QMetaType::Int);
    EXPECT_EQ(note.value("tone").toInt(), 3);
    // This exact text is a marker and not a message. It selects a title of its own and the tone 2
    // in place of 3.
    error = "unsupported";
    w.rebuild();
    note = w.shown().extra(key_of(w, QStringLiteral("|settings-appearance-milkdrop-error-title")));
    EXPECT_EQ(note.value("title").toString(), "Shaders don't run on this build");
    EXPECT_EQ(note.value("tone").toInt(), 2);
    // Under an unrelated search the note stays out; without an error there is none.
    w.toggle_scope();
    w.set_search_text("flip");
    EXPECT_TRUE(key_of(w, QStringLiteral("|settings-appearance-milkdrop-error-title")).isEmpty());
    // The search is cleared before the error is. Otherwise the note would be absent because of the
    // search, and the last check would prove nothing.
    w.set_search_text("");
    error.reset();
    w.rebuild();
    EXPECT_TRUE(key_of(w, QStringLiteral("|settings-appearance-milkdrop-error-title")).isEmpty());
}

TEST(BackdropNowShowing, TheStemOrNothingLoadedYet) {
    // A plain TEST without the fixture, so it has to choose the locale for the English text
    // itself.
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(now_showing_text(fs::path("/p/calm/Lake Side.milk")), "Lake Side");
    EXPECT_EQ(now_showing_text(std::nullopt), "Nothing loaded yet");
    // The root path has no file name and so an empty stem, which is treated like no preset instead
    // of showing a blank value.
    EXPECT_EQ(now_showing_text(fs::path("/")), "Nothing loaded yet");
}

}  // namespace
}  // namespace zyv::settings_window
