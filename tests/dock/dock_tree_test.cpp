// The dock tree without drawing: tab groups, splits, the dock area with its
// zoom, searches and carry, side docks, the registry and the panel watch.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWindow>

#include <map>

#include "dock/dock_flags.h"
#include "dock/tree/invalid_panel.h"
#include "dock/tree/side_dock.h"
#include "dock_test_support.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_kit/actions/key_dispatcher.h"

namespace zyv::dock {
namespace {

using test::settle;
using test::test_panel;
using test::TestPanel;

// Every test gets its own area and its own pair of counters. The area's signals are only counted,
// so a test can tell an immediate effect from one that appears after settle().
struct Tree : ::testing::Test {
    void SetUp() override {
        test::register_test_kinds();
        area = DockArea::create("zyv", 1);
        QObject::connect(area.get(), &DockArea::layout_changed, [this] { ++layout_changes; });
        QObject::connect(area.get(), &DockArea::redraw, [this] { ++redraws; });
    }
    // A root split holding one group per list of labels.
    std::vector<std::shared_ptr<TabPanel>> build(Axis axis,
                                                 std::vector<std::vector<std::string>> groups) {
        std::vector<DockItem> items;
        std::vector<std::shared_ptr<TabPanel>> out;
        for (const auto& labels : groups) {
            std::vector<PanelPtr> panels;
            for (const auto& l : labels) panels.push_back(test_panel(l));
            // Tabs are added in label order and the last one ends up active, so {"A", "B", "C"}
            // starts with active index 2. Many tests below rely on this starting point.
            items.push_back(DockItem::tabs(panels, area));
            // The view has to be read while the item is still in the local vector, because the
            // whole vector is moved into the split below. The returned handles stay in the same
            // order as the label lists.
            out.push_back(items.back().as_tabs()->view);
        }
        // The whole centre is replaced, so a second build() in one test starts over with a new
        // root, and groups from the earlier call are no longer in the tree.
        area->set_center(DockItem::split(axis, std::move(items), {}, area));
        // Lets the notifications raised by the build run out, so that a counter read after build()
        // holds a quiet baseline.
        settle();
        return out;
    }
    // Looks the root up afresh on each call, because set_center() puts a new one in place. The
    // centre must be a split, since as_split() is dereferenced unchecked. A new area already has
    // one, so tests may call this without build().
    std::shared_ptr<StackPanel> root() const { return area->center().as_split()->view; }

    std::shared_ptr<DockArea> area;
    int layout_changes = 0;
    int redraws = 0;
};

// ---- tab groups

TEST_F(Tree, AddingAPanelTwiceChangesNothing) {
    auto groups = build(Axis::horizontal, {{"A", "B"}});
    auto& g = *groups[0];
    // The build has raised changes of its own, so the test compares against a baseline and not
    // against zero.
    const auto before = layout_changes;
    g.add_panel(g.panels()[0]);
    settle();
    EXPECT_EQ(test::labels(g), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(layout_changes, before);
}

TEST_F(Tree, RemovingKeepsTheActivePanelOrFallsBackToTheLast) {
    auto g = build(Axis::horizontal, {{"A", "B", "C"}})[0];
    EXPECT_EQ(g->active_ix(), 2u);
    // C is both the active tab and the last one, so there is no right neighbour to take over and
    // the index drops from 2 to 1, which is B.
    g->remove_panel(g->panels()[2]);
    EXPECT_EQ(g->active_ix(), 1u);
    g->set_active_ix(1);
    // The false keeps B active while D is appended, giving A, B, D with index 1 active.
    g->add_panel_with_active(test_panel("D"), false);
    // Removing A moves B from index 1 to 0. The stored index has to move down with it, or the
    // group would silently switch to D.
    g->remove_panel(g->panels()[0]);  // before the active one
    EXPECT_EQ(g->active_panel()->panel_title(), "B");
}

TEST_F(Tree, AnEmptiedGroupLeavesItsSplitOrStaysEmptyWithoutOne) {
    auto groups = build(Axis::horizontal, {{"A"}, {"B"}});
    groups[0]->remove_panel(groups[0]->panels()[0]);
    // Read without settle(): the emptied group leaves its split within the remove_panel() call
    // itself.
    EXPECT_EQ(root()->stack_panel_children().size(), 1u);
    // This group was never put into a split, so there is no parent to leave. It stays usable with
    // no tabs and shows a placeholder title.
    auto loose = TabPanel::create(area);
    loose->add_panel(test_panel("X"));
    loose->remove_panel(loose->panels()[0]);
    EXPECT_TRUE(loose->panels().empty());
    EXPECT_EQ(loose->panel_title(), "Empty Tab");
}

TEST_F(Tree, CyclingSkipsHiddenTabsAndWraps) {
    auto g = build(Axis::horizontal, {{"A", "B", "C"}})[0];
    std::static_pointer_cast<TestPanel>(g->panels()[1])->set_visible(false);
    // C at index 2 is active, so a step forward runs past the end and wraps to A at index 0. The
    // step back then wraps from 0 to 2.
    g->cycle_tab(+1);
    EXPECT_EQ(g->active_ix(), 0u);
    g->cycle_tab(-1);
    EXPECT_EQ(g->active_ix(), 2u);
    // Now C is the only visible tab. A step forward from index 2 passes the hidden 0 and 1 and
    // comes back to 2, so the search must end where it began and not loop on.
    std::static_pointer_cast<TestPanel>(g->panels()[0])->set_visible(false);
    g->cycle_tab(+1);
    EXPECT_EQ(g->active_ix(), 2u);
}

TEST_F(Tree, MovingATabKeepsTheActivePanel) {
    auto g = build(Axis::horizontal, {{"A", "B", "C", "D"}})[0];
    g->set_active_ix(1);  // B
    // The target index counts positions after the tab has been taken out: without A the list is B,
    // C, D, and index 3 is its end. B slides from index 1 to 0, and the active index has to follow
    // it.
    g->move_panel(0, 3);
    EXPECT_EQ(test::labels(*g), (std::vector<std::string>{"B", "C", "D", "A"}));
    EXPECT_EQ(g->active_panel()->panel_title(), "B");
}

TEST_F(Tree, DropsWithinOneGroup) {
    auto g = build(Axis::horizontal, {{"A", "B", "C"}, {"Z"}})[0];
    auto a = g->panels()[0];
    // The drop index refers to the list before the move. C is at 2, but once A is taken out it
    // sits at 1, so A is inserted there and the result is B, A, C.
    g->on_drop({a, g}, 2, true);  // onto C: lands just before it
    EXPECT_EQ(test::labels(*g), (std::vector<std::string>{"B", "A", "C"}));
    auto b = g->panels()[0];
    // A drop on the empty part of the tab bar has no target tab, so the panel goes to the end and
    // becomes active.
    g->on_drop_empty_space({b, g});
    EXPECT_EQ(test::labels(*g), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(g->active_panel()->panel_title(), "B");
}

TEST_F(Tree, TheOnlyTabDroppedOnItsOwnContentDoesNothing) {
    auto groups = build(Axis::horizontal, {{"A"}, {"B"}});
    auto& g = groups[0];
    // Covers a plain drop on the content as well as a split along the root's axis and one across
    // it. Honouring any of them would take the only tab out of the group just to put it back
    // beside an empty place.
    for (auto p : {std::optional<Placement>{}, std::optional<Placement>{Placement::Left},
                   std::optional<Placement>{Placement::Bottom}}) {
        // Set again for each pass, so that no drop depends on what the one before left behind.
        g->set_will_split_placement(p);
        // A drop index of nullopt means the content area was hit and not a particular tab.
        g->on_drop({g->panels()[0], g}, std::nullopt, true);
        settle();
        EXPECT_EQ(root()->stack_panel_children().size(), 2u);
        EXPECT_EQ(test::labels(*g), (std::vector<std::string>{"A"}));
    }
}

TEST_F(Tree, DroppingOnAnotherGroupsRightHalfSplitsBesideIt) {
    auto groups = build(Axis::horizontal, {{"A", "B"}, {"C"}});
    auto b = groups[0]->panels()[1];
    // The placement is stored on the target group first and on_drop() reads it from there, so the
    // two calls belong together in this order.
    groups[1]->set_will_split_placement(Placement::Right);
    groups[1]->on_drop({b, groups[0]}, std::nullopt, true);
    settle();
    // Right runs along the root's own horizontal axis, so no nested split is needed: the new group
    // goes directly after the target, giving {A}, {C}, {B}.
    const auto& children = root()->stack_panel_children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].get(), groups[1].get());
    auto made = std::dynamic_pointer_cast<TabPanel>(children[2]);
    ASSERT_TRUE(made);
    EXPECT_EQ(test::labels(*made), (std::vector<std::string>{"B"}));
    EXPECT_EQ(test::labels(*groups[0]), (std::vector<std::string>{"A"}));
    // The new group must know its parent split, since that is how it can leave the tree once it is
    // emptied.
    EXPECT_EQ(made->stack_panel(), root());
}

TEST_F(Tree, DroppingAGroupsLastPanelElsewhereRemovesTheGroup) {
    auto groups = build(Axis::horizontal, {{"A"}, {"B"}});
    // With no split placement stored, a drop on the content joins the target's tabs. The source
    // loses its last panel by this and drops out of the root.
    groups[1]->on_drop({groups[0]->panels()[0], groups[0]}, std::nullopt, false);
    settle();
    ASSERT_EQ(root()->stack_panel_children().size(), 1u);
    EXPECT_EQ(test::labels(*groups[1]), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(groups[1]->active_panel()->panel_title(), "B");  // appended inactive
}

TEST_F(Tree, SplittingAcrossTheAxisReusesASoleParentOrWrapsTheGroup) {
    auto single = build(Axis::horizontal, {{"A", "B"}})[0];
    // The group is the root's only child, so turning the root's axis affects nobody else and saves
    // a level of nesting.
    single->set_will_split_placement(Placement::Bottom);
    single->on_drop({single->panels()[1], single}, std::nullopt, true);
    settle();
    // The root itself turned vertical: no new split.
    EXPECT_EQ(root()->axis(), Axis::vertical);
    ASSERT_EQ(root()->stack_panel_children().size(), 2u);
    EXPECT_EQ(root()->stack_panel_children()[0].get(), single.get());

    // With C beside it the root cannot turn without also moving C, so the group is wrapped in a
    // new vertical split that takes over its place at index 0.
    auto pair = build(Axis::horizontal, {{"A", "B"}, {"C"}});
    auto b = pair[0]->panels()[1];
    // split_panel() is called directly here to pass a size, so the panel is first taken out of its
    // group by hand.
    pair[0]->detach_panel(b);
    pair[0]->split_panel(b, Placement::Top, 120.0f);
    settle();
    ASSERT_EQ(root()->stack_panel_children().size(), 2u);
    auto wrap = std::dynamic_pointer_cast<StackPanel>(root()->stack_panel_children()[0]);
    ASSERT_TRUE(wrap);
    EXPECT_EQ(wrap->axis(), Axis::vertical);
    // Top puts the new group before the old one: the new group is child 0 and the old group is
    // child 1. The requested 120 therefore belongs to slot 0.
    EXPECT_EQ(wrap->stack_panel_children()[1].get(), pair[0].get());
    EXPECT_EQ(wrap->state().requested_sizes()[0], 120.0f);
    EXPECT_EQ(wrap->parent(), root());
}

TEST_F(Tree, AWrappingSplitLeavesItsParentOnceEmptied) {
    auto pair = build(Axis::horizontal, {{"A", "B"}, {"C"}});
    pair[0]->set_will_split_placement(Placement::Top);
    pair[0]->on_drop({pair[0]->panels()[1], pair[0]}, std::nullopt, true);
    settle();
    auto wrap = std::dynamic_pointer_cast<StackPanel>(root()->stack_panel_children()[0]);
    ASSERT_TRUE(wrap);
    auto made = std::dynamic_pointer_cast<TabPanel>(wrap->stack_panel_children()[0]);
    // The new group holds only B and the old one only A. Once both have emptied and left, the
    // wrapping split has no children and has to leave the root in turn.
    made->remove_panel(made->panels()[0]);
    pair[0]->remove_panel(pair[0]->panels()[0]);
    settle();
    ASSERT_EQ(root()->stack_panel_children().size(), 1u);
    EXPECT_EQ(root()->stack_panel_children()[0].get(), pair[1].get());
}

TEST_F(Tree, MovingATabIntoANewGroupBesideTheOld) {
    auto g = build(Axis::horizontal, {{"A", "B"}})[0];
    // A is moved out although B is the active tab: the argument picks the tab by index. The new
    // group lands right after the old one.
    g->move_panel_to_new_group(0);
    settle();
    ASSERT_EQ(root()->stack_panel_children().size(), 2u);
    auto made = std::dynamic_pointer_cast<TabPanel>(root()->stack_panel_children()[1]);
    EXPECT_EQ(test::labels(*made), (std::vector<std::string>{"A"}));
    made->move_panel_to_new_group(0);  // a group's last tab stays
    EXPECT_EQ(root()->stack_panel_children().size(), 2u);
}

TEST_F(Tree, ZoomFollowsTheActivePanelsSetting) {
    auto g = build(Axis::horizontal, {{"A"}, {"B"}})[0];
    // A panel without a zoom setting refuses zooming, so the toggle leaves both the group's flag
    // and the area's zoom view untouched.
    std::static_pointer_cast<TestPanel>(g->panels()[0])->set_zoom(std::nullopt);
    g->toggle_zoom();
    settle();
    EXPECT_FALSE(g->zoomed());
    EXPECT_EQ(area->zoom_view(), nullptr);

    std::static_pointer_cast<TestPanel>(g->panels()[0])->set_zoom(0);
    // The area's own toggle acts on the tab group last recorded here, so it has to be set before
    // the call.
    area->set_last_tab_group(g);
    area->toggle_zoom();
    settle();
    EXPECT_TRUE(g->zoomed());
    EXPECT_EQ(area->zoom_view().get(), g.get());
    // A zoomed group counts as locked for as long as the zoom lasts.
    EXPECT_TRUE(g->is_locked());
    area->toggle_zoom();
    settle();
    EXPECT_FALSE(g->zoomed());
    EXPECT_EQ(area->zoom_view(), nullptr);
    // The return value tells whether there was a zoom to leave. The toggle above has already ended
    // it.
    EXPECT_FALSE(area->zoom_out());
}

TEST_F(Tree, LeavingZoomUnlocksTheGroupWhateverItsPanelSaysNow) {
    auto g = build(Axis::horizontal, {{"A"}, {"B"}})[0];
    area->set_last_tab_group(g);
    area->toggle_zoom();
    settle();
    ASSERT_TRUE(g->zoomed());
    // The setting is withdrawn while the group is zoomed. Leaving must not ask the panel again,
    // because a refusal at this point would strand the group in its zoomed and locked state.
    std::static_pointer_cast<TestPanel>(g->panels()[0])->set_zoom(std::nullopt);
    EXPECT_TRUE(area->zoom_out());
    settle();
    EXPECT_FALSE(g->zoomed());
    EXPECT_FALSE(g->is_locked());
}

TEST_F(Tree, RemovingAPanelLeavesTheGroupsThatDoNotHoldItAlone) {
    auto groups = build(Axis::horizontal, {{"A"}, {"B", "C"}});
    area->set_last_tab_group(groups[0]);
    area->toggle_zoom();
    settle();
    auto a = std::static_pointer_cast<TestPanel>(groups[0]->panels()[0]);
    // The area has to find the group that holds C. A removal request sent to every group would
    // also end the zoom of the first group or tell its panel that it was removed, which the checks
    // below rule out.
    area->remove_panel(groups[1]->panels()[1], core::DockPlacement::center);
    settle();
    EXPECT_TRUE(groups[0]->zoomed());
    EXPECT_EQ(area->zoom_view().get(), groups[0].get());
    EXPECT_EQ(a->removed_calls_, 0);
    EXPECT_EQ(test::labels(*groups[1]), (std::vector<std::string>{"B"}));
}

TEST_F(Tree, ToggleZoomWithoutAClickedGroupOrAfterItWentDoesNothing) {
    build(Axis::horizontal, {{"A"}});
    area->toggle_zoom();
    settle();
    EXPECT_EQ(area->zoom_view(), nullptr);
    {
        auto gone = TabPanel::create(area);
        gone->add_panel(test_panel("X"));
        // The test's only reference to this group ends with the block. The toggle after it must
        // cope with a recorded group that no longer exists.
        area->set_last_tab_group(gone);
    }
    area->toggle_zoom();
    settle();
    EXPECT_EQ(area->zoom_view(), nullptr);
}

TEST_F(Tree, AStoredActiveIndexPastTheEndIsKept) {
    auto g = build(Axis::horizontal, {{"A", "B"}})[0];
    // Only tabs 0 and 1 exist. The index is stored as given: looking up the active panel falls
    // back to the first tab, while the dump still writes 7.
    g->set_active_ix(7);
    EXPECT_EQ(g->active_panel()->panel_title(), "A");
    EXPECT_EQ(std::get<core::dock::TabsInfo>(g->dump_state().info).active_index, 7u);
}

TEST_F(Tree, ActivationTellsThePanelsAfterTheUpdate) {
    auto g = build(Axis::horizontal, {{"A", "B"}})[0];
    auto a = std::static_pointer_cast<TestPanel>(g->panels()[0]);
    auto b = std::static_pointer_cast<TestPanel>(g->panels()[1]);
    g->set_active_ix(0);
    // The switch is made at once but the panels hear of it only after the update, so A does not
    // yet know that it is active.
    EXPECT_FALSE(a->active_);
    settle();
    EXPECT_TRUE(a->active_);
    EXPECT_FALSE(b->active_);
    g->set_collapsed(true);
    // Collapsing, unlike switching tabs, is passed on to the active panel at once, so no settle()
    // is needed here.
    EXPECT_FALSE(a->active_);
}

TEST_F(Tree, ClosingFollowsDesignModeLocksAndTheGroupsOwnFlag) {
    auto g = build(Axis::horizontal, {{"A", "B"}})[0];
    EXPECT_TRUE(g->closable());
    core::set_design_mode(false);
    EXPECT_FALSE(g->closable());
    g->close_active_panel();
    EXPECT_EQ(g->panels().size(), 2u);
    // Design mode is a global setting that outlives the fixture, so it has to be back on before
    // the test ends.
    core::set_design_mode(true);
    // A is not the active tab here, B is. A lock on any tab of the group is enough to stop
    // closing.
    std::static_pointer_cast<TestPanel>(g->panels()[0])->set_locked(true);
    EXPECT_FALSE(g->closable());  // a locked panel locks its group
    std::static_pointer_cast<TestPanel>(g->panels()[0])->set_locked(false);
    // B is active and refuses to be closed. Once A is made active the close goes through, although
    // B still refuses.
    std::static_pointer_cast<TestPanel>(g->panels()[1])->set_closable(false);
    EXPECT_FALSE(g->closable());
    g->set_active_ix(0);
    g->close_active_panel();
    EXPECT_EQ(test::labels(*g), (std::vector<std::string>{"B"}));
}

TEST_F(Tree, AStackIsNeverATab) {
    auto g = TabPanel::create(area);
    // A split may hold groups and other splits, and a group may hold leaf panels. A child of the
    // wrong sort is ignored without an error, in both directions.
    g->add_panel(StackPanel::create(Axis::horizontal, area));
    EXPECT_TRUE(g->panels().empty());
    auto s = StackPanel::create(Axis::horizontal, area);
    s->add_panel(test_panel("leaf"), std::nullopt);
    EXPECT_TRUE(s->stack_panel_children().empty());
}

TEST_F(Tree, GroupSizesComeFromItsVisiblePanels) {
    auto g = build(Axis::horizontal, {{"A", "B"}})[0];
    auto a = std::static_pointer_cast<TestPanel>(g->panels()[0]);
    auto b = std::static_pointer_cast<TestPanel>(g->panels()[1]);
    a->set_min({100, 20});
    b->set_min({50, 80});
    a->set_max({300, 400});
    b->set_max({200, 500});
    // Width and height are taken separately, each as the largest value among the tabs: widths 100
    // and 50 give 100, heights 20 and 80 give 80. The maximum is also the largest per side, so the
    // group can grow as far as its most generous tab.
    EXPECT_EQ(g->min_size(), (panel_api::PanelSize{100, 80}));
    EXPECT_EQ(g->max_size(), (panel_api::PanelSize{300, 500}));
    a->set_visible(false);
    b->set_visible(false);
    // Hidden tabs do not count. With none visible the group asks for no minimum, sets no maximum
    // and is itself hidden.
    EXPECT_EQ(g->min_size(), (panel_api::PanelSize{0, 0}));
    EXPECT_EQ(g->max_size(), panel_api::kNoMaxPanelSize);
    EXPECT_FALSE(g->visible());
}

// ---- splits

TEST_F(Tree, RemovingTheOnlyChildOfANestedSplitRemovesTheSplit) {
    auto outer = root();
    auto inner = StackPanel::create(Axis::vertical, area);
    auto g = TabPanel::create(area);
    g->add_panel(test_panel("A"));
    inner->add_panel(g, std::nullopt);
    outer->add_panel(inner, std::nullopt);
    settle();
    // One removal runs up the tree: the group empties and leaves the inner split, which then
    // empties and leaves the outer one. All of it happens within the call, as the check below does
    // not settle first.
    g->remove_panel(g->panels()[0]);
    EXPECT_TRUE(outer->stack_panel_children().empty());
    // The root stays, empty.
    EXPECT_EQ(area->center().as_split()->view, outer);
}

TEST_F(Tree, SplitSizesAndItsDump) {
    auto groups = build(Axis::vertical, {{"A"}, {"B"}});
    std::static_pointer_cast<TestPanel>(groups[0]->panels()[0])->set_min({60, 100});
    std::static_pointer_cast<TestPanel>(groups[1]->panels()[0])->set_min({90, 50});
    // In a vertical split the heights add up, 100 + 50 = 150, while the width is the larger of 60
    // and 90.
    EXPECT_EQ(root()->min_size(), (panel_api::PanelSize{90, 150}));
    EXPECT_EQ(root()->max_size(), panel_api::kNoMaxPanelSize);
    const auto info = std::get<core::dock::StackInfo>(root()->dump_state().info);
    // The vertical axis is written as 1. The seams entry stays absent until an override is set, so
    // a saved layout can tell "not chosen" from "off".
    EXPECT_EQ(info.axis, 1u);
    EXPECT_EQ(info.seams, std::nullopt);
    root()->set_seam_override(core::SeamsSetting::off);
    EXPECT_EQ(std::get<core::dock::StackInfo>(root()->dump_state().info).seams, false);
}

TEST_F(Tree, MovingAChildUpIntoTheParent) {
    auto outer = root();
    auto g0 = TabPanel::create(area);
    g0->add_panel(test_panel("A"));
    outer->add_panel(g0, std::nullopt);
    auto inner = StackPanel::create(Axis::vertical, area);
    auto g1 = TabPanel::create(area), g2 = TabPanel::create(area);
    g1->add_panel(test_panel("B"));
    g2->add_panel(test_panel("C"));
    inner->add_panel(g1, std::nullopt);
    inner->add_panel(g2, std::nullopt);
    outer->add_panel(inner, std::nullopt);
    settle();
    // The outer split holds the first group and the inner split. The child moved up lands after
    // the inner split, at index 2.
    inner->move_panel_to_parent(0);
    settle();
    ASSERT_EQ(outer->stack_panel_children().size(), 3u);
    EXPECT_EQ(outer->stack_panel_children()[2].get(), g1.get());
    // An index past the end is ignored, and the group left in the inner split stays where it is.
    inner->move_panel_to_parent(9);
    EXPECT_EQ(inner->stack_panel_children().size(), 1u);
}

TEST_F(Tree, ToggleButtonsGoToTheTopCornerGroups) {
    auto groups = build(Axis::horizontal, {{"A"}, {"B"}, {"C"}});
    const auto& t = area->toggle_button_panels();
    // Slot 0 goes to the group in the left corner and slot 1 to the one in the right corner. Slot
    // 2 stays unset in this layout, which has no docks.
    EXPECT_EQ(t[0], groups[0]->panel_id());
    EXPECT_EQ(t[1], groups[2]->panel_id());
    EXPECT_EQ(t[2], std::nullopt);

    auto only = DockItem::tabs({test_panel("X")}, area);
    // The id has to be read before the item is moved into the area. A lone group fills both
    // corners, so it gets both slots.
    const auto id = only.as_tabs()->view->panel_id();
    area->set_center(std::move(only));
    EXPECT_EQ(area->toggle_button_panels()[0], id);
    EXPECT_EQ(area->toggle_button_panels()[1], id);
}

// ---- the area

TEST_F(Tree, RemovingFromAMissingDockChangesNothingButRedraws) {
    auto g = build(Axis::horizontal, {{"A"}})[0];
    const int before = redraws;
    // The placement names the one place to search. The panel sits in the centre, so asking for the
    // left dock must not remove it.
    area->remove_panel(g->panels()[0], core::DockPlacement::left);
    EXPECT_EQ(g->panels().size(), 1u);
    EXPECT_GT(redraws, before);
}

TEST_F(Tree, FindingByKindSearchesTheCentreThenTheDocksExactly) {
    auto g = build(Axis::horizontal, {{"A"}})[0];
    auto right = Dock::create(core::DockPlacement::right,
                              DockItem::tabs({std::make_shared<TestPanel>("test-b")}, area), 200,
                              true, area);
    auto bottom = Dock::create(
        core::DockPlacement::bottom,
        DockItem::tabs({std::make_shared<TestPanel>("test-b"), std::make_shared<TestPanel>("test")},
                       area),
        150, true, area);
    area->set_dock(core::DockPlacement::right, right);
    area->set_dock(core::DockPlacement::bottom, bottom);
    // Panels from test_panel() are of kind "test". The bottom dock holds one too, but the centre
    // is searched first and wins.
    auto found = area->find_panel("test");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first, g);
    auto b = area->find_panel("test-b");
    ASSERT_TRUE(b);
    // Both docks hold a "test-b", and the one in the bottom dock is found before the one on the
    // right.
    EXPECT_EQ(b->first, bottom->panel().as_tabs()->view);
    EXPECT_FALSE(area->find_panel("Test"));
    // Activation uses the same search, so it selects tab 0 of the bottom group. It returns false
    // when no panel of that kind exists.
    EXPECT_TRUE(area->activate_panel("test-b"));
    EXPECT_EQ(b->first->active_ix(), 0u);
    EXPECT_FALSE(area->activate_panel("nothing"));
}

TEST_F(Tree, GroupsMadeAfterTheBuildAreReachedByPositionRemovalAndCollapse) {
    auto groups = build(Axis::horizontal, {{"A", "B"}, {"C"}});
    auto b = groups[0]->panels()[1];
    groups[0]->set_will_split_placement(Placement::Bottom);
    // The new group exists only in the live views, as it was made after the centre was described
    // by its items. Position lookup, collapsing and removal must therefore walk the views to reach
    // it.
    groups[0]->on_drop({b, groups[0]}, std::nullopt, true);
    settle();
    auto wrap = std::dynamic_pointer_cast<StackPanel>(root()->stack_panel_children()[0]);
    ASSERT_TRUE(wrap);
    auto made = std::dynamic_pointer_cast<TabPanel>(wrap->stack_panel_children()[1]);
    ASSERT_TRUE(made);
    // Nothing is painted in these tests, so the bounds are given by hand. They cover x from 0 to
    // 400 and y from 500 to 800, so (200, 600) is inside and (200, 900) is below.
    made->set_painted_bounds({0, 500, 400, 300});
    std::static_pointer_cast<TestPanel>(b)->set_accepts_drag(true);
    EXPECT_TRUE(area->accepts_drag_at({200, 600}));
    EXPECT_FALSE(area->accepts_drag_at({200, 900}));

    area->center().set_collapsed(true);
    EXPECT_TRUE(made->collapsed());
    area->remove_panel(b, core::DockPlacement::center);
    settle();
    EXPECT_FALSE(made->holds(*b));
}

TEST_F(Tree, WhileZoomedOnlyTheZoomedGroupTakesDrags) {
    auto groups = build(Axis::horizontal, {{"A"}, {"B"}});
    groups[0]->set_painted_bounds({0, 0, 100, 100});
    groups[1]->set_painted_bounds({100, 0, 100, 100});
    std::static_pointer_cast<TestPanel>(groups[1]->panels()[0])->set_accepts_drag(true);
    // The second group covers x from 100 to 200, so the point is inside it. Its bounds stay set
    // after the zoom, so the later refusal has to come from the zoom and not from the geometry.
    EXPECT_TRUE(area->accepts_drag_at({150, 50}));
    area->set_last_tab_group(groups[0]);
    area->toggle_zoom();
    settle();
    EXPECT_FALSE(area->accepts_drag_at({150, 50}));
}

TEST_F(Tree, TilesBuiltFromASplitChildLeaveItOut) {
    std::vector<DockItem> items;
    items.push_back(DockItem::tabs({test_panel("A")}, area));
    items.push_back(DockItem::split(Axis::vertical, {}, {}, area));
    // One meta is needed per item passed in. The counts are compared before splits are left out:
    // two items with two metas are accepted and give one tile, while no items with two metas are
    // refused.
    std::vector<core::dock::TileMeta> metas(2);
    auto tiles = DockItem::tiles(std::move(items), metas, area);
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->as_tiles()->view->tiles().size(), 1u);
    auto bad = DockItem::tiles({}, metas, area);
    EXPECT_FALSE(bad);
}

TEST_F(Tree, ContainerEventsReachTheAreaAfterTheUpdate) {
    auto g = build(Axis::horizontal, {{"A"}})[0];
    const int before = layout_changes;
    g->add_panel(test_panel("B"));
    // The group has already changed, but the area reports it only once the update is over.
    EXPECT_EQ(layout_changes, before);
    settle();
    EXPECT_GT(layout_changes, before);
}

TEST_F(Tree, TheLayoutChangesOfOneUpdateAreAnsweredOnce) {
    // However many containers raised a change in one update, the area
    // answers once after it; changes of separate updates are answered each.
    struct Case {
        int changes_per_update;
        int updates;
    };
    // Covers a single change, twelve changes spread over three groups in one update, and three
    // changes in each of four updates.
    for (const Case c : {Case{1, 1}, Case{12, 1}, Case{3, 4}}) {
        auto groups = build(Axis::horizontal, {{"A"}, {"B"}, {"C"}});
        for (int u = 0; u < c.updates; ++u) {
            // Taken anew for each update, so that every update must add exactly one, whatever the
            // earlier ones added.
            const int before = layout_changes;
            for (int i = 0; i < c.changes_per_update; ++i)
                groups[std::size_t(i) % groups.size()]->add_panel(
                    test_panel("n" + std::to_string(u) + "-" + std::to_string(i)));
            EXPECT_EQ(layout_changes, before);
            settle();
            EXPECT_EQ(layout_changes, before + 1) << c.changes_per_update << " x " << c.updates;
        }
    }
}

// ---- carrying a panel

struct Carry : Tree {
    void SetUp() override {
        Tree::SetUp();
        // No window lays the area out, so it gets its size here. Whether a release falls into an
        // edge band is worked out from this 1000 by 800.
        area->set_bounds({0, 0, 1000, 800});
    }
    void carry(const std::shared_ptr<TabPanel>& from, MouseButton button = MouseButton::middle) {
        // Picks up the first tab of the group, with the pointer starting in the middle of the
        // area, well away from every edge.
        area->begin_middle_drag({from->panels()[0], from, {500, 400}, button});
    }
};

TEST_F(Carry, ReleasedInTheMiddleChangesNothing) {
    auto groups = build(Axis::vertical, {{"A", "B"}, {"C"}});
    const auto before = test::text_of(dock_area_dump(*area).center);
    carry(groups[0]);
    // The point lies in no edge band, and no group has content bounds here, so there is nothing to
    // drop onto. The carry still has to end.
    area->carry_release({500, 400}, MouseButton::middle);
    EXPECT_FALSE(area->middle_drag());
    EXPECT_EQ(test::text_of(dock_area_dump(*area).center), before);
}

TEST_F(Carry, BandsMakeANewRowOnlyInAVerticalCentre) {
    auto side = build(Axis::horizontal, {{"A", "B"}, {"C"}});
    const auto before = test::text_of(dock_area_dump(*area).center);
    carry(side[0]);
    // This point is 5 below the top edge. In a horizontal centre it makes no new row: the carry
    // ends and the layout stays as it was.
    area->carry_release({500, 5}, MouseButton::middle);
    EXPECT_FALSE(area->middle_drag());
    EXPECT_EQ(test::text_of(dock_area_dump(*area).center), before);

    auto rows = build(Axis::vertical, {{"A", "B"}, {"C"}});
    carry(rows[0]);
    // The mirror case at the bottom, 5 above the edge at 800. The carried A becomes a row of its
    // own after the two existing ones.
    area->carry_release({500, 795}, MouseButton::middle);
    settle();
    ASSERT_EQ(root()->stack_panel_children().size(), 3u);
    auto last = std::dynamic_pointer_cast<TabPanel>(root()->stack_panel_children()[2]);
    EXPECT_EQ(test::labels(*last), (std::vector<std::string>{"A"}));
    EXPECT_EQ(test::labels(*rows[0]), (std::vector<std::string>{"B"}));
}

TEST_F(Carry, OtherButtonsAndButtonlessMoves) {
    auto groups = build(Axis::vertical, {{"A", "B"}});
    carry(groups[0]);
    // Only the button that began the carry can end it. A left release is ignored, and so is an
    // attempt to take the carried panel with the left button.
    area->carry_release({500, 795}, MouseButton::left);
    EXPECT_TRUE(area->middle_drag());
    EXPECT_FALSE(area->take_middle_drag(MouseButton::left));
    area->carry_move({10, 10}, MouseButton::middle);
    EXPECT_EQ(area->middle_drag()->position, (Point{10, 10}));
    // A move with no button held means the release went unnoticed, for instance outside the
    // window, so the carry is dropped instead of sticking to the pointer.
    area->carry_move({12, 12}, std::nullopt);
    EXPECT_FALSE(area->middle_drag());
}

TEST_F(Carry, ReleasedOverAnotherGroupsContentMovesThePanelThere) {
    auto groups = build(Axis::horizontal, {{"A", "B"}, {"C"}});
    groups[1]->set_content_bounds({500, 30, 500, 770});
    carry(groups[0]);
    // The content covers x from 500 to 1000 and y from 30 to 800, so this point is near its centre
    // and the panel joins the tabs instead of splitting the group. The group takes the panel from
    // the area, which ends the carry.
    groups[1]->on_middle_drop({750, 400}, MouseButton::middle);
    settle();
    EXPECT_EQ(test::labels(*groups[1]), (std::vector<std::string>{"C", "A"}));
    EXPECT_FALSE(area->middle_drag());
}

// ---- side docks

TEST_F(Tree, SideDocksClampTheirSizeAndToggle) {
    area->set_bounds({0, 0, 1000, 600});
    auto left = Dock::create(core::DockPlacement::left, DockItem::tabs({test_panel("L")}, area),
                             200, true, area);
    auto right = Dock::create(core::DockPlacement::right, DockItem::tabs({test_panel("R")}, area),
                              300, true, area);
    auto bottom = Dock::create(core::DockPlacement::bottom, DockItem::tabs({test_panel("B")}, area),
                               150, true, area);
    area->set_dock(core::DockPlacement::left, left);
    area->set_dock(core::DockPlacement::right, right);
    area->set_dock(core::DockPlacement::bottom, bottom);

    left->resize({2000, 10});
    // A resize counts only while the dock is marked as being resized, so the size stays at 200.
    EXPECT_EQ(left->size(), 200);  // not resizing
    left->set_resizing(true);
    left->resize({2000, 10});
    // The pointer is far beyond the area, so the limit applies: the full width less a reserve of
    // 40 and less the 300 of the open right dock, which is 660.
    EXPECT_EQ(left->size(), 1000 - 40 - 300);
    // A closed dock takes no width, so the left dock may now grow to 1000 - 40 = 960.
    right->toggle_open();
    left->resize({2000, 10});
    EXPECT_EQ(left->size(), 960);
    bottom->set_resizing(true);
    bottom->resize({0, -100});
    // The bottom dock grows upwards. A pointer above the area asks for more than the full height
    // of 600 and is held to 600 - 40 = 560.
    EXPECT_EQ(bottom->size(), 560);
    bottom->resize({0, 900});
    // A pointer below the area would give a negative height, so the dock stops at its minimum of
    // 40.
    EXPECT_EQ(bottom->size(), 40);
    bottom->toggle_open();
    // A closed bottom dock still takes up a strip of fixed height. The dock's own size is kept
    // meanwhile, and so reopening brings back 40.
    EXPECT_EQ(bottom->extent(), kClosedBottomDock);
    bottom->toggle_open();
    EXPECT_EQ(bottom->extent(), 40);
    settle();
    // The right dock was closed above, and its tab group has been collapsed along with it.
    EXPECT_TRUE(right->panel().as_tabs()->view->collapsed());
    const auto state = dock_area_dump(*area);
    ASSERT_TRUE(state.bottom_dock);
    EXPECT_EQ(state.bottom_dock->placement, core::DockPlacement::bottom);
    EXPECT_EQ(state.bottom_dock->size, 40);
}

// ---- registry, placeholder, watch, Tab key

TEST_F(Tree, UnknownAndMiscasedKindsBecomePlaceholdersThatKeepTheirRecord) {
    auto record = test::leaf("x", "Test");
    record.children.push_back(test::leaf("child"));
    // Only "test" is registered and kinds are matched with exact case, so "Test" counts as
    // unknown.
    auto panel = build_registered_panel("Test", area, record, record.info);
    EXPECT_EQ(panel->panel_name(), "InvalidPanel");
    // The placeholder dumps the stored record unchanged, children included. Without this, saving a
    // layout with an unknown panel would lose that panel's data.
    EXPECT_EQ(test::text_of(panel->dump_state()), test::text_of(record));
    auto* invalid = dynamic_cast<InvalidPanel*>(panel.get());
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->notice().toStdString(),
              "The `Test` panel type is not registered in PanelRegistry.");

    area->set_center(DockItem::tabs({panel}, area));
    // The search goes by the name the panel itself reports, so the placeholder is not found under
    // the kind it stands in for.
    EXPECT_TRUE(area->find_panel("InvalidPanel"));
    EXPECT_FALSE(area->find_panel("Test"));
}

TEST_F(Tree, ASecondRegistrationReplacesTheFirst) {
    register_panel("probe", [](auto&&...) { return test_panel("first"); });
    register_panel("probe", [](auto&&...) { return test_panel("second"); });
    auto record = test::leaf("", "probe");
    EXPECT_EQ(build_registered_panel("probe", area, record, record.info)->panel_title(), "second");
}

TEST_F(Tree, EachPanelIsBuiltForTheWindowOfItsOwnArea) {
    // Declared before the areas that refer to them, so that they are destroyed after them.
    panel_api::TabHosts hosts_one, hosts_two;
    panel_api::PanelContext one, two;
    one.tab_hosts = &hosts_one;
    two.tab_hosts = &hosts_two;
    auto first = DockArea::create("zyv", 1, one, 1);
    auto second = DockArea::create("zyv", 1, two, 2);
    std::map<std::uint64_t, panel_api::TabHosts*> built_for;
    // One registration (the last window's), used by both windows.
    register_panel("probe", [&](const std::weak_ptr<DockArea>& a, auto&&...) {
        auto p = test_panel("probe");
        // The builder learns its window only through the area it is handed. Noting the hosts by
        // panel id lets the checks below match each panel to the area it was found in.
        built_for[p->panel_id()] = a.lock()->context().tab_hosts.data();
        return p;
    });
    auto record = test::stack(0, {500}, {test::leaf("", "probe")});
    ASSERT_TRUE(restore_dock_center(
        *first, core::to_pretty(core::dock::DockAreaState{1, record, {}, {}, {}}).value()));
    ASSERT_TRUE(restore_dock_center(
        *second, core::to_pretty(core::dock::DockAreaState{1, record, {}, {}, {}}).value()));
    // The registered name is "probe", but the builder returns a panel of kind "test", and that is
    // the name the search knows.
    auto in_first = first->find_panel("test");
    auto in_second = second->find_panel("test");
    ASSERT_TRUE(in_first && in_second);
    EXPECT_EQ(built_for[in_first->second->panel_id()], &hosts_one);
    EXPECT_EQ(built_for[in_second->second->panel_id()], &hosts_two);
    // Two areas were restored with one registration, yet the first window has a single live entry,
    // so building for the second did not add to it.
    EXPECT_EQ(hosts_one.live().size(), 1u);
}

TEST(PanelWatch, OnlyTabFactChangesRedrawTheOwner) {
    auto panel = test_panel("A");
    int redraws = 0;
    auto watch = panel->watch([&] { ++redraws; });
    Q_EMIT panel->changed();
    // The bare signal carries no news. The watch calls back only when a fact shown on the tab,
    // such as title, lock or visibility, has really changed.
    EXPECT_EQ(redraws, 0);
    panel->set_title("Renamed");
    EXPECT_EQ(redraws, 1);
    panel->set_locked(true);
    panel->set_visible(false);
    // Locking and hiding are two separate changes and each redraws once, at once and without
    // settle(): 1 + 2 = 3.
    EXPECT_EQ(redraws, 3);
    // Replacing the handle with an empty one ends the watch, so the last title change goes
    // unheard.
    watch = {};
    panel->set_title("Again");
    EXPECT_EQ(redraws, 3);
}

TEST(TabKey, TheFirstTabPressTurnsTheFlagOn) {
    init_dock();
    // The flag is shared by the whole process, so each test clears it before looking and again
    // when done.
    set_tab_key_seen(false);
    // A plain object with no key handling of its own: the flag can only be set by something that
    // watches events on their way to any target.
    QObject target;
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &space);
    EXPECT_FALSE(tab_key_seen());
    // Qt reports Shift+Tab as its own key, Key_Backtab, so a check for Key_Tab alone would miss
    // it.
    QKeyEvent shift_tab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&target, &shift_tab);
    EXPECT_TRUE(tab_key_seen());
    set_tab_key_seen(false);
}

// Ctrl+Tab is bound (next tab): the key dispatcher, installed after the dock
// and so asked first, takes it, and the press still counts.
TEST(TabKey, ATabTheKeyDispatcherTakesStillCounts) {
    init_dock();
    struct TakeEveryKey final : panel_kit::WindowKeyHooks {
        int taken = 0;
        // Returning true claims the key, so it goes no further, and the counter records that the
        // hook was really asked.
        bool capture_key(const panel_kit::KeyInput&) override { return ++taken, true; }
    } hooks;
    QWindow window;
    auto& dispatcher = panel_kit::KeyDispatcher::instance();
    dispatcher.set_hooks(&window, &hooks);
    // With Ctrl held, the Shift variant is sent as Key_Tab and not as Key_Backtab, and it has to
    // count as well.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        set_tab_key_seen(false);
        QKeyEvent ctrl_tab(QEvent::KeyPress, Qt::Key_Tab, mods);
        QCoreApplication::sendEvent(&window, &ctrl_tab);
        EXPECT_TRUE(tab_key_seen()) << mods.toInt();
    }
    // Both presses were taken by the hook, so the flag was not set merely because the dispatcher
    // let them through.
    EXPECT_EQ(hooks.taken, 2);
    // The dispatcher outlives this test, while the window and the hooks are locals. They have to
    // be unhooked before they go, or it would keep pointers to dead objects.
    dispatcher.set_hooks(&window, nullptr);
    set_tab_key_seen(false);
}

}  // namespace
}  // namespace zyv::dock
