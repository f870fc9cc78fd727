// A main window's dock: what it restores for each layout choice and every
// fallback with its notice, the broken saved layout kept aside and never
// written over, where new panels go, replacing the dock from a record, and
// named layouts with their pending edits. No window: the workspace runs on
// the offscreen platform without services.
#include "app/workspace/workspace_support.h"

#include <sys/stat.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "app/app_scene.h"
#include "app/workspace/dock_root.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/root_actions.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace_list.h"
#include "base/atomic_file.h"
#include "base/log.h"
#include "base/log_capture.h"
#include "core/settings/paths.h"
#include "core/settings/preset_pools.h"
#include "core/store/live_settings.h"
#include "dock/layout/dock_layout.h"
#include "dock/panel_registry.h"
#include "dock/tree/dock_item.h"
#include "dock/tree/tab_panel.h"
#include "i18n/locales.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panels/catalog/panel_catalog.h"
#include "services/plugins/catalogue.h"

namespace zyv::workspace {
namespace {

using testing::dump_of;
using testing::LogCapture;
using testing::tree_shape;
using testing::WorkspaceTest;
using zyv::test::leaf;
using zyv::test::stack;
using zyv::test::tabs;

// Compared word for word, with the notice the window shows and with its log line, which puts
// "workspace: " in front. A change to either sentence has to be made here as well.
constexpr char kSavedFailed[] =
    "The saved layout couldn't be restored, so this window starts empty.";
constexpr char kPresetFailed[] =
    "This window's layout preset couldn't be restored, so it starts empty.";

// Where a saved layout that failed to restore is copied. The tests look for the file itself, so
// its name and place in the data directory are part of what they check.
std::filesystem::path broken_copy() {
    return core::data_dir() / "workspace.layout.json.broken";
}

// Replaces whatever was stored, and std::nullopt clears it. It has to run before the workspace is
// made, because the layout is read while the workspace is being built.
void store_saved_layout(std::optional<core::Json> dump) {
    core::update_settings([&](core::Settings& s) { s.look.layout = std::move(dump); });
}

// Appends without looking for an entry of the same name, so storing a name twice in one test would
// leave two entries in the list.
void store_named(const std::string& name, const core::Json& dump,
                 std::optional<core::LayoutSize> size = std::nullopt) {
    core::update_settings([&](core::Settings& s) {
        s.look.bundle.layouts.push_back(core::NamedLayout{name, dump, size});
    });
}

// A split along axis 0, which the shape strings write as H (axis 1 is V), with groups of 300 and
// 700. The first group's active index is 1, so b carries the star and the record reads "H([a,b*]
// [c])".
core::dock::PanelState two_groups() {
    return stack(0, {300, 700}, {tabs({leaf("a"), leaf("b")}, 1), tabs({leaf("c")})});
}

// A split holding free tiles: a record the window cannot build.
core::dock::PanelState tiles_in_split() {
    // The tiles info holds one entry for each of the two children. Both rectangles are 200 by 100,
    // at (0,0) and (50,50), so they overlap as free tiles may. The surrounding split is valid by
    // itself; it is the tiles child that makes the record fail.
    core::dock::PanelState free{
        "Tiles",
        {tabs({leaf("t1")}), tabs({leaf("t2")})},
        core::dock::TilesInfo{{{{{0, 0}, {200, 100}}, 0}, {{{50, 50}, {200, 100}}, 1}}}};
    return stack(1, {400, 400}, {tabs({leaf("a")}), std::move(free)});
}

// One row of the restore table. The name also becomes the end of the test's name, so it must be
// unique and hold only characters that gtest accepts there.
struct RestoreCase {
    const char* name;
    bool saved;                      // else a named layout "L"
    std::optional<core::Json> dump;  // none: nothing stored
    const char* shape;               // the live tree after the restore
    const char* notice;              // null: none
};

class RestoreTable : public WorkspaceTest, public ::testing::WithParamInterface<RestoreCase> {};

// Stores the row's layout, builds a window with the matching choice, then checks the tree, the
// notice, the log and the copy on disk against one another.
TEST_P(RestoreTable, GivesTheTreeAndNotice) {
    const RestoreCase& c = GetParam();
    std::error_code ec;
    // The end of the test checks whether this file exists, so a copy left by an earlier case would
    // spoil the result. The error code is ignored because usually there is nothing to remove.
    std::filesystem::remove(broken_copy(), ec);
    // A saved row stores even an absent dump, which clears the setting. A named row without a dump
    // stores nothing at all, so the lookup of "L" below finds no such layout.
    if (c.saved)
        store_saved_layout(c.dump);
    else if (c.dump)
        store_named("L", *c.dump);
    // Must be in place before the workspace is made: the restore runs during construction and logs
    // its warning there.
    LogCapture log;
    auto ws = make(c.saved ? LayoutChoice::saved() : LayoutChoice::named("L"));
    EXPECT_EQ(tree_shape(*ws), c.shape);
    if (c.notice) {
        ASSERT_TRUE(ws->restore_notice());
        EXPECT_EQ(ws->restore_notice_text().toStdString(), c.notice);
        EXPECT_TRUE(log.has(std::string("workspace: ") + c.notice));
    } else {
        EXPECT_FALSE(ws->restore_notice());
        // The bare prefix matches any workspace line, so a successful restore has to be silent,
        // not merely free of the two known sentences.
        EXPECT_FALSE(log.has("workspace: "));
    }
    // Only a failed saved layout is kept aside.
    EXPECT_EQ(std::filesystem::exists(broken_copy()), c.saved && c.notice != nullptr);
    // Compared with the dock and not with a fixed value, so it holds for both outcomes: a "V([])"
    // row shows the launcher, a row with panels does not.
    EXPECT_EQ(ws->launcher(), ws->dock_empty());
}

// The failing rows differ in where they go wrong: a version other than 1, a centre that is a tab
// group or a bare panel where a split is needed, JSON whose version is a string, and a split that
// reads well but cannot be built. "NothingSaved" ends in the same empty tree but is no failure, so
// it has no notice.
INSTANTIATE_TEST_SUITE_P(
    Choices, RestoreTable,
    ::testing::Values(
        RestoreCase{"NothingSaved", true, std::nullopt, "V([])", nullptr},
        RestoreCase{"Saved", true, dump_of(two_groups()), "H([a,b*] [c])", nullptr},
        RestoreCase{"SavedVersion2", true, dump_of(two_groups(), 2), "V([])", kSavedFailed},
        RestoreCase{"SavedTabsCentre", true, dump_of(tabs({leaf("a")})), "V([])", kSavedFailed},
        RestoreCase{"SavedPanelCentre", true, dump_of(leaf("a")), "V([])", kSavedFailed},
        RestoreCase{"SavedNotARecord", true, core::Json::parse(R"({"version": "one"})"), "V([])",
                    kSavedFailed},
        RestoreCase{"SavedTilesInASplit", true, dump_of(tiles_in_split()), "V([])", kSavedFailed},
        RestoreCase{"NamedTilesInASplit", false, dump_of(tiles_in_split()), "V([])", kPresetFailed},
        RestoreCase{"Named", false, dump_of(two_groups()), "H([a,b*] [c])", nullptr},
        RestoreCase{"NamedVersion2", false, dump_of(two_groups(), 2), "V([])", kPresetFailed},
        RestoreCase{"NamedMissing", false, std::nullopt, "V([])", kPresetFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkspaceTest, EmptyChoiceIgnoresTheSavedLayout) {
    // This record is one that restores well under the saved choice, so an empty tree here can come
    // only from the choice made.
    store_saved_layout(dump_of(two_groups()));
    auto ws = make(LayoutChoice::empty());
    EXPECT_EQ(tree_shape(*ws), "V([])");
    EXPECT_FALSE(ws->restore_notice());
    EXPECT_FALSE(ws->active_layout_name());
}

// Builds the record by hand because it needs a side dock beside the centre. The centre is restored
// with its sizes and the side dock is dropped, so a later dump does not hold it either.
TEST_F(WorkspaceTest, SavedDumpWithSideDocksRestoresOnlyTheCentre) {
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = two_groups();
    // The optional has to be given a value first; the next line writes through it, and that is
    // undefined for an empty optional.
    state.left_dock = core::dock::DockState{};
    state.left_dock->panel = tabs({leaf("side")});
    store_saved_layout(*core::dock::dock_area_state_serialize(state));
    auto ws = make();
    const auto dumped = dock::dock_area_dump(*ws->dock_area());
    // This shape prints the sizes too, unlike tree_shape, so it also proves that 300 and 700 came
    // through the restore.
    EXPECT_EQ(zyv::test::shape(dumped.center), "H(300:[a,b*] 700:[c])");
    EXPECT_FALSE(dumped.left_dock);
}

TEST_F(WorkspaceTest, BrokenSavedLayoutIsKeptAsidePrivatelyAndNamedInTheWarning) {
    const core::Json broken = dump_of(two_groups(), 2);
    store_saved_layout(broken);
    LogCapture log;
    auto ws = make();
    const auto copy = broken_copy();
    ASSERT_TRUE(std::filesystem::exists(copy));
    // The warning has to give the full path of the copy, so that the user can find the layout
    // again.
    EXPECT_TRUE(log.has(copy.string()));
    struct stat st {};
    ASSERT_EQ(::stat(copy.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions. 0600 lets the owner read and
    // write and gives group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto text = base::read_file(copy);
    ASSERT_TRUE(text);
    // Compares parsed values, so the copy may be laid out differently as text as long as it holds
    // the same record.
    EXPECT_EQ(core::Json::parse(*text), broken);
}

// Saves twice: once while the notice stands, when the stored record must stay as it was, and once
// after a panel has been added, when the window's own layout must replace it.
TEST_F(WorkspaceTest, SavingTheEmptyWindowLeavesTheBrokenLayoutAlone) {
    const core::Json broken = dump_of(two_groups(), 2);
    store_saved_layout(broken);
    auto ws = make();
    ASSERT_TRUE(ws->restore_notice());
    persist_window_state(*ws);
    EXPECT_EQ(core::load_settings().look.layout, broken);

    // The first panel ends the notice; from then on the window's own layout
    // is what is saved.
    add_panel_as_tab(*ws, zyv::test::test_panel("new"));
    // Placing a panel finishes in queued work, so the tests let the event loop settle before they
    // read the tree, the notice or the pending save.
    zyv::test::settle();
    EXPECT_FALSE(ws->restore_notice());
    persist_window_state(*ws);
    const auto stored = core::load_settings().look.layout;
    ASSERT_TRUE(stored);
    auto state = core::dock::read_dock<core::dock::DockAreaState>(*stored);
    ASSERT_TRUE(state);
    // The broken record had version 2. Reading 1 here proves that the stored record was replaced
    // and not just left in place.
    EXPECT_EQ(state->version, std::optional<std::uint64_t>(1));
    EXPECT_EQ(testing::record_shape(state->center), "V([new])");
}

// Closing the last panel is an arrangement change and so a save, and the
// same save runs when the window closes: neither wipes the layout stored,
// and the next start brings the panels back.
TEST_F(WorkspaceTest, AnEmptiedWindowKeepsTheStoredLayout) {
    // The root runs along axis 0, while a window that starts empty has the shape "V([])". The
    // final "H([lyrics])" can therefore only come from this stored record.
    const core::Json saved = dump_of(stack(0, {}, {tabs({leaf("lyrics")})}));
    store_saved_layout(saved);
    auto ws = make();
    const auto group = ws->handles().main_tabs;
    ASSERT_TRUE(group);
    group->close_panel(group->panels().at(0));
    zyv::test::settle();
    ASSERT_TRUE(ws->dock_empty());
    // Closing the panel has queued a save. The direct call below runs the same save without
    // waiting for it, and the stored layout must survive.
    ASSERT_TRUE(ws->placement_pending());
    persist_window_state(*ws);
    EXPECT_EQ(core::load_settings().look.layout, saved);
    // The first window is destroyed before the next is made, so the second one has nothing but the
    // stored settings to start from.
    ws.reset();
    EXPECT_EQ(tree_shape(*make()), "H([lyrics])");
}

// The kinds an empty window's launcher offers, in its order.
std::vector<std::string> launcher_kinds(const Workspace& ws) {
    std::vector<std::string> kinds;
    for (const QVariant& section : ws.launcher_sections())
        for (const QVariant& chip : section.toMap().value("chips").toList())
            kinds.push_back(chip.toMap().value("kind").toString().toStdString());
    return kinds;
}

TEST_F(WorkspaceTest, TheLauncherOffersTheSourceBrowserOncePluginsAreReloadedOn) {
    // Switched off before the window is made, so that the launcher starts without the source
    // browser and its later appearance is a real change.
    core::set_plugins_enabled(false);
    auto ws = make(LayoutChoice::empty());
    QQuickWindow window;
    ws->attach(&window);
    // Connects the views to plugin reloads. It has to come before the catalogue hook is run below,
    // since the count of view changes rests on it.
    refresh_views_after_plugin_reloads();
    const auto has_browser = [&] {
        return std::ranges::count(launcher_kinds(*ws), "source browser");
    };
    ASSERT_EQ(has_browser(), 0);
    // Counting starts after the set-up, so the expected 1 and 2 stand for the two reloads alone.
    // The exact numbers also show that switching plugins on or off does not itself announce a
    // change, and that one reload announces it once.
    int redrawn = 0;
    QObject::connect(ws.get(), &Workspace::viewChanged, [&] { ++redrawn; });
    // The plugins page switches plugins on, then reloads them; the launcher's
    // QML reads its sections again only when the view says it changed.
    core::set_plugins_enabled(true);
    services::plugins::run_catalogue_changed_hook();
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(has_browser(), 1);
    core::set_plugins_enabled(false);
    services::plugins::run_catalogue_changed_hook();
    EXPECT_EQ(redrawn, 2);
    EXPECT_EQ(has_browser(), 0);
}

// Empty groups inside splits make a valid record, so there is no failure and no notice, yet
// without a panel the launcher is shown. Saving such a window must leave the stored record as it
// is, down to the sizes 500 and 500, and a second start must behave like the first.
TEST_F(WorkspaceTest, WindowOfEmptyContainersStartsEmptyAgainWithoutNotice) {
    const core::Json empty = dump_of(stack(0, {500, 500}, {tabs({}), stack(1, {}, {tabs({})})}));
    store_saved_layout(empty);
    auto ws = make();
    EXPECT_FALSE(ws->restore_notice());
    EXPECT_TRUE(ws->launcher());
    persist_window_state(*ws);
    EXPECT_EQ(core::load_settings().look.layout, empty);
    ws.reset();
    auto again = make();
    EXPECT_FALSE(again->restore_notice());
    EXPECT_TRUE(again->launcher());
}

TEST_F(WorkspaceTest, QuitFromAnotherWindowRunsThePendingSave) {
    // The quitting window has nothing of its own to store: it holds a broken
    // saved layout it leaves alone.
    const core::Json broken = dump_of(two_groups(), 2);
    store_saved_layout(broken);
    auto quitting = make();
    ASSERT_TRUE(quitting->restore_notice());
    // Made with the empty choice, so it carries no notice of its own and has a layout to save as
    // soon as it gets a panel.
    auto changed = make(LayoutChoice::empty());
    QQuickWindow first, second;
    quitting->attach(&first);
    changed->attach(&second);
    add_panel_as_tab(*changed, zyv::test::test_panel("unsaved"));
    zyv::test::settle();
    // A precondition: without a pending save in this window, the check after quitting would prove
    // nothing.
    ASSERT_TRUE(changed->placement_pending());

    // The action runs on the other workspace. The pending flag must be cleared by saving and not
    // by dropping the work, which is why the stored layout is read back: it now holds the changed
    // window's panel in place of the broken record.
    run_root_action(*quitting, "zyv::Quit");
    EXPECT_FALSE(changed->placement_pending());
    const auto stored = core::load_settings().look.layout;
    ASSERT_TRUE(stored);
    auto state = core::dock::read_dock<core::dock::DockAreaState>(*stored);
    ASSERT_TRUE(state);
    EXPECT_EQ(testing::record_shape(state->center), "V([unsaved])");
}

// Runs the combinations that matter: first window of a first run gives one welcome window; a first
// window of a later run, or a later window of a first run, gives none.
TEST_F(WorkspaceTest, OnlyTheFirstWindowOfAFirstRunAsksForTheWelcome) {
    struct Case {
        bool first_window, first_run;
        int welcomes;
    };
    // The welcome window is a real child window: an engine to make it from,
    // kept for the rest of the run as the framework keeps it.
    static QQmlEngine* engine = [] {
        auto* e = new QQmlEngine;
        install_app_qml(*e);
        return e;
    }();
    (void)engine;
    // The test has no handle to the welcome window, so it looks through the application's
    // top-level windows for the title. A change of that title has to be made here too.
    auto welcomes = [] {
        std::vector<QWindow*> out;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->title() == "zyv - Welcome") out.push_back(w);
        return out;
    };
    // Handles events until the condition holds or five seconds have passed. The condition is asked
    // once more at the end, so one that came true during the last pass still counts.
    auto wait_for = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    };
    // Each case has to begin without a welcome window, or the next count would include an old one.
    // The close is waited for because the window may remain listed until its events have been
    // handled.
    auto close_welcomes = [&] {
        for (QWindow* w : welcomes()) w->close();
        ASSERT_TRUE(wait_for([&] { return welcomes().empty(); }));
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        // Built directly and not through the fixture's make, because these cases set the
        // first-window and first-run options themselves.
        auto ws = std::make_unique<Workspace>(LayoutChoice::empty(), panel_api::PanelContext{},
                                              Workspace::Options{c.first_window, c.first_run});
        QQuickWindow window;
        ws->attach(&window);
        zyv::test::settle();
        // Waits only where a window is expected. A case that expects none cannot wait for an
        // absence, so it relies on the settling before and after to give an unwanted window its
        // chance to appear.
        if (c.welcomes > 0) {
            ASSERT_TRUE(wait_for([&] { return !welcomes().empty(); }));
        }
        zyv::test::settle();
        EXPECT_EQ(int(welcomes().size()), c.welcomes) << c.first_window << c.first_run;
        close_welcomes();
    }
    // A window gone before its turn opens nothing.
    {
        // Both the workspace and its window leave this scope before the event loop runs again. The
        // request for the welcome window, queued when the window was attached, then finds nobody
        // to open it for.
        auto ws = std::make_unique<Workspace>(LayoutChoice::empty(), panel_api::PanelContext{},
                                              Workspace::Options{true, true});
        QQuickWindow window;
        ws->attach(&window);
    }
    zyv::test::settle();
    EXPECT_TRUE(welcomes().empty());
}

// ---- the handles and where panels go

TEST_F(WorkspaceTest, RestoredRootWithoutGroupsGetsDetachedHandles) {
    // The root's one child is another split, so there is no tab group directly under the root to
    // serve as the main group. The window still has handles for a main group and a row, but
    // neither is part of the tree.
    store_saved_layout(dump_of(stack(1, {400}, {stack(1, {}, {tabs({leaf("deep")})})})));
    auto ws = make();
    const auto& h = ws->handles();
    EXPECT_FALSE(h.root_stack->index_of_panel(*h.main_tabs));
    EXPECT_FALSE(h.root_stack->index_of_panel(*h.row));

    // A tab goes to the newest group the window knows (the deep one) ...
    add_panel_as_tab(*ws, zyv::test::test_panel("t1"));
    zyv::test::settle();
    // The tab joined the nested group. Had it gone to the detached main group, the panel would be
    // missing from this tree.
    EXPECT_EQ(tree_shape(*ws), "V(V([deep,t1*]))");
}

TEST_F(WorkspaceTest, ATabGoesToTheRoomiestGroupAndASideGroupToARowWithRoom) {
    // The main group is detached (nested), the strip is the newest group.
    store_saved_layout(dump_of(
        stack(1, {600, 40},
              {stack(0, {}, {tabs({leaf("main")})}), stack(0, {}, {tabs({leaf("strip")})})})));
    auto ws = make();
    // The choice depends on the measured size of the groups, which exist only after a layout pass.
    // Here 600 and 40 fill the height of 640 exactly, so the two rows keep those heights.
    dock::layout_dock(*ws->dock_area(), {0, 0, 1000, 640});
    add_panel_as_tab(*ws, zyv::test::test_panel("t"));
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*ws), "V(H([main,t*]) H([strip]))") << "not into the 40 px strip";

    // Nor when the strip is the window's primary group.
    store_saved_layout(
        dump_of(stack(1, {600, 40}, {stack(0, {}, {tabs({leaf("main")})}), tabs({leaf("seek")})})));
    auto seek_first = make();
    // A precondition: with only one tab group directly under the root, that group becomes the main
    // one. This makes the 40 px strip the natural target, and the test shows that its size still
    // rules it out.
    ASSERT_EQ(seek_first->handles().main_tabs->panels()[0]->panel_title(), "seek");
    dock::layout_dock(*seek_first->dock_area(), {0, 0, 1000, 640});
    add_panel_as_tab(*seek_first, zyv::test::test_panel("t"));
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*seek_first), "V(H([main,t*]) [seek])");

    // A side group never goes into the 40 px strip, where it would be a
    // sliver; it takes its share of a row that has room.
    place_panel(*ws, zyv::test::test_panel("w1"), 1);
    zyv::test::settle();
    // Laid out again after the first side group, so that w2 is placed by the row's current sizes
    // and not by those from before w1 was there.
    dock::layout_dock(*ws->dock_area(), {0, 0, 1000, 640});
    place_panel(*ws, zyv::test::test_panel("w2"), 1);
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*ws), "V(H([main,t*] [w1] [w2]) H([strip]))");
    const auto row = std::dynamic_pointer_cast<dock::StackPanel>(
        ws->handles().root_stack->stack_panel_children()[0]);
    ASSERT_TRUE(row);
    const auto& sizes = row->state().requested_sizes();
    ASSERT_EQ(sizes.size(), 3u);
    // The row is 1000 wide and now holds three groups, so the new one gets 1000 / 3, about 333.3.
    // The tolerance of 1 allows for rounding.
    EXPECT_NEAR(*sizes[2], 1000.0f / 3, 1) << "a third of the row for the third group";
}

// Where a visualizer goes in rows like the built-in layouts': the tallest
// row of panels rather than the row of controls at the bottom; with no row
// tall enough, a row of its own that later ones join; and in a window that
// had no row, a row of a fair height.
TEST_F(WorkspaceTest, ASideGroupGoesWhereItCanBeSeen) {
    // The rows below add up to 500 + 100 + 40 + 60 = 700, the window's height. Of the two rows
    // that run sideways, the one of 100 is the taller, so the visualizer joins a and b and not x
    // and y.
    const dock::Rect window{0, 0, 1000, 700};
    store_saved_layout(dump_of(stack(
        1, {500, 100, 40, 60},
        {tabs({leaf("main")}), stack(0, {500, 500}, {tabs({leaf("a")}), tabs({leaf("b")})}),
         tabs({leaf("seek")}), stack(0, {500, 500}, {tabs({leaf("x")}), tabs({leaf("y")})})})));
    auto rows = make();
    dock::layout_dock(*rows->dock_area(), window);
    place_panel(*rows, zyv::test::test_panel("viz"), 1);
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*rows), "V([main] H([a] [b] [viz]) [seek] H([x] [y]))");
    const auto viz_row = std::dynamic_pointer_cast<dock::StackPanel>(
        rows->handles().root_stack->stack_panel_children()[1]);
    ASSERT_TRUE(viz_row);
    EXPECT_NEAR(*viz_row->state().requested_sizes()[2], 1000.0f / 3, 1);

    // Here the one existing row is 40 high, too low for a side group. The first visualizer gets a
    // row of its own below it and the second joins that new row, not the old one.
    store_saved_layout(
        dump_of(stack(1, {600, 40}, {tabs({leaf("main")}), stack(0, {}, {tabs({leaf("bar")})})})));
    auto thin = make();
    dock::layout_dock(*thin->dock_area(), window);
    place_panel(*thin, zyv::test::test_panel("v1"), 1);
    zyv::test::settle();
    // Gives the new row its real height. Without this pass v2 would be placed while the row had
    // not yet been measured.
    dock::layout_dock(*thin->dock_area(), window);
    place_panel(*thin, zyv::test::test_panel("v2"), 1);
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*thin), "V([main] H([bar]) H([v1] [v2]))");
    const auto& root_sizes = thin->handles().root_stack->state().requested_sizes();
    ASSERT_EQ(root_sizes.size(), 3u);
    // The root had two children and the new row is the third, so it takes 700 / 3, about 233.3.
    EXPECT_NEAR(*root_sizes[2], 700.0f / 3, 1) << "the new row takes a third of the height";

    auto empty = make(LayoutChoice::empty());
    add_panel_as_tab(*empty, zyv::test::test_panel("library"));
    zyv::test::settle();
    dock::layout_dock(*empty->dock_area(), window);
    place_panel(*empty, zyv::test::test_panel("spectrum"), 1);
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*empty), "V([library] H([spectrum]))");
    const auto& empty_sizes = empty->handles().root_stack->state().requested_sizes();
    ASSERT_EQ(empty_sizes.size(), 2u);
    // Library and the new row are the root's two children, so the height is shared as 700 / 2 =
    // 350.
    EXPECT_NEAR(*empty_sizes[1], 350, 1) << "half the window, not a 40 px strip";
}

// A row of controls is the window's transport, however tall: a visualizer
// added from the menus goes to a row of other panels rather than squeezing
// the track info and the volume (and itself), while another control joins
// the controls.
TEST_F(WorkspaceTest, ASideGroupKeepsOutOfTheRowOfControls) {
    // The rows add up to 500 + 100 + 40 + 90 = 730. The controls get about 90 of it, close to the
    // 100 of the row above, so height alone would not keep a visualizer out of them.
    const dock::Rect window{0, 0, 1000, 730};
    store_saved_layout(dump_of(stack(
        1, {500, 100, 40, 90},
        {tabs({leaf("main")}), stack(0, {500, 500}, {tabs({leaf("a")}), tabs({leaf("b")})}),
         tabs({leaf("seek")}),
         stack(0, {600, 400}, {tabs({leaf("i", "track info")}), tabs({leaf("v", "volume")})})})));
    // The second argument of leaf in the record above gives a panel's kind. The last row is known
    // as the row of controls by its kinds, track info and volume, not by its place or its height.
    auto ws = make();
    dock::layout_dock(*ws->dock_area(), window);
    const auto& rows = ws->handles().root_stack->stack_panel_children();
    ASSERT_EQ(rows.size(), 4u);
    const auto vis = std::dynamic_pointer_cast<dock::StackPanel>(rows[1]);
    const auto controls = std::dynamic_pointer_cast<dock::StackPanel>(rows[3]);
    ASSERT_TRUE(vis && controls);
    // Guards the test itself: if this row were lower than 64 it would be passed over for its
    // height, and the checks below would succeed without testing the rule about controls.
    ASSERT_GE(controls->state().bounds().height, 64) << "tall enough to pass for a row of panels";

    place_panel(*ws, zyv::test::test_panel("viz"), 1);
    zyv::test::settle();
    EXPECT_EQ(vis->stack_panel_children().size(), 3u);
    EXPECT_EQ(controls->stack_panel_children().size(), 2u);

    dock::layout_dock(*ws->dock_area(), window);
    // A plain test panel would not count as a control, so the real volume panel is built from the
    // catalogue. The first row then stays at three groups while the controls grow from two to
    // three.
    const panels::CatalogItem* volume = panels::panel_catalog_item("volume");
    ASSERT_TRUE(volume && volume->built());
    place_panel(*ws, volume->constructor(ws->context(), ws.get(), ws->window_id()), 1);
    zyv::test::settle();
    EXPECT_EQ(vis->stack_panel_children().size(), 3u);
    EXPECT_EQ(controls->stack_panel_children().size(), 3u);
}

TEST_F(WorkspaceTest, TabWithoutAnyGroupAttachesTheMainGroup) {
    // The record has splits but no tab group at any depth, so there is nowhere to put a tab.
    store_saved_layout(dump_of(stack(0, {500}, {stack(0, {}, {})})));
    auto ws = make();
    add_panel_as_tab(*ws, zyv::test::test_panel("t1"));
    zyv::test::settle();
    add_panel_as_tab(*ws, zyv::test::test_panel("t2"));
    zyv::test::settle();
    // The first tab brought the main group into the root, after the empty split that was there.
    // The second found that group and joined it as the active tab, so no further group was made.
    EXPECT_EQ(tree_shape(*ws), "H(H() [t1,t2*])");
}

// Shows what the last argument of place_panel selects: 0 adds a tab to a group, 1 a group in the
// side row, 2 a strip across the top. Each strip goes in at the front, so s2, added later, stands
// above s1. The side groups share one row at the bottom, in the order they were added.
TEST_F(WorkspaceTest, StripsGoFirstAndSideGroupsLast) {
    store_saved_layout(dump_of(stack(1, {600}, {tabs({leaf("main")})})));
    auto ws = make();
    place_panel(*ws, zyv::test::test_panel("s1"), 2);
    place_panel(*ws, zyv::test::test_panel("s2"), 2);
    place_panel(*ws, zyv::test::test_panel("v1"), 1);
    place_panel(*ws, zyv::test::test_panel("v2"), 1);
    place_panel(*ws, zyv::test::test_panel("t"), 0);
    zyv::test::settle();
    const auto dumped = dock::dock_area_dump(*ws->dock_area());
    EXPECT_EQ(tree_shape(*ws), "V([s2] [s1] [main,t*] H([v1] [v2]))");
    const auto* root = std::get_if<core::dock::StackInfo>(&dumped.center.info);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->sizes.size(), 4u);
    // A strip gets a fixed 52 px and not a share of the window, however many strips there are.
    EXPECT_EQ(root->sizes[0], 52.0f);
    EXPECT_EQ(root->sizes[1], 52.0f);
}

TEST_F(WorkspaceTest, StoredPanelStateIsPlacedByItsKind) {
    auto ws = make(LayoutChoice::empty());
    // Each is placed where its kind goes: search at the top, a visualizer
    // in the row (built kinds, each dumped under its kind's name).
    add_panel_to_workspace(*ws, *core::to_value(leaf("plain")), false, "plain");
    add_panel_to_workspace(*ws, *core::to_value(leaf("viz", "particles")), false, "viz");
    add_panel_to_workspace(*ws, *core::to_value(leaf("find", "search")), false, "find");
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*ws), "V([search] [plain] H([particles]))");
}

TEST_F(WorkspaceTest, MissingPresetAddsNothing) {
    auto ws = make(LayoutChoice::empty());
    // Neither an unknown preset nor an undeclared plugin panel may leave an empty group behind or
    // report a failure that stops the window; the tree stays as it was.
    add_preset_panel(*ws, true, "gone", false);
    add_declared_panel(*ws, "no.such.plugin", "gone", false);
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*ws), "V([])");

    core::update_settings([](core::Settings& s) {
        s.presets.panel_presets.push_back(
            core::PanelPreset{"Mine", *core::to_value(leaf("from preset"))});
    });
    // The same call as before, now with the preset stored, so the preset was looked up in the
    // settings at the time of the call. The panel it adds also ends the launcher.
    add_preset_panel(*ws, true, "Mine", false);
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*ws), "V([from preset])");
    EXPECT_FALSE(ws->launcher());
}

// A tree counts as empty when no group at any depth holds a panel, however many splits and groups
// there are. A panel of a kind that is not registered still counts: treating it as nothing would
// make a window look empty although its record holds a panel.
TEST(DockTreeEmpty, OnlyContainersWithoutPanelsAreEmpty) {
    // The test kinds must be registered before a tree is built from records; the building looks
    // kinds up by name.
    zyv::test::register_test_kinds();
    auto area = dock::DockArea::create("t", 1, {});
    struct Case {
        const char* name;
        core::dock::PanelState state;
        bool empty;
    };
    const Case cases[] = {
        {"two stacks of empty groups",
         stack(0, {}, {stack(1, {}, {tabs({}), tabs({})}), stack(1, {}, {tabs({})})}), true},
        {"a panel deep down",
         stack(0, {}, {stack(1, {}, {tabs({}), tabs({leaf("p")})}), stack(1, {}, {tabs({})})}),
         false},
        {"no children", stack(0, {}, {}), true},
        {"an unknown kind", stack(0, {}, {tabs({leaf("p", "not-registered")})}), false},
    };
    for (const auto& c : cases) {
        auto item = dock::dock_item_from_state(c.state, area->handle());
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(dock_tree_is_empty(item->view()), c.empty) << c.name;
    }
}

// None of the stored lists names the kind's own item, so the expected result cannot come from
// filtering the list. It has to come from the kind, which replaces whatever was stored.
TEST(ForcedItemKinds, ShowOnlyTheirOwnItemWhateverTheRecordLists) {
    register_panel_kinds();
    auto area = dock::DockArea::create("t", 1, {});
    const struct {
        const char* kind;
        const char* stored;
        core::Json items;
    } cases[] = {
        {"mini toggle", R"({"items":["pin","minimize","maximize","close"]})", {"mini"}},
        {"rating", R"({"items":["title","artist","favourite"]})", {"rating"}},
        {"favourite", R"({"items":["title","rating"]})", {"favourite"}},
    };
    for (const auto& c : cases) {
        const core::dock::PanelState node{
            c.kind, {}, core::dock::PanelPayload{core::Json::parse(c.stored)}};
        auto panel = dock::build_registered_panel(c.kind, area->handle(), node, node.info);
        ASSERT_TRUE(panel) << c.kind;
        EXPECT_EQ(panel->dump()["items"], c.items) << c.kind;
    }
}

// A stored configuration that is no object gives every kind its defaults
// and, for a kind with a record of its own, one warning under the panel
// framework's target naming the record's full type path.
TEST(EveryKind, ASavedConfigThatDoesNotDecodeIsWarnedOfOnce) {
    register_panel_kinds();
    auto area = dock::DockArea::create("t", 1, {});
    // The whole warning has to match. The record's path may begin with either of two spellings,
    // and the word "sequence" appears because the stored configuration is an array.
    const std::regex warning(
        "panel config: zyv(_|::)panels::[a-z_:]+::[A-Za-z]+Config did not decode, using "
        "defaults: invalid type: sequence, expected .+");
    // Some kinds' records by their full paths, in both of the spellings in use.
    const std::map<std::string, std::string> paths{
        {"stations", "zyv_panels::stations::StationsConfig"},
        {"spacer", "zyv_panels::spacer::SpacerConfig"},
        {"drag anchor", "zyv_panels::drag_anchor::DragAnchorConfig"},
        {"output", "zyv_panels::output::OutputConfig"},
        {"group", "zyv::panels::group::GroupConfig"},
        {"custom controls", "zyv::panels::controls::ControlsConfig"},
    };
    // Two counts that guard the loop. The loop passes over kinds without a warning, so on its own
    // it would succeed even if nothing were ever warned of.
    std::size_t named = 0;
    std::size_t warned = 0;
    for (const auto& name : dock::registered_panel_names()) {
        SCOPED_TRACE(name);
        // One capture per kind, so an early return still takes its sink away.
        const zyv::test::LogCapture log;
        // An empty array is valid JSON but not an object, so a kind that decodes a record of its
        // own has to fail on it and still build a panel with defaults.
        const core::dock::PanelState node{
            name, {}, core::dock::PanelPayload{core::Json::parse("[]")}};
        auto panel = dock::build_registered_panel(name, area->handle(), node, node.info);
        ASSERT_TRUE(panel);
        const auto lines = log.warnings();
        ASSERT_LE(lines.size(), 1u);
        if (lines.empty()) continue;
        ++warned;
        EXPECT_EQ(lines[0].target, "zyv_panel_api::panel");
        EXPECT_TRUE(std::regex_match(lines[0].text, warning)) << lines[0].text;
        if (auto path = paths.find(name); path != paths.end()) {
            ++named;
            EXPECT_TRUE(lines[0].text.starts_with("panel config: " + path->second + " did"))
                << lines[0].text;
        }
    }
    EXPECT_GT(warned, 30u) << "the kinds with records of their own";
    // Proves that every kind in the table above was registered and did warn. A misspelt or removed
    // kind would otherwise go unnoticed.
    EXPECT_EQ(named, paths.size());
}

// A panel's shader bookmarked to a file whose name is not UTF-8 cannot be
// written as text: every kind saves its record without that file, says so
// once, and keeps the rest (its title, the shader's source). The shader
// panel's own bookmark is left out the same way.
TEST(EveryKind, AShaderFileNamedInBytesThatAreNotUtf8IsLeftOutOfTheSave) {
    register_panel_kinds();
    auto area = dock::DockArea::create("t", 1, {});
    // The bytes FF and FE cannot occur anywhere in valid UTF-8, while a file name on a POSIX
    // system may contain them.
    const std::string bad = "/shaders/\xff\xfe.wgsl";
    core::Json stored = core::Json::parse(R"({"title":"Kept","shader":{"source":"glow"}})");
    // Set on the parsed value, because the bytes could not have been given inside the JSON text: a
    // parser expects valid UTF-8.
    stored["shader"]["path"] = bad;
    std::size_t saved = 0;
    for (const auto& name : dock::registered_panel_names()) {
        SCOPED_TRACE(name);
        const core::dock::PanelState node{name, {}, core::dock::PanelPayload{stored}};
        auto panel = dock::build_registered_panel(name, area->handle(), node, node.info);
        ASSERT_TRUE(panel);
        const auto chrome = panel->chrome();
        // Kinds that did not take the shader's path from the record have nothing to leave out.
        // They are passed over before the count below, which then makes sure that enough kinds
        // were really tested.
        if (!chrome || !chrome->shader || !chrome->shader->path) continue;  // no chrome of its own
        // Starts after the panel has been built, so that the single warning expected below belongs
        // to the save and not to the loading.
        const zyv::test::LogCapture log;
        const auto dump = panel->dump();
        ++saved;
        EXPECT_EQ(dump.value("title", core::Json()), "Kept") << core::dump_compact(dump);
        ASSERT_TRUE(dump.contains("shader")) << core::dump_compact(dump);
        EXPECT_EQ(dump["shader"]["source"], "glow");
        EXPECT_TRUE(dump["shader"]["path"].is_null());
        const auto lines = log.warnings();
        ASSERT_EQ(lines.size(), 1u);
        // Kinds that share a row (rating and favourite, say) give the row's name.
        EXPECT_TRUE(lines[0].text.starts_with("panel ")) << lines[0].text;
        // The message itself must be readable text, so each of the two bad bytes is shown as the
        // replacement character U+FFFD, which is EF BF BD in UTF-8.
        EXPECT_TRUE(lines[0].text.ends_with(
            ": not saving its shader's file /shaders/\xef\xbf\xbd\xef\xbf\xbd.wgsl: path contains "
            "invalid UTF-8 characters"))
            << lines[0].text;
    }
    EXPECT_GT(saved, 30u) << "the kinds with a chrome of their own";

    // The shader panel keeps source and path at the top of its record, not under "shader" as the
    // other kinds do, so the loop above does not cover it.
    core::Json own = core::Json::parse(R"({"title":"Mine","source":"bright"})");
    own["path"] = bad;
    const core::dock::PanelState node{"shader", {}, core::dock::PanelPayload{own}};
    auto panel = dock::build_registered_panel("shader", area->handle(), node, node.info);
    const zyv::test::LogCapture log;
    const auto dump = panel->dump();
    EXPECT_EQ(dump.value("title", core::Json()), "Mine") << core::dump_compact(dump);
    EXPECT_EQ(dump.value("source", core::Json()), "bright");
    EXPECT_TRUE(dump.contains("path") && dump["path"].is_null()) << core::dump_compact(dump);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// Every kind's menu, as a tab group shows it, ends with the same framework
// section whatever the kind adds: the Panel label, Save As Preset and Rename
// in design mode, Panel Settings, then Duplicate, Pop Out and Close; and
// Duplicate adds a panel of the same kind, also for kinds without a copy of
// their own. A kind that keeps the tab's window entries out of its menu
// (the bookmarks) ends with its settings and the group's zoom.
TEST(EveryKind, MenusEndWithThePanelSectionAndTheWindowEntries) {
    register_panel_kinds();
    auto area = dock::DockArea::create("t", 1, {});
    using Ids = std::vector<std::string>;
    // A tab's menu, wherever it is asked for, ends with its group's zoom.
    const Ids design_tail{"panel-menu-label", "panel-save-as-preset", "panel-rename",
                          "panel-settings",   "panel-duplicate",      "panel-pop-out",
                          "panel-close",      "dock-zoom-in"};
    const Ids plain_tail{"panel-menu-label", "panel-settings", "dock-zoom-in"};
    // Returns the last n ids. A menu shorter than n is returned whole: stepping back past its
    // beginning would be undefined, and this way the failed comparison shows what the menu did
    // contain.
    auto tail = [](const Ids& ids, std::size_t n) {
        return ids.size() < n ? ids : Ids(ids.end() - std::ptrdiff_t(n), ids.end());
    };
    const auto names = dock::registered_panel_names();
    ASSERT_GT(names.size(), 30u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const core::dock::PanelState node{name, {}, core::dock::PanelPayload{core::Json::object()}};
        auto panel = dock::build_registered_panel(name, area->handle(), node, node.info);
        ASSERT_TRUE(panel);
        // The panel is put into a tab group first, since the zoom entry and the duplicate both
        // belong to the group and not to the panel.
        auto item = dock::DockItem::tabs({panel}, area->handle());
        const auto& group = item.as_tabs()->view;
        // Design mode is one setting for the whole program, not part of the area or the panel, so
        // it is set before each menu is built and switched off again after the loop.
        core::set_design_mode(false);
        EXPECT_EQ(tail(panel_api::panel_menu(panel, {}, 1).ids(), plain_tail.size()), plain_tail);
        core::set_design_mode(true);
        const auto menu = panel_api::panel_menu(panel, {}, 1);
        // A kind that declines the tab's entries still gets the preset and rename entries of
        // design mode. The search for the duplicate entry makes sure it is absent from the whole
        // menu, not just from its end.
        if (!panel->tab_menu_items()) {
            const Ids own_tail{"panel-menu-label", "panel-save-as-preset", "panel-rename",
                               "panel-settings", "dock-zoom-in"};
            EXPECT_EQ(tail(menu.ids(), own_tail.size()), own_tail);
            EXPECT_EQ(menu.find("panel-duplicate"), nullptr);
            continue;
        }
        EXPECT_EQ(tail(menu.ids(), design_tail.size()), design_tail);
        const auto* duplicate = menu.find("panel-duplicate");
        ASSERT_NE(duplicate, nullptr);
        // Runs the entry as a click would. The group grows from one panel to two; the new one
        // stands right after the original, has the same kind, and is a different object and not a
        // second reference to the first.
        ASSERT_TRUE(panel_api::activate(*duplicate));
        ASSERT_EQ(group->panels().size(), 2u);
        EXPECT_EQ(group->panels()[1]->panel_name(), panel->panel_name());
        EXPECT_NE(group->panels()[1], panel);
    }
    core::set_design_mode(false);
}

TEST(ContainerKinds, RegisteredContainersRebuildTheirChildrenAndDepthIsAnOverlay) {
    zyv::test::register_test_kinds();
    register_panel_kinds();
    zyv::test::register_test_kinds();  // the test kind again, after the registration
    auto area = dock::DockArea::create("t", 1, {});
    // An empty kind name with a null payload stands for a free place in a container, so the
    // container's second child is there but holds no panel.
    const core::dock::PanelState empty{"", {}, core::dock::PanelPayload{core::Json(nullptr)}};
    const struct {
        const char* kind;
        const char* built;
        std::size_t children;
    } cases[] = {{"group", "group", 2},
                 {"slide", "slide", 2},
                 {"drawer", "drawer", 2},
                 {"overlay", "overlay", 2},
                 {"depth", "overlay", 2}};
    for (const auto& c : cases) {
        const core::dock::PanelState node{
            c.kind, {leaf("a"), empty}, core::dock::PanelPayload{core::Json::object()}};
        auto panel = dock::build_registered_panel(c.kind, area->handle(), node, node.info);
        ASSERT_TRUE(panel) << c.kind;
        EXPECT_EQ(panel->panel_name(), c.built) << c.kind;
        const auto dumped = panel->dump_state();
        EXPECT_EQ(dumped.panel_name, c.built);
        // The slide has no empty places: the list just gets shorter.
        const std::size_t want = std::string_view(c.kind) == "slide" ? 1 : c.children;
        ASSERT_EQ(dumped.children.size(), want) << c.kind;
        EXPECT_EQ(test::shape(dumped.children[0]), test::shape(leaf("a"))) << c.kind;
    }
}

// ---- replacing the dock from a record

TEST_F(WorkspaceTest, ForeignRecordsAreRefusedWithoutChange) {
    store_saved_layout(dump_of(two_groups()));
    auto ws = make();
    const std::string before = tree_shape(*ws);
    // Clears what making the window may have queued, so that a pending save further down can come
    // only from apply_dock_state.
    ws->cancel_placement_task();
    core::dock::DockAreaState tabs_centre;
    tabs_centre.version = 1;
    tabs_centre.center = tabs({leaf("x")});
    core::dock::DockAreaState version2;
    version2.version = 2;
    version2.center = stack(0, {}, {tabs({leaf("x")})});
    core::dock::DockAreaState unversioned;
    unversioned.center = stack(0, {}, {tabs({leaf("x")})});
    // The three records fail for different reasons: a tab group as the centre, version 2, and no
    // version at all. A refusal has to come before anything is changed, so neither the tree nor
    // the pending save may move.
    for (const auto* state : {&tabs_centre, &version2, &unversioned}) {
        EXPECT_FALSE(apply_dock_state(*ws, *state));
        EXPECT_EQ(tree_shape(*ws), before);
        EXPECT_FALSE(ws->placement_pending());
    }

    core::dock::DockAreaState good;
    good.version = 1;
    good.center = stack(1, {}, {tabs({leaf("x")})});
    EXPECT_TRUE(apply_dock_state(*ws, good));
    EXPECT_EQ(tree_shape(*ws), "V([x])");
    // A replaced dock is an arrangement change like any other, so it has to be saved; the refused
    // records above queued nothing.
    EXPECT_TRUE(ws->placement_pending());
}

// ---- named layouts

TEST_F(WorkspaceTest, LeavingALayoutKeepsItsEditUntilItComesBack) {
    // Leaves A with a panel added, goes to B, and comes back. The stored layout A is not
    // rewritten; the changed tree is kept apart as an edit under its name.
    store_named("A", dump_of(stack(0, {}, {tabs({leaf("a")})})));
    store_named("B", dump_of(stack(0, {}, {tabs({leaf("b")})})));
    auto ws = make(LayoutChoice::empty());
    ASSERT_TRUE(apply_named_layout(*ws, "A"));
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("A"));
    add_panel_as_tab(*ws, zyv::test::test_panel("added"));
    zyv::test::settle();

    ASSERT_TRUE(apply_named_layout(*ws, "B"));
    EXPECT_EQ(tree_shape(*ws), "H([b])");
    // Switching away stored the edit at once, in the settings and not just in the window, so it is
    // there for a later start as well.
    EXPECT_TRUE(core::load_settings().look.layout_edits.contains("A"));

    ASSERT_TRUE(apply_named_layout(*ws, "A"));
    EXPECT_EQ(tree_shape(*ws), "H([a,added*])");
    const auto settings = core::load_settings();
    // Applying A used up its edit, so the stored entry is gone and the changes now live in the
    // window. B has an entry although nothing was added to it: leaving a layout stores its tree
    // without asking whether it was changed.
    EXPECT_FALSE(settings.look.layout_edits.contains("A"));
    EXPECT_TRUE(settings.look.layout_edits.contains("B"));
    EXPECT_EQ(settings.look.active_layout, std::optional<std::string>("A"));
}

TEST_F(WorkspaceTest, BrokenPendingEditFallsBackToTheSavedDump) {
    store_named("A", dump_of(stack(0, {}, {tabs({leaf("saved")})})), core::LayoutSize{800, 600});
    core::update_settings([](core::Settings& s) {
        // The edit has version 7, which cannot be restored, and no size. Both the tree and the
        // size of 800 by 600 must therefore come from the named layout itself.
        s.look.layout_edits["A"] =
            core::LayoutEdit{dump_of(stack(0, {}, {tabs({leaf("edit")})}), 7), std::nullopt};
    });
    auto ws = make(LayoutChoice::empty());
    const auto applied = apply_named_layout(*ws, "A");
    ASSERT_TRUE(applied);
    EXPECT_EQ(tree_shape(*ws), "H([saved])");
    EXPECT_EQ(applied->size, (core::LayoutSize{800, 600}));
    EXPECT_FALSE(applied->resized);  // no window to resize
}

TEST_F(WorkspaceTest, UnknownOrUnusableLayoutIsNotApplied) {
    // Two ways to fail: "Nope" is not stored at all, while "Bad" is found but has version 3. Both
    // must leave the window's tree and its lack of an active layout as they were.
    store_named("Bad", dump_of(stack(0, {}, {tabs({leaf("x")})}), 3));
    store_saved_layout(dump_of(two_groups()));
    auto ws = make();
    const std::string before = tree_shape(*ws);
    EXPECT_FALSE(apply_named_layout(*ws, "Nope"));
    EXPECT_FALSE(apply_named_layout(*ws, "Bad"));
    EXPECT_EQ(tree_shape(*ws), before);
    EXPECT_FALSE(ws->active_layout_name());
}

// Opening a window by a layout's name has to make that layout active, just as applying it later
// does, or edits in this window would not be kept under its name.
TEST_F(WorkspaceTest, NamedWindowOpensWithThatLayoutActive) {
    store_named("Wide", dump_of(two_groups()));
    auto ws = make(LayoutChoice::named("Wide"));
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("Wide"));
    EXPECT_EQ(tree_shape(*ws), "H([a,b*] [c])");
}

}  // namespace
}  // namespace zyv::workspace

namespace zyv::workspace {
namespace {

// Every kind's settings window: its page list, the Font, Slider and Slot
// Controls parts, and whether the kind adds sections of its own to the
// Appearance and Behavior pages and fills its first own page. "later" marks
// what the kind's own issue still builds.
TEST(EveryKind, SettingsPagesFollowTheKindTable) {
    register_panel_kinds();
    i18n::select_locale(std::string("en-CA"));
    auto area = dock::DockArea::create("t", 1, {});
    // The third value leaves a check out: such a part is neither required nor forbidden, so the
    // row stays valid before and after the part is built.
    enum Own : std::uint8_t { no, yes, later };
    // One kind's expected settings. The row is filled by position, in the order font, slider,
    // slot, appearance, behavior, page, so a new field belongs at the end.
    struct Row {
        const char* kind;
        std::vector<std::string> pages;
        bool font = true, slider = false, slot = false;
        Own appearance = no, behavior = no, page = no;
    };
    using P = std::vector<std::string>;
    const P layout{"Layout"}, content{"Content"}, view{"View"};
    // To read a row: "volume" has a Layout page that it fills itself, a Font and a Slider part, no
    // slot controls, and adds nothing to Appearance or Behavior. "lyrics" is the one kind here
    // without the shared Font part.
    const Row table[] = {
        {"genre grid", layout, true, false, false, yes, yes, yes},
        {"artist grid", layout, true, false, false, yes, yes, yes},
        {"album grid", layout, true, false, false, yes, yes, yes},
        {"drag anchor", layout, true, false, false, no, no, yes},
        {"theme toggle", layout, true, false, false, no, no, yes},
        {"stats widget", {}, true, false, false, no, yes, no},
        {"health widget", {}, true, false, false, no, yes, no},
        {"output", {}, true, false, false, no, yes, no},
        {"spacer", {}, true, false, false, no, no, no},
        {"status", layout, true, false, false, no, no, yes},
        {"eq widget", {}, true, false, false, no, yes, no},
        {"track info", layout, true, false, false, no, yes, yes},
        {"seek", layout, true, false, false, no, no, yes},
        {"volume", layout, true, true, false, no, no, yes},
        {"playback", layout, true, true, false, no, no, yes},
        {"library", {"Layout", "View"}, true, false, false, yes, yes, yes},
        {"filter", {}, true, false, false, no, no, no},
        {"search", {}, true, false, false, no, no, no},
        {"queue", view, true, false, false, no, yes, yes},
        {"history", content, true, false, false, no, yes, yes},
        {"bookmarks", view, true, false, false, no, no, yes},
        {"playlists", view, true, false, false, yes, yes, yes},
        {"metadata", content, true, false, false, later, no, yes},
        {"biography", content, true, false, false, no, no, yes},
        {"folder tree", content, true, false, false, no, later, yes},
        {"source browser", content, true, false, false, no, no, yes},
        {"lyrics", content, false, false, false, yes, no, yes},
        {"cover art", content, true, false, false, no, no, yes},
        {"stations", {}, true, false, false, no, no, no},
        {"queue widget", {}, true, false, false, no, yes, no},
        {"window controls", layout, true, false, false, no, no, yes},
        {"menu", layout, true, false, false, no, no, yes},
        {"group", {}, true, false, true, no, no, no},
        {"slide", {}, true, false, true, no, no, no},
        {"drawer", {}, true, false, true, no, yes, no},
        {"overlay", {}, true, false, true, no, yes, no},
        {"custom controls", {"Layout", "Content"}, true, false, false, no, no, yes},
    };
    const auto registered = dock::registered_panel_names();
    for (const auto& row : table) {
        SCOPED_TRACE(row.kind);
        // A kind that is not registered is passed over, so the table can name kinds that a given
        // build does not have.
        if (std::find(registered.begin(), registered.end(), row.kind) == registered.end()) continue;
        const core::dock::PanelState node{
            row.kind, {}, core::dock::PanelPayload{core::Json::object()}};
        auto panel = dock::build_registered_panel(row.kind, area->handle(), node, node.info);
        const auto traits = panel->settings_traits();
        P pages;
        for (const auto& p : traits.pages) pages.push_back(p.name);
        EXPECT_EQ(pages, row.pages);
        EXPECT_EQ(traits.font, row.font);
        EXPECT_EQ(traits.slider, row.slider);
        EXPECT_EQ(traits.slot_controls, row.slot);
        EXPECT_TRUE(traits.shader_page);

        // The controller opens on the Appearance page; the titles below are read before any page
        // has been selected.
        panel_api::PanelSettingsController c(panel, nullptr);
        // Collects the ids of the section headings on the page now shown, so the comparison does
        // not depend on the wording in any language. It has to be called again after a change of
        // page.
        auto titles = [&] {
            std::vector<std::string> out;
            for (const auto& it : c.shown().items())
                if (it.section) out.push_back(it.head.title_id);
            return out;
        };
        auto has_row = [&](std::string_view id) {
            for (const auto& it : c.shown().items())
                if (!it.section && it.row.id == id) return true;
            return false;
        };
        // The shared sections must come first and in this order, and Colors must be last. What a
        // kind adds of its own may stand between them, which is why the two ends are compared and
        // not the whole list.
        P appearance{"panel-section-opacity", "panel-section-frame"};
        if (row.font) appearance.push_back("panel-section-font");
        if (row.slider) appearance.push_back("panel-section-slider");
        const auto a = titles();
        // Makes sure the list is long enough for the comparison that follows, the extra one being
        // Colors; without it the range could run past the end.
        ASSERT_GE(a.size(), appearance.size() + 1);
        EXPECT_EQ(P(a.begin(), a.begin() + std::ptrdiff_t(appearance.size())), appearance);
        EXPECT_EQ(a.back(), "panel-section-colors");
        if (row.appearance != later) {
            EXPECT_EQ(!panel->appearance_sections(panel_kit::settings_search("")).empty(),
                      row.appearance == yes);
        }

        c.selectPage(panel_api::kBehaviorPage);
        const auto b = titles();
        ASSERT_GE(b.size(), 2u);
        EXPECT_EQ(P(b.begin(), b.begin() + 2),
                  (P{"panel-section-placement", "panel-section-size"}));
        // Slot Controls is a single row and not a section, so it is looked for among the rows of
        // the page.
        EXPECT_EQ(has_row("panel-slot-controls"), row.slot);
        if (row.behavior != later) {
            EXPECT_EQ(!panel->behavior_sections(panel_kit::settings_search("")).empty(),
                      row.behavior == yes);
        }
        // A kind without pages of its own has no first page to ask for, so the list must be known
        // to hold something before front is called.
        if (!row.pages.empty() && row.page != later) {
            EXPECT_EQ(!panel->kind_page(row.pages.front(), panel_kit::settings_search("")).empty(),
                      row.page == yes);
        }
        // A kind that draws its own pages leaves none of them blank.
        if (row.page == yes) {
            for (const auto& name : row.pages) {
                EXPECT_FALSE(panel->kind_page(name, panel_kit::settings_search("")).empty())
                    << name;
            }
        }
        // Past the kind's last page: the last page, never an empty window.
        c.selectPage(9);
        // The kind's pages follow the shared ones. With two pages of its own, as for the library,
        // the last index is kFirstKindPage + 1; with none it is kFirstKindPage - 1, the last
        // shared page.
        EXPECT_EQ(c.page(), int(panel_api::kFirstKindPage + row.pages.size()) - 1);
    }
}

}  // namespace
}  // namespace zyv::workspace
