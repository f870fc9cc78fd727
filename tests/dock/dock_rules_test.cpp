// The dock's arithmetic without any tree: split sizes, drop zones, tile
// snapping and history, the kind table and its option-dependent minimums.
#include <gtest/gtest.h>

#include <chrono>

#include "core/panel/chrome.h"
#include "core/store/live_settings.h"
#include "dock/dock_flags.h"
#include "dock/kinds/kind_panel.h"
#include "dock/kinds/panel_kinds.h"
#include "dock/resizable/resizable_state.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"
#include "dock/tree/tiles.h"
#include "dock/view/group_view.h"

namespace zyv::dock {
namespace {

// A state of `n` children laid out along a horizontal container of `length`.
std::unique_ptr<ResizableState> laid_out(std::vector<float> sizes, float length) {
    // The state is a QObject and cannot be copied, so it is handed out through a unique_ptr.
    auto state = std::make_unique<ResizableState>();
    ResizableState& s = *state;
    // Inserted before the container has a length, the children keep the sizes given; with a length
    // set, an insert rescales the others.
    for (float v : sizes) s.insert_panel(v, std::nullopt);
    s.set_container_bounds({0, 0, length, 100});
    float x = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        s.update_panel_bounds(i, {x, 0, sizes[i], 100}, kMinLength, kNoLimit);
        x += sizes[i];
    }
    return state;
}

// The fit divides, so its lengths are compared to a thousandth of a pixel.
void expect_sizes(const ResizableState& s, const std::vector<float>& expected) {
    // A failed ASSERT leaves only this helper, but it keeps the loop from indexing past a shorter
    // list.
    ASSERT_EQ(s.sizes().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(s.sizes()[i], expected[i], 1e-3) << "child " << i;
}

// The new child takes its 333.3 px and the old ones share the remaining 666.7 in proportion: 500 /
// 1000 * 666.7 = 333.3 each. Their requested sizes are scaled too, so later fits start from the
// new proportions.
TEST(ResizableState, InsertScalesTheOthersIntoWhatIsLeft) {
    auto owned = laid_out({500, 500}, 1000);
    ResizableState& s = *owned;
    ASSERT_EQ(s.sizes(), (std::vector<float>{500, 500}));
    // A split gives a child added without a size a third of its length.
    s.insert_panel(1000.0f / 3.0f, std::nullopt);
    ASSERT_EQ(s.sizes().size(), 3u);
    const float room = 1000.0f - 1000.0f / 3.0f;
    EXPECT_FLOAT_EQ(s.sizes()[0], 500.0f / 1000.0f * room);
    EXPECT_FLOAT_EQ(s.sizes()[1], 500.0f / 1000.0f * room);
    EXPECT_FLOAT_EQ(s.sizes()[2], 1000.0f / 3.0f);
    EXPECT_EQ(s.requested_sizes()[2], 1000.0f / 3.0f);
    EXPECT_FLOAT_EQ(*s.requested_sizes()[0], 500.0f / 1000.0f * room);
}

// Without a container length there is nothing to scale into. A child without a size gets 40 px and
// an empty request; inserted at index 0, it pushes the 700 px request to position 2.
TEST(ResizableState, InsertBeforeLayoutKeepsTheSizesAsTheyAre) {
    ResizableState s;
    s.insert_panel(300.0f, std::nullopt);
    s.insert_panel(700.0f, std::nullopt);
    s.insert_panel(std::nullopt, 0);
    EXPECT_EQ(s.sizes(), (std::vector<float>{40, 300, 700}));
    EXPECT_EQ(s.requested_sizes()[0], std::nullopt);
    EXPECT_EQ(s.requested_sizes()[2], 700.0f);
}

// Seam i lies after child i. Growing child 0 to 700 needs 400 px: child 1 gives 260, down to its
// minimum of 40, and child 2 the other 140. Asking for 900 stops at 820, since the others keep 40
// each. Shrinking hands the freed space to the next child alone.
TEST(ResizableState, SeamDragsTakeFromTheNearestNeighbourFirst) {
    struct Case {
        std::size_t index;
        float size;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {0, 700, {700, 40, 160}},  {0, 900, {820, 40, 40}},  {1, 100, {300, 100, 500}},
        {0, 100, {100, 500, 300}}, {2, 10, {300, 300, 300}},  // the last child has no trailing seam
    };
    for (const auto& c : cases) {
        auto owned = laid_out({300, 300, 300}, 900);
        ResizableState& s = *owned;
        s.resize_panel(c.index, c.size);
        EXPECT_EQ(s.sizes(), c.expected) << "seam " << c.index << " to " << c.size;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(s.requested_sizes()[i], c.expected[i]);
    }
}

TEST(ResizableState, SeamStopsAtTheNeighboursMaximum) {
    auto owned = laid_out({300, 300, 300}, 900);
    ResizableState& s = *owned;
    // Child 0 may not pass 350 px, so the drag to 600 takes just 50 from child 1 and the total
    // stays 900.
    s.update_panel_bounds(0, {0, 0, 300, 100}, 40, 350);
    s.resize_panel(0, 600);
    EXPECT_EQ(s.sizes(), (std::vector<float>{350, 250, 300}));
}

TEST(ResizableState, FitKeepsTheRequestedProportionsAboveEveryMinimum) {
    auto owned = laid_out({200, 600, 200}, 1000);
    ResizableState& s = *owned;
    // A fit shares the length by the requested sizes, not the current ones: 600 / 1000 * 500 =
    // 300. It leaves the requests untouched, which is why returning to 1000 px restores the first
    // layout.
    s.set_container_bounds({0, 0, 500, 100});
    expect_sizes(s, {100, 300, 100});
    // Shrunk far, the small ones stop at their minimum and the rest shares.
    s.set_container_bounds({0, 0, 200, 100});
    expect_sizes(s, {40, 120, 40});
    s.set_container_bounds({0, 0, 1000, 100});
    expect_sizes(s, {200, 600, 200});
    EXPECT_EQ(s.requested_sizes()[1], 600.0f);
}

TEST(ResizableState, FitHonoursMaximaAndEqualSharesWithoutWeights) {
    auto owned = laid_out({100, 100}, 200);
    ResizableState& s = *owned;
    // By proportion each child would get 500, but child 0 stops at 120 and the other takes the
    // excess: 1000 - 120 = 880.
    s.update_panel_bounds(0, {0, 0, 100, 100}, 40, 120);
    s.set_container_bounds({0, 0, 1000, 100});
    EXPECT_EQ(s.sizes(), (std::vector<float>{120, 880}));

    // Two zero requests give no proportion to divide by, so the 300 px are split evenly.
    ResizableState zero;
    zero.insert_panel(0.0f, std::nullopt);
    zero.insert_panel(0.0f, std::nullopt);
    zero.update_panel_bounds(0, {}, 0, kNoLimit);
    zero.update_panel_bounds(1, {}, 0, kNoLimit);
    zero.set_container_bounds({0, 0, 300, 10});
    EXPECT_EQ(zero.sizes(), (std::vector<float>{150, 150}));
}

TEST(ResizableState, CountSyncAddsAndCutsAndRemovalShiftsTheDraggedSeam) {
    ResizableState s;
    s.sync_panels_count(Axis::vertical, 3);
    EXPECT_EQ(s.slots().size(), 3u);
    EXPECT_EQ(s.sizes(), (std::vector<float>{40, 40, 40}));
    // The dragged seam is stored as an index. Removing a child before it must lower that index, or
    // the drag would go on at a different seam.
    s.set_resizing_index(2);
    s.remove_panel(0);
    EXPECT_EQ(s.resizing_index(), 1u);
    s.sync_panels_count(Axis::vertical, 1);
    EXPECT_EQ(s.sizes().size(), 1u);
    s.remove_panel(5);  // not a child: nothing
    EXPECT_EQ(s.sizes().size(), 1u);
}

TEST(ResizableState, FirstMeasurementBecomesTheRequestedSize) {
    ResizableState s;
    s.sync_panels_count(Axis::horizontal, 1);
    // A child added by count has no request yet, so its first measured width fills it in. Later
    // measurements, such as 260 below, leave the request at 250.
    s.update_panel_bounds(0, {0, 0, 250, 90}, 40, kNoLimit);
    EXPECT_EQ(s.requested_sizes()[0], 250.0f);
    int notified = 0;
    // Connected after the first measurement, so the counter sees just the two calls below: equal
    // bounds stay silent, a changed width notifies once.
    QObject::connect(&s, &ResizableState::changed, [&] { ++notified; });
    s.update_panel_bounds(0, {0, 0, 250, 90}, 40, kNoLimit);
    EXPECT_EQ(notified, 0);
    s.update_panel_bounds(0, {0, 0, 260, 90}, 40, kNoLimit);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(s.requested_sizes()[0], 250.0f);
}

TEST(DropPlacement, BandsCentreAndHalves) {
    const Rect big{0, 0, 1000, 1000};
    const Rect small{0, 0, 100, 100};
    struct Case {
        Rect bounds;
        Point p;
        std::optional<Placement> expected;
    };
    // The band edges are exclusive: with 64 px bands in a height of 1000, y = 64 is no longer Top
    // and y = 936 not yet Bottom. Outside the bands the centre gives no placement; elsewhere the
    // half decides, and the exact middle, x = 500, counts as right.
    const Case cases[] = {
        {big, {500, 63.9f}, Placement::Top},
        {big, {300, 64}, Placement::Left},  // 64 px down is past the band
        {big, {500, 937}, Placement::Bottom},
        {big, {500, 936}, Placement::Right},
        {small, {50, 24.9f}, Placement::Top},  // a quarter of 100 px
        {small, {50, 25}, Placement::Right},
        {big, {400, 500}, std::nullopt},
        {big, {300, 500}, Placement::Left},
        {big, {700, 500}, Placement::Right},
        {big, {300, 200}, Placement::Left},
        {big, {1001, 500}, std::nullopt},
        {{0, 0, 0, 100}, {0, 50}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drop_placement(c.bounds, c.p), c.expected) << c.p.x << "," << c.p.y;
}

// ---- tiles without a dock area (a tile's group is any tab group)

struct TilesFixture : ::testing::Test {
    std::shared_ptr<Tiles> tiles = Tiles::create({});
    // The item goes in with id 0, yet bounds_of() finds it by the group's panel_id(), so add_item
    // has to give the tile that id.
    std::uint64_t add(Rect bounds, std::uint64_t z = 0) {
        auto group = TabPanel::create({});
        groups.push_back(group);
        tiles->add_item(TileItem{0, group, bounds, z});
        return group->panel_id();
    }
    Rect bounds_of(std::uint64_t id) const {
        for (const auto& t : tiles->tiles())
            if (t.id == id) return t.bounds;
        return {};
    }
    std::vector<std::shared_ptr<TabPanel>> groups;
};

TEST_F(TilesFixture, MovesSnapToTheOriginAndKeepAStripVisible) {
    const auto wide = add({200, 200, 100, 80});
    tiles->begin_move(wide, {250, 210});
    // A step moves the tile by the pointer's distance from the start of the move: 53 - 250 = -197
    // and 8 - 210 = -202 take (200, 200) to (3, -2), close enough to snap to 0 on both axes.
    tiles->move_step({250 - 197, 210 - 202});  // proposed origin (3, -2)
    EXPECT_EQ(bounds_of(wide).x, 0);
    EXPECT_EQ(bounds_of(wide).y, 0);
    tiles->release();

    const auto narrow = add({200, 300, 40, 80});
    tiles->begin_move(narrow, {210, 310});
    // The proposed origin is (3, -2) again, but a tile 40 px wide must start at 24 for its right
    // edge to reach 64.
    tiles->move_step({210 - 197, 310 - 302});
    EXPECT_EQ(bounds_of(narrow).x, 24);  // 64 px of it stay visible
    EXPECT_EQ(bounds_of(narrow).y, 0);
    tiles->move_step({-500, -500});
    EXPECT_EQ(bounds_of(narrow).x, 24);
    EXPECT_EQ(bounds_of(narrow).y, 0);
}

TEST_F(TilesFixture, MovesSnapToNearbyEdgesOnly) {
    const auto anchor = add({100, 100, 200, 100});
    const auto moving = add({600, 120, 100, 100});
    tiles->begin_move(moving, {650, 130});
    // The proposed x is 302 and the anchor's right edge 100 + 200 = 300. Vertically the edges are
    // 20 px apart, too far to snap.
    tiles->move_step({650 - 298, 130});  // left edge 2 px from the anchor's right edge
    EXPECT_EQ(bounds_of(moving).x, 300);
    EXPECT_EQ(bounds_of(moving).y, 120);
    // Far below, the anchor does not attract.
    tiles->move_step({650 - 298, 130 + 600});
    EXPECT_EQ(bounds_of(moving).x, 302);
    // Moving leaves the tile off the grid; the rounding comes with release(): 302 / 4 = 75.5 goes
    // to 76, and 76 * 4 = 304.
    tiles->release();
    EXPECT_EQ(bounds_of(moving).x, 304);  // 302 rounds away from zero on a 4 px grid
    (void)anchor;
}

TEST_F(TilesFixture, ResizesKeepAMinimumAndSnapToTheGrid) {
    const auto id = add({100, 100, 200, 200});
    tiles->begin_resize(id, TileSide::left, {100, 150});
    // Following the pointer for 150 px would leave a width of 50. The width stops at 100 while the
    // left edge moves on, so the right edge shifts from 300 to 352.
    tiles->resize_step({250, 150});
    EXPECT_EQ(bounds_of(id).x, 252);  // follows the pointer: 250 rounds up to the grid
    EXPECT_EQ(bounds_of(id).width, 100);
    tiles->release();

    tiles->begin_resize(id, TileSide::corner, {0, 0});
    // The distance from the starting point is what counts, so (0, 0) need not lie on the tile. 100
    // + 33 = 133 rounds to 132, and 200 + 41 = 241 to 240.
    tiles->resize_step({33, 41});
    EXPECT_EQ(bounds_of(id).width, 132);
    EXPECT_EQ(bounds_of(id).height, 240);
    const auto before = tiles->history().changes().size();
    tiles->resize_step({33, 41});  // no change: nothing recorded
    EXPECT_EQ(tiles->history().changes().size(), before);
    tiles->release();
}

TEST_F(TilesFixture, AResizeEndingWhereItStartedRecordsNothingAtRelease) {
    const auto id = add({0, 0, 200, 200});
    tiles->begin_resize(id, TileSide::right, {200, 50});
    tiles->resize_step({260, 50});
    tiles->resize_step({200, 50});
    // Counted after both steps, so whatever they recorded is included and only an entry added by
    // release() could change it.
    const auto before = tiles->history().changes().size();
    tiles->release();
    EXPECT_EQ(tiles->history().changes().size(), before);
}

TEST_F(TilesFixture, RaisingMovesAboveEqualsButNotAboveHigherZ) {
    const auto low = add({0, 0, 100, 100}, 0);
    const auto high = add({0, 0, 100, 100}, 5);
    const auto other = add({0, 0, 100, 100}, 0);
    // Raising puts a tile last among those of equal z: low passes other but stays under high. The
    // paint order holds indices into tiles(), back to front, hence the lookup of ids.
    tiles->raise(low);
    const auto order = tile_paint_order(tiles->tiles());
    std::vector<std::uint64_t> ids;
    for (auto i : order) ids.push_back(tiles->tiles()[i].id);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{other, low, high}));
    EXPECT_EQ(tiles->raise(12345), std::nullopt);
}

TEST_F(TilesFixture, ContentSizeAndRefusedItems) {
    EXPECT_EQ(tile_content_size(tiles->tiles()), (Point{0, 0}));
    add({10, 20, 100, 50});
    add({-30, 0, 50, 50});
    // The size spans from the smallest to the largest edge, so negative positions count: x runs
    // from -30 to 110, which is 140.
    EXPECT_EQ(tile_content_size(tiles->tiles()), (Point{140, 70}));
    // A tile must hold a tab group; a split is refused and the count stays 2.
    tiles->add_item(TileItem{0, StackPanel::create(Axis::horizontal, {}), {}, 0});
    EXPECT_EQ(tiles->tiles().size(), 2u);
}

TEST(TileHistory, KeepsAThousandAndGroupsQuickChanges) {
    TileHistory h;
    // Times are passed in, so no waiting is needed. A change 50 ms after the last shares its
    // version; one 250 ms after starts the next.
    const auto t0 = TileHistory::Clock::time_point{};
    h.record({}, t0);
    h.record({}, t0 + std::chrono::milliseconds(50));
    h.record({}, t0 + std::chrono::milliseconds(300));
    EXPECT_EQ(h.changes()[0].version, h.changes()[1].version);
    EXPECT_EQ(h.changes()[2].version, h.changes()[1].version + 1);
    // These lie at least 700 ms apart, so each gets its own version. Dropping entries beyond
    // kLimit does not turn the version count back.
    for (int i = 0; i < 1200; ++i) h.record({}, t0 + std::chrono::seconds(1 + i));
    EXPECT_EQ(h.changes().size(), TileHistory::kLimit);
    EXPECT_EQ(h.changes().back().version, 2u + 1200u);
}

// ---- the kind table and the adapter

TEST(PanelKinds, TableHoldsEveryKindOnce) {
    const auto kinds = panel_kinds();
    ASSERT_EQ(kinds.size(), 46u);
    // Comparing addresses catches duplicates: a name leads to one row, so a second row with the
    // same name would fail here.
    for (const auto& k : kinds) EXPECT_EQ(find_panel_kind(k.name), &k) << k.name;
    EXPECT_EQ(find_panel_kind("Track Info"), nullptr);
    const auto* playlists = find_panel_kind("playlists");
    ASSERT_NE(playlists, nullptr);
    EXPECT_TRUE(playlists->title_suffix && playlists->toolbar_buttons && playlists->accepts_drag &&
                playlists->handles_right_click);
    EXPECT_FALSE(playlists->content_padding);
    EXPECT_EQ(find_panel_kind("spacer")->default_min, (panel_api::PanelSize{0, 0}));
    EXPECT_EQ(find_panel_kind("seek")->default_min, (panel_api::PanelSize{160, 40}));
    for (const auto& alias : preset_kind_names())
        EXPECT_NE(find_panel_kind(alias.kind), nullptr) << alias.name;
}

// The options add up: 40, plus 24 for the first stats flag and 30 for the second, makes 94 with
// both.
TEST(PanelKinds, MinimumsThatFollowTheOptions) {
    EXPECT_EQ(stats_widget_min_width(false, false), 40);
    EXPECT_EQ(stats_widget_min_width(true, false), 64);
    EXPECT_EQ(stats_widget_min_width(false, true), 70);
    EXPECT_EQ(stats_widget_min_width(true, true), 94);
    EXPECT_EQ(health_widget_min_width(true), 70);
    EXPECT_EQ(health_widget_min_width(false), 40);
    EXPECT_EQ(eq_widget_min_width("icon"), 40);
    EXPECT_EQ(eq_widget_min_width("curve"), 60);
    EXPECT_EQ(eq_widget_min_width("both"), 84);
    EXPECT_EQ(window_controls_min_width({}), 40);
    EXPECT_EQ(window_controls_min_width({"minimize", "spacer", "close"}), 68);
    EXPECT_EQ(status_min_size(1.5f), (panel_api::PanelSize{96, 24}));
}

struct GridConfig {
    core::PanelChrome chrome;
    std::uint32_t columns = 3;
    ZYV_RECORD(GridConfig)
};
// The table is built on first use and shared afterwards, so the returned reference stays valid. It
// lists `columns` but not `chrome`.
const core::Fields<GridConfig>& GridConfig::fields() {
    static const core::Fields<GridConfig> f = {core::field("columns", &GridConfig::columns)};
    return f;
}

TEST(KindPanel, AnswersFromTheKindRowAndTheChrome) {
    KindPanel<GridConfig> grid(*find_panel_kind("genre grid"), GridConfig{});
    EXPECT_EQ(grid.panel_name(), "genre grid");
    EXPECT_EQ(grid.min_size(), (panel_api::PanelSize{40, 40}));
    EXPECT_EQ(grid.max_size(), panel_api::kNoMaxPanelSize);
    EXPECT_TRUE(grid.closable());
    EXPECT_TRUE(grid.visible());
    EXPECT_EQ(grid.zoom_setting(), 1);
    EXPECT_TRUE(grid.handles_right_click());
    EXPECT_FALSE(grid.content_padding());

    grid.edit_config([](GridConfig& c) {
        // The chrome overrides the kind's row, within limits: a maximum of 20 under the minimum
        // width of 40 is raised to 40.
        c.chrome.max_width = 20;
        c.chrome.min_height = -5;
        c.chrome.locked = true;
        c.chrome.title = "Mine";
        c.columns = 5;
    });
    EXPECT_EQ(grid.max_size().width, 40);  // never below the minimum
    EXPECT_EQ(grid.min_size().height, 0);  // a negative minimum counts as 0
    EXPECT_TRUE(grid.locked());
    EXPECT_EQ(grid.custom_title(), "Mine");
    EXPECT_EQ(grid.panel_title(), "Mine");

    const auto state = grid.dump_state();
    EXPECT_EQ(state.panel_name, "genre grid");
    EXPECT_TRUE(state.children.empty());
    // std::get throws if the record holds another sort of info, which fails the test.
    const auto& payload = std::get<core::dock::PanelPayload>(state.info);
    auto back = core::config_from_json<GridConfig>(payload.config);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, grid.config());
}

TEST(TabBarLook, GapsAndPaddingsByLookAndSize) {
    struct Case {
        int look, size;
        float gap, padding;
        bool line;
    };
    // Sizes such as 9 and 0 still get a gap, 12 for look 2 and 16 for look 5. Look 4 is the one
    // here whose padding is not zero, and it grows with the size.
    const Case cases[] = {
        {1, 3, 0, 0, true},   {2, 1, 8, 0, false}, {2, 4, 16, 0, false},
        {2, 9, 12, 0, false}, {3, 2, 4, 0, false}, {4, 3, 2, 5, false},
        {4, 4, 2, 6, false},  {5, 2, 12, 0, true}, {5, 0, 16, 0, true},
    };
    for (const auto& c : cases) {
        const TabBarLook l = tab_bar_look(c.look, c.size);
        EXPECT_EQ(l.gap, c.gap) << c.look << "/" << c.size;
        EXPECT_EQ(l.padding, c.padding) << c.look << "/" << c.size;
        EXPECT_EQ(l.border_line, c.line) << c.look << "/" << c.size;
    }
}

// The flags are shared by the whole process, so the first three checks hold only while nothing has
// changed the settings before this test.
TEST(DockFlags, DefaultsBeforeTheSettingsAndTheDesignOverride) {
    EXPECT_TRUE(dock_design_mode());
    EXPECT_FALSE(dock_resize_lock());
    EXPECT_TRUE(dock_seams());
    // The lock alone does not count while design mode is on; it takes effect once design mode is
    // switched off.
    core::set_resize_lock(true);
    EXPECT_FALSE(resize_locked_outside_design());
    core::set_design_mode(false);
    EXPECT_TRUE(resize_locked_outside_design());
    EXPECT_FALSE(panels_resizable());
    // Puts both settings back to the defaults checked above, so tests that run later in this
    // process start from them.
    core::set_design_mode(true);
    core::set_resize_lock(false);
    EXPECT_TRUE(is_tab_key(Qt::Key_Tab));
    EXPECT_TRUE(is_tab_key(Qt::Key_Backtab));  // Shift+Tab
    EXPECT_FALSE(is_tab_key(Qt::Key_Space));
}

}  // namespace
}  // namespace zyv::dock
