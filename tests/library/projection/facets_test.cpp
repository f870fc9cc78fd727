// Facet value lists: order, labels, splitting and case grouping, the cap,
// selected values kept, and the cascade of earlier selections.
#include "library/projection/facets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "library/projection/fixture.h"

namespace zyv::library {
namespace {

using testing::make_projection;
using testing::Track;

// Reduces a column to its values and counts in listed order. Labels and marks are left out and
// checked separately.
std::vector<std::pair<std::string, std::uint32_t>> listed(const FacetColumnValues& c) {
    std::vector<std::pair<std::string, std::uint32_t>> out;
    for (const auto& v : c.values) out.push_back({v.value, v.count});
    return out;
}

// Makes a filter on one field; more picks in the same field go into the one list of values.
FilterSet select(FilterField f, std::vector<std::string> values) {
    FilterSet s;
    s.fields.push_back({f, std::move(values)});
    return s;
}

// The rows mix separators, empty pieces, spellings and missing values, so one projection covers
// the splitting as well as the order.
TEST(Facets, ValuesLabelsAndOrder) {
    auto p = make_projection({
        {.id = 1,
         .artist = "bob",
         .album = "Z",
         .year = 0,
         .genre = "Rock; Pop;; ",
         .comment = "live, bootleg; 1970"},
        {.id = 2, .artist = "Ann", .album = "A", .year = 1999, .genre = "rock"},
        {.id = 3, .artist = "", .album = "A", .year = 1999, .genre = "Rock"},
        {.id = 4, .artist = "Ann", .album = "B", .year = 2001, .genre = "Rock; rock"},
    });
    auto cols = build_facet_columns(
        p, {FacetKind::Artist, FacetKind::Year, FacetKind::Genre, FacetKind::Comment}, "", {},
        true);
    ASSERT_EQ(cols.size(), 4u);
    using L = std::vector<std::pair<std::string, std::uint32_t>>;
    // The missing artist is a value of its own and comes first; the rest is sorted without regard
    // to case, so "Ann" precedes "bob".
    EXPECT_EQ(listed(cols[0]), (L{{"", 1}, {"Ann", 2}, {"bob", 1}}));
    EXPECT_EQ(*cols[0].values[0].label, "Unknown");
    // A year of 0 is listed under its number and only its label says "Unknown".
    EXPECT_EQ(listed(cols[1]), (L{{"0", 1}, {"1999", 2}, {"2001", 1}}));
    EXPECT_EQ(*cols[1].values[0].label, "Unknown");
    // Folded: every spelling of rock is one value, shown as the commonest.
    EXPECT_EQ(listed(cols[2]), (L{{"Pop", 1}, {"Rock", 4}}));
    // Comments split at commas as well as semicolons, and the three rows without a comment add no
    // empty value, unlike the row without an artist.
    EXPECT_EQ(listed(cols[3]), (L{{"1970", 1}, {"bootleg", 1}, {"live", 1}}));
    auto unfolded = build_facet_columns(p, {FacetKind::Genre}, "", {}, false);
    // Row 4 names both spellings and counts once under each, giving 3 and 2. In the folded list
    // above it counts once in all, which is why that shows 4 and not 5.
    EXPECT_EQ(listed(unfolded[0]), (L{{"Pop", 1}, {"Rock", 3}, {"rock", 2}}));
    EXPECT_TRUE(build_facet_columns(p, {}, "", {}, false).empty());
}

// A kept station is a row but no library track: an "Unknown" or a year 0
// that only it carries would select nothing in the library views.
TEST(Facets, RowsOutsideTheLibraryViewsAreNotCounted) {
    auto p = make_projection({
        {.id = 1, .artist = "Ann", .album = "A", .year = 1999, .genre = "Rock"},
        {.id = 2, .artist = "Ann", .album = "A", .year = 1999, .genre = "Rock"},
        {.id = 3, .title = "Gone FM", .source = "radio", .path = "http://127.0.0.1:9/"},
        {.id = 4, .artist = "", .source = "unknown", .path = "/heard"},
    });
    const std::vector<FacetKind> kinds = {FacetKind::Artist, FacetKind::Year, FacetKind::Genre,
                                          FacetKind::Source, FacetKind::Album};
    using L = std::vector<std::pair<std::string, std::uint32_t>>;
    // The unfiltered pass is the one that shows the radio and unknown rows being left out of the
    // later columns, since the pick of "Ann" would exclude them there anyway.
    for (const FilterSet& filter : {FilterSet{}, select(FilterField::Artist, {"Ann"})}) {
        auto cols = build_facet_columns(p, kinds, "", filter, false);
        ASSERT_EQ(cols.size(), kinds.size());
        EXPECT_EQ(listed(cols[0]), (L{{"Ann", 2}}));
        EXPECT_EQ(listed(cols[1]), (L{{"1999", 2}}));
        EXPECT_EQ(listed(cols[2]), (L{{"Rock", 2}}));
        EXPECT_EQ(listed(cols[3]), (L{{"local", 2}}));
        EXPECT_EQ(listed(cols[4]), (L{{"A", 2}}));
    }
}

// Columns work from left to right: a selection narrows the columns after its own, never its own,
// so that other values stay available to pick.
TEST(Facets, SelectionsNarrowLaterColumnsAndStayVisible) {
    auto p = make_projection({
        {.id = 1, .artist = "Ann", .album = "A", .year = 1999},
        {.id = 2, .artist = "Ann", .album = "B", .year = 2000},
        {.id = 3, .artist = "Bob", .album = "C", .year = 2000},
    });
    FilterSet s = select(FilterField::Artist, {"Ann"});
    // Neither text matches a listed year exactly. One still reads as a number and the other does
    // not.
    s.fields.push_back({FilterField::Year, {"+1999", "abc"}});
    auto cols = build_facet_columns(p, {FacetKind::Artist, FacetKind::Album, FacetKind::Year}, "",
                                    s, false);
    using L = std::vector<std::pair<std::string, std::uint32_t>>;
    // The artist column counts everything; its selection narrows the others.
    EXPECT_EQ(listed(cols[0]), (L{{"Ann", 2}, {"Bob", 1}}));
    EXPECT_TRUE(cols[0].values[0].selected);
    EXPECT_EQ(listed(cols[1]), (L{{"A", 1}, {"B", 1}}));
    // Bob's row is gone, so 2000 counts 1. The two picks follow the counted years with a count of
    // 0.
    EXPECT_EQ(listed(cols[2]), (L{{"1999", 1}, {"2000", 1}, {"+1999", 0}, {"abc", 0}}));
    // The label is the year the text stands for, while the value keeps the plus sign; text that is
    // no number is its own label.
    EXPECT_EQ(*cols[2].values[2].label, "1999");
    EXPECT_EQ(*cols[2].values[3].label, "abc");

    auto none = build_facet_columns(p, {FacetKind::Artist, FacetKind::Album}, "",
                                    select(FilterField::Artist, {"Nobody"}), false);
    // No row passes the earlier pick, so the later column is empty, but the artist column still
    // lists its artists and puts the unmatched pick last.
    EXPECT_EQ(listed(none[1]), L{});
    EXPECT_EQ(listed(none[0]).back(), (std::pair<std::string, std::uint32_t>{"Nobody", 0}));

    // The search text, unlike a selection, narrows the first column too, and it ignores case.
    auto searched = build_facet_columns(p, {FacetKind::Artist}, "bob", {}, false);
    EXPECT_EQ(listed(searched[0]), (L{{"Bob", 1}}));
}

TEST(Facets, TheCapKeepsSelectedValues) {
    std::vector<Track> tracks;
    // One album more than the 5000 a column lists, each with a distinct name.
    for (TrackId id = 1; id <= 5001; ++id)
        tracks.push_back({.id = id, .album = "album " + std::to_string(id)});
    auto p = make_projection(tracks);
    auto capped = build_facet_columns(p, {FacetKind::Album}, "", {}, false);
    EXPECT_EQ(capped[0].values.size(), 5000u);
    EXPECT_EQ(capped[0].hidden, 1u);
    auto kept =
        build_facet_columns(p, {FacetKind::Album}, "",
                            select(FilterField::Album, {"album 1", "album 2", "album 3"}), false);
    // Picked values do not use up the cap: 5001 less the 3 picks leaves 4998 others, which fit
    // below 5000, so nothing is hidden.
    EXPECT_EQ(kept[0].values.size(), 5001u);
    EXPECT_EQ(kept[0].hidden, 0u);
}

}  // namespace
}  // namespace zyv::library

namespace zyv::library {
namespace {

TEST(Facets, LinesShowAsOneAndPicksFollowTheFoldFlag) {
    auto p = make_projection({
        {.id = 1, .artist = "Ann", .album = "Live\nat Home"},
        {.id = 2, .artist = "Ann", .album = "Studio\r\nTakes"},
        {.id = 3, .artist = "Bob", .album = ""},
    });
    // Expected entries are compared by label and mark. Each line break character becomes one
    // space, so "\r\n" shows as two.
    const struct {
        bool fold;
        std::vector<std::string> picks;
        std::vector<std::pair<std::string, bool>> entries;  // label, picked
    } cases[] = {
        {true,
         {"live\nat home"},
         {{"Unknown", false},
          {"Live at Home", true},
          {"Studio  Takes", false},
          {"live at home", true}}},
        {false,
         {"Live\nat Home"},
         {{"Unknown", false}, {"Live at Home", true}, {"Studio  Takes", false}}},
        {true, {""}, {{"Unknown", true}, {"Live at Home", false}, {"Studio  Takes", false}}},
    };
    // In the first case the pick marks the listed album and also gets an entry of its own, as its
    // exact text is not listed. In the last, the empty pick marks the album shown as "Unknown".
    for (const auto& c : cases) {
        auto cols = build_facet_columns(p, {FacetKind::Album}, "",
                                        select(FilterField::Album, c.picks), c.fold);
        ASSERT_EQ(cols.size(), 1u);
        std::vector<std::pair<std::string, bool>> got;
        for (const auto& v : cols[0].values) got.push_back({*v.label, v.selected});
        EXPECT_EQ(got, c.entries) << c.fold << " " << c.picks[0];
    }
    // Without folding a pick differing in case marks nothing listed; it is
    // kept as an entry of its own.
    auto strict = build_facet_columns(p, {FacetKind::Album}, "",
                                      select(FilterField::Album, {"live\nat home"}), false);
    // Three albums and the added pick make four; the test has to stop here otherwise, because
    // index 3 is read below.
    ASSERT_EQ(strict[0].values.size(), 4u);
    EXPECT_FALSE(strict[0].values[1].selected);
    // The value keeps its line break, as only the label is changed for display. A filter made from
    // the entry thus still has the original text.
    EXPECT_EQ(strict[0].values[3].value, "live\nat home");
    EXPECT_TRUE(strict[0].values[3].selected);
}

}  // namespace
}  // namespace zyv::library

namespace zyv::library {
namespace {

// Which listed values a pick marks, and when it gets a row of its own:
// under folding a pick marks every listed value of any kind that differs
// from it only in case, as the filter it makes lets those rows through;
// without folding only its exact text. A pick whose exact text is not
// listed is always added with count 0, so each pick has a row whose click
// takes it away.
TEST(Facets, PicksMarkValuesEqualUnderTheFoldFlag) {
    // The albums agree, while the genres differ only in case. Only row 1 has an album artist and a
    // comment, so the expected lists also show that an empty album artist is a value and an empty
    // comment is not.
    auto p = make_projection({
        {.id = 1,
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .year = 1999,
         .genre = "Rock",
         .comment = "live"},
        {.id = 2, .artist = "Bob", .album = "Blue", .year = 2001, .genre = "rock"},
        {.id = 3, .artist = "Bob", .album = "Blue", .year = 2001, .genre = "Rock"},
    });
    using E = std::vector<std::tuple<std::string, std::uint32_t, bool>>;  // value, count, picked
    // Folding concerns case alone: "+1999" does not mark 1999 even with it on. For genres it also
    // joins the listed spellings, so "Rock" counts 3 when folded, and "Rock" 2 and "rock" 1 when
    // not. That is why the pick "rock" needs a row of its own in the first case only.
    const struct {
        FacetKind kind;
        bool fold;
        std::vector<std::string> picks;
        E entries;
    } cases[] = {
        {FacetKind::Artist, true, {"ann"}, {{"Ann", 1, true}, {"Bob", 2, false}, {"ann", 0, true}}},
        {FacetKind::Artist,
         false,
         {"ann"},
         {{"Ann", 1, false}, {"Bob", 2, false}, {"ann", 0, true}}},
        {FacetKind::Artist, true, {"Ann"}, {{"Ann", 1, true}, {"Bob", 2, false}}},
        {FacetKind::Artist,
         true,
         {"Ann", "ann"},
         {{"Ann", 1, true}, {"Bob", 2, false}, {"ann", 0, true}}},
        {FacetKind::AlbumArtist,
         true,
         {"ANN"},
         {{"", 2, false}, {"Ann", 1, true}, {"ANN", 0, true}}},
        {FacetKind::Album, true, {"blue"}, {{"Blue", 3, true}, {"blue", 0, true}}},
        {FacetKind::Album, false, {"blue"}, {{"Blue", 3, false}, {"blue", 0, true}}},
        {FacetKind::Year,
         true,
         {"+1999"},
         {{"1999", 1, false}, {"2001", 2, false}, {"+1999", 0, true}}},
        {FacetKind::Source, true, {"LOCAL"}, {{"local", 3, true}, {"LOCAL", 0, true}}},
        {FacetKind::Source, false, {"LOCAL"}, {{"local", 3, false}, {"LOCAL", 0, true}}},
        {FacetKind::Genre, true, {"rock"}, {{"Rock", 3, true}, {"rock", 0, true}}},
        {FacetKind::Genre, true, {"Rock"}, {{"Rock", 3, true}}},
        {FacetKind::Genre, false, {"rock"}, {{"Rock", 2, false}, {"rock", 1, true}}},
        {FacetKind::Comment, true, {"LIVE"}, {{"live", 1, true}, {"LIVE", 0, true}}},
        {FacetKind::Comment, false, {"LIVE"}, {{"live", 1, false}, {"LIVE", 0, true}}},
    };
    for (const auto& c : cases) {
        // The pick is in the same field as the single column asked for, so it marks values without
        // narrowing them and the counts cover all three rows.
        auto cols = build_facet_columns(p, {c.kind}, "",
                                        select(facet_filter_field(c.kind), c.picks), c.fold);
        ASSERT_EQ(cols.size(), 1u);
        E got;
        for (const auto& v : cols[0].values) got.push_back({v.value, v.count, v.selected});
        // Comparing the whole list at once also fixes the order, with the added picks after the
        // counted values.
        EXPECT_EQ(got, c.entries) << int(c.kind) << " fold " << c.fold << " " << c.picks[0];
    }
}

}  // namespace
}  // namespace zyv::library
