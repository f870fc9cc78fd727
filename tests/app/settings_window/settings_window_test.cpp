// The settings window without QML: its page table, the opening size, page
// requests, the search over one or all pages with the navigation's dimming,
// the page switch, the AI switch, the confirmation dialog, and the Library
// page over a real catalogue: a folder added through the picker is scanned
// and counted, removed again, and the exclusion patterns kept as typed.

#include <gtest/gtest.h>

#include <QVariantList>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "acoustic/models.h"
#include "acoustic/pass.h"
#include "acoustic/tempo_pass.h"
#include "app/settings_window/appearance_page.h"
#include "app/settings_window/application_page.h"
#include "app/settings_window/confirm.h"
#include "app/settings_window/library_page.h"
#include "app/settings_window/library_passes.h"
#include "app/settings_window/page_table.h"
#include "app/settings_window/portable_copy.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/storage_measure.h"
#include "app/settings_window/storage_page.h"
#include "app/startup/packaging.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "i18n/format.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/sqlite/connection.h"
#include "library/store/library_db.h"
#include "library/store/maintenance.h"
#include "library/store/track_queries.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "library/watch/watch_budget.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/settings_page_request.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/theme/appearance.h"
#include "romanize/dictionary/catalog.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/passes/acoustic_pass.h"
#include "services/passes/pass_status.h"
#include "services/sources/sources.h"
#include "services/sources/sync_state.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using services::testing::wait_until;

// Fixture behind most of the tests here. The settings store, the locale, the pass slots, the frame
// defaults and the opacity levels are shared by the whole process, so what one test leaves there
// is seen by the next. SetUp resets only part of it; a test that touches something else has to set
// its own starting value first or put the old one back at its end.
class SettingsWindowTest : public ::testing::Test {
protected:
    // The locale is pinned because many tests compare whole English sentences, such as the dialog
    // bodies and the tempo status, and would fail under the locale of the machine they run on.
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        services::testing::set_library_settings({}, false, 0);
        // Both values are premises of exact checks further down: with the AI features off the
        // navigation has 14 entries, and an empty stored exclusion list lets a test compare the
        // whole list after adding to it.
        core::update_settings([](core::Settings& s) {
            s.ai_enabled = false;
            s.library_exclude.clear();
        });
    }
};

// The key of the shown item whose key ends with `tail`; empty when none.
QString item_key(const SettingsWindow& w, const QString& tail) {
    // Walks the rows in display order and returns the first match. Callers start the tail with "|"
    // so that it must match the whole last part of a key: "|exclude:Live/" cannot be met by a
    // longer name that merely ends the same way. An empty tail matches the first row, so a key
    // obtained here is checked for emptiness before it is used as a tail again.
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(tail)) return it.key;
    // The empty string is what the tests check to say that a row is absent; the search covers only
    // what is shown now, so a row filtered out by a search counts as absent too.
    return {};
}

// Zero stands both for a page that was searched without a match and for a page that has no entry
// in page_matches(). A test that needs to tell the two apart must look at the list itself.
std::size_t matches_of(const SettingsWindow& w, SettingsPage page) {
    for (const auto& m : w.page_matches())
        if (m.first == page) return m.second;
    return 0;
}

// The lists differ by two pages, 14 against 16, and those two sit together between Library and
// Playback rather than at the end. Checking the neighbours by position pins the order the
// navigation shows, which the sizes alone would not.
TEST(SettingsPages, ListedPagesFollowTheAiFeatures) {
    const auto off = listed_pages(false);
    const auto on = listed_pages(true);
    EXPECT_EQ(off.size(), 14u);
    ASSERT_EQ(on.size(), 16u);
    const auto library = std::find(on.begin(), on.end(), SettingsPage::Library);
    // The next checks step up to three places past this iterator, so the test has to stop here
    // when Library is not in the list.
    ASSERT_NE(library, on.end());
    EXPECT_EQ(*(library + 1), SettingsPage::Mcp);
    EXPECT_EQ(*(library + 2), SettingsPage::MlModels);
    EXPECT_EQ(*(library + 3), SettingsPage::Playback);
    EXPECT_EQ(on.back(), SettingsPage::Development);
    EXPECT_EQ(std::count(off.begin(), off.end(), SettingsPage::Mcp), 0);
}

// The lookup compares the whole key: a capital first letter, a trailing space or the bare word
// "storage" each yield no page. A key that does match yields its page whether or not that page is
// listed, as the Mcp case shows.
TEST(SettingsPages, RequestKeysAreTheMessageIdsExactly) {
    struct Case {
        const char* key;
        std::optional<SettingsPage> page;
    };
    for (const Case& c :
         {Case{"settings-page-storage", SettingsPage::Storage},
          Case{"settings-page-mcp", SettingsPage::Mcp},
          Case{"settings-page-development", SettingsPage::Development},
          Case{"Settings-page-storage", std::nullopt}, Case{"settings-page-storage ", std::nullopt},
          Case{"storage", std::nullopt}})
        EXPECT_EQ(page_for_key(c.key), c.page) << c.key;
}

// The minimum is 560 by 400 and counts as reached when equal. A saved size is taken or refused as
// a whole, never stretched: 600x390 misses the height by 10 and 500x900 misses the width by 60,
// and both open at the default 720x520 instead of at a corrected size.
TEST(SettingsOpening, SavedSizeIsUsedOnlyWhenBothSidesReachTheMinimum) {
    struct Case {
        std::optional<core::LayoutSize> saved;
        QSizeF size;
    };
    for (const Case& c :
         {Case{std::nullopt, {720, 520}}, Case{core::LayoutSize{600, 390}, {720, 520}},
          Case{core::LayoutSize{500, 900}, {720, 520}},
          Case{core::LayoutSize{560, 400}, {560, 400}},
          Case{core::LayoutSize{1000, 700}, {1000, 700}}})
        EXPECT_EQ(opening_size(c.saved), c.size)
            << (c.saved ? c.saved->width : -1) << "x" << (c.saved ? c.saved->height : -1);
}

// A request made through open_settings_page waits until the window rebuilds, and the rebuild uses
// it up. The second rebuild after selectPage is the real check: a request that stayed pending
// would pull the window back to Mcp and undo the user's own choice.
TEST_F(SettingsWindowTest, APageRequestIsTakenOnceAndAnUnknownKeyIsDropped) {
    SettingsWindow w({}, {});
    EXPECT_EQ(w.record().page, SettingsPage::Appearance);
    // The MCP page opens although it is not listed while the AI features are off.
    panel_api::open_settings_page("settings-page-mcp", panel_api::kNoWindow);
    w.rebuild();
    EXPECT_EQ(w.record().page, SettingsPage::Mcp);
    w.selectPage(int(SettingsPage::Library));
    w.rebuild();  // the request was taken: nothing sends the window back
    EXPECT_EQ(w.record().page, SettingsPage::Library);
    panel_api::open_settings_page("settings-page-nowhere", panel_api::kNoWindow);
    w.rebuild();
    EXPECT_EQ(w.record().page, SettingsPage::Library);
    // Taking the request by hand shows that nothing is left pending after the unknown key, so it
    // cannot act on a later rebuild either.
    EXPECT_FALSE(panel_api::take_requested_settings_page());
}

// A theme or a language switched elsewhere (a key, the control socket)
// shows in the open window at once: the palette it edits is the new theme's
// and its rows' texts are in the new language, with no page picked again.
TEST_F(SettingsWindowTest, AThemeOrLanguageSwitchedElsewhereShowsAtOnce) {
    panel_kit::install_design_listener();  // theme switches reach the windows
    // Switching the theme can start a transition that runs on for a while, so the helper waits
    // until its driver has stopped. Without the wait a following check could read a palette that
    // is still part-way between the two themes.
    const auto set_light = [](bool light) {
        design::set_theme_light(light, design::Clock::now());
        EXPECT_TRUE(wait_until([] { return !panel_kit::transition_driver_running(); },
                               std::chrono::seconds(5)));
    };
    // Puts the dark theme and the English locale back from a destructor, so it happens even when
    // an ASSERT leaves the test early. It is declared before the window and is therefore destroyed
    // after it, when no open window is left to follow the change.
    struct Restore {
        std::function<void(bool)> set;
        ~Restore() {
            set(false);
            i18n::select_locale(std::string("en-CA"));
            panel_kit::I18n::follow_language();
        }
    } restore{set_light};
    set_light(false);
    SettingsWindow w({}, {});
    ASSERT_EQ(w.record().page, SettingsPage::Appearance);
    ASSERT_FALSE(w.record().editing_light);
    // Looks the row up anew on each call instead of keeping a pointer or a copy, since the point
    // of the test is that the shown rows change underneath without the test asking for it.
    const auto label_of = [&](const std::string& id) {
        for (const auto& it : w.shown().items())
            if (!it.section && it.row.id == id) return it.row.label;
        return std::string();
    };
    // Takes the first labelled row that is no section title. For this row the id is also the
    // message id of its label, which is what lets the last check compare the shown text with
    // i18n::tr(id) without naming a particular setting.
    std::string id;
    for (const auto& it : w.shown().items())
        if (!it.section && !it.row.label.empty()) {
            id = it.row.id;
            break;
        }
    ASSERT_FALSE(id.empty());
    const std::string english = label_of(id);

    // Neither rebuild() nor selectPage() is called between the switch and the checks, so the
    // window must have reacted to the change by itself.
    set_light(true);
    EXPECT_TRUE(w.record().editing_light) << "the palette edited is the light one";
    EXPECT_EQ(w.record().palette, design::theme_palette(true));

    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    const std::string german = label_of(id);
    // The two languages must give different texts for this row. If they were equal, a label left
    // over from before the switch would satisfy the comparison with the translation that follows.
    EXPECT_NE(german, english) << id;
    EXPECT_EQ(german, i18n::tr(id)) << id;
}

// With the default scope the text is looked for on every listed page, and navigation entries of
// pages without a match are dimmed. Then the scope is narrowed to the open page, where the same
// text finds nothing, and the dimming has to disappear along with the wider search.
TEST_F(SettingsWindowTest, SearchOverAllPagesDimsThePagesWithoutMatches) {
    SettingsWindow w({}, {});
    w.set_search_text("exclude");
    EXPECT_GT(matches_of(w, SettingsPage::Library), 0u);
    EXPECT_EQ(matches_of(w, SettingsPage::Appearance), 0u);
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-library-exclude-intro")).isEmpty());
    // No row of the Sources section but the exclusion block's.
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-library-merge-case")).isEmpty());
    // The start value -1 is neither true nor false, so the test also fails when the navigation has
    // no Library entry at all, instead of taking a missing entry for an undimmed one.
    int dimmed = 0, library_dimmed = -1;
    for (const QVariant& v : w.nav()) {
        const auto e = v.toMap();
        dimmed += e.value("dimmed").toBool();
        if (e.value("id").toInt() == int(SettingsPage::Library))
            library_dimmed = e.value("dimmed").toBool();
    }
    EXPECT_EQ(library_dimmed, 0);
    // Of the 14 pages listed without the AI features, Library alone matches, so 14 - 1 = 13 are
    // dimmed.
    EXPECT_EQ(dimmed, 13);

    // Only the open page (Appearance) is searched: nothing there matches.
    w.toggle_scope();
    // The text stays while the scope changes, and the result follows at once: no row is left, and
    // the message quotes the searched text.
    EXPECT_EQ(w.shown().rowCount(), 0);
    EXPECT_EQ(w.no_matches().toStdString(), "Nothing matches \"exclude\"");
    // In this scope the other pages were not searched, so dimming them would claim something that
    // was not looked up.
    for (const QVariant& v : w.nav()) EXPECT_FALSE(v.toMap().value("dimmed").toBool());
}

// Made ready for the first search as the window opens: every page is built
// once and dropped, and what the window shows and keeps stays as it was,
// over a page, a search over every page and one over the open page only.
TEST_F(SettingsWindowTest, PreparingTheSearchChangesNothingShownOrKept) {
    // The three cases are the three states the window can be prepared in: no search, a search over
    // every page, and a search held to the open page. The scope is switched before the text is
    // entered, so the text is searched in the narrow scope from the start.
    struct Case {
        const char* search;
        bool open_page_only;
    };
    for (const Case& c : {Case{"", false}, Case{"folder", false}, Case{"shuffle", true}}) {
        SCOPED_TRACE(std::string(c.search) + (c.open_page_only ? " (open page)" : ""));
        SettingsWindow w({}, {});
        if (c.open_page_only) w.toggle_scope();
        w.set_search_text(c.search);
        std::vector<QString> keys;
        for (const auto& it : w.shown().items()) keys.push_back(it.key);
        const auto matches = w.page_matches();
        const SettingsPage page = w.record().page;
        // The counter is connected only after the page and the search are set up, since those
        // steps may rebuild as well. What it counts afterwards can come only from
        // prepare_search(), and zero means that a view listening to the signal has nothing to
        // redraw.
        int rebuilt = 0;
        QObject::connect(&w, &SettingsWindow::rebuilt, &w, [&rebuilt] { ++rebuilt; });
        w.prepare_search();
        // The keys are compared in order, so a row that moved would be noticed as well as one that
        // was added or lost.
        std::vector<QString> after;
        for (const auto& it : w.shown().items()) after.push_back(it.key);
        EXPECT_EQ(after, keys);
        EXPECT_EQ(w.page_matches(), matches);
        EXPECT_EQ(w.record().page, page);
        EXPECT_EQ(w.record().search_text, c.search);
        EXPECT_EQ(rebuilt, 0);
    }
}

// The text is judged after trimming. Blank input leaves the window in its ordinary state: it is
// not searching, it has no "nothing matches" message, and its matches list holds the open page
// alone.
TEST_F(SettingsWindowTest, SpacesAloneAreNoSearch) {
    SettingsWindow w({}, {});
    w.set_search_text("   ");
    EXPECT_FALSE(w.searching());
    EXPECT_TRUE(w.no_matches().isEmpty());
    // The size has to be checked with an ASSERT, because the next line reads the first element.
    ASSERT_EQ(w.page_matches().size(), 1u);
    EXPECT_EQ(w.page_matches()[0].first, SettingsPage::Appearance);
}

// A search over every page serves to find a page, so picking one ends it. A search limited to the
// open page is a filter the user carries along, so it survives the switch and applies to the page
// that opens next.
TEST_F(SettingsWindowTest, SwitchingPagesEmptiesTheSearchUnlessItCoversTheOpenPageOnly) {
    SettingsWindow w({}, {});
    w.set_search_text("folder");
    w.selectPage(int(SettingsPage::Library));
    EXPECT_EQ(w.record().search_text, "");
    // The search box holds its own text besides the one in the record. Both have to be emptied
    // together, or the box would go on showing a word that no longer filters anything.
    EXPECT_EQ(w.search_box()->property("text").toString(), QString());
    w.toggle_scope();
    w.set_search_text("folder");
    w.selectPage(int(SettingsPage::Storage));
    EXPECT_EQ(w.record().search_text, "folder");
    EXPECT_EQ(w.record().page, SettingsPage::Storage);
}

// The switch changes the page list and writes the setting in one step. Turning it off moves the
// window only when the open page leaves the list: Keymap is listed either way and stays open,
// while MlModels is one of the two that go, and the window falls back to Application.
TEST_F(SettingsWindowTest, TheAiSwitchListsTwoPagesAndLeavesThemForTheApplicationPage) {
    SettingsWindow w({}, {});
    w.set_ai_shown(true);
    EXPECT_EQ(w.nav().size(), 16);
    EXPECT_TRUE(core::load_settings().ai_enabled);
    w.selectPage(int(SettingsPage::Keymap));
    w.set_ai_shown(false);
    EXPECT_EQ(w.record().page, SettingsPage::Keymap);
    w.set_ai_shown(true);
    w.selectPage(int(SettingsPage::MlModels));
    w.set_ai_shown(false);
    EXPECT_EQ(w.record().page, SettingsPage::Application);
    EXPECT_EQ(w.nav().size(), 14);
    EXPECT_FALSE(core::load_settings().ai_enabled);
}

// Reduces the dialog's buttons to label and primary flag, in the order shown. The tests compare
// the whole list, so an additional button, a changed order or a moved primary mark each make them
// fail.
std::vector<std::pair<std::string, int>> buttons_of(const QVariantMap& view) {
    std::vector<std::pair<std::string, int>> out;
    for (const QVariant& b : view.value("buttons").toList())
        out.emplace_back(b.toMap().value("label").toString().toStdString(),
                         b.toMap().value("primary").toBool() ? 1 : 0);
    return out;
}

// Enter is accepted only where it can mean one thing. With a single clear it confirms and closes
// the dialog; with two clears confirmEnter() returns false and the dialog stays, although one of
// the buttons is marked primary, so the choice has to be made explicitly.
TEST_F(SettingsWindowTest, TheHistoryDialogOffersTwoClearsOnlyWithImportedListens) {
    SettingsWindow w({}, {});
    w.ask({PendingConfirm::Kind::ClearListens, {}});
    // Not measured yet: the plain body with no listens, one clear, Enter runs it.
    QVariantMap view = w.confirm_view();
    EXPECT_FALSE(view.value("wide").toBool());
    EXPECT_EQ(view.value("body").toString().toStdString(),
              "0 listens, none of them from an import: zyv watched every one of them happen. "
              "Clearing leaves the library with no record at all.");
    EXPECT_EQ(buttons_of(view),
              (std::vector<std::pair<std::string, int>>{{"Cancel", 0}, {"Clear", 1}}));
    EXPECT_TRUE(w.confirmEnter());
    EXPECT_FALSE(w.record().confirm);

    // The pair is the total followed by the imported part, as the body shows: "12 of 40 listens".
    // An imported count above zero is what switches to the wide dialog with its third button.
    w.record().listen_counts = std::pair<std::uint64_t, std::uint64_t>(40, 12);
    w.ask({PendingConfirm::Kind::ClearListens, {}});
    view = w.confirm_view();
    EXPECT_TRUE(view.value("wide").toBool());
    EXPECT_EQ(view.value("body").toString().toStdString(),
              "12 of 40 listens came from a Last.fm import: dated where the account knew when, "
              "spread down the years where only a play count survived. Clearing those keeps the "
              "plays zyv watched happen; clearing everything leaves the library with no record at "
              "all.");
    EXPECT_EQ(buttons_of(view),
              (std::vector<std::pair<std::string, int>>{
                  {"Cancel", 0}, {"Clear Imported", 0}, {"Clear Everything", 1}}));
    EXPECT_FALSE(w.confirmEnter());
    EXPECT_TRUE(w.record().confirm);
    w.cancel_confirm();
    EXPECT_FALSE(w.record().confirm);
    // With no question pending the view is an empty map, which is how a caller can tell that there
    // is no dialog to draw.
    EXPECT_TRUE(w.confirm_view().isEmpty());
}

// Follows one list through adding, refusing and removing. The record's list and the stored setting
// must agree after an add, and the text field is emptied or kept depending on whether the pattern
// was accepted.
TEST_F(SettingsWindowTest, ExclusionPatternsAreKeptAsTypedAfterTrimming) {
    SettingsWindow w({}, {});
    auto& r = w.record();
    // Plays the user's part: the text goes into the record's field, and add_exclude_pattern()
    // reads it from there. That is why the field can be inspected afterwards to see whether the
    // input was taken.
    auto type_and_add = [&](const std::string& text) {
        r.fields[std::string(kExcludeField)] = text;
        add_exclude_pattern(w);
    };
    type_and_add("  Live/  ");
    type_and_add("Live/");  // listed already: the field still empties
    // Patterns are compared with their case, so this one is new next to "Live/" and the list ends
    // with two entries, where the padded and the repeated "Live/" together gave one.
    type_and_add("live/");
    EXPECT_EQ(r.exclude, (std::vector<std::string>{"Live/", "live/"}));
    EXPECT_EQ(r.fields[std::string(kExcludeField)], "");
    EXPECT_EQ(core::load_settings().library_exclude, r.exclude);

    // The bracket is never closed, so the pattern cannot be read. It is not added, and unlike an
    // accepted one it stays in the field, where the user can correct it instead of typing it
    // again.
    type_and_add("[z-a");
    ASSERT_TRUE(r.exclude_error);
    // rfind with position 0 can match only at the start, so this is a prefix check. The rest of
    // the message depends on the reason and is left open.
    EXPECT_EQ(r.exclude_error->rfind("Can't read that pattern: ", 0), 0u) << *r.exclude_error;
    EXPECT_EQ(r.fields[std::string(kExcludeField)], "[z-a");
    type_and_add("   ");  // nothing at all happens, the error stays
    EXPECT_TRUE(r.exclude_error);
    EXPECT_EQ(r.exclude.size(), 2u);

    // The duplicate is put straight into the record because adding it in the usual way would be
    // refused. The list is then "Live/", "live/", "live/", and one removal has to take both of the
    // last two and leave the first, whose case differs.
    r.exclude.push_back("live/");
    remove_exclude_pattern(w, "live/");  // every entry equal to it goes
    EXPECT_EQ(r.exclude, (std::vector<std::string>{"Live/"}));
    w.selectPage(int(SettingsPage::Library));
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-library-exclude-nudge")).isEmpty());
    // This removes the last entry, so the list is empty again, as it was when the window opened.
    // The nudge has no change to point at any more, and the row for an empty list takes the place
    // of the patterns.
    remove_exclude_pattern(w, "Live/");
    w.rebuild();
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-library-exclude-nudge")).isEmpty());
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-library-exclude-none")).isEmpty());
}

// The exclusion block is found by its own words and is kept or left out
// whole: neither the field's example text nor a pattern finds a piece of it.
TEST_F(SettingsWindowTest, TheExclusionBlockIsFoundWholeByItsOwnWordsOnly) {
    SettingsWindow w({}, {});
    // The patterns are set on the record alone, before the page is built, so the block has two
    // pattern rows to show without going through the text field or the stored settings.
    w.record().exclude = {"Live/", "*.tmp"};
    w.selectPage(int(SettingsPage::Library));
    const QStringList block{QStringLiteral("|exclude-head"), QStringLiteral("|exclude:Live/"),
                            QStringLiteral("|exclude:*.tmp"),
                            QStringLiteral("|settings-library-exclude-placeholder"),
                            QStringLiteral("|settings-library-exclude-intro")};
    struct Case {
        const char* search;
        bool shown;
    };
    // "glob" and "ignore pattern" are words of the block itself and bring up all five rows. "live"
    // and "tmp" occur in the patterns set above, yet must bring up none: matching on them would
    // tear single pattern rows out of their block.
    for (const Case& c : {Case{"glob", true}, Case{"ignore pattern", true}, Case{"live", false},
                          Case{"tmp", false}}) {
        SCOPED_TRACE(c.search);
        w.set_search_text(c.search);
        for (const QString& tail : block)
            EXPECT_EQ(!item_key(w, tail).isEmpty(), c.shown) << tail.toStdString();
    }
}

// The test is made on whole path components below the runtime directory: "doc" itself and what
// lies in it are inside, while "docs" is not, although its text begins the same way. Without a
// known runtime directory nothing counts as inside, not even a path that looks like the portal's.
TEST(SettingsPortal, FoldersInTheDocumentPortalAreToldApart) {
    const fs::path run = "/run/user/1000";
    struct Case {
        fs::path folder;
        std::optional<fs::path> runtime;
        bool inside;
    };
    for (const Case& c :
         {Case{"/run/user/1000/doc/abc123/Music", run, true}, Case{"/run/user/1000/doc", run, true},
          Case{"/run/user/1000/docs/abc/Music", run, false}, Case{"/home/me/Music", run, false},
          Case{"/run/user/1000/doc/abc123/Music", std::nullopt, false}})
        EXPECT_EQ(in_document_portal(c.folder, c.runtime), c.inside) << c.folder;
    // The folder passed in does not appear in the command. A path in the document portal is only
    // the sandbox's view of the folder, so the command carries a placeholder which the user
    // replaces with the real location.
    EXPECT_EQ(portal_override_command("/run/user/1000/doc/abc123/Music"),
              "flatpak override --user --filesystem=\"/path/to/Music\" com.quellmarrow.zyv");
}

// The four counts are tracks with a tempo from their tags, measured tracks, tracks that could not
// be timed, and tracks still missing. For {60, 30, 4, 6} the total is 100, of which 60 + 30 = 90
// have a tempo. Zero parts are left out of the sentence, and a library with no tracks gets a text
// of its own.
TEST_F(SettingsWindowTest, TempoStatusCoversEachStateOfTheLibrary) {
    struct Case {
        services::TempoCoverage coverage;
        std::uint64_t workers;
        float pace;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, 4, 1.0f, "Nothing scanned yet"},
        {{10, 0, 0, 0}, 4, 1.0f, "All 10 tracks have a tempo from their tags"},
        {{0, 0, 5, 0}, 4, 1.0f, "0 of 5 tracks have a tempo from their tags. 5 couldn't be timed"},
        {{60, 30, 4, 6},
         2,
         30.0f,
         "90 of 100 tracks have a tempo (30 measured); 6 still to time (about 2 minutes at 2 "
         "workers). 4 couldn't be timed"},
        {{0, 0, 0, 3}, 0, 0.0f, "None of the 3 tracks has a tempo yet"},
        {{2, 8, 0, 0}, 4, 1.0f, "All 10 tracks have a tempo; 8 were measured"},
        {{2, 8, 1, 0},
         4,
         1.0f,
         "10 of 11 tracks have a tempo; 8 were measured. 1 couldn't be timed"},
    };
    // With pace 30 the six missing tracks take 6 * 30 / 2 = 90 seconds at two workers, shown as
    // "about 2 minutes". In the case of three missing tracks the pace is 0, so no time is given.
    for (const Case& c : cases)
        EXPECT_EQ(tempo_status_text(c.coverage, c.workers, c.pace), c.text) << c.text;
}

// The time is count * pace / workers in seconds, shown in whole minutes: 1000 * 2.5 / 2 = 1250
// seconds, just under 21 minutes. 120 * 0.5 / 4 = 15 seconds reads "under a minute". Zero workers
// are reckoned and named as one, which also avoids a division by zero. Without a pace or without
// work the suffix is empty, so it can be appended in every case.
TEST_F(SettingsWindowTest, EstimatesNeedAPaceAndWorkAndCountNoWorkersAsOne) {
    struct Case {
        std::uint64_t workers, count;
        float pace;
        std::string text;
    };
    for (const Case& c : {Case{4, 120, 0.5f, " (under a minute at 4 workers)"},
                          Case{2, 1000, 2.5f, " (about 21 minutes at 2 workers)"},
                          Case{0, 120, 1.0f, " (about 2 minutes at 1 worker)"},
                          Case{4, 120, 0.0f, ""}, Case{4, 0, 3.0f, ""}})
        EXPECT_EQ(estimate_suffix(c.workers, c.count, c.pace), c.text) << c.count;
}

// The done count is held to the total, so 12 of 10 is shown as 10 of 10. Of the current path only
// the file name appears, and the failure suffix comes only with a count above zero. The suffix
// message is passed in by the caller, because a tempo pass words its failures differently from an
// acoustic one.
TEST_F(SettingsWindowTest, ProgressShowsDoneAtMostTheTotalThenTimeFileAndFailures) {
    services::passes::PassReading reading;
    reading.done = 12;
    reading.total = 10;
    reading.current = "/music/a/song.flac";
    reading.failed = 2;
    EXPECT_EQ(
        pass_progress_text("settings-library-tempo-progress", {}, reading, "tasks-no-beat-suffix"),
        "Timing 10 of 10 - song.flac (2 with no clear beat)");
    // 7200 seconds are two hours. With the current file and the failures cleared, the line must
    // end after the time, with no dangling dash or brackets.
    reading.eta_secs = 7200;
    reading.current.clear();
    reading.failed = 0;
    EXPECT_EQ(pass_progress_text("settings-library-acoustic-progress", "PANNs CNN10", reading,
                                 "tasks-failed-suffix"),
              "PANNs CNN10 is on 10 of 10, about 2 hours left");
}

// The id decides which name is used. A catalogue id gets its catalogue name even when a custom
// model is set; otherwise the custom model's file name is used, but only if its id is the one
// asked for. That is why "gone-model" falls back although a custom model is given.
TEST(ModelLabel, CatalogueNameThenTheCustomFileNameThenTheFallback) {
    const core::LocalModel custom{"/weights/nets/my-net.safetensors", "custom-1a2b", 10, 0};
    // A path of "/" has no file name, so the label has to come from the fallback instead of being
    // empty.
    const core::LocalModel bare{"/", "custom-bare", 10, 0};
    // The byte 0xFF never occurs in valid UTF-8. The label must be displayable text, so that byte
    // is replaced by U+FFFD, written as the three bytes EF BF BD in the expected value.
    const core::LocalModel bad{"/weights/bad\xFF.bin", "custom-bad", 10, 0};
    struct Case {
        std::string id;
        std::optional<core::LocalModel> custom;
        std::string fallback, want;
    };
    for (const Case& c :
         {Case{"panns-cnn10", custom, "Analyzing", "PANNs CNN10"},
          Case{"dsp-timbre-1", std::nullopt, "", "Timbre sketch"},
          Case{"custom-1a2b", custom, "Analyzing", "my-net.safetensors"},
          Case{"custom-1a2b", std::nullopt, "Analyzing", "Analyzing"},
          Case{"custom-bare", bare, "Analyzing", "Analyzing"}, Case{"gone-model", custom, "", ""},
          Case{"custom-bad", bad, "Analyzing", "bad\xEF\xBF\xBD.bin"}})
        EXPECT_EQ(running_model_label(c.id, c.custom, c.fallback), c.want) << c.id;
}

// A running pass is named by the model it describes with, not the one the
// window would pick now.
TEST_F(SettingsWindowTest, TheRunningAcousticPassIsNamedByItsOwnModel) {
    // The stored model is deliberately a different one from the running pass's. If the status took
    // its name from the settings, it would read "Timbre sketch" here.
    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = true;
        s.acoustic_model = "dsp-timbre-1";
    });
    auto progress = std::make_shared<acoustic::AnalysisProgress>("panns-cnn10");
    progress->total = 5;
    auto& slots = services::passes::pass_status_slots();
    // The slot is filled before the window exists, so the page has to find a pass that is already
    // running when it is first built.
    slots.fill(services::passes::PassKind::acoustic, progress);
    {
        SettingsWindow w({}, {});
        w.selectPage(int(SettingsPage::Library));
        const QString key = item_key(w, QStringLiteral("|acoustic-status"));
        ASSERT_FALSE(key.isEmpty());
        const auto* row = w.shown().find(key);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->row.label, "PANNs CNN10 is on 0 of 5");
    }
    // The slots outlive the window and the test. The window is closed by the end of its block
    // first, and then the slot is emptied so that later tests do not see a running pass.
    slots.empty(services::passes::PassKind::acoustic);
    core::update_settings([](core::Settings& s) { s.acoustic_analysis = false; });
}

// Creates missing parent folders and writes exactly n bytes. The stream is a temporary that is
// destroyed at the end of its statement, so the file is closed and has its full size before the
// caller measures it.
void write_bytes(const fs::path& path, std::size_t n) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(n, 'x');
}

// A symbolic link adds its own size, which is the length of the path it stores, and is not
// followed. The 500000 bytes lie outside the tree and can be reached only through the link, so
// following it would show at once in the sum. A folder that does not exist measures 0.
TEST(StorageMeasure, FoldersCountApparentSizesAndLinksOnlyThemselves) {
    library::testing_support::TempDir data;
    const fs::path root = data.path() / "tree";
    write_bytes(root / "a.bin", 1000);
    write_bytes(root / "sub" / "b.bin", 234);
    write_bytes(root / "sub" / "deeper" / "c.bin", 66);
    write_bytes(data.path() / "big" / "huge.bin", 500000);
    fs::create_directory_symlink(data.path() / "big", root / "link");
    const std::uint64_t link = (data.path() / "big").native().size();
    EXPECT_EQ(dir_size(root), 1000u + 234 + 66 + link);
    EXPECT_EQ(dir_size(data.path() / "missing"), 0u);
}

// Each store has its own size so that a figure booked under the wrong heading changes a sum. The
// lyrics and models folders are named but never created, and they count as 0 instead of making the
// measurement fail.
TEST(StorageMeasure, AMissingLibraryIsNotCreatedAndEveryOtherStoreIsSummed) {
    library::testing_support::TempDir data;
    const fs::path d = data.path();
    StoragePaths p;
    p.library_db = d / "library.db";
    p.thumbs_db = d / "thumbs.db";
    p.waveforms = d / "waveforms";
    p.lyrics = d / "lyrics";
    p.artists = d / "artists";
    p.models = d / "models";
    p.workspace_file = d / "workspace.json";
    p.workspaces = d / "workspaces";
    p.shaders = d / "shaders";
    p.logs = d / "logs";
    write_bytes(d / "thumbs.db", 4096);
    write_bytes(d / "thumbs.db-wal", 100);
    write_bytes(d / "waveforms" / "x.peaks", 300);
    write_bytes(d / "artists" / "a" / "p.jpg", 50);
    write_bytes(d / "workspace.json", 10);
    write_bytes(d / "workspaces" / "w.json", 20);
    write_bytes(d / "shaders" / "s.wgsl", 30);
    write_bytes(d / "logs" / "zyv.log", 70);
    const StorageSnapshot s = measure_storage(p);
    // Opening a database by its path can create the file. Measuring must not have that effect, or
    // looking at the page would leave an empty library behind.
    EXPECT_FALSE(fs::exists(p.library_db));
    EXPECT_EQ(s.tracks + s.catalog_bytes + s.free_bytes + s.listens, 0u);
    EXPECT_TRUE(s.models.empty());
    // The write-ahead log belongs to the database it sits beside: 4096 + 100 = 4196.
    EXPECT_EQ(s.thumbnail_bytes, 4196u);
    EXPECT_EQ(s.waveform_bytes, 300u);
    EXPECT_EQ(s.artist_bytes, 50u);
    EXPECT_EQ(s.lyrics_bytes + s.model_bytes, 0u);
    // This figure gathers three places: the workspace file with 10 bytes, the workspaces folder
    // with 20 and the shaders with 30.
    EXPECT_EQ(s.looks_bytes, 60u);
    EXPECT_EQ(s.log_bytes, 70u);
}

// Two conditions must hold, and both limits are inclusive. 1,000,000 free bytes in a file of
// 10,000,000 are exactly a tenth and count; with one byte more in the rest they fall below it.
// 999,999 bytes are too few even when they are the whole file.
TEST(StorageMeasure, ReclaimableNeedsAMillionBytesAndATenthOfTheFile) {
    struct Case {
        std::uint64_t free, rest;
        bool shown;
    };
    for (const Case& c : {Case{999'999, 0, false}, Case{1'000'000, 9'000'000, true},
                          Case{1'000'000, 9'000'001, false}, Case{5'000'000, 1'000, true}}) {
        StorageSnapshot s;
        s.free_bytes = c.free;
        // The file's size is the sum of free, catalogue and other bytes. The rest is spread over
        // two fields so that leaving one out would change the result; the subtraction gives the
        // odd byte to the second part, 4,500,000 + 4,500,001 for the third case.
        s.catalog_bytes = c.rest / 2;
        s.other_bytes = c.rest - c.rest / 2;
        EXPECT_EQ(reclaimable(s), c.shown) << c.free << " of " << c.free + c.rest;
    }
}

// The stored id is looked up among the known models first and then against the custom model in the
// settings, which is named by its file without the extension. An id found in neither place is
// described as a leftover and shows only its number of values per track. Each check pins the
// beginning of the text, not the whole of it.
TEST(StorageModels, KnownModelsAreNamedAndOthersSaidToBeLeftOver) {
    core::Settings settings;
    settings.acoustic_local_model = core::LocalModel{};
    settings.acoustic_local_model->path = "/models/my-net.safetensors";
    settings.acoustic_local_model->id = "local-0123456789abcdef";
    EXPECT_EQ(stored_model_description({"dsp-timbre-1", 10, 64}, settings)
                  .rfind("Timbre sketch, 64 values a track. Clearing", 0),
              0u);
    EXPECT_EQ(stored_model_description({"local-0123456789abcdef", 3, 512}, settings)
                  .rfind("my-net, 512 values a track.", 0),
              0u);
    EXPECT_EQ(stored_model_description({"old-model", 3, 128}, settings)
                  .rfind("128 values a track. Nothing in this build writes this model", 0),
              0u);
}

// A request that arrives while a measurement runs is only noted, and however many arrive, one more
// measurement follows. That last one is needed because the running one may already have read what
// the later request was about.
TEST_F(SettingsWindowTest, StorageRequestsDuringAMeasurementFoldIntoOneMore) {
    library::testing_support::TempDir data;
    WindowSeams seams;
    int measured = 0;
    // The window asks this seam for the paths once for each measurement, so counting its calls
    // counts the measurements.
    seams.storage_paths = [&] {
        ++measured;
        StoragePaths p;
        p.library_db = data.path() / "library.db";
        return p;
    };
    SettingsWindow w({}, seams);
    w.selectPage(int(SettingsPage::Storage));
    w.selectPage(int(SettingsPage::Storage));
    w.start_storage_measure();
    w.start_storage_measure();
    // Opening the page started the first measurement. The other three requests came while it was
    // running, and the test has not waited yet, so no second one has begun.
    EXPECT_EQ(measured, 1);
    // Both halves are needed: the figures are there after the first measurement already, and only
    // the flag tells that the noted second one is over as well. The count of 2 below relies on
    // that.
    ASSERT_TRUE(wait_until([&] { return w.record().storage && !w.record().storage_measuring; }));
    EXPECT_EQ(measured, 2);
    EXPECT_FALSE(w.record().storage_again);
    // Measured: the empty-models row shows; the listens are known to the dialog.
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-storage-models-empty")).isEmpty());
    EXPECT_TRUE(w.record().listen_counts);
}

// The figures are written straight into the record, so the row can be moved across its limit
// without building a database with free pages. 2,000,000 bytes show it; 999,999 hide it, and as no
// other row of the page matches the word, the search then comes up empty.
TEST_F(SettingsWindowTest, VacuumFindsOnlyTheReclaimableRow) {
    WindowSeams seams;
    seams.storage_paths = [] { return StoragePaths{}; };
    SettingsWindow w({}, seams);
    w.selectPage(int(SettingsPage::Storage));
    ASSERT_TRUE(wait_until([&] { return w.record().storage && !w.record().storage_measuring; }));
    w.record().storage->free_bytes = 2'000'000;
    w.toggle_scope();
    w.set_search_text("vacuum");
    ASSERT_EQ(w.shown().rowCount(), 2);  // its card's title and the row
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-storage-reclaimable")).isEmpty());
    w.record().storage->free_bytes = 999'999;
    w.rebuild();
    EXPECT_EQ(w.shown().rowCount(), 0);
}

// The Storage page over a fresh library, its storage figures read.
struct StoragePage {
    // Members are destroyed in reverse order, and the order here depends on it: the window goes
    // first because it holds a pointer to the library, then the library, and the folder holding
    // its database last.
    library::testing_support::TempDir data;
    services::Library library{services::CatalogueSetup{data.path() / "db"}};
    std::unique_ptr<SettingsWindow> window;
    // False when the library or the page's figures never came.
    bool open() {
        // Opening a catalogue involves work that goes on after the constructor, so the window is
        // created only once the library is idle. Otherwise the first figures could come from a
        // library that is not ready.
        if (!wait_until([&] { return library.idle(); }, std::chrono::seconds(30))) return false;
        panel_api::PanelContext context;
        context.library = &library;
        WindowSeams seams;
        // Empty paths keep the measurement away from the real files of the machine, and its
        // figures start at zero. The tests then write the values they need into the record.
        seams.storage_paths = [] { return StoragePaths{}; };
        window = std::make_unique<SettingsWindow>(context, seams);
        window->selectPage(int(SettingsPage::Storage));
        return wait_until(
            [&] { return window->record().storage && !window->record().storage_measuring; });
    }
};

// Whether the first button of the shown row ending with `tail` is enabled.
bool first_button_enabled(const SettingsWindow& w, const QString& tail) {
    // A row without buttons gives false just like one whose first button is off. A test that
    // expects false therefore proves that the button cannot be used, not that the row is there.
    const QVariantList buttons = w.shown().extra(item_key(w, tail)).value("buttons").toList();
    return !buttons.isEmpty() && buttons.front().toMap().value("enabled").toBool();
}

// A disabled button has to hold on both sides: the row shows it as off, and press() refuses it
// even when it is called directly. The tests check the two together, since a key or a late click
// may arrive after the state has changed.
TEST_F(SettingsWindowTest, TheHistoryAndTempoClearsAreOffWithNothingToClearOrAPassRunning) {
    StoragePage page;
    ASSERT_TRUE(page.open());
    SettingsWindow& w = *page.window;
    const QString history = QStringLiteral("|settings-storage-listening-history");
    w.record().storage->listens = 0;
    w.rebuild();
    EXPECT_FALSE(first_button_enabled(w, history));
    w.press(item_key(w, history), QStringLiteral("clear"));
    EXPECT_FALSE(w.record().confirm);
    w.record().storage->listens = 5;
    w.rebuild();
    EXPECT_TRUE(first_button_enabled(w, history));
    w.press(item_key(w, history), QStringLiteral("clear"));
    ASSERT_TRUE(w.record().confirm);
    EXPECT_EQ(w.record().confirm->kind, PendingConfirm::Kind::ClearListens);
    w.cancel_confirm();

    const QString tempos = QStringLiteral("|settings-storage-measured-tempos");
    auto& slots = services::passes::pass_status_slots();
    struct Case {
        std::uint64_t measured;
        bool pass_running;
        bool enabled;
    };
    // For the tempos both conditions matter: something must have been measured, and no tempo pass
    // may be running, because a pass would go on writing the very values the clear removes. The
    // third case has values to clear and is off only on account of the pass.
    for (const Case& c : {Case{0, false, false}, Case{3, false, true}, Case{3, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.measured << " measured, running " << c.pass_running);
        if (c.pass_running)
            slots.fill(services::passes::PassKind::tempo,
                       std::make_shared<acoustic::TempoProgress>());
        w.record().tempo_coverage.measured = c.measured;
        w.rebuild();
        EXPECT_EQ(first_button_enabled(w, tempos), c.enabled);
        w.press(item_key(w, tempos), QStringLiteral("clear"));
        // A pending question is the sign that the press was accepted, so it must appear exactly
        // when the button was enabled. Cancelling with no question open has no effect, which lets
        // the loop run the same lines for each case.
        EXPECT_EQ(bool(w.record().confirm), c.enabled);
        w.cancel_confirm();
        slots.empty(services::passes::PassKind::tempo);
    }
}

// A clear made while another page is current reaches the Storage figures a
// search over every page shows, whether the search was on at the time or
// began after it.
TEST_F(SettingsWindowTest, StorageFiguresShownByASearchFollowAClearFromAnotherPage) {
    // The two orders reach the figures by different routes. With the search already on, the rows
    // shown must be refreshed when the library changes; with the search begun later, the old
    // figures must not be taken as still valid.
    for (const bool search_first : {true, false}) {
        SCOPED_TRACE(search_first ? "search before the clear" : "search after the clear");
        StoragePage page;
        ASSERT_TRUE(page.open());
        SettingsWindow& w = *page.window;
        // Figures read before the history was emptied.
        w.record().storage->listens = 5;
        w.selectPage(int(SettingsPage::Library));
        if (search_first) w.set_search_text("scrobbles");
        // The library announces the change some time after the call, so the test waits for the
        // signal. Only then does the second order begin its search, which keeps the two cases
        // truly apart.
        bool changed = false;
        QObject::connect(&page.library, &services::Library::changed, &w,
                         [&changed] { changed = true; });
        page.library.catalog_clear_listens(true);
        ASSERT_TRUE(wait_until([&] { return changed; }, std::chrono::seconds(30)));
        if (!search_first) w.set_search_text("scrobbles");
        const QString history = QStringLiteral("|settings-storage-listening-history");
        // The record was given 5 listens by hand while the library has none, so only a fresh
        // measurement can bring the value to 0. Waiting for that value, and not merely for the end
        // of a measurement, keeps the wait from ending on the old figures.
        ASSERT_TRUE(wait_until([&] {
            return w.record().storage && !w.record().storage_measuring &&
                   w.record().storage->listens == 0;
        }));
        EXPECT_FALSE(item_key(w, history).isEmpty());
        EXPECT_FALSE(first_button_enabled(w, history));
    }
}

TEST_F(SettingsWindowTest, AModelsVectorsAreNotClearedUnderAnAcousticPass) {
    StoragePage page;
    ASSERT_TRUE(page.open());
    SettingsWindow& w = *page.window;
    w.record().storage->models = {StoredModel{"dsp-timbre-1", 12, 64}};
    const QString row = QStringLiteral("|model:dsp-timbre-1");
    auto& slots = services::passes::pass_status_slots();
    // The running case comes first and the same row is looked at again after the slot has been
    // emptied, so the button must come back with a rebuild and not stay off.
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "pass running" : "no pass");
        if (running)
            slots.fill(services::passes::PassKind::acoustic,
                       std::make_shared<acoustic::AnalysisProgress>("dsp-timbre-1"));
        w.rebuild();
        EXPECT_EQ(first_button_enabled(w, row), !running);
        w.press(item_key(w, row), QStringLiteral("clear"));
        // This is an ASSERT because the lines below read the pending question. For a model the
        // question also carries the id, as the page can list several models and the answer has to
        // reach the right one.
        ASSERT_EQ(bool(w.record().confirm), !running);
        if (!running) {
            EXPECT_EQ(w.record().confirm->kind, PendingConfirm::Kind::ClearEmbeddings);
            EXPECT_EQ(w.record().confirm->model, "dsp-timbre-1");
        }
        w.cancel_confirm();
        slots.empty(services::passes::PassKind::acoustic);
    }
}

TEST_F(SettingsWindowTest, APassThatEndsIsRecountedWhileAnotherKindRunsOn) {
    library::testing_support::TempDir data;
    services::Library library(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
    panel_api::PanelContext context;
    context.library = &library;
    SettingsWindow w(context, WindowSeams{});
    auto& slots = services::passes::pass_status_slots();
    using services::passes::PassKind;
    slots.fill(PassKind::acoustic, std::make_shared<acoustic::AnalysisProgress>("dsp-timbre-1"));
    slots.fill(PassKind::tempo, std::make_shared<acoustic::TempoProgress>());
    // From here on the window follows the slots. Both passes have to be noticed as running before
    // one is ended, because the recount is triggered by the step from running to not running.
    w.watch_passes();
    ASSERT_TRUE(
        wait_until([&] { return w.record().acoustic_running && w.record().tempo_running; }));
    // Figures no count of the empty library gives: a recount replaces them.
    w.record().acoustic_coverage.playable = 77;
    w.record().tempo_coverage.missing = 77;
    slots.empty(PassKind::acoustic);
    EXPECT_TRUE(wait_until([&] { return w.record().acoustic_coverage.playable == 0; }));
    // The tempo pass is still in its slot. The acoustic recount must not wait until it is over,
    // nor take it for ended too.
    EXPECT_TRUE(w.record().tempo_running);
    // The marker is set again because the recount just seen may already have replaced it.
    w.record().tempo_coverage.missing = 77;
    slots.empty(PassKind::tempo);
    EXPECT_TRUE(wait_until([&] { return w.record().tempo_coverage.missing == 0; }));
}

// A database in WAL mode whose last rows are still only in its log.
void make_live_database(const fs::path& path, library::sqlite::Connection& conn) {
    // The connection is handed back through the parameter and has to stay open. SQLite moves the
    // log into the main file and deletes it when the last connection closes, and there would be
    // nothing special left to copy. The function returns void because the ASSERT macros require
    // it.
    library::sqlite::OpenOptions options;
    auto opened = library::sqlite::Connection::open(path, options);
    ASSERT_TRUE(opened);
    conn = std::move(*opened);
    // Turning automatic checkpoints off keeps the rows in the log however many are written, so the
    // main file by itself does not hold them.
    ASSERT_TRUE(conn.exec("PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x INTEGER);"));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(conn.exec("INSERT INTO t VALUES (" + std::to_string(i) + ")"));
}

// Copying the files one by one would miss rows that are only in the log, or pair a database with a
// log from another moment. The copy must come out as one complete database without a log beside
// it. It is made under the name with ".part" and takes the final name only when it is whole.
TEST(PortableCopy, ALiveDatabaseIsCopiedWholeAndOnlyAWholeCopyTakesTheName) {
    library::testing_support::TempDir data;
    const fs::path from = data.path() / "data", to = data.path() / "zyv-data";
    write_bytes(from / "settings.json", 12);
    write_bytes(from / "workspaces" / "a" / "w.json", 7);
    // An in-memory database merely provides a connection object; the helper replaces it by a move
    // with the one on the file.
    auto conn = library::sqlite::Connection::open(":memory:");
    ASSERT_TRUE(conn);
    make_live_database(from / "library.db", *conn);
    // Confirms the premise: without a log on disk the test would pass even for a plain file copy.
    ASSERT_TRUE(fs::exists(from / "library.db-wal"));
    write_bytes(to.string() + ".part/stale.txt", 3);  // a leftover of an earlier try

    ASSERT_TRUE(copy_data_folder(from, to));
    EXPECT_FALSE(fs::exists(to.string() + ".part"));
    EXPECT_FALSE(fs::exists(to / "stale.txt"));
    EXPECT_EQ(fs::file_size(to / "settings.json"), 12u);
    EXPECT_EQ(fs::file_size(to / "workspaces" / "a" / "w.json"), 7u);
    EXPECT_FALSE(fs::exists(to / "library.db-wal"));
    auto copy = library::sqlite::Connection::open(to / "library.db");
    ASSERT_TRUE(copy);
    // If the query fails, the value is -1, which cannot be mistaken for a count.
    EXPECT_EQ(copy->query_int("SELECT count(*) FROM t").value_or(-1), 50);
}

// The failure happens inside the tree, next to a file that copies without trouble. Neither the
// final name nor the ".part" folder may remain: a partial folder under the final name would later
// be taken for a finished copy.
TEST(PortableCopy, AFailureLeavesNoFolderBehind) {
    library::testing_support::TempDir data;
    const fs::path from = data.path() / "data", to = data.path() / "zyv-data";
    write_bytes(from / "a.txt", 5);
    // A pipe is no file to copy: the copy fails part-way.
    fs::create_directories(from / "sub");
    ASSERT_EQ(::mkfifo((from / "sub" / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(copy_data_folder(from, to));
    EXPECT_FALSE(fs::exists(to));
    EXPECT_FALSE(fs::exists(to.string() + ".part"));
}

// Portable mode consists of two things: the data folder beside the program and a marker file. Only
// the marker says that the mode is on. The order matters, as the marker is written after a
// complete copy; a marker without its folder would send the program to data that is not there.
TEST_F(SettingsWindowTest, PortableModeCopiesOnceMarksAWholeCopyAndKeepsTheFolderWhenOff) {
    library::testing_support::TempDir data;
    const fs::path program = data.path() / "program";
    fs::create_directories(program);
    WindowSeams seams;
    seams.data_dir = data.path() / "data";
    seams.portable_dir = program / "zyv-data";
    seams.portable_marker = program / "portable";
    write_bytes(seams.data_dir / "settings.json", 9);
    fs::create_directories(seams.data_dir / "sub");
    // A pipe cannot be copied as a file, so the first attempt fails although the settings file
    // next to it is fine.
    ASSERT_EQ(::mkfifo((seams.data_dir / "sub" / "pipe").c_str(), 0600), 0);
    SettingsWindow w({}, seams);
    ASSERT_TRUE(w.record().portable_writable);
    EXPECT_FALSE(w.record().portable_on);

    // The copy fails: the switch goes back off and nothing takes the name.
    set_portable_mode(w, true);
    // The copy goes on after set_portable_mode() has returned, and this flag is set at once. The
    // outcome may be read only after the flag has gone back.
    EXPECT_TRUE(w.record().portable_copying);
    ASSERT_TRUE(wait_until([&] { return !w.record().portable_copying; }));
    EXPECT_FALSE(w.record().portable_on);
    EXPECT_FALSE(fs::exists(seams.portable_dir));
    EXPECT_FALSE(fs::exists(seams.portable_marker));

    // Once the copy can succeed, a second switch-on copies again.
    fs::remove(seams.data_dir / "sub" / "pipe");
    set_portable_mode(w, true);
    ASSERT_TRUE(wait_until([&] { return !w.record().portable_copying; }));
    EXPECT_TRUE(w.record().portable_on);
    EXPECT_TRUE(fs::exists(seams.portable_marker));
    EXPECT_EQ(fs::file_size(seams.portable_dir / "settings.json"), 9u);

    // Switching off removes the marker and keeps the folder, so the data in it is not lost and
    // switching on again is cheap.
    set_portable_mode(w, false);
    EXPECT_FALSE(w.record().portable_on);
    EXPECT_FALSE(fs::exists(seams.portable_marker));
    EXPECT_TRUE(fs::exists(seams.portable_dir));
    // The folder exists: on only writes the marker.
    fs::remove(seams.portable_dir / "settings.json");
    set_portable_mode(w, true);
    EXPECT_FALSE(w.record().portable_copying);
    EXPECT_TRUE(w.record().portable_on);
    EXPECT_FALSE(fs::exists(seams.portable_dir / "settings.json"));
}

// The row for early versions depends on the switch above it and exists only while that is on.
// Setting the switch stores the value and rebuilds the page in the same call, so the row can be
// looked up straight afterwards.
TEST_F(SettingsWindowTest, TheStartupCardHoldsOnlyItsSwitchWhileChecksAreOff) {
    core::update_settings([](core::Settings& s) { s.check_updates = false; });
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Application));
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-application-check-updates")).isEmpty());
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-application-prerelease-updates")).isEmpty());
    w.setValue(item_key(w, QStringLiteral("|settings-application-check-updates")), 1);
    EXPECT_TRUE(core::load_settings().check_updates);
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-application-prerelease-updates")).isEmpty());
}

TEST_F(SettingsWindowTest, TheSocketCopyTakesTheShownPathAndNoDesktopCardOutsideAnAppImage) {
    // The desktop operations are shared by the whole process. The original set is kept and used as
    // the base of the replacement, so that only the copying of text is intercepted and the rest
    // behaves as usual.
    const panel_api::DesktopOps saved = panel_api::desktop_ops();
    std::vector<std::string> copied;
    panel_api::DesktopOps ops = saved;
    ops.copy_text = [&](const std::string& text) { copied.push_back(text); };
    panel_api::set_desktop_ops(ops);
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Application));
    const QString socket = item_key(w, QStringLiteral("|settings-application-socket-path"));
    ASSERT_FALSE(socket.isEmpty());
    const QString shown = w.shown().extra(socket).value("value").toString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".sock"))) << shown.toStdString();
    w.press(socket, QStringLiteral("copy"));
    // The comparison covers the whole list: the text was copied once, and it is exactly the path
    // the row shows.
    EXPECT_EQ(copied, std::vector<std::string>{shown.toStdString()});
    // The replacement refers to a local variable of this test, so it has to be taken out before
    // the test ends.
    panel_api::set_desktop_ops(saved);
    // The desktop card belongs to an AppImage. The test states that it is not running from one, as
    // its absence would otherwise prove nothing.
    ASSERT_FALSE(startup::appimage_path());
    for (const auto& it : w.shown().items())
        EXPECT_FALSE(it.key.contains(QStringLiteral("settings-application-section-desktop")) ||
                     it.key.endsWith(QStringLiteral("|settings-application-menu-entry")))
            << it.key.toStdString();
}

// An edit has two effects at different times: the design state changes at once so that the user
// sees it, while the settings are written after a delay. Each further edit makes the earlier
// pending write void, so a whole movement of the slider costs one write.
TEST_F(SettingsWindowTest, SliderEditsAreLiveAtOnceAndWrittenOnceAfterTheLast) {
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> timers;
    // The timer is replaced by one that only collects the delays and the writes. The test then
    // decides when a delay has run out, and needs no real waiting.
    set_appearance_save_timer([&](std::chrono::milliseconds delay, std::function<void()> write) {
        timers.emplace_back(delay, std::move(write));
    });
    core::update_settings([](core::Settings& s) { s.look.bundle.appearance.surface_opacity = 1; });
    SettingsWindow w({}, {});
    const QString opacity = item_key(w, QStringLiteral("|settings-appearance-surface-opacity"));
    ASSERT_FALSE(opacity.isEmpty());
    w.setValue(opacity, 80);
    w.setValue(opacity, 40);
    // The slider counts in percent and the design state in fractions, so 40 becomes 0.4. The
    // stored value is still the 1.0 set before the window was opened.
    EXPECT_FLOAT_EQ(design::surface_opacity(), 0.4f);
    EXPECT_FLOAT_EQ(core::load_settings().look.bundle.appearance.surface_opacity, 1.0f);
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers[0].first, std::chrono::milliseconds(200));
    timers[0].second();  // a later change came: this write is dropped
    EXPECT_FLOAT_EQ(core::load_settings().look.bundle.appearance.surface_opacity, 1.0f);
    timers[1].second();
    EXPECT_FLOAT_EQ(core::load_settings().look.bundle.appearance.surface_opacity, 0.4f);
    // The collecting timer refers to the local list, so it is replaced by the default before the
    // list goes away. The opacity is put back too, because the edits changed it for the whole
    // process.
    set_appearance_save_timer({});
    design::set_opacity_levels(1, 1);
}

// A held slider that pauses longer than the delay is still one edit: nothing
// is written until it is let go, then only its last value.
TEST_F(SettingsWindowTest, AHeldSliderIsWrittenOnceAfterItIsLetGo) {
    std::vector<std::function<void()>> timers;
    set_appearance_save_timer([&](std::chrono::milliseconds delay, std::function<void()> write) {
        EXPECT_EQ(delay, std::chrono::milliseconds(200));
        timers.push_back(std::move(write));
    });
    core::update_settings([](core::Settings& s) { s.look.bundle.appearance.surface_opacity = 1; });
    auto stored = [] { return core::load_settings().look.bundle.appearance.surface_opacity; };
    {
        SettingsWindow w({}, {});
        const QString opacity = item_key(w, QStringLiteral("|settings-appearance-surface-opacity"));
        ASSERT_FALSE(opacity.isEmpty());
        // While a slider is held, the delay alone must not lead to a write. The hold is tied to
        // the row's key and ends in one of three ways, each tried below: the release, the row
        // leaving the page, and the window closing.
        w.setDragging(opacity, true);
        for (int v : {80, 60, 40}) {
            w.setValue(opacity, v);
            // Whatever waited so far would write now, mid-drag.
            for (auto& t : std::exchange(timers, {})) t();
            EXPECT_FLOAT_EQ(stored(), 1.0f) << "written while held, at " << v;
        }
        EXPECT_FLOAT_EQ(design::surface_opacity(), 0.4f);
        w.setDragging(opacity, false);
        ASSERT_FALSE(timers.empty());
        // Only the newest write may store something. Running the others first shows that they are
        // void, which the unchanged value of 1.0 confirms.
        for (std::size_t i = 0; i + 1 < timers.size(); ++i) timers[i]();
        EXPECT_FLOAT_EQ(stored(), 1.0f);
        timers.back()();
        EXPECT_FLOAT_EQ(stored(), 0.4f);
        timers.clear();

        // Held, and a search leaves its row out: no release comes from a
        // row that is gone, so the hold ends with it and the value is written.
        w.setDragging(opacity, true);
        w.setValue(opacity, 50);
        EXPECT_TRUE(timers.empty());
        // The filter keeps only rows matching this word, and the opacity row is not among them.
        // The value 50 was set while held and had no write pending, so without an end to the hold
        // it would stay unsaved.
        w.set_search_text("language");
        ASSERT_TRUE(item_key(w, QStringLiteral("|settings-appearance-surface-opacity")).isEmpty());
        ASSERT_FALSE(timers.empty()) << "the hold ended with its row";
        timers.back()();
        EXPECT_FLOAT_EQ(stored(), 0.5f);
        timers.clear();
        // The row has to be shown again before it can be held a second time.
        w.set_search_text("");

        // Held again and the window closes before the release: the last
        // value is still written.
        w.setDragging(opacity, true);
        w.setValue(opacity, 70);
        EXPECT_TRUE(timers.empty());
    }
    // The window was destroyed at the end of the block with its slider still held. The pending
    // write must not depend on the window, because it runs when the window is gone.
    ASSERT_FALSE(timers.empty());
    timers.back()();
    EXPECT_FLOAT_EQ(stored(), 0.7f);
    // Nothing stays held: the next edit waits only for the delay.
    timers.clear();
    // Asking for a save directly shows whether a hold is left over: a held slider would keep the
    // timer from starting, so exactly one timer means that the state was cleared.
    schedule_appearance_save(nullptr);
    EXPECT_EQ(timers.size(), 1u);
    set_appearance_save_timer({});
    design::set_opacity_levels(1, 1);
}

// While the sides are linked, side 4 stands for all of them; 0 to 3 address a single side once
// they are split. Linking again has to settle on one value, and the largest of the four is taken.
TEST_F(SettingsWindowTest, LinkedSidesMoveTogetherAndRelinkingTakesTheLargest) {
    // The writes are swallowed, since this test is about the live frame defaults and should leave
    // nothing in the stored settings.
    set_appearance_save_timer([](std::chrono::milliseconds, std::function<void()>) {});
    core::set_frame_defaults({});
    SettingsWindow w({}, {});
    const QString margin = item_key(w, QStringLiteral("|settings-appearance-margin"));
    ASSERT_FALSE(margin.isEmpty());
    w.setSide(margin, 4, 5);
    EXPECT_EQ(core::frame_defaults().margin, core::Sides::all(5));
    w.setSplit(margin, true);
    w.setSide(margin, 1, 9);
    // The range ends at 24, so 30 is stored as 24. With sides 1 and 2 set to 9 and 24 and the
    // other two still at 5, the margin is {5, 9, 24, 5}, and linking then makes it 24 on each
    // side.
    w.setSide(margin, 2, 30);  // past the top of the range
    EXPECT_EQ(core::frame_defaults().margin, (core::Sides{5, 9, 24, 5}));
    w.setSplit(margin, false);
    EXPECT_EQ(core::frame_defaults().margin, core::Sides::all(24));
    set_appearance_save_timer({});
    core::set_frame_defaults({});
}

TEST_F(SettingsWindowTest, TheDevelopmentSwitchShowsExperimentalPanelsAndIsKept) {
    // The switch exists twice, as a stored setting and as a flag for the running program. Both are
    // cleared first, because the check that follows has to see each of them change.
    core::update_settings([](core::Settings& s) { s.experimental = false; });
    core::set_experimental(false);
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Development));
    const QString row = item_key(w, QStringLiteral("|settings-development-experimental-panels"));
    ASSERT_FALSE(row.isEmpty());
    w.setValue(row, 1);
    EXPECT_TRUE(core::experimental());
    EXPECT_TRUE(core::load_settings().experimental);
    w.setValue(row, 0);
    EXPECT_FALSE(core::load_settings().experimental);
}

// Returns a pointer to a row among the shown items, so it should be fetched again after anything
// that rebuilds the page. As in item_key(), a complete key works as a tail too, and null means
// that no shown row matches.
const panel_api::SettingRow* row_of(const SettingsWindow& w, const QString& tail) {
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(tail)) return &it.row;
    return nullptr;
}

TEST_F(SettingsWindowTest, TheModelChoiceIsFadedAndDeafWhileNoModelIsInstalled) {
    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = true;
        s.acoustic_model = std::string(acoustic::kTimbreModelId);
    });
    services::set_active_acoustic_model(acoustic::kTimbreModelId);
    // States the premise. If a model were installed where the test runs, the second choice would
    // be usable and the checks below would not apply.
    ASSERT_FALSE(acoustic::model_available(services::stored_acoustic_model()));
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Library));
    const QString key = item_key(w, QStringLiteral("|settings-library-acoustic-extractor"));
    const panel_api::SettingRow* row = row_of(w, key);
    ASSERT_TRUE(row);
    // The row's value is the index of the chosen entry: 0 is the built-in model and 1 the
    // installed one, which is listed but disabled.
    EXPECT_EQ(row->value, 0.0f);  // Built-in
    ASSERT_EQ(row->choices.size(), 2u);
    EXPECT_TRUE(row->choices[0].enabled);
    EXPECT_FALSE(row->choices[1].enabled);
    EXPECT_NE(row->description.value_or("").find("No model is installed"), std::string::npos);
    // Sets the disabled choice directly, past the faded control. The window has to ignore it:
    // otherwise the settings would name a model that cannot run. Both the stored setting and the
    // window's own copy are checked.
    w.setValue(key, 1);
    EXPECT_EQ(core::load_settings().acoustic_model, acoustic::kTimbreModelId);
    EXPECT_EQ(w.record().acoustic_model, acoustic::kTimbreModelId);
    core::update_settings([](core::Settings& s) { s.acoustic_analysis = false; });
}

// A pass started elsewhere (the control socket, the tasks window, an
// automatic run) while the window is open: the acoustic section follows it
// and goes back to the counts as it ends, and the models page shows why a
// pass it saw end stopped.
TEST_F(SettingsWindowTest, TheAcousticSectionFollowsAPassStartedElsewhere) {
    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = true;
        s.acoustic_model = std::string(acoustic::kTimbreModelId);
        s.ai_enabled = true;
    });
    services::set_active_acoustic_model(acoustic::kTimbreModelId);
    using services::passes::PassKind;
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Library));
    const auto shown = [&](const char* tail) {
        const panel_api::SettingRow* row = row_of(w, QString::fromUtf8(tail));
        return row ? row->label : std::string("<none>");
    };
    const std::string counts = shown("|acoustic-status");
    ASSERT_EQ(counts, i18n::tr("settings-analyze-nothing-scanned"));

    auto progress = std::make_shared<acoustic::AnalysisProgress>("dsp-timbre-1");
    progress->total = 5;
    // The pass is placed in its slot without a call on the window, as a start from somewhere else
    // would do. The window has to notice it by itself.
    services::passes::occupy_slot(PassKind::acoustic, progress);
    EXPECT_TRUE(wait_until([&] {
        return shown("|acoustic-status") == "Timbre sketch is on 0 of 5";
    })) << shown("|acoustic-status");
    // The window and the pass share this object. Raising the count sends no message of its own, so
    // the row can change only because the window keeps reading the progress while the pass runs.
    progress->done = 2;
    EXPECT_TRUE(wait_until([&] {
        return shown("|acoustic-status") == "Timbre sketch is on 2 of 5";
    })) << shown("|acoustic-status");
    // Once the slot is empty the row must return to exactly the text it had before the pass.
    services::passes::pass_status_slots().empty(PassKind::acoustic);
    EXPECT_TRUE(wait_until([&] { return shown("|acoustic-status") == counts; }))
        << shown("|acoustic-status");

    w.selectPage(int(SettingsPage::MlModels));
    ASSERT_EQ(shown("|model-status"), "<none>");
    // A second pass is started and ended with an error while the models page is open. The reason
    // has to appear there although the pass itself is already gone from its slot.
    progress = std::make_shared<acoustic::AnalysisProgress>("dsp-timbre-1");
    services::passes::occupy_slot(PassKind::acoustic, progress);
    services::passes::finish_acoustic_job(base::fail("the model broke"), progress, "dsp-timbre-1",
                                          1, nullptr);
    EXPECT_TRUE(wait_until([&] {
        return shown("|model-status") == "The last pass stopped: the model broke";
    })) << shown("|model-status");

    // A start clears the kept failure; without a catalogue it ends at once.
    services::passes::start_acoustic_job(nullptr);
    ASSERT_FALSE(services::passes::last_acoustic_pass_failure());
    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = false;
        s.ai_enabled = false;
    });
}

// Counts in the sources table are plain digits whatever the language groups.
TEST_F(SettingsWindowTest, TheSourcesTableShowsItsCountsInPlainDigits) {
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Library));
    // The folder is put into the record by hand, since a count of seven digits would take a very
    // large library. Both counts are above 999, where grouping would begin to show.
    w.record().folders = {FolderStats{"/music/a", 1234567, 1999, 1 << 20, 10}};
    struct Case {
        const char* locale;
        const char* tracks;
        const char* albums;
    };
    for (const Case& c : {Case{"en-CA", "1234567", "1999"}, Case{"de", "1234567", "1999"}}) {
        i18n::select_locale(std::string(c.locale));
        // The texts are made when the page is built, so the new language takes effect for these
        // rows with the rebuild.
        w.rebuild();
        const QVariantMap extra = w.shown().extra(item_key(w, QStringLiteral("|folder:/music/a")));
        EXPECT_EQ(extra.value("tracks").toString(), c.tracks) << c.locale;
        EXPECT_EQ(extra.value("albums").toString(), c.albums) << c.locale;
    }
    i18n::select_locale(std::string("en-CA"));
}

// The size on disk comes before the download: an entry that is both offered and present shows only
// what it occupies. Without either, the text says that no download is offered.
TEST(DictionaryRow, TheDescriptionEndsWithItsSizeOnDiskItsDownloadOrThatNoneIsOffered) {
    i18n::select_locale(std::string("en-CA"));
    // Works on changed copies of the entry, so the cases do not depend on whether the running
    // build names a download.
    romanize::DictionaryEntry offered = romanize::japanese_dictionary();
    offered.url = "https://downloads.invalid/ipadic.zip";
    offered.size = 12'000'000;
    romanize::DictionaryEntry bare = offered;
    bare.url.clear();
    bare.size = 0;
    struct Case {
        const romanize::DictionaryEntry* entry;
        std::optional<std::uint64_t> on_disk;
        std::string tail;
    };
    const std::vector<Case> cases = {
        {&offered, std::nullopt, ", " + i18n::format_bytes(12'000'000) + " to download"},
        {&offered, 40'000'000, ", " + i18n::format_bytes(40'000'000) + " on disk"},
        {&bare, 40'000'000, ", " + i18n::format_bytes(40'000'000) + " on disk"},
        {&bare, std::nullopt, ". Not offered for download in this build."},
    };
    for (const Case& c : cases) {
        const std::string text = dictionary_description(*c.entry, c.on_disk);
        EXPECT_TRUE(text.ends_with(c.tail)) << text;
        // The bare entry has a size of 0. That means the size is unknown or does not apply, so it
        // must not appear as a figure in the text.
        EXPECT_EQ(text.find(" 0 B"), std::string::npos) << text;
    }
    // The summary is the language's own.
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(dictionary_description(bare, std::nullopt)
                  .rfind(i18n::tr("dictionary-summary-ipadic") + ". ", 0),
              0u);
    // Makes sure that the German summary differs from the one carried by the entry. If they were
    // the same, the prefix check above could not tell which of the two was used.
    EXPECT_NE(i18n::tr("dictionary-summary-ipadic"), offered.summary);
    // The licence notice stays as its authors wrote it, a sentence set apart
    // from the language's own: none runs on from it.
    for (const char* locale : {"en-CA", "de"}) {
        i18n::select_locale(std::string(locale));
        const std::string text = dictionary_description(bare, std::nullopt);
        EXPECT_NE(text.find(". " + bare.notice + ". "), std::string::npos)
            << locale << ": " << text;
    }
    i18n::select_locale(std::string("en-CA"));
}

// Uses the real entry of this build and asks romanize::dictionary_offered() for the expected
// state, so the test holds for builds with and without a download. The button is present in both;
// only its enabled state differs.
TEST_F(SettingsWindowTest, TheDictionaryOffersADownloadOnlyWhenTheBuildNamesOne) {
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Library));
    const romanize::DictionaryEntry& entry = romanize::japanese_dictionary();
    const QVariantMap extra =
        w.shown().extra(item_key(w, QStringLiteral("|dictionary-source-ipadic")));
    const QVariantList buttons = extra.value("buttons").toList();
    // The button is found by its id, so its place among the others does not matter.
    const auto download = std::find_if(buttons.begin(), buttons.end(), [](const QVariant& b) {
        return b.toMap().value("id").toString() == "download";
    });
    ASSERT_NE(download, buttons.end());
    EXPECT_EQ(download->toMap().value("enabled").toBool(), romanize::dictionary_offered(entry));
    const panel_api::SettingRow* row = row_of(w, QStringLiteral("|dictionary-source-ipadic"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->description->find(" 0 B "), std::string::npos) << *row->description;
}

// The folders of all sources count together. The budget itself is still within the limit; one more
// turns the switch into a note that names both numbers.
TEST_F(SettingsWindowTest, PastTheWatchBudgetTheSwitchGivesWayToAFadedNote) {
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Library));
    const std::uint64_t budget = library::watch_budget();
    const QString tail = QStringLiteral("|settings-library-watch-folders");
    struct Case {
        std::uint64_t folders;
        bool over;
    };
    // The budget is asked from the library instead of being written down, because it can differ
    // between systems. The count is split over two sources as n - 1 and 1, so neither of them
    // exceeds the budget alone and only the sum does.
    for (const Case& c : {Case{budget, false}, Case{budget + 1, true}}) {
        SCOPED_TRACE(c.folders);
        w.record().folders = {FolderStats{"/music/a", 1, 1, 1, c.folders - 1},
                              FolderStats{"/music/b", 1, 1, 1, 1}};
        w.rebuild();
        const panel_api::SettingRow* row = row_of(w, tail);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->kind == panel_api::SettingRow::Kind::Toggle, !c.over);
        const std::string text = row->description.value_or("");
        // Counts in the language's grouping ("8,193 folders").
        EXPECT_EQ(text.find(i18n::format_integer(std::int64_t(c.folders)) + " folders") !=
                      std::string::npos,
                  c.over)
            << text;
        EXPECT_EQ(
            text.find(i18n::format_integer(std::int64_t(budget)) + " the app") != std::string::npos,
            c.over);
        EXPECT_EQ(w.shown().extra(item_key(w, tail)).value("dimmed").toBool(), c.over);
    }
    w.toggle_scope();  // the open page only
    // The note takes the place of the switch and has to be found by its words just the same, while
    // an unrelated word leaves it out.
    w.set_search_text("folder");
    EXPECT_TRUE(row_of(w, tail));
    w.set_search_text("live");
    EXPECT_FALSE(row_of(w, tail));
}

// The switch shows what the user asked for, not whether watching is going on at the moment. With
// no folder there is nothing to watch and the state is Off, yet the switch must be on; otherwise
// it would look as if the setting had been lost.
TEST_F(SettingsWindowTest, WatchFoldersShowsTheCataloguesWishBeforeAnyFolderIsThere) {
    services::testing::set_library_settings({}, true);
    library::testing_support::TempDir data;
    services::Library library(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
    ASSERT_EQ(library.watching(), services::Watching::Off);  // nothing to watch yet
    panel_api::PanelContext context;
    context.library = &library;
    SettingsWindow w(context, {});
    w.selectPage(int(SettingsPage::Library));
    const QString tail = QStringLiteral("|settings-library-watch-folders");
    ASSERT_TRUE(row_of(w, tail));
    EXPECT_EQ(row_of(w, tail)->value, 1.0f);
    // The value is written to the settings and read back from the page, so the two must agree
    // after each change although watching() has nothing to do in either position.
    w.setValue(item_key(w, tail), 0);
    EXPECT_FALSE(core::load_settings().watch_library);
    EXPECT_EQ(row_of(w, tail)->value, 0.0f);
    w.setValue(item_key(w, tail), 1);
    EXPECT_TRUE(core::load_settings().watch_library);
    EXPECT_EQ(row_of(w, tail)->value, 1.0f);
}

// The nudge compares the setting with its value at the time the window opened. Changing it and
// changing it back leaves no difference, so the nudge goes away again by itself.
TEST_F(SettingsWindowTest, TheSeparatorNudgeShowsOnlyWhileSplittingDiffersFromTheOpening) {
    core::update_settings([](core::Settings& s) { s.split_genre_compounds = true; });
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Library));
    const QString split = item_key(w, QStringLiteral("|settings-library-split-genres"));
    ASSERT_FALSE(split.isEmpty());
    const QString nudge = QStringLiteral("|settings-library-genre-separator-nudge");
    EXPECT_FALSE(row_of(w, nudge));
    w.setValue(split, 0);
    EXPECT_FALSE(core::load_settings().split_genre_compounds);
    EXPECT_TRUE(row_of(w, nudge));
    w.setValue(split, 1);
    EXPECT_FALSE(row_of(w, nudge));
}

// Creates a real audio file of one second with ffmpeg, in the format given by the file's
// extension. The title is the file name without its extension and the artist is the same
// throughout, so the album is what separates the songs in the counts. The result tells whether the
// tool ran successfully.
bool make_song(const fs::path& p, const std::string& album) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=330:duration=1:sample_rate=44100", "-metadata",
         "title=" + p.stem().string(), "-metadata", "artist=Band", "-metadata", "album=" + album,
         p.string()});
}

// A window without a library cannot take a folder, so that entry is disabled and carries no hint,
// while adding a server remains possible. Both places that offer the menu are checked, because
// they must not drift apart.
TEST_F(SettingsWindowTest, TheFolderEntryIsOffWithoutAHintWhileTheLibraryCannotTakeIt) {
    SettingsWindow w({}, {});  // no catalogue: as busy as it gets
    w.selectPage(int(SettingsPage::Library));
    // The same menu at the foot of the table and in the actions under it.
    for (const auto& [row_id, button] : {std::pair{"|sources-foot", "add-source-foot"},
                                         std::pair{"|sources-actions", "add-source"}}) {
        const QString row = item_key(w, QString::fromLatin1(row_id));
        ASSERT_FALSE(row.isEmpty()) << row_id;
        auto* menu = qobject_cast<QAbstractItemModel*>(w.menuFor(row, QString::fromLatin1(button)));
        ASSERT_TRUE(menu) << button;
        ASSERT_EQ(menu->rowCount(), 2);
        const auto at = [&](int r, int role) { return menu->data(menu->index(r, 0), role); };
        using Role = panel_api::MenuModel::Role;
        EXPECT_EQ(at(0, Role::IdRole).toString(), QStringLiteral("add-folder"));
        EXPECT_FALSE(at(0, Role::EnabledRole).toBool());
        EXPECT_TRUE(at(0, Role::TooltipRole).toString().isEmpty());
        EXPECT_EQ(at(1, Role::IdRole).toString(), QStringLiteral("add-subsonic"));
        EXPECT_TRUE(at(1, Role::EnabledRole).toBool());
    }
    // The foot comes right after the table, before the actions.
    std::vector<QString> order;
    for (const auto& it : w.shown().items())
        if (it.key.endsWith("|settings-library-no-sources") || it.key.endsWith("|sources-foot") ||
            it.key.endsWith("|sources-actions"))
            order.push_back(it.key.section('|', -1));
    EXPECT_EQ(order, (std::vector<QString>{"settings-library-no-sources", "sources-foot",
                                           "sources-actions"}));
}

TEST_F(SettingsWindowTest, AFolderPickedOnTheLibraryPageIsScannedCountedAndRemoved) {
    library::testing_support::TempDir data;
    const fs::path music = data.path() / "music";
    fs::create_directories(music / "a");
    fs::create_directories(music / "b");
    ASSERT_TRUE(make_song(music / "a" / "one.flac", "First"));
    ASSERT_TRUE(make_song(music / "a" / "two.flac", "First"));
    ASSERT_TRUE(make_song(music / "b" / "three.flac", "Second"));
    services::Library library(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));

    panel_api::PanelContext context;
    context.library = &library;
    WindowSeams seams;
    int asked = 0;
    // Stands in for the folder dialog and answers at once, inside the call. The window must
    // therefore cope with an answer that arrives before pick_folder has returned.
    seams.pick_folder = [&](WindowSeams::PathAnswer answer) {
        ++asked;
        answer(music);
    };
    SettingsWindow w(context, seams);
    w.selectPage(int(SettingsPage::Library));
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-library-no-sources")).isEmpty());

    const QString actions = item_key(w, QStringLiteral("|sources-actions"));
    ASSERT_FALSE(actions.isEmpty());
    w.press(actions, QStringLiteral("add-folder"));
    EXPECT_EQ(asked, 1);
    const QString row = QStringLiteral("|folder:") + QString::fromStdString(music.string());
    // Waits for the row, its count and an idle library together: the row can appear before the
    // scan is finished, with fewer tracks than the final three.
    ASSERT_TRUE(wait_until(
        [&] {
            const QString key = item_key(w, row);
            return library.idle() && !key.isEmpty() &&
                   w.shown().extra(key).value("tracks").toString() == "3";
        },
        std::chrono::seconds(30)));
    const QVariantMap shown = w.shown().extra(item_key(w, row));
    EXPECT_EQ(shown.value("albums").toString(), "2");
    EXPECT_FALSE(shown.value("unreachable").toBool());
    // The new folder must be known to the catalogue and be kept in the settings. With only one of
    // the two it would be missing now or after the next start.
    EXPECT_EQ(library.catalog_roots(), std::vector<fs::path>{music});
    EXPECT_EQ(core::load_settings().library_roots, std::vector<fs::path>{music});
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-library-no-sources")).isEmpty());

    // No question is answered here: the removal of a folder starts with the press itself. It takes
    // the folder out of the catalogue only, and the music files stay where they are, as the last
    // check shows.
    w.press(item_key(w, row), QStringLiteral("remove"));
    ASSERT_TRUE(wait_until([&] {
        return library.idle() && item_key(w, row).isEmpty() &&
               !item_key(w, QStringLiteral("|settings-library-no-sources")).isEmpty();
    }));
    EXPECT_TRUE(library.catalog_roots().empty());
    EXPECT_TRUE(fs::exists(music / "a" / "one.flac"));
}

// Saved servers are rows of the sources table, each named by its key: a
// removal confirmed after the list changed still takes the server shown.
// Tracks that join the library change what the acoustic model covers: the
// section counts them as they come, not only when a pass ends.
TEST_F(SettingsWindowTest, TheAcousticCountsFollowTracksJoiningTheLibrary) {
    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = true;
        s.acoustic_model = std::string(acoustic::kTimbreModelId);
    });
    services::set_active_acoustic_model(acoustic::kTimbreModelId);
    library::testing_support::TempDir data;
    const fs::path music = data.path() / "music";
    fs::create_directories(music);
    ASSERT_TRUE(make_song(music / "one.flac", "First"));
    ASSERT_TRUE(make_song(music / "two.flac", "First"));
    services::Library library(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
    panel_api::PanelContext context;
    context.library = &library;
    WindowSeams seams;
    seams.pick_folder = [&](WindowSeams::PathAnswer answer) { answer(music); };
    SettingsWindow w(context, seams);
    w.selectPage(int(SettingsPage::Library));
    const auto status = [&] {
        const panel_api::SettingRow* row = row_of(w, QStringLiteral("|acoustic-status"));
        return row ? row->label : std::string("<none>");
    };
    EXPECT_EQ(status(), i18n::tr("settings-analyze-nothing-scanned"));

    w.press(item_key(w, QStringLiteral("|sources-actions")), QStringLiteral("add-folder"));
    // The beginning of the expected text is built from the message itself with 0 of 2 tracks. Only
    // the beginning is compared, because more text can follow it in the row.
    const std::string two = i18n::tr("settings-library-acoustic-partial",
                                     {{"label", "Timbre sketch"}, {"done", 0.0}, {"total", 2.0}});
    // No pass runs in this test. The change from "nothing scanned" to two tracks can only come
    // from the window counting again as the library changes.
    EXPECT_TRUE(wait_until([&] { return library.idle() && status().starts_with(two); },
                           std::chrono::seconds(30)))
        << status();
    core::update_settings([](core::Settings& s) { s.acoustic_analysis = false; });
}

TEST_F(SettingsWindowTest, SubsonicServersAreSourceRowsRemovedByTheirKey) {
    library::testing_support::TempDir data;
    services::Library library(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
    auto server = [](std::string url, std::string name, bool on, std::int64_t last_sync) {
        core::SubsonicAccount a;
        a.url = std::move(url);
        a.user = "me";
        a.password = "kept-secret";
        a.name = std::move(name);
        a.enabled = on;
        a.last_sync = last_sync;
        return a;
    };
    const auto home = server("https://one.example", "Home", true, 0);
    // The name is blank, so the title has to come from the address: host and port are kept, and
    // the path, the query and the fragment are dropped, which gives "two.example:4533".
    const auto off = server("https://two.example:4533/music?x#y", " ", false, 0);
    const auto synced = server("https://three.example", "Synced", true, 1700000000);
    core::update_settings([&](core::Settings& s) {
        s.accounts.subsonic_servers = {home, off, synced};
    });
    const auto key = [](const core::SubsonicAccount& a) {
        return *services::sources::account_source_key(a);
    };
    {
        // The tracks are written directly into the catalogue, so no server is needed: two for the
        // first account, one for the second and none for the third. The connection is closed at
        // the end of the block, before the window starts reading.
        auto conn = library::open_library_connection(library.db_path());
        ASSERT_TRUE(conn);
        for (const auto& [source, path] : std::vector<std::pair<std::string, std::string>>{
                 {key(home), "a"}, {key(home), "b"}, {key(off), "c"}})
            ASSERT_TRUE(conn->exec(
                "INSERT INTO tracks (source, path, sub, title, artist, album, "
                "genre, year, track_no, duration_ms, size, mtime) VALUES ('" +
                source + "', '" + path + "', 0, 't', 'a', 'Album', '', 0, 0, 0, 1000, 1)"));
    }
    panel_api::PanelContext context;
    context.library = &library;
    SettingsWindow w(context, {});
    w.selectPage(int(SettingsPage::Library));
    // Rows are named by their editor, which names its server.
    const auto row_of = [&](const core::SubsonicAccount& a) {
        for (const auto& e : w.record().subsonic.editors)
            if (e.saved == a)
                return QString::fromStdString("|subsonic-row-" + std::to_string(e.id));
        return QStringLiteral("|none");
    };
    const QString home_row = row_of(home);
    ASSERT_TRUE(wait_until([&] {
        const QString k = item_key(w, home_row);
        return !k.isEmpty() && w.shown().extra(k).value("tracks").toString() == "2";
    }));
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-library-no-sources")).isEmpty());
    struct Shown {
        const core::SubsonicAccount* account;
        const char *title, *state, *tracks, *albums;
    };
    // The two tracks of the first server share one album, hence 2 and 1. A null state stands for
    // the text with the date of the last sync, which is formatted here in the same way as by the
    // page, since it depends on the local time zone.
    for (const Shown& c : {Shown{&home, "Home", "Never synced", "2", "1"},
                           Shown{&off, "two.example:4533", "Off", "1", "1"},
                           Shown{&synced, "Synced", nullptr, "0", "0"}}) {
        const QVariantMap shown = w.shown().extra(item_key(w, row_of(*c.account)));
        EXPECT_EQ(shown.value("title").toString(), c.title);
        const std::string state =
            c.state ? std::string(c.state) : "Synced " + i18n::format_local_date(1700000000);
        EXPECT_EQ(shown.value("state").toString().toStdString(), state);
        EXPECT_EQ(shown.value("tracks").toString(), c.tracks);
        EXPECT_EQ(shown.value("albums").toString(), c.albums);
    }

    // While a sync runs, Remove still asks (the removal waits for the sync);
    // cancelled, it leaves the row as it was.
    services::sources::detail::sync_running() = true;
    w.press(item_key(w, home_row), QStringLiteral("remove"));
    services::sources::detail::sync_running() = false;
    ASSERT_TRUE(w.record().confirm);
    w.cancelConfirm();
    EXPECT_FALSE(w.record().confirm);
    EXPECT_FALSE(item_key(w, home_row).isEmpty());

    w.press(item_key(w, home_row), QStringLiteral("remove"));
    ASSERT_TRUE(w.record().confirm);
    EXPECT_EQ(w.confirm_view().value("title").toString().toStdString(),
              i18n::tr("settings-confirm-remove-subsonic-title", {{"name", "Home"}}));
    // A server added in front before the answer moves every position.
    const auto added = server("https://four.example", "Added", true, 0);
    // The change goes into the settings behind the window's back while the question is open. The
    // server asked about moves from position 0 to 1, so a removal by position would now take the
    // one just added.
    core::update_settings([&](core::Settings& s) {
        auto& list = s.accounts.subsonic_servers;
        list.insert(list.begin(), added);
    });
    w.confirmChoice(0);
    // Counts the tracks of one server in the catalogue. If the database cannot be opened the
    // result is -1, so that failure is not taken for the zero the wait below is looking for.
    auto rows_of = [&](const core::SubsonicAccount& a) {
        auto conn = library::open_library_connection(library.db_path());
        return conn ? library::source_totals(*conn, key(a)).value_or(library::SourceTotals{}).tracks
                    : -1;
    };
    // A removal has two parts that need not end together: the tracks leave the catalogue and the
    // row leaves the page. The wait covers both before the remaining servers are looked at.
    ASSERT_TRUE(wait_until([&] { return rows_of(home) == 0 && item_key(w, home_row).isEmpty(); }));
    EXPECT_EQ(rows_of(off), 1);
    const auto saved = core::load_settings().accounts.subsonic_servers;
    // One added and one removed leave three. Their order is checked as well: the new server stays
    // in front and the other two keep their sequence.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].url, added.url);
    EXPECT_EQ(saved[1].url, off.url);
    EXPECT_EQ(saved[2].url, synced.url);
    core::update_settings([](core::Settings& s) { s.accounts.subsonic_servers.clear(); });
}

}  // namespace
}  // namespace zyv::settings_window
