// Dumping a live dock into its records and building records back: every
// dump the program writes comes back as the same text, bad records fail
// whole, and the record forms restore as the tree they describe.
#include <gtest/gtest.h>

#include <random>

#include "dock/tree/invalid_panel.h"
#include "dock/tree/side_dock.h"
#include "dock_test_support.h"

namespace zyv::dock {
namespace {

using core::dock::DockAreaState;
using core::dock::PanelState;
using test::leaf;
using test::stack;
using test::tabs;

// Groups and places belong together by position. The lengths are not compared here, which lets the
// bad-record test build two groups with one place.
PanelState tiles(std::vector<PanelState> groups, std::vector<core::dock::TileMeta> metas) {
    return {"Tiles", std::move(groups), core::dock::TilesInfo{std::move(metas)}};
}

core::dock::TileMeta meta(float x, float y, float w, float h, std::uint64_t z) {
    return {{{x, y}, {w, h}}, z};
}

// Uses the pretty form because the tests compare it character by character with what
// dock_dump_text returns.
std::string text_of(const DockAreaState& state) {
    return core::to_pretty(state).value();
}

// Gives each test the registered test kinds and an empty area. The kinds must be registered before
// a restore, since a record whose kind is unknown becomes a placeholder instead of a real panel.
struct Dump : ::testing::Test {
    void SetUp() override {
        test::register_test_kinds();
        area = DockArea::create("zyv", 1);
    }
    // dump → restore → dump, each step in a fresh area
    std::string round(const std::string& text) {
        // A new area for every pass, so that nothing left from an earlier restore can end up in
        // the next dump.
        auto fresh = DockArea::create("zyv", 1);
        auto restored = restore_dock_center(*fresh, text);
        // An ASSERT cannot be used in a function that returns a value. After a failed restore the
        // dump of the untouched area is returned, and the caller's comparison fails as well.
        EXPECT_TRUE(restored) << (restored ? "" : restored.error().message);
        test::settle();
        return dock_dump_text(*fresh);
    }
    std::shared_ptr<DockArea> area;
};

// No kind is registered under this name, so nothing can build the panel or its children. They have
// to survive purely as data, including the group nested among them.
PanelState unknown_with_children() {
    PanelState p = leaf("kept", "mystery kind");
    p.children.push_back(leaf("inner"));
    p.children.push_back(tabs({leaf("deeper")}));
    return p;
}

TEST_F(Dump, WrittenLayoutsComeBackAsTheSameText) {
    // Fractional sizes such as 300.5 and 779.25 are exact in a float, so a difference in the text
    // means a lost value and not a rounding.
    const PanelState cases[] = {
        stack(0, {600, 1320}, {tabs({leaf("a")}), tabs({leaf("b"), leaf("c")}, 1)}),
        stack(1, {300.5f, 779.25f},
              {stack(0, {200, 400}, {tabs({leaf("a")}), tabs({leaf("b")})}, false),
               stack(0, {100, 100, 100}, {tabs({leaf("c")}), tabs({leaf("d")}), tabs({leaf("e")})},
                     true)}),
        stack(0, {500}, {tabs({leaf("shown"), leaf("hidden", "test", true), leaf("other")}, 2)}),
        stack(0, {500}, {tabs({leaf("a"), leaf("b")}, 9)}),  // an index past the end stays
        stack(0, {400, 400}, {tabs({}, 0), tabs({}, 3)}),    // empty groups
        stack(0, {}, {}),
        tiles({tabs({leaf("t1")}), tabs({leaf("t2"), leaf("t3")}, 1)},
              {meta(10, 20, 300, 200, 0), meta(64.5f, 0, 120, 100, 7)}),
        stack(0, {700}, {tabs({unknown_with_children()})}),
        stack(1, {250}, {tabs({leaf("b kind", "test-b"), unknown_with_children()}, 1)}),
    };
    for (const auto& center : cases) {
        const std::string written = text_of(DockAreaState{1, center, {}, {}, {}});
        const std::string once = round(written);
        EXPECT_EQ(once, written);
        // A second pass must change nothing. If the comparison above fails, this one still tells
        // whether the dump at least settles on a stable text.
        EXPECT_EQ(round(once), once);
        // The tree form the workspace stores reads back the same way.
        auto tree = core::dock::dock_area_state_serialize(DockAreaState{1, center, {}, {}, {}});
        ASSERT_TRUE(tree);
        // The input is compact here and the result is compared with the pretty text, so reading
        // must not depend on whitespace.
        EXPECT_EQ(round(core::dump_compact(*tree)), written);
    }
}

// Trees of the shapes the program writes: nested splits with and without
// their own seams, groups of 0 to 4 panels (hidden ones, unknown kinds with
// children, indexes past the end), or free tiles as the whole centre.
struct Generator {
    std::mt19937 rng;
    // Runs on across all layouts of one generator, so no two generated panels share a label.
    int next_label = 0;

    // Both ends are included: pick(0, 6) has seven outcomes. The standard fixes the engine's
    // numbers but not how the distribution maps them, so one seed can give other layouts with
    // another standard library.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    std::string label() { return "p" + std::to_string(next_label++); }

    PanelState panel() {
        // Three of the seven outcomes are special (second kind, hidden, unknown kind); the other
        // four give a plain panel.
        switch (pick(0, 6)) {
            case 0: return leaf(label(), "test-b");
            case 1: return leaf(label(), "test", true);
            case 2: {
                PanelState u = leaf(label(), "gone kind " + std::to_string(pick(0, 3)));
                for (int i = pick(0, 2); i > 0; --i) u.children.push_back(leaf(label()));
                return u;
            }
            default: return leaf(label());
        }
    }
    PanelState group() {
        const int n = pick(0, 4);
        std::vector<PanelState> panels;
        for (int i = 0; i < n; ++i) panels.push_back(panel());
        // A group of one restores as that panel's own group, at index 0.
        const std::uint64_t active = n == 1 ? 0 : static_cast<std::uint64_t>(pick(0, n + 2));
        // For any other count the index runs from 0 to n + 2. Four panels can get 4, 5 or 6, and
        // an empty group 0 to 2, so indexes past the end are exercised too.
        return tabs(std::move(panels), active);
    }
    PanelState split(int depth) {
        // The outermost split has at least one child; deeper ones may be empty.
        const int n = pick(depth == 0 ? 1 : 0, 4);
        std::vector<PanelState> children;
        std::vector<float> sizes;
        for (int i = 0; i < n; ++i) {
            // One child in four is a split until depth 3, where only groups are made. This bounds
            // the recursion to four levels of splits.
            children.push_back(depth < 3 && pick(0, 3) == 0 ? split(depth + 1) : group());
            // Steps of a quarter up to 2000.75 are exact in a float, so the sizes print and read
            // back unchanged.
            sizes.push_back(static_cast<float>(pick(40, 2000)) + 0.25f * pick(0, 3));
        }
        std::optional<bool> seams;
        // Three outcomes: 0 leaves the flag unset, 1 stores true and 2 stores false.
        if (const int s = pick(0, 2); s > 0) seams = s == 1;
        return stack(static_cast<std::uint64_t>(pick(0, 1)), sizes, std::move(children), seams);
    }
    PanelState tiles_center() {
        std::vector<PanelState> groups;
        std::vector<core::dock::TileMeta> metas;
        for (int i = pick(1, 4); i > 0; --i) {
            groups.push_back(group());
            // These picks are arguments of one call, and C++ leaves their order open, so another
            // compiler may hand the same numbers to different fields. The z values 0 to 3 can
            // repeat among the tiles.
            metas.push_back(
                meta(static_cast<float>(pick(-100, 900)), static_cast<float>(pick(0, 600)),
                     static_cast<float>(pick(100, 600)), static_cast<float>(pick(100, 400)),
                     static_cast<std::uint64_t>(pick(0, 3))));
        }
        return tiles(std::move(groups), std::move(metas));
    }
};

TEST_F(Dump, GeneratedLayoutsComeBackAsTheSameText) {
    // The fixed seed makes a failure repeatable, and the layout number in the message tells which
    // round of the loop it was.
    Generator gen{std::mt19937(20260413)};
    for (int i = 0; i < 150; ++i) {
        const PanelState center = gen.pick(0, 5) == 0 ? gen.tiles_center() : gen.split(0);
        const std::string written = text_of(DockAreaState{1, center, {}, {}, {}});
        const std::string once = round(written);
        ASSERT_EQ(once, written) << "layout " << i;
        ASSERT_EQ(round(once), once) << "layout " << i;
    }
}

TEST_F(Dump, ABadRecordFailsTheWholeRestoreAndLeavesTheAreaAlone) {
    // Starts from a layout with content, so that an area emptied by a failed restore would show up
    // in the comparison.
    ASSERT_TRUE(restore_dock_center(
        *area, text_of(DockAreaState{1, stack(0, {500}, {tabs({leaf("keep")})}), {}, {}, {}})));
    const std::string before = dock_dump_text(*area);
    // In the second record the tiles sit two splits down and after a valid group, so the error has
    // to travel up from the depth and discard what was already built.
    const struct {
        PanelState record;
        const char* error;
    } bad[] = {
        {stack(0, {500, 500},
               {tabs({leaf("a")}),
                tiles({tabs({leaf("t1")}), tabs({leaf("t2")})}, {meta(0, 0, 100, 100, 0)})}),
         "2 panels but 1 places"},
        // A split cannot hold free tiles: the record fails instead of losing them.
        {stack(
             1, {500},
             {stack(0, {300, 300},
                    {tabs({leaf("b")}), tiles({tabs({leaf("t1")})}, {meta(0, 0, 100, 100, 0)})})}),
         "Panel must be a `TabPanel` or `StackPanel`"},
    };
    for (const auto& c : bad) {
        auto result = restore_dock_center(*area, text_of(DockAreaState{1, c.record, {}, {}, {}}));
        ASSERT_FALSE(result) << c.error;
        EXPECT_NE(result.error().message.find(c.error), std::string::npos)
            << result.error().message;
        EXPECT_EQ(dock_dump_text(*area), before);
    }

    // This is valid JSON, but a bare name is not enough for a centre record.
    auto unreadable = restore_dock_center(*area, R"({"version":1,"center":{"panel_name":"x"}})");
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(dock_dump_text(*area), before);
}

TEST_F(Dump, RecordFormsRestoreAsTheTreeTheyDescribe) {
    // A group of one ignores its index; a group of three keeps it.
    auto one = dock_item_from_state(tabs({leaf("a")}, 5), area);
    ASSERT_TRUE(one && one->as_tabs());
    EXPECT_EQ(one->as_tabs()->view->active_ix(), 0u);
    auto three = dock_item_from_state(tabs({leaf("a"), leaf("b"), leaf("c")}, 1), area);
    ASSERT_TRUE(three && three->as_tabs());
    EXPECT_EQ(test::labels(*three->as_tabs()->view), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(three->as_tabs()->view->active_panel()->panel_title(), "b");

    // Leaves named after the containers are empty containers.
    auto split_leaf = dock_item_from_state({"StackPanel", {}, core::dock::PanelPayload{}}, area);
    ASSERT_TRUE(split_leaf && split_leaf->as_split());
    // With no stored axis the split is horizontal, the same as axis 0.
    EXPECT_EQ(split_leaf->as_split()->view->axis(), Axis::horizontal);
    EXPECT_TRUE(split_leaf->as_split()->view->stack_panel_children().empty());
    auto group_leaf = dock_item_from_state({"TabPanel", {}, core::dock::PanelPayload{}}, area);
    ASSERT_TRUE(group_leaf && group_leaf->as_tabs());
    EXPECT_TRUE(group_leaf->as_tabs()->view->panels().empty());

    // Axis 0 is horizontal and any other number is read as vertical, so 7 behaves like 1.
    auto axis7 = dock_item_from_state(stack(7, {}, {}), area);
    EXPECT_EQ(axis7->as_split()->view->axis(), Axis::vertical);

    // A split under a group record is dropped.
    auto mixed = dock_item_from_state(tabs({leaf("a"), stack(0, {}, {}), leaf("b")}), area);
    EXPECT_EQ(test::labels(*mixed->as_tabs()->view), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Dump, SeamsFollowTheFlagUnlessTheSplitHasItsOwn) {
    auto follows = dock_item_from_state(stack(0, {}, {}), area);
    auto off = dock_item_from_state(stack(0, {}, {}, false), area);
    EXPECT_TRUE(follows->as_split()->view->seams_shown());
    EXPECT_FALSE(off->as_split()->view->seams_shown());
    // Both splits were built before this change. The one without its own setting reads the flag
    // when asked, so it follows at once.
    core::set_seams(false);
    EXPECT_FALSE(follows->as_split()->view->seams_shown());
    auto on = dock_item_from_state(stack(0, {}, {}, true), area);
    EXPECT_TRUE(on->as_split()->view->seams_shown());
    // The flag is process-wide and would carry over into later tests.
    core::set_seams(true);
}

TEST_F(Dump, SideDocksAreWrittenAfterTheCentreOnlyWhenThere) {
    const std::string bare = dock_dump_text(*area);
    // The suffix is common to the left, right and bottom keys, so one search rules out all three.
    EXPECT_EQ(bare.find("_dock"), std::string::npos);
    EXPECT_NE(bare.find("\"version\": 1"), std::string::npos);
    area->set_dock(core::DockPlacement::bottom,
                   Dock::create(core::DockPlacement::bottom,
                                DockItem::tabs({test::test_panel("b")}, area), 150, false, area));
    const std::string with_bottom = dock_dump_text(*area);
    EXPECT_EQ(with_bottom.find("left_dock"), std::string::npos);
    EXPECT_EQ(with_bottom.find("right_dock"), std::string::npos);
    // A missing bottom key would give npos, the largest value, and pass this comparison; reading
    // the dump back below is what proves the key is there.
    EXPECT_LT(with_bottom.find("\"center\""), with_bottom.find("\"bottom_dock\""));
    auto read = read_dock_dump(with_bottom);
    ASSERT_TRUE(read && read->bottom_dock);
    EXPECT_EQ(read->bottom_dock->placement, core::DockPlacement::bottom);
    EXPECT_FALSE(read->bottom_dock->open);
}

TEST_F(Dump, APlaceholderWritesItsRecordBackByteForByte) {
    // Differs from the registered "test" only in case, which is enough to make the kind unknown.
    PanelState odd = leaf("x", "Test");
    // The key z stands before a, so a writer that sorts keys would break the equality. The null,
    // the whole number and the fraction must also keep their form.
    odd.info =
        core::dock::PanelPayload{core::Json::parse(R"({"z": [1, 2.5, "q"], "a": {"b": null}})")};
    odd.children.push_back(leaf("child"));
    const std::string written =
        text_of(DockAreaState{1, stack(0, {320}, {tabs({odd})}), {}, {}, {}});
    EXPECT_EQ(round(written), written);
    ASSERT_TRUE(restore_dock_center(*area, written));
    auto found = area->find_panel("InvalidPanel");
    ASSERT_TRUE(found);
    // The placeholder is found under its own kind, InvalidPanel, while name() gives the kind the
    // record asked for. The cast to a reference throws on any other type, which fails the test.
    EXPECT_EQ(dynamic_cast<InvalidPanel&>(*found->second).name(), "Test");
}

}  // namespace
}  // namespace zyv::dock
