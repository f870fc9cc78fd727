// Pairing pointer presses into double clicks by their timestamps, buttons
// and places, as the window system pairs them.
#include <gtest/gtest.h>

#include <vector>

#include "panel_kit/controls/press_clicks.h"

namespace zyv::panel_kit {
namespace {

constexpr int kInterval = 400;
constexpr int kDistance = 5;

struct Sequence {
    const char* what;
    std::vector<ClickCounter::Press> presses;
    std::vector<int> counts;
};

TEST(ClickCounter, PairsPressesAsTheWindowSystemDoes) {
    const int left = 1;
    const int right = 2;
    const Sequence cases[] = {
        {"a second press soon after", {{1000, left, {10, 10}}, {1200, left, {10, 10}}}, {1, 2}},
        {"the interval is open at its end",
         {{1000, left, {10, 10}}, {1400, left, {10, 10}}},
         {1, 1}},
        {"just inside the interval", {{1000, left, {10, 10}}, {1399, left, {10, 10}}}, {1, 2}},
        {"another button", {{1000, left, {10, 10}}, {1100, right, {10, 10}}}, {1, 1}},
        {"within the distance", {{1000, left, {10, 10}}, {1100, left, {15, 5}}}, {1, 2}},
        {"past the distance", {{1000, left, {10, 10}}, {1100, left, {16, 10}}}, {1, 1}},
        {"a third press starts anew",
         {{1000, left, {10, 10}},
          {1100, left, {10, 10}},
          {1200, left, {10, 10}},
          {1300, left, {10, 10}}},
         {1, 2, 1, 2}},
        {"a press far away pairs with the next",
         {{1000, left, {10, 10}}, {1100, left, {90, 10}}, {1200, left, {90, 10}}},
         {1, 1, 2}},
        {"a clock that went back", {{1000, left, {10, 10}}, {900, left, {10, 10}}}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClickCounter counter;
        std::vector<int> counts;
        for (const auto& p : c.presses) counts.push_back(counter.press(p, kInterval, kDistance));
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(counter.last(), c.counts.back());
    }
}

// A press handed to the window again is the press it was: only that very
// press repeats, not one at another time, place or button, nor one after a
// release (a double click's presses may share their time and place).
TEST(ClickCounter, KnowsThePressItCountedLast) {
    ClickCounter counter;
    const ClickCounter::Press first{1000, 1, {10, 10}};
    EXPECT_FALSE(counter.repeats(first)) << "nothing counted yet";
    counter.press(first, kInterval, kDistance);
    EXPECT_TRUE(counter.repeats(first));
    EXPECT_FALSE(counter.repeats({1001, 1, {10, 10}}));
    EXPECT_FALSE(counter.repeats({1000, 2, {10, 10}}));
    EXPECT_FALSE(counter.repeats({1000, 1, {11, 10}}));
    const ClickCounter::Press second{1100, 1, {10, 10}};
    EXPECT_EQ(counter.press(second, kInterval, kDistance), 2);
    EXPECT_TRUE(counter.repeats(second));
    EXPECT_FALSE(counter.repeats(first)) << "only the latest";
    counter.release();
    EXPECT_FALSE(counter.repeats(second)) << "a release came between";
    const ClickCounter::Press again{1200, 1, {10, 10}};
    EXPECT_EQ(counter.press(again, kInterval, kDistance), 1);
    counter.release();
    EXPECT_EQ(counter.press(again, kInterval, kDistance), 2) << "same time and place, released";
}

}  // namespace
}  // namespace zyv::panel_kit
