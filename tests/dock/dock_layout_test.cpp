// The layout pass and the pointer handling over it, without drawing: the
// rectangles of splits, groups and tiles, seam drags, tab drags onto other
// groups, the carry of a panel and its highlights.
#include <gtest/gtest.h>

#include <cmath>

#include "dock/cover.h"
#include "dock/dock_actions.h"
#include "dock/dock_flags.h"
#include "dock/layout/dock_layout.h"
#include "dock/layout/dock_pointer.h"
#include "dock/layout/flex.h"
#include "dock/tree/side_dock.h"
#include "dock_test_support.h"
#include "panel_api/menu/window_entries.h"

namespace zyv::dock {
namespace {

using test::leaf;
using test::settle;
using test::stack;
using test::tabs;
using test::TestPanel;

// Adding up areas would not be enough, because parts may overlap or stick out. In the fourth case
// the parts span x from -10 to 60 and from 50 to 110, which covers 0 to 100 with ten pixels
// counted twice.
TEST(Cover, RectanglesCoverAnAreaOnlyWithoutAGapBetweenThem) {
    const Rect area{0, 0, 100, 60};
    struct Case {
        const char* name;
        std::vector<Rect> parts;
        bool covered;
    };
    const std::vector<Case> cases = {
        {"groups tiling it", {{0, 0, 40, 60}, {40, 0, 60, 30}, {40, 30, 60, 30}}, true},
        {"a one-pixel seam between two", {{0, 0, 40, 60}, {41, 0, 59, 60}}, false},
        {"a corner left open", {{0, 0, 100, 30}, {0, 30, 50, 30}}, false},
        {"overlapping and sticking out", {{-10, -10, 70, 90}, {50, 0, 60, 60}}, true},
        {"one part over it all", {{-1, -1, 200, 200}}, true},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(covers(c.parts, area), c.covered) << c.name;
    // An area without width has nothing to cover, so even an empty list covers it.
    EXPECT_TRUE(covers({}, Rect{10, 10, 0, 5}));
}

// Each entry is basis, minimum, maximum. Growing: bases 100 and 100 in 500 leave 300 spare, 150
// each; the first stops at its maximum of 150 and the second takes the remaining 350. Shrinking:
// bases 300 and 100 in 200 would give 150 and 50 by basis; the second is held at its minimum of
// 90, so the first falls to 110.
TEST(Flex, SharesRoomAndOverflowWithinEachRange) {
    // Two children asking for the whole length share it equally.
    EXPECT_EQ(resolve_flex({{1000, 40, kNoLimit}, {1000, 40, kNoLimit}}, 1000),
              (std::vector<float>{500, 500}));
    // Growing stops at a maximum; the rest goes to the other child.
    EXPECT_EQ(resolve_flex({{100, 40, 150}, {100, 40, kNoLimit}}, 500),
              (std::vector<float>{150, 350}));
    // Shrinking goes by basis, and stops at a minimum.
    EXPECT_EQ(resolve_flex({{300, 40, kNoLimit}, {100, 90, kNoLimit}}, 200),
              (std::vector<float>{110, 90}));
    // Minimums that do not fit overflow.
    EXPECT_EQ(resolve_flex({{10, 100, kNoLimit}, {10, 100, kNoLimit}}, 150),
              (std::vector<float>{100, 100}));
}

// Drives the pointer code as the window would, with frame as a snapshot of the last layout pass.
// Any change to the tree, the bounds or the flags needs a new layout_dock call before frame is
// read again.
struct Layout : ::testing::Test {
    void SetUp() override {
        test::register_test_kinds();
        area = DockArea::create("zyv", 1);
        pointer = std::make_unique<DockPointer>(area);
        // During a drag the pointer code asks for a new layout through this callback; without it
        // the checks between two moves would read the old rectangles.
        pointer->on_relayout = [this] { frame = layout_dock(*area, bounds); };
    }
    // A failed assertion leaves only this helper and not the calling test, which then goes on with
    // the frame it had.
    void restore(const core::dock::PanelState& center) {
        ASSERT_TRUE(restore_dock_center(
            *area, core::to_pretty(core::dock::DockAreaState{1, center, {}, {}, {}}).value()));
        settle();
        frame = layout_dock(*area, bounds);
    }
    // Requires the centre to be a split; a centre of free tiles has to be reached through
    // as_tiles.
    std::shared_ptr<StackPanel> root() const { return area->center().as_split()->view; }
    // The index counts hidden children too. The result is null if the child at that place is a
    // nested split.
    std::shared_ptr<TabPanel> group_at(std::size_t i) const {
        return std::dynamic_pointer_cast<TabPanel>(root()->stack_panel_children()[i]);
    }
    // The group must have been laid out, since the pointer is not checked. The reference points
    // into frame, so fetch it again after each new layout.
    const GroupFrame& frame_of(const std::shared_ptr<TabPanel>& g) const {
        return *frame.group_frame(*g);
    }
    // A hit as the drawing reports it: tab bars resolved to a tab index.
    Hit hit_at(Point p, std::optional<std::size_t> tab = std::nullopt, bool empty = false) const {
        // The frame knows a tab bar only as a whole, so the test says which tab is meant. Outside
        // a bar the tab and empty arguments have no effect, and when both are given the tab wins.
        Hit hit = DockPointer::hit_test(frame, p);
        if (hit.element == Element::tab_bar) {
            if (tab) {
                hit.element = Element::tab;
                hit.index = *tab;
            } else if (empty) {
                hit.element = Element::tab_bar_empty;
            }
        }
        return hit;
    }
    // Does not lay out again by itself; the frame changes here only if the pointer code calls
    // on_relayout.
    void press(Point p, MouseButton b = MouseButton::left, bool alt = false,
               std::optional<std::size_t> tab = std::nullopt) {
        pointer->press(frame, hit_at(p, tab), b, alt, p);
    }
    // The first flag of held is the left button and the second the middle one. A drag continues
    // only while its button is reported as held, so middle drags must pass their own flags.
    void move(Point p, Buttons held = {true, false, false}, std::optional<std::size_t> tab = {},
              bool empty = false) {
        pointer->move(frame, hit_at(p, tab, empty), held, p);
    }
    // A drop can rebuild the tree, so the changes are settled before the new layout is taken.
    void release(Point p, MouseButton b = MouseButton::left, std::optional<std::size_t> tab = {},
                 bool empty = false) {
        pointer->release(frame, hit_at(p, tab, empty), b, p);
        settle();
        frame = layout_dock(*area, bounds);
    }
    std::string center_text() const { return test::text_of(dock_area_dump(*area).center); }
    // The short form is the axis letter followed by size:[labels] for each child, as in H(500:[a]
    // 500:[b]).
    std::string center_shape() const { return test::shape(dock_area_dump(*area).center); }

    Rect bounds{0, 0, 1000, 600};
    std::shared_ptr<DockArea> area;
    std::unique_ptr<DockPointer> pointer;
    DockFrame frame;
};

TEST_F(Layout, SplitsShareTheirLengthAndKeepTheStoredProportions) {
    restore(stack(0, {300, 700}, {tabs({leaf("a")}), tabs({leaf("b")})}));
    // Doubling the width scales both children in their stored proportion: 300 and 700 of 1000
    // become 600 and 1400 of 2000.
    bounds = {0, 0, 2000, 600};
    frame = layout_dock(*area, bounds);
    EXPECT_FLOAT_EQ(frame_of(group_at(0)).root.width, 600);
    EXPECT_FLOAT_EQ(frame_of(group_at(1)).root.x, 600);
    EXPECT_FLOAT_EQ(frame_of(group_at(1)).root.width, 1400);
    // The dump keeps what was asked for, not what the window gave.
    EXPECT_EQ(std::get<core::dock::StackInfo>(root()->dump_state().info).sizes,
              (std::vector<float>{300, 700}));
    ASSERT_EQ(frame.seams.size(), 1u);
    EXPECT_EQ(frame.seams[0].line, (Rect{600, 0, 1, 600}));
    EXPECT_EQ(frame.seams[0].grab, (Rect{596, 0, 9, 600}));
}

// A seam's grab strip is the pixel the seam is drawn on and four on each
// side: nine pixels, whichever way the split runs and also where the seam
// falls between pixels (drawn on the pixel whose centre it covers).
TEST_F(Layout, TheSeamsGrabStripIsNinePixelsWide) {
    // Sizes 1 and 2 share 1000 as 333.3 and 666.7, which puts the seam between two pixels; 300 and
    // 700 put it on a whole one.
    for (const std::uint64_t axis : {0u, 1u})
        for (const std::vector<float>& sizes : {std::vector<float>{300, 700}, {1, 2}}) {
            SCOPED_TRACE(testing::Message() << axis << " " << sizes[0]);
            // A square area lets the same positions serve both axes.
            bounds = {0, 0, 1000, 1000};  // the seam at 300, or at 333.3
            restore(stack(axis, sizes, {tabs({leaf("a")}), tabs({leaf("b")})}));
            ASSERT_EQ(frame.seams.size(), 1u);
            const float seam = axis == 0 ? frame.seams[0].line.x : frame.seams[0].line.y;
            // The offsets are counted from the pixel the seam is drawn on: 333.3 is drawn at 333,
            // so the grabbed pixels are 329 to 337.
            const float drawn = std::round(seam);
            std::vector<float> grabbed;
            // Probes eight pixels to each side, well beyond the strip, so one that is too wide is
            // noticed as well as one that is too narrow.
            for (float at = drawn - 8; at <= drawn + 8; ++at) {
                const Point p = axis == 0 ? Point{at, 100} : Point{100, at};
                if (hit_at(p).element == Element::seam) grabbed.push_back(at - drawn);
            }
            EXPECT_EQ(grabbed, (std::vector<float>{-4, -3, -2, -1, 0, 1, 2, 3, 4})) << seam;
        }
}

TEST_F(Layout, AHiddenChildTakesNoRoomAndHasNoSeam) {
    restore(stack(0, {300, 300, 400},
                  {tabs({leaf("a")}), tabs({leaf("b", "test", true)}), tabs({leaf("c")})}));
    EXPECT_EQ(frame.groups.size(), 2u);
    ASSERT_EQ(frame.seams.size(), 1u);
    EXPECT_EQ(frame.seams[0].index, 1u);  // before the third child
    EXPECT_FLOAT_EQ(frame_of(group_at(0)).root.width + frame_of(group_at(2)).root.width, 1000);
    // The hidden child keeps its slot in the split's state; only the layout passes over it.
    EXPECT_EQ(root()->state().slots().size(), 3u);
}

TEST_F(Layout, HeadersFollowTheNumberOfShownPanels) {
    // The first group holds three panels but shows one, which tells a count of shown panels from a
    // count of all.
    restore(stack(1, {300, 300},
                  {tabs({leaf("one"), leaf("h1", "test", true), leaf("h2", "test", true)}),
                   tabs({leaf("x"), leaf("y")})}));
    const auto& single = frame_of(group_at(0));
    EXPECT_EQ(single.header, HeaderKind::none);
    EXPECT_EQ(single.content, single.root);
    const auto& pair = frame_of(group_at(1));
    EXPECT_EQ(pair.header, HeaderKind::tab_bar);
    // The tab bar takes 30 px off the top, and the content starts below it.
    EXPECT_FLOAT_EQ(pair.content.y, pair.root.y + 30);
    EXPECT_FLOAT_EQ(pair.active_rect.y, pair.content.y + 8);  // two panels: padded
    EXPECT_TRUE(pair.menu_button);
    EXPECT_FALSE(pair.zoom_in_button);  // zoom from the menu only
    // The layout pass also stores the content rectangle on the group itself.
    EXPECT_EQ(group_at(1)->content_bounds(), pair.content);

    // With a second shown panel the group gets a tab bar, but only in the next layout.
    std::static_pointer_cast<TestPanel>(group_at(0)->panels()[1])->set_visible(true);
    frame = layout_dock(*area, bounds);
    EXPECT_EQ(frame_of(group_at(0)).header, HeaderKind::tab_bar);
    // Forced bars stay even when the group is back to a single shown panel, the case that had no
    // header above.
    area->set_force_tab_bars(true);
    std::static_pointer_cast<TestPanel>(group_at(0)->panels()[1])->set_visible(false);
    frame = layout_dock(*area, bounds);
    EXPECT_EQ(frame_of(group_at(0)).header, HeaderKind::tab_bar);
}

TEST_F(Layout, AGroupCarryingADockToggleShowsATitleBar) {
    restore(stack(0, {1000}, {tabs({leaf("a")})}));
    // The dock is created closed, so its stored length of 150 must not be used by the layout.
    area->set_dock(core::DockPlacement::bottom,
                   Dock::create(core::DockPlacement::bottom,
                                DockItem::tabs({test::test_panel("d")}, area), 150, false, area));
    // The toggles are assigned to groups here; the header kind and the toggles list in the next
    // frame depend on it.
    area->recompute_toggle_buttons();
    frame = layout_dock(*area, bounds);
    const GroupFrame* top = frame.group_frame(*group_at(0));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->header, HeaderKind::none);  // the bottom toggle goes to the dock's own group
    auto bottom_group = area->dock(core::DockPlacement::bottom)->panel().as_tabs()->view;
    const GroupFrame* strip = frame.group_frame(*bottom_group);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->header, HeaderKind::title_bar);
    ASSERT_EQ(strip->toggles.size(), 1u);
    EXPECT_FALSE(strip->toggles[0].dock_open);
    // A closed bottom dock still keeps a strip for its title bar, and the centre gets the rest of
    // the 600 px.
    EXPECT_FLOAT_EQ(strip->root.height, kClosedBottomDock);
    EXPECT_FLOAT_EQ(top->root.height, 600 - kClosedBottomDock);
}

TEST_F(Layout, AZoomedGroupFillsTheAreaWithAZoomOutButton) {
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}), tabs({leaf("c")})}));
    // Zooming acts on the last used group, so that has to be set before the toggle.
    area->set_last_tab_group(group_at(0));
    area->toggle_zoom();
    settle();
    frame = layout_dock(*area, bounds);
    // The other group gets no frame at all while one is zoomed, and with it the seam goes too.
    ASSERT_EQ(frame.groups.size(), 1u);
    EXPECT_EQ(frame.groups[0].root, bounds);
    EXPECT_TRUE(frame.groups[0].zoom_out_button);
    EXPECT_TRUE(frame.seams.empty());
}

TEST_F(Layout, TilesSitAtTheirBoundsWithHandlesOnlyWhenResizable) {
    core::dock::PanelState center{
        "Tiles",
        {tabs({leaf("t1")}), tabs({leaf("t2")})},
        core::dock::TilesInfo{{{{{10, 20}, {300, 200}}, 1}, {{{400, 50}, {200, 150}}, 0}}}};
    ASSERT_TRUE(restore_dock_center(
        *area, core::to_pretty(core::dock::DockAreaState{1, center, {}, {}, {}}).value()));
    frame = layout_dock(*area, bounds);
    ASSERT_EQ(frame.tiles.size(), 2u);
    // Paint order by z: the second tile first.
    EXPECT_EQ(frame.tiles[0].frame, (Rect{400, 50, 201, 151}));
    // A tile's frame is one pixel larger than its stored bounds each way: 300 by 200 becomes 301
    // by 201.
    EXPECT_EQ(frame.tiles[1].frame, (Rect{10, 20, 301, 201}));
    EXPECT_EQ(frame.tiles[1].drag_bar, (Rect{10, 20, 301, 30}));
    ASSERT_TRUE(frame.tiles[1].handles);
    // Handle 4 sits at the bottom right corner and reaches 4 px beyond the frame: 10 + 301 + 4 -
    // 12 = 303 across and 20 + 201 + 4 - 12 = 213 down.
    EXPECT_EQ((*frame.tiles[1].handles)[4], (Rect{10 + 301 + 4 - 12, 20 + 201 + 4 - 12, 12, 12}));
    core::set_resize_lock(true);
    // The lock counts only outside design mode, so both flags have to be set for the handles to
    // go.
    core::set_design_mode(false);
    frame = layout_dock(*area, bounds);
    EXPECT_FALSE(frame.tiles[0].handles);
    // Both flags are process-wide; they are put back for the drag below and for later tests.
    core::set_design_mode(true);
    core::set_resize_lock(false);

    // A press on a tile's content raises it: last in the list.
    const auto first = area->center().as_tiles()->view->tiles().front().id;
    // The point is below the first tile's 30 px bar, which ends at y 50, and left of the second
    // tile, which starts at x 400, so it can only hit the first tile's content.
    press({100, 150});
    release({100, 150});
    EXPECT_EQ(area->center().as_tiles()->view->tiles().back().id, first);

    // Dragging the bar moves the tile and snaps it to the grid on release.
    const Point start{100, 30};
    press(start);
    // The tile started at 10, 20, so the raw position is now 61, 53; the grid applies only once
    // the button is released.
    move({start.x + 51, start.y + 33});
    release({start.x + 51, start.y + 33});
    const auto& moved = area->center().as_tiles()->view->tiles().back();
    EXPECT_EQ(moved.bounds.x, 60);  // 61 rounds to the 4 px grid
    EXPECT_EQ(moved.bounds.y, 52);  // 53 too
}

TEST_F(Layout, DraggingASeamResizesWithinTheMinimumsAndSavesOnce) {
    restore(stack(0, {500, 500}, {tabs({leaf("a")}), tabs({leaf("b")})}));
    int saves = 0;
    // Connected after the restore, so that only signals from the drag are counted.
    QObject::connect(area.get(), &DockArea::layout_changed, [&] { ++saves; });
    press({500, 300});
    EXPECT_TRUE(pointer->grabbing());
    move({700, 300});
    // The pointer goes past the limit and the seam stops at 1000 - 40 = 960.
    move({990, 300});
    EXPECT_FLOAT_EQ(frame_of(group_at(0)).root.width, 960);  // b keeps 40
    // The seam follows the pointer's position and does not add up movements, so coming back from
    // beyond the limit puts it at 650 at once.
    move({650, 300});
    EXPECT_FLOAT_EQ(frame_of(group_at(1)).root.width, 350);
    EXPECT_EQ(saves, 0);
    release({2000, 2000});  // outside every panel: the drag still ends
    EXPECT_FALSE(pointer->grabbing());
    EXPECT_EQ(saves, 1);
    // A drag rewrites the stored sizes, whereas a change of the window's size leaves them alone.
    EXPECT_EQ(std::get<core::dock::StackInfo>(root()->dump_state().info).sizes,
              (std::vector<float>{650, 350}));
}

TEST_F(Layout, LockedSeamsAreDrawnButNotTaken) {
    restore(stack(0, {500, 500}, {tabs({leaf("a")}), tabs({leaf("b")})}));
    core::set_resize_lock(true);
    core::set_design_mode(false);
    frame = layout_dock(*area, bounds);
    EXPECT_TRUE(frame.seams[0].shown);
    // False tells the caller that the press was not used, so it can be handled elsewhere.
    EXPECT_FALSE(pointer->press(frame, hit_at({500, 300}), MouseButton::left, false, {500, 300}));
    // Design mode lifts the lock although the lock flag is still set.
    core::set_design_mode(true);
    frame = layout_dock(*area, bounds);
    EXPECT_TRUE(pointer->press(frame, hit_at({500, 300}), MouseButton::left, false, {500, 300}));
    core::set_resize_lock(false);
}

TEST_F(Layout, ATabDraggedOntoAnotherGroupsRightHalfSplitsIt) {
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}, 0), tabs({leaf("c")})}));
    press({60, 10}, MouseButton::left, false, 1);  // tab b
    move({63, 10}, {true, false, false}, 1);       // not yet a drag
    EXPECT_FALSE(pointer->tab_drag());
    // The second group spans 500 to 1000, so 900 lies in its right half, and the preview covers
    // 750 to 1000. The group shows one panel and has no header, so the zone starts at the top.
    move({900, 300});
    ASSERT_TRUE(pointer->tab_drag());
    EXPECT_EQ(group_at(1)->will_split_placement(), Placement::Right);
    const DropOverlay shown = pointer->overlay(frame, {0, 0, 1000, 600});
    ASSERT_TRUE(shown.zone);
    EXPECT_EQ(*shown.zone, (Rect{750, 0, 250, 600}));
    move({520, 300});
    EXPECT_EQ(group_at(1)->will_split_placement(), Placement::Left);
    move({750, 300});  // the centre: into the group
    EXPECT_EQ(group_at(1)->will_split_placement(), std::nullopt);
    EXPECT_EQ(*pointer->overlay(frame, {0, 0, 1000, 600}).zone, frame_of(group_at(1)).content);
    move({900, 300});
    // The root already runs horizontally, so b becomes a third child of it instead of opening a
    // nested split.
    release({900, 300});
    // The new group takes the half its preview showed; the other group keeps its length.
    EXPECT_EQ(center_shape(), "H(500:[a] 250:[c] 250:[b])");
}

TEST_F(Layout, ADropAcrossASoleGroupsSplitHalvesItAsThePreviewShowed) {
    // The group's split turns from vertical to horizontal: the halves are
    // measured along the new axis, not the old one.
    restore(stack(1, {600}, {tabs({leaf("a"), leaf("b")}, 0)}));
    press({60, 10}, MouseButton::left, false, 1);
    move({900, 300});
    ASSERT_EQ(group_at(0)->will_split_placement(), Placement::Right);
    // Two panels mean a 30 px tab bar, so the zone starts at y 30 and is 570 high; its width is
    // half of the 1000 px area.
    EXPECT_EQ(*pointer->overlay(frame, bounds).zone, (Rect{500, 30, 500, 570}));
    release({900, 300});
    EXPECT_EQ(center_shape(), "H(500:[a] 500:[b])");
    EXPECT_FLOAT_EQ(frame_of(group_at(1)).root.x, 500);
}

TEST_F(Layout, ATabDroppedOnATabOrTheEmptyEndOfAnotherBar) {
    restore(stack(0, {500, 500},
                  {tabs({leaf("a"), leaf("b"), leaf("e")}), tabs({leaf("c"), leaf("d")})}));
    press({20, 10}, MouseButton::left, false, 0);
    // The drop is on tab 1 of the other bar, so a goes in before d.
    move({600, 10}, {true, false, false}, 1);
    release({600, 10}, MouseButton::left, 1);
    EXPECT_EQ(test::labels(*group_at(1)), (std::vector<std::string>{"c", "a", "d"}));
    // Indexes shift once a has left: b is now the first tab.
    press({20, 10}, MouseButton::left, false, 0);  // b now
    move({900, 10}, {true, false, false}, std::nullopt, true);
    EXPECT_EQ(pointer->overlay(frame, {0, 0, 1000, 600}).empty_space_group, group_at(1));
    release({900, 10}, MouseButton::left, std::nullopt, true);
    // Appended without becoming active.
    EXPECT_EQ(test::labels(*group_at(1)), (std::vector<std::string>{"c", "a", "d", "b"}));
    // The drop on a tab made a active; the drop on the empty end leaves that as it is.
    EXPECT_EQ(group_at(1)->active_panel()->panel_title(), "a");
    EXPECT_EQ(test::labels(*group_at(0)), (std::vector<std::string>{"e"}));
}

TEST_F(Layout, AMiddleDragCarriesAPanelIntoTheBottomBand) {
    restore(stack(1, {300, 300}, {tabs({leaf("a"), leaf("b")}), tabs({leaf("c")})}));
    // Pressed on the content, not on a tab, so the carry takes the group's active panel, which is
    // a.
    press({500, 200}, MouseButton::middle);
    move({501, 201}, {false, true, false});  // within 2 px
    EXPECT_FALSE(area->middle_drag());
    move({503, 200}, {false, true, false});
    ASSERT_TRUE(area->middle_drag());
    EXPECT_TRUE(pointer->grabbing());
    move({500, 590}, {false, true, false});
    const DropOverlay shown = pointer->overlay(frame, {0, 0, 1000, 600});
    ASSERT_TRUE(shown.band);
    // The band is the lowest 150 px across the whole width, from y 450 to 600.
    EXPECT_EQ(*shown.band, (Rect{0, 450, 1000, 150}));
    // The preview hangs 8 px right of and below the pointer.
    EXPECT_EQ(*shown.preview, (Point{508, 598}));
    EXPECT_FALSE(shown.zone);  // in a band no group takes it
    release({500, 590}, MouseButton::middle);
    EXPECT_FALSE(area->middle_drag());
    // The dropped panel becomes a third row, and the 600 px are shared equally among the three.
    EXPECT_EQ(center_shape(), "V(200:[b] 200:[c] 200:[a])");
}

TEST_F(Layout, ACarryShowsTheZoneOfTheGroupUnderItAndEndsOnThatGroup) {
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}), tabs({leaf("c")})}));
    press({200, 300}, MouseButton::middle);
    move({620, 300}, {false, true, false});
    ASSERT_TRUE(area->middle_drag());
    const DropOverlay over = pointer->overlay(frame, {0, 0, 1000, 600});
    EXPECT_EQ(over.group, group_at(1));
    EXPECT_EQ(*over.zone, (Rect{500, 0, 250, 600}));  // the left half
    // The same pointer position is asked about with an area only 600 wide, so x 620 now counts as
    // outside.
    EXPECT_TRUE(pointer->overlay(frame, {0, 0, 600, 600}).outside_border);
    release({620, 300}, MouseButton::middle);
    EXPECT_EQ(center_shape(), "H(500:[b] 250:[a] 250:[c])");  // the half it showed
}

TEST_F(Layout, AltPressMovesTheOnlyPanelOfALayout) {
    restore(stack(1, {600}, {tabs({leaf("only")})}));
    // The only panel of a layout cannot be dragged by its tab, but an Alt press carries it all the
    // same.
    EXPECT_FALSE(group_at(0)->tabs_draggable());
    press({500, 300}, MouseButton::left, true);
    move({510, 300});
    ASSERT_TRUE(area->middle_drag());
    EXPECT_EQ(area->middle_drag()->button, MouseButton::left);
    // No release arrives in this case. The next move reports no held button, and that alone has to
    // end the carry.
    move({510, 300}, {false, false, false});  // released outside the window
    EXPECT_FALSE(area->middle_drag());
}

TEST_F(Layout, MiddleClickClosesOnlyTheTabItWasPressedOn) {
    restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b"), leaf("c")})}));
    // Pressed on one tab and released on another, so neither may close.
    press({20, 10}, MouseButton::middle, false, 0);
    release({90, 10}, MouseButton::middle, 1);
    EXPECT_EQ(group_at(0)->panels().size(), 3u);
    // The tab index passed in decides; the position only has to lie within the bar.
    press({20, 10}, MouseButton::middle, false, 2);
    release({20, 10}, MouseButton::middle, 2);
    EXPECT_EQ(test::labels(*group_at(0)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Layout, RightPressesOpenTheMenuUnlessThePanelTakesThem) {
    restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b")})}));
    PanelPtr asked;
    pointer->on_context_menu = [&](std::shared_ptr<TabPanel> g, PanelPtr p, Point) {
        asked = p;
        const auto menu = g->popup_menu_for(p);
        // The kind's entries, then the ones every kind gets from the framework, then zoom.
        EXPECT_EQ(menu.ids(), (std::vector<std::string>{
                                  "test-entry", "-", "panel-menu-label", "panel-save-as-preset",
                                  "panel-rename", "panel-settings", "panel-duplicate",
                                  "panel-pop-out", "panel-close", "dock-zoom-in"}));
    };
    press({20, 10}, MouseButton::right, false, 0);
    EXPECT_EQ(asked, group_at(0)->panels()[0]);
    // Cleared because the active panel is the same one as before, so a leftover value would pass
    // the next check even if the callback never ran.
    asked = nullptr;
    press({500, 300}, MouseButton::right);
    EXPECT_EQ(asked, group_at(0)->active_panel());
}

// A panel that takes its right presses asks for its menu itself and shows
// what its host would have: the group's menu as a tab, the panel section
// only as a container's child, the shared entries alone in a pop-out.
TEST_F(Layout, APanelsOwnMenuIsTheOneItsHostWouldShow) {
    restore(stack(0, {1000}, {tabs({leaf("a")})}));
    auto group = group_at(0);
    const PanelPtr tab = group->panels()[0];
    using Ids = std::vector<std::string>;
    EXPECT_EQ(own_popup_menu(*tab).ids(), group->popup_menu_for(tab).ids());
    EXPECT_EQ(own_popup_menu(*tab).ids().back(), "dock-zoom-in");

    auto child = std::make_shared<TestPanel>();
    // Gives the child a host without adding it to the group's tabs, which is the situation of a
    // panel inside a container.
    child->on_added_to(group);
    EXPECT_EQ(child->popup_menu({}, 1).ids(), (Ids{"test-entry"}));
    EXPECT_EQ(own_popup_menu(*child).ids(),
              (Ids{"test-entry", "-", "panel-menu-label", "panel-save-as-preset", "panel-rename",
                   "panel-settings"}))
        << "no window entries or zoom for a group it is not a tab of";

    // With no host at all the menu is just the shared entries, without the kind's own one.
    auto alone = std::make_shared<TestPanel>();
    EXPECT_EQ(own_popup_menu(*alone).ids(), panel_api::panel_menu(*alone, {}, 0).ids());
    EXPECT_EQ(own_popup_menu(*alone).ids().back(), "panel-settings");
}

TEST_F(Layout, ACollapsedGroupIgnoresTheGroupActions) {
    restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b")})}));
    auto g = group_at(0);
    // Shows first that the action works on the open group, so the refusal below comes from the
    // collapse alone.
    EXPECT_TRUE(run_group_action(*g, kNextTab));
    EXPECT_EQ(g->active_ix(), 1u);
    g->set_collapsed(true);
    EXPECT_FALSE(run_group_action(*g, kNextTab));
    EXPECT_FALSE(run_group_action(*g, kClosePanel));
    EXPECT_EQ(g->panels().size(), 2u);
    frame = layout_dock(*area, bounds);
    EXPECT_FALSE(frame_of(g).menu_button);
}

TEST_F(Layout, PressingAGroupMakesItTheOneToZoomAndForgetsTheTabKey) {
    restore(stack(0, {500, 500}, {tabs({leaf("a")}), tabs({leaf("b")})}));
    // Set beforehand, so that the false at the end can only come from the press.
    set_tab_key_seen(true);
    press({800, 300});
    EXPECT_EQ(area->last_tab_group(), group_at(1));
    EXPECT_FALSE(tab_key_seen());
}

}  // namespace
}  // namespace zyv::dock
