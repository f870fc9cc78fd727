// The library table's delegate without QML: view builds (grouping, discs,
// collapse names, searches, similarity), installs with their generations,
// the playing rows, row geometry with far offsets, the recycled row pool,
// the per-page cover path cache and the cell texts.
#include "panels/library/track_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "i18n/format.h"
#include "i18n/locales.h"
#include "library/projection/fixture.h"

namespace zyv::panels::library {
namespace {

using zyv::library::testing::make_projection;
using zyv::library::testing::Track;
using K = ViewEntry::Kind;
using columns::GroupBy;

// Three albums chosen so that each grouping gives a different result. Blue has two discs and three
// tracks; Green and Red have one track each and no disc. The year 1999 joins Blue and Red, which
// aren't neighbours here, and the genre Rock joins Green and Red.
std::vector<Track> small_library() {
    return {
        {.id = 1,
         .title = "One",
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .year = 1999,
         .disc_no = 1,
         .track_no = 1,
         .genre = "Jazz",
         .duration_ms = 60000},
        {.id = 2,
         .title = "Two",
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .year = 1999,
         .disc_no = 1,
         .track_no = 2,
         .genre = "Jazz",
         .duration_ms = 60000},
        {.id = 3,
         .title = "Three",
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .year = 1999,
         .disc_no = 2,
         .track_no = 1,
         .genre = "Jazz",
         .duration_ms = 60000},
        {.id = 4,
         .title = "River",
         .artist = "Bob",
         .album = "Green",
         .album_artist = "Bob",
         .year = 2005,
         .track_no = 1,
         .genre = "Rock",
         .duration_ms = 30000},
        {.id = 5,
         .title = "Lone",
         .artist = "Cid",
         .album = "Red",
         .album_artist = "Cid",
         .year = 1999,
         .track_no = 1,
         .genre = "Rock",
         .duration_ms = 1000},
    };
}

// Holds one projection and the plain row order over it. Both are shared and constant, so any
// number of requests can point at them without copying.
struct Fixture {
    std::shared_ptr<const zyv::library::Projection> p;
    std::shared_ptr<const std::vector<RowIndex>> base;
    // Case folding is settled when the projection is made, so a test that needs both settings has
    // to build two fixtures.
    explicit Fixture(const std::vector<Track>& tracks, bool fold = false) {
        p = std::make_shared<const zyv::library::Projection>(make_projection(tracks, fold));
        std::vector<RowIndex> rows(p->row_count());
        // The base order is each row at its own index, so any other order seen in a view was made
        // by the build.
        for (RowIndex r = 0; r < rows.size(); ++r) rows[r] = r;
        base = std::make_shared<const std::vector<RowIndex>>(std::move(rows));
    }
    // Every call returns a fresh request, so a test can change one without affecting the next.
    // Grouping is on with two header lines, which is why each album shows as "hh" in the shapes
    // below.
    ViewRequest request() const {
        ViewRequest r;
        r.projection = p;
        r.base = base;
        r.grouping = true;
        r.header_lines = 2;
        return r;
    }
};

// Spells a view as text: h for each header line, d with its number for a disc, t for a track. One
// string then checks kinds, order and count together.
std::string shape(const LibraryView& v) {
    std::string s;
    for (const auto& e : *v.entries)
        s += e.kind == K::Track ? "t" : e.kind == K::Disc ? "d" + std::to_string(e.value) : "h";
    return s;
}

// One library is built under several requests. Each block changes a fresh request, so the blocks
// don't depend on each other.
TEST(ViewBuild, GroupsDiscsSearchesAndSimilarity) {
    Fixture f(small_library());
    auto grouped = run_view_build(f.request());
    // Two header lines per album, discs 1 and 2 on the first album only.
    EXPECT_EQ(shape(grouped), "hhd1ttd2thhthht");
    EXPECT_TRUE(grouped.collapsible);
    ASSERT_EQ(grouped.groups.size(), 3u);
    EXPECT_EQ(grouped.groups[0].count, 3u);
    // Three tracks of 60000 ms each.
    EXPECT_EQ(grouped.groups[0].total_ms, 180000u);

    // A search keeps the header of the one album with a match, but turns collapsing off, as a
    // collapsed group would hide the result.
    auto search = f.request();
    search.text = "river";
    auto found = run_view_build(search);
    EXPECT_EQ(shape(found), "hht");
    EXPECT_FALSE(found.collapsible);
    search.group_search_results = false;
    EXPECT_EQ(shape(run_view_build(search)), "t");

    // An order by similarity ignores grouping even though the request asks for it, since headers
    // would break up the ranking. Tracks without a score are kept, so all five remain, after the
    // two scored ones.
    auto similar = f.request();
    auto scores = std::make_shared<const Scores>(Scores{{4, 0.9f}, {1, 0.5f}});
    set_request_order(similar, std::string("similar"), true, scores);
    auto scored = run_view_build(similar);
    EXPECT_EQ(shape(scored), "ttttt");
    EXPECT_EQ(f.p->ids[(*scored.rows)[0]], 4);
    EXPECT_EQ(f.p->ids[(*scored.rows)[1]], 1);

    auto by_year = f.request();
    by_year.group_by = GroupBy::year;
    // With false in front, the listed groups are the collapsed ones. Names are read as numbers for
    // years: "+1999" means 1999, while 99999 and -1 match no group and are ignored.
    by_year.collapse = columns::CollapseState{
        false, {std::string("+1999"), std::string("99999"), std::string("-1")}};
    auto years = run_view_build(by_year);
    ASSERT_EQ(years.groups.size(), 2u);
    EXPECT_TRUE(years.groups[0].collapsed);
    EXPECT_FALSE(years.groups[1].collapsed);
    // 1999 is collapsed to its two header lines; 2005 shows two lines and its track.
    EXPECT_EQ(shape(years), "hhhht");
}

// A stored name collapses a group only if it has the right form for the current grouping. An album
// needs the pair of artist and album, a genre a single name, and a name of the other form matches
// nothing instead of failing.
TEST(ViewBuild, CollapseNamesResolveWithAndWithoutCaseFolding) {
    struct Case {
        bool fold;
        columns::CollapseState state;
        GroupBy group;
        std::size_t collapsed_groups;
    };
    using zyv::library::AlbumGroupName;
    // With true in front, the list names the exceptions: all the albums but Green are collapsed, 3
    // - 1 = 2. With folding, "ann" and "BLUE" find Ann's Blue; without it, lower case finds
    // nothing.
    const Case cases[] = {
        {false, {false, {AlbumGroupName{"Ann", "Blue"}}}, GroupBy::album, 1},
        {false, {false, {AlbumGroupName{"ann", "blue"}}}, GroupBy::album, 0},
        {true, {false, {AlbumGroupName{"ann", "BLUE"}}}, GroupBy::album, 1},
        {false, {false, {std::string("Blue")}}, GroupBy::album, 0},  // a single name
        {false, {true, {AlbumGroupName{"Bob", "Green"}}}, GroupBy::album, 2},
        {false, {false, {std::string("Rock")}}, GroupBy::genre, 1},
        {false, {false, {AlbumGroupName{"Ann", "Blue"}}}, GroupBy::artist, 0},
    };
    for (const auto& c : cases) {
        Fixture f(small_library(), c.fold);
        auto r = f.request();
        r.group_by = c.group;
        r.collapse = c.state;
        auto v = run_view_build(r);
        std::size_t n = 0;
        // The flag adds as 0 or 1, so the sum is the number of collapsed groups.
        for (const auto& g : v.groups) n += g.collapsed;
        EXPECT_EQ(n, c.collapsed_groups) << int(c.group) << " fold " << c.fold;
    }
}

// Views are installed only if they belong to the newest request and the current library. An older
// build finishing late must not replace a newer one.
TEST(TrackTable, InstallsOnlyCurrentBuildsAndFindsThePlayingRow) {
    Fixture f(small_library());
    TrackTable t;
    t.build_generation = 2;
    // Build 1 is refused because generation 2 is wanted. The next call has the right build, but
    // its generations 6 and 7 disagree.
    EXPECT_FALSE(t.apply_view(1, 7, 7, f.p, run_view_build(f.request())));
    EXPECT_FALSE(t.apply_view(2, 6, 7, f.p, run_view_build(f.request())));
    EXPECT_TRUE(t.entries().empty());
    // Puts a path in the cache beforehand, so the check after the install can see it emptied.
    t.cover_paths.fill_page({1}, [](auto& ids) {
        return std::vector<std::optional<std::string>>(ids.size(), "/x.flac");
    });
    // Set while the table still has no rows: the tracks are remembered, and the install has to
    // find their rows.
    t.set_playing_tracks(TrackId(4), TrackId(2));
    ASSERT_TRUE(t.apply_view(2, 7, 7, f.p, run_view_build(f.request())));
    EXPECT_EQ(t.cover_paths.size(), 0u);  // a new generation empties the caches
    ASSERT_TRUE(t.playing_row);
    EXPECT_EQ(t.entry_track(*t.playing_row), TrackId(4));
    EXPECT_EQ(t.entry_track(*t.pending_row), TrackId(2));
    // Either the row or the group header marks the playing track. The header is used only when the
    // row itself is hidden.
    EXPECT_FALSE(t.playing_group);

    // Collapsed: the playing track's group header stands for it.
    auto r = f.request();
    r.collapse = columns::CollapseState{true, {}};
    // The wanted generation has to move on first, or the install below would be refused.
    t.build_generation = 3;
    ASSERT_TRUE(t.apply_view(3, 7, 7, f.p, run_view_build(r)));
    EXPECT_FALSE(t.playing_row);
    ASSERT_TRUE(t.playing_group);
    // Looking up a hidden track leads to the first header line of its group, the same entry as a
    // lookup by the group's key.
    auto at = t.entry_for_key(TrackTable::KeyKind::track, 4);
    ASSERT_TRUE(at);
    EXPECT_EQ(t.entries()[*at].kind, K::Header);
    EXPECT_EQ(t.entries()[*at].line, 0);
    EXPECT_EQ(t.entry_for_key(TrackTable::KeyKind::group, t.view.groups[1].key), at);
}

// The gaps belong to the first and last header line and are scaled with them: (20 + 4) * 1.5 = 36
// and (20 + 6) * 1.5 = 39. Disc and track rows are both 30 * 1.5 = 45.
TEST(RowGeometry, HeightsGapsAndFarOffsets) {
    std::vector<ViewEntry> entries = {
        {K::Header, 0, 0}, {K::Header, 0, 1}, {K::Disc, 1, 0}, {K::Track, 0, 0}};
    RowGeometry g;
    g.rebuild(entries,
              {.track = 30, .head = 20, .gap_above = 4, .gap_below = 6, .lines = 2, .scale = 1.5});
    EXPECT_DOUBLE_EQ(g.top(1), 36);
    EXPECT_DOUBLE_EQ(g.top(2), 36 + 39);
    EXPECT_DOUBLE_EQ(g.total(), 36 + 39 + 45 + 45);
    EXPECT_EQ(g.entry_at(0), 0u);
    // An offset exactly on an edge belongs to the entry below it, so 36 gives entry 1. An offset
    // past the end gives the last entry.
    EXPECT_EQ(g.entry_at(36), 1u);
    EXPECT_EQ(g.entry_at(1e9), 3u);
    EXPECT_EQ(g.first_below(35.9), 0u);
    EXPECT_EQ(g.first_below(36), 1u);

    // A million rows: placed rows stay small numbers in viewport space and
    // tile the viewport without gaps, even at the far end.
    std::vector<ViewEntry> many(1'000'000, ViewEntry{K::Track, 0, 0});
    RowGeometry big;
    big.rebuild(many, {.track = 31, .scale = 1});
    RowPool pool(64);
    // 31 000 000 - 720.25 = 30 999 279.75. Row 999 976 starts 23.75 px above that, and 24 rows
    // reach to 720.25. Near 31 million a 32-bit float moves in steps of 2, so the subtraction must
    // be done in double.
    const double offset = big.total() - 720 - 0.25;
    auto rows = pool.place(big, offset, 720);
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.front().y, 0);
    EXPECT_GT(rows.front().y, -31);
    // Consecutive entries exactly one height apart mean no gap and no overlap.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].entry, rows[k - 1].entry + 1);
        EXPECT_DOUBLE_EQ(rows[k].y, rows[k - 1].y + 31);
    }
    EXPECT_EQ(rows.back().entry, 999'999u);
    EXPECT_GE(rows.back().y + rows.back().height, 720);
}

// A header's background is one tile, but every line is an item of its own and draws the whole tile
// shifted up. The results are the tile's height, its top relative to the line, and the scaled
// margin.
TEST(RowGeometry, EachHeaderLineDrawsItsSliceOfTheBlocksTile) {
    struct Case {
        RowHeights h;
        std::uint8_t line;
        double margin;
        HeadTile tile;
    };
    // In the scaled case the block is 2 * 20 * 1.5 = 60 and the margin 4 * 1.5 = 6. The tile is 60
    // - 12 = 48 high, and seen from the second line its top is at 6 - 30 = -24.
    const Case cases[] = {
        // Three 30 px lines with a 6 px margin: a 78 px tile whose top lies
        // 6 px below the first line's top, 24 above the second, 54 above
        // the third.
        {{.head = 30, .lines = 3}, 0, 6, {78, 6, 6}},
        {{.head = 30, .lines = 3}, 1, 6, {78, -24, 6}},
        {{.head = 30, .lines = 3}, 2, 6, {78, -54, 6}},
        // The gap above is carved into the first line: the tile starts below it.
        {{.head = 30, .gap_above = 10, .lines = 2}, 0, 0, {60, 10, 0}},
        {{.head = 30, .gap_above = 10, .lines = 2}, 1, 0, {60, -30, 0}},
        // Everything follows the text scale; a margin wider than the block
        // leaves no tile.
        {{.head = 20, .lines = 2, .scale = 1.5}, 1, 4, {48, -24, 6}},
        {{.head = 10, .lines = 1}, 0, 8, {0, 8, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(head_tile(c.h, c.line, c.margin), c.tile)
            << int(c.line) << " " << c.h.head << " " << c.margin;
}

TEST(RowGeometry, StripedEmptyRowsFillTheViewUnderTheLastRow) {
    // Three 30 px entries end at 90: in a 200 px view the empty rows go on
    // at 90, 120, 150, 180 as entries 3..6, and the odd ones (3, 5) are
    // tinted, the last cut by the view's bottom.
    std::vector<ViewEntry> entries(3, ViewEntry{K::Track, 0, 0});
    RowGeometry g;
    g.rebuild(entries, {.track = 30, .scale = 1});
    struct Case {
        double offset, viewport;
        std::vector<StripeBand> bands;
    };
    // Scrolled by 40, the last row ends at 90 - 40 = 50, so entry 3 is tinted there and entry 4,
    // at 80, is clear. The stripes follow entry numbers, so they don't swap while scrolling.
    const Case cases[] = {
        {0, 200, {{90, 30}, {150, 30}}},
        {0, 120, {{90, 30}}},
        {0, 90, {}},            // the rows fill the view
        {0, 60, {}},            // the list runs on below it
        {40, 100, {{50, 30}}},  // scrolled: viewport coordinates
        {0, 121, {{90, 30}}},   // entry 4 is left clear
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripe_fill(g, c.offset, c.viewport, 30), c.bands)
            << c.offset << " " << c.viewport;
    // A height of 0 would never move on down the view.
    EXPECT_TRUE(stripe_fill(g, 0, 200, 0).empty()) << "no height, no rows";
    // An even count of rows: the first empty row is the even one, left clear.
    std::vector<ViewEntry> two(2, ViewEntry{K::Track, 0, 0});
    g.rebuild(two, {.track = 30, .scale = 1});
    // Two rows end at 60. Entry 2 is clear from 60 to 90, entry 3 is tinted, and entry 4 is clear
    // to the bottom.
    EXPECT_EQ(stripe_fill(g, 0, 150, 30), (std::vector<StripeBand>{{90, 30}}));
}

// A slot stands for one reused row item. An entry that stays in view must keep its slot, or its
// item would be filled again on every scroll step.
TEST(RowPool, EntriesStillInViewKeepTheirSlots) {
    std::vector<ViewEntry> many(1000, ViewEntry{K::Track, 0, 0});
    RowGeometry g;
    g.rebuild(many, {.track = 10});
    RowPool pool(16);
    auto first = pool.place(g, 0, 100);  // entries 0..9
    // At offset 35, entry 3 starts at 30 and so shows at -5. The view ends at 135, inside entry
    // 13.
    auto next = pool.place(g, 35, 100);  // entries 3..13
    std::map<std::size_t, std::size_t> slot_of;
    for (const auto& r : first) slot_of[r.entry] = r.slot;
    std::set<std::size_t> used;
    for (const auto& r : next) {
        // A failed insert means two rows share a slot, and one item can't show both.
        EXPECT_TRUE(used.insert(r.slot).second);
        // Entries 3 to 9 are in both placements. Entries 10 to 13 are new and may take whatever
        // slots are free.
        if (slot_of.count(r.entry)) {
            EXPECT_EQ(slot_of[r.entry], r.slot);
        }
    }
    EXPECT_EQ(next.front().entry, 3u);
    EXPECT_DOUBLE_EQ(next.front().y, -5);
    // All 1000 rows would be in view here, but the pool stops at its 16 slots.
    EXPECT_LE(pool.place(g, 0, 1e6).size(), 16u);  // never more rows than slots
}

// The constructor's number is a limit, not a size: slots appear as placements need them and then
// stay.
TEST(RowPool, GrowsToTheRowsInViewUpToItsLimitAndNeverShrinks) {
    std::vector<ViewEntry> many(1000, ViewEntry{K::Track, 0, 0});
    RowGeometry g;
    g.rebuild(many, {.track = 10});
    RowPool pool(40);
    EXPECT_EQ(pool.slots(), 0u);
    const auto small = pool.place(g, 0, 100);  // entries 0..9
    EXPECT_EQ(pool.slots(), 10u);
    std::map<std::size_t, std::size_t> slot_of;
    for (const auto& r : small) slot_of[r.entry] = r.slot;
    // A taller viewport adds slots; the rows already shown keep theirs.
    const auto tall = pool.place(g, 0, 250);
    // 250 px of 10 px rows need 25 slots, 15 more than before.
    EXPECT_EQ(pool.slots(), 25u);
    ASSERT_EQ(tall.size(), 25u);
    std::set<std::size_t> used;
    for (const auto& r : tall) {
        EXPECT_LT(r.slot, pool.slots());
        EXPECT_TRUE(used.insert(r.slot).second);
        if (slot_of.count(r.entry)) {
            EXPECT_EQ(slot_of[r.entry], r.slot);
        }
    }
    // Back to a short one: the items stay for the next tall placement.
    EXPECT_EQ(pool.place(g, 500, 50).size(), 5u);
    // Only 5 rows were placed, yet the pool still holds 25 slots, so growing the window again
    // creates nothing.
    EXPECT_EQ(pool.slots(), 25u);
    EXPECT_EQ(pool.place(g, 0, 1e6).size(), 40u);
    EXPECT_EQ(pool.slots(), 40u);
}

// A page is looked up in one call, and the answers are kept, including the answer that a track has
// no path.
TEST(CoverPaths, OneLookupPerPageAndABoundedCache) {
    CoverPaths cache(100);
    std::vector<std::vector<TrackId>> asked;
    // Records each batch it is asked for, so the test can count lookups. Odd ids have a path, even
    // ids have none.
    auto lookup = [&](const std::vector<TrackId>& ids) {
        asked.push_back(ids);
        std::vector<std::optional<std::string>> out;
        for (auto id : ids)
            out.push_back(id % 2 ? std::optional<std::string>("/m/" + std::to_string(id))
                                 : std::nullopt);
        return out;
    };
    std::vector<TrackId> page;
    for (TrackId id = 1; id <= 60; ++id) page.push_back(id);
    cache.fill_page(page, lookup);
    // The even ids matter here: if a missing path weren't remembered, this second call would ask
    // for thirty ids again.
    cache.fill_page(page, lookup);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].size(), 60u);
    EXPECT_EQ(cache.path(3), "/m/3");
    EXPECT_EQ(cache.path(4), "");  // known to have none: not asked again
    // An id that was never asked for gives no value at all, unlike the empty string of id 4, which
    // is a known answer.
    EXPECT_FALSE(cache.path(99));
    // Scrolling a long way keeps at most the capacity.
    for (TrackId start = 100; start < 100'000; start += 60) {
        std::vector<TrackId> p;
        for (TrackId id = start; id < start + 60; ++id) p.push_back(id);
        cache.fill_page(p, lookup);
    }
    EXPECT_LE(cache.size(), 100u);
    // Thousands of later ids have pushed out the first page, so id 3 reads as never asked.
    EXPECT_FALSE(cache.path(3));
}

// The first track has most fields set and the second almost none, so each column can be seen both
// with a value and without one.
TEST(Cells, TextsOfTheColumns) {
    std::vector<Track> tracks = {{.id = 9,
                                  .title = "A",
                                  .artist = "Ann",
                                  .album = "Blue",
                                  .track_no = 3,
                                  .comment = "x\r\ny",
                                  .duration_ms = 125000,
                                  .sample_rate = 44100,
                                  .rating = 60,
                                  .added = 1000,
                                  .track_gain = -0.01f,
                                  .album_gain = 3.5f,
                                  .bpm = 127.5f},
                                 {.id = 10, .title = "B", .track_gain = 0.f}};
    auto p = make_projection(tracks);
    CellInputs in;
    // One hour after the first track's added time, which is 1000.
    in.clock = 1000 + 3600;
    Scores s{{9, 0.876f}};
    // Only a pointer is stored, so the scores must live as long as the inputs are used.
    in.similarity = &s;
    struct Case {
        RowIndex row;
        const char* key;
        std::string text;
    };
    // 125000 ms is 2:05, 127.5 bpm rounds to 128, and a rating of 60 gives three stars of five.
    // Each of the two line-break characters becomes a space, hence two of them. A gain of zero is
    // a real value and shows as +0.00, while an absent value leaves the cell blank.
    const Case cases[] = {
        {0, "track", "3"},       {0, "comment", "x  y"},
        {0, "duration", "2:05"}, {0, "sample_rate", "44.1"},
        {0, "gain", "-0.01"},    {1, "gain", "+0.00"},
        {0, "bpm", "128"},       {1, "bpm", ""},
        {0, "similar", "0.88"},  {1, "similar", ""},
        {1, "added", ""},        {0, "year", ""},
        {0, "mood", ""},         {0, "source", "local"},
        {0, "rating", "★★★☆☆"},  {1, "rating", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(track_cell_text(p, c.row, c.key, in).text, c.text) << c.key;
    in.album_gain = true;
    EXPECT_EQ(track_cell_text(p, 0, "gain", in).text, "+3.50");
    in.playing = true;
    EXPECT_EQ(track_cell_text(p, 0, "title", in).color, "accent");
    // Only checked for being present, so the wording of the age can change freely.
    EXPECT_FALSE(track_cell_text(p, 0, "added", in).text.empty());
    // Compact plays: the grouped count with a faint bar after it; none for 0.
    auto q = make_projection({{.id = 1, .title = "A"}, {.id = 2, .title = "B"}});
    // Play counts can be stored after the projection is built; the first index is the row.
    q.plays.store(0, 1234);
    EXPECT_EQ(track_cell_text(q, 0, "plays", in).mark, "") << "off: a plain count";
    in.compact_plays = true;
    const auto count = track_cell_text(q, 0, "plays", in);
    // Compared with the formatter's own result, because the grouping of digits depends on the
    // language.
    EXPECT_EQ(count.text, i18n::format_integer(1234));
    EXPECT_EQ(count.mark, "|");
    // A count of zero leaves text and mark empty, so unplayed rows don't fill the column with
    // bars.
    EXPECT_EQ(track_cell_text(q, 1, "plays", in), (CellText{"", {}, "text_muted", ""}));
}

// The lambda reads `now` by reference, so changing the variable moves the system time. The
// argument of `read` is a separate running time in seconds, and only that decides when to look
// again.
TEST(TableClock, ReadsTheSystemTimeAtMostEvery30Seconds) {
    std::int64_t now = 5000;
    TableClock clock([&] { return now; });
    EXPECT_EQ(clock.read(0), 5000);
    now = 5100;
    EXPECT_EQ(clock.read(29), 5000);
    // Exactly 30 seconds is already enough for a new reading.
    EXPECT_EQ(clock.read(30), 5100);
    now = -5;  // before 1970
    // The reading is due at 90, but a negative time is refused and the last good value stays.
    EXPECT_EQ(clock.read(90), 5100);
}

}  // namespace
}  // namespace zyv::panels::library

namespace zyv::panels::library {
namespace {

TEST(Glide, CentresAndStepsTowardsTheRow) {
    // The row's top less half of the free space: (300 - 30) / 2 = 135. The last argument is the
    // largest offset allowed.
    EXPECT_DOUBLE_EQ(scroll_offset_to_centre(1000, 30, 300, 5000), 1000 - 135);
    EXPECT_DOUBLE_EQ(scroll_offset_to_centre(30, 30, 300, 5000), 0) << "the first rows clamp to 0";
    EXPECT_DOUBLE_EQ(scroll_offset_to_centre(4990, 30, 300, 4700), 4700) << "the last to the end";
    // A 16 ms frame covers 1 - 0.08^0.16 of the way; a long pause counts 50 ms.
    auto [next, going] = smooth_scroll_step(0, 1000, 0.016);
    EXPECT_TRUE(going);
    EXPECT_NEAR(next, 1000 * (1 - std::pow(0.08, 0.16)), 1e-9);
    // Three seconds count as 50 ms, which covers about 72 percent. Without that limit a stalled
    // frame would end the glide in one jump.
    EXPECT_NEAR(smooth_scroll_step(0, 1000, 3.0).first, 1000 * (1 - std::pow(0.08, 0.5)), 1e-9);
    // Half a pixel away counts as arrived: the offset becomes the exact target and the glide
    // reports its end.
    EXPECT_EQ(smooth_scroll_step(999.5, 1000, 0.016), std::make_pair(1000.0, false));
    double offset = 0;
    int frames = 0;
    // Each step leaves about two thirds of the distance, so 20000 px are down to under half a
    // pixel after 27 steps. The bound of 1000 only keeps a glide that never ends from hanging the
    // test.
    for (bool on = true; on && frames < 1000; ++frames)
        std::tie(offset, on) = smooth_scroll_step(offset, 20000, 0.016);
    EXPECT_EQ(offset, 20000);
    EXPECT_LT(frames, 100) << "a glide arrives";
}

}  // namespace
}  // namespace zyv::panels::library
