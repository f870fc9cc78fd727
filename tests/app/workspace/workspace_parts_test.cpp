// The pieces a main window acts through: its dialogs and their keys, a
// package applied to it, the drop overlay, the window title, the launcher's
// sections and the window shader's resolution and approval.
#include "app/workspace/app_openers.h"
#include "app/workspace/workspace_list.h"
#include "app/workspace/workspace_support.h"

#include <QQuickWindow>
#include <QUrl>

#include <chrono>
#include <fstream>
#include <limits>

#include "app/actions/action_targets.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/workspace/broadcast_feed.h"
#include "app/workspace/dock_root.h"
#include "app/workspace/drop_overlay.h"
#include "app/workspace/import_workspace.h"
#include "app/workspace/job_targets.h"
#include "app/workspace/launcher_view.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/sleep_timer_menu.h"
#include "app/workspace/underlay.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/window_state.h"
#include "app/workspace/window_title.h"
#include "app/workspace/workspace_dialogs.h"
#include "app/workspaces/package_store.h"
#include "core/settings/paths.h"
#include "core/settings/preset_pools.h"
#include "core/store/live_settings.h"
#include "library/support/temp_dir.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/shaders/shader_bake.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/toast/toast.h"
#include "panel_kit/gestures/clock.h"
#include "panels/catalog/panel_catalog.h"
#include "panels/composite/container.h"
#include "panels/group/group_panel.h"
#include "playback/broadcast/broadcast.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"
#include "services/player/player_rig.h"
#include "viz/signals/signal_router.h"

namespace zyv::workspace {
namespace {

using testing::dump_of;
using testing::LogCapture;
using testing::tree_shape;
using testing::WorkspaceTest;
using zyv::test::leaf;
using zyv::test::stack;
using zyv::test::tabs;
using Kind = WorkspaceDialog::Kind;

// ---- dialogs

TEST_F(WorkspaceTest, DialogKeysNeedNoModifierAndAFittingDialog) {
    auto ws = make(LayoutChoice::empty());
    // The result says whether the key was taken. With no dialog up even Escape is left for others.
    EXPECT_FALSE(dialog_key_down(*ws, Qt::Key_Escape, 0));  // nothing shown

    // The number picks the question: 1 asks whether to overwrite the layout, 2, used in a later
    // test, whether to apply it.
    open_layout_dialog(*ws, "L", 1);
    ASSERT_TRUE(ws->dialog());
    EXPECT_EQ(ws->dialog()->kind, Kind::overwrite_layout);
    // Shift alone is enough to turn Return away, and F5 has no meaning for a dialog. Both must
    // leave the dialog standing, which the check after them makes sure of.
    EXPECT_FALSE(dialog_key_down(*ws, Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_FALSE(dialog_key_down(*ws, Qt::Key_F5, 0));
    EXPECT_TRUE(ws->dialog());
    EXPECT_TRUE(dialog_key_down(*ws, Qt::Key_Escape, 0));
    EXPECT_FALSE(ws->dialog());

    // The save dialogs take Enter in their input, not on the card.
    open_save_layout_dialog(*ws);
    EXPECT_FALSE(dialog_key_down(*ws, Qt::Key_Return, 0));
    EXPECT_TRUE(ws->dialog());
}

// Enter may confirm an apply dialog only when that decides nothing about shaders: the package
// carries none and none wait for approval. The three dialogs are opened over one another, so each
// open call has to replace the dialog before it.
TEST_F(WorkspaceTest, EnterAppliesAPackageOnlyWithoutShadersAtStake) {
    auto ws = make(LayoutChoice::empty());
    ApplyWorkspaceData with_shader;
    with_shader.name = "Shaded";
    with_shader.has_shaders = true;
    open_apply_workspace_dialog(*ws, with_shader);
    EXPECT_FALSE(dialog_key_down(*ws, Qt::Key_Return, 0));
    EXPECT_TRUE(ws->dialog());

    ApplyWorkspaceData pending;
    pending.name = "Pending";
    // Shaders that wait for approval are enough on their own to hold Enter back; has_shaders is
    // not set here.
    pending.pending_shaders = {{"glow", "fn main() {}"}};
    open_apply_workspace_dialog(*ws, pending);
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so a handler has to
    // know both.
    EXPECT_FALSE(dialog_key_down(*ws, Qt::Key_Enter, 0));

    ApplyWorkspaceData plain;
    plain.name = "No such package";
    open_apply_workspace_dialog(*ws, plain);
    // True means that the key was handled, not that the apply worked: the lookup fails after the
    // key is taken.
    EXPECT_TRUE(dialog_key_down(*ws, Qt::Key_Return, 0));
    // An unknown package changes nothing, and the dialog stays to say so.
    ASSERT_TRUE(ws->dialog());
    EXPECT_TRUE(ws->dialog()->apply.failed);
    EXPECT_FALSE(ws->restore_notice());
}

TEST_F(WorkspaceTest, SavingALayoutTrimsItsNameAndReplacesInPlace) {
    core::update_settings([](core::Settings& s) {
        // Two layouts, so that a save which added a third entry instead of replacing "Mini" would
        // show in the count below.
        s.look.bundle.layouts = {
            core::NamedLayout{"First", dump_of(stack(0, {}, {tabs({leaf("old")})})), {}},
            core::NamedLayout{"Mini", dump_of(stack(0, {}, {tabs({leaf("old")})})), {}},
        };
        // An edit of "Mini" kept apart from the layout itself. Saving the layout under that name
        // has to drop it, which the last check looks for.
        s.look.layout_edits["Mini"] =
            core::LayoutEdit{dump_of(stack(0, {}, {tabs({leaf("edit")})})), {}};
    });
    auto ws = make(LayoutChoice::empty());
    add_panel_as_tab(*ws, zyv::test::test_panel("now"));
    // Lets the queued events run, so that the panel stands in the tree before the tree is saved.
    zyv::test::settle();

    open_save_layout_dialog(*ws);
    ws->setDialogInput("   ");
    run_dialog_action(*ws, DialogAction::save_layout);
    EXPECT_TRUE(ws->dialog());  // a blank name keeps the dialog

    // Trimmed to "Mini", the name of the second entry, so the save replaces that entry where it
    // stands.
    ws->setDialogInput("  Mini  ");
    run_dialog_action(*ws, DialogAction::save_layout);
    EXPECT_FALSE(ws->dialog());
    const auto settings = core::load_settings();
    ASSERT_EQ(settings.look.bundle.layouts.size(), 2u);
    EXPECT_EQ(settings.look.bundle.layouts[1].name, "Mini");
    auto state =
        core::dock::read_dock<core::dock::DockAreaState>(settings.look.bundle.layouts[1].dump);
    ASSERT_TRUE(state);
    // In a shape, V or H is the direction of a stack and brackets hold the panels of one tab
    // group. The V comes from the empty window's own root; the old dump, with axis 0, would read
    // H([old]).
    EXPECT_EQ(testing::record_shape(state->center), "V([now])");
    EXPECT_FALSE(settings.look.layout_edits.contains("Mini"));
}

TEST_F(WorkspaceTest, ButtonsOfAnotherDialogDoNothing) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.layouts = {
            core::NamedLayout{"A", dump_of(stack(0, {}, {tabs({leaf("a")})})), {}}};
    });
    auto ws = make(LayoutChoice::empty());
    open_layout_dialog(*ws, "A", 1);  // overwrite
    // apply_layout belongs to the other layout dialog. An action that doesn't fit the dialog shown
    // has to be ignored, so the dialog stays and the tree is untouched.
    run_dialog_action(*ws, DialogAction::apply_layout);
    EXPECT_TRUE(ws->dialog());
    // The shape of an empty window: a vertical root holding one tab group without panels.
    EXPECT_EQ(tree_shape(*ws), "V([])");

    open_layout_dialog(*ws, "A", 2);  // apply
    // For this dialog Enter stands for its apply button, so the stored layout replaces the empty
    // tree and the dialog closes.
    EXPECT_TRUE(dialog_key_down(*ws, Qt::Key_Return, 0));
    EXPECT_FALSE(ws->dialog());
    EXPECT_EQ(tree_shape(*ws), "H([a])");
}

TEST_F(WorkspaceTest, ClosingALockedPanelAsksFirst) {
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(stack(0, {}, {tabs({leaf("keep"), leaf("drop")})}));
    });
    auto ws = make();
    // The group is taken from the workspace's handles, and index 1 in it is "drop", the second
    // leaf of the stored layout.
    const auto group = ws->handles().main_tabs;
    const auto panel = group->panels().at(1);
    open_close_panel_dialog(*ws, panel, group);
    ASSERT_TRUE(ws->dialog());
    EXPECT_EQ(ws->dialog()->name, "drop") << "the panel's title, not its kind";
    run_dialog_action(*ws, DialogAction::close_panel);
    // The tree is read after the queued events of the close have run.
    zyv::test::settle();
    EXPECT_FALSE(ws->dialog());
    EXPECT_EQ(tree_shape(*ws), "H([keep])");
}

// Closing the only panel takes the root's group or side row out of the
// tree; the launcher's next panel of that placement puts it back instead of
// landing in the detached one.
TEST_F(WorkspaceTest, APanelAddedAfterTheLastOneClosedShows) {
    // Placement 0 is the main tab group and 1 the side row. `closed` is the tree once the single
    // panel has gone, `shape` the tree after the next panel of the same placement.
    struct Case {
        std::uint8_t placement;
        const char* closed;
        const char* shape;
    };
    // With placement 0 the main group itself leaves the root, giving V(), and has to come back as
    // V([second]). With placement 1 the empty main group stays, the row goes, and a new row is put
    // beside it: V([] H([second])).
    for (const Case& c : {Case{0, "V()", "V([second])"}, Case{1, "V([])", "V([] H([second]))"}}) {
        SCOPED_TRACE(int(c.placement));
        // A fresh workspace for each case, since the first case leaves its panel behind.
        auto ws = make(LayoutChoice::empty());
        place_panel(*ws, zyv::test::test_panel("first"), c.placement);
        zyv::test::settle();
        const auto& handles = ws->handles();
        // The side row is a stack, and the group that holds the placed panel is its first child,
        // so it can be looked up only after place_panel() has run.
        const auto group = c.placement == 0 ? handles.main_tabs
                                            : std::dynamic_pointer_cast<dock::TabPanel>(
                                                  handles.row->stack_panel_children().at(0));
        ASSERT_TRUE(group);
        group->close_panel(group->panels().at(0));
        zyv::test::settle();
        ASSERT_EQ(tree_shape(*ws), c.closed);
        place_panel(*ws, zyv::test::test_panel("second"), c.placement);
        zyv::test::settle();
        EXPECT_EQ(tree_shape(*ws), c.shape);
    }
}

TEST_F(WorkspaceTest, ThePinnedCloseOpenerAsksInTheWindowThatHoldsThePanel) {
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(stack(0, {}, {tabs({leaf("keep"), leaf("drop")})}));
    });
    auto ws = make();
    register_workspace(ws.get());  // as its window would
    const auto group = ws->handles().main_tabs;
    ASSERT_FALSE(ws->dialog());
    // The opener is given a window id and not the workspace, so it finds the window through the
    // registration above.
    app_openers().confirm_pinned_panel_close(group->panels().at(1), group, ws->window_id());
    ASSERT_TRUE(ws->dialog()) << "the opener asks";
    run_dialog_action(*ws, DialogAction::close_panel);
    zyv::test::settle();
    EXPECT_EQ(tree_shape(*ws), "H([keep])");
}

// With nothing playing the go-to-time command does nothing: no card opens
// and nothing else shows in the window, however often it is asked.
TEST_F(WorkspaceTest, GoToTimeWithNothingPlayingDoesNothing) {
    auto ws = make(LayoutChoice::empty());
    // Declared after ws and so destroyed first, while the workspace it was attached to still
    // exists.
    QQuickWindow window;
    window.show();
    ws->attach(&window);
    ws->toggle_go_to();
    ws->toggle_go_to();
    zyv::test::settle();
    EXPECT_FALSE(ws->go_to());
    // The window may have no toast stack at all; that counts as no toast, just as an empty stack
    // does.
    const auto* stack = panel_api::toast_stack_of(ws->window_id());
    EXPECT_TRUE(!stack || stack->toasts().empty()) << "no toast either";
}

TEST(DialogView, ApplyButtonsFollowWhatIsAtStake) {
    // Labels and titles are translated, so the locale is fixed before any text is compared.
    i18n::select_locale(std::string("en-CA"));
    using A = DialogAction;
    struct Case {
        bool imported, has_shaders, pending;
        std::vector<std::string> labels;
        std::vector<DialogAction> actions;
        std::vector<bool> primary;
    };
    // Three facts decide the buttons. An imported package turns Cancel into Not Now. With shaders,
    // present or waiting, the choice splits in two, and waiting ones turn With Shaders into
    // Approve and Apply. Without shaders a single Apply is left, which runs apply_without_shaders.
    const Case cases[] = {
        {false,
         false,
         false,
         {"Cancel", "Apply"},
         {A::cancel, A::apply_without_shaders},
         {false, true}},
        {true,
         false,
         false,
         {"Not Now", "Apply"},
         {A::cancel, A::apply_without_shaders},
         {false, true}},
        {false,
         true,
         false,
         {"Cancel", "Without Shaders", "With Shaders"},
         {A::cancel, A::apply_without_shaders, A::apply_with_shaders},
         {false, false, true}},
        {true,
         false,
         true,
         {"Not Now", "Without Shaders", "Approve and Apply"},
         {A::cancel, A::apply_without_shaders, A::apply_with_shaders},
         {false, false, true}},
    };
    for (const auto& c : cases) {
        WorkspaceDialog d;
        d.kind = Kind::apply_workspace;
        d.name = "Look";
        d.apply.name = "Look";
        d.apply.imported = c.imported;
        d.apply.has_shaders = c.has_shaders;
        if (c.pending) d.apply.pending_shaders = {{"glow", "// g"}, {"haze", "// h"}};
        const DialogView v = dialog_view(d);
        // Labels, actions and primary marks are gathered in button order, so a swapped pair fails
        // just as a wrong label does.
        std::vector<std::string> labels;
        std::vector<DialogAction> actions;
        std::vector<bool> primary;
        for (const auto& b : v.buttons) {
            labels.push_back(b.label);
            actions.push_back(b.action);
            primary.push_back(b.primary);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(primary, c.primary);
        EXPECT_EQ(v.title, c.imported ? "Imported \"Look\"" : "Apply \"Look\"?");
        // Enter has an action in the first two cases alone, where no shader is involved; in the
        // other two the user has to pick a button.
        EXPECT_EQ(enter_action(d).has_value(), !c.has_shaders && !c.pending);
    }
}

TEST(DialogView, ABuiltInPackageIsAskedAboutByTheTitleItsMenuLists) {
    struct Case {
        const char* locale;
        const char* name;
        bool imported;
        const char* title;
    };
    const Case cases[] = {
        {"de", "(Default)", false, "„(Standard)“ anwenden?"},
        {"fr", "(Default)", false, "Appliquer «\u00a0(Par défaut)\u00a0»\u00a0?"},
        {"en-CA", "(Default)", false, "Apply \"(Default)\"?"},
        {"de", "Metro", false, "„Metro“ anwenden?"},
        // A name no built-in package bears, and an imported file, read as written.
        {"de", "Standard", false, "„Standard“ anwenden?"},
        {"de", "(Default)", true, "„(Default)“ importiert"},
    };
    for (const auto& c : cases) {
        i18n::select_locale(std::string(c.locale));
        WorkspaceDialog d;
        d.kind = Kind::apply_workspace;
        // The dialog's own name and the package's name in its apply data are set alike, as in the
        // other apply dialogs built by hand here.
        d.name = c.name;
        d.apply.name = c.name;
        d.apply.imported = c.imported;
        EXPECT_EQ(dialog_view(d).title, c.title) << c.locale << " " << c.name;
    }
    // The locale holds for the whole process, so it goes back to the one whose English texts other
    // tests compare with.
    i18n::select_locale(std::string("en-CA"));
}

// ---- packages

// A package of the user's own under a built-in package's name is the one
// that applies, so the question names it as the user named it.
TEST_F(WorkspaceTest, AStoredPackageShadowingABuiltInOneIsAskedAboutByItsOwnName) {
    i18n::select_locale(std::string("de"));
    WorkspaceDialog d;
    d.kind = Kind::apply_workspace;
    d.name = d.apply.name = "(Default)";
    // No file of that name is stored yet, so the name means the built-in package and is shown
    // translated.
    EXPECT_EQ(dialog_view(d).title, "„(Standard)“ anwenden?");
    save_workspace_package_as("(Default)");
    const std::filesystem::path made = workspaces::default_workspace_path("(Default)");
    ASSERT_TRUE(std::filesystem::exists(made));
    // The same record `d` now gives another title: dialog_view() finds out at the time of the call
    // whether a stored package bears the name.
    EXPECT_EQ(dialog_view(d).title, "„(Default)“ anwenden?");
    // Switched back before the assertion below, which could end the test early and leave German in
    // force.
    i18n::select_locale(std::string("en-CA"));
    // Only the package this test wrote goes, from the test's own data folder.
    ASSERT_EQ(made.parent_path(), core::workspaces_dir());
    std::filesystem::remove(made);
}

TEST_F(WorkspaceTest, PackageWithoutPrimaryLayoutLeavesTheWindowEmptyWithItsLookApplied) {
    core::update_settings([](core::Settings& s) { s.look.bundle.name = "Bare"; });
    save_workspace_package_as("Bare");  // no layout at all
    // A stored layout and an active name are planted, so that the checks below can see the apply
    // clear both.
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(stack(0, {}, {tabs({leaf("before")})}));
        s.look.active_layout = "Gone";
    });
    auto ws = make();
    LogCapture log;
    // The third argument leaves the package's shaders out; the fourth allows the question whether
    // to keep its window shader. The Glow and Shimmer tests below try each of them.
    apply_workspace_package(*ws, "Bare", false, true);
    EXPECT_EQ(tree_shape(*ws), "V([])");
    ASSERT_TRUE(ws->restore_notice());
    EXPECT_EQ(ws->restore_notice_text().toStdString(),
              "The workspace's layout couldn't be restored, so this window starts empty.");
    // The user reads the notice in the window, and the log says the same for whoever looks there,
    // so both are checked.
    EXPECT_TRUE(log.has("workspace: applied workspace has no restorable layout, starting empty"));
    EXPECT_FALSE(ws->active_layout_name());
    EXPECT_FALSE(core::load_settings().look.active_layout);
    EXPECT_FALSE(core::load_settings().look.layout) << "the panels before stay stored";
    // The emptied window is itself a change still to be saved; the mark goes once the delayed save
    // has been made.
    EXPECT_TRUE(ws->placement_pending());
}

// The menu lists a stored package by its file's name, which need not be
// the name inside it: the dialog applies the file it was listed from, and
// one gone by the time of the confirm says so instead of closing as if done.
TEST_F(WorkspaceTest, TheApplyDialogAppliesTheListedFileAndSaysWhenItIsGone) {
    // The markup in the name has to reach the dialog's title as typed, which the title check below
    // compares character by character.
    core::update_settings([](core::Settings& s) { s.look.bundle.name = "Inner <b>x</b>"; });
    save_workspace_package_as("Inner <b>x</b>");  // no layout at all
    const std::filesystem::path made = workspaces::default_workspace_path("Inner <b>x</b>");
    const std::filesystem::path listed = core::workspaces_dir() / "t128-listed.json";
    ASSERT_EQ(made.parent_path(), core::workspaces_dir());
    // From here the file is called t128-listed while the package inside is still "Inner <b>x</b>",
    // so a lookup by the inner name would no longer find it at its usual path.
    std::filesystem::rename(made, listed);
    // The order matters: the first round needs the file and the second removes it.
    for (const bool gone : {false, true}) {
        // Stored again for each round, because the first round's apply empties the layout.
        core::update_settings([](core::Settings& s) {
            s.look.layout = dump_of(stack(0, {}, {tabs({leaf("before")})}));
        });
        auto ws = make();
        ASSERT_EQ(tree_shape(*ws), "H([before])");
        open_workspace_apply(*ws, "t128-listed");
        ASSERT_TRUE(ws->dialog());
        EXPECT_EQ(dialog_view(*ws->dialog()).title, "Apply \"Inner <b>x</b>\"?");
        // Removed after the dialog was opened, so that it was read once and is gone by the time of
        // the confirm.
        if (gone) std::filesystem::remove(listed);
        LogCapture log;
        run_dialog_action(*ws, DialogAction::apply_without_shaders);
        if (!gone) {
            EXPECT_FALSE(ws->dialog());
            EXPECT_EQ(tree_shape(*ws), "V([])") << "the package's empty layout";
            continue;
        }
        // A package that can't be read must leave the window as it was, with the dialog still open
        // and the reason among its lines.
        EXPECT_EQ(tree_shape(*ws), "H([before])");
        ASSERT_TRUE(ws->dialog());
        const auto lines = dialog_view(*ws->dialog()).lines;
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "This workspace couldn't be read, so nothing changed."),
                  lines.end());
        EXPECT_TRUE(log.has("workspace: no workspace package t128-listed to apply"));
    }
}

// An empty window saved as a package brings back an empty window: its empty
// arrangement is the package's layout, and nothing failed to restore.
TEST_F(WorkspaceTest, APackageSavedFromAnEmptyWindowAppliesAsAnEmptyWindow) {
    core::update_settings([](core::Settings& s) { s.look.bundle.name = "Blank"; });
    {
        // This workspace lives only for the block, so it is gone before the one that applies the
        // package is made.
        auto empty = make(LayoutChoice::empty());
        // Stores the window's empty arrangement first, so that the package saved next has a layout
        // to carry.
        persist_window_state(*empty);
        save_workspace_package_as("Blank", empty.get());
    }
    const auto saved = workspaces::load_workspace_package("Blank");
    ASSERT_TRUE(saved);
    // The arrangement had no name of its own, so the package holds it as "Untitled" and points to
    // it as its primary layout.
    EXPECT_EQ(saved->primary_layout, std::optional<std::string>("Untitled"));
    ASSERT_EQ(saved->layouts.size(), 1u);
    EXPECT_EQ(saved->layouts.front().name, "Untitled");

    core::update_settings(
        [](core::Settings& s) { s.look.layout = dump_of(stack(0, {}, {tabs({leaf("before")})})); });
    auto ws = make();
    ASSERT_EQ(tree_shape(*ws), "H([before])");
    LogCapture log;
    apply_workspace_package(*ws, "Blank", false, true);
    // The same shape as after the package without any layout, but here it is what the package
    // asked for. Only the notice and the log line, checked below, tell the two results apart.
    EXPECT_EQ(tree_shape(*ws), "V([])");
    EXPECT_TRUE(ws->dock_empty());
    EXPECT_FALSE(ws->restore_notice());
    EXPECT_FALSE(log.has("workspace: applied workspace has no restorable layout, starting empty"));
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("Untitled"));
}

// Whatever ends the program after the apply, the next start finds the new
// package's look and its layout together: both are stored by the apply
// itself, before any later save.
TEST_F(WorkspaceTest, APackageApplyStoresItsLookAndItsLayoutTogether) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.name = "Duo";
        s.look.bundle.palette_dark = {{"bg_root", "#102030"}};
        s.look.bundle.layouts = {
            core::NamedLayout{"Main", dump_of(stack(0, {}, {tabs({leaf("m")})})), {}}};
        s.look.bundle.primary_layout = "Main";
    });
    save_workspace_package_as("Duo");
    // The whole look is replaced after the save, so whatever is found below under "Duo" can only
    // have come from the package.
    core::update_settings([](core::Settings& s) {
        s.look = core::LookState{};
        s.look.bundle.name = "Before";
        s.look.layout = dump_of(stack(0, {}, {tabs({leaf("before")})}));
    });
    auto ws = make();
    apply_workspace_package(*ws, "Duo", false, true);
    // Read straight after the apply, with no events run by the test in between, so a save that
    // waits for the event loop can't be what stored it.
    const core::LookState stored = core::load_settings().look;
    EXPECT_EQ(stored.bundle.name, "Duo");
    EXPECT_EQ(stored.bundle.palette_dark,
              (std::map<std::string, std::string>{{"bg_root", "#102030"}}));
    ASSERT_TRUE(stored.layout);
    auto state = core::dock::read_dock<core::dock::DockAreaState>(*stored.layout);
    ASSERT_TRUE(state);
    // Axis 0 of the package's "Main" reads as H, so this is the package's tree and not the
    // "before" one.
    EXPECT_EQ(testing::record_shape(state->center), "H([m])");
    EXPECT_EQ(stored.active_layout, std::optional<std::string>("Main"));
}

// A container's own changes are saved as the dock's are, shortly after they
// happen, not only at quit.
TEST_F(WorkspaceTest, AContainersChildIsSavedWhenItComes) {
    // The group starts with two children that have no kind and a null configuration, which is how
    // empty places are stored.
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(
            stack(0, {},
                  {tabs({core::dock::PanelState{
                      "group",
                      {core::dock::PanelState{"", {}, core::dock::PanelPayload{core::Json()}},
                       core::dock::PanelState{"", {}, core::dock::PanelPayload{core::Json()}}},
                      core::dock::PanelPayload{core::Json::object()}}})}));
    });
    auto ws = make();
    // Looked up by kind. The result pairs the tab group with the panel, so `second` is the group
    // panel.
    auto found = ws->dock_area()->find_panel("group");
    ASSERT_TRUE(found);
    auto* group = dynamic_cast<panels::group::GroupPanel*>(found->second.get());
    ASSERT_TRUE(group);
    // The group as the settings hold it now: its places, "" for an empty one.
    auto stored_places = [] {
        // Stays empty as long as no readable layout is stored, so the waits below simply ask
        // again.
        std::vector<std::string> places;
        const auto layout = core::load_settings().look.layout;
        if (!layout) return places;
        auto state = core::dock::read_dock<core::dock::DockAreaState>(*layout);
        if (!state || state->center.children.empty()) return places;
        // The path through the record is center, first tab group, first panel in it, and then that
        // panel's children, which are the places.
        const auto& tabs = state->center.children[0];
        if (tabs.children.empty()) return places;
        for (const auto& child : tabs.children[0].children)
            places.push_back(zyv::test::shape(child));
        return places;
    };
    // Index 1 is the second place. The first one stays empty, so the stored list becomes "" and
    // "kept".
    group->set_group_slot(1, zyv::test::test_panel("kept"));
    ASSERT_TRUE(services::testing::wait_until([&] {
        return stored_places() == std::vector<std::string>{"", "kept"};
    })) << "the new child is not stored";
    // A place added at the end and left empty counts as a change too, though no panel came with
    // it.
    group->add_group_slot();
    ASSERT_TRUE(services::testing::wait_until([&] {
        return stored_places() == std::vector<std::string>{"", "kept", ""};
    })) << "the added place is not stored";
}

// What a panel's settings window changes is saved as a container's edits
// are, once the wait after the last change ends: a crash after that loses
// nothing. A burst (a slider dragged) writes nothing until it stops. The
// panel on top, the one inside a group, and a kind's own row all count.
TEST_F(WorkspaceTest, APanelSettingsChangeIsSavedWithTheLayoutAfterTheBurst) {
    const core::dock::PanelState lyrics{
        "lyrics", {}, core::dock::PanelPayload{core::Json::object()}};
    const core::dock::PanelState group{
        "group", {lyrics}, core::dock::PanelPayload{core::Json::object()}};
    core::update_settings([&](core::Settings& s) {
        // The lyrics kind stands twice: on its own as the first tab, and inside the group that is
        // the second tab.
        s.look.layout = dump_of(stack(0, {}, {tabs({lyrics, group})}));
    });
    auto ws = make();
    // Opening the window can leave a save pending. It is waited out, so that a pending mark seen
    // later comes from the changed setting.
    ASSERT_TRUE(services::testing::wait_until([&] { return !ws->placement_pending(); }));
    auto found = ws->dock_area()->find_panel("lyrics");
    ASSERT_TRUE(found);
    const std::shared_ptr<panel_api::PanelView> top = found->second;
    // Both lyrics panels have the same kind, so the inner one is reached through its container,
    // the panel at index 1, and not by a search.
    auto* container = dynamic_cast<panels::composite::Container*>(found->first->panels()[1].get());
    ASSERT_TRUE(container);
    container->prepare_render();  // what drawing it does: its child joins the tab group
    const std::shared_ptr<panel_api::PanelView> inner = container->child_at(0);
    ASSERT_TRUE(inner && inner->host());

    // The stored layout as text, or an empty string when none is stored, so a single value can be
    // looked for without reading the whole tree.
    auto stored = [] {
        const auto layout = core::load_settings().look.layout;
        return layout ? layout->dump() : std::string();
    };
    // `values` plays the part of a dragged slider, and only the last one may be stored: after 3,
    // 5, 9, 11 and 17 the text has to hold 17.0. The last number differs from case to case, so one
    // case can't pass on what another wrote.
    const struct {
        const char* name;
        std::shared_ptr<panel_api::PanelView> panel;
        const char* row;
        std::vector<double> values;  // the last one stays
        const char* written;         // what the stored layout then holds
    } cases[] = {
        {"the panel on top", top, "panel-rounding", {3, 5, 9, 11, 17}, "\"rounding\":17.0"},
        {"the panel in a group", inner, "panel-rounding", {2, 4, 6}, "\"rounding\":6.0"},
        {"a kind's own row", top, "lyrics-line-spacing", {1.4, 2.5}, "\"line_spacing\":2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel_api::PanelSettingsController settings(
            c.panel, std::make_shared<const panel_api::PanelContext>(ws->context()));
        // Finds the row by its id. Section headings are in the same list and are skipped, since
        // they carry no row to compare.
        const auto* row = [&]() -> const panel_api::SettingsItems::Item* {
            for (const auto& it : settings.shown().items())
                if (!it.section && it.row.id == c.row) return &it;
            return nullptr;
        }();
        ASSERT_TRUE(row);
        // `row` points into the controller's list of items. The key is copied, so nothing needs
        // that pointer once the values change.
        const QString key = row->key;
        const std::string before = stored();
        // No events run between the values, so they arrive as one burst.
        for (double v : c.values) settings.setValue(key, v);
        zyv::test::settle();
        EXPECT_TRUE(ws->placement_pending());
        // The events have run by now and the text is still the old one, so the save waits for a
        // pause rather than for the next turn of the event loop.
        EXPECT_EQ(stored(), before) << "written while the burst goes on";
        ASSERT_TRUE(services::testing::wait_until([&] {
            return stored().find(c.written) != std::string::npos;
        })) << "not stored: "
            << c.written;
        // The mark goes with the save. The next case relies on that, as it starts from a window
        // with nothing pending.
        EXPECT_FALSE(ws->placement_pending());
    }
}

TEST_F(WorkspaceTest, PackageBringsItsPrimaryLayout) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.name = "Duo";
        // The two layouts differ in axis and panel, so the tree alone shows which of them was
        // applied: H([m]) is "Main".
        s.look.bundle.layouts = {
            core::NamedLayout{"Main", dump_of(stack(0, {}, {tabs({leaf("m")})})), {}},
            core::NamedLayout{"Small", dump_of(stack(1, {}, {tabs({leaf("s")})})), {}}};
        s.look.bundle.primary_layout = "Main";
        s.look.bundle.mini_layout = "Small";
    });
    save_workspace_package_as("Duo");
    // Clears the look once the package is saved, so that the layout names found below come from
    // the package.
    core::update_settings([](core::Settings& s) { s.look = core::LookState{}; });
    auto ws = make(LayoutChoice::empty());
    apply_workspace_package(*ws, "Duo", false, true);
    EXPECT_EQ(tree_shape(*ws), "H([m])");
    EXPECT_EQ(ws->active_layout_name(), std::optional<std::string>("Main"));
    EXPECT_EQ(ws->primary_layout_name(), std::optional<std::string>("Main"));
    EXPECT_EQ(ws->mini_layout_name(), std::optional<std::string>("Small"));
    EXPECT_FALSE(ws->restore_notice());
}

TEST_F(WorkspaceTest, APackagesSignalsBecomeTheRoutersPool) {
    core::Signal kick;
    kick.id = 4;
    kick.name = "Kick";
    core::update_settings([&](core::Settings& s) {
        s.look.bundle.name = "Pulse";
        s.look.bundle.signals = {kick};
    });
    save_workspace_package_as("Pulse");
    core::update_settings([](core::Settings& s) { s.look = core::LookState{}; });
    panel_api::PanelContext context;
    // Starts with an empty pool, so the signal found in it later was put there by the apply.
    context.signals = viz::signal_router_new({});
    // Built by hand because it needs a context with a router. The test keeps its own copy of that
    // context, and both lead to the same router.
    Workspace ws(LayoutChoice::empty(), context, Workspace::Options{});
    test::settle();
    apply_workspace_package(ws, "Pulse", false, true);
    // The pool has to change in the running router and in the stored settings; with just one of
    // them the two would disagree until the next start.
    EXPECT_EQ(context.signals->signal_snapshot(), std::vector<core::Signal>{kick});
    EXPECT_EQ(core::load_settings().look.bundle.signals, std::vector<core::Signal>{kick});
}

TEST_F(WorkspaceTest, PackageWithoutShadersLeavesTheWindowShaderOff) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.name = "Glow";
        core::PostShaderConfig glow;
        glow.enabled = true;
        glow.source = "fn main() { /* glow */ }";
        // bundle.post_shader is the window shader a package carries; s.post_shader is the one in
        // force. The apply copies from the first to the second.
        s.look.bundle.post_shader = glow;
    });
    save_workspace_package_as("Glow");
    auto ws = make(LayoutChoice::empty());
    LogCapture log;
    // The last argument would allow the question, but with the shaders left out there is nothing
    // to keep, so none is asked.
    apply_workspace_package(*ws, "Glow", true, true);
    EXPECT_FALSE(core::load_settings().post_shader.enabled);
    EXPECT_FALSE(log.has("asking whether to keep the window shader"));

    // The same package with its shaders switches the shader on, so what kept it off before was the
    // argument and not the package.
    apply_workspace_package(*ws, "Glow", false, true);
    EXPECT_TRUE(core::load_settings().post_shader.enabled);
}

// A package travels without shader paths; applied on the machine that
// ejected its shaders, each working copy that still holds the shader's text
// is linked again, so its hot reload goes on. A copy edited since is not.
TEST_F(WorkspaceTest, APackageApplyLinksTheEjectedCopiesThatStillMatch) {
    const std::string wash =
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(uv, 0.0, 1.0); }";
    const std::string grain = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(0.5); }";
    core::update_settings([&](core::Settings& s) {
        s.look.bundle.name = "Inks";
        s.look.bundle.shaders = {core::NamedShader{"Wash", wash, std::nullopt, {}},
                                 core::NamedShader{"Grain", grain, std::nullopt, {}}};
    });
    save_workspace_package_as("Inks");
    // The path follows from the shaders folder, the package's name and the shader's name, which is
    // how the apply can find a copy without a stored path.
    const auto wash_file = core::shader_file_name(core::shaders_dir(), "Inks", "Wash");
    const auto grain_file = core::shader_file_name(core::shaders_dir(), "Inks", "Grain");
    std::filesystem::create_directories(wash_file.parent_path());
    // Newlines around the text don't make it a different shader: the copy still counts as
    // matching.
    std::ofstream(wash_file) << "\n" << wash << "\n";
    // An addition after the text does count as an edit, so this copy must not be linked.
    std::ofstream(grain_file) << grain << " // edited since\n";
    core::update_settings([](core::Settings& s) { s.look = core::LookState{}; });

    auto ws = make(LayoutChoice::empty());
    apply_workspace_package(*ws, "Inks", false, true);
    const auto path_of = [](const std::vector<core::NamedShader>& pool, std::string_view name) {
        for (const auto& shader : pool)
            if (shader.name == name) return shader.path;
        return std::optional<std::filesystem::path>();
    };
    // The links have to be in the pool in use and in the stored bundle, or they would be lost at
    // the next start.
    for (const auto& pool : {core::shader_pool(), core::load_settings().look.bundle.shaders}) {
        EXPECT_EQ(path_of(pool, "Wash"), std::optional(wash_file));
        EXPECT_EQ(path_of(pool, "Grain"), std::nullopt);
    }
}

// A stored package `name` whose window shader is `source`, switched on; the
// window shader in force is none.
void save_package_with_window_shader(const std::string& name, const std::string& source) {
    core::update_settings([&](core::Settings& s) {
        s.look.bundle.name = name;
        core::PostShaderConfig shader;
        shader.enabled = true;
        shader.source = source;
        s.look.bundle.post_shader = shader;
        s.post_shader = core::PostShaderConfig{};
    });
    save_workspace_package_as(name);
}

// A package that arrives with shaders this machine has not approved, applied
// by name (the socket, the package watcher): nothing runs unasked and nothing
// goes silent; its dialog opens and lists what waits.
TEST_F(WorkspaceTest, APackageAppliedByNameAsksForItsShadersInTheApplyDialog) {
    // Approvals last for the process, so the text has to be one that no other test approves.
    const std::string source = "fn main() { /* foreign, applied by name */ }";
    save_package_with_window_shader("Foreign", source);
    auto ws = make(LayoutChoice::empty());
    apply_workspace_unasked(*ws, "Foreign");
    ASSERT_TRUE(ws->dialog());
    EXPECT_EQ(ws->dialog()->kind, WorkspaceDialog::Kind::apply_workspace);
    // The dialog lists the shader with its full source, so the user can see what is to be
    // approved.
    ASSERT_EQ(ws->dialog()->apply.pending_shaders.size(), 1u);
    EXPECT_EQ(ws->dialog()->apply.pending_shaders[0].source, source);
    EXPECT_FALSE(core::load_settings().post_shader.enabled) << "applied before it was asked";
    // False keeps the shaders. Confirming approves the listed source, applies the package and
    // closes the dialog, all of which is checked below.
    confirm_apply_workspace(*ws, false);
    EXPECT_TRUE(panel_api::shader_source_approved(source));
    EXPECT_TRUE(core::load_settings().post_shader.enabled);
    EXPECT_FALSE(ws->dialog());
    // Approved now: the same package applies at once.
    core::update_settings([](core::Settings& s) { s.post_shader = core::PostShaderConfig{}; });
    apply_workspace_unasked(*ws, "Foreign");
    EXPECT_FALSE(ws->dialog());
    EXPECT_TRUE(core::load_settings().post_shader.enabled);
}

// Import Workspace: its menu row acts once the target is installed; the
// picked package joins the collection and is offered in the Imported apply
// dialog; a cancel or a file that is no package opens nothing.
TEST_F(WorkspaceTest, AnImportedPackageJoinsTheCollectionAndIsOfferedToApply) {
    install_import_workspace_target();
    EXPECT_TRUE(app_actions::action_target_installed("zyv::ImportWorkspace"));

    // A package file from elsewhere: saved here, then moved out of the collection.
    core::update_settings([](core::Settings& s) { s.look.bundle.name = "Shared Look"; });
    save_workspace_package_as("Shared Look");
    // The path the package has in the collection. It is used twice: to move the file out, and to
    // see that the import puts it back.
    const auto stored = workspaces::workspace_by_name(core::workspaces_dir(), "Shared Look");
    ASSERT_TRUE(std::filesystem::exists(stored));
    library::testing_support::TempDir outside;
    const auto file = outside.path() / "shared-look.json";
    std::filesystem::rename(stored, file);
    ASSERT_FALSE(std::filesystem::exists(stored));

    auto ws = make(LayoutChoice::empty());
    // No path stands for a file picker that was cancelled.
    import_workspace_file(*ws, std::nullopt);
    EXPECT_FALSE(ws->dialog()) << "cancelled";
    const auto junk = outside.path() / "notes.txt";
    std::ofstream(junk) << "not a package";
    import_workspace_file(*ws, junk);
    EXPECT_FALSE(ws->dialog()) << "no package";

    import_workspace_file(*ws, file);
    ASSERT_TRUE(ws->dialog());
    EXPECT_EQ(ws->dialog()->kind, WorkspaceDialog::Kind::apply_workspace);
    EXPECT_TRUE(ws->dialog()->apply.imported);
    EXPECT_EQ(ws->dialog()->apply.name, "Shared Look");
    // The file was called shared-look.json outside. The import stores it under the path that
    // belongs to the name inside the package.
    EXPECT_TRUE(std::filesystem::exists(stored)) << "the package joined the collection";
}

TEST_F(WorkspaceTest, ANewWindowShaderAsksOnceAndTheSameOneNotAgain) {
    const std::string source = "fn main() { /* shimmer, asked once */ }";
    // Approved beforehand, so the approval of unknown shaders plays no part and only the question
    // whether to keep the shader is counted.
    core::approve_shader(panel_api::shader_source_digest(source));
    save_package_with_window_shader("Shimmer", source);
    auto ws = make(LayoutChoice::empty());
    LogCapture log;
    apply_workspace_package(*ws, "Shimmer", false, true);
    // By now the same shader is in force, so the second apply brings nothing new to ask about.
    apply_workspace_package(*ws, "Shimmer", false, true);
    int asked = 0;
    for (const auto& line : log.lines())
        asked += line.find("asking whether to keep the window shader") != std::string::npos;
    EXPECT_EQ(asked, 1);
    // Applied from the dialog, which asked already: never.
    core::update_settings([](core::Settings& s) { s.post_shader = core::PostShaderConfig{}; });
    LogCapture quiet;
    apply_workspace_package(*ws, "Shimmer", false, false);
    EXPECT_FALSE(quiet.has("asking whether to keep the window shader"));
}

TEST_F(WorkspaceTest, UnknownPackageChangesNothing) {
    core::update_settings(
        [](core::Settings& s) { s.look.layout = dump_of(stack(0, {}, {tabs({leaf("here")})})); });
    auto ws = make();
    // The question about shaders is allowed here, but the lookup fails first: the tree stays and
    // no notice is shown, unlike with a package that exists and has no layout.
    apply_workspace_package(*ws, "Never saved", false, true);
    EXPECT_EQ(tree_shape(*ws), "H([here])");
    EXPECT_FALSE(ws->restore_notice());
}

// ---- the drop overlay

TEST(DropOverlay, TrackDragsShowOnlyPastTheStartDistance) {
    // One call of next_drag_shown(): the state before, what is dragged, how far it has come and
    // the window's scale, then the state expected after it.
    struct Step {
        DragShown now;
        DragPayload payload;
        double distance;
        double scale;
        DragShown next;
    };
    // The start distance is 24 px times the scale. At scale 1 a drag of 20 stays pending and 30
    // shows. At 1.5 the limit is 36, so 30 stays pending and 36 shows: reaching the limit is
    // enough. Paths from outside show at once, and a drag once shown stays shown until its payload
    // is gone.
    const Step steps[] = {
        {DragShown::no_drag, DragPayload::none, 100, 1, DragShown::no_drag},  // a tab or seam
        {DragShown::shown, DragPayload::none, 0, 1, DragShown::no_drag},      // the drag ended
        {DragShown::no_drag, DragPayload::external_paths, 0, 1, DragShown::shown},
        {DragShown::no_drag, DragPayload::tracks, 0, 1, DragShown::pending},
        {DragShown::pending, DragPayload::tracks, 20, 1, DragShown::pending},
        {DragShown::pending, DragPayload::tracks, 30, 1, DragShown::shown},
        {DragShown::shown, DragPayload::tracks, 10, 1, DragShown::shown},  // back under 24 px
        {DragShown::pending, DragPayload::tracks, 30, 1.5, DragShown::pending},
        {DragShown::pending, DragPayload::tracks, 36, 1.5, DragShown::shown},
    };
    for (const auto& s : steps)
        EXPECT_EQ(next_drag_shown(s.now, s.payload, s.distance, s.scale), s.next)
            << int(s.now) << " " << int(s.payload) << " " << s.distance << " " << s.scale;
}

// A folder tree with audio, other files and a playlist. The audio files hold a single letter, so
// the expansion has to go by their names and can't depend on readable audio.
struct DropFolder {
    std::filesystem::path root;
    DropFolder() {
        root = std::filesystem::path(core::testing::temp_home()) / "drops";
        std::filesystem::create_directories(root / "album");
        std::filesystem::create_directories(root / "empty-of-audio");
        for (const char* name : {"album/b.flac", "album/a.mp3", "album/cover.jpg",
                                 "empty-of-audio/notes.txt", "single.opus", "readme.txt"})
            std::ofstream(root / name) << "x";
        // The entries are relative, so they have to be resolved against the playlist's own folder.
        std::ofstream(root / "list.m3u") << "single.opus\nalbum/a.mp3\n";
    }
};

TEST(DropOverlay, DroppedPathsExpandInOrder) {
    const DropFolder f;
    // The folder gives a.mp3 before b.flac, sorted by name though b was written first, and leaves
    // out the cover. The playlist then gives its entries in its own order, so a.mp3 appears a
    // second time: duplicates are kept. The text file and the folder without audio add nothing.
    const auto out = expand_dropped_paths(
        {f.root / "album", f.root / "list.m3u", f.root / "readme.txt", f.root / "empty-of-audio"});
    std::vector<std::string> names;
    for (const auto& p : out) names.push_back(std::filesystem::relative(p, f.root).string());
    EXPECT_EQ(names, (std::vector<std::string>{"album/a.mp3", "album/b.flac", "single.opus",
                                               "album/a.mp3"}));
    EXPECT_TRUE(expand_dropped_paths({f.root / "readme.txt", f.root / "empty-of-audio"}).empty());
}

// ---- the window title

TEST(WindowTitle, NamesWhatIsAudible) {
    struct Case {
        bool audible;
        std::optional<TitleRecord> record;
        std::string path;
        bool live;
        std::string title;
    };
    // Without sound the title is the bare program name, even with a path at hand. For a file, an
    // empty title falls back to the file's name without its extension, with the artist in front
    // when there is one. A live stream leaves the artist out and puts the third field after the
    // title; with no record its address stands whole.
    const Case cases[] = {
        {false, std::nullopt, "/music/song.flac", false, "zyv"},
        {true, TitleRecord{"T", "A", ""}, "/music/x.flac", false, "A - T - zyv"},
        {true, std::nullopt, "/music/song.flac", false, "song - zyv"},
        {true, TitleRecord{"T", "", ""}, "/music/x.flac", false, "T - zyv"},
        {true, TitleRecord{"", "A", ""}, "/music/untitled.mp3", false, "A - untitled - zyv"},
        {true, TitleRecord{"Show", "Host", "Station"}, "http://radio/", true,
         "Show - Station - zyv"},
        {true, TitleRecord{"Show", "Host", ""}, "http://radio/", true, "Show - zyv"},
        {true, std::nullopt, "http://radio/", true, "http://radio/ - zyv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build_window_title(c.audible, c.record, c.path, c.live), c.title) << c.path;
}

// ---- the broadcast

TEST(Broadcast, TitleFromWhatPlays) {
    struct Case {
        std::optional<TitleRecord> record;
        std::string path;
        std::string title;
    };
    // Unlike the window title, an artist without a title is dropped: "" with "A" gives "song" and
    // not "A - song". A path that ends in a slash has no file name, so the title is empty.
    const Case cases[] = {
        {TitleRecord{"T", "A", "AA"}, "/m/x.flac", "A - T"},
        {TitleRecord{"T", "", ""}, "/m/x.flac", "T"},
        {TitleRecord{"", "A", ""}, "/m/song.flac", "song"},
        {std::nullopt, "/m/song.flac", "song"},
        {std::nullopt, "/m/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(broadcast_title(c.record, c.path), c.title) << c.path;
}

TEST_F(WorkspaceTest, BroadcastFollowsTheStoredSettings) {
    LogCapture log;
    core::update_settings([](core::Settings& s) {
        s.broadcast = core::BroadcastSettings{};
        s.broadcast.enabled = true;  // but no host
    });
    apply_broadcast_settings();
    // Switched on without a host is a setting that can't work, so it is logged once the settings
    // are applied and nothing is started.
    EXPECT_TRUE(log.has("broadcast: configured without a host, staying off"));

    core::update_settings([](core::Settings& s) { s.broadcast.enabled = false; });
    apply_broadcast_settings();
    EXPECT_FALSE(playback::broadcast::broadcast_active());
}

// "Play now" of a second entry while the first plays: the queue's tags move
// while the first is still audible, and then again as the second starts;
// each title reaches the broadcaster once.
TEST_F(WorkspaceTest, PlayNowGivesTheBroadcasterEachTitleOnce) {
    playback::testing::TempDir dir;
    // The tones last 30 seconds, long enough not to end by themselves during the test. The titles
    // expected below are the names of these files.
    const auto first = services::testing::make_tone(dir, "First Song.wav", 30);
    const auto second = services::testing::make_tone(dir, "Second Song.wav", 30, 660);
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    context.player = &player;
    std::vector<std::string> sent;
    // The callback stands in for the broadcaster and keeps the titles in the order they come.
    follow_broadcast_title(context,
                           [&sent](std::string title) { sent.push_back(std::move(title)); });
    // Waits until this very path is playing beyond the given second. While nothing plays there is
    // no entry to look at, and the wait goes on.
    const auto playing_past = [&player](const std::string& path, double seconds) {
        return services::testing::wait_until([&] {
            const auto np = player.now_playing();
            return np && np->item.path == path && np->position > seconds;
        });
    };
    player.play_items({services::testing::local(first)}, 0);
    ASSERT_TRUE(playing_past(first, 1.0));
    EXPECT_EQ(sent, std::vector<std::string>{"First Song"});
    // A stalled card keeps the first entry audible while the second opens,
    // until the player has told of the tags moving under the first.
    devices.held->store(true);
    // Taken before the second entry is queued, so any higher revision afterwards means that the
    // tags have moved.
    const auto before = player.tags_revision();
    bool moved_under_first = false;
    // Notes the moment this test is about: the tags have changed while the entry now playing is
    // still the first one.
    QObject::connect(&player, &services::Player::changed, &player, [&] {
        const auto np = player.now_playing();
        if (np && np->item.path == first && player.tags_revision() > before)
            moved_under_first = true;
    });
    player.enqueue_now({services::testing::local(second)});
    ASSERT_TRUE(services::testing::wait_until([&] { return moved_under_first; }));
    devices.held->store(false);
    ASSERT_TRUE(playing_past(second, 1.0));
    // The whole list is compared. A second "First Song", sent when the tags moved under it, or a
    // repeated "Second Song" would fail here.
    EXPECT_EQ(sent, (std::vector<std::string>{"First Song", "Second Song"}));
}

TEST_F(WorkspaceTest, TheTitleIsNotBuiltAgainForTheSameEntry) {
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    services::Player player(std::move(env));
    panel_api::PanelContext shared;
    shared.player = &player;
    Workspace ws(LayoutChoice::empty(), shared, Workspace::Options{});
    // A title comes back only when it has to be set. The first call has nothing to compare with,
    // so silence gives the program's name.
    EXPECT_EQ(next_window_title(ws), std::optional<std::string>("zyv"));
    EXPECT_FALSE(next_window_title(ws));  // the same silence again
}

// ---- the launcher

TEST(Launcher, SectionsFollowTheFlags) {
    i18n::select_locale(std::string("en-CA"));
    struct Case {
        bool experimental, plugins;
        std::size_t sections, catalogue_chips;
    };
    // The flags add to a base of 7 sections and 13 catalogue chips. Experimental adds a section at
    // the end, making 8; plugins adds one chip to the catalogue, making 14. With an empty list of
    // plugin groups the plugins flag adds no section.
    for (const Case c : {Case{false, false, 7, 13}, Case{true, false, 8, 13},
                         Case{false, true, 7, 14}, Case{true, true, 8, 14}}) {
        const auto sections = launcher_sections(c.experimental, c.plugins, {});
        // Stops here on a wrong count, because the sections are read by index next.
        ASSERT_EQ(sections.size(), c.sections);
        EXPECT_EQ(sections[0].title, "Application");
        EXPECT_EQ(sections[3].title, "Catalogue");
        EXPECT_EQ(sections[3].chips.size(), c.catalogue_chips);
        if (c.experimental) {
            EXPECT_EQ(sections.back().title, "Experimental");
        }
    }
}

TEST(Launcher, KindsNotBuiltAreDisabledWithTheirHint) {
    i18n::select_locale(std::string("en-CA"));
    // Both flags are on, so the chips that depend on them are checked as well.
    for (const auto& section : launcher_sections(true, true, {}))
        for (const auto& chip : section.chips) {
            const auto* item = panels::panel_catalog_item(chip.kind);
            ASSERT_TRUE(item) << chip.kind;
            // A kind that isn't built keeps its chip, which is disabled and has a hint to say why.
            EXPECT_EQ(chip.enabled, item->built()) << chip.kind;
            if (!chip.enabled) {
                EXPECT_FALSE(chip.hint.empty()) << chip.kind;
            }
            EXPECT_FALSE(chip.label.empty());
            EXPECT_FALSE(chip.icon.empty());
        }
}

// The audio mark belongs to the Add Panel menu's rows: a chip shows only the
// kind's icon and label, the Shader chip too.
TEST_F(WorkspaceTest, NoLauncherChipCarriesTheAudioMark) {
    i18n::select_locale(std::string("en-CA"));
    // This test reads the value handed to QML, where sections and chips are maps with string keys,
    // rather than the C++ structs of the tests around it.
    Workspace ws(LayoutChoice::empty(), panel_api::PanelContext{}, Workspace::Options{});
    int shader = 0;
    for (const auto& section : launcher_sections_value(ws))
        for (const auto& chip : section.toMap().value("chips").toList()) {
            const auto map = chip.toMap();
            // Counted so that the loop is known to have met the Shader chip, the one the comment
            // above names.
            if (map.value("kind").toString() == "shader") ++shader;
            EXPECT_FALSE(map.value("badge").toBool()) << map.value("kind").toString().toStdString();
        }
    EXPECT_EQ(shader, 1);
}

TEST(Launcher, PluginPanelsGetASectionOrAChip) {
    i18n::select_locale(std::string("en-CA"));
    panels::PluginCatalogGroup one;
    one.label = "Solo";
    one.plugin_id = "solo";
    // A single preset isn't worth a section: it becomes one chip, labelled with the plugin's name,
    // in a shared "Plugins" section.
    one.presets = {core::PanelPreset{"Only", *core::to_value(leaf("x", "lyrics"))}};
    panels::PluginCatalogGroup many;
    many.label = "Many";
    many.plugin_id = "many";
    // Two presets give the plugin a section of its own. The first has no name, and the second has
    // a dump that names no panel kind.
    many.presets = {core::PanelPreset{"", *core::to_value(leaf("x", "spectrum"))},
                    core::PanelPreset{"Second", core::Json::parse(R"({"info": null})")}};
    panels::PluginCatalogGroup none;
    none.label = "Quiet";
    none.plugin_id = "quiet";

    const auto sections = launcher_sections(false, true, {one, many, none});
    // The 7 usual sections, then "Plugins" for Solo and one for Many. Quiet has no presets and
    // adds nothing.
    ASSERT_EQ(sections.size(), 7u + 2u);
    const auto& plugins = sections[7];
    EXPECT_EQ(plugins.title, "Plugins");
    ASSERT_EQ(plugins.chips.size(), 1u);
    EXPECT_EQ(plugins.chips[0].label, "Solo");
    EXPECT_EQ(plugins.chips[0].icon, "icons/plug.svg");
    EXPECT_EQ(plugins.chips[0].plugin, "solo");
    EXPECT_EQ(plugins.chips[0].preset, "Only");

    const auto& own = sections[8];
    EXPECT_EQ(own.title, "Many");
    ASSERT_EQ(own.chips.size(), 2u);
    EXPECT_EQ(own.chips[0].label, "External Sources");  // a nameless panel
    // The icon is that of the kind found in the preset's dump, here spectrum.
    EXPECT_EQ(own.chips[0].icon, panels::panel_catalog_item("spectrum")->icon);
    EXPECT_EQ(own.chips[1].label, "Second");
    EXPECT_EQ(own.chips[1].icon, "icons/copy.svg");  // no kind to take an icon from
}

// ---- the window shader

struct ResolveCase {
    const char* name;
    core::PostShaderConfig config;
    // Compared with the index of the variant that resolve_window_shader() returns, so these
    // numbers depend on the order of its alternatives.
    int outcome;       // 0 nothing, 1 error, 2 source
    const char* text;  // the error or the source
};

// Joins the workspace fixture with the parameter interface that TEST_P needs, so each case runs
// with the same set-up as the other workspace tests.
class ShaderResolve : public WorkspaceTest, public ::testing::WithParamInterface<ResolveCase> {};

// A window shader that is switched on, with any of the three ways to name its text. A test leaves
// one out with nullopt or a blank source.
core::PostShaderConfig shader(std::optional<std::string> name, std::string source,
                              std::optional<std::string> path) {
    core::PostShaderConfig c;
    c.enabled = true;
    c.name = std::move(name);
    c.source = std::move(source);
    c.path = std::move(path);
    return c;
}

std::string shader_file() {
    const auto p = std::filesystem::path(core::testing::temp_home()) / "glow.wgsl";
    std::ofstream(p) << "// from the file\n";
    return p.string();
}

TEST_P(ShaderResolve, PicksNameThenSourceThenPath) {
    const ResolveCase& c = GetParam();
    // One pooled shader that gets approved and one that doesn't, so a case can reach either
    // outcome by name.
    core::set_shader_pool({core::NamedShader{"pooled", "// pooled, approved\n", {}, {}},
                           core::NamedShader{"stranger", "// pooled, not approved\n", {}, {}}});
    // Approved under the trimmed text, so surrounding blanks do not matter.
    core::approve_shader(panel_api::shader_source_digest("  // pooled, approved"));
    core::approve_shader(panel_api::shader_source_digest("// inline, approved"));
    const auto r = resolve_window_shader(c.config);
    // Has to match before the text is looked at: for outcome 0 neither branch below runs, so the
    // index is all that is checked.
    ASSERT_EQ(int(r.index()), c.outcome) << c.name;
    if (const auto* e = std::get_if<ShaderError>(&r)) {
        EXPECT_EQ(e->text, c.text);
    }
    if (const auto* s = std::get_if<ShaderSource>(&r)) {
        EXPECT_EQ(s->text, c.text);
    }
}

// Writes the file while the program's globals are set up, not in a fixture, so temp_home() has to
// work before main() starts.
const std::string kFile = shader_file();
// The name is tried first, and one that isn't in the pool ends the search with nothing instead of
// falling back. Next comes the source, unless it is blank: "  " lets the path through. Pooled and
// inline texts need approval, compared without the blanks around them, but the text returned keeps
// those blanks. A file of the user's own needs none.
INSTANTIATE_TEST_SUITE_P(
    Settings, ShaderResolve,
    ::testing::Values(
        ResolveCase{"NameWins", shader("pooled", "// inline, approved", kFile), 2,
                    "// pooled, approved\n"},
        ResolveCase{"MissingNameIsNothing", shader("gone", "// inline, approved", kFile), 0, ""},
        ResolveCase{"UnapprovedPool", shader("stranger", "", std::nullopt), 1,
                    "this shader arrived with a workspace and hasn't been approved on this "
                    "machine"},
        ResolveCase{"SourceBeatsPath", shader(std::nullopt, "\n// inline, approved  \n", kFile), 2,
                    "\n// inline, approved  \n"},
        ResolveCase{"UnapprovedSource", shader(std::nullopt, "// made elsewhere", kFile), 1,
                    "this shader arrived with a workspace and hasn't been approved on this "
                    "machine"},
        ResolveCase{"FileNeedsNoApproval", shader(std::nullopt, "  ", kFile), 2,
                    "// from the file\n"},
        ResolveCase{"NothingSet", shader(std::nullopt, "", std::nullopt), 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkspaceTest, UnreadableShaderFileSaysWhich) {
    const auto r = resolve_window_shader(shader(std::nullopt, "", "/nonexistent/x.wgsl"));
    const auto* e = std::get_if<ShaderError>(&r);
    ASSERT_TRUE(e);
    // What follows the colon is the system's own reason, which differs between platforms, so only
    // the start is compared.
    EXPECT_TRUE(e->text.starts_with("reading /nonexistent/x.wgsl: ")) << e->text;
}

// A source without fs_user is told what it lacks; the template's line that
// calls it is none of the user's.
const std::string kNoUserFunction =
    "pass 'main': wgsl: error: a pass has to define `fn fs_user(uv: vec2<f32>) -> "
    "vec4<f32>`";
// A small shader that builds: it names slot 0, reads the `screen` texture and scales its colour by
// the value of that slot.
constexpr const char* kWorkingShader =
    "// @slot 0: level\n"
    "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
    "    let under = textureSample(screen, samp, uv);\n"
    "    return vec4<f32>(under.rgb * (0.5 + params.signals[0].x), under.a);\n"
    "}\n";

TEST_F(WorkspaceTest, ShaderThatBuildsIsBakedOnceIntoAPrivateFolder) {
    // Approval comes first; without it the source would be refused before any build is tried.
    core::approve_shader(panel_api::shader_source_digest(kWorkingShader));
    core::update_settings([](core::Settings& s) {
        s.post_shader = shader(std::nullopt, kWorkingShader, std::nullopt);
    });
    auto ws = make(LayoutChoice::empty());
    refresh_window_shader(*ws);
    EXPECT_FALSE(published_screen_shader().error);
    ASSERT_TRUE(ws->window_shader());
    // `program` is an index into the window's own programs and is used only after program_active
    // has been checked.
    ASSERT_TRUE(ws->window_shader()->program_active);
    const auto* program = panel_api::shader_program(ws->window_id(), ws->window_shader()->program);
    ASSERT_TRUE(program);
    ASSERT_EQ(program->passes.size(), 1u);
    // The list names all three textures, although the source reads `screen` alone.
    EXPECT_EQ(program->passes[0].textures, (std::vector<std::string>{"screen", "prev", "mask"}));
    const std::filesystem::path qsb = program->passes[0].fragment_qsb.toStdString();
    ASSERT_TRUE(std::filesystem::is_regular_file(qsb));
    // The mask leaves just the permission bits to compare: the folder has to be open to its owner
    // and to nobody else.
    EXPECT_EQ(
        std::filesystem::status(qsb.parent_path()).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_all);

    // The same source again: the same program, no new bake.
    const int bakes = panel_api::shader_bakes_done();
    const std::size_t index = ws->window_shader()->program;
    refresh_window_shader(*ws);
    EXPECT_EQ(ws->window_shader()->program, index);
    EXPECT_EQ(panel_api::shader_bakes_done(), bakes);
}

TEST_F(WorkspaceTest, ShaderThatCannotBeBuiltIsLoggedAndPublished) {
    // The text is all comment lines: it can't be built for lack of fs_user, yet its @slot and
    // @overlay lines can still be read.
    core::approve_shader(panel_api::shader_source_digest("// @slot 2: Glow\n// @overlay"));
    core::update_settings([](core::Settings& s) {
        s.post_shader = shader(std::nullopt, "// @slot 2: Glow\n// @overlay", std::nullopt);
    });
    auto ws = make(LayoutChoice::empty());
    LogCapture log;
    refresh_window_shader(*ws);
    const auto published = published_screen_shader();
    EXPECT_TRUE(published.enabled);
    EXPECT_EQ(published.error, std::optional<std::string>(kNoUserFunction));
    // Labels come from the comment lines, so the settings page can show them even when the build
    // fails.
    EXPECT_EQ(published.labels[2], std::optional<std::string>("Glow"));
    EXPECT_EQ(published.overlay, 2);
    EXPECT_TRUE(log.has(std::string("post shader: ") + kNoUserFunction));
    ASSERT_TRUE(ws->window_shader());
    // The state exists even though the build failed; program_active is what says whether there is
    // a program to draw with.
    EXPECT_FALSE(ws->window_shader()->program_active);

    // Switched off: the state and error go, the labels stay for the page.
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = false; });
    refresh_window_shader(*ws);
    // Off means no state at all, unlike the failed build above, which leaves a state without a
    // program.
    EXPECT_FALSE(ws->window_shader());
    EXPECT_FALSE(screen_shader_error());
    EXPECT_EQ(published_screen_shader().labels[2], std::optional<std::string>("Glow"));
    EXPECT_EQ(published_screen_shader().overlay, 0);
}

// ---- the underlay

TEST(Underlay, LayersShowWhereTheyApply) {
    core::PostShaderConfig on;
    on.enabled = true;
    core::PostShaderConfig off = on;
    off.enabled = false;
    core::PostShaderConfig everywhere = on;
    everywhere.all_windows = true;
    struct Case {
        bool backdrop, all, workspace;
        std::optional<core::PostShaderConfig> shader;
        bool want_backdrop, want_shader;
    };
    // The backdrop shows when it is on and either the window is a workspace or `all` is set. The
    // shader shows when it is enabled and either the window is a workspace or its own all_windows
    // is set. `all` doesn't help the shader: the fifth case has it set and still expects none.
    const Case cases[] = {
        {false, true, true, std::nullopt, false, false},   // nothing at all
        {true, true, false, off, true, false},             // a shader switched off
        {true, false, false, std::nullopt, false, false},  // backdrop only in workspace windows
        {true, false, true, std::nullopt, true, false},
        {false, true, false, on, false, false},  // not for other windows
        {false, true, true, on, false, true},
        {false, true, false, everywhere, false, true},
    };
    for (const auto& c : cases) {
        const auto layers = underlay_layers(c.backdrop, c.all, c.workspace, c.shader);
        EXPECT_EQ(layers.backdrop, c.want_backdrop);
        EXPECT_EQ(layers.shader, c.want_shader);
        EXPECT_EQ(layers.any(), c.want_backdrop || c.want_shader);
    }
}

TEST_F(WorkspaceTest, BackdropShaderLayerPublishesWhatItsBuildSaid) {
    core::PostShaderConfig config;
    config.enabled = true;
    // Approvals last for the process: a text of this run's own.
    static int runs = 0;
    config.source = "// a backdrop made elsewhere, run " + std::to_string(++runs);
    // Sets the backdrop shader in force for the whole process. It is separate from the post_shader
    // setting the tests above use.
    core::set_shader_pass_config(config);
    // False tells the caller that there is no shader to draw. The reason is published apart from
    // it, through backdrop_shader_error().
    EXPECT_FALSE(prepare_backdrop_shader_layer(panel_api::kNoWindow));
    EXPECT_EQ(backdrop_shader_error(),
              std::optional<std::string>(
                  "this shader arrived with a workspace and hasn't been approved on this machine"));

    core::approve_shader(panel_api::shader_source_digest(config.source));
    // The text is the same and now approved, so the next call gets as far as the build and
    // publishes that error in place of the old one.
    EXPECT_FALSE(prepare_backdrop_shader_layer(panel_api::kNoWindow));
    EXPECT_EQ(backdrop_shader_error(), std::optional<std::string>(kNoUserFunction));

    // A source that compiles is built, and its error goes.
    config.source = std::string(kWorkingShader) + "// backdrop, run " + std::to_string(runs);
    core::set_shader_pass_config(config);
    // An approval belongs to the digest of one text, so the changed source needs its own.
    core::approve_shader(panel_api::shader_source_digest(config.source));
    EXPECT_TRUE(prepare_backdrop_shader_layer(panel_api::kNoWindow));
    EXPECT_FALSE(backdrop_shader_error());

    // Nothing to run any more: the old error goes.
    config.source = "  ";
    core::set_shader_pass_config(config);
    // A blank source is no failure: the result is false again, but this time without an error.
    EXPECT_FALSE(prepare_backdrop_shader_layer(panel_api::kNoWindow));
    EXPECT_FALSE(backdrop_shader_error());
    // Leaves no backdrop shader behind for the tests that follow in this process.
    core::set_shader_pass_config(std::nullopt);
}

// ---- the slot values of a shaded frame

TEST(FrameSlots, RoutesTakeOverAndPoolOrderFillsOnlyWithoutThem) {
    const std::vector<float> pool = {0.5f, 0.25f, 0.75f};
    // Stands in for the signal router: 7 reads 0.25, 8 reads 1 and other ids have no value.
    auto signal = [](std::uint64_t id) -> std::optional<float> {
        if (id == 7) return 0.25f;
        if (id == 8) return 1.0f;
        return std::nullopt;
    };
    std::array<float, 16> expected{};

    // No routes: the pool in its order, except hand-set slots.
    auto slots = frame_slot_values({{1, 0.9f}, {20, 1.0f}}, {}, signal, pool);
    expected = {};
    expected[0] = 0.5f;
    expected[1] = 0.9f;
    expected[2] = 0.75f;
    EXPECT_EQ(slots, expected);

    // With routes the pool order is not used at all.
    const std::vector<core::Route> routes = {
        {true, 7, "slot3", 1.0f, 0.0f},   // inverted: 1 + 0.25 * -1
        {true, 8, "slot4", 0.0f, -2.0f},  // negative: 0
        {true, 7, "slot16", 0.0f, 1.0f},  // past the last slot
        {true, 7, "colour", 0.0f, 1.0f},  // not a slot
        {false, 8, "slot5", 0.0f, 1.0f},  // switched off
        {true, 99, "slot6", 0.0f, 1.0f},  // no such signal
        {true, 8, "slot1", 0.0f, 0.5f},   // over the hand-set value
        {true, 8, "slot3", 0.0f, 2.0f},   // a later route wins; no upper clamp
    };
    // A hand-set value stays where no route aims: slot 2 keeps 0.3, while slot 1 gets the route's
    // 0.5. Slot 0 is 0 and no longer the pool's 0.5.
    slots = frame_slot_values({{1, 0.9f}, {2, 0.3f}}, routes, signal, pool);
    expected = {};
    expected[1] = 0.5f;
    expected[2] = 0.3f;
    expected[3] = 2.0f;
    EXPECT_EQ(slots, expected);
}

// ---- the frame step of a shaded window

TEST(WindowFrame, AFileIsLookedAtOnceASecondAndReappliesWhenItsStampMoves) {
    const std::filesystem::path file = core::testing::temp_home() / "frame-watch.wgsl";
    std::ofstream(file) << "// one\n";
    // Sets the file's time outright, so the test depends neither on the real time nor on how
    // finely the file system records it.
    auto at = [&](int seconds) {
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type(std::chrono::seconds(1'700'000'000 + seconds)));
    };
    at(0);
    // Moved by hand, so the one-second wait is tested without real waiting.
    panel_kit::ManualClock clock;
    WindowShaderState state;
    state.source_path = file;
    state.source_stamp = core::file_stamp(file);
    state.last_check = clock.now();

    at(5);  // changed, but not looked at before a second has passed
    // 0.6 s since the last look is too early. With the 0.5 s below it comes to 1.1 s, and the file
    // is looked at.
    clock.advance_seconds(0.6);
    EXPECT_FALSE(window_shader_file_due(state, clock.now()));
    clock.advance_seconds(0.5);
    EXPECT_TRUE(window_shader_file_due(state, clock.now()));
    // Not yet re-applied: the next look a second later still sees it.
    clock.advance_seconds(0.5);
    EXPECT_FALSE(window_shader_file_due(state, clock.now()));
    clock.advance_seconds(0.6);
    EXPECT_TRUE(window_shader_file_due(state, clock.now()));

    // Re-applied with the new stamp; a touch to the same time does nothing,
    // a deleted file counts as a change.
    state.source_stamp = core::file_stamp(file);
    at(5);
    clock.advance_seconds(1.1);
    EXPECT_FALSE(window_shader_file_due(state, clock.now()));
    // A file that is gone has no stamp equal to the stored one, so it is reported as changed.
    std::filesystem::remove(file);
    clock.advance_seconds(1.1);
    EXPECT_TRUE(window_shader_file_due(state, clock.now()));
}

TEST(WindowFrame, AnUnchangedFrameHandsNothingAndRunsOnlyForIdleOrPointer) {
    // `moved` and `pointer` each differ from `still` in one entry, so a step shows what that entry
    // alone brings about.
    std::array<float, 8> still{0.5f, 0.1f, 0, 200, 0.2f, 0, 0, 0};
    std::array<float, 8> moved = still;
    moved[1] = 0.2f;
    std::array<float, 8> pointer = still;
    pointer[6] = 0.8f;
    struct Step {
        const char* what;
        bool fresh, active;
        std::array<float, 8> user;
        bool idle, cursor;
        // `hand` says whether the frame has new values for the shader, `running` whether more
        // frames are wanted after it.
        bool hand, running;
    };
    // The steps share one state, so their order matters: each is compared with what the step
    // before left behind. After fresh audio one more frame is handed values, although nothing is
    // fresh any more. A moved position is handed over without asking for further frames. A pointer
    // that stays put hands nothing but keeps a shader that reads it running.
    const Step steps[] = {
        {"first frame after a build", false, false, still, false, false, true, false},
        {"nothing moved", false, false, still, false, false, false, false},
        {"run when idle", false, false, still, true, false, false, true},
        {"fresh audio", true, false, still, false, false, true, true},
        {"fresh at the previous frame", false, false, still, false, false, true, false},
        {"a signal still active", false, true, still, false, false, true, true},
        {"the position moved", false, false, moved, false, false, true, false},
        {"pointer of a shader that reads it", false, false, pointer, false, true, true, true},
        {"the pointer stays", false, false, pointer, false, true, false, true},
        {"pointer, shader ignores it", false, false, pointer, false, false, false, false},
    };
    WindowShaderState state;
    // NaN is unequal to every number, so the first frame counts as changed whatever its values
    // are.
    state.last_user_values.fill(std::numeric_limits<float>::quiet_NaN());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        state.run_when_idle = step.idle;
        state.uses_cursor = step.cursor;
        const WindowFrame frame = window_frame_feed(state, step.fresh, step.active, step.user);
        EXPECT_EQ(frame.hand, step.hand);
        EXPECT_EQ(frame.running, step.running);
    }
}

// ---- the sleep timer popup

TEST(SleepTimer, OffEntrySaysTheMinutesLeftRoundedUp) {
    i18n::select_locale(std::string("en-CA"));
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    EXPECT_EQ(sleep_off_label(std::nullopt), "No sleep timer");
    struct Case {
        // Nanoseconds take both seconds and milliseconds without a cast or any loss.
        std::chrono::nanoseconds left;
        const char* text;
    };
    // The time is cut to whole seconds, then rounded up to minutes, with 1 as the least. 61 s
    // gives 2 and 121 s gives 3, while 0 s still reads as 1 minute left.
    for (const Case c : {Case{seconds(59), "Cancel sleep timer (1 min left)"},
                         Case{seconds(61), "Cancel sleep timer (2 min left)"},
                         Case{seconds(0), "Cancel sleep timer (1 min left)"},
                         Case{seconds(30), "Cancel sleep timer (1 min left)"},
                         // Whole seconds first: 120.9 s reads as 120.
                         Case{milliseconds(120900), "Cancel sleep timer (2 min left)"},
                         Case{seconds(121), "Cancel sleep timer (3 min left)"},
                         Case{seconds(3600), "Cancel sleep timer (60 min left)"}})
        EXPECT_EQ(sleep_off_label(c.left), c.text) << c.left.count();
}

TEST_F(WorkspaceTest, SleepTimerEntriesSetAndClearThePlayersDeadline) {
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    services::Player player(std::move(env));
    panel_api::PanelContext shared;
    shared.player = &player;
    // Held by a pointer so that the test can destroy the workspace while the menu built from it
    // lives on.
    auto ws = std::make_unique<Workspace>(LayoutChoice::empty(), shared, Workspace::Options{});

    // The remaining time is passed in: the off entry is labelled from these 30 seconds, though the
    // player has no timer set yet.
    const auto menu = sleep_timer_menu(ws.get(), std::chrono::seconds(30));
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"playback-sleep-15", "playback-sleep-30",
                                                    "playback-sleep-60", "playback-sleep-90", "-",
                                                    "playback-sleep-off"}));
    EXPECT_EQ(menu.find("playback-sleep-off")->label, "Cancel sleep timer (1 min left)");
    EXPECT_EQ(menu.find("playback-sleep-off")->icon, "icons/clock.svg");
    EXPECT_EQ(menu.find("playback-sleep-90")->icon, "icons/moon.svg");

    struct Pick {
        const char* id;
        std::chrono::seconds length;
    };
    for (const Pick p : {Pick{"playback-sleep-15", std::chrono::seconds(900)},
                         Pick{"playback-sleep-60", std::chrono::seconds(3600)},
                         Pick{"playback-sleep-90", std::chrono::seconds(5400)}}) {
        ASSERT_TRUE(panel_api::activate(*menu.find(p.id)));
        const auto left = player.sleep_timer_remaining();
        ASSERT_TRUE(left) << p.id;
        // A later choice replaces the deadline by now plus its length.
        EXPECT_LE(*left, p.length) << p.id;
        // Five seconds of slack for the time that passes between the choice and the reading.
        EXPECT_GT(*left, p.length - std::chrono::seconds(5)) << p.id;
    }
    ASSERT_TRUE(panel_api::activate(*menu.find("playback-sleep-off")));
    EXPECT_FALSE(player.sleep_timer_remaining());

    // The workspace gone, a choice does nothing.
    ws.reset();
    // The entry can still be activated and reports success, so its action has to notice that the
    // workspace is gone instead of keeping it alive or using it.
    ASSERT_TRUE(panel_api::activate(*menu.find("playback-sleep-30")));
    EXPECT_FALSE(player.sleep_timer_remaining());
}

TEST_F(WorkspaceTest, PassActionsRaiseTheirPromptWhoseConfirmStartsThePass) {
    using services::passes::PassKind;
    // No folders and no watching, so the library starts no work of its own and finds no music of
    // the machine the test runs on.
    core::update_settings([](core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    // Declared before the catalogue, so the folder is removed only after the library that keeps
    // its database there has been destroyed.
    library::testing_support::TempDir data;
    services::Library catalogue(services::CatalogueSetup{data.path() / "db"});
    panel_api::PanelContext shared;
    shared.library = &catalogue;
    auto ws = std::make_unique<Workspace>(LayoutChoice::empty(), shared, Workspace::Options{});
    // Without this the actions below would have no target to run.
    install_library_job_targets();

    struct Case {
        const char* action;
        PassKind kind;
    };
    // Each action raises its prompt over the one before, which is still open, so a new prompt has
    // to replace the old one.
    for (const Case c : {Case{"zyv::BuildAcoustic", PassKind::acoustic},
                         Case{"zyv::AnalyzeTempo", PassKind::tempo},
                         Case{"zyv::FillSortNames", PassKind::sortnames},
                         Case{"zyv::RomanizeLibrary", PassKind::romanize},
                         Case{"zyv::MeasureReplayGain", PassKind::replaygain}}) {
        ASSERT_TRUE(app_actions::run_action_target(c.action, ws.get())) << c.action;
        const auto& prompt = ws->pass_prompt()->prompt();
        ASSERT_TRUE(prompt) << c.action;
        EXPECT_EQ(prompt->kind, c.kind) << c.action;
        EXPECT_FALSE(prompt->option) << c.action;
        // The prompt has to refer to the very library of this workspace's context, since that is
        // what a confirmed pass works on.
        EXPECT_EQ(prompt->catalogue.data(), &catalogue) << c.action;
        // Raising a prompt never starts its pass.
        EXPECT_FALSE(services::passes::pass_status_slots().running(c.kind)) << c.action;
    }
    // The window's QML reaches the controller by this property name.
    EXPECT_EQ(ws->property("passPrompt").value<QObject*>(), ws->pass_prompt());

    // The ReplayGain prompt, raised last, is confirmed with 3 workers.
    ws->pass_prompt()->setWorkers(3);
    // Confirming closes the prompt, stores the number of workers for next time and starts the
    // pass.
    ws->pass_prompt()->confirm();
    EXPECT_FALSE(ws->pass_prompt()->is_open());
    EXPECT_EQ(core::load_settings().replaygain_workers, 3u);
    EXPECT_TRUE(services::passes::pass_status_slots().running(PassKind::replaygain));
    // Waited for, because the pass works on `catalogue`, which is destroyed when the test ends.
    EXPECT_TRUE(services::testing::wait_until(
        [] { return !services::passes::pass_status_slots().running(PassKind::replaygain); }));
}

}  // namespace
}  // namespace zyv::workspace
