/*
 * Builds small track lists, turns them into projections and checks what library_view_rows_at makes
 * of them: row order, headers, disc markers and group totals. Most tests take the same path:
 * make_projection yields the rows, base_of lists them in order, a ViewSpec picks grouping,
 * sorting, search or folding, and shape flattens the entries to a string that is compared whole. A
 * stray or misplaced entry therefore fails a test even when the counts still agree. Tests that
 * reuse one ViewSpec change it step by step, so later calls inherit the earlier settings.
 */
#include "library/projection/view_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "library/projection/fixture.h"
#include "library/projection/name_orders.h"

namespace zyv::library {
namespace {

using testing::ids_of;
using testing::make_projection;
using testing::Track;
using Kind = ViewEntry::Kind;

// Album A mixes discs (1, 1, 2), codecs and bitrates, and one of its bitrates is 0. Album B has a
// single track with no bitrate. Rows 0 to 3 hold ids 1 to 4, and the expected strings below name
// rows, not ids.
std::vector<Track> albums() {
    return {
        Track{.id = 1, .title = "a1", .album = "A", .disc_no = 1, .track_no = 1, .codec = "FLAC",
              .duration_ms = 1000, .bitrate = 0, .sample_rate = 44100},
        Track{.id = 2, .title = "a2", .album = "A", .disc_no = 1, .track_no = 2, .codec = "FLAC",
              .duration_ms = 2000, .bitrate = 320, .sample_rate = 44100},
        Track{.id = 3, .title = "a3", .album = "A", .disc_no = 2, .track_no = 1, .codec = "MP3",
              .duration_ms = 3000, .bitrate = 128, .sample_rate = 44100},
        Track{.id = 4, .title = "b1", .album = "B", .disc_no = 1, .track_no = 1, .codec = "MP3",
              .duration_ms = 500},
    };
}

// The identity order 0 to n - 1: the view starts from every row in projection order. RowIndex{0}
// also fixes the type that iota counts in.
std::shared_ptr<const std::vector<RowIndex>> base_of(const Projection& p) {
    auto rows = std::make_shared<std::vector<RowIndex>>(p.row_count());
    std::iota(rows->begin(), rows->end(), RowIndex{0});
    return rows;
}

// Writes t for a track's row, H for a header's group index and line, and D for a disc number.
// "H0.1 D2 t2 " is the second header line of group 0, the marker of disc 2, then row 2. Each entry
// ends in a space, so expected strings must end in one too.
std::string shape(const ViewRows& v) {
    std::string s;
    for (const auto& e : *v.entries) {
        switch (e.kind) {
            case Kind::Track: s += "t" + std::to_string(e.value); break;
            case Kind::Header: s += "H" + std::to_string(e.value) + "." + std::to_string(e.line); break;
            case Kind::Disc: s += "D" + std::to_string(e.value); break;
        }
        s += ' ';
    }
    return s;
}

TEST(ViewRows, DefaultOrderGroupsWithHeadersDiscsAndTotals) {
    const auto p = make_projection(albums());
    ViewSpec spec;
    spec.grouping = 1;
    spec.header_rows = 2;
    const auto v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_TRUE(v.collapsible);
    EXPECT_EQ(shape(v), "H0.0 H0.1 D1 t0 t1 D2 t2 H1.0 H1.1 t3 ");
    ASSERT_EQ(v.groups.size(), 2u);
    // The zero bitrate of row 0 is left out of the range, so album A spans 128 to 320. Album B has
    // nothing but a zero, and its minimum stays 0. FLAC beside MP3 leaves the group without a
    // codec, while B keeps its one codec. Start and end count tracks without headers or markers,
    // with end exclusive: 0 to 3, although the group fills seven entries.
    const auto& g = v.groups[0];
    EXPECT_EQ(g.count, 3u);
    EXPECT_EQ(g.total_ms, 6000u);
    EXPECT_FALSE(g.codec);
    EXPECT_EQ(g.sample_rate, 44100u);
    EXPECT_EQ(g.bitrate_min, 128);
    EXPECT_EQ(g.bitrate_max, 320);
    EXPECT_EQ(v.groups[1].bitrate_min, 0);
    EXPECT_EQ(v.groups[1].codec, p.codec[3]);
    EXPECT_EQ(g.start, 0u);
    EXPECT_EQ(g.end, 3u);
}

// Thousands of albums are cut into groups in parallel pieces: the entries,
// group indices and totals come out as one walk in order would make them.
TEST(ViewRows, ALargeLibraryGroupsAsOneWalkInOrderWould) {
    constexpr std::uint32_t kAlbums = 6000;
    std::vector<Track> tracks;
    std::string open, collapsed;
    std::vector<std::uint64_t> totals;
    RowIndex row = 0;
    for (std::uint32_t a = 0; a < kAlbums; ++a) {
        // Sizes cycle through 1, 2 and 3. Album 5 has three tracks on discs 1, 2 and 2, so it
        // reads D1 t D2 t t: markers stand before its first and second track only. Album 0 is a
        // multiple of five too, but its single track cannot span two discs.
        const std::uint32_t size = a % 3 + 1;
        const bool two_discs = size > 1 && a % 5 == 0;
        const std::string head = "H" + std::to_string(a) + ".0 ";
        open += head;
        collapsed += head;
        totals.push_back(std::uint64_t{size} * (a + 1));
        for (std::uint32_t t = 0; t < size; ++t, ++row) {
            const std::uint16_t disc = two_discs && t > 0 ? 2 : 1;
            if (two_discs && (t == 0 || t == 1)) open += "D" + std::to_string(disc) + " ";
            open += "t" + std::to_string(row) + " ";
            // Album 7 has two tracks and one disc, so its unfolded form needs no disc markers in
            // this string.
            if (a == 7) collapsed += "t" + std::to_string(row) + " ";
            tracks.push_back(Track{.id = static_cast<TrackId>(row + 1),
                                   .album = "album " + std::to_string(a),
                                   .disc_no = disc,
                                   .track_no = static_cast<std::uint16_t>(t + 1),
                                   .duration_ms = a + 1});
        }
    }
    const auto p = make_projection(tracks);
    ViewSpec spec;
    spec.grouping = 1;
    auto v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_EQ(shape(v), open);
    ASSERT_EQ(v.groups.size(), kAlbums);
    for (std::uint32_t a = 0; a < kAlbums; ++a) EXPECT_EQ(v.groups[a].total_ms, totals[a]) << a;
    // Every album folded but the eighth.
    spec.collapse = ResolvedCollapse{true, {group_key(GroupKind::Album, p, v.groups[7].first_row)}};
    // With true, the listed keys are the exceptions that stay open; with false, as in the collapse
    // test below, they are the groups that fold. The key was taken from the previous result's
    // groups before v is replaced here.
    v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_EQ(shape(v), collapsed);
}

// A large set of hits grouped by album artist is read off the album order:
// the same rows, in the same order, as sorting them.
TEST(ViewRows, ManyHitsInAlbumOrderAsSorted) {
    // The remainders by 7 and 500 repeat together only after 3500 albums, so all 3000 have their
    // own pair of artist and album, though album names recur under several artists. Two titles of
    // three match "song", which gives the 6000 hits.
    std::vector<Track> tracks;
    for (std::uint32_t a = 0; a < 3000; ++a)
        for (std::uint16_t t = 1; t <= 3; ++t)
            tracks.push_back(Track{.id = static_cast<TrackId>(tracks.size() + 1),
                                   .title = t == 2 ? "other" : "song",
                                   .artist = "artist " + std::to_string(a % 7),
                                   .album = "album " + std::to_string(a % 500),
                                   .album_artist = "artist " + std::to_string(a % 7),
                                   .track_no = t});
    const auto p = make_projection(tracks);
    ViewSpec spec;
    spec.grouping = 1;
    spec.search = "song";
    spec.group_order = SortColumn::AlbumArtist;
    const auto sorted = library_view_rows_at(p, base_of(p), spec, 0);
    // The same spec is run again with nothing but the album order added, so a difference between
    // the two results can come only from that route.
    spec.album_order = std::make_shared<const std::vector<RowIndex>>(rows_in_album_order(p));
    const auto read_off = library_view_rows_at(p, base_of(p), spec, 0);
    ASSERT_EQ(sorted.rows->size(), 6000u);
    EXPECT_EQ(*read_off.rows, *sorted.rows);
    EXPECT_EQ(shape(read_off), shape(sorted));
}

TEST(ViewRows, CollapsedGroupsKeepOnlyHeadersButFullTotals) {
    const auto p = make_projection(albums());
    ViewSpec spec;
    spec.grouping = 1;
    spec.collapse = ResolvedCollapse{false, {group_key(GroupKind::Album, p, 0)}};
    auto v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_EQ(shape(v), "H0.0 H1.0 t3 ");
    EXPECT_TRUE(v.groups[0].collapsed);
    EXPECT_EQ(v.groups[0].total_ms, 6000u);
    spec.search = "a";  // a search ignores the collapse state
    v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_FALSE(v.collapsible);
    EXPECT_FALSE(v.groups[0].collapsed);
}

TEST(ViewRows, DiscMarkerRules) {
    struct Case {
        std::vector<std::uint16_t> discs;
        std::string expected;
    };
    // Markers appear when the disc numbers rise through the group. Going back, as in 1, 2, 1,
    // suppresses all of them, and so does a single disc. Disc 0 gets no marker of its own, but the
    // step from 0 to 1 still marks disc 1.
    const Case cases[] = {
        {{1, 1, 2, 2}, "H0.0 D1 t0 t1 D2 t2 t3 "},
        {{1, 2, 1}, "H0.0 t0 t1 t2 "},
        {{1, 1}, "H0.0 t0 t1 "},
        {{0, 1}, "H0.0 t0 D1 t1 "},
    };
    for (const auto& c : cases) {
        std::vector<Track> tracks;
        for (std::size_t i = 0; i < c.discs.size(); ++i)
            tracks.push_back(Track{.id = static_cast<TrackId>(i + 1), .album = "A",
                                   .disc_no = c.discs[i]});
        const auto p = make_projection(tracks);
        ViewSpec spec;
        spec.grouping = 1;
        EXPECT_EQ(shape(library_view_rows_at(p, base_of(p), spec, 0)), c.expected);
    }
}

TEST(ViewRows, ChosenSortGroupsOnlyRunsUnlessSearching) {
    const auto p = make_projection(albums());
    ViewSpec spec;
    spec.grouping = 0;
    spec.sort = SortColumn::Title;
    spec.sort_direction = 1;
    auto v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_FALSE(v.collapsible);
    // Descending titles give b1, a3, a2, a1. Album B's run of one track gets no header and takes
    // no group index, so album A is group 0. During a search a single row does get its header,
    // unless grouping is 2, which leaves the groups empty.
    EXPECT_EQ(shape(v), "t3 H0.0 t2 t1 t0 ");
    spec.search = "b1";
    v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_EQ(shape(v), "H0.0 t3 ");
    spec.grouping = 2;
    v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_EQ(shape(v), "t3 ");
    EXPECT_TRUE(v.groups.empty());
}

TEST(ViewRows, FilterMaskAndScoreOrder) {
    const auto p = make_projection(albums());
    FilterSet filter{{{FilterField::Album, {"A"}}}, {}};
    ViewSpec spec;
    spec.filter = &filter;
    // Track 2 with 0.0 comes ahead of track 3 with -0.0, although 3 is named first here. The
    // filter is held by pointer and has to outlive the calls.
    spec.scores = {{1, 0.5f}, {3, -0.0f}, {2, 0.0f}};
    spec.score_order = 1;
    auto v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_EQ(ids_of(p, *v.rows), (std::vector<TrackId>{1, 2, 3}));
    spec.score_order = 0;
    // NaN compares false with everything, so it needs a fixed place for the sort to be well
    // defined: after the score 1.0, but ahead of track 1, which has no score.
    spec.scores = {{2, std::nanf("")}, {3, 1.0f}};
    v = library_view_rows_at(p, base_of(p), spec, 0);
    EXPECT_EQ(ids_of(p, *v.rows), (std::vector<TrackId>{3, 2, 1}));
    EXPECT_TRUE(v.groups.empty());
    // Without base rows the entries are still a valid, empty list that can be dereferenced.
    EXPECT_TRUE(library_view_rows_at(p, nullptr, ViewSpec{}, 0).entries->empty());
}

TEST(ViewRows, GroupNamesAndToggling) {
    const auto p = make_projection({Track{.id = 1, .album = "X", .album_artist = "", .year = 0}});
    EXPECT_EQ(group_name(GroupKind::Year, p, 0), GroupName(std::string("0")));
    EXPECT_EQ(group_name(GroupKind::Album, p, 0), GroupName(AlbumGroupName{"", "X"}));
    std::vector<GroupName> names{std::string("a"), std::string("b")};
    // Toggling an absent name appends it and toggling a present one removes it. Two toggles of "c"
    // cancel out, but two of "a" move it behind "b", so the order is not restored.
    toggle_group_name(names, std::string("c"));
    toggle_group_name(names, std::string("c"));
    EXPECT_EQ(names, (std::vector<GroupName>{std::string("a"), std::string("b")}));
    toggle_group_name(names, std::string("a"));
    toggle_group_name(names, std::string("a"));
    EXPECT_EQ(names, (std::vector<GroupName>{std::string("b"), std::string("a")}));
}

}  // namespace
}  // namespace zyv::library
