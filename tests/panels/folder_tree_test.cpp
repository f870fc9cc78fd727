// The folder tree panel without QML: its record read and written with the
// exact keys, its model functions as tables (match pass, files of a folder,
// play windows, type-ahead, folder chains), and the panel over a real
// catalogue: the first build, dim and hide under the shared search, files
// of opened folders resolved one call per folder, the saved expansion, keys,
// selection, menus, and playing through a player on memory outputs.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/projection/filter_set.h"
#include "panel_api/library_rig.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/folder_tree/folder_tree_config.h"
#include "panels/folder_tree/folder_tree_model.h"
#include "panels/folder_tree/folder_tree_panel.h"
#include "panels/folder_tree/folder_tree_settings.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels::folder_tree {
namespace {

using core::Json;
using panel_api::testing::wait_for;

// ---- record

TEST(FolderTreeRecord, DefaultsAndWrittenKeysInOrderWithoutEmptyExpansions) {
    // An empty object is a valid record: each key left out takes its default. The expectations
    // below are therefore the settings a newly added panel starts with, and changing a default in
    // the config type has to change them here too.
    auto c = core::config_from_json<FolderTreeConfig>(Json::parse("{}"));
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_EQ(c->cover, TreeCover::none);
    EXPECT_TRUE(c->stripes);
    EXPECT_EQ(c->folders, NonMatch::hide);
    EXPECT_EQ(c->songs, NonMatch::dim);
    EXPECT_EQ(c->query_source, QuerySource::global);
    auto j = core::config_to_json(*c);
    ASSERT_TRUE(j);
    // The keys are gathered in the order the object yields them, so the comparison covers order as
    // well as names. "expanded" and "expanded_cues" are absent because both lists are empty in a
    // default record.
    std::vector<std::string> keys;
    for (auto& [k, v] : j->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"cover", "stripes", "folders", "songs",
                                              "follow_playing", "resume_playing", "smooth_follow",
                                              "search", "query_source", "query"}));

    // With something in the two lists their keys do appear, and a value that differs from the
    // default has to come back from the write unchanged, as the text it was read from.
    auto open = core::config_from_json<FolderTreeConfig>(Json::parse(
        R"({"cover":"both","folders":"dim","songs":"hide","expanded":["/m/a"],"expanded_cues":["/m/a/x.flac"]})"));
    ASSERT_TRUE(open) << open.error().message;
    EXPECT_EQ(open->cover, TreeCover::both);
    auto back = core::config_to_json(*open);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["expanded"], Json::parse(R"(["/m/a"])"));
    EXPECT_EQ((*back)["expanded_cues"], Json::parse(R"(["/m/a/x.flac"])"));
    EXPECT_EQ((*back)["folders"], "dim");

    // The text is well-formed JSON in each case, so the refusal comes from reading the record, not
    // from the parser. The messages are compared whole: a wrong type names the value found and the
    // type expected, and an unknown choice lists the choices in their declared order.
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {R"({"stripes":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"cover":"all"})",
         "unknown variant `all`, expected one of `none`, `folders`, `songs`, `both`"},
        {R"({"expanded":[1]})", "invalid type: integer `1`, expected a string"},
    };
    for (const auto& b : bad) {
        auto r = core::config_from_json<FolderTreeConfig>(Json::parse(b.text));
        ASSERT_FALSE(r) << b.text;
        EXPECT_EQ(r.error().message, b.error);
    }
}

// A cue path that is not UTF-8 cannot be written as text: the write says so
// instead of saving another name that no longer opens the sheet.
TEST(FolderTreeRecord, ACuePathThatIsNotUtf8FailsTheWrite) {
    FolderTreeConfig c;
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. The first path is fine on its own, so
    // this also shows that one bad entry fails the write of the whole record. The panel's dump()
    // has to drop such entries itself to save the rest.
    c.expanded_cues = {"/music/ok.cue", "/music/\xff\xfe.cue"};
    auto j = core::config_to_json(c);
    // The streamed text is evaluated only when the assertion fails, that is when j does hold a
    // value, so dereferencing it there is valid.
    ASSERT_FALSE(j) << core::dump_compact(*j);
    EXPECT_EQ(j.error().message, "path contains invalid UTF-8 characters");
}

TEST(FolderTreeRecord, PresetsChangeOnlyTheirKeys) {
    // Presets are checked by index, so their order is part of what is fixed here. Besides the keys
    // a preset sets, a key it leaves alone is probed for its default, such as stripes staying on
    // in the second and folders staying on hide in the third.
    const auto presets = folder_tree_presets();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].name_id, "folder-tree-preset-covers");
    EXPECT_EQ(presets[0].config.cover, TreeCover::both);
    EXPECT_FALSE(presets[0].config.stripes);
    EXPECT_EQ(presets[1].config.songs, NonMatch::hide);
    EXPECT_TRUE(presets[1].config.search);
    EXPECT_TRUE(presets[1].config.stripes);
    EXPECT_EQ(presets[2].config.cover, TreeCover::folders);
    EXPECT_TRUE(presets[2].config.follow_playing && presets[2].config.resume_playing &&
                presets[2].config.smooth_follow);
    EXPECT_EQ(presets[2].config.folders, NonMatch::hide);
    for (const auto& p : presets) EXPECT_FALSE(i18n::tr(p.name_id).empty());
}

// ---- model tables

TEST(FolderTreeModel, FilesOrderNaturallyCaseBlindAndGroupSubTracks) {
    // Builds the entry of one track on the "local" source. A sub number of 0 stands for a plain
    // file, while 1 and up are tracks inside one file.
    const auto entry = [](std::string path, std::uint16_t sub) {
        return std::optional<FileEntry>(FileEntry{"local", std::move(path), sub});
    };
    // The index in this list is what folder_files reports as a position. The three album.flac
    // tracks sit at 4, 5 and 6 with sub numbers 3, 1 and 2, so ordering them by number gives the
    // positions 5, 6, 4.
    const std::vector<ListedTrack> tracks = {
        {"ten", entry("/m/track10.flac", 0)}, {"two", entry("/m/track2.flac", 0)},
        {"Ten", entry("/m/Track10.ogg", 0)},  {"nine", entry("/m/track9.ogg", 0)},
        {"c", entry("/m/album.flac", 3)},     {"a", entry("/m/album.flac", 1)},
        {"b", entry("/m/album.flac", 2)},     {"Lost", std::nullopt},
    };
    const auto files = folder_files(tracks);
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.name);
    // Digits compare as numbers, so track9 comes before track10. Case is ignored, so "Lost" falls
    // between "album" and "track2", and the two track10 files are told apart by their extensions,
    // flac before ogg.
    EXPECT_EQ(names, (std::vector<std::string>{"album.flac", "Lost", "track2.flac", "track9.ogg",
                                               "track10.flac", "Track10.ogg"}));
    ASSERT_TRUE(files[0].group);
    EXPECT_EQ(files[0].positions, (std::vector<std::size_t>{5, 6, 4})) << "members by number";
    EXPECT_FALSE(files[1].group) << "a track without an entry is named by its title";

    // The number is padded to two digits, so 1 becomes "01" while 12 stays as it is.
    EXPECT_EQ(member_name(1, "Intro"), "01. Intro");
    EXPECT_EQ(member_name(12, "Coda"), "12. Coda");
}

// Lists that look ordered to a plain comparison, or are ordered but for one
// place, come out in the natural, case-blind order; names equal but for case
// keep the order they came in.
TEST(FolderTreeModel, FilesInNearlyNaturalOrderAreStillSorted) {
    // The first two inputs are already sorted byte by byte: "B" is below "a", and "t10" is below
    // "t9". A shortcut that tests for sorted input with a plain comparison would return them
    // untouched. The next two have a single element out of place, at the end and in the middle.
    const struct {
        std::vector<std::string> in, out;
    } cases[] = {
        {{"B.flac", "a.flac"}, {"a.flac", "B.flac"}},
        {{"t10.flac", "t9.flac"}, {"t9.flac", "t10.flac"}},
        {{"a1.flac", "a2.flac", "a3.flac", "a0.flac"},
         {"a0.flac", "a1.flac", "a2.flac", "a3.flac"}},
        {{"a0.flac", "a2.flac", "a1.flac", "a3.flac"},
         {"a0.flac", "a1.flac", "a2.flac", "a3.flac"}},
        {{"x.flac", "X.flac"}, {"x.flac", "X.flac"}},
        {{"X.flac", "x.flac"}, {"X.flac", "x.flac"}},
        {{"t2.flac", "t10.flac", "T11.flac"}, {"t2.flac", "t10.flac", "T11.flac"}},
    };
    for (const auto& c : cases) {
        std::vector<ListedTrack> tracks;
        // The tracks share one title, so the names that come out can only have been taken from the
        // paths.
        for (const auto& name : c.in)
            tracks.push_back({"title", FileEntry{"local", "/m/" + name, 0}});
        const auto files = folder_files(tracks);
        std::vector<std::string> names;
        for (const auto& f : files) {
            // One position per file also means that "x.flac" and "X.flac" stay two files; ignoring
            // case affects the order, not the grouping. The assertion comes first because front()
            // on an empty list would be undefined.
            ASSERT_EQ(f.positions.size(), 1u);
            EXPECT_EQ(f.name, c.in[f.positions.front()]) << "a file keeps its own track";
            names.push_back(f.name);
        }
        EXPECT_EQ(names, c.out) << c.in.front() << " …";
    }
}

// A window is the half-open range from start to end. It begins 500 before the track and spans
// 1000: 1799 - 500 = 1299, up to 2299. Near an edge it shifts instead of shrinking, so position
// 2990 of 3000 gives 2000 to 3000 and position 100 gives 0 to 1000. A list shorter than 1000 is
// taken whole.
TEST(FolderTreeModel, PlayWindowsHoldAThousandAroundTheTrack) {
    const struct {
        std::size_t length, position, start, end;
    } cases[] = {
        {3000, 1799, 1299, 2299},  // the 1800th: tracks 1300..2299, the 501st first
        {3000, 100, 0, 1000},     {3000, 2990, 2000, 3000},
        {10, 9, 0, 10},           {10, 10, 0, 0},  // past the end: nothing
    };
    for (const auto& c : cases) {
        const auto w = play_window(c.length, c.position);
        EXPECT_EQ(w.start, c.start) << c.length << " " << c.position;
        EXPECT_EQ(w.end, c.end) << c.length << " " << c.position;
    }
    // The chosen track's place inside the window is its position less the start. The player has to
    // begin at that offset, not at the first track of the window.
    EXPECT_EQ(1799 - play_window(3000, 1799).start, 500u);
}

// The third argument is the phrase typed so far, the second the row where the visit begins. The
// caller picks that row: the one after the cursor for a new phrase, the cursor row itself when a
// phrase grows, so that a row which still matches keeps the cursor.
TEST(FolderTreeModel, TypeAheadVisitsEveryRowOnceFromItsStart) {
    std::vector<TreeRow> rows;
    for (const char* n : {"Bach", "Bartok", "Berg", "Live at Berlin"}) {
        TreeRow r;
        r.kind = RowKind::track;
        r.text = n;
        rows.push_back(r);
    }
    EXPECT_EQ(type_ahead_row(rows, 1, "b"), 1u) << "restarted: from the row after the cursor";
    EXPECT_EQ(type_ahead_row(rows, 1, "ba"), 1u) << "continued: the cursor row first";
    EXPECT_EQ(type_ahead_row(rows, 2, "be"), 2u);
    // The phrase may match at the start of a later word: "be" finds "Berlin" in "Live at Berlin".
    // Row 3 is the start here, so it wins over "Berg" at row 2.
    EXPECT_EQ(type_ahead_row(rows, 3, "be"), 3u) << "a later word";
    EXPECT_EQ(type_ahead_row(rows, 3, "bac"), 0u) << "wraps";
    // With no match anywhere the visit ends after one round and gives no row, which is distinct
    // from row 0.
    EXPECT_FALSE(type_ahead_row(rows, 0, "x"));
}

// Backward the visit runs towards the top, wrapping at the first row; letters
// beyond ASCII match in either case.
TEST(FolderTreeModel, TypeAheadRunsBackwardAndIgnoresCase) {
    std::vector<TreeRow> rows;
    for (const char* n : {"Bach", "Édith", "Berg", "Öl und Wein"}) {
        TreeRow r;
        r.kind = RowKind::track;
        r.text = n;
        rows.push_back(r);
    }
    // Traced backward from row 0 with "be": Bach does not match, the visit wraps to row 3, which
    // has no word starting so, and then reaches Berg at row 2. "wein" from row 0 stops at row 3
    // already, through its last word.
    const struct {
        std::size_t start;
        const char* typed;
        bool backward;
        std::optional<std::size_t> row;
    } cases[] = {
        {1, "b", true, 0u},  {0, "be", true, 2u},   {3, "b", false, 0u},
        {0, "é", false, 1u}, {0, "ÉD", false, 1u},  {0, "öl", false, 3u},
        {2, "ÖL", true, 3u}, {0, "wein", true, 3u}, {0, "x", true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(type_ahead_row(rows, c.start, c.typed, c.backward), c.row)
            << c.start << " " << c.typed << " " << c.backward;
}

TEST(FolderTreeModel, ChainsBranchesAndCounts) {
    // "/m" is not among the paths given, yet it becomes the single root, since it is the parent
    // the listed folders share.
    auto roots = zyv::library::build_folder_tree(
        std::vector<std::string>{"/m/A", "/m/A/CD1", "/m/A/CD2", "/m/B"});
    ASSERT_EQ(roots.size(), 1u);
    std::set<std::string> open;
    // Opening a chain adds the folder and its ancestors up to the root. The siblings "/m/A/CD1"
    // and "/m/B" are left closed.
    open_chain(roots, "/m/A/CD2", open);
    EXPECT_EQ(open, (std::set<std::string>{"/m", "/m/A", "/m/A/CD2"}));
    const auto* a = zyv::library::find_folder_node(roots, "/m/A");
    ASSERT_TRUE(a);
    // Paths come parent first, then the children in order. The track rows further down use the
    // opposite order, so the two lists can't be walked in step.
    EXPECT_EQ(branch_paths(*a), (std::vector<std::string>{"/m/A", "/m/A/CD1", "/m/A/CD2"}));
    const std::unordered_map<std::string, std::vector<RowIndex>> lists = {
        {"/m/A", {1}}, {"/m/A/CD1", {2, 3}}, {"/m/A/CD2", {4}}};
    // A folder without tracks of its own is not in the map and yields an empty list, so
    // branch_rows can ask for any folder of the branch.
    const auto list_of = [&](const std::string& path) {
        const auto it = lists.find(path);
        return it == lists.end() ? std::vector<RowIndex>{} : it->second;
    };
    EXPECT_EQ(branch_rows(*a, list_of), (std::vector<RowIndex>{2, 3, 4, 1}))
        << "children's branches before the folder's own tracks";
    // Each pair is the total and the matched count of a folder's own tracks. Filling adds them up
    // the tree: 1 + 2 + 4 = 7 in all and 0 + 2 + 1 = 3 matched at "/m". CD2 has no entry and
    // counts as zero.
    const zyv::library::FolderCounts counts = {
        {"/m/A", {1, 0}}, {"/m/A/CD1", {2, 2}}, {"/m/B", {4, 1}}};
    EXPECT_EQ(zyv::library::fill_folder_counts(roots[0], counts),
              (std::pair<std::uint32_t, std::uint32_t>{7, 3}));
    // The sums are written into the nodes too, not just returned: A holds its own 1 plus the 2 of
    // CD1.
    EXPECT_EQ(roots[0].children[0].total, 3u);
    EXPECT_EQ(roots[0].children[0].children[1].total, 0u);
}

// ---- the panel over a catalogue

class FolderTree : public panel_api::testing::LibraryRig {
protected:
    // The rig's own setup goes first. Continuation is switched off before a player can exist, so
    // what a test finds in the queue comes from the panel's play request.
    void SetUp() override {
        LibraryRig::SetUp();
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        devices.held->store(true);
    }
    // The player was opened on the rig's database, so it is destroyed before the rig tears down.
    void TearDown() override {
        player.reset();
        LibraryRig::TearDown();
    }
    // Points the context at the fixture's own objects. It belongs after seed() and before panel():
    // the panel is given the context as it stands at that moment. Panels are locals of the test
    // body and are gone before TearDown, so the pointers outlive them. Without a player
    // context.player is left unset.
    void open(bool with_player = false) {
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
        if (with_player) {
            services::PlayerEnv env;
            env.open_output = devices.opener();
            env.library_db = db_path();
            player = std::make_unique<services::Player>(std::move(env));
            context.player = player.get();
        }
    }
    /// Music/Rock/{a,b}, Music/Jazz/c, Music/Jazz/Live/d, and a cue file
    /// Music/Jazz/set.flac with three sub-tracks.
    void seed() {
        const std::string m = root() + "/Music";
        add({.path = m + "/Rock/a.flac", .title = "Anthem", .artist = "Ann"});
        add({.path = m + "/Rock/b.flac", .title = "Ballad", .artist = "Bob"});
        add({.path = m + "/Jazz/c.flac", .title = "Cool", .artist = "Cy"});
        add({.path = m + "/Jazz/Live/d.flac", .title = "Dawn", .artist = "Di"});
        // Adding the parts as 3, 1, 2 means that a list reading 1, 2, 3 was ordered by sub number
        // and not by insertion.
        for (int sub : {3, 1, 2})
            add({.path = m + "/Jazz/set.flac",
                 .sub = sub,
                 .title = "Part " + std::to_string(sub),
                 .artist = "Ann"});
    }
    // The paths hang off the directory of the test's own database, so expected values have to be
    // built from root() at run time and cannot be written as literals.
    std::string root() const { return db_path().parent_path().string(); }
    std::unique_ptr<FolderTreePanel> panel(FolderTreeConfig c = {}) {
        return std::make_unique<FolderTreePanel>(*dock::find_panel_kind("folder tree"), context,
                                                 std::move(c));
    }
    // Renders the shown rows as text: two spaces per level of depth, the name, and " ~" after a
    // dimmed row. One comparison thus covers order, nesting, visibility and dimming together.
    static std::vector<std::string> names(const FolderTreePanel& p) {
        std::vector<std::string> out;
        for (const auto& r : p.tree_rows())
            out.push_back(std::string(r.depth * 2, ' ') + r.name() + (r.dim ? " ~" : ""));
        return out;
    }
    // Finds the first shown row with exactly this name, or nothing if it is hidden or inside a
    // closed folder. An index holds only until the rows are rebuilt, so tests look the row up
    // again after a toggle, a scope or a search.
    std::optional<std::size_t> row_named(const FolderTreePanel& p, const std::string& name) {
        for (std::size_t i = 0; i < p.tree_rows().size(); ++i)
            if (p.tree_rows()[i].name() == name) return i;
        return std::nullopt;
    }

    // Members are destroyed in reverse order, so the player declared last would go before the
    // devices it opens its output through.
    services::testing::MemoryDevices devices;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<services::Player> player;
};

TEST_F(FolderTree, FirstBuildOpensTheTopLevelOnceAndFilesResolveOneCallPerFolder) {
    seed();
    open();
    auto p = panel();
    // Checks the model's signals and indexes at each change, and aborts at the first
    // inconsistency. It is declared after the panel so that it is destroyed before the model it
    // watches.
    QAbstractItemModelTester tester(p->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(p->roots().size(), 1u);
    // The config had no saved expansion, which is what triggers opening the top level. Jazz and
    // Rock are shown but closed.
    EXPECT_EQ(p->expanded(), (std::set<std::string>{root() + "/Music"}));
    EXPECT_EQ(names(*p), (std::vector<std::string>{"Music", "  Jazz", "  Rock"}));
    // With no search active each track counts as matched: a, b, c, d and the three parts of
    // set.flac make 7.
    EXPECT_EQ(p->tree_rows()[0].matched, 7u);

    // The first build may have made calls of its own, so the count is compared with this baseline
    // and not with zero.
    const auto calls = p->entry_calls();
    p->toggle_row(*row_named(*p, "Jazz"));
    EXPECT_EQ(p->entry_calls(), calls + 1) << "one catalogue call for the opened folder";
    // Subfolders come before files, and the three parts of set.flac share one file row until it is
    // opened.
    EXPECT_EQ(names(*p), (std::vector<std::string>{"Music", "  Jazz", "    Live", "    c.flac",
                                                   "    set.flac", "  Rock"}));
    const auto& file = p->tree_rows()[*row_named(*p, "set.flac")];
    EXPECT_EQ(file.kind, RowKind::file);
    EXPECT_EQ(file.members().size(), 3u);
    // A file row toggles like a folder, but its state is kept apart, among the open cue sheets.
    // The row is looked up again because opening Jazz rebuilt the list.
    p->toggle_row(*row_named(*p, "set.flac"));
    EXPECT_EQ(names(*p),
              (std::vector<std::string>{"Music", "  Jazz", "    Live", "    c.flac", "    set.flac",
                                        "      01. Part 1", "      02. Part 2", "      03. Part 3",
                                        "  Rock"}));
    EXPECT_EQ(p->entry_calls(), calls + 1) << "the cache answers until the tree is rebuilt";
    // The play list follows what is shown: c, then the members in order.
    const auto list = p->folder_play_list(root() + "/Music/Jazz");
    // One plain file and three members make 4. Dawn in the subfolder Live is not among them: the
    // list holds the folder's own songs.
    ASSERT_EQ(list.size(), 4u);
    // A row's position is its index in that play list: c.flac is 0, so the first part is 1. The
    // file row itself takes no position.
    EXPECT_EQ(p->tree_rows()[*row_named(*p, "01. Part 1")].position, 1u);

    const auto saved = p->dump();
    EXPECT_EQ(saved["expanded"], Json::array({root() + "/Music", root() + "/Music/Jazz"}));
    EXPECT_EQ(saved["expanded_cues"], Json::array({root() + "/Music/Jazz/set.flac"}));

    // A saved list stays as it is.
    FolderTreeConfig c;
    c.expanded = {root() + "/Music/Rock"};
    auto q = panel(c);
    // A list that is not empty counts as the user's choice, so the top level is not opened on top
    // of it. Rock is remembered as open although no row for it can be shown while Music is closed.
    EXPECT_EQ(q->expanded(), (std::set<std::string>{root() + "/Music/Rock"}));
    EXPECT_EQ(names(*q), (std::vector<std::string>{"Music"})) << "its parent stays closed";
}

TEST_F(FolderTree, SavingLeavesOutOnlyTheCueSheetsItCannotWrite) {
    seed();
    FolderTreeConfig c;
    c.cover = TreeCover::both;
    const std::string good = root() + "/Music/Jazz/set.flac";
    // A hex escape takes in as many hex digits as follow it. The dot after the second escape ends
    // it; an "f" directly behind would be read as part of the number.
    const std::string bad = root() + "/Music/Jazz/\xff\xfe.flac";
    c.expanded_cues = {good, bad};
    // No catalogue has been opened here, so the panel is built and dumped with a context that
    // names no library. Saving must work in that state too.
    auto p = panel(c);
    const auto saved = p->dump();
    // A missing key reads as null through this default, so a lost setting shows up as a failed
    // comparison and not as an exception.
    EXPECT_EQ(saved.value("cover", Json()), "both") << "the rest of the record is saved";
    EXPECT_EQ(saved.value("expanded_cues", Json()), Json::array({good}));
    // What was saved is plain text that reads back to the same record.
    auto back = core::config_from_json<FolderTreeConfig>(Json::parse(core::dump_compact(saved)));
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(back->expanded_cues, (std::vector<std::filesystem::path>{good}));
}

// Open folders and open cue sheets whose paths are not UTF-8 at once: each
// is left out of the save with its own warning, the ones that can be
// written stay, and the saved text reads back to the same record.
TEST_F(FolderTree, SavingLeavesOutEveryOpenPathItCannotWriteAndSaysWhich) {
    seed();
    std::vector<std::string> warnings;
    // The sink holds a reference to a local vector, so it has to be removed before the test
    // returns. No assertion that could return early stands between here and the reset after
    // dump(). Filtering on target and level keeps other log lines out of the exact comparison.
    base::set_log_sink([&warnings](const base::LogRecord& r) {
        if (r.target == "zyv_panels::folder_tree" && r.level == base::LogLevel::Warn)
            warnings.emplace_back(r.text);
    });
    FolderTreeConfig c;
    // Stripes default to on, so finding false in the saved record shows that it came from this
    // config and not from a fallback to defaults.
    c.stripes = false;
    const std::string jazz = root() + "/Music/Jazz";
    const std::string bad = root() + "/Music/\xff";
    const std::string cue = root() + "/Music/Jazz/set.flac";
    const std::string bad_cue = root() + "/Music/\xff/set.flac";
    c.expanded = {jazz, bad};
    c.expanded_cues = {cue, bad_cue};
    auto p = panel(c);
    const auto saved = p->dump();
    base::set_log_sink({});
    EXPECT_EQ(saved.value("stripes", Json()), false) << "the rest of the record is saved";
    EXPECT_EQ(saved.value("expanded", Json()), Json::array({jazz}));
    EXPECT_EQ(saved.value("expanded_cues", Json()), Json::array({cue}));
    const std::string why = ": path contains invalid UTF-8 characters";
    // In the warning the invalid byte appears as U+FFFD, here spelled out as its three UTF-8
    // bytes, so the log line itself is valid text.
    const std::string shown = root() + "/Music/\xef\xbf\xbd";
    // Comparing the whole list fixes three things: one warning per dropped path, folders before
    // cue sheets, and none for the paths that were saved.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "folder tree: not saving the open folder " + shown + why,
                            "folder tree: not saving the open cue sheet " + shown + "/set.flac" + why}));
    auto back = core::config_from_json<FolderTreeConfig>(Json::parse(core::dump_compact(saved)));
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(back->expanded, std::vector<std::string>{jazz});
    EXPECT_FALSE(back->stripes);
}

TEST_F(FolderTree, DimAndHideFollowTheSharedSearch) {
    seed();
    open();
    FolderTreeConfig c;
    c.expanded = {root() + "/Music", root() + "/Music/Rock", root() + "/Music/Jazz"};
    auto p = panel(c);
    query.set_text("Anthem");
    // Ann's song matches by its title. Jazz has no match and goes together with its open contents,
    // while Ballad stays because songs that don't match are dimmed by default. The rows are read
    // right after set_text, so the rebuild has to happen within that call.
    EXPECT_EQ(names(*p),
              (std::vector<std::string>{"Music", "  Rock", "    a.flac", "    b.flac ~"}))
        << "folders without a match hidden, stray songs dimmed";
    EXPECT_EQ(p->tree_rows()[0].matched, 1u);
    p->set_nonmatch_songs(NonMatch::hide);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"Music", "  Rock", "    a.flac"}));
    EXPECT_EQ(p->folder_play_list(root() + "/Music/Rock").size(), 1u)
        << "hidden songs are not played with the folder";
    p->set_nonmatch_folders(NonMatch::dim);
    // The two settings work independently. Jazz and Live return dimmed, but c.flac and set.flac
    // stay away since songs are still set to hide.
    EXPECT_EQ(names(*p), (std::vector<std::string>{"Music", "  Jazz ~", "    Live ~", "  Rock",
                                                   "    a.flac"}));
    // The generation changes when the rows are rebuilt. Comparing it catches needless work that
    // would leave the visible rows identical.
    const auto generation = p->rows_generation();
    p->set_nonmatch_folders(NonMatch::dim);
    EXPECT_EQ(p->rows_generation(), generation) << "the same value rebuilds nothing";

    query.set_text("nothing at all");
    EXPECT_EQ(names(*p),
              (std::vector<std::string>{"Music ~", "  Jazz ~", "    Live ~", "  Rock ~"}))
        << "dimmed folders stay with nothing matched";
    p->set_nonmatch_folders(NonMatch::hide);
    EXPECT_TRUE(p->empty());
    // An empty tree has two possible texts. This one means the search excluded the rows; a library
    // with no songs gives "folder-tree-empty" instead.
    EXPECT_EQ(p->empty_text().toStdString(), i18n::tr("picker-no-matches"));
    query.set_text("");
    zyv::library::FilterSet scope;
    zyv::library::toggle_filter_value(scope, zyv::library::FilterField::Artist, "Nobody");
    query.set_filter(scope);
    EXPECT_EQ(p->empty_text().toStdString(), i18n::tr("picker-no-matches"))
        << "an active filter without text still says no matches";

    // A panel on its own query ignores the shared one.
    FolderTreeConfig own;
    own.query_source = QuerySource::local;
    auto q = panel(own);
    // Only a difference matters here, so the number is taken after construction. The shared query
    // still carries the artist filter when its text changes, and neither may reach this panel.
    const auto before = q->rows_generation();
    query.set_text("Cool");
    EXPECT_EQ(q->rows_generation(), before);
}

// The folder scope the tree set goes with it once it is closed: nothing
// else shows it. A scope set again from elsewhere since stays.
TEST_F(FolderTree, AClosedTreeTakesItsFolderScopeWithIt) {
    seed();
    open();
    using F = zyv::library::FilterField;
    // A filter on another field stands next to the folder scope, to show that closing the tree
    // takes out its own value and leaves the rest of the shared filter in place.
    zyv::library::FilterSet years;
    years.fields.push_back({F::Year, {"0"}});
    query.set_filter(years);
    auto p = panel();
    p->toggle_folder_scope(root() + "/Music/Rock");
    ASSERT_EQ(zyv::library::filter_values_for(*query.filter(), F::Folder).size(), 1u);
    // Destroying the panel is what withdraws the scope. The shared query outlives it and would
    // otherwise keep filtering the other panels.
    p.reset();
    EXPECT_TRUE(zyv::library::filter_values_for(*query.filter(), F::Folder).empty());
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), F::Year),
              std::vector<std::string>{"0"});

    query.set_filter(years);
    p = panel();
    p->toggle_folder_scope(root() + "/Music/Rock");
    // The folder values now differ from what the panel last set, since Jazz was added through the
    // query itself. The panel no longer treats the scope as its own and leaves both values, Rock
    // included.
    query.toggle_filter_value(F::Folder, root() + "/Music/Jazz");
    p.reset();
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), F::Folder).size(), 2u);
}

TEST_F(FolderTree, EmptyLibrarySaysSo) {
    open();
    auto p = panel();
    EXPECT_TRUE(p->empty());
    EXPECT_EQ(p->empty_text().toStdString(), i18n::tr("folder-tree-empty"));
}

TEST_F(FolderTree, KeysMoveOpenAndTypeAhead) {
    seed();
    open();
    auto p = panel();
    // Each call is given its time explicitly, so whether a typed phrase continues or has lapsed
    // does not depend on how fast the test runs.
    const auto t0 = panel_kit::NavClock::now();
    // The rows at this point are Music, Jazz and Rock, so the last index is 2.
    EXPECT_TRUE(p->key_down("up", "", false, false, false, t0));
    EXPECT_EQ(p->cursor(), 2u) << "up without a cursor: the last row";
    p->key_down("down", "", false, false, false, t0);
    EXPECT_EQ(p->cursor(), 2u) << "down on the last row stays";
    p->key_down("right", "", false, false, false, t0);
    EXPECT_TRUE(p->expanded().count(root() + "/Music/Rock"));
    p->key_down("left", "", false, false, false, t0);
    EXPECT_FALSE(p->expanded().count(root() + "/Music/Rock"));
    // Back to the top row, Music, because the shift keys below act on the branch under the cursor.
    p->key_down("home", "", false, false, false, t0);
    p->key_down("right", "", true, false, false, t0);  // Music is open already: nothing
    EXPECT_EQ(p->expanded().size(), 1u);
    p->key_down("left", "", true, false, false, t0);
    EXPECT_TRUE(p->expanded().empty()) << "shift+left closes the branch";
    p->key_down("right", "", true, false, false, t0);
    // The four are Music, Jazz, Live and Rock. The cue file set.flac is not a folder and isn't
    // counted here.
    EXPECT_EQ(p->expanded().size(), 4u) << "shift+right opens the whole branch";
    EXPECT_TRUE(p->key_down("", "r", false, false, false, t0));
    EXPECT_EQ(p->tree_rows()[*p->cursor()].name(), "Rock");
    EXPECT_EQ(p->typed_text(), "r");
    // The tree losing the focus ends the phrase: a key within the second
    // starts a new one.
    p->focusLost();
    EXPECT_EQ(p->typed_text(), "");
    p->key_down("", "o", false, false, false, t0);
    EXPECT_EQ(p->typed_text(), "o") << "not \"ro\"";
    // Five seconds on, the "o" has lapsed, so the space would have to begin a phrase. The false
    // result tells the caller that the key was not used.
    EXPECT_FALSE(p->key_down("", " ", false, false, false, t0 + std::chrono::seconds(5)))
        << "a space starts no phrase";

    // Ctrl+A takes every song row shown (the cue file is closed).
    p->key_down("a", "a", false, true, false, t0);
    // The whole branch is open, so a, b, c and d are shown. The three parts of the closed set.flac
    // have no rows of their own and stay out.
    EXPECT_EQ(p->selected().size(), 4u);
    EXPECT_EQ(selection.ids().size(), 4u);
}

// A tab group that only holds what it is given.
class QuietHost final : public panel_api::TabHost {
public:
    // Adding and removing do nothing, so the panel stays owned by the test alone and menu building
    // can't change the layout under it.
    void add_panel(std::shared_ptr<panel_api::PanelView>, bool) override {}
    void remove_panel(const panel_api::PanelView&) override {}
    bool is_visible() const override { return true; }
};

// Whatever the right press lands on, a song, a folder or the space below
// the rows, the menu ends as every docked panel's does: a lone tree can be
// copied, popped out and closed from it.
TEST_F(FolderTree, EveryRowMenuEndsWithDuplicatePopOutAndClose) {
    seed();
    open();
    FolderTreeConfig c;
    c.expanded = {root() + "/Music", root() + "/Music/Rock"};
    std::shared_ptr<FolderTreePanel> p = panel(c);
    auto host = std::make_shared<QuietHost>();
    p->on_added_to(host);
    core::set_design_mode(true);
    // Design mode is global state. A failed ASSERT returns from the test at once, and the
    // destructor still switches the mode off for the tests that follow.
    struct Restore {
        ~Restore() { core::set_design_mode(false); }
    } restore;
    const std::vector<std::string> window_entries{"panel-duplicate", "panel-pop-out",
                                                  "panel-close"};
    // Takes up to the last three ids. The min keeps a menu with fewer entries from stepping before
    // its beginning; the comparison then simply fails.
    const auto tail = [](const panel_api::Menu& m) {
        const auto ids = m.ids();
        return std::vector<std::string>(ids.end() - std::min<std::ptrdiff_t>(3, ids.size()),
                                        ids.end());
    };
    const auto song = row_named(*p, "a.flac");
    const auto folder = row_named(*p, "Rock");
    ASSERT_TRUE(song && folder);
    for (const int row : {int(*song), int(*folder), -1}) {
        SCOPED_TRACE(row);
        // What the view asks for on a right press there.
        std::unique_ptr<QObject> shown(p->rowMenu(row));
        ASSERT_TRUE(shown);
        // Asking for the menu also sets the context row, and -1 clears it. The row_menu call below
        // reads that state, so the order of these steps matters.
        EXPECT_EQ(p->context_row().has_value(), row >= 0);
        EXPECT_EQ(tail(p->row_menu(0)), window_entries);
    }
}

TEST_F(FolderTree, PressesSelectAndMenusCountTheSongs) {
    seed();
    open();
    FolderTreeConfig c;
    c.expanded = {root() + "/Music", root() + "/Music/Rock", root() + "/Music/Jazz"};
    auto p = panel(c);
    const auto a = *row_named(*p, "a.flac");
    const auto b = *row_named(*p, "b.flac");
    p->press(a, {});
    // Shift extends from the row pressed before, so the range covers a and b.
    p->press(b, {.shift = true});
    EXPECT_EQ(p->selected().size(), 2u);
    p->press(a, {});  // a plain press on a selected song keeps the selection
    EXPECT_EQ(p->selected().size(), 2u);
    auto menu = p->row_menu(0);
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.entries()[0].label,
              i18n::tr("folder-tree-play-songs", {{"count", std::int64_t(2)}}));
    // The press could not narrow the selection yet, since it might have begun a drag of both
    // songs. A click that completes without one settles it.
    p->click(a, {});
    EXPECT_EQ(p->selected(), (std::set<TrackId>{p->tree_rows()[a].track}))
        << "a click without a drag leaves the song alone";
    // Only a is selected now, and b lies outside it. The right press therefore moves the selection
    // to b, and the menu counts 1 song.
    p->right_press(b);
    EXPECT_EQ(p->row_menu(0).entries()[0].label,
              i18n::tr("folder-tree-play-songs", {{"count", std::int64_t(1)}}));
    EXPECT_EQ(i18n::tr("folder-tree-play-songs", {{"count", std::int64_t(1)}}), "Play");
    EXPECT_EQ(i18n::tr("folder-tree-play-songs", {{"count", std::int64_t(5)}}), "Play 5 Songs");

    // Folder rows: play, scope and branch entries.
    const auto rock = *row_named(*p, "Rock");
    p->right_press(rock);
    // Collects the entries' ids, which do not change with the language, unlike their labels.
    const auto labels = [](const panel_api::Menu& m) {
        std::vector<std::string> out;
        for (const auto& e : m.entries()) out.push_back(e.id);
        return out;
    };
    auto folder = labels(p->row_menu(0));
    EXPECT_NE(std::find(folder.begin(), folder.end(), "folder-tree-scope-to-folder"), folder.end());
    EXPECT_NE(std::find(folder.begin(), folder.end(), "folder-tree-collapse-branch"), folder.end());
    // The scope hides Jazz, which moves Rock up, so the index taken earlier is stale and the row
    // is looked up again below.
    p->toggle_folder_scope(root() + "/Music/Rock");
    p->right_press(*row_named(*p, "Rock"));
    folder = labels(p->row_menu(0));
    EXPECT_NE(std::find(folder.begin(), folder.end(), "folder-tree-clear-scope"), folder.end());
    EXPECT_TRUE(p->tree_rows()[0].matched == 2u) << "the scope filters the tree";

    // A context row past the rows gives nothing of the tree.
    p->collapse_all();
    // The context row still has Rock's old index of 1, while collapsing left Music as the only row
    // at 0. The menu must check the index against the current rows before using it.
    const auto rest = labels(p->row_menu(0));
    EXPECT_TRUE(std::none_of(rest.begin(), rest.end(), [](const std::string& id) {
        return id.starts_with("folder-tree-") || id == "library-play";
    })) << "only the panel's own entries";
    EXPECT_FALSE(rest.empty());
}

TEST_F(FolderTree, DragsCarryTheSelectionAFoldersFirstThousandOrNothing) {
    seed();
    const std::string big = root() + "/Music/Big";
    // The names run from 10000 to 12399, all five digits long. 2400 songs are well past the limit
    // of 1000 that the drag of the closed folder has to keep.
    for (int i = 0; i < 2400; ++i)
        add({.path = big + "/" + std::to_string(10000 + i) + ".flac", .title = "t"});
    open();
    FolderTreeConfig c;
    c.expanded = {root() + "/Music", root() + "/Music/Rock", root() + "/Music/Jazz"};
    auto p = panel(c);
    const auto drag = [&](const std::string& name) {
        return p->drag_payload(*row_named(*p, name));
    };
    EXPECT_EQ(drag("Big").item_count(), 1000u) << "a folder carries its first 1000";
    EXPECT_EQ(drag("Big").label, "Big");
    EXPECT_EQ(drag("set.flac").item_count(), 0u) << "a file row offers no drag";
    EXPECT_EQ(drag("a.flac").item_count(), 1u);
    p->press(*row_named(*p, "a.flac"), {});
    p->press(*row_named(*p, "b.flac"), {.ctrl = true});
    p->press(*row_named(*p, "c.flac"), {.ctrl = true});
    // A press on a selected song keeps all three, because it may be the start of dragging them.
    // Without this a drag could carry no more than one song.
    p->press(*row_named(*p, "b.flac"), {});  // on the selection: it stays
    const auto three = drag("b.flac");
    // The songs were picked as a, b, c, yet the payload follows the rows: c.flac from Jazz, then a
    // and b from Rock. The label is taken from the row under the pointer.
    ASSERT_EQ(three.item_count(), 3u);
    EXPECT_EQ(std::filesystem::path((*three.items)[0].path).filename(), "c.flac")
        << "in row order: Jazz before Rock";
    EXPECT_EQ(three.label, "b.flac");
    // The same selection dragged from another of its rows names that row.
    const auto from_a = drag("a.flac");
    EXPECT_EQ(from_a.label, "a.flac");
    EXPECT_EQ(from_a.item_count(), 3u);
    EXPECT_FALSE(row_named(*p, "d.flac")) << "Live is closed: its song is no row";
}

TEST_F(FolderTree, PanelMenuStatesAndSettingsRows) {
    seed();
    open();
    auto p = panel();
    auto menu = p->popup_menu({}, 0);
    // Searches the menu by reference and returns a pointer into its entries. Assigning a new menu
    // invalidates earlier results, so each check calls find again and keeps no pointer across the
    // reassignment.
    const auto find = [&](const char* id) -> const panel_api::MenuEntry* {
        for (const auto& e : menu.entries())
            if (e.id == id) return &e;
        return nullptr;
    };
    ASSERT_TRUE(find("panel-jump-to-playing"));
    // The fixture was opened without a player, so there is no song to jump to. The entry is still
    // listed, just disabled.
    EXPECT_FALSE(find("panel-jump-to-playing")->enabled) << "nothing plays";
    EXPECT_TRUE(find("folder-tree-collapse-all")->enabled);
    EXPECT_FALSE(find("folder-tree-clear-scope")->enabled);
    find("folder-tree-collapse-all")->action();
    menu = p->popup_menu({}, 0);
    // The menu was built anew after the action. Music was the one open folder, so nothing is left
    // to collapse.
    EXPECT_FALSE(find("folder-tree-collapse-all")->enabled) << "disabled right after use";

    // "Display" heads the three choice menus at the top level, not a submenu of them.
    EXPECT_EQ(menu.ids(),
              (std::vector<std::string>{
                  "panel-jump-to-playing", "tracking-follow", "folder-tree-collapse-all",
                  "folder-tree-clear-scope", "-", "panel-menu-display", "folder-tree-cover-art",
                  "folder-tree-nonmatch-folders", "folder-tree-nonmatch-songs", "query-search"}));
    EXPECT_EQ(find("panel-menu-display")->kind, panel_api::MenuEntry::Kind::Header);
    EXPECT_FALSE(panel_api::activate(*find("panel-menu-display"))) << "a heading is never chosen";
    // The mark is a function evaluated on each call, not a stored flag, and an entry may come
    // without one. This is why the menu built earlier shows the new cover choice below without
    // being rebuilt.
    const auto choices = [&](const char* id) {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& e : find(id)->submenu) out.emplace_back(e.id, e.checked && e.checked());
        return out;
    };
    using Marks = std::vector<std::pair<std::string, bool>>;
    const bool dim_songs = p->config().songs == NonMatch::dim;
    EXPECT_EQ(choices("folder-tree-nonmatch-songs"),
              (Marks{{"choice-dim", dim_songs}, {"choice-hide", !dim_songs}}));
    for (const auto& e : find("folder-tree-cover-art")->submenu)
        if (e.id == "folder-tree-cover-songs") {
            ASSERT_TRUE(panel_api::activate(e));
        }
    EXPECT_EQ(p->config().cover, TreeCover::songs);
    EXPECT_EQ(choices("folder-tree-cover-art"), (Marks{{"shader-pick-none", false},
                                                       {"folder-tree-cover-folders", false},
                                                       {"folder-tree-cover-songs", true},
                                                       {"choice-both", false}}))
        << "the mark follows the value while the menu stays open";

    // Lists the ids of the settings rows that remain for a search text. Empty text filters
    // nothing, so it gives the rows that apply to the current config.
    const auto ids = [&](const std::string& text) {
        const auto search = panel_kit::settings_search(text);
        std::vector<std::string> out;
        for (const auto& s : folder_tree_settings_sections(*p, search))
            for (const auto& r : s.rows) out.push_back(r.id);
        return out;
    };
    auto all = ids("");
    // Smooth scrolling means something only if the tree moves to the playing song by itself. Its
    // row is therefore absent until such a setting, here resume_playing, is switched on.
    EXPECT_EQ(std::count(all.begin(), all.end(), "tracking-smooth"), 0);
    p->toggle_flag(&FolderTreeConfig::resume_playing);
    all = ids("");
    EXPECT_EQ(std::count(all.begin(), all.end(), "tracking-smooth"), 1);
    // The search separates two neighbouring choices: "tracks" finds the row for songs that don't
    // match and leaves out the one for folders.
    const auto tracks = ids("tracks");
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), "folder-tree-nonmatch-songs"), tracks.end());
    EXPECT_EQ(std::find(tracks.begin(), tracks.end(), "folder-tree-nonmatch-folders"),
              tracks.end());
}

TEST_F(FolderTree, DoubleClickPlaysTheFolderFromTheSongAndFollowOpensTheWay) {
    const std::string m = root() + "/Music/Rock";
    // These songs are played for real, so the files have to exist with valid audio, and their
    // directory has to be made before they are written.
    std::filesystem::create_directories(m);
    for (const char* n : {"a", "b", "c"}) {
        const std::string path = m + "/" + n + ".wav";
        playback::testing::write_wav16(path, playback::testing::test_signal(8000 * 2, 0, 8000),
                                       8000, 2);
        add({.path = path, .title = n});
    }
    // A song in a different folder. It must not turn up in the queue that the double click builds
    // from Rock.
    add({.path = root() + "/Music/Pop/z.flac", .title = "z"});
    open(true);
    FolderTreeConfig c;
    c.expanded = {root() + "/Music", m};
    auto p = panel(c);
    const auto b = *row_named(*p, "b.wav");
    p->press(b, {.clicks = 2});
    // Playback starts asynchronously, so the player's state has to be awaited before it is read.
    ASSERT_TRUE(wait_for([&] { return player->now_playing().has_value(); }));
    EXPECT_EQ(std::filesystem::path(player->now_playing()->item.path).filename(), "b.wav");
    // The list starts at b and leaves c as the one song to come. The earlier a.wav is not
    // upcoming, and z from Pop is not part of the list.
    EXPECT_EQ(player->upcoming().size(), 1u) << "the folder's list from the song on";
    // The panel learns of the song separately from the player. Without this wait, following could
    // be switched on while the tree knows of no playing song to go to.
    ASSERT_TRUE(wait_for([&] { return p->playing_track().has_value(); }));

    p->collapse_all();
    // The spy is attached after collapsing and before following is switched on, so the single
    // signal counted below belongs to that switch.
    QSignalSpy scrolled(p.get(), &FolderTreePanel::scrollTo);
    p->toggle_follow();
    EXPECT_TRUE(p->expanded().count(m)) << "following opens the folders down to the song";
    ASSERT_EQ(scrolled.size(), 1);
    // The first argument is a row index in the list as rebuilt after the folders were opened, so
    // the signal has to be sent after the rebuild. The second says whether the view glides to that
    // row.
    EXPECT_EQ(p->tree_rows()[std::size_t(scrolled[0][0].toInt())].name(), "b.wav");
    EXPECT_FALSE(scrolled[0][1].toBool()) << "no glide without smooth scrolling";
}

}  // namespace
}  // namespace zyv::panels::folder_tree
