// Track-table navigation over display rows with group headers and dividers:
// moves, Enter and double clicks with the queues they play, type-ahead by
// field, the pending reveal and the column levels.
#include "panels/library/table_nav.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "library/projection/fixture.h"

namespace zyv::panels::library {
namespace {

using zyv::library::testing::make_projection;
using zyv::library::testing::Track;
using K = ViewEntry::Kind;
// Drives a TableNav over hand-built display rows and reads back what it did. Each test of the nav
// gives it a FakeTable, which notes the calls the nav makes, and most also pass a projection and a
// ViewRows to set_view. Keys, clicks or activations follow, and the checks read the nav's cursor
// and selection and the host's queue, folds, levels and published ids. Time comes in only as
// instants counted from t0, so no check depends on how fast the test runs.
const panel_kit::NavInstant t0 = panel_kit::NavInstant() + std::chrono::hours(1);

// The host side of the nav with no table behind it. Scrolls and folds are appended, while the
// queue, context, levels and published ids hold only the last call. A test that expects no call
// must therefore clear or preset the field first, or it would read an earlier result.
class FakeTable : public TableHost {
public:
    void scroll_to_row(std::size_t row) override { scrolled.push_back(row); }
    // Notes each request, then answers with group_change, which tells the nav whether the fold
    // really changed. Setting it to false plays the part of a group already in the wanted state.
    bool set_group_collapsed(std::uint64_t key, bool collapse) override {
        collapses.push_back({key, collapse});
        return group_change;
    }
    void rerun_query() override { ++reruns; }
    void config_changed() override { ++configs; }
    void set_level_keys(const std::vector<std::vector<std::uint8_t>>& l) override { levels = l; }
    void publish_selection(const std::vector<TrackId>& ids) override { published = ids; }
    bool projection_current() const override { return current; }
    bool shuffle() const override { return shuffled; }
    void set_shuffle(bool on) override { shuffled = on; }
    base::Result<> play(const std::vector<TrackId>& ids, std::size_t start,
                        std::vector<TrackId> view) override {
        // Leaves before anything is stored, so after a failed play the queue, start and context
        // still hold what an earlier play put there.
        if (fail) return base::fail("the store is busy");
        queue = ids;
        queue_start = start;
        context = std::move(view);
        return {};
    }
    void refresh() override { ++refreshes; }
    // Does nothing, as no test here waits for a timer: a phrase ages only by the instants given to
    // key_down.
    void start_lapse_refresh() override {}

    std::vector<std::size_t> scrolled;
    std::vector<std::pair<std::uint64_t, bool>> collapses;
    bool group_change = true;
    int reruns = 0, configs = 0, refreshes = 0;
    std::vector<std::vector<std::uint8_t>> levels;
    std::vector<TrackId> published, queue, context;
    std::size_t queue_start = 0;
    bool current = true, shuffled = false, fail = false;
};

// Display rows made by hand: the view's order is `order` (projection rows),
// cut into the given groups with one header row each.
ViewRows view(std::vector<ViewEntry> entries, std::vector<RowIndex> order,
              std::vector<zyv::library::ViewGroup> groups = {}) {
    ViewRows v;
    v.entries = std::make_shared<const std::vector<ViewEntry>>(std::move(entries));
    v.rows = std::make_shared<const std::vector<RowIndex>>(std::move(order));
    v.groups = std::move(groups);
    return v;
}

// The range is half open and counts places in the view's order, not display rows: group(2, 3, 6)
// holds places 3, 4 and 5, so its count is 3.
zyv::library::ViewGroup group(std::uint64_t key, std::uint32_t start, std::uint32_t end,
                              bool collapsed = false) {
    zyv::library::ViewGroup g;
    g.key = key;
    g.start = start;
    g.end = end;
    g.count = end - start;
    g.collapsed = collapsed;
    return g;
}

// Ids start at 1 and titles at 0, so projection row 699 has id 700 and title "Song 699". The
// expected ids below are all a row plus one for this reason.
std::vector<Track> numbered(std::size_t n) {
    std::vector<Track> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({.id = TrackId(i + 1), .title = "Song " + std::to_string(i)});
    return out;
}

// With no groups, the display row, the place in the order and the projection row are the same
// number. Display row 7 thus shows the track with id 8.
ViewRows flat(std::size_t n) {
    std::vector<ViewEntry> e;
    std::vector<RowIndex> order;
    for (RowIndex r = 0; r < n; ++r) {
        e.push_back({K::Track, r, 0});
        order.push_back(r);
    }
    return view(e, order);
}

// Leaves the text empty, as for a key that types nothing. Typed characters are built by hand in
// the tests that need them.
panel_kit::NavKey key(std::string name, bool shift = false) {
    panel_kit::NavKey k;
    k.name = std::move(name);
    k.mods.shift = shift;
    return k;
}

TEST(TableNavigation, ColumnPrefixes) {
    EXPECT_EQ(split_column_prefix("artist:beat"),
              std::pair(TypeAheadField::artist, std::string("beat")));
    // Only the first colon splits, so a value may hold colons of its own.
    EXPECT_EQ(split_column_prefix("albumartist:x:y"),
              std::pair(TypeAheadField::album_artist, std::string("x:y")));
    // A known field with nothing after the colon is still a prefix, with an empty value. That is
    // not the same as no prefix at all, which the next checks expect for an unknown field and for
    // a bare word.
    EXPECT_EQ(split_column_prefix("source:"), std::pair(TypeAheadField::source, std::string()));
    EXPECT_FALSE(split_column_prefix("year:19"));
    EXPECT_FALSE(split_column_prefix("artist"));
    // Field names match whatever their ASCII case; the value keeps its own.
    EXPECT_EQ(split_column_prefix("Artist:X"), std::pair(TypeAheadField::artist, std::string("X")));
    EXPECT_EQ(split_column_prefix("ALBUMARTIST:y"),
              std::pair(TypeAheadField::album_artist, std::string("y")));
    EXPECT_FALSE(split_column_prefix("Year:19"));
}

TEST(TableNavigation, QueueWindows) {
    // The window holds at most 1000 tracks and begins 500 before the played one, kept inside the
    // list. For 699 that is 199 to 1199, with 699 at index 500. For 4899 the end stops at 5000 and
    // the start moves back to 4000 to keep the full length, so the index is 4899 - 4000 = 899. A
    // list of 50 is taken whole.
    const struct {
        std::size_t p, total, first, last, start;
    } cases[] = {{699, 5000, 199, 1199, 500},
                 {4899, 5000, 4000, 5000, 899},
                 {2, 5000, 0, 1000, 2},
                 {10, 50, 0, 50, 10},
                 {0, 1, 0, 1, 0}};
    for (const auto& c : cases) {
        const PlayWindow w = play_window(c.p, c.total);
        EXPECT_EQ(w.first, c.first) << c.p;
        // The last place is exclusive: 1199 - 199 gives exactly 1000 tracks.
        EXPECT_EQ(w.last, c.last) << c.p;
        EXPECT_EQ(w.start, c.start) << c.p;
    }
}

TEST(TableNavigation, MovesSkipDividersAndHeadersCountAtTheirFirstRow) {
    const auto p = make_projection(numbered(20));
    FakeTable host;
    TableNav nav(host);
    // Rows 0..18 tracks, row 19 a divider.
    std::vector<ViewEntry> e;
    std::vector<RowIndex> order;
    for (RowIndex r = 0; r < 19; ++r) e.push_back({K::Track, r, 0}), order.push_back(r);
    e.push_back({K::Disc, 2, 0});
    nav.set_view(&p, view(e, order));
    nav.move_to(10, false);
    // The page down reaches the last display row, which cannot hold the cursor, so the cursor
    // falls back to row 18. End meets the same divider and must stop at the same row.
    nav.key_down(key("pagedown"), t0);
    EXPECT_EQ(nav.cursor(), 18u) << "row 19 is a divider: the nearest row before it";
    nav.key_down(key("end"), t0);
    EXPECT_EQ(nav.cursor(), 18u);
    nav.key_down(key("home"), t0);
    EXPECT_EQ(nav.cursor(), 0u);
    // Shift keeps row 0 as the fixed end, so two steps select rows 0 to 2, and the published ids
    // are those rows' tracks.
    nav.key_down(key("down", true), t0);
    nav.key_down(key("down", true), t0);
    EXPECT_EQ(nav.selection(), (std::set<std::size_t>{0, 1, 2}));
    EXPECT_EQ(host.published, (std::vector<TrackId>{1, 2, 3}));
    // On a track row, Left and Right are not the table's.
    EXPECT_FALSE(nav.key_down(key("left"), t0));
    EXPECT_FALSE(nav.key_down(key("right"), t0));
    EXPECT_EQ(nav.key_context(t0), std::nullopt);

    // A header of two lines: both stand for its first row.
    const auto q = make_projection(numbered(4));
    // In a header entry the second number is the index into the groups and the third is the line
    // of the header. In a track entry the second number is the projection row.
    nav.set_view(&q, view({{K::Header, 0, 0},
                           {K::Header, 0, 1},
                           {K::Track, 0, 0},
                           {K::Track, 1, 0},
                           {K::Track, 2, 0},
                           {K::Track, 3, 0}},
                          {0, 1, 2, 3}, {group(77, 0, 2)}));
    nav.move_to(1, false);
    EXPECT_EQ(nav.cursor(), 0u);
    // A selected header publishes every track of its group: places 0 and 1, which are ids 1 and 2.
    EXPECT_EQ(host.published, (std::vector<TrackId>{1, 2}));
    EXPECT_EQ(nav.key_context(t0), "PanelNav");
    EXPECT_TRUE(nav.key_down(key("left"), t0));
    EXPECT_EQ(host.collapses.back(), std::pair(std::uint64_t{77}, true));
    EXPECT_EQ(host.reruns, 1);
    EXPECT_EQ(host.configs, 1);
    // Right is still taken on a header even when the host reports no change, but the query must
    // not run again for it.
    host.group_change = false;
    EXPECT_TRUE(nav.key_down(key("right"), t0));
    EXPECT_EQ(host.reruns, 1) << "nothing changed: no rerun";
}

TEST(TableNavigation, EnterPlaysAWindowAroundTheTrack) {
    const auto p = make_projection(numbered(5000));
    FakeTable host;
    TableNav nav(host);
    nav.set_view(&p, flat(5000));
    // Place 699 of 5000 gives the window 199 to 1199. The queue starts with id 200, and index 500
    // holds id 700, the row under the cursor.
    nav.move_to(699, false);
    nav.key_down(key("enter"), t0);
    ASSERT_EQ(host.queue.size(), 1000u);
    EXPECT_EQ(host.queue.front(), 200);  // position 199
    EXPECT_EQ(host.queue_start, 500u);
    EXPECT_EQ(host.queue[host.queue_start], 700);
    // Two selected rows: exactly those, in view order, from the first.
    nav.click(40, {});
    // The second click adds row 12 to the selection. The queue then follows the view, 13 before
    // 41, and not the order of the clicks.
    nav.click(12, {true, false});
    nav.key_down(key("enter"), t0);
    EXPECT_EQ(host.queue, (std::vector<TrackId>{13, 41}));
    EXPECT_EQ(host.queue_start, 0u);
}

TEST(TableNavigation, ShuffledPlaysTheClickedTrackThenAHundredOthers) {
    const auto p = make_projection(numbered(500));
    FakeTable host;
    host.shuffled = true;
    TableNav nav(host, 42);
    nav.set_view(&p, flat(500));
    nav.activate_row(7);
    // The clicked track comes first, followed by 100 others. Which ones is up to chance, so only
    // the size, the first id and the lack of repeats are checked.
    ASSERT_EQ(host.queue.size(), 101u);
    EXPECT_EQ(host.queue[0], 8);
    const std::set<TrackId> distinct(host.queue.begin(), host.queue.end());
    EXPECT_EQ(distinct.size(), 101u);
    const auto small = make_projection(numbered(50));
    nav.set_view(&small, flat(50));
    nav.activate_row(3);
    // With fewer than 101 tracks the whole view is queued, the clicked track first and the other
    // 49 after it.
    EXPECT_EQ(host.queue.size(), 50u);
    EXPECT_EQ(host.queue[0], 4);
    EXPECT_TRUE(host.shuffled);
}

TEST(TableNavigation, PositionsCountFromTheGroupAbove) {
    const auto p = make_projection(numbered(6));
    FakeTable host;
    TableNav nav(host);
    // Group A (order 0..1) folded, a lone track (order 2), group B (3..5).
    nav.set_view(&p, view({{K::Header, 0, 0},
                           {K::Track, 2, 0},
                           {K::Header, 1, 0},
                           {K::Disc, 1, 0},
                           {K::Track, 3, 0},
                           {K::Track, 4, 0},
                           {K::Track, 5, 0}},
                          {0, 1, 2, 3, 4, 5}, {group(1, 0, 2, true), group(2, 3, 6)}));
    // The place is worked out from the nearest group above. Group B starts at 3, the divider does
    // not count, and display row 5 is the second track under the header, so the place is 3 + 1 = 4
    // and the id is 5.
    nav.activate_row(5);
    EXPECT_EQ(host.queue_start, 4u);
    EXPECT_EQ(host.queue[host.queue_start], 5);
    nav.activate_row(1);  // after the folded group: its own track, not the group's first
    EXPECT_EQ(host.queue[host.queue_start], 3);
    nav.activate_row(2);  // a header plays its group from the first track
    EXPECT_EQ(host.queue, (std::vector<TrackId>{4, 5, 6}));
    EXPECT_EQ(host.queue_start, 0u);
    // The fake keeps the last queue, so it is emptied here to show that the divider makes no play
    // of its own.
    host.queue.clear();
    nav.activate_row(3);  // a divider plays nothing
    EXPECT_TRUE(host.queue.empty());
    // Enter on a folded group's header plays the group.
    nav.click(0, {});
    nav.key_down(key("enter"), t0);
    EXPECT_EQ(host.queue, (std::vector<TrackId>{1, 2}));
}

// Whatever plays, a row, a group, a selection or a shuffled pick, the player
// is handed the whole view in its order (a folded group's tracks too) as
// what it goes on from.
TEST(TableNavigation, EveryPlayHandsTheWholeViewAsContext) {
    const auto p = make_projection(numbered(6));
    // Group A (order 0..1, projection rows 5 and 3) folded, group B (2..5);
    // a track entry names its projection row.
    const auto rows = view({{K::Header, 0, 0},
                            {K::Header, 1, 0},
                            {K::Track, 4, 0},
                            {K::Track, 0, 0},
                            {K::Track, 1, 0},
                            {K::Track, 2, 0}},
                           {5, 3, 4, 0, 1, 2}, {group(1, 0, 2, true), group(2, 2, 6)});
    // Each order entry plus one: projection rows 5, 3, 4, 0, 1, 2 are ids 6, 4, 5, 1, 2, 3. Ids 6
    // and 4 belong to the folded group and have no display row, yet they must be in the context.
    const std::vector<TrackId> whole{6, 4, 5, 1, 2, 3};
    const struct {
        const char* what;
        std::function<void(TableNav&, FakeTable&)> play;
        std::vector<TrackId> queue;
    } cases[] = {
        {"a track row", [](TableNav& n, FakeTable&) { n.activate_row(3); }, {6, 4, 5, 1, 2, 3}},
        {"a header", [](TableNav& n, FakeTable&) { n.activate_row(1); }, {5, 1, 2, 3}},
        {"a folded header", [](TableNav& n, FakeTable&) { n.activate_row(0); }, {6, 4}},
        {"Enter on two rows",
         [](TableNav& n, FakeTable&) {
             n.click(3, {});
             // Display rows 3 and 5 show projection rows 0 and 2, so Enter queues ids 1 and 3.
             n.click(5, {.control = true});
             n.key_down(key("enter"), t0);
         },
         {1, 3}},
        {"a shuffled pick",
         [](TableNav& n, FakeTable& h) {
             h.shuffled = true;
             n.activate_row(2);
         },
         {}},
    };
    for (const auto& c : cases) {
        // A new host and nav for each case, so neither the shuffle flag nor a queue or selection
        // passes on to the next one.
        FakeTable host;
        TableNav nav(host);
        nav.set_view(&p, rows);
        c.play(nav, host);
        ASSERT_FALSE(host.queue.empty()) << c.what;
        // An empty list in the table marks the shuffled case, whose order cannot be foretold.
        // There the queue only has to hold something, while the context is still compared in full.
        if (!c.queue.empty()) {
            EXPECT_EQ(host.queue, c.queue) << c.what;
        }
        EXPECT_EQ(host.context, whole) << c.what;
    }
}

TEST(TableNavigation, FailedAndStalePlays) {
    const auto p = make_projection(numbered(3));
    FakeTable host;
    TableNav nav(host);
    nav.set_view(&p, flat(3));
    host.fail = true;
    nav.activate_row(1);
    EXPECT_EQ(nav.status(), "library: the store is busy");
    host.fail = false;
    // The play would succeed now, as fail is off again. An empty queue thus shows that the nav
    // itself stopped before calling the host.
    host.current = false;
    nav.activate_row(1);
    EXPECT_TRUE(host.queue.empty()) << "a replaced projection plays nothing";
}

TEST(TableNavigation, TypeAheadByField) {
    const auto p = make_projection({
        {.id = 1, .title = "Yesterday", .artist = "The Beatles"},
        {.id = 2, .title = "Beat It", .artist = "Michael Jackson"},
        {.id = 3, .title = "1999", .artist = "Prince"},
        {.id = 4, .title = "Nothing", .artist = "Beat Happening", .album = "Year 19"},
    });
    FakeTable host;
    TableNav nav(host);
    nav.set_view(&p, flat(4));
    int second = 0;  // each phrase a few seconds after the last
    auto type = [&](std::string_view phrase) {
        // Characters come 10 ms apart and join into one phrase, while the 5 seconds between calls
        // make each call start a new one.
        second += 5;
        for (std::size_t i = 0; i < phrase.size(); ++i) {
            panel_kit::NavKey k;
            k.text = std::string(1, phrase[i]);
            k.name = k.text;
            nav.key_down(k, t0 + std::chrono::seconds(second) + std::chrono::milliseconds(10 * i));
        }
    };
    // Two artists match, on rows 0 and 3. The first step goes from 0 to 3, past the title on row
    // 1, and the second wraps round to 0.
    type("artist:beat");
    EXPECT_EQ(nav.cursor(), 0u);
    EXPECT_TRUE(nav.cycle(false));
    EXPECT_EQ(nav.cursor(), 3u) << "Beat It is a title, not an artist";
    EXPECT_TRUE(nav.cycle(false));
    EXPECT_EQ(nav.cursor(), 0u);
    // "year" names no field for type-ahead: "year:19" is one needle.
    EXPECT_FALSE(nav.row_matches(3, "year:19"));
    // Without a field the needle is looked for in the album too, whatever its case: "year 19"
    // finds the album "Year 19". With a field only that one is searched, so "title:year" finds
    // nothing on this row.
    EXPECT_TRUE(nav.row_matches(3, "year 19"));
    EXPECT_TRUE(nav.row_matches(3, "album:year"));
    EXPECT_FALSE(nav.row_matches(3, "title:year"));
    // Takes the cursor away, so the next phrase is not searched from where the last one ended.
    nav.clear_selection();
    // With no field, row 0 matches by its artist and row 1 by its title, so one step goes from 0
    // to 1.
    type("beat");
    EXPECT_EQ(nav.cursor(), 0u);
    EXPECT_TRUE(nav.cycle(false));
    EXPECT_EQ(nav.cursor(), 1u);
    // A click on a row empties the phrase: Tab no longer steps its matches.
    nav.click(2, {});
    EXPECT_TRUE(nav.type_ahead().typed.empty());
    EXPECT_FALSE(nav.cycle(false));
    EXPECT_EQ(nav.cursor(), 2u);
}

TEST(TableNavigation, EscapeClearsThePhraseThenTheSelection) {
    const auto p = make_projection(numbered(3));
    FakeTable host;
    TableNav nav(host);
    nav.set_view(&p, flat(3));
    panel_kit::NavKey s;
    // A typed key needs its text as well as its name. "s" matches "Song 0", which puts the cursor
    // on row 0.
    s.name = s.text = "s";
    nav.key_down(s, t0);
    EXPECT_EQ(nav.cursor(), 0u);
    // The first Escape only empties the phrase and the cursor stays. With no phrase left, the
    // second one clears the selection.
    nav.key_down(key("escape"), t0);
    EXPECT_EQ(nav.cursor(), 0u);
    nav.key_down(key("escape"), t0);
    EXPECT_FALSE(nav.cursor());
    EXPECT_TRUE(host.published.empty());
}

// Escape with nothing selected publishes nothing, so a selection another
// panel made stays where it is.
TEST(TableNavigation, EscapeWithNothingSelectedPublishesNothing) {
    const auto p = make_projection(numbered(3));
    FakeTable host;
    TableNav nav(host);
    nav.set_view(&p, flat(3));
    const TrackId elsewhere{4242};
    host.published = {elsewhere};  // what the selection service last heard
    nav.key_down(key("escape"), t0);
    EXPECT_EQ(host.published, (std::vector<TrackId>{elsewhere}));
}

TEST(TableNavigation, RevealingAPendingRow) {
    const auto p = make_projection(numbered(3));
    FakeTable host;
    TableNav nav(host);
    nav.set_view(&p, flat(3));
    // Row 2 inside the group with key 9. The view has no such group, which does not matter here as
    // the fake just notes the key it is asked to unfold.
    nav.set_pending(9, 2);
    nav.reveal_pending();
    EXPECT_EQ(host.collapses.back(), std::pair(std::uint64_t{9}, false));
    EXPECT_EQ(host.reruns, 1);
    EXPECT_FALSE(nav.cursor()) << "selected once the rerun finishes";
    nav.select_pending_after_rerun();
    EXPECT_EQ(nav.cursor(), 2u);
    nav.select_pending_after_rerun();  // only once
    // With no fold to open there is no rerun to wait for, so reveal_pending selects the row at
    // once.
    host.group_change = false;
    nav.set_pending(std::nullopt, 1);
    nav.reveal_pending();
    EXPECT_EQ(nav.cursor(), 1u);
}

TEST(TableNavigation, ColumnLevels) {
    FakeTable host;
    TableNav nav(host);
    nav.set_column_list({1, 2});
    nav.set_level_mode(0);
    EXPECT_TRUE(host.levels.empty()) << "unchanged: nothing";
    // No levels have been set yet, so the host gets one level with no columns in it.
    nav.set_level_mode(2);
    EXPECT_EQ(host.levels, (std::vector<std::vector<std::uint8_t>>{{}}));
    // The empty level is dropped, which leaves three to show. The host gets only the first two of
    // them, as the mode is still 2.
    nav.set_column_levels({{3}, {}, {4, 5}, {6}});
    EXPECT_EQ(nav.levels_shown(), 3);
    EXPECT_EQ(host.levels, (std::vector<std::vector<std::uint8_t>>{{3}, {4, 5}}));
    nav.set_column_levels({});
    EXPECT_EQ(nav.levels_shown(), 1);
    // In mode 1 the plain column list goes out as the only level.
    nav.set_level_mode(1);
    EXPECT_EQ(host.levels, (std::vector<std::vector<std::uint8_t>>{{1, 2}}));
    // Counts the config changes of the whole test, so an extra one from a call that changed
    // nothing would show up here.
    EXPECT_EQ(host.configs, 4);
}

}  // namespace
}  // namespace zyv::panels::library
