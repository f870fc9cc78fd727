// Tile-wall navigation: line steps from the tiles per line (rounded up as
// the lanes are drawn), selection ranges, Enter, Escape and type-ahead.
#include "panels/grid/grid_nav.h"
#include "panels/grid/album_needle.h"

#include <gtest/gtest.h>

#include <set>

namespace zyv::panels::grid {
namespace {

using panel_kit::NavKey;
using std::chrono::milliseconds;
// A fixed starting instant. Tests hand GridNav times as offsets from it, so pauses of seconds are
// played through without waiting and without reading a real clock.
const panel_kit::NavInstant t0 = panel_kit::NavInstant() + std::chrono::hours(1);

struct GridTile {
    std::string name;
    std::vector<library::TrackId> tracks;
};

// Stands in for a wall and records what GridNav asks of it. Scrolled lines and plays are appended,
// so their history can be read; published ids and the query are overwritten, so they show the
// latest call. An empty published list after a filled one therefore means the selection was
// published again as empty.
class FakeGrid : public GridHost {
public:
    GridLayout layout() const override { return layout_; }
    std::size_t tile_count() const override { return tiles.size(); }
    std::string tile_name(std::size_t p) const override { return tiles.at(p).name; }
    // at() throws for a position past the end, so a navigation that asks for a tile beyond
    // tile_count() fails the test instead of reading stray memory.
    std::vector<library::TrackId> tile_tracks(std::size_t p) const override {
        return tiles.at(p).tracks;
    }
    void scroll_to_line(std::size_t line) override { lines.push_back(line); }
    void play_tiles(const std::vector<std::size_t>& p) override { played.push_back(p); }
    void publish_selection(const std::vector<library::TrackId>& ids) override { published = ids; }
    void drive_query(const std::vector<std::size_t>& p) override { query = p; }
    void reset_transient() override { ++resets; }
    void refresh() override { ++refreshes; }
    // No timer is started here. A lapse is tested by passing a later instant to key_context() or
    // key_down().
    void start_lapse_refresh() override {}

    GridLayout layout_;
    std::vector<GridTile> tiles;
    std::vector<std::size_t> lines;
    std::vector<std::vector<std::size_t>> played;
    std::vector<library::TrackId> published;
    std::vector<std::size_t> query;
    int resets = 0, refreshes = 0;
};

// A layout whose tile and gap make a pitch of 200 px, which keeps the sums in the tests easy. An
// extent of 0 stands for a wall that has not been laid out yet.
GridLayout rows_layout(float extent) {
    GridLayout l;
    l.extent = extent;
    l.tile = 180;
    l.gap = 20;
    return l;
}

// Tile i holds the ids 10i and 10i + 1, so an id tells which tile it came from: 290 and 291 belong
// to tile 29. With two ids per tile, a published list is twice as long as the selection.
std::vector<GridTile> tiles(std::size_t n) {
    std::vector<GridTile> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({"Tile " + std::to_string(i),
                       {library::TrackId(i * 10), library::TrackId(i * 10 + 1)}});
    return out;
}

// Builds a named key without text. Tests that type letters or press Ctrl+A fill in the text
// themselves.
NavKey key(std::string name, bool shift = false) {
    NavKey k;
    k.name = std::move(name);
    k.mods.shift = shift;
    return k;
}

TEST(GridNavigation, StepsFollowTheDrawnLanes) {
    // 1000 px, 180 px tiles, 20 px gaps: ceil(1020 / 200) = 6 per line.
    GridLayout l = rows_layout(1000);
    // The extent gets one extra gap because the last tile in a line needs none after it: 1000 + 20
    // over 200 is 5.1, rounded up to 6. Rounding down would give 5, and Down would then land one
    // tile off the lane drawn below.
    EXPECT_EQ(grid_per_line(l), 6u);
    EXPECT_EQ(grid_key_step(l, "down"), 6);
    EXPECT_EQ(grid_key_step(l, "up"), -6);
    EXPECT_EQ(grid_key_step(l, "right"), 1);
    // A page is four lines, here 4 x 6 = 24 tiles, and 4 x 5 = 20 before the first layout.
    EXPECT_EQ(grid_page_step(l), 24u);
    // Home is no relative step, so the result is empty. The jump to the first tile is made in
    // key_down().
    EXPECT_FALSE(grid_key_step(l, "home"));
    // Before the first layout: 5 per line.
    EXPECT_EQ(grid_key_step(rows_layout(0), "down"), 5);
    EXPECT_EQ(grid_page_step(rows_layout(0)), 20u);
    // Columns top to bottom with titles: the title height counts, Up and
    // Down move by one tile.
    GridLayout columns = rows_layout(1000);
    columns.rows_flow = false;
    columns.titles = true;
    // The pitch is 240 although no title height was set, so titles add 40 px by default: 1020 /
    // 240 is 4.25, rounded up to 5. With a height of 80 the pitch is 280 and 3.64 becomes 4.
    EXPECT_EQ(grid_per_line(columns), 5u);  // ceil(1020 / 240)
    columns.title_height = 80;
    EXPECT_EQ(grid_per_line(columns), 4u);  // ceil(1020 / 280)
    EXPECT_EQ(grid_key_step(columns, "down"), 1);
    EXPECT_EQ(grid_key_step(columns, "right"), 4);
}

TEST(GridNavigation, ArrowsPagesAndEnds) {
    FakeGrid host;
    host.layout_ = rows_layout(1000);
    GridNav nav(host, false);
    host.tiles = tiles(30);
    nav.tiles_changed();
    const auto now = t0;
    EXPECT_TRUE(nav.key_down(key("up"), now));  // no cursor: Up takes the last tile
    EXPECT_EQ(nav.cursor(), 29u);
    // Clearing drops the cursor along with the picks; otherwise the next Down would step on from
    // tile 29 instead of starting at the first tile.
    nav.clear_selection();
    EXPECT_TRUE(nav.key_down(key("down"), now));  // and Down the first
    EXPECT_EQ(nav.cursor(), 0u);
    nav.key_down(key("down"), now);
    EXPECT_EQ(nav.cursor(), 6u);
    // From tile 6 a page of 24 would reach 30, one past the last of 30 tiles. The step is
    // shortened to the end rather than refused, and Down from 24 below ends at 29 in the same way.
    nav.key_down(key("pagedown"), now);
    EXPECT_EQ(nav.cursor(), 29u);  // clamped at the last tile
    nav.move_to(0, false);
    nav.key_down(key("pagedown"), now);
    EXPECT_EQ(nav.cursor(), 24u);  // four lines of six
    nav.key_down(key("down"), now);
    EXPECT_EQ(nav.cursor(), 29u);
    nav.key_down(key("home"), now);
    EXPECT_EQ(nav.cursor(), 0u);
    nav.key_down(key("end"), now);
    EXPECT_EQ(nav.cursor(), 29u);
    EXPECT_EQ(host.lines.back(), 29u / 6);
    EXPECT_EQ(host.published, (std::vector<library::TrackId>{290, 291}));
    EXPECT_GE(host.resets, 1);
}

TEST(GridNavigation, ShiftExtendsFromTheAnchor) {
    FakeGrid host;
    host.layout_ = rows_layout(1000);
    GridNav nav(host, false);
    host.tiles = tiles(12);
    nav.tiles_changed();
    nav.move_to(4, false);
    // Shift moves the cursor from 4 to 7 and leaves the anchor at 4, and the selection is the
    // range between them. The query receives tile positions, whereas publishing sends the tracks
    // of those tiles, 4 x 2 = 8 ids.
    for (int i = 0; i < 3; ++i) nav.key_down(key("right", true), t0);
    EXPECT_EQ(nav.selection(), (std::set<std::size_t>{4, 5, 6, 7}));
    EXPECT_EQ(nav.anchor(), 4u);
    EXPECT_EQ(nav.cursor(), 7u);
    EXPECT_EQ(host.query, (std::vector<std::size_t>{4, 5, 6, 7}));
    EXPECT_EQ(host.published.size(), 8u);
    // Enter plays the selection in tile order.
    nav.key_down(key("enter"), t0);
    EXPECT_EQ(host.played.back(), (std::vector<std::size_t>{4, 5, 6, 7}));
    // A move without Shift replaces the range by the one tile, so Enter now plays tile 2 alone and
    // not the four picked before.
    nav.move_to(2, false);
    nav.key_down(key("enter"), t0);
    EXPECT_EQ(host.played.back(), (std::vector<std::size_t>{2}));
    nav.move_to(99, false);  // past the end: nothing
    EXPECT_EQ(nav.cursor(), 2u);
}

TEST(GridNavigation, PublishingStopsAtAThousandIds) {
    FakeGrid host;
    GridNav nav(host, true);
    std::vector<GridTile> big;
    // Three tiles of 400 equal ids make 1200. The cut falls inside the third tile after 400 + 400
    // + 200, which is why the last published id is 2. Equal ids are not merged, and the selection
    // itself keeps all three tiles.
    for (int i = 0; i < 3; ++i) big.push_back({"Big", std::vector<library::TrackId>(400, i)});
    host.tiles = big;
    nav.tiles_changed();
    panel_kit::NavKey ctrl_a;
    ctrl_a.name = "a";
    ctrl_a.text = "a";
    ctrl_a.mods.control = true;
    EXPECT_TRUE(nav.key_down(ctrl_a, t0));
    EXPECT_EQ(nav.selection().size(), 3u);
    EXPECT_EQ(host.published.size(), 1000u);
    EXPECT_EQ(host.published.back(), 2);
    GridNav artists(host, false);  // Ctrl+A is the album grid's only
    host.tiles = tiles(3);
    artists.tiles_changed();
    EXPECT_FALSE(artists.key_down(ctrl_a, t0));
}

TEST(GridNavigation, PointerPicksFollowTheModifiers) {
    struct Press {
        std::size_t tile;
        bool ctrl, shift;
    };
    struct Case {
        const char* what;
        // Handed to pick() with each press: a plain press on the one picked tile then empties the
        // selection instead of keeping it. It is no setting of GridNav itself.
        bool unpick_alone;
        std::vector<Press> presses;
        std::set<std::size_t> picked;
    };
    // In the Ctrl+Shift case the Ctrl press on 6 also moves the anchor there, so the last press
    // adds 6 to 8 and keeps the separate 0. Shift alone replaces the selection by the range, and
    // the range may run backwards, as from 5 to 2.
    const std::vector<Case> cases = {
        {"plain", false, {{2, false, false}, {4, false, false}}, {4}},
        {"album wall keeps its lone pick", false, {{2, false, false}, {2, false, false}}, {2}},
        {"genre wall unpicks its lone pick", true, {{2, false, false}, {2, false, false}}, {}},
        {"ctrl flips", true, {{1, false, false}, {3, true, false}, {1, true, false}}, {3}},
        {"shift ranges from the anchor",
         false,
         {{5, false, false}, {2, false, true}},
         {2, 3, 4, 5}},
        {"ctrl shift adds the range",
         false,
         {{0, false, false}, {6, true, false}, {8, true, true}},
         {0, 6, 7, 8}},
        {"past the end does nothing", false, {{1, false, false}, {30, false, false}}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGrid host;
        host.layout_ = rows_layout(1000);
        host.tiles = tiles(12);
        GridNav nav(host, false);
        for (const Press& p : c.presses) nav.pick(p.tile, p.ctrl, p.shift, c.unpick_alone);
        EXPECT_EQ(nav.selection(), c.picked);
        // The query lists positions in ascending order whatever the order of the presses. When a
        // press empties the selection, the empty list has to reach the host as well, or the old
        // pick would go on filtering.
        EXPECT_EQ(host.query, std::vector<std::size_t>(c.picked.begin(), c.picked.end()));
        EXPECT_EQ(host.published.size(), 2 * c.picked.size());
        EXPECT_TRUE(host.lines.empty()) << "a pointer pick does not scroll";
    }
}

TEST(GridNavigation, EscapeAndTypeAhead) {
    FakeGrid host;
    host.layout_ = rows_layout(1000);
    GridNav nav(host, false);
    host.tiles = {{"Abba", {1}}, {"Beach House", {2}}, {"The Beatles", {3}}, {"Blur", {4}}};
    nav.tiles_changed();
    // Sends one letter as both name and text at a chosen offset from t0. The text is what makes
    // the key count as typing.
    auto type = [&](const char* text, milliseconds at) {
        panel_kit::NavKey k;
        k.name = text;
        k.text = text;
        return nav.key_down(k, t0 + at);
    };
    // Letters 100 ms apart add up to "bea", which fits Beach House at 1 and The Beatles at 2. The
    // first match is taken.
    type("b", milliseconds(0));
    type("e", milliseconds(100));
    type("a", milliseconds(200));
    EXPECT_EQ(nav.selection(), (std::set<std::size_t>{1}));
    EXPECT_EQ(nav.key_context(t0 + milliseconds(300)), "PanelNav TypeAhead TypeAheadCycle");
    // Lapsed: Tab still cycles through the matches of "bea".
    EXPECT_TRUE(nav.cycle(false));
    EXPECT_EQ(nav.cursor(), 2u);
    EXPECT_EQ(nav.anchor(), 2u);
    // The two context words end at different times. After five seconds TypeAhead is gone, so
    // typing has lapsed, but TypeAheadCycle stays because the matches of the old text can still be
    // stepped through. The next step wraps from tile 2 back to tile 1.
    EXPECT_EQ(nav.key_context(t0 + milliseconds(5000)), "PanelNav TypeAheadCycle");
    EXPECT_TRUE(nav.cycle(false));
    EXPECT_EQ(nav.cursor(), 1u);
    // Escape works in two stages. The first press drops the typed text, even though it has lapsed,
    // and keeps the pick; the second clears the selection and the cursor and publishes an empty
    // list.
    EXPECT_TRUE(nav.key_down(key("escape"), t0 + milliseconds(6000)));
    EXPECT_EQ(nav.type_ahead().typed, "");
    EXPECT_EQ(nav.selection().size(), 1u);
    EXPECT_TRUE(nav.key_down(key("escape"), t0 + milliseconds(6100)));
    EXPECT_TRUE(nav.selection().empty());
    EXPECT_FALSE(nav.cursor());
    EXPECT_TRUE(host.published.empty());
}

}  // namespace
TEST(GridNavigation, ReorderingCarriesPicksCursorAndAnchorToTheirTiles) {
    FakeGrid host;
    host.layout_ = rows_layout(1000);
    host.tiles = {{"a", {1}}, {"b", {2}}, {"c", {3}}, {"d", {4}}};
    GridNav nav(host, false);
    nav.tiles_changed();
    nav.pick(1, false, false, false);
    nav.pick(3, true, true, false);  // Ctrl+Shift: 1..3 added
    EXPECT_EQ(nav.selection(), (std::set<std::size_t>{1, 2, 3}));
    // The list is read from old to new: 0 goes to 3, 1 to 0, 2 stays and 3 goes to 1. Read the
    // other way round, the picks 1, 2 and 3 would become 3, 2 and 0, so the expected set tells the
    // two directions apart.
    nav.reorder({3, 0, 2, 1});  // old tile i now stands at new_index[i]
    EXPECT_EQ(nav.selection(), (std::set<std::size_t>{0, 2, 1}));
    EXPECT_EQ(nav.cursor(), 1u);  // tile 3 moved to 1
    EXPECT_EQ(nav.anchor(), 0u);  // tile 1 moved to 0
}

TEST(AlbumNeedle, AFieldPrefixNarrowsWhatIsCompared) {
    EXPECT_EQ(album_needle("be"), (AlbumNeedle{NeedleMode::whole, "be"}));
    EXPECT_EQ(album_needle("Artist:be"), (AlbumNeedle{NeedleMode::album_artist, "be"}));
    // The text is split at the first colon only, so "a:b" stays whole. Field names ignore case,
    // artist and albumartist mean the same field, and so do title and album.
    EXPECT_EQ(album_needle("albumartist:a:b"), (AlbumNeedle{NeedleMode::album_artist, "a:b"}));
    EXPECT_EQ(album_needle("TITLE:x"), (AlbumNeedle{NeedleMode::album, "x"}));
    // An empty rest keeps its field. Such a needle matches a row with some album name and rejects
    // one whose album is empty, as two cases below show.
    EXPECT_EQ(album_needle("album:"), (AlbumNeedle{NeedleMode::album, ""}));
    EXPECT_EQ(album_needle("genre:rock"), (AlbumNeedle{NeedleMode::whole, "genre:rock"}));
    EXPECT_EQ(album_needle("mood:calm"), (AlbumNeedle{NeedleMode::whole, "mood:calm"}));

    struct Case {
        const char* typed;
        const char* album;
        const char* artist;
        bool matches;
    };
    // Without a field, both album and artist are tried, and a match must begin at the start of a
    // word: "be" finds The Beatles but not Abbey or Rebel. With a field, the other text is not
    // looked at, so "album:ro" misses the artist Rolling.
    for (const Case& c : {
             Case{"be", "Abbey Road", "The Beatles", true},  // a later word of the artist
             Case{"BE", "Bee Thousand", "", true},
             Case{"be", "Abbey", "Rebel", false},  // only inside words
             Case{"artist:bea", "Beach Songs", "Tom", false},
             Case{"artist:bea", "X", "The Beatles", true},
             Case{"album:ro", "Abbey Road", "Ro", true},
             Case{"album:ro", "X", "Rolling", false},
             Case{"album:", "Any", "", true},
             Case{"album:", "", "Someone", false},
             Case{"genre:rock", "Rock", "Rock", false},  // the colon is part of the text
             Case{"genre:rock", "Genre:Rock Live", "", true},
         })
        EXPECT_EQ(album_needle_matches(album_needle(c.typed), c.album, c.artist), c.matches)
            << c.typed << " / " << c.album << " / " << c.artist;
}

}  // namespace zyv::panels::grid
