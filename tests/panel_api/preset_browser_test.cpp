// The preset browser without QML: the index and its filters, the browser's
// operations and events, the grid geometry, and the thumbnail cache with its
// least-recently-used table and its reads of files in a temporary folder.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>
#include <map>

#include "core/store/live_settings.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "panel_api/preset_browser/grid_geometry.h"
#include "panel_api/preset_browser/preset_browser.h"
#include "panel_api/preset_browser/preset_index.h"
#include "panel_api/preset_browser/thumb_cache.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_api::preset_browser {
namespace {

using Strings = std::vector<std::string>;

// Rows as text: "F name count open" or "P name", indented by depth.
Strings describe(const PresetIndex& index, const std::vector<TreeRow>& rows) {
    // Depth starts at 0 for a top folder, so Deep in /p/Beta/Deep gets four spaces. A folder row
    // without children ends in "bare". A preset row finds its name through r.entry, so the rows
    // must come from the index passed with them.
    Strings out;
    for (const auto& r : rows) {
        std::string pad(r.depth * 2, ' ');
        if (r.folder) {
            out.push_back(pad + "F " + r.name + " " + std::to_string(r.count) +
                          (r.expanded ? " open" : "") + (r.has_children ? "" : " bare"));
        } else {
            out.push_back(pad + "P " + index.entries[r.entry].name);
        }
    }
    return out;
}

// Expected indices in the tests below follow this order: 0 Blue Tunnel Mix, 1 Calm, 2 Tunnel
// Vision, 3 Quiet, 4 Red Tunnel, 5 Sun. The tunnels are 0, 2 and 4, one each below Alpha, Beta and
// Gamma, and Beta itself holds nothing but the folder Deep. Moving or adding a path shifts those
// numbers.
const Strings kPaths = {
    "/p/Alpha/Blue Tunnel Mix.milk", "/p/Alpha/Calm.milk",       "/p/Beta/Deep/Tunnel Vision.milk",
    "/p/Beta/Deep/Quiet.milk",       "/p/Gamma/Red Tunnel.milk", "/p/Gamma/Sun.milk",
};

TEST(PresetIndex, NamesKeysAndFolders) {
    struct Case {
        std::string path, name, key, folder;
    } cases[] = {
        {"/p/Blue Tunnel.milk", "Blue Tunnel", "blue tunnel", "/p"},
        {"/p/ÉCLAIR.milk", "ÉCLAIR", "éclair", "/p"},
        {"/p/.hidden", ".hidden", ".hidden", "/p"},
        {"/p/two.dots.milk", "two.dots", "two.dots", "/p"},
        {"bare.milk", "bare", "bare", ""},
        {"/p/sub/", "/p/sub/", "/p/sub/", "/p/sub"},
        {"/p/bad\xff.milk", "bad\xef\xbf\xbd", "bad\xef\xbf\xbd", "/p"},
    };
    // Each path is indexed alone, so its entry is number 0. The name drops the folder and the last
    // extension, while a leading dot starts no extension. A path ending in a slash has no file
    // name and keeps its whole text. The key is the name in lower case, accented letters included,
    // and a byte that is not UTF-8 becomes U+FFFD in both.
    for (const auto& c : cases) {
        auto index = build_preset_index({c.path});
        ASSERT_EQ(index.entries.size(), 1u);
        EXPECT_EQ(index.entries[0].name, c.name) << c.path;
        EXPECT_EQ(index.entries[0].key, c.key) << c.path;
        EXPECT_EQ(preset_folder(c.path), c.folder) << c.path;
    }
    // A path given twice keeps two entries, and its folder lists both indices; the index does not
    // merge duplicates.
    auto twice = build_preset_index({"/p/a.milk", "/p/a.milk"});
    ASSERT_EQ(twice.entries.size(), 2u);
    EXPECT_EQ(twice.folders.at("/p"), (std::vector<std::uint32_t>{0, 1}));
}

TEST(PresetIndex, MatchRule) {
    // The entry's path has a doubled slash and the favourite's has not, so the favourite rows
    // below match only if the entry's path goes through the same normalising as path_key.
    const PresetEntry entry{"Blue Tunnel Mix", "/p/a//Blue Tunnel Mix.milk", "blue tunnel mix"};
    const PathSet favourite{path_key("/p/a/Blue Tunnel Mix.milk")};
    const PathSet empty;
    struct Case {
        std::string query;
        // Null means no restriction to favourites, while a set that is empty lets nothing through.
        // The query is a plain substring of the key, so two spaces do not match one, and upper
        // case finds nothing: the caller has to lower the query first.
        const PathSet* favourites;
        bool matches;
    } cases[] = {
        {"", nullptr, true},           {"tunnel", nullptr, true},
        {"tunnel mix", nullptr, true}, {"tunnel  mix", nullptr, false},
        {"TUNNEL", nullptr, false},    {"", &favourite, true},
        {"tunnel", &favourite, true},  {"", &empty, false},
        {"zzz", &favourite, false},
    };
    // The message prints 9 for a null set, a size neither of the real sets has, to tell "no set"
    // from "empty set" in a failure.
    for (const auto& c : cases)
        EXPECT_EQ(preset_matches(entry, c.query, c.favourites), c.matches)
            << "'" << c.query << "' " << (c.favourites ? c.favourites->size() : 9);
    // Repeated and trailing slashes do not count, but the comparison is of whole paths: a common
    // beginning such as /p/a is not enough.
    EXPECT_TRUE(same_path("/p/a/", "/p//a"));
    EXPECT_FALSE(same_path("/p/a", "/p/ab"));
}

TEST(PresetIndex, FlatFilterCountsPastTheLimit) {
    auto index = build_preset_index(kPaths);
    auto all = filter_presets_flat(index.entries, "tunnel", nullptr, kNoLimit);
    EXPECT_EQ(all.indices, (std::vector<std::uint32_t>{0, 2, 4}));
    EXPECT_EQ(all.total, 3u);
    // The limit cuts the list of indices and not the count. With 2 of the 3 tunnels returned,
    // total still says 3, which is what a "3 of 6" line needs.
    auto two = filter_presets_flat(index.entries, "tunnel", nullptr, 2);
    EXPECT_EQ(two.indices.size(), 2u);
    EXPECT_EQ(two.total, 3u);
}

TEST(PresetIndex, TreeRows) {
    const PathSet none;
    const PathSet empty_favourites;
    const PathSet one_favourite{path_key("/p/Beta/Deep/Quiet.milk")};
    struct Case {
        const char* name;
        std::string query;
        PathSet expanded;
        const PathSet* favourites;
        Strings rows;
        // Counts every match, also those inside closed folders: the collapsed case shows one row
        // and a total of 6.
        std::uint32_t total;
    } cases[] = {
        {"collapsed top", "", {}, nullptr, {"F p 6"}, 6},
        {"the user's open folders only",
         "",
         {"/p", "/p/Beta"},
         nullptr,
         {"F p 6 open", "  F Alpha 2", "  F Beta 2 open", "    F Deep 2", "  F Gamma 2"},
         6},
        // A query opens every shown folder, the collapsed ones too, and
        // leaves out the folders without a match below them.
        {"query forces open",
         "tunnel",
         {},
         nullptr,
         {"F p 3 open", "  F Alpha 1 open", "    P Blue Tunnel Mix", "  F Beta 1 open",
          "    F Deep 1 open", "      P Tunnel Vision", "  F Gamma 1 open", "    P Red Tunnel"},
         3},
        {"nothing matches", "zzz", {"/p"}, nullptr, {}, 0},
        {"favourites given but empty", "", {"/p"}, &empty_favourites, {}, 0},
        // Beta holds no preset of its own: its only match is below it.
        {"match only in a sub-folder",
         "",
         {},
         &one_favourite,
         {"F p 1 open", "  F Beta 1 open", "    F Deep 1 open", "      P Quiet"},
         1},
    };
    // A filter writes its counts into the index's folder nodes, as FolderFilterFillsTheTreeCounts
    // shows, so a fresh index for each case keeps one case's counts out of the next.
    for (auto& c : cases) {
        auto index = build_preset_index(kPaths);
        auto out = tree_rows(index, c.query, c.expanded, c.favourites, kNoLimit);
        EXPECT_EQ(describe(index, out.rows), c.rows) << c.name;
        EXPECT_EQ(out.total, c.total) << c.name;
    }
    // Preset rows stop at the limit; folders after it are left out.
    auto index = build_preset_index(kPaths);
    // With a limit of 1 the walk ends after Blue Tunnel Mix, so Beta and Gamma get no row. The
    // folder rows already written still carry full counts: p says 3 although one preset is listed.
    auto limited = tree_rows(index, "tunnel", none, nullptr, 1);
    EXPECT_EQ(limited.presets_emitted, 1u);
    EXPECT_EQ(describe(index, limited.rows),
              (Strings{"F p 3 open", "  F Alpha 1 open", "    P Blue Tunnel Mix"}));
}

TEST(PresetIndex, FolderFilterFillsTheTreeCounts) {
    auto index = build_preset_index(kPaths);
    // The filter has two results: the returned map from folder to matching entries, and the
    // matched counts it stores in the index's tree. The root sums its whole subtree, 1 + 1 + 1 =
    // 3, beside an unfiltered total that stays 6.
    auto filter = filter_folder_map(index, "tunnel", nullptr);
    EXPECT_EQ(filter.total, 3u);
    EXPECT_EQ(filter.matches.at("/p/Beta/Deep"), (std::vector<std::uint32_t>{2}));
    ASSERT_EQ(index.roots.size(), 1u);
    EXPECT_EQ(index.roots[0].total, 6u);
    EXPECT_EQ(index.roots[0].matched, 3u);
    // The list runs from the outermost folder inwards and ends with the folder itself, so
    // expanding every path in it makes the folder's own contents visible.
    EXPECT_EQ(folder_ancestor_paths(index.roots, "/p/Beta/Deep"),
              (Strings{"/p", "/p/Beta", "/p/Beta/Deep"}));
}

TEST(GridGeometry, FromTheListWidth) {
    struct Case {
        float width;
        GridGeometry geometry;
    } cases[] = {
        {500, {3, 161, 116, 86}},
        {136, {1, 136, 102, 72}},
        {40, {1, 136, 102, 72}},
        {280, {2, 136, 102, 72}},
    };
    for (const auto& c : cases) EXPECT_EQ(grid_geometry(c.width), c.geometry) << c.width;
}

// A thumbnail source whose answers the test writes.
struct ScriptedSource : PresetThumbnailSource {
    // Keyed by the preset's path exactly as the browser passes it; a preset without an entry gets
    // a default state, which the browser treats as a thumbnail still to be made.
    std::map<std::string, ThumbnailState> states;
    // One element per call, empty lists included, so back() is the wish now in force and an empty
    // back() means nothing is wanted any more.
    std::vector<Strings> wishes;
    std::uint64_t revision = 1;
    ThumbnailState thumbnail_state(const std::string& preset) override {
        auto it = states.find(preset);
        return it == states.end() ? ThumbnailState{} : it->second;
    }
    void want_thumbnails(std::vector<std::string> presets) override {
        wishes.push_back(std::move(presets));
    }
    std::uint64_t thumbnail_revision() override { return revision; }
};

// The locale is set before each test because count_text is compared with English sentences and the
// choice outlives a single test; one test below changes it on purpose.
class Browser : public ::testing::Test {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    // Must stay above the spies: they connect to it while they are constructed, and members are
    // destroyed in reverse order, so they go before it does.
    PresetBrowser browser;
    QSignalSpy picked{&browser, &PresetBrowser::picked};
    QSignalSpy changed{&browser, &PresetBrowser::viewChanged};
    QSignalSpy scrolled{&browser, &PresetBrowser::scrollRequest};
};

TEST_F(Browser, TheSameListAgainChangesNothing) {
    browser.set_presets(kPaths);
    const auto renders = browser.renders();
    const auto generation = browser.presets_generation();
    // One path differs in spelling alone, by a doubled slash. The list is compared after paths are
    // normalised, so neither the render count nor the generation moves.
    Strings doubled = kPaths;
    doubled[0] = "/p//Alpha/Blue Tunnel Mix.milk";
    browser.set_presets(doubled);
    EXPECT_EQ(browser.renders(), renders);
    EXPECT_EQ(browser.presets_generation(), generation);
}

TEST_F(Browser, TopFoldersOpenOnceAndTheUserKeepsThemClosed) {
    browser.set_presets({"/a/x.milk", "/b/y.milk"});
    // The first list opens its top folders without being asked.
    EXPECT_EQ(browser.expanded(), (PathSet{"/a", "/b"}));
    browser.toggle_folder("/a");
    // The list has to differ from the first, since an equal one is ignored and would prove
    // nothing. The extra preset in /b forces a real update, and /a, closed by hand, must stay
    // closed through it.
    browser.set_presets({"/a/x.milk", "/b/y.milk", "/b/z.milk"});
    EXPECT_EQ(browser.expanded(), (PathSet{"/b"}));
}

TEST_F(Browser, AnOpenFolderThatGoesSendsTheGridToTheTop) {
    browser.set_presets(kPaths);
    browser.open_folder("/p/Gamma");
    EXPECT_EQ(browser.grid_cells().size(), 2u);
    // Gamma is gone from this list, so the grid can no longer show it; an empty shown_folder
    // stands for the top level.
    browser.set_presets({"/p/Alpha/Calm.milk", "/p/Beta/Deep/Quiet.milk"});
    EXPECT_FALSE(browser.shown_folder());
}

TEST_F(Browser, OnlyTheFirstActivePresetReveals) {
    browser.set_presets(kPaths);
    browser.set_grid_view(false);
    browser.toggle_folder("/p");  // closed: the reveal must open the way
    browser.set_active_preset("/p/Beta/Deep/Quiet.milk");
    // The reveal opens /p, Beta and Deep and selects the row. Both sides are optional and would
    // also be equal when empty, hence the assertion that follows.
    EXPECT_EQ(browser.selection(), browser.active_item_index());
    ASSERT_TRUE(browser.selection());
    EXPECT_TRUE(scrolled.isEmpty()) << "no view has laid the list out yet";
    // The scroll waits until the view has reported both its width and its visible lines, since a
    // line number means nothing before the list is laid out.
    browser.setMeasuredWidth(400);
    browser.setVisibleLines(0, 10);
    ASSERT_EQ(scrolled.size(), 1) << "the view that comes takes the scroll";
    EXPECT_EQ(scrolled.last().at(0).toInt(), int(*browser.selection()));
    EXPECT_EQ(scrolled.last().at(1).toInt(), 1) << "to the middle";
    browser.setVisibleLines(2, 12);
    EXPECT_EQ(scrolled.size(), 1) << "once";
    // The folder is closed again and a second preset becomes active. This time nothing opens, and
    // as its row is not in the list there is no active index either.
    browser.toggle_folder("/p");
    browser.set_active_preset("/p/Alpha/Calm.milk");
    EXPECT_FALSE(browser.expanded().contains("/p"));
    EXPECT_FALSE(browser.active_item_index());
}

TEST_F(Browser, SwitchesEmitOnlyChanges) {
    // Both calls set the values a new browser already has, nested on and favourites off, so no
    // signal may follow.
    browser.set_nested(true);
    browser.set_favorites_only(false);
    EXPECT_TRUE(changed.isEmpty());
    browser.set_favorites_only(true);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0), (QVariantList{true, true}));
    browser.set_nested(false);
    // Here the second argument turns false while the first stays true, which fixes the order of
    // the signal's arguments: favourites only, then nested.
    EXPECT_EQ(changed.at(1), (QVariantList{true, false}));
    EXPECT_TRUE(browser.reveal_requested() == false) << "the render took the reveal";
}

TEST_F(Browser, GridMovesByWholeLinesAndPicksPresets) {
    Strings twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back("/q/p" + std::to_string(i) + ".milk");
    browser.set_presets(twelve);
    browser.set_nested(false);
    // The width of five tiles of 136 with four gaps of 8: 712. All the index arithmetic below
    // rests on these 5 columns.
    browser.setMeasuredWidth(5 * 144 - 8);
    ASSERT_EQ(browser.geometry().columns, 5u);
    ASSERT_EQ(browser.grid_cells().size(), 12u);
    // No selection, no active preset: down goes to the first line's last tile.
    browser.move_selection(1);
    EXPECT_EQ(browser.selection(), 4u);
    // A whole line further: 4 + 5 = 9. Both landings are presets, so both are picked.
    browser.move_selection(1);
    EXPECT_EQ(browser.selection(), 9u);
    EXPECT_EQ(picked.size(), 2);

    // From the active preset at 7 (no selection), down: clamped to 11, on
    // grid line 2, and picked.
    PresetBrowser grid;
    QSignalSpy grid_picked(&grid, &PresetBrowser::picked);
    QSignalSpy grid_scrolled(&grid, &PresetBrowser::scrollRequest);
    grid.set_presets(twelve);
    grid.set_nested(false);
    grid.setMeasuredWidth(5 * 144 - 8);
    grid.set_active_preset("/q/p7.milk");
    ASSERT_FALSE(grid.selection()) << "a flat view reveals nothing";
    grid.move_selection(1);
    EXPECT_EQ(grid.selection(), 11u);
    ASSERT_EQ(grid_picked.size(), 1);
    EXPECT_EQ(grid_picked.at(0).at(0).toString(), "/q/p11.milk");
    EXPECT_EQ(grid_scrolled.last(), (QVariantList{2, 0}));
    grid.move_selection(1);
    EXPECT_EQ(grid_picked.size(), 1) << "already there: nothing";
}

TEST_F(Browser, TreeMovesFromTheActivePreset) {
    browser.set_grid_view(false);
    // Without nesting the list has no folder rows, so a row's number equals its entry's number:
    // Red Tunnel is 4, and one step up is Quiet at 3.
    browser.set_nested(false);
    browser.set_presets(kPaths);
    browser.set_active_preset("/p/Gamma/Red Tunnel.milk");
    ASSERT_FALSE(browser.selection());
    ASSERT_EQ(browser.active_item_index(), 4u);
    browser.move_selection(-1);
    EXPECT_EQ(browser.selection(), 3u);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).toString(), "/p/Beta/Deep/Quiet.milk");
}

TEST_F(Browser, WithoutSelectionOrActivePreset) {
    browser.set_presets(kPaths);
    browser.set_grid_view(false);
    browser.move_selection(-1);
    // With nothing to start from, up also lands on the first row. An empty browser has no such
    // row, so its selection stays empty and nothing is picked.
    EXPECT_EQ(browser.selection(), 0u);
    PresetBrowser empty;
    QSignalSpy none(&empty, &PresetBrowser::picked);
    empty.move_selection(1);
    empty.move_selection(-1);
    empty.activate_selection();
    EXPECT_FALSE(empty.selection());
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(Browser, ConfirmOnAFolderRowClosesAndOpensIt) {
    // The tester is attached before the first list, so it checks each insertion and removal the
    // model reports from the start. In Fatal mode an inconsistent signal aborts the run at once.
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(browser.rows_object()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    browser.set_presets(kPaths);
    browser.set_grid_view(false);
    browser.move_selection(1);
    ASSERT_EQ(browser.selection(), 0u);
    // Row 0 is /p, which opened by itself with the first list, so the first confirm closes it and
    // leaves one row; the second opens it again.
    browser.activate_selection();
    EXPECT_FALSE(browser.expanded().contains("/p"));
    EXPECT_EQ(browser.tree_rows().size(), 1u);
    browser.activate_selection();
    EXPECT_TRUE(browser.expanded().contains("/p"));
    // In the grid a folder tile opens.
    browser.set_grid_view(true);
    browser.move_selection(1);
    browser.activate_selection();
    EXPECT_EQ(browser.shown_folder(), std::optional<std::string>("/p"));
    EXPECT_EQ(browser.grid_cells().size(), 3u);
    EXPECT_EQ(browser.crumbs().size(), 2);
}

TEST_F(Browser, NestedGridShowsFolderTilesOnlyAtTheTop) {
    browser.set_presets(kPaths);
    ASSERT_EQ(browser.grid_cells().size(), 1u);
    EXPECT_TRUE(browser.grid_cells()[0].folder);
    browser.open_folder("/p/Beta");
    ASSERT_EQ(browser.grid_cells().size(), 1u);
    EXPECT_EQ(browser.grid_cells()[0].path, "/p/Beta/Deep");
    EXPECT_EQ(browser.crumbs().size(), 3) << "Presets, p, Beta";
    // A query shows the matches of every folder flat; clearing it returns.
    browser.setFilterText("  TUNNEL ");
    EXPECT_EQ(browser.grid_cells().size(), 3u);
    EXPECT_FALSE(browser.show_crumbs());
    EXPECT_EQ(browser.count_text(), "3 of 6 presets");
    browser.setFilterText("");
    // The query did not leave the open folder: with the filter empty the grid shows Beta's
    // contents again, not the top level.
    EXPECT_EQ(browser.grid_cells()[0].path, "/p/Beta/Deep");
}

TEST_F(Browser, FavouritesOnlyWithNoFavourites) {
    // Favourites live in the settings store and not in the browser, so stars left by an earlier
    // test must be cleared for the counts to hold.
    for (const auto& f : core::milkdrop_favorites()) core::set_milkdrop_favorite(f, false);
    browser.set_presets(kPaths);
    browser.set_favorites_only(true);
    EXPECT_TRUE(browser.grid_cells().empty());
    EXPECT_EQ(browser.count_text(), "0 of 6 presets");
    // A star through the settings store shows on the next render.
    browser.toggleStar("/p/Gamma/Sun.milk");
    EXPECT_TRUE(core::is_milkdrop_favorite("/p/Gamma/Sun.milk"));
    EXPECT_EQ(browser.count_text(), "1 of 6 presets");
    browser.toggleStar("/p/Gamma/Sun.milk");
    EXPECT_FALSE(core::is_milkdrop_favorite("/p/Gamma/Sun.milk"));
}

// A star on a preset whose file name is not UTF-8 goes to that file, not to
// its name with the bad bytes replaced, which names no file.
TEST_F(Browser, AStarOnAPresetNamedInBytesThatAreNotUtf8GoesToItsFile) {
    for (const auto& f : core::milkdrop_favorites()) core::set_milkdrop_favorite(f, false);
    const std::string bad = "/p/Gamma/\xff Sun.milk";
    browser.set_presets(Strings{"/p/Gamma/Sun.milk", bad});
    // The conversion to QString replaces the byte 0xff with U+FFFD, so the text that arrives no
    // longer spells the path. The browser has to find the preset it came from and store that
    // preset's own bytes.
    browser.toggleStar(QString::fromStdString(bad));
    EXPECT_EQ(core::milkdrop_favorites(), std::vector<std::filesystem::path>{bad});
    browser.toggleStar(QString::fromStdString(bad));
    EXPECT_TRUE(core::milkdrop_favorites().empty());
}

// The count line writes both numbers as bare digits in every language, so a
// catalogue of thousands reads "1234", never "1,234" or "1.234".
TEST_F(Browser, TheCountLineWritesBareDigits) {
    // 12 tunnels and 1222 calm ones, spread over a few folders.
    Strings many;
    // The first twelve numbers are tunnels, which leaves 1234 - 12 = 1222 calm ones. "Tunnel 1"
    // therefore finds three: Tunnel 1, Tunnel 10 and Tunnel 11.
    for (int i = 0; i < 1234; ++i)
        many.push_back("/p/F" + std::to_string(i % 7) + (i < 12 ? "/Tunnel " : "/Calm ") +
                       std::to_string(i) + ".milk");
    browser.set_presets(many);
    struct Case {
        const char* locale;
        const char* query;
        const char* text;
    };
    const Case cases[] = {
        {"en-CA", "", "1234 of 1234 presets"},   {"en-CA", "tunnel", "12 of 1234 presets"},
        {"de", "calm", "1222 von 1234 Presets"}, {"fr", "Tunnel 1", "3 sur 1234 préréglages"},
        {"ru", "calm", "Пресеты: 1222 из 1234"}, {"uk", "", "Пресети: 1234 з 1234"},
    };
    for (const auto& c : cases) {
        i18n::select_locale(std::string(c.locale));
        browser.setFilterText(c.query);
        EXPECT_EQ(browser.count_text().toStdString(), c.text) << c.locale << " " << c.query;
    }
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(Browser, ThumbnailWishesFollowTheVisibleLinesAndTheView) {
    PresetBrowser without;
    without.set_presets(kPaths);
    without.set_grid_view(false);  // nothing to tell, nothing sent

    auto source = std::make_shared<ScriptedSource>();
    source->states["/p/Alpha/Calm.milk"] = {ThumbnailState::Kind::Ready, "/t/calm.png", {}};
    browser.set_thumbnail_service(source);
    browser.set_presets(kPaths);
    browser.set_nested(false);
    browser.setMeasuredWidth(2 * 144 - 8);
    // Drops the wishes sent during set-up, so that the next check sees what the visible lines
    // cause.
    source->wishes.clear();
    browser.setVisibleLines(0, 1);
    ASSERT_FALSE(source->wishes.empty());
    EXPECT_EQ(source->wishes.back(), (Strings{"/p/Alpha/Blue Tunnel Mix.milk"}))
        << "Calm is ready; only the missing of line 0";
    browser.setVisibleLines(1, 3);
    EXPECT_EQ(source->wishes.back().size(), 4u);
    browser.set_grid_view(false);
    // The tree draws no thumbnails, so the switch sends an empty wish, which takes back the one
    // before.
    EXPECT_TRUE(source->wishes.back().empty());
}

TEST(ThumbStore, LeastRecentlyUsedGoesFirst) {
    ThumbStore store;
    QImage image(1, 1, QImage::Format_ARGB32);
    // A key has to be looked up before it is completed: the lookup answers Load and so hands the
    // caller the job. 240 images fit, so none of these completions evicts a key.
    for (std::uint64_t k = 1; k <= 240; ++k) {
        ASSERT_EQ(store.lookup(k).answer, ThumbStore::Answer::Load);
        EXPECT_TRUE(store.complete(k, image).empty());
    }
    // Key 2 drawn again just before the 241st: key 1 goes instead.
    EXPECT_EQ(store.lookup(2).answer, ThumbStore::Answer::Ready);
    ASSERT_EQ(store.lookup(241).answer, ThumbStore::Answer::Load);
    EXPECT_EQ(store.complete(241, image), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(store.size(), 240u);
    EXPECT_TRUE(store.holds(2));
    ASSERT_EQ(store.lookup(242).answer, ThumbStore::Answer::Load);
    // complete returns the keys it evicted. Key 1 is gone and key 2 was moved up by its lookup, so
    // 3 is now the oldest.
    EXPECT_EQ(store.complete(242, image), (std::vector<std::uint64_t>{3}));
}

TEST(ThumbStore, OneLoadPerKeyAndAFailedKeyIsNeverLoadedAgain) {
    ThumbStore store;
    EXPECT_EQ(store.lookup(7).answer, ThumbStore::Answer::Load);
    // The first lookup started the load, so a second one is told to wait instead of starting
    // another. Completing with no image turns the key to Failed for good.
    EXPECT_EQ(store.lookup(7).answer, ThumbStore::Answer::Pending);
    store.complete(7, std::nullopt);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.lookup(7).answer, ThumbStore::Answer::Failed);
    EXPECT_TRUE(store.failed(7));
    // Another key is not held back by it.
    EXPECT_EQ(store.lookup(8).answer, ThumbStore::Answer::Load);
    store.complete(8, QImage(1, 1, QImage::Format_ARGB32));
    EXPECT_EQ(store.lookup(8).answer, ThumbStore::Answer::Ready);
    EXPECT_EQ(store.lookup(7).answer, ThumbStore::Answer::Failed);
}

// Waits until the cache has answered, with or without an image. The flag is read under the
// waiter's mutex, which guards it against the side that answers.
bool answered(const std::shared_ptr<ThumbWaiter>& w) {
    return test::wait_until([&] {
        std::lock_guard lock(w->mutex);
        return w->answered;
    });
}

// A thumbnail file that does not decode is read once: the tiles that show
// it stay empty, and later requests, also after the source's revision moved
// (other thumbnails were written), do not read it again.
TEST(ThumbCache, AFailedFileIsNeverReadAgain) {
    QTemporaryDir dir;
    const QString file = dir.filePath("t.png");
    {
        // Six bytes of the eight-byte PNG signature and nothing more, so no decoder accepts the
        // file. The block closes the stream, which puts the bytes on disk before the cache reads
        // them.
        std::ofstream half(file.toStdString(), std::ios::binary);
        half << "\x89PNG\r\n";
    }
    auto source = std::make_shared<ScriptedSource>();
    source->states["/p/a.milk"] = {ThumbnailState::Kind::Ready, file.toStdString(), {}};
    PresetBrowser browser;
    browser.set_thumbnail_service(source);
    browser.set_presets({"/p/a.milk"});
    ThumbCache& cache = browser.thumbs();
    const QString url = cache.thumb_url(file);

    auto a = std::make_shared<ThumbWaiter>();
    auto b = std::make_shared<ThumbWaiter>();
    cache.request(file, a);
    cache.request(file, b);
    ASSERT_TRUE(answered(a));
    ASSERT_TRUE(answered(b));
    EXPECT_TRUE(a->image.isNull());
    EXPECT_TRUE(b->image.isNull());
    EXPECT_EQ(cache.loads_started(), 1u) << "two tiles, one read";

    // The file decodes now, and the source's revision moves.
    QImage(4, 3, QImage::Format_RGB32).save(file, "PNG");
    source->revision = 2;
    browser.poll_thumbnails();
    // A tile loads its image again when its URL changes, so an unchanged URL is what keeps a
    // failed file from being asked for after every new revision.
    EXPECT_EQ(cache.thumb_url(file).toStdString(), url.toStdString())
        << "the tile is not asked to load again";
    auto c = std::make_shared<ThumbWaiter>();
    cache.request(file, c);
    ASSERT_TRUE(answered(c));
    EXPECT_TRUE(c->image.isNull());
    EXPECT_EQ(cache.loads_started(), 1u) << "not read again";
}

TEST(ThumbCache, ClosedWhileALoadRuns) {
    QTemporaryDir dir;
    const QString file = dir.filePath("t.png");
    QImage(2, 2, QImage::Format_RGB32).save(file, "PNG");
    auto waiter = std::make_shared<ThumbWaiter>();
    {
        // The cache is destroyed right after the request, with no event handled in between. Its
        // destructor has to answer the waiter, or whoever waits for this image would hang.
        ThumbCache cache;
        cache.request(file, waiter);
    }
    EXPECT_TRUE(waiter->answered) << "answered empty when the cache went";
    EXPECT_TRUE(waiter->image.isNull());
    // Anything the load left in the event queue for the cache is delivered here, after the cache
    // has gone.
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace zyv::panel_api::preset_browser
