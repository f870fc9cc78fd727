// What the containers share: the bounds cell, the eased movement, the host
// registry (records go with the child and with the container), the child
// menu for each kind of container, and the search below a place.
#include <gtest/gtest.h>

#include "panel_api/test_panel.h"
#include "panels/composite/bounds_cell.h"
#include "panels/composite/container_menus.h"
#include "panels/composite/host_registry.h"
#include "panels/container_probe.h"
#include "panels/drawer/drawer_panel.h"
#include "panels/group/group_panel.h"
#include "panels/slide/slide_panel.h"

namespace zyv::panels::composite {
namespace {

using testing::probe;
using Ids = std::vector<std::string>;

// A cell answers from its last recorded rectangle, given as left, top, width and height. The
// fraction is the distance from the near edge divided by the size along the chosen axis. The
// result is optional: with nothing recorded, or no size along that axis, there is no value, which
// is different from a fraction of 0.
TEST(BoundsCell, FractionsAlongEitherAxis) {
    BoundsCell cell;
    EXPECT_FALSE(axis_fraction(cell, true, {5, 5}));  // nothing recorded yet
    // With left 100 and width 200, x 150 gives 50 / 200 = 0.25. x 50 gives -0.25 and is raised to
    // 0, and x 400 gives 1.5 and is cut to 1, so a point outside the rectangle still gets a
    // fraction.
    record_bounds(cell, {100, 50, 200, 0});
    const struct {
        bool horizontal;
        CellPoint at;
        std::optional<float> want;
    } cases[] = {
        {true, {150, 0}, 0.25f},
        {true, {50, 0}, 0.0f},
        {true, {400, 0}, 1.0f},
        {false, {150, 60}, std::nullopt},  // no height
    };
    for (const auto& c : cases) EXPECT_EQ(axis_fraction(cell, c.horizontal, c.at), c.want);
    // Recording again replaces the first rectangle. Now the width is 0 and the height 100, so the
    // horizontal axis has no answer while y 25 gives 25 / 100.
    record_bounds(cell, {0, 0, 0, 100});
    EXPECT_FALSE(axis_fraction(cell, true, {0, 0}));
    EXPECT_EQ(axis_fraction(cell, false, {0, 25}), 0.25f);
    EXPECT_EQ(axis_fraction(cell, false, {0, -5}), 0.0f);
}

// With t as elapsed time over 350 ms, the checked values fit 3*t*t - 2*t*t*t: t 0.2 gives 0.12 -
// 0.016 = 0.104, and t 0.5 gives 0.75 - 0.25 = 0.5.
TEST(Reveal, EasesOver350MillisecondsAndStartsAtRest) {
    const Instant s{};
    using std::chrono::milliseconds;
    EXPECT_FLOAT_EQ(reveal_progress(s, s), 0.0f);
    EXPECT_FLOAT_EQ(reveal_progress(s, s + milliseconds(175)), 0.5f);
    EXPECT_NEAR(reveal_progress(s, s + milliseconds(70)), 0.104f, 1e-6);  // t 0.2
    EXPECT_FLOAT_EQ(reveal_progress(s, s + milliseconds(350)), 1.0f);
    // Past its end the movement stays at 1, so a late frame does not overshoot.
    EXPECT_FLOAT_EQ(reveal_progress(s, s + milliseconds(900)), 1.0f);
    // Moving both instants by the same amount changes nothing: the time between them counts, not
    // where they lie on the clock.
    EXPECT_FLOAT_EQ(reveal_progress(s - milliseconds(10), s),
                    reveal_progress(s, s + milliseconds(10)));
    // at_rest_start returns a start old enough that the movement is already over at the given
    // instant, so something can begin in its end position without gliding there.
    const Instant now = s + std::chrono::hours(1);
    EXPECT_NEAR(reveal_progress(at_rest_start(now), now), 1.0f, 1e-6);
}

TEST(HostRegistry, WritesOnlyWhenAChildIsNotYetTheHostsAndMendsTheTitleOnReplace) {
    int made = 0;
    // Returns the builder the registry runs when it has to write. The inner lambda copies host and
    // title because they are parameters that end with this call, while made is shared by reference
    // so that every run is counted.
    auto make = [&](std::uint64_t host, std::string title) {
        return [&made, host, title] {
            ++made;
            return CompositeHost{host, title, {}, {}};
        };
    };
    const std::uint64_t a[] = {9001, 9002};
    // The first call writes both children. The second finds them under the same host and title, so
    // it returns false and leaves the builder alone.
    EXPECT_TRUE(register_composite_children(700, "Group", a, make(700, "Group")));
    EXPECT_FALSE(register_composite_children(700, "Group", a, make(700, "Group")));
    const std::uint64_t b[] = {9001, 9002, 9003};
    EXPECT_TRUE(register_composite_children(700, "Group", b, make(700, "Group")));
    // Two writing calls ran the builder twice although they covered three children: a record is
    // built per write, not per child.
    EXPECT_EQ(made, 2);
    // An empty list has no child missing, so there is nothing to write.
    EXPECT_FALSE(register_composite_children(700, "Group", {}, make(700, "Group")));
    // Another host taking one child rewrites that child's record only.
    const std::uint64_t c[] = {9003};
    EXPECT_TRUE(register_composite_children(701, "Slide", c, make(701, "Slide")));
    EXPECT_EQ(composite_host_of(9003)->host_title, "Slide");
    // The host id guards the drop: a container that lets go of a child late must not erase the
    // record its new container has written.
    drop_composite_child(700, 9003);  // not 700's any more: kept
    EXPECT_TRUE(composite_host_of(9003));
    drop_composite_host(700);
    EXPECT_FALSE(composite_host_of(9001));
    EXPECT_FALSE(composite_host_of(9002));
    // Dropping the last host also takes these made-up ids out of the registry, which the other
    // tests in the process share.
    drop_composite_host(701);
    EXPECT_FALSE(composite_host_of(9003));
}

// A container renamed after its children registered writes their records
// again: a child's menu names the container as it is called now.
TEST(HostRegistry, ARenamedContainerRenamesItsChildrensRecords) {
    auto child = probe("child");
    auto group = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{child});
    // Preparing to render is the step that registers the children, so the record is looked up
    // after it.
    group->prepare_render();
    ASSERT_TRUE(composite_host_of(child->panel_id()));
    const std::string before = composite_host_of(child->panel_id())->host_title;
    EXPECT_EQ(before, group->panel_title());
    // The child list stays the same here. The changed title alone has to make the next
    // prepare_render write the record again.
    group->edit_config([](auto& c) { c.chrome.title = "Carousel"; });
    group->prepare_render();
    ASSERT_TRUE(composite_host_of(child->panel_id()));
    EXPECT_EQ(composite_host_of(child->panel_id())->host_title, "Carousel");
    EXPECT_EQ(composite_host_of(child->panel_id())->host_id, group->panel_id());
}

TEST(HostRegistry, RecordsLeaveWithTheChildAndWithTheContainer) {
    // The end of the test compares with this count and not with zero, because the registry belongs
    // to the whole process and may already hold records.
    const std::size_t before = composite_host_count();
    auto first = probe("first"), second = probe("second"), third = probe("third");
    // Shows whether the container really ended with the inner scope. A record that owned it would
    // keep it alive, and its records would then stay too.
    std::weak_ptr<panel_api::PanelView> gone;
    {
        auto group = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                         std::vector<PanelPtr>{first, second});
        group->prepare_render();
        ASSERT_TRUE(composite_host_of(first->panel_id()));
        EXPECT_EQ(composite_host_of(first->panel_id())->host_id, group->panel_id());
        // Replaced through the record: the old child's record goes with it.
        EXPECT_TRUE(composite_host_of(first->panel_id())->replace_child(first->panel_id(), third));
        EXPECT_EQ(group->child_at(0), third);
        // The old record is gone at once, before another render.
        EXPECT_FALSE(composite_host_of(first->panel_id()));
        // The replacement is looked up after this render, which registers the group's present
        // children.
        group->prepare_render();
        EXPECT_TRUE(composite_host_of(third->panel_id()));
        group->clear_slot(1);
        EXPECT_FALSE(composite_host_of(second->panel_id()));
        // The record offers the container's settings, and its own menu,
        // while it lives.
        auto menu = composite_host_settings_entry({}, third->panel_id());
        EXPECT_EQ(menu.ids(), (Ids{"composite-host-settings", "composite-host-menu"}));
        EXPECT_EQ(menu.entries()[0].icon, "icons/layout-dashboard.svg");
        EXPECT_EQ(menu.entries()[1].label, group->panel_title());
        gone = group;
    }
    EXPECT_TRUE(gone.expired());
    // No drop is called by hand: the end of the container took the record away. A child without a
    // record then adds nothing to the menu passed in.
    EXPECT_FALSE(composite_host_of(third->panel_id()));
    EXPECT_TRUE(composite_host_settings_entry({}, third->panel_id()).empty());
    EXPECT_EQ(composite_host_count(), before);
}

// The ids of a child menu, and which entries are enabled.
struct MenuShape {
    Ids ids;
    std::vector<bool> enabled;
};
// Flattens a menu into two parallel lists that can be compared whole. A separator is an entry as
// well, with the id "-", so it takes up a place in both lists.
MenuShape shape(const panel_api::Menu& menu) {
    MenuShape s;
    s.ids = menu.ids();
    for (const auto& e : menu.entries()) s.enabled.push_back(e.enabled);
    return s;
}

// The menus depend on three things: the kind of container, the place among its children, and the
// child's lock. The same probes sit in several containers at once, so differences between rows
// come from those and not from the child.
TEST(ChildMenu, EntriesFollowTheContainerThePlaceAndTheLock) {
    auto a = probe("a"), b = probe("b"), c = probe("c"), locked = probe("locked");
    locked->is_locked = true;
    auto one = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                   std::vector<PanelPtr>{a});
    auto three = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{a, b, c});
    auto lockslide = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                         std::vector<PanelPtr>{locked});
    group::GroupConfig stacked;
    stacked.stacked = true;
    auto tall = std::make_shared<group::GroupPanel>(stacked, ContainerEnv{},
                                                    std::vector<PanelPtr>{a, b, c});
    auto pair = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                    std::vector<PanelPtr>{a, locked});
    auto drawer = std::make_shared<drawer::DrawerPanel>(drawer::DrawerConfig{}, ContainerEnv{},
                                                        std::vector<PanelPtr>{a, b});
    // Slides move left and right, a stacked group up and down under ids of its own. The third flag
    // in the rows using these lists belongs to the separator.
    const Ids full_h = {"composite-move-left", "composite-move-right", "-",
                        "composite-replace",   "panel-settings",       "composite-remove"};
    const Ids full_v = {"group-panel-move-up", "group-panel-move-down", "-",
                        "composite-replace",   "panel-settings",        "composite-remove"};
    // At either end of the row a move entry stays listed but disabled. A lock removes Replace and
    // Remove altogether and keeps Panel Settings. A group of two slots drops the moves together
    // with their separator.
    const struct {
        const char* name;
        std::shared_ptr<panel_api::PanelView> container;
        std::size_t index;
        MenuShape want;
    } cases[] = {
        {"single slide", one, 0, {full_h, {false, false, true, true, true, true}}},
        {"last slide", three, 2, {full_h, {true, false, true, true, true, true}}},
        {"locked slide",
         lockslide,
         0,
         {{"composite-move-left", "composite-move-right", "-", "panel-settings"},
          {false, false, true, true}}},
        {"first of a stacked three", tall, 0, {full_v, {false, true, true, true, true, true}}},
        {"two slots: no move pair",
         pair,
         0,
         {{"composite-replace", "panel-settings", "composite-remove"}, {true, true, true}}},
        {"locked of two slots", pair, 1, {{"panel-settings"}, {true}}},
        {"drawer starts with Replace",
         drawer,
         1,
         {{"composite-replace", "panel-settings", "composite-remove"}, {true, true, true}}},
    };
    for (const auto& k : cases) {
        // The container and index are all that is passed; the lock is found through the child at
        // that index.
        const auto got = shape(composite_child_menu({}, child_menu_inputs(k.container, k.index)));
        EXPECT_EQ(got.ids, k.want.ids) << k.name;
        EXPECT_EQ(got.enabled, k.want.enabled) << k.name;
    }
}

// The menu is built once, for place 2 while c is there, and then used after the children have
// moved. Moving and removing act on the place, while Panel Settings stays with the child c.
TEST(ChildMenu, ActsOnTheCapturedPlaceAndNothingOnceTheContainerIsGone) {
    auto a = probe("a"), b = probe("b"), c = probe("c");
    auto slides = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                      std::vector<PanelPtr>{a, b, c});
    auto menu = composite_child_menu({}, child_menu_inputs(slides, 2));
    // Swaps places 1 and 2, so the order becomes a, c, b and the captured place now holds b.
    ASSERT_TRUE(panel_api::activate(*menu.find("composite-move-left")));
    EXPECT_EQ(slides->child_at(1), c);
    EXPECT_EQ(slides->child_at(2), b);
    // Panel Settings opens the child's own window.
    panel_api::activate(*menu.find("panel-settings"));
    EXPECT_EQ(c->settings_opened, 1);
    panel_api::activate(*menu.find("composite-remove"));  // place 2, now b
    EXPECT_EQ(slides->count(), 2);
    EXPECT_EQ(slides->child_at(1), c);
    // The Arrangement group lists every container kind, none choosable.
    const auto* replace = menu.find("composite-replace");
    ASSERT_TRUE(replace);
    const panel_api::MenuEntry* arrangement = nullptr;
    for (const auto& e : replace->submenu)
        if (e.id == "panel-catalog-group-arrangement") arrangement = &e;
    ASSERT_TRUE(arrangement);
    ASSERT_EQ(arrangement->submenu.size(), 4u);
    for (const auto& e : arrangement->submenu) EXPECT_FALSE(e.enabled) << e.id;

    // Built for place 0, so this menu holds a handle to a.
    auto later = composite_child_menu({}, child_menu_inputs(slides, 0));
    slides.reset();
    EXPECT_TRUE(panel_api::activate(*later.find("composite-remove")));  // runs, changes nothing
    // A living container would hold a third handle, so a count of 2 also proves that the menu did
    // not keep the container alive.
    EXPECT_EQ(a.use_count(), 2);  // the menu's own handle and ours
}

// The tree is a group holding a slide, which holds inner, next to an empty slot. The search has to
// go down through the slide, pass over the null slot, and answer false for a null root.
TEST(LiesWithin, SearchesThroughNestedContainers) {
    auto inner = probe("inner"), other = probe("other");
    auto nested = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                      std::vector<PanelPtr>{inner});
    auto outer = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{nested, nullptr});
    EXPECT_TRUE(lies_within(outer, inner->panel_id()));
    EXPECT_TRUE(lies_within(outer, nested->panel_id()));
    EXPECT_FALSE(lies_within(outer, other->panel_id()));
    EXPECT_FALSE(lies_within(nullptr, inner->panel_id()));
}

}  // namespace
}  // namespace zyv::panels::composite
