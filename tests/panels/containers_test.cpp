// Each container's own decisions, on a clock the tests move by hand: the
// group's dividers and slots, the slide's eased position, drag and wheel,
// the drawer's length, leave test and selection scope, the overlay's fade,
// Tab and dim; and restoring a container with an empty place.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/store/live_settings.h"
#include "dock/panel_registry.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/test_panel.h"
#include "panels/composite/container_kinds.h"
#include "panels/composite/kind_rows.h"
#include "panels/container_probe.h"
#include "panels/drawer/drawer_panel.h"
#include "panels/group/group_panel.h"
#include "panels/overlay/overlay_panel.h"
#include "panels/slide/slide_panel.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

using composite::ContainerEnv;
using composite::PanelPtr;
using testing::ManualClock;
using testing::probe;
using Floats = std::vector<float>;

// Names run p0, p1 and so on. The tests keep the returned vector so that they can compare
// child_at() with the very same pointers after a move or a swap.
std::vector<PanelPtr> probes(int n) {
    std::vector<PanelPtr> out;
    for (int i = 0; i < n; ++i) out.push_back(probe("p" + std::to_string(i)));
    return out;
}

// ---- group

TEST(Group, ConstructionPadsSlotsAndNormalisesDividers) {
    // In a list of the right length each divider is held to at most 1 and raised to the one before
    // it: {0.8, 0.4} becomes {0.8, 0.8}, and 1.7 becomes 1.0. The order therefore never falls,
    // though two dividers may coincide.
    const struct {
        Floats stored;
        float ratio;
        std::size_t slots;
        Floats want;
    } cases[] = {
        {{}, 0.5f, 0, {0.5f}},
        {{}, 0.3f, 2, {0.3f}},
        {{}, 0.3f, 3, {1.0f / 3, 2.0f / 3}},
        {{0.8f, 0.4f}, 0.5f, 3, {0.8f, 0.8f}},
        {{0.2f, 1.7f}, 0.5f, 3, {0.2f, 1.0f}},
        {{0.5f}, 0.5f, 3, {1.0f / 3, 2.0f / 3}},  // one too few: even shares
        {{}, 0.3696f, 2, {0.3696f}},
    };
    for (const auto& c : cases) {
        group::GroupConfig config;
        config.dividers = c.stored;
        config.ratio = c.ratio;
        // The vector holds null pointers, so these are empty places. The cases with 0 slots show
        // the group padding itself to two.
        std::vector<PanelPtr> slots(c.slots);
        group::GroupPanel g(config, ContainerEnv{}, slots);
        EXPECT_EQ(g.place_count(), std::max<std::size_t>(c.slots, 2));
        ASSERT_EQ(g.dividers().size(), c.want.size());
        for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_FLOAT_EQ(g.dividers()[i], c.want[i]);
    }
}

// A new slot takes half of the last one: with the last divider at 0.5 the last slot spans 0.5 to
// 1, so the new divider lands at 0.75, and after 0.6 it lands at 0.8. The dividers already there
// stay put.
TEST(Group, AddingSlotsAndMovingDividersKeepEverySlotFivePercent) {
    const struct {
        Floats before;
        Floats after_add;
    } adds[] = {{{0.5f}, {0.5f, 0.75f}}, {{0.3f, 0.6f}, {0.3f, 0.6f, 0.8f}}};
    for (const auto& c : adds) {
        group::GroupConfig config;
        config.dividers = c.before;
        group::GroupPanel g(config, ContainerEnv{}, std::vector<PanelPtr>(c.before.size() + 1));
        g.add_group_slot();
        EXPECT_EQ(g.dividers(), c.after_add);
        EXPECT_EQ(g.place_count(), c.after_add.size() + 1);
    }
    // A moved divider stops 0.05 short of its neighbour or of the group's edge. With the next
    // divider at 0.6, a move to 0.59 ends at 0.55; with no neighbour, 0.01 ends at 0.05 and 0.99
    // at 0.95. The neighbour itself is not pushed.
    const struct {
        Floats dividers;
        std::size_t index;
        float x;
        Floats want;
    } moves[] = {
        {{0.3f, 0.6f}, 0, 0.59f, {0.55f, 0.6f}},
        {{0.3f, 0.6f}, 0, 0.01f, {0.05f, 0.6f}},
        {{0.5f}, 0, 0.99f, {0.95f}},
        {{0.5f}, 0, NAN, {0.5f}},  // a value that cannot be saved is ignored
        {{0.5f}, 0, INFINITY, {0.5f}},
        {{0.5f}, 3, 0.2f, {0.5f}},  // no such divider
    };
    for (const auto& c : moves) {
        group::GroupConfig config;
        config.dividers = c.dividers;
        group::GroupPanel g(config, ContainerEnv{}, std::vector<PanelPtr>(c.dividers.size() + 1));
        g.set_group_divider(c.index, c.x);
        ASSERT_EQ(g.dividers().size(), c.want.size());
        for (std::size_t i = 0; i < c.want.size(); ++i)
            EXPECT_FLOAT_EQ(g.dividers()[i], c.want[i]) << c.x;
        // The ratio in the config mirrors the first divider and has to agree with it after ignored
        // moves too, since both are part of the same config.
        EXPECT_FLOAT_EQ(g.config().ratio, g.dividers()[0]);
    }
}

// Taking out slot 1 of {0.2, 0.6} drops the divider at 0.6, so the panel behind it moves up to
// index 1 and now spans 0.2 to 1. Refused removals leave the dividers and the places as they were.
TEST(Group, RemovingOnlyEmptySlotsOfThreeOrMoreGivesTheSpanOn) {
    group::GroupConfig config;
    config.dividers = {0.2f, 0.6f};
    auto filled = probe();
    group::GroupPanel g(config, ContainerEnv{}, {nullptr, nullptr, filled});
    g.remove_group_slot(2);  // holds a panel
    g.remove_group_slot(5);  // no such slot
    EXPECT_EQ(g.place_count(), 3u);
    g.remove_group_slot(1);
    EXPECT_EQ(g.dividers(), Floats{0.2f});
    EXPECT_FLOAT_EQ(g.config().ratio, 0.2f);
    EXPECT_EQ(g.child_at(1), filled);
    g.remove_group_slot(0);  // two slots left: a group never goes below
    EXPECT_EQ(g.place_count(), 2u);

    // The last slot has no follower, so its span goes to the slot before it: again 0.6 is dropped
    // and slot 1 reaches from 0.2 to the end.
    group::GroupPanel last(config, ContainerEnv{}, std::vector<PanelPtr>(3));
    last.remove_group_slot(2);
    EXPECT_EQ(last.dividers(), Floats{0.2f});
}

// A drag needs both a pressed divider and recorded bounds. The press stays in force while the
// bounds are unknown, so the first move after recordBounds() works without a second press.
TEST(Group, DividerDragFollowsThePointerUntilTheButtonIsUp) {
    group::GroupPanel g(group::GroupConfig{}, ContainerEnv{}, probes(2));
    g.pointerMoved(50, 0, true);  // no drag yet
    EXPECT_FLOAT_EQ(g.dividers()[0], 0.5f);
    g.pressDivider(0);
    g.pointerMoved(50, 0, true);  // no bounds recorded: nothing
    EXPECT_FLOAT_EQ(g.dividers()[0], 0.5f);
    g.recordBounds(100, 0, 400, 300);
    // The position is a share of the recorded bounds, (200 - 100) / 400 = 0.25. This group is side
    // by side, so the y of 999 plays no part.
    g.pointerMoved(200, 999, true);
    EXPECT_FLOAT_EQ(g.dividers()[0], 0.25f);
    g.pointerMoved(-500, 0, true);  // outside the group the drag goes on
    EXPECT_FLOAT_EQ(g.dividers()[0], 0.05f);
    // The move that reports the button up ends the drag without applying its own position: x = 300
    // would have given 0.5, yet the divider stays at 0.05, also for the pressed move after it.
    g.pointerMoved(300, 0, false);  // the button went up: the drag ends
    g.pointerMoved(300, 0, true);
    EXPECT_FLOAT_EQ(g.dividers()[0], 0.05f);
    EXPECT_FALSE(g.dragging(0));
}

TEST(Group, MenuSwapsTwoAndSplitTogglesAndMovesKeepSplitPositions) {
    auto slots = probes(2);
    group::GroupConfig config;
    config.dividers = {0.3f};
    auto g = std::make_shared<group::GroupPanel>(config, ContainerEnv{}, slots);
    auto menu = g->popup_menu({}, panel_api::kNoWindow);
    EXPECT_EQ(menu.ids(),
              (std::vector<std::string>{"group-panel-split-stacked", "group-panel-add-slot",
                                        "group-panel-swap-panels"}));
    panel_api::activate(*menu.find("group-panel-swap-panels"));
    EXPECT_EQ(g->child_at(0), slots[1]);
    EXPECT_EQ(g->dividers(), Floats{0.3f});
    // The split entry names the direction it would switch to, so its id changes once the group is
    // stacked. The menu built before the swap still acts on the live group.
    panel_api::activate(*menu.find("group-panel-split-stacked"));
    EXPECT_TRUE(g->stacked());
    EXPECT_EQ(g->popup_menu({}, panel_api::kNoWindow).ids()[0], "group-panel-split-side-by-side");
    // Swapping is offered for two slots; with a third one the entry is gone and the slots are
    // moved one step at a time.
    g->add_group_slot();
    EXPECT_EQ(g->popup_menu({}, panel_api::kNoWindow).find("group-panel-swap-panels"), nullptr);
    // After the swap the order is p1, p0, empty. This step makes it p0, p1, empty, and the two
    // calls at the ends below find no neighbour and change nothing.
    g->move_slot_forward(0);
    EXPECT_EQ(g->child_at(1), slots[1]);
    g->move_slot_forward(2);  // no neighbour
    g->move_slot_back(0);
    EXPECT_EQ(g->child_at(0), slots[0]);
}

TEST(Group, SlotsShareTheLengthWithinTheirChildrensLimits) {
    // Stands for "no maximum" in the table below.
    const float inf = FLT_MAX;
    // Too much basis is taken back in proportion to it: 90 and 30 exceed 100 by 20, of which 15
    // comes off the first and 5 off the second, giving 75 and 25. Where a maximum holds one slot
    // at 35, the other gets the 65 that is left. Two minimums of 70 are kept although they add up
    // to 140.
    const struct {
        float length;
        Floats basis, mins, maxes, want;
    } cases[] = {
        {100, {50, 50}, {0, 0}, {inf, inf}, {50, 50}},
        {100, {20, 80}, {40, 0}, {inf, inf}, {40, 60}},  // a minimum takes from the other
        {100, {30, 30}, {0, 0}, {inf, 35}, {65, 35}},    // a maximum leaves the rest
        {100, {60, 60}, {0, 0}, {inf, inf}, {50, 50}},   // shrinking by basis
        {100, {90, 30}, {0, 0}, {inf, inf}, {75, 25}},
        {100, {50, 50}, {70, 70}, {inf, inf}, {70, 70}},  // minimums win over the length
    };
    for (const auto& c : cases) {
        const auto got = group::flex_lengths(c.length, c.basis, c.mins, c.maxes);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.want[i], 1e-3) << c.length << " slot " << i;
    }
    // A group reads its children's minimums along its axis.
    auto slots = probes(2);
    group::GroupConfig config;
    config.dividers = {0.1f};
    group::GroupPanel g(config, ContainerEnv{}, slots);
    // The divider at 0.1 asks for 100 of the 1000 px, which no limit changes.
    const auto lengths = g.slotLengths(1000);
    EXPECT_NEAR(lengths[0].toDouble(), 100, 1e-3);  // the probes' 40 px minimum is below it
    config.dividers = {0.01f};
    group::GroupPanel tight(config, ContainerEnv{}, slots);
    // Here the divider asks for 10 px, and the child's minimum raises the slot to 40.
    EXPECT_NEAR(tight.slotLengths(1000)[0].toDouble(), 40, 1e-3);
}

// The sides run top, right, bottom, left, and only the left and right ones count for the seam. A
// theme without a border of its own takes the defaults (2); 9 is cut to 5; with the right edge
// switched off the left 3 remains; a border of zeros still leaves a line of 1.
TEST(Group, SeamLineIsTheWidestBorderLeftOnClampedToFivePixels) {
    const core::Sides defaults{2, 0, 0, 0};
    core::PanelTheme own;
    core::PanelTheme thick;
    thick.border = core::Sides{0, 9, 0, 3};
    core::PanelTheme right_off = thick;
    right_off.border_edges = core::BorderEdges{true, false, true, true};
    core::PanelTheme none;
    none.border = core::Sides{0, 0, 0, 0};
    const struct {
        const core::PanelTheme* theme;
        float want;
    } cases[] = {{&own, 2}, {&thick, 5}, {&right_off, 3}, {&none, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(group::seam_thickness(*c.theme, defaults), c.want);
}

// Slot 0 is empty, so the search has to step over a null child before it asks about focus handles.
TEST(Group, FocusGoesToTheChildHoldingItElseToTheGroup) {
    auto slots = probes(3);
    slots[0] = nullptr;
    const std::uint64_t own = 77;
    const std::uint64_t second = slots[2]->focus_handle();
    EXPECT_EQ(group::focus_group_child(slots, own, [&](std::uint64_t h) { return h == second; }),
              second);
    EXPECT_EQ(group::focus_group_child(slots, own, [](std::uint64_t) { return false; }), own);
    // When the test says yes to each handle the first filled slot wins, here slot 1, because slot
    // 0 has no panel to ask about.
    EXPECT_EQ(group::focus_group_child(slots, own, [](std::uint64_t) { return true; }),
              slots[1]->focus_handle());
}

// ---- slide

struct SlideRig {
    // Members are destroyed from the last to the first, so the panel, which reads this clock, goes
    // before it. Keep the clock above the panel.
    ManualClock time;
    std::vector<PanelPtr> kids;
    std::shared_ptr<slide::SlidePanel> panel;
    explicit SlideRig(int n, std::uint64_t active = 0) : kids(probes(n)) {
        ContainerEnv env;
        env.clock = time.clock();
        slide::SlideConfig c;
        c.active = active;
        panel = std::make_shared<slide::SlidePanel>(c, env, kids);
    }
    // The cast is unchecked. It holds because the rig fills kids from probes(), and the index has
    // to be below the count given to the constructor.
    testing::Probe& kid(int i) { return static_cast<testing::Probe&>(*kids[std::size_t(i)]); }
};

// A stored index past the end becomes the last one, 7 of three slides giving 2, and a restored
// strip stands there without sliding in. The first slide added to an empty strip likewise starts
// at rest and hears once that it is shown.
TEST(Slide, StoredIndexIsClampedAndTheFirstAddShowsAtOnce) {
    SlideRig three(3, 7);
    EXPECT_EQ(three.panel->active(), 2u);
    EXPECT_FALSE(three.panel->animating());
    SlideRig empty(0);
    auto first = probe();
    empty.panel->add_slide(first);
    EXPECT_FLOAT_EQ(empty.panel->displayed_position(), 0.0f);
    EXPECT_FALSE(empty.panel->animating());
    EXPECT_EQ(first->notices, std::vector<bool>{true});
}

TEST(Slide, PositionEasesAndAnInterruptionContinuesFromWhereTheSlidesAre) {
    SlideRig r(5);
    // The notices go out at the call and not when the movement ends: slide 0 hears that it is
    // hidden and slide 2 that it is shown before the clock has moved.
    r.panel->go_to_slide(2);
    EXPECT_EQ(r.kid(0).notices, std::vector<bool>{false});
    EXPECT_EQ(r.kid(2).notices, std::vector<bool>{true});
    // A move lasts 0.35 s and the easing is symmetric, so half the time gives half the way: from 0
    // to 2 that is 1.0.
    r.time.advance(0.175);
    EXPECT_NEAR(r.panel->displayed_position(), 1.0f, 1e-5);
    EXPECT_TRUE(r.panel->animating());
    // Going elsewhere mid-way starts from 1.0, not from 0 or 2.
    r.panel->go_to_slide(4);
    EXPECT_NEAR(r.panel->displayed_position(), 1.0f, 1e-5);
    // Half of the new way, from 1.0 to 4, is 2.5. The new move has its own full 0.35 s, which the
    // next step of 0.2 s runs past.
    r.time.advance(0.175);
    EXPECT_NEAR(r.panel->displayed_position(), 2.5f, 1e-5);
    r.time.advance(0.2);
    EXPECT_FLOAT_EQ(r.panel->displayed_position(), 4.0f);
    EXPECT_FALSE(r.panel->animating());
    // Past the end goes to the last; the shown index changes nothing.
    r.panel->go_to_slide(9);
    EXPECT_EQ(r.panel->active(), 4u);
    // A single notice: asking for slide 9 is clamped to 4, which is already shown, so the slide is
    // not told a second time.
    EXPECT_EQ(r.kid(4).notices, std::vector<bool>{true});
}

TEST(Slide, OnlySlidesWithinOneWidthAreDrawn) {
    // The left edge is i - p in strip widths. A slide exactly one width away, such as 3 at
    // position 2.0, is already out of view and gives no value.
    const struct {
        std::size_t i;
        float p;
        std::optional<float> left;
    } cases[] = {{2, 2.0f, 0.0f}, {3, 2.0f, std::nullopt}, {2, 2.5f, -0.5f},
                 {3, 2.5f, 0.5f}, {1, 2.5f, std::nullopt}, {0, 1.0f, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(slide::slide_page_left(c.i, c.p), c.left) << c.i << " " << c.p;
    // Halfway from 0 to 1 the position is 0.5, so the first page is slide 0 at -0.5 and the second
    // is slide 1. At rest one page is enough, and the second index is -1. The pages are read after
    // tick(), which brings them up to date with the clock.
    SlideRig r(4);
    r.panel->go_to_slide(1);
    r.time.advance(0.175);
    r.panel->tick();
    EXPECT_EQ(r.panel->page_a(), 0);
    EXPECT_NEAR(r.panel->page_a_left(), -0.5, 1e-5);
    EXPECT_EQ(r.panel->page_b(), 1);
    r.time.advance(1);
    r.panel->tick();
    EXPECT_EQ(r.panel->page_a(), 1);
    EXPECT_EQ(r.panel->page_b(), -1);
}

// Dragging left moves forward by the distance over the strip's width. From 90 to 50 on a strip of
// 100 px is 0.4, which rounds back to slide 0; from 90 to 30 is 0.6, which rounds on to slide 1.
TEST(Slide, DragReleasesToTheNearestSlide) {
    const struct {
        float release_fraction;  // pressed at 0.9 of a 100 px strip
        std::size_t active;
        float from;
    } cases[] = {
        {0.5f, 0, 0.4f},    // the slides stand at 0.4: back to slide 0
        {0.3f, 1, 0.6f},    // at 0.6: on to slide 1
        {0.895f, 0, 0.0f},  // under the threshold: a press only
    };
    for (const auto& c : cases) {
        SlideRig r(4);
        r.panel->strip_press({90, 5});  // before the strip was drawn: no drag
        EXPECT_FALSE(r.panel->strip_pressed());
        r.panel->record_strip({0, 0, 100, 24});
        r.panel->strip_press({90, 5});
        r.panel->strip_move({c.release_fraction * 100, 5});
        r.panel->strip_release();
        EXPECT_EQ(r.panel->active(), c.active) << c.release_fraction;
        // The clock has not moved since the release, so the position is still where the pointer
        // let go. The slides ease from there to the chosen one and do not jump.
        EXPECT_NEAR(r.panel->displayed_position(), c.from, 1e-5) << c.release_fraction;
    }
    // From slide 1 a drag to 1.4 stays, to 1.6 goes on to 2.
    for (auto [to, want] : {std::pair{0.5f, 1u}, std::pair{0.3f, 2u}}) {
        SlideRig r(4, 1);
        r.panel->record_strip({0, 0, 100, 24});
        r.panel->strip_press({90, 5});
        r.panel->strip_move({to * 100, 5});
        r.panel->strip_move({to * 100 - 1000, 5});  // clamped to the strip
        // The offset follows from the latest pointer position, so an excursion far outside the
        // strip leaves nothing behind once the pointer is back.
        r.panel->strip_move({to * 100, 5});
        r.panel->strip_release();
        EXPECT_EQ(r.panel->active(), want);
    }
}

// With the last argument true, 20 units make one line; with false the values are lines already,
// and both axes are added up. A negative sum goes forward.
TEST(Slide, ThreeWheelLinesStepOneSlideAndTheRestWaits) {
    SlideRig r(5, 2);
    // Three times -20 is -3 lines, which is used up in one step from slide 2 to 3. The single -20
    // afterwards stays in the accumulator as -1.
    for (int i = 0; i < 3; ++i) r.panel->wheel(0, -20, true);
    EXPECT_EQ(r.panel->active(), 3u);
    r.panel->wheel(0, -20, true);
    EXPECT_EQ(r.panel->active(), 3u);
    EXPECT_FLOAT_EQ(r.panel->wheel_accum(), -1.0f);
    r.panel->wheel(2, 5, false);  // 7 lines: -1 + 7 = 6, two slides back
    EXPECT_EQ(r.panel->active(), 1u);
    EXPECT_FLOAT_EQ(r.panel->wheel_accum(), 0.0f);
}

// Moving the shown slide carries the active index along with it, so the user keeps seeing the same
// panel while its place changes.
TEST(Slide, MovesKeepTheShownSlideAndRemovalOnlyClamps) {
    SlideRig r(3, 1);
    r.panel->move_slide_left(1);
    EXPECT_EQ(r.panel->active(), 0u);
    EXPECT_EQ(r.panel->child_at(0), r.kids[1]);
    r.panel->move_slide_right(0);
    EXPECT_EQ(r.panel->active(), 1u);
    r.panel->go_to_slide(2);
    // The slide being eased to is taken away in mid-move. The index is clamped from 2 to 1 and the
    // movement ends at once, because its target no longer exists.
    r.panel->remove_slide(2);
    EXPECT_EQ(r.panel->active(), 1u);
    EXPECT_FALSE(r.panel->animating());
    auto queue = probe("queue");
    r.panel->replace_slide(0, queue);
    EXPECT_EQ(r.panel->child_at(0), queue);
    EXPECT_EQ(r.panel->active(), 1u);
    r.panel->replace_slide(5, probe());  // past the end: dropped
    EXPECT_EQ(r.panel->count(), 2);
    // Slide 1 is the last of the two left, so there is a previous one to go to but no next one.
    auto menu = r.panel->popup_menu({}, panel_api::kNoWindow);
    EXPECT_TRUE(menu.find("slide-previous")->enabled);
    EXPECT_FALSE(menu.find("slide-next")->enabled);
}

// ---- drawer

struct DrawerRig {
    ManualClock time;
    // The panel gets a plain pointer to this selection, so it has to be declared before the panel
    // in order to outlive it.
    services::Selection selection;
    std::vector<PanelPtr> kids = probes(2);
    std::shared_ptr<drawer::DrawerPanel> panel;
    explicit DrawerRig(drawer::DrawerConfig config = {}) {
        ContainerEnv env;
        env.clock = time.clock();
        env.context.selection = &selection;
        panel = std::make_shared<drawer::DrawerPanel>(config, env, kids);
        // The lengths are shares of the recorded size, so it is set before a test reads one. With
        // the default edge the drawer runs along the height of 600.
        panel->record_size({0, 0, 400, 600});
    }
};

// Fully open, the length is the revealed share with reveal held between 0.15 and 1: 0.05 of 600
// gives 90 and not 30, and 1.4 gives 600. It never drops below the handle: 0.15 of 100 would be
// 15, so the handle's 18 stays, as it does with a length of 0.
TEST(Drawer, LengthGrowsFromTheHandleToTheRevealedShare) {
    const struct {
        float handle, length, reveal, v, want;
    } cases[] = {
        {18, 600, 0.5f, 0, 18},  {18, 600, 0.5f, 1, 300}, {18, 600, 0.05f, 1, 90},
        {18, 600, 1.4f, 1, 600}, {18, 0, 0.5f, 1, 18},    {0, 600, 0.5f, 0.5f, 150},
        {18, 100, 0.15f, 1, 18},  // the revealed share below the handle: the handle
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(drawer::drawer_thickness(c.handle, c.length, c.reveal, c.v), c.want);
    // The alpha moves in whole steps of 1/255: 0.5 x 255 = 127.5 is rounded to 128, and half open
    // it is 64. A dim above 1 gives full alpha.
    EXPECT_FLOAT_EQ(drawer::drawer_dim_alpha(0.5f, 1), 128.0f / 255);
    EXPECT_FLOAT_EQ(drawer::drawer_dim_alpha(0.5f, 0.5f), 64.0f / 255);
    EXPECT_FLOAT_EQ(drawer::drawer_dim_alpha(2.0f, 1), 1.0f);
}

// The drawer lies at the bottom of a 600 px high panel and opens to 300, so it covers y from 300
// to 600. A pointer at 400 is inside and one at 100 has left it.
TEST(Drawer, HoverOpensLeavingClosesAndAPinHoldsIt) {
    drawer::DrawerConfig c;
    c.reveal = 0.5f;
    DrawerRig r(c);
    EXPECT_FLOAT_EQ(float(r.panel->thickness()), 18);
    r.panel->handle_entered();
    r.time.advance(0.35);
    EXPECT_FLOAT_EQ(float(r.panel->thickness()), 300);
    r.panel->pointer_moved({200, 400});  // inside the open drawer
    EXPECT_TRUE(r.panel->is_open());
    r.panel->pointer_moved({200, 100});  // above it: out
    EXPECT_FALSE(r.panel->is_open());
    // Lets the closing run to its end, so that the presses below start from a drawer at rest.
    r.time.advance(0.35);
    r.panel->handle_pressed();  // closed: opens
    r.panel->handle_pressed();  // open: pins
    EXPECT_TRUE(r.panel->pinned());
    r.panel->pointer_moved({200, 10});
    EXPECT_TRUE(r.panel->is_open());
    // Unpinning does not close the drawer by itself. It only lets the next pointer position
    // outside the drawer close it again.
    r.panel->handle_pressed();  // unpins
    r.panel->pointer_moved({200, 10});
    EXPECT_FALSE(r.panel->is_open());
}

// The easing passes 0.5 at half its time. Turning back begins from that value, so the drawer does
// not jump when it is reversed in mid-move.
TEST(Drawer, AReversalStartsFromWhereTheDrawerIs) {
    DrawerRig r;
    r.panel->set_drawer_open(true);
    r.time.advance(0.35 * 0.5);
    const float mid = r.panel->eased();
    EXPECT_FLOAT_EQ(mid, 0.5f);
    r.panel->set_drawer_open(false);
    EXPECT_FLOAT_EQ(r.panel->eased(), mid);
    r.time.advance(0.35);
    EXPECT_FLOAT_EQ(r.panel->eased(), 0.0f);
}

// The origin tells which panel made the pick. The scope main accepts the main child alone, while
// any accepts panels elsewhere and leaves out both of the drawer's own children.
TEST(Drawer, PicksInScopeOpenAndHoldTheDrawer) {
    auto other = probe("elsewhere");
    const struct {
        drawer::DrawerScope scope;
        int origin;  // 0 main child, 1 drawer child, 2 another panel
        bool opens;
    } cases[] = {
        {drawer::DrawerScope::main, 0, true},  {drawer::DrawerScope::main, 1, false},
        {drawer::DrawerScope::main, 2, false}, {drawer::DrawerScope::any, 0, false},
        {drawer::DrawerScope::any, 1, false},  {drawer::DrawerScope::any, 2, true},
    };
    for (const auto& k : cases) {
        drawer::DrawerConfig c;
        c.open_on = drawer::DrawerTrigger::selection;
        c.scope = k.scope;
        DrawerRig r(c);
        const std::uint64_t origin =
            k.origin == 2 ? other->panel_id() : r.kids[std::size_t(k.origin)]->panel_id();
        r.selection.selection_set({services::TrackId(1)}, origin);
        // A pick is only acted on when the pending work is applied, so the test does that by hand
        // before it looks at the drawer.
        r.panel->apply_pending();
        EXPECT_EQ(r.panel->is_open(), k.opens) << int(k.scope) << " " << k.origin;
        EXPECT_EQ(r.panel->held(), k.opens);
    }
    // A cleared pick closes even a pinned drawer; hover alone ignores picks.
    drawer::DrawerConfig c;
    c.open_on = drawer::DrawerTrigger::selection;
    // A hidden handle takes no room while the drawer is closed, but comes back at its 18 px once a
    // pick has opened the drawer, which is what makes it possible to press and pin it.
    c.hide_handle = true;
    DrawerRig r(c);
    EXPECT_FLOAT_EQ(float(r.panel->handle_size()), 0);
    r.selection.selection_set({services::TrackId(1)}, r.kids[0]->panel_id());
    r.panel->apply_pending();
    EXPECT_FLOAT_EQ(float(r.panel->handle_size()), 18);
    r.panel->handle_pressed();
    EXPECT_TRUE(r.panel->pinned());
    // An empty set of tracks is the cleared pick. It comes from the main child again, so it is
    // within the default scope, and it removes the pin as well as closing the drawer.
    r.selection.selection_set({}, r.kids[0]->panel_id());
    r.panel->apply_pending();
    EXPECT_FALSE(r.panel->is_open());
    EXPECT_FALSE(r.panel->pinned());
    DrawerRig hover;
    hover.selection.selection_set({services::TrackId(1)}, hover.kids[0]->panel_id());
    hover.panel->apply_pending();
    EXPECT_FALSE(hover.panel->is_open());
}

// A drawer's or an overlay's tab reads its own title when it has one, else
// its kind's, whatever its main layer shows (also another container).
TEST(Drawer, ItsTabReadsItsOwnTitleElseItsKinds) {
    // Without a title argument the optional stays empty, which is the case that falls back to the
    // title of the kind.
    const auto drawer_of = [](std::vector<PanelPtr> kids, std::optional<std::string> title = {}) {
        drawer::DrawerConfig c;
        c.chrome.title = std::move(title);
        return std::make_shared<drawer::DrawerPanel>(c, ContainerEnv{}, std::move(kids));
    };
    const auto overlay_of = [](std::vector<PanelPtr> kids, std::optional<std::string> title = {}) {
        overlay::OverlayConfig c;
        c.chrome.title = std::move(title);
        return std::make_shared<overlay::OverlayPanel>(c, ContainerEnv{}, std::move(kids));
    };
    // The main layer gets a title unlike that of either container, so a tab that read its child's
    // title would be noticed.
    auto wall = probe("Album Wall");
    const struct {
        const char* name;
        std::shared_ptr<panel_api::PanelView> panel;
        std::string want;
    } cases[] = {
        {"main layer", drawer_of({wall, probe("Queue")}), i18n::tr("drawer-title")},
        {"nested", drawer_of({overlay_of({wall, nullptr}), probe("Queue")}),
         i18n::tr("drawer-title")},
        {"own title", drawer_of({wall, nullptr}, "Mine"), "Mine"},
        {"empty", drawer_of({nullptr, probe("Queue")}), i18n::tr("drawer-title")},
        {"overlay", overlay_of({wall, probe("Queue")}), i18n::tr("overlay-title")},
        {"overlay's own title", overlay_of({wall, nullptr}, "Covers"), "Covers"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.panel->tab_title(), c.want) << c.name;
        EXPECT_EQ(c.panel->panel_title(), c.want) << c.name << ": its settings, its host entry";
    }
}

// prepare_render() hands the children to the host once. Detaching one clears children_attached(),
// so the next render hands over the child that stayed, and its count goes from 1 to 2, while the
// removed one is withdrawn exactly once.
TEST(Drawer, RemovingTheMainPanelHandsTheOtherChildOverAgain) {
    DrawerRig r;
    auto host = std::make_shared<panel_api::testing::TestTabHost>();
    host->add_panel(r.panel, true);
    r.panel->prepare_render();
    auto& drawer_child = static_cast<testing::Probe&>(*r.kids[1]);
    EXPECT_EQ(drawer_child.handed, 1);
    r.panel->detach_child(0);
    EXPECT_FALSE(r.panel->child_at(0));
    EXPECT_FALSE(r.panel->children_attached());
    r.panel->prepare_render();
    EXPECT_EQ(drawer_child.handed, 2);
    EXPECT_EQ(static_cast<testing::Probe&>(*r.kids[0]).withdrawn, 1);
    r.panel->set_drawer_child(2, probe());  // no third place
    // Detaching empties a place but does not remove it: a drawer still has two places after it has
    // lost its main panel.
    EXPECT_EQ(r.panel->place_count(), 2u);
}

// Under an open drawer (see-through in some looks) the buttons of the
// containers in the main layer would float over the drawer's content and
// take its clicks: they hide while its body is out, at every depth, and the
// drawer's own buttons and those inside the drawer stay.
TEST(Drawer, TheMainLayersButtonsHideWhileTheDrawerIsOut) {
    // Design mode is shared by the whole process, so the old value is kept and put back at the end
    // for the tests that run later.
    const bool was_design = core::design_mode();
    core::set_design_mode(true);
    // The tree is a drawer whose main layer is a group holding a second group, and whose drawer
    // child is a slide. The inner group shows that the covered state reaches below the direct
    // child, the slide that it stays out of the drawer's own side.
    auto inner = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{probe("a"), probe("b")});
    auto main = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                    std::vector<PanelPtr>{probe("c"), inner});
    auto slide = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{probe("d")});
    ManualClock time;
    ContainerEnv env;
    env.clock = time.clock();
    auto panel = std::make_shared<drawer::DrawerPanel>(drawer::DrawerConfig{}, env,
                                                       std::vector<PanelPtr>{main, slide});
    // Counts redraws of the main group, which should come once for each change of its covered
    // state and not once per tick.
    int main_drawn = 0;
    QObject::connect(main.get(), &group::GroupPanel::drawn, [&] { ++main_drawn; });
    const auto covered = [&] {
        return std::vector<bool>{panel->covered(), main->covered(), inner->covered(),
                                 slide->covered()};
    };
    EXPECT_EQ(covered(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(main->show_controls());

    panel->set_drawer_open(true);
    // 0.1 s of the 0.35 s is enough: the main layer counts as covered as soon as part of the
    // drawer is out, not when it is fully open.
    time.advance(0.1);
    panel->tick();
    EXPECT_EQ(covered(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(main_drawn, 1) << "the main layer's group draws its buttons away";
    EXPECT_TRUE(main->show_controls()) << "the room kept for them stays";

    panel->set_drawer_open(false);
    // Runs the closing to its end, after which the tick uncovers both groups and the main one is
    // drawn a second time.
    time.advance(0.35);
    panel->tick();
    EXPECT_EQ(covered(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(main_drawn, 2);

    // A main panel taken out while the drawer is out keeps its buttons.
    panel->set_drawer_open(true);
    time.advance(0.35);
    panel->tick();
    ASSERT_TRUE(main->covered());
    // Replacing the main child releases the old one at once, without a tick, and the release
    // reaches the group nested in it. Otherwise a panel moved elsewhere would keep its buttons
    // hidden for good.
    panel->set_drawer_child(0, probe("e"));
    EXPECT_FALSE(main->covered());
    EXPECT_FALSE(inner->covered());
    // Without a drawer panel nothing lies over the main layer.
    auto other = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{probe("f")});
    // The drawer is still out, so a panel put in the main place now is covered straight away as
    // well.
    panel->set_drawer_child(0, other);
    EXPECT_TRUE(other->covered());
    panel->detach_child(1);
    EXPECT_FALSE(other->covered());
    core::set_design_mode(was_design);
}

// Nested containers draw their corner buttons a row lower per level, so the
// level comes from the hosts that hold them, as each host's render records.
TEST(Nesting, TheLevelCountsTheContainersAroundAContainer) {
    auto inner = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{probe("a"), probe("b")});
    auto middle = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                      std::vector<PanelPtr>{inner, probe("c")});
    auto outer = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{probe("d"), middle});
    EXPECT_EQ(inner->nest_level(), 0) << "no host has drawn it yet";
    middle->prepare_render();
    EXPECT_EQ(inner->nest_level(), 1);
    // The inner group goes from 1 to 2 although its own host is not prepared again: its level
    // depends on the whole chain above it and not on a number fixed at the first render.
    outer->prepare_render();
    EXPECT_EQ(outer->nest_level(), 0);
    EXPECT_EQ(middle->nest_level(), 1);
    EXPECT_EQ(inner->nest_level(), 2);
    // Leaving the host cuts the chain, so the level is 0 again and the buttons return to the top
    // row.
    middle->clear_slot(0);
    EXPECT_EQ(inner->nest_level(), 0) << "let go by its host";
}

// ---- overlay

TEST(Overlay, FadesInAndATogglePastHalfwayJumpsToTheOtherEnd) {
    ManualClock time;
    ContainerEnv env;
    env.clock = time.clock();
    auto kids = probes(3);
    overlay::OverlayPanel o(overlay::OverlayConfig{}, env, kids);
    EXPECT_EQ(o.place_count(), 2u);  // a third child is dropped
    EXPECT_FLOAT_EQ(float(o.shown()), 0);
    o.set_active(true);
    o.toggle_overlay();
    // The overlay's child hears false while it is hidden and true at the toggle, before the fade
    // has made any of it visible.
    EXPECT_EQ(static_cast<testing::Probe&>(*kids[1]).notices, (std::vector<bool>{false, true}));
    // The easing is 3t² - 2t³. At t = 0.75 that is 1.6875 - 0.84375 = 0.84375.
    time.advance(0.35 * 0.75);
    const float part = float(o.shown());
    EXPECT_NEAR(part, 0.84375f, 1e-5);
    // Unlike the drawer, which turns round where it stands, the fade out begins at 1.0 even though
    // only 0.84 had been reached, and takes the full 0.35 s from there.
    o.toggle_overlay();  // restarts from the other end
    EXPECT_NEAR(float(o.shown()), 1.0f, 1e-5);
    time.advance(0.35);
    EXPECT_FLOAT_EQ(float(o.shown()), 0);
    EXPECT_FALSE(o.animating());

    overlay::OverlayConfig shown;
    shown.revealed = true;
    overlay::OverlayPanel restored(shown, env, kids);
    EXPECT_NEAR(float(restored.shown()), 1.0f, 1e-6);  // at once, no fade in
    // Taking out the overlay's child changes neither the revealed state nor the main layer.
    restored.detach_child(1);
    EXPECT_TRUE(restored.revealed());
    EXPECT_EQ(restored.child_at(0), kids[0]);
}

// Qt reports Shift+Tab as Key_Backtab, so both forms are accepted. With Control, Alt or Meta held
// the key is left to others.
TEST(Overlay, TabWithoutCommandModifiersTogglesAndDimIsClamped) {
    const struct {
        int key, modifiers;
        bool toggles;
    } keys[] = {
        {Qt::Key_Tab, 0, true},
        {Qt::Key_Tab, Qt::ShiftModifier, true},
        {Qt::Key_Backtab, Qt::ShiftModifier, true},
        {Qt::Key_Tab, Qt::ControlModifier, false},
        {Qt::Key_Tab, Qt::AltModifier, false},
        {Qt::Key_Tab, Qt::MetaModifier, false},
        {Qt::Key_Space, 0, false},
    };
    for (const auto& k : keys)
        EXPECT_EQ(overlay::tab_toggles(k.key, k.modifiers), k.toggles) << k.key;
    // The alpha stays within 0 and 1, and a dim that is not a number draws no dim at all. The
    // setter is stricter: it ignores such a value and keeps the one stored before.
    const struct {
        float dim, alpha;
    } dims[] = {{0, 0}, {1.5f, 1}, {-0.2f, 0}, {overlay::kDefaultDim, 150.0f / 255}, {NAN, 0}};
    for (const auto& d : dims) EXPECT_FLOAT_EQ(overlay::overlay_dim_alpha(d.dim), d.alpha) << d.dim;
    overlay::OverlayPanel o(overlay::OverlayConfig{}, ContainerEnv{}, {});
    o.set_dim(NAN);
    EXPECT_FLOAT_EQ(o.config().dim, overlay::kDefaultDim);
    o.set_dim(0.25f);
    EXPECT_FLOAT_EQ(o.config().dim, 0.25f);
    // The key is reported as handled and the state flips even though this overlay has no panels.
    EXPECT_TRUE(o.keyPressed(Qt::Key_Tab, 0));
    EXPECT_TRUE(o.revealed());
}

// ---- kind pages

std::vector<std::string> row_ids(const std::optional<std::vector<panel_api::SettingRow>>& rows) {
    std::vector<std::string> out;
    if (rows)
        for (const auto& r : *rows) out.push_back(r.id);
    return out;
}

TEST(KindPages, DrawerRowsFollowTheTriggerAndTheSearch) {
    // The labels and the words a search matches are translated text, so the language is fixed
    // before the rows are built.
    i18n::select_locale(std::string("en-CA"));
    const auto none = panel_kit::settings_search("");
    auto hover = std::make_shared<drawer::DrawerPanel>(drawer::DrawerConfig{}, ContainerEnv{},
                                                       std::vector<PanelPtr>{});
    EXPECT_EQ(
        row_ids(drawer_page(*hover, none)),
        (std::vector<std::string>{"drawer-edge", "drawer-open-on", "drawer-reveal", "drawer-dim"}));
    // With no matching row the page is absent as a whole, not an empty list. The rows for the
    // handle and for the answered picks come in only with the selection trigger.
    EXPECT_FALSE(drawer_page(*hover, panel_kit::settings_search("scope")));
    drawer::DrawerConfig c;
    c.open_on = drawer::DrawerTrigger::selection;
    // Below the smallest share on purpose: the row then shows the clamped 15 percent and not the
    // stored 5.
    c.reveal = 0.05f;
    auto pick = std::make_shared<drawer::DrawerPanel>(c, ContainerEnv{}, std::vector<PanelPtr>{});
    auto rows = drawer_page(*pick, none);
    EXPECT_EQ(row_ids(rows),
              (std::vector<std::string>{"drawer-edge", "drawer-open-on", "drawer-handle",
                                        "drawer-answers", "drawer-reveal", "drawer-dim"}));
    EXPECT_EQ((*rows)[2].value, 1.0f);  // the handle shows while hide_handle is off
    EXPECT_FLOAT_EQ((*rows)[4].value, 15.0f);
    // Written as a product because the comparison is exact, and the float result of 0.15f * 100
    // need not be the same as 15.0f.
    EXPECT_EQ((*rows)[4].min, 0.15f * 100.0f);
    EXPECT_EQ((*rows)[0].label, "Edge");
    (*rows)[2].set(0);
    // The row is the reverse of the stored flag: it asks whether the handle shows, so 0 turns
    // hide_handle on.
    EXPECT_TRUE(pick->config().hide_handle);
    (*rows)[4].set(38);
    // Rows speak in percent and the config in shares, so 38 is stored as 0.38. The NaN that
    // follows is dropped and leaves this value in place.
    EXPECT_FLOAT_EQ(pick->config().reveal, 0.38f);
    (*rows)[4].set(NAN);
    EXPECT_FLOAT_EQ(pick->config().reveal, 0.38f);
    (*rows)[0].set(3);
    // A choice row is set by the position of the option, and the fourth one is the right edge.
    EXPECT_EQ(pick->config().edge, drawer::DrawerEdge::right);
}

TEST(KindPages, OverlayDimRowShowsTheClampedPercent) {
    i18n::select_locale(std::string("en-CA"));
    const auto none = panel_kit::settings_search("");
    auto o = std::make_shared<overlay::OverlayPanel>(overlay::OverlayConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{});
    auto rows = overlay_page(*o, none);
    ASSERT_EQ(row_ids(rows), std::vector<std::string>{"overlay-dim"});
    // The default dim is 150/255, about 58.8 percent, so the check rounds it to 59.
    EXPECT_EQ(std::lround((*rows)[0].value), 59);
    // The search also finds the row by a word that is not part of its id.
    EXPECT_TRUE(overlay_page(*o, panel_kit::settings_search("scrim")));
    EXPECT_FALSE(overlay_page(*o, panel_kit::settings_search("edge")));
    overlay::OverlayConfig strong;
    strong.dim = 1.5f;
    auto s =
        std::make_shared<overlay::OverlayPanel>(strong, ContainerEnv{}, std::vector<PanelPtr>{});
    EXPECT_FLOAT_EQ((*overlay_page(*s, none))[0].value, 100.0f);
    (*rows)[0].set(INFINITY);
    // The ignored value leaves the default as it was, with its fraction: it is not rounded to 0.59
    // on the way.
    EXPECT_FLOAT_EQ(o->config().dim, overlay::kDefaultDim);
    // A drag stores a whole percent: the ends, the middle, and between steps.
    struct Case {
        float position, stored;
    };
    // Rounding comes on the percent, before the division by 100: 49.6 becomes 50 and is stored as
    // 0.5, and 33.4 becomes 33 and is stored as 0.33. Positions just past the ends, 100.4 and
    // -0.3, land on 1 and 0.
    for (const Case c : {Case{0, 0.0f}, Case{100, 1.0f}, Case{50, 0.5f}, Case{49.6f, 0.5f},
                         Case{33.4f, 0.33f}, Case{100.4f, 1.0f}, Case{-0.3f, 0.0f}}) {
        (*rows)[0].set(c.position);
        EXPECT_FLOAT_EQ(o->config().dim, c.stored) << c.position;
    }
}

// ---- restore and dump

TEST(ContainerRestore, AnEmptyPlaceKeepsThePositionsAfterIt) {
    // Restoring a container builds its children through the registry, so the probe kind has to be
    // known there before the factory runs.
    dock::ensure_panel_registry();
    dock::register_panel(
        "probe",
        [](const std::weak_ptr<dock::DockArea>&, const core::dock::PanelState& state,
           const core::dock::PanelInfo& info) -> dock::PanelPtr {
            // The name comes from the saved config when there is one, else from the record's panel
            // name. That is how a restored probe gets its title back.
            const auto* payload = std::get_if<core::dock::PanelPayload>(&info);
            return probe(payload && payload->config.contains("name")
                             ? payload->config["name"].get<std::string>()
                             : state.panel_name);
        });
    auto g =
        std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                            std::vector<PanelPtr>{nullptr, probe("b"), probe("c")});
    const auto dumped = g->dump_state();
    auto text = core::dock::panel_state_serialize(dumped);
    ASSERT_TRUE(text);
    // An empty place is written as a record with an empty name and a null panel. Leaving it out
    // would shift b and c one place forward on restore.
    EXPECT_EQ((*text)["children"][0].dump(),
              R"({"panel_name":"","children":[],"info":{"panel":null}})");
    auto again = group_panel_factory()({}, dumped, dumped.info);
    auto* restored = dynamic_cast<group::GroupPanel*>(again.get());
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->place_count(), 3u);
    EXPECT_FALSE(restored->child_at(0));
    EXPECT_EQ(restored->child_at(2)->panel_title(), "c");
    // Dumping the restored group has to give the same text again, so saving and loading repeatedly
    // does not change a layout.
    auto round = core::dock::panel_state_serialize(again->dump_state());
    EXPECT_EQ(round->dump(), text->dump());
    // A slide keeps no empty places: the list just gets shorter.
    core::dock::PanelState slides{"slide",
                                  {composite::empty_slot_state(), dumped.children[1]},
                                  core::dock::PanelPayload{core::Json::object()}};
    // Of the two records, the empty place and probe b, one slide remains.
    auto shorter = slide_panel_factory()({}, slides, slides.info);
    EXPECT_EQ(dynamic_cast<slide::SlidePanel&>(*shorter).count(), 1);
    // A record that does not decode starts from the defaults.
    core::dock::PanelState bad{"slide", {}, core::dock::PanelPayload{core::Json{{"active", "x"}}}};
    // The active index is text where a number belongs. The factory still returns a panel, and its
    // dump shows the default index 0.
    auto fallback = slide_panel_factory()({}, bad, bad.info);
    EXPECT_EQ(fallback->dump().dump(), R"({"active":0})");
}

}  // namespace
}  // namespace zyv::panels
