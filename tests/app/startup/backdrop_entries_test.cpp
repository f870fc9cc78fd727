// The backdrop's question on every drawing step: is a kind-1 entry younger
// than one second?
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "app/startup/backdrop_entries.h"

namespace zyv::startup {
namespace {

using Entries = std::unordered_map<int, TrackedEntry>;

TEST(BackdropEntries, AgeOfOneKindOneEntry) {
    const MonoInstant now{100, 500'000'000};
    struct Case {
        std::string what;
        MonoInstant stamp;
        bool recent;
    };
    const Case cases[] = {
        {"0.999999999 s before", {99, 500'000'001}, true},
        {"exactly a second before", {99, 500'000'000}, false},
        {"under a second across a whole second", {100, 0}, true},
        {"just over a second before", {99, 499'999'999}, false},
        {"long ago", {3, 0}, false},
        {"the same instant", now, true},
        {"after now, same second", {100, 900'000'000}, true},
        {"after now, a later second", {250, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(any_recent_entry(Entries{{1, {1, c.stamp}}}, now), c.recent) << c.what;

    // With the nanoseconds of `now` below the stamp's, 0.999999999 s old.
    EXPECT_TRUE(any_recent_entry(Entries{{1, {1, {41, 999'999'999}}}}, {42, 999'999'998}));
    EXPECT_FALSE(any_recent_entry(Entries{{1, {1, {41, 999'999'999}}}}, {42, 999'999'999}));
}

TEST(BackdropEntries, OnlyKindOneCounts) {
    const MonoInstant now{10, 0};
    EXPECT_FALSE(any_recent_entry(Entries{}, now));
    EXPECT_FALSE(any_recent_entry(Entries{{1, {0, now}}, {2, {2, now}}, {3, {255, {20, 0}}}}, now));
    // One qualifying entry among stale and other-kind ones is enough.
    EXPECT_TRUE(any_recent_entry(
        Entries{{1, {0, now}}, {2, {1, {1, 0}}}, {3, {1, {9, 500}}}, {4, {7, now}}}, now));
    EXPECT_FALSE(any_recent_entry(Entries{{1, {1, {1, 0}}}, {2, {1, {9, 0}}}}, now));
}

}  // namespace
}  // namespace zyv::startup
