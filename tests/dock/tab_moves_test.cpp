/*
 * Checks the index arithmetic behind tab moves on plain vectors of chars and ints, with no window
 * or dock objects. move_tab edits the row and the active index in place and returns whether it
 * changed anything, so each case starts from fresh copies and checks all three.
 */
#include "dock/tab_moves.h"

#include <gtest/gtest.h>

#include <string>

namespace zyv::dock {
namespace {

TEST(TabMoves, MovingATabReordersAndKeepsTheActiveTab) {
    struct Case {
        std::string tabs;
        std::size_t active, from, to;
        std::string after;
        std::size_t active_after;
    };
    // `to` is the index the tab ends up at, counted after it has been taken out: in ABCD, 0 to 3
    // gives BCDA, and active D slips from 3 to 2.
    const Case cases[] = {
        {"ABCD", 3, 0, 3, "BCDA", 2},  // the active tab shifts left
        {"ABCD", 3, 3, 0, "DABC", 0},  // the active tab itself moves
        {"ABC", 1, 2, 0, "CAB", 2},    // a move across it shifts it right
        {"ABCD", 0, 2, 3, "ABDC", 0},  // a move beside it leaves it
        {"ABCD", 2, 1, 2, "ACBD", 1},
    };
    for (const Case& c : cases) {
        std::vector<char> tabs(c.tabs.begin(), c.tabs.end());
        std::size_t active = c.active;
        EXPECT_TRUE(move_tab(tabs, active, c.from, c.to)) << c.tabs << c.from << c.to;
        EXPECT_EQ(std::string(tabs.begin(), tabs.end()), c.after) << c.tabs << c.from << c.to;
        EXPECT_EQ(active, c.active_after) << c.tabs << c.from << c.to;
    }
}

TEST(TabMoves, AMoveThatChangesNothingReportsNothing) {
    struct Case {
        std::size_t from, to;
    };
    // Index 4 is one past the last tab and is refused as a target too, not taken as an append.
    for (const Case c : {Case{1, 1}, Case{4, 0}, Case{0, 4}, Case{9, 9}}) {
        std::vector<char> tabs{'A', 'B', 'C', 'D'};
        std::size_t active = 1;
        EXPECT_FALSE(move_tab(tabs, active, c.from, c.to)) << c.from << c.to;
        EXPECT_EQ(std::string(tabs.begin(), tabs.end()), "ABCD");
        EXPECT_EQ(active, 1u);
    }
}

TEST(TabMoves, FindsTheFirstTabHoldingThePanel) {
    const std::vector<int> tabs{7, 3, 3};
    EXPECT_EQ(tab_holding(tabs, [](int t) { return t == 3; }), 1u);
    EXPECT_FALSE(tab_holding(tabs, [](int t) { return t == 5; }));
}

TEST(TabMoves, SplittingOutNeedsATabToKeepAndAParent) {
    // Arguments are tab index, tab count and whether the parent exists; each refusal below breaks
    // just one condition.
    EXPECT_TRUE(can_split_out(1, 2, true));
    EXPECT_FALSE(can_split_out(0, 1, true));   // the only tab
    EXPECT_FALSE(can_split_out(2, 2, true));   // past the end
    EXPECT_FALSE(can_split_out(0, 3, false));  // the stack has gone
}

}  // namespace
}  // namespace zyv::dock
