/*
 * Sorts small lists with the comparison functions of the derived orders and checks the resulting
 * sequence, ties above all. Ties need a second key, since std::sort promises nothing about equal
 * elements. The last test also cuts a neighbour list down to its best entries.
 */
#include "library/projection/derived_orders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/projection/fixture.h"

namespace zyv::library {
namespace {

TEST(DerivedOrders, TopEntriesGenrePartsAndDuplicates) {
    std::vector<TopEntry> top{{"b", {}, 3}, {"a", {}, 3}, {"c", {}, 9}};
    std::sort(top.begin(), top.end(), top_entry_cmp);
    // The higher count comes first, and the tie at 3 is settled by name.
    EXPECT_EQ(top[0].name, "c");
    EXPECT_EQ(top[1].name, "a");
    EXPECT_FALSE(genre_part_cmp("ROCK", "rock"));
    EXPECT_FALSE(genre_part_cmp("rock", "ROCK"));
    EXPECT_TRUE(genre_part_cmp("Ambient", "blues"));

    const auto p = testing::make_projection({testing::Track{.id = 1, .title = "Zed", .artist = "Abba"},
                                             testing::Track{.id = 2, .title = "abc", .artist = "ABBA"},
                                             testing::Track{.id = 3, .title = "a", .artist = "Björk"}});
    std::vector<DuplicateCandidate> dups{{7, 2}, {7, 1}, {7, 0}};
    std::sort(dups.begin(), dups.end(), [&](const auto& a, const auto& b) {
        return duplicate_candidate_cmp(p, a, b);
    });
    // The artists are equal under folding, so the titles decide and row 1 comes before row 0.
    EXPECT_EQ(dups[0].row, 1u);  // abba/abc
    EXPECT_EQ(dups[1].row, 0u);  // abba/zed
    EXPECT_EQ(dups[2].row, 2u);  // bjork/a
}

TEST(DerivedOrders, NeighboursByTotalOrderThenId) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A plain < on NaN would break the ordering std::sort requires. Here NaN and 0.0 rank above
    // their negative twins, and the two scores of 0.5 go by id.
    std::vector<Neighbour> list{{5, 0.5f}, {2, 0.5f}, {9, -0.0f}, {8, 0.0f}, {4, nan}, {3, -nan}};
    std::sort(list.begin(), list.end(), neighbour_cmp);
    std::vector<TrackId> ids;
    for (const auto& n : list) ids.push_back(n.track);
    EXPECT_EQ(ids, (std::vector<TrackId>{4, 2, 5, 8, 9, 3}));

    std::vector<Neighbour> many;
    // The scores 0 to 49 each occur twice, so the best 24 entries are 49 down to 38.
    for (int i = 0; i < 100; ++i) many.push_back({i, static_cast<float>(i % 50)});
    keep_best_neighbours(many);
    ASSERT_EQ(many.size(), 24u);
    EXPECT_EQ(many[0].track, 49);
    EXPECT_EQ(many[1].track, 99);
    EXPECT_EQ(many[23].score, 38.0f);
}

}  // namespace
}  // namespace zyv::library
