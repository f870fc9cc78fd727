// The welcome window's rules and controller: stage moves by button and key,
// the shelf's columns and tiles, a preview's box and pan, the tour's hint
// pieces, and what the controller saves, offers and applies.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <fstream>

#include "app/tools/welcome/welcome_rules.h"
#include "app/tools/welcome/welcome_window.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::tools::welcome {
namespace {

namespace fs = std::filesystem;

// Each row gives a stage, a key and its modifiers, then the stage expected after. The last row
// starts from stage 5, beyond the range, with a key that moves nothing, and still expects 1: the
// result itself is brought into range, not just the step.
TEST(WelcomeRules, KeysMoveOneStageWithoutModifiersAndStayInRange) {
    const struct {
        int stage, key, modifiers, after;
    } cases[] = {
        {0, Qt::Key_Right, 0, 1},
        {1, Qt::Key_Right, 0, 1},  // the last stage stays
        {1, Qt::Key_Left, 0, 0},
        {0, Qt::Key_Left, 0, 0},  // the first stage stays
        {0, Qt::Key_Right, Qt::ShiftModifier, 0},
        {0, Qt::Key_Right, Qt::ControlModifier, 0},
        {1, Qt::Key_Left, Qt::AltModifier, 1},
        {1, Qt::Key_Left, Qt::MetaModifier, 1},
        {0, Qt::Key_Right, Qt::KeypadModifier, 1},  // the arrow pad is no modifier held
        {0, Qt::Key_Down, 0, 0},
        {5, Qt::Key_Up, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stage_after_key(c.stage, c.key, c.modifiers), c.after)
            << c.stage << " key " << c.key << " mods " << c.modifiers;
    // The table only overshoots at the top; this covers the lower side, where a negative stage
    // becomes 0.
    EXPECT_EQ(clamp_stage(-3), 0);
    // The ids are compared as whole strings, with a hyphen in quick-start where the enumerator has
    // an underscore, so the enumerator's spelling can't be pasted in as it is.
    EXPECT_EQ(stage_title_id(WelcomeStage::quick_start), "welcome-stage-title-quick-start");
    EXPECT_EQ(stage_lead_id(WelcomeStage::welcome), "welcome-stage-lead-welcome");
}

TEST(WelcomeRules, TheShelfTakesAColumnPer400PixelsUpToThreeAndTilesStopAt900) {
    // A layout is the column count, the width of one tile and the width of the whole row with 8 px
    // gaps. At 1200 three tiles share 1200 - 16 = 1184, which floors to 394 each, and the row is 3
    // * 394 + 16 = 1198. Below 400 there is still one column, as wide as the shelf.
    const struct {
        float width;
        ShelfLayout layout;
    } cases[] = {
        {458, {1, 458, 458}},                          // the first render's width
        {799, {1, 799, 799}},   {800, {2, 396, 800}},  // (800 - 8) / 2
        {1199, {2, 595, 1198}},                        // floor(1191 / 2)
        {1200, {3, 394, 1198}},                        // floor(1184 / 3)
        {3000, {3, 900, 2716}},                        // capped at 900
        {120, {1, 120, 120}},
    };
    for (const auto& c : cases) EXPECT_EQ(shelf_layout(c.width), c.layout) << c.width;
    // A move must be more than half a pixel to count: 458.5 is exactly 0.5 away and does not,
    // while 458.6 and 457.4 do, so the test works in both directions.
    EXPECT_FALSE(shelf_width_moved(458, 458.5f));
    EXPECT_TRUE(shelf_width_moved(458, 458.6f));
    EXPECT_TRUE(shelf_width_moved(458, 457.4f));
}

TEST(WelcomeRules, OnlyAPictureTallerThanSixteenByNinePansAndItsPeriodIsClamped) {
    // The box is the tile's width at 16:9, so 480 gives 270, and the height is the width divided
    // by the ratio, so 2.5 gives 192. The period is the overhang divided by 12, held between 4 and
    // 16 seconds: 24 / 12 = 2 is raised to 4, 300 / 12 = 25 is lowered to 16. A ratio of 0 takes
    // the box's own height, so nothing is divided by it.
    const struct {
        int tile;
        float ratio;
        int box, height;
        bool pans;
        double period;
    } cases[] = {
        {480, 16.0f / 9.0f, 270, 270, false, 0},
        {480, 2.5f, 270, 192, false, 0},             // wider: covers the box
        {480, 480.0f / 294.0f, 270, 294, true, 4},   // 24 px over: the 4 s minimum
        {480, 480.0f / 570.0f, 270, 570, true, 16},  // 300 px over: the 16 s maximum
        {480, 480.0f / 390.0f, 270, 390, true, 10},  // 120 / 12
        {480, 0.0f, 270, 270, false, 0},             // no picture
    };
    for (const auto& c : cases) {
        const PreviewFit fit = preview_fit(c.tile, c.ratio);
        EXPECT_EQ(fit.box, c.box) << c.ratio;
        EXPECT_EQ(fit.height, c.height) << c.ratio;
        EXPECT_EQ(fit.pans, c.pans) << c.ratio;
        EXPECT_DOUBLE_EQ(fit.period_s, c.period) << c.ratio;
        // The overhang is only compared for a picture that pans; for the wider one, height less
        // box would be 192 - 270, a negative number.
        if (fit.pans) {
            EXPECT_EQ(fit.excess, c.height - c.box);
        }
    }
    // Down to the bottom at half the period, back to the top at its end.
    EXPECT_EQ(pan_offset(300, 0.0), 0);
    // The second argument is a fraction of the period, not seconds. A quarter of the way through,
    // the picture is halfway down, 150 of 300; at 1.0 it is back at 0, so the next round starts
    // without a jump.
    EXPECT_EQ(pan_offset(300, 0.25), 150);
    EXPECT_EQ(pan_offset(300, 0.5), 300);
    EXPECT_EQ(pan_offset(300, 1.0), 0);
}

TEST(WelcomeRules, HintLinesAlternateTextAndKeysInTheirOrder) {
    // The selected locale outlives a test, so it is set here rather than taken from whichever test
    // ran before.
    i18n::select_locale(std::string("en-CA"));
    using panel_kit::HintKind;
    // Writes a hint as one string: keys in brackets, and a bar after every segment. One comparison
    // then checks the order, the kind and the exact spacing of the pieces.
    auto flat = [](TourHint h) {
        std::string out;
        for (const auto& s : tour_hint(h))
            out += (s.kind == HintKind::key ? "[" + s.text + "]" : s.text) + "|";
        return out;
    };
    // The comma after the second key opens the following text segment; it is not part of the key's
    // name.
    EXPECT_EQ(flat(TourHint::step),
              "Step through it with|[Left]|and|[Right]|, or the buttons below.|");
    // A shortcut such as Ctrl+P is a single key segment, with the plus inside its name.
    EXPECT_EQ(flat(TourHint::quick_play),
              "[Ctrl+P]|opens quick play: type a track, hit|[Enter]|and it plays.|");
    EXPECT_EQ(flat(TourHint::playback), "[Space]|toggles playback;|[Left]|and|[Right]|seek.|");
    EXPECT_EQ(flat(TourHint::settings),
              "[Ctrl+,]|opens settings: the palette, transparency, and behavior.|");
    // Here the plus is a text segment between two key segments, because a key and a mouse button
    // are named separately.
    EXPECT_EQ(flat(TourHint::rearrange),
              "Drag a tab, or hold|[Middle Mouse]|or|[Alt]|+|[Left Click]|anywhere in a panel to "
              "move it.|");
    EXPECT_EQ(flat(TourHint::menubar),
              "With the menubar hidden, hold|[Alt]|to float it back over the dock, or tap|[Alt]|"
              "twice to leave it up.|");
}

// The tour names every key as the menus of its language do: Strg and
// Leertaste in German, Espace in French; Enter reads Enter everywhere.
TEST(WelcomeRules, KeyCapsReadAsTheMenusOfTheLanguage) {
    // The index counts text segments as well as keys, from 0. The step hint opens with text, so
    // its keys are at 1 and 3; the playback hint opens with a key, so its keys are at 0, 2 and 4.
    const struct {
        const char* locale;
        TourHint hint;
        std::size_t index;
        const char* cap;
    } cases[] = {
        {"de", TourHint::quick_play, 0, "Strg+P"},
        {"de", TourHint::settings, 0, "Strg+,"},
        {"en-CA", TourHint::quick_play, 0, "Ctrl+P"},
        {"de", TourHint::step, 1, "Links"},
        {"de", TourHint::step, 3, "Rechts"},
        {"de", TourHint::playback, 0, "Leertaste"},
        {"de", TourHint::playback, 2, "Links"},
        {"de", TourHint::playback, 4, "Rechts"},
        {"de", TourHint::quick_play, 2, "Enter"},
        {"de", TourHint::menubar, 1, "Alt"},
        {"fr", TourHint::playback, 0, "Espace"},
        {"fr", TourHint::quick_play, 2, "Enter"},
        {"ja", TourHint::step, 3, "右"},
    };
    for (const auto& c : cases) {
        // tour_hint takes no locale and reads the selected one, so the selection has to come
        // before the call.
        i18n::select_locale(std::string(c.locale));
        const auto segments = tour_hint(c.hint);
        // Stops the test before an index past the end is read, should a translation have fewer
        // segments.
        ASSERT_GT(segments.size(), c.index) << c.locale;
        EXPECT_EQ(segments[c.index].kind, panel_kit::HintKind::key) << c.locale << " " << c.index;
        EXPECT_EQ(segments[c.index].text, c.cap) << c.locale << " " << c.index;
    }
    // Puts English back for the tests that run after this one.
    i18n::select_locale(std::string("en-CA"));
}

// A mark the translation sets after [Right] is a word of its own in every
// language, standing against the chip where no space comes between, and the
// chip keeps its key name alone.
TEST(WelcomeRules, HintMarksAreWordsOfTheirOwn) {
    using panel_kit::HintElement;
    // The index counts elements, not segments, since text is split into words. In English four
    // words come before Left, so Left is 4, "and" is 5, Right is 6 and the comma is 7. The last
    // flag marks an element that stands against the one before it with no space. The Japanese and
    // Chinese text has no spaces to split at, so it stays one element.
    const struct {
        const char* locale;
        TourHint hint;
        std::size_t index;
        HintElement element;
    } cases[] = {
        {"en-CA", TourHint::step, 6, {true, "Right"}},
        {"en-CA", TourHint::step, 7, {false, ",", true}},
        {"de", TourHint::step, 5, {false, "durch,"}},
        {"ja", TourHint::step, 3, {true, "右"}},
        {"ja", TourHint::step, 4, {false, "、または下のボタンを使います。", true}},
        {"zh-Hans", TourHint::step, 4, {false, "，或使用下方的按钮。", true}},
        {"fr", TourHint::playback, 8, {false, ";"}},  // after its no-break space
    };
    for (const auto& c : cases) {
        i18n::select_locale(std::string(c.locale));
        const auto segments = tour_hint(c.hint);
        const auto elements = panel_kit::hint_elements(segments);
        ASSERT_GT(elements.size(), c.index) << c.locale;
        EXPECT_EQ(elements[c.index], c.element) << c.locale;
    }
    i18n::select_locale(std::string("en-CA"));
}

// Makes a real PNG in memory, so the code under test has something to decode. Only the size
// matters to the tests; the colour is arbitrary.
std::string png_of(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name whose extension could tell it.
    image.save(&buffer, "PNG");
    return data.toStdString();
}

// Gives each test the same starting settings, an empty data folder and a set of sources standing
// in for the program around the window. A test changes the sources, or a copy of them, before it
// builds its window. What the window applies is collected in the list of applied names.
class WelcomeController : public ::testing::Test {
protected:
    void SetUp() override {
        home = core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        // Settings are saved and read again by later windows, and tests below change each of these
        // three, so they are put back before every test.
        core::update_settings([](core::Settings& s) {
            s.check_updates = true;
            s.language.reset();
            s.session.appimage_menu_declined = false;
        });
        data_home = home / "welcome-data";
        // Removes what an earlier test left, such as an installed menu entry, which would hide the
        // offer. A folder that isn't there is no error.
        fs::remove_all(data_home);
        sources.appimage = home / "zyv.AppImage";
        sources.data_home = data_home;
        // Answers for three known paths and nothing for others. The two pictures differ in shape:
        // 160 by 200 is a ratio of 0.8, taller than the 16:9 box, and 160 by 90 fits it exactly.
        sources.assets = [](std::string_view path) -> std::optional<std::string> {
            if (path == "tall.png") return png_of(160, 200);
            if (path == "wide.png") return png_of(160, 90);
            if (path == "app/zyv-music.svg") return std::string("<svg/>");
            return std::nullopt;
        };
        // The two entries differ on purpose: the first has an author and only a dark picture, the
        // second has both pictures and no author.
        sources.entries = {
            {.title = "Alpha",
             .preview_dark = "tall.png",
             .preview_light = std::nullopt,
             .name = "Alpha",
             .author = "someone",
             .builtin = true},
            {.title = "beta",
             .preview_dark = "wide.png",
             .preview_light = "wide.png",
             .name = "beta",
             .builtin = true},
        };
        // Records the name instead of switching a workspace. The fixture outlives the windows,
        // which are local to the test bodies, so capturing it is sound.
        sources.apply_workspace = [this](const std::string& name) { applied.push_back(name); };
    }
    fs::path home, data_home;
    WelcomeSources sources;
    std::vector<std::string> applied;
};

// Add Folder adds the chosen folder to the library and says so in a toast,
// the welcome window itself staying as it was; a cancelled choice says
// nothing.
TEST_F(WelcomeController, AddFolderAddsTheChosenFolderAndSaysSo) {
    services::testing::set_library_settings({}, false, 0);
    services::Library library(services::CatalogueSetup{home / "welcome-db"});
    // Lets the work begun at construction end before the folder list is looked at.
    ASSERT_TRUE(services::testing::wait_until([&] { return library.idle(); }));
    const fs::path music = home / "welcome-music";
    fs::create_directories(music);
    std::optional<fs::path> answer;
    std::vector<panel_api::Toast> said;
    // Answers at once, within the call, so the outcome can be checked right after addFolder. It
    // captures the answer by reference: empty stands for a cancelled choice, and setting it later
    // changes what the same window is told next.
    sources.pick_folder = [&](std::function<void(std::optional<fs::path>)> take) { take(answer); };
    sources.show_toast = [&](panel_api::Toast t) { said.push_back(std::move(t)); };
    panel_api::PanelContext context;
    context.library = &library;
    WelcomeWindow w(context, sources);

    w.addFolder();  // cancelled
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(library.catalog_roots().empty());

    answer = music;
    w.addFolder();
    ASSERT_EQ(said.size(), 1u);
    // True for as long as the toast shows, also once the scan has ended.
    EXPECT_EQ(said[0].message,
              music.string() + " is in the library now; its tracks appear as they are read");
    EXPECT_EQ(said[0].kind, panel_api::ToastKind::Success);
    EXPECT_EQ(library.catalog_roots(), std::vector<fs::path>{music});
    EXPECT_EQ(w.stage(), 0) << "the window stays on its stage";
    // Waits for the scan of the new folder to end before the library is destroyed with the test.
    ASSERT_TRUE(services::testing::wait_until([&] { return library.idle(); }));
}

TEST_F(WelcomeController, StagesMoveByButtonsAndKeysAndClearTheHover) {
    WelcomeWindow w({}, sources);
    EXPECT_EQ(w.stage(), 0);
    EXPECT_EQ(w.stage_title(), "Welcome to zyv");
    int shown = 0;
    // The signal is delivered directly, in the same thread, so the count is already up to date
    // when a call returns.
    QObject::connect(&w, &WelcomeWindow::stageShown, [&] { ++shown; });
    w.back();
    EXPECT_EQ(w.stage(), 0);
    EXPECT_EQ(shown, 0) << "no change, no scroll";
    EXPECT_FALSE(w.key(Qt::Key_Right, Qt::ControlModifier) && w.stage() != 0);
    EXPECT_EQ(w.stage(), 0);
    EXPECT_TRUE(w.key(Qt::Key_Right, 0));
    EXPECT_EQ(w.stage(), 1);
    EXPECT_EQ(w.stage_title(), "Quick Start");
    EXPECT_EQ(shown, 1);
    w.hoverTile(1, true);
    EXPECT_EQ(w.hovered_tile(), 1);
    // A leave only clears the hover when it comes from the hovered tile. Should the leave of one
    // tile arrive after the enter of the next, the new hover survives.
    w.hoverTile(0, false);  // leaving another tile keeps it
    EXPECT_EQ(w.hovered_tile(), 1);
    // Already on the last stage, so nothing moves and no signal is sent; the count of 2 below
    // comes from the key and from setStage alone.
    w.next();
    EXPECT_EQ(w.stage(), 1);
    w.setStage(0);
    // -1 stands for no tile.
    EXPECT_EQ(w.hovered_tile(), -1);
    EXPECT_EQ(shown, 2);
    // A key that does nothing here is reported as not handled.
    EXPECT_FALSE(w.key(Qt::Key_Up, 0));
}

TEST_F(WelcomeController, TheCheckboxAndTheLanguageAreSavedAndShown) {
    {
        // The inner scope ends this window before the next one is built, so what that one shows
        // can only come from the saved settings.
        WelcomeWindow w({}, sources);
        EXPECT_TRUE(w.check_updates());
        w.toggleCheckUpdates();
        EXPECT_FALSE(w.check_updates());
        EXPECT_FALSE(core::load_settings().check_updates);
        w.chooseLanguage(QStringLiteral("de"));
        EXPECT_EQ(core::load_settings().language, std::optional<std::string>("de"));
        EXPECT_EQ(w.language_current().toString(), "de");
        // An invalid variant stands for the system's language: it removes the saved value rather
        // than storing an empty one.
        w.chooseLanguage(QVariant());
        EXPECT_FALSE(core::load_settings().language.has_value());
        EXPECT_FALSE(w.language_current().isValid());
    }
    // The label below is compared in English, so the locale is selected again after the language
    // choices above.
    i18n::select_locale(std::string("en-CA"));
    WelcomeWindow again({}, sources);
    EXPECT_FALSE(again.check_updates()) << "reopened, it shows the saved value";
    EXPECT_EQ(again.language_label(), "(System Language)");
    // Saves a code that no built-in locale has; the window then shows the system entry and reports
    // no current language.
    core::update_settings([](core::Settings& s) { s.language = "xx-YY"; });
    WelcomeWindow unknown({}, sources);
    EXPECT_EQ(unknown.language_label(), "(System Language)") << "not a built-in locale";
    EXPECT_FALSE(unknown.language_current().isValid());
    EXPECT_EQ(unknown.language_items().size(), 11);
}

TEST_F(WelcomeController, TheMenuOfferShowsForAnUnregisteredAppImageOnly) {
    WelcomeSources plain = sources;
    plain.appimage.reset();
    EXPECT_FALSE(WelcomeWindow({}, plain).menu_offer()) << "not an AppImage";

    // A failed write: the data folder cannot be made under a file.
    WelcomeSources blocked = sources;
    // An ordinary file is put where a folder would be needed, so making the path beneath it fails
    // whatever rights the test runs with.
    fs::create_directories(data_home);
    std::ofstream(data_home / "file") << "x";
    blocked.data_home = data_home / "file" / "share";
    WelcomeWindow failing({}, blocked);
    ASSERT_TRUE(failing.menu_offer());
    failing.addToMenu();
    EXPECT_TRUE(failing.menu_offer()) << "the offer stays, with the reason";
    EXPECT_FALSE(failing.menu_error().isEmpty());
    // The reason follows a language switched while the window is open.
    const std::string english = failing.menu_error().toStdString();
    // Only the end is compared, since the reason is the last part of the message.
    EXPECT_TRUE(english.ends_with("Not a directory")) << english;
    // No second attempt is made in between: the same failure is worded anew each time menu_error
    // is called, in the locale selected by then.
    i18n::select_locale(std::string("de"));
    const std::string german = failing.menu_error().toStdString();
    i18n::select_locale(std::string("en-CA"));
    EXPECT_TRUE(german.ends_with("ein Teil des Pfads ist kein Ordner")) << german;

    // The failed attempt left the offer open for a new window too, and this one writes to the
    // ordinary data folder.
    WelcomeWindow w({}, sources);
    ASSERT_TRUE(w.menu_offer());
    w.addToMenu();
    EXPECT_TRUE(w.menu_error().isEmpty()) << w.menu_error().toStdString();
    EXPECT_FALSE(w.menu_offer());
    EXPECT_EQ(w.menu_status().state, startup::DesktopEntryState::Installed);
    // The installed entry must name the AppImage's own path as the program to start.
    EXPECT_EQ(w.menu_status().program, *sources.appimage);
}

TEST_F(WelcomeController, NotNowHidesTheOfferForGood) {
    WelcomeWindow w({}, sources);
    ASSERT_TRUE(w.menu_offer());
    w.notNow();
    EXPECT_FALSE(w.menu_offer());
    EXPECT_TRUE(core::load_settings().session.appimage_menu_declined);
    // A second window from the same sources shows that the refusal is read from the settings, not
    // kept in the first window.
    WelcomeWindow later({}, sources);
    EXPECT_FALSE(later.menu_offer());
    EXPECT_EQ(later.menu_status().state, startup::DesktopEntryState::Declined);
}

TEST_F(WelcomeController, TilesCarryTheirPicturesPerPaletteAndApplyTheirWorkspace) {
    WelcomeWindow w({}, sources);
    // Tiles come in the order of the entries, so index 0 is Alpha and index 1 is beta, both here
    // and in applyTile.
    const QVariantList tiles = w.tiles();
    ASSERT_EQ(tiles.size(), 2);
    const QVariantMap alpha = tiles[0].toMap(), beta = tiles[1].toMap();
    EXPECT_EQ(alpha.value("by").toString(), "by someone");
    EXPECT_EQ(beta.value("by").toString(), "") << "no author, no line";
    EXPECT_TRUE(alpha.value("lightUrl").toString().isEmpty()) << "the dark one is no fallback";
    EXPECT_FALSE(alpha.value("darkUrl").toString().isEmpty());
    EXPECT_NE(alpha.value("darkUrl"), alpha.value("darkGreyUrl"));
    // The ratio is width over height of the picture itself, 160 / 200.
    EXPECT_DOUBLE_EQ(alpha.value("darkRatio").toDouble(), 0.8);
    // At the first width, 458 px tiles: a 3:4 picture is 611 px tall, 353 over its box.
    const QVariantMap fit = w.previewFit(0.75);
    // 458 * 9 / 16 = 257.6 rounds to 258, and 458 / 0.75 = 610.7 to 611. The overhang of 353 over
    // 12 would take 29 seconds, so the period stops at 16.
    EXPECT_EQ(fit.value("box").toInt(), 258);
    EXPECT_EQ(fit.value("height").toInt(), 611);
    EXPECT_TRUE(fit.value("pans").toBool());
    EXPECT_DOUBLE_EQ(fit.value("period").toDouble(), 16.0);
    int closes = 0;
    QObject::connect(&w, &WelcomeWindow::closeRequested, [&] { ++closes; });
    // Applying a tile hands over its workspace's name and asks once for the window to close.
    w.applyTile(1);
    EXPECT_EQ(applied, std::vector<std::string>{"beta"});
    EXPECT_EQ(closes, 1);
    // With two tiles, index 7 names none, and no further workspace is applied.
    w.applyTile(7);
    EXPECT_EQ(applied.size(), 1u);
}

}  // namespace
}  // namespace zyv::tools::welcome
