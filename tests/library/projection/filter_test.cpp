/*
 * Tests filters in two settings: as a mask over a whole projection and as a check on one loose
 * entry. Values inside a field entry are alternatives, while separate field entries must all
 * match. The editing helpers and the value rules for folders, comments and years are tested
 * directly.
 */
#include "library/projection/filter_set.h"

#include <gtest/gtest.h>

#include "library/projection/fixture.h"

namespace zyv::library {
namespace {

using testing::make_projection;
using testing::Track;

// The paths include both /music/rock and /music/rocksteady, so a plain prefix match would be
// caught. Track 4 is a radio row with no path.
std::vector<Track> library() {
    return {
        Track{.id = 1, .artist = "Pink Floyd", .year = 1979, .path = "/music/rock/a.flac"},
        Track{.id = 2, .artist = "Queen", .year = 1975, .path = "/music/rock/live/b.flac"},
        Track{.id = 3, .artist = "ABBA", .year = 1976, .path = "/music/rocksteady/c.flac"},
        Track{.id = 4, .title = "Station", .source = "radio"},
        Track{.id = 5, .artist = "Beyonc\u00e9", .year = 2199, .path = "/music/pop/d.flac"},
    };
}

TEST(Filter, MasksFollowEveryEntry) {
    const auto p = make_projection(library());
    auto mask_ids = [&](const FilterSet& f) {
        std::vector<TrackId> ids;
        const auto mask = apply_filter(p, f);
        EXPECT_TRUE(mask);
        if (!mask) return ids;
        // The mask is indexed by row, so set rows are turned into track ids before comparing.
        for (RowIndex r = 0; r < mask->size(); ++r)
            if ((*mask)[r] == 1) ids.push_back(p.ids[r]);
        return ids;
    };
    using F = FilterField;
    struct Case {
        FilterSet filter;
        std::vector<TrackId> expected;
    };
    // Years are compared as numbers: "+1979" and "01976" pick tracks 1 and 3, and "x" picks none.
    // Artist {Queen, ABBA} with year 1976 leaves only track 3. A present but empty id set selects
    // nothing, and {2, 4} gives only 2 because the radio row stays out.
    const Case cases[] = {
        {{{{F::Folder, {"/music/rock"}}}, {}}, {1, 2}},
        {{{{F::Year, {"+1979", "01976", "x"}}}, {}}, {1, 3}},
        {{{{F::Year, {"abc"}}}, {}}, {}},
        {{{{F::Artist, {"Nobody"}}}, {}}, {}},
        {{{{F::Artist, {"abba"}}}, {}}, {}},  // no case folding in this projection
        {{{{F::Artist, {"Queen", "ABBA"}}, {F::Year, {"1976"}}}, {}}, {3}},
        {{{{F::Source, {"local"}}}, {}}, {1, 2, 3, 5}},
        {{{}, std::unordered_set<TrackId>{}}, {}},
        {{{}, std::unordered_set<TrackId>{2, 4}}, {2}},
    };
    for (const auto& c : cases) EXPECT_EQ(mask_ids(c.filter), c.expected);
    // An entry without values yields no mask at all, not a mask of zeros.
    EXPECT_FALSE(apply_filter(p, FilterSet{{{F::Artist, {}}}, {}}));

    const auto folded = make_projection(library(), true);
    const auto mask = apply_filter(folded, FilterSet{{{F::Artist, {"abba"}}}, {}});
    ASSERT_TRUE(mask);
    EXPECT_EQ((*mask)[2], 1);
}

TEST(Filter, EditingKeepsOneEntryPerField) {
    FilterSet f;
    toggle_filter_value(f, FilterField::Artist, "A");
    toggle_filter_value(f, FilterField::Year, "1999");
    toggle_filter_value(f, FilterField::Artist, "B");
    EXPECT_EQ(filter_values_for(f, FilterField::Artist), (std::vector<std::string>{"A", "B"}));
    // Toggling a present value removes it, and removing the last one drops the whole entry, which
    // leaves only Year.
    toggle_filter_value(f, FilterField::Artist, "A");
    toggle_filter_value(f, FilterField::Artist, "B");
    EXPECT_TRUE(filter_values_for(f, FilterField::Artist).empty());
    ASSERT_EQ(f.fields.size(), 1u);
    EXPECT_FALSE(filter_is_empty(f));
    clear_filter_column(f, FilterField::Year);
    EXPECT_TRUE(filter_is_empty(f));
    // emplace() makes an id set that is present but empty; that still counts as a filter, though
    // not as a field filter.
    f.ids.emplace();
    EXPECT_FALSE(filter_is_empty(f));
    EXPECT_TRUE(filter_fields_empty(f));
}

TEST(Filter, ValueRules) {
    EXPECT_TRUE(folder_selected("/music/rock", "/music/rock"));
    EXPECT_TRUE(folder_selected("/music/rock/live", "/music/rock"));
    EXPECT_FALSE(folder_selected("/music/rocksteady", "/music/rock"));
    EXPECT_TRUE(comment_value_matches("a; B ,c", "b", true));
    EXPECT_FALSE(comment_value_matches("a; B ,c", "b", false));
    EXPECT_TRUE(comment_value_matches(" ; , ", "", false));
    EXPECT_FALSE(comment_value_matches("x", "", false));
    // Leading zeros are harmless, while 65536, one past the 16-bit range, is refused.
    EXPECT_EQ(filter_year_value("000001999"), 1999);
    EXPECT_FALSE(filter_year_value("65536"));
    EXPECT_FALSE(filter_year_value("-1"));
    EXPECT_FALSE(filter_year_value("+"));
}

TEST(Filter, EntriesUseTheirOwnFields) {
    const EntryFields e{.artist = "ABBA", .source = "local", .path = "/m/pop/x.mp3",
                        .year = 1999, .track_id = 4};
    using F = FilterField;
    EXPECT_TRUE(entry_matches_filter({{{F::Artist, {"abba"}}}, {}}, e, true));
    EXPECT_FALSE(entry_matches_filter({{{F::Artist, {"abba"}}}, {}}, e, false));
    EXPECT_TRUE(entry_matches_filter({{{F::Year, {"1999"}}}, {}}, e, false));
    // The entry check refuses "+1999" for year 1999, although the mask above accepts "+1979".
    EXPECT_FALSE(entry_matches_filter({{{F::Year, {"+1999"}}}, {}}, e, false));
    EXPECT_FALSE(entry_matches_filter({{{F::Comment, {""}}}, {}}, e, false));
    EXPECT_TRUE(entry_matches_filter({{{F::Folder, {"/m"}}}, {}}, e, false));
    EXPECT_FALSE(entry_matches_filter({{}, std::unordered_set<TrackId>{}}, e, false));
    EXPECT_TRUE(entry_matches_filter({{}, std::unordered_set<TrackId>{4}}, e, false));
}

}  // namespace
}  // namespace zyv::library
