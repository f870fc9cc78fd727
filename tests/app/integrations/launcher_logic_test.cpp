// The one launcher bar made of all running work: the registry's overall
// count, shown as a whole percent.

#include <gtest/gtest.h>

#include <vector>

#include "app/integrations/taskbar/launcher_progress.h"

namespace zyv::integrations::taskbar {
namespace {

// The counts are added up first and divided once, so big tasks weigh more: 50 of 100 and 10 of 10
// make 60 of 110, floored to 54, where a mean of the two percents would give 75. Done is capped
// per entry before the sum, so 12 of 10 beside 0 of 10 gives 10 of 20.
TEST(LauncherPercent, SumsTheCountsBeforeDividingAndFloors) {
    struct Case {
        const char* name;
        std::vector<tasks::TaskCount> entries;
        std::optional<int> percent;
    };
    const Case cases[] = {
        {"no work hides the bar", {}, std::nullopt},
        {"3 of 7", {{3, 7}}, 42},
        {"a scan at 50 of 100 and a pass at 10 of 10", {{50, 100}, {10, 10}}, 54},
        {"more done than total counts as total", {{12, 10}, {0, 10}}, 50},
        {"nothing to count yet shows 0", {{0, 0}, {5, 0}}, 0},
        {"all done", {{7, 7}, {1, 1}}, 100},
        {"50 of 100 and 0 of 300 floor to 12", {{50, 100}, {0, 300}}, 12},
        {"just under one percent", {{1, 101}}, 0},
    };
    for (const auto& c : cases) {
        const auto got = launcher_percent(tasks::sum_task_progress(c.entries));
        ASSERT_EQ(got.has_value(), c.percent.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(int(*got), *c.percent) << c.name;
        }
    }
}

// Cut down to 32 bits, both 2^40 and 2^41 would become 0. The sums must stay 64 bits wide to give
// 50.
TEST(LauncherPercent, HugeCountsDoNotOverflowIntoASmallPercent) {
    const std::vector<tasks::TaskCount> entries{{std::uint64_t(1) << 40, std::uint64_t(1) << 41}};
    EXPECT_EQ(launcher_percent(tasks::sum_task_progress(entries)), std::uint8_t{50});
}

}  // namespace
}  // namespace zyv::integrations::taskbar
