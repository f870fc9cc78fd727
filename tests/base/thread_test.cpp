/*
 * Checks thread naming, stop requests and CPU counting against what the kernel reports. The naming
 * tests read the name back from inside the thread and from outside while it runs.
 */
#include "base/thread.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <array>
#include <atomic>

namespace zyv::base {
namespace {

TEST(Thread, SpawnNamedSetsTheKernelThreadName) {
    std::array<char, 32> name{};
    auto t = spawn_named("zyv-test-worker-long-name", [&] {
        pthread_getname_np(pthread_self(), name.data(), name.size());
    });
    t.join();
    EXPECT_STREQ(name.data(), "zyv-test-worker");  // cut to 15 bytes
}

TEST(Thread, SpawnNamedHasTheNameWhenItReturns) {
    // Holds the thread alive while its name is read through the native handle.
    std::atomic<bool> release{false};
    auto t = spawn_named("zyv-early-name", [&] {
        while (!release) std::this_thread::yield();
    });
    std::array<char, 32> name{};
    pthread_getname_np(t.native_handle(), name.data(), name.size());
    release = true;
    t.join();
    EXPECT_STREQ(name.data(), "zyv-early-name");
}

TEST(Thread, SpawnNamedPassesTheStopToken) {
    bool stopped = false;
    {
        auto t = spawn_named("stopper", [&](std::stop_token st) {
            while (!st.stop_requested()) std::this_thread::yield();
            // A plain bool is enough, since the join comes before the read.
            stopped = true;
        });
    }  // jthread requests stop and joins
    EXPECT_TRUE(stopped);
}

TEST(Thread, CgroupV2QuotaParsing) {
    // The quota is divided by the period and rounded up: 150000 / 100000 gives 2 and 50000 /
    // 100000 gives 1. No limit, unreadable text and a zero period give 0.
    const std::pair<const char*, unsigned> cases[] = {
        {"max 100000", 0}, {"200000 100000", 2}, {"150000 100000", 2},
        {"50000 100000", 1}, {"", 0}, {"garbage", 0}, {"100000 0", 0},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(cpu_quota_from_cgroup_v2(text), expected) << text;
}

TEST(Thread, UsableCpuCountFollowsTheAffinityMask) {
    cpu_set_t old_set;
    ASSERT_EQ(sched_getaffinity(0, sizeof old_set, &old_set), 0);
    unsigned all = usable_cpu_count();
    EXPECT_GE(all, 1u);
    EXPECT_LE(all, unsigned(CPU_COUNT(&old_set)));
    // Pin to one CPU: the count must drop to 1.
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &old_set)) {
            CPU_SET(i, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(usable_cpu_count(), 1u);
    // Puts the old mask back, or later tests on this thread would stay on one CPU.
    sched_setaffinity(0, sizeof old_set, &old_set);
}

}  // namespace
}  // namespace zyv::base
