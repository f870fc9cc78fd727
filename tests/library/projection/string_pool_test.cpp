/*
 * Checks the pools that store each distinct name once and hand out small ids for it. Names are
 * interned into a builder with a count, and freeze_pool consumes the builder and settles which
 * spelling and which sort name to show. A folding pool gives spellings that differ in case one id,
 * and a plain pool keeps them apart. Frozen pools can still take missing sort names and merge
 * patches, and ids already handed out stay valid. Builders can absorb one another, which yields a
 * map from old ids to new.
 */
#include "library/projection/string_pool.h"

#include <gtest/gtest.h>

namespace zyv::library {
namespace {

// Interns each pair once with a count of 1, so repeating a pair raises its weight. Ids follow
// first appearance in the list.
StringPool freeze_names(bool fold,
                        std::initializer_list<std::pair<const char*, const char*>> rows) {
    auto b = new_string_pool_builder(fold);
    for (auto [name, sort] : rows) string_pool_intern(b, name, sort, 1);
    return freeze_pool(std::move(b));
}

TEST(StringPool, FoldingPoolShowsTheMostFrequentSpelling) {
    struct Case {
        std::vector<const char*> rows;
        std::string shown;
    };
    // On equal counts the spelling with the smaller bytes wins, whichever came first: 'B' is below
    // 'b', so "ABBA" beats "Abba" at one each. With two against one the count decides.
    const Case cases[] = {
        {{"Abba", "ABBA", "Abba"}, "Abba"},
        {{"ABBA", "Abba"}, "ABBA"},
        {{"Abba", "ABBA"}, "ABBA"},
        {{"Émile", "ÉMILE", "ÉMILE"}, "ÉMILE"},
    };
    for (const auto& c : cases) {
        auto b = new_string_pool_builder(true);
        for (auto r : c.rows) EXPECT_EQ(string_pool_intern(b, r, "", 1), 0u);
        // The name is read before freezing because the move below gives the builder away. The
        // frozen pool must then show the same spelling.
        EXPECT_EQ(pool_display_name(b, 0), c.shown);
        auto pool = freeze_pool(std::move(b));
        ASSERT_EQ(pool.size(), 1u);
        EXPECT_EQ(pool.names[0], c.shown);
    }
}

TEST(StringPool, KeysUseLowerCaseNotFolding) {
    auto b = new_string_pool_builder(true);
    // Lower-casing leaves the accent, so these remain two names even in a folding pool. Accents
    // are dropped only in the folded text kept for searching, where "Björk" becomes "bjork".
    EXPECT_EQ(string_pool_intern(b, "Emile", "", 1), 0u);
    EXPECT_EQ(string_pool_intern(b, "Émile", "", 1), 1u);
    auto codec = new_string_pool_builder(false);
    EXPECT_EQ(string_pool_intern(codec, "FLAC", "", 1), 0u);
    EXPECT_EQ(string_pool_intern(codec, "flac", "", 1), 1u);
}

TEST(StringPool, FreezeTakesTheMostFrequentSortNameAndFolds) {
    auto pool = freeze_names(false, {{"The Beatles", "Beatles, The"},
                                     {"The Beatles", "Beatles"},
                                     {"The Beatles", "Beatles, The"},
                                     {"Björk", ""}});
    ASSERT_EQ(pool.size(), 2u);
    // "Beatles, The" was given twice and "Beatles" once, so the majority wins.
    EXPECT_EQ(pool.sort_names[0], "Beatles, The");
    EXPECT_EQ(pool.folded_sort_names[0], "beatles, the");
    EXPECT_EQ(pool.sort_names[1], "");
    EXPECT_EQ(pool.folded_names[1], "bjork");
}

TEST(StringPool, SetSortNameExtendsEmptySortVectors) {
    auto b = new_string_pool_builder(false);
    for (int i = 0; i < 10; ++i) string_pool_intern(b, "n" + std::to_string(i), "", 1);
    auto pool = freeze_pool(std::move(b));
    // The sort vectors are either empty, when no name has a sort name, or as long as the pool.
    // Code that reads them must check for the empty form before indexing. The first sort name that
    // is not empty makes them grow from 0 to 10 entries.
    EXPECT_TRUE(pool.sort_names.empty());
    EXPECT_FALSE(pool_set_sort_name(pool, 5, ""));
    EXPECT_TRUE(pool.sort_names.empty());
    EXPECT_TRUE(pool_set_sort_name(pool, 5, "Five"));
    EXPECT_EQ(pool.sort_names.size(), 10u);
    EXPECT_EQ(pool.folded_sort_names[5], "five");
    // A sort name that is already set is kept, and false reports that nothing changed.
    EXPECT_FALSE(pool_set_sort_name(pool, 5, "Other"));
    EXPECT_EQ(pool.sort_names[5], "Five");
}

TEST(StringPool, ApplySortNamesOnlyFillsMissingOnes) {
    std::unordered_map<std::string, std::string> map{{"The Beatles", "Beatles, The"},
                                                     {"Abba", "ABBA sort"}};
    auto b = new_string_pool_builder(false);
    string_pool_intern(b, "The Beatles", "", 1);
    string_pool_intern(b, "Abba", "Own", 1);
    builder_apply_sort_names(b, map);
    auto pool = freeze_pool(std::move(b));
    EXPECT_EQ(pool.sort_names[0], "Beatles, The");
    EXPECT_EQ(pool.sort_names[1], "Own");

    // The frozen pool must follow the same rule as the builder. "Cher" is not in the map and keeps
    // its empty entry.
    auto frozen = freeze_names(false, {{"The Beatles", ""}, {"Abba", "Own"}, {"Cher", ""}});
    pool_apply_sort_names(frozen, map);
    EXPECT_EQ(frozen.sort_names[0], "Beatles, The");
    EXPECT_EQ(frozen.sort_names[1], "Own");
    EXPECT_EQ(frozen.sort_names[2], "");
}

TEST(StringPool, MergePatchMapsKnownNamesAndAppendsNewOnes) {
    auto pool = freeze_names(true, {{"ABBA", ""}, {"Cher", ""}});
    // The one index is passed to all three merges, so it has to stay in step with the pool as that
    // changes.
    std::optional<NameIndex> index;

    auto known = new_string_pool_builder(true);
    string_pool_intern(known, "abba", "", 1);
    auto r1 = pool_merge_patch(pool, index, true, known);
    // The ids map patch ids to pool ids: the patch's 0 is the pool's 0, found despite the
    // different case.
    EXPECT_EQ(r1.ids, std::vector<PoolId>{0});
    EXPECT_FALSE(r1.changed);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_TRUE(pool.sort_names.empty());

    auto sorted = new_string_pool_builder(true);
    string_pool_intern(sorted, "abba", "Abba sort", 1);
    auto r2 = pool_merge_patch(pool, index, true, sorted);
    EXPECT_TRUE(r2.changed);
    EXPECT_TRUE(r2.sort_changed);
    EXPECT_EQ(pool.names[0], "ABBA");  // an existing display name never changes
    EXPECT_EQ(pool.sort_names[0], "Abba sort");

    auto fresh = new_string_pool_builder(true);
    string_pool_intern(fresh, "Dido", "", 1);
    auto r3 = pool_merge_patch(pool, index, true, fresh);
    EXPECT_EQ(r3.ids, std::vector<PoolId>{2});
    EXPECT_TRUE(r3.changed);
    EXPECT_FALSE(r3.sort_changed);
    EXPECT_EQ(pool.folded_names[2], "dido");
    // The second merge already stretched the sort vectors to the pool's size, so appending a name
    // must lengthen them too.
    EXPECT_EQ(pool.sort_names.size(), 3u);
}

TEST(StringPool, MergePatchLeavesEmptySortVectorsEmpty) {
    auto pool = freeze_names(false, {{"a", ""}});
    std::optional<NameIndex> index;
    auto patch = new_string_pool_builder(false);
    string_pool_intern(patch, "b", "", 1);
    pool_merge_patch(pool, index, false, patch);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_TRUE(pool.sort_names.empty());
}

TEST(StringPool, AbsorbAddsUpCountsAcrossParts) {
    auto merged = new_string_pool_builder(true);
    string_pool_intern(merged, "sunday club", "", 2);
    auto part = new_string_pool_builder(true);
    string_pool_intern(part, "New", "", 1);
    string_pool_intern(part, "Sunday Club", "Club, Sunday", 3);
    const auto map = absorb_folding_pool(merged, std::move(part));
    // Indexed by the part's ids: "New" was 0 there and is appended as 1, while "Sunday Club" was 1
    // and joins the existing 0.
    EXPECT_EQ(map, (std::vector<PoolId>{1, 0}));
    // The stored name stays the first one met, but the tally of 3 against 2 changes the name on
    // display.
    EXPECT_EQ(merged.names[0], "sunday club");
    EXPECT_EQ(pool_display_name(merged, 0), "Sunday Club");
    EXPECT_EQ(most_frequent(merged.sort_counts[0]), "Club, Sunday");

    auto plain = new_string_pool_builder(false);
    auto p2 = new_string_pool_builder(false);
    string_pool_intern(p2, "x", "", 1);
    string_pool_intern(p2, "y", "", 1);
    EXPECT_EQ(absorb_pool(plain, std::move(p2)), (std::vector<PoolId>{0, 1}));
}

TEST(StringPool, PickCasingsPrefersCountThenSmallestBytes) {
    std::unordered_map<std::string, CountMap> tallies{
        {"sunday club", {{"Sunday Club", 3}, {"sunday club", 2}}},
        {"xyz", {{"Xyz", 2}, {"XYZ", 2}}},
    };
    // The answer follows the order of the keys, not that of the unordered map. "XYZ" and "Xyz" tie
    // at two, and 'Y' is the smaller byte.
    EXPECT_EQ(pick_casings({"xyz", "sunday club"}, tallies),
              (std::vector<std::string>{"XYZ", "Sunday Club"}));
    EXPECT_DEATH(pick_casings({"missing"}, tallies), "");
}

// A casing's count is unsigned: met past 2^31 times it still outweighs one
// met five times.
TEST(StringPool, CasingCountsPastTheSignedRangeStillWin) {
    auto b = new_string_pool_builder(true);
    // One more makes 2147483648, which a signed 32-bit count would read as negative and rank below
    // 5.
    string_pool_intern(b, "x", "", 2147483647u);
    string_pool_intern(b, "X", "", 5);
    string_pool_intern(b, "x", "", 1);
    EXPECT_EQ(pool_display_name(b, 0), "x");
}

// A broken invariant ends the process, and says which one broke.
TEST(StringPoolDeathTest, BrokenCasingTalliesEndWithTheirMessage) {
    const std::unordered_map<std::string, CountMap> tallies{{"empty", {}}, {"ok", {{"Ok", 1}}}};
    // The valid key comes first in both lists, so the process must get past it and end on the
    // second. One bad key has a tally without casings, the other has no tally at all.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"ok", "empty"}, "every ordered key has at least one casing"},
        {{"ok", "missing"}, "every ordered key has a casing tally"},
    };
    for (const auto& [keys, message] : cases)
        EXPECT_DEATH(pick_casings(keys, tallies), message) << keys.back();
}

}  // namespace
}  // namespace zyv::library
