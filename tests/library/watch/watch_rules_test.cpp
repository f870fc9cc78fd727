// The pure rules of the folder watcher: the budget from the kernel limit, the
// component-wise path test and per-path debouncing.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library/watch/debounce_queue.h"
#include "library/watch/debounced_watcher.h"
#include "library/watch/watch_budget.h"
#include "library/watch/watch_tree.h"

namespace zyv::library {
namespace {

using namespace std::chrono_literals;
using Kind = WatchEvent::Kind;
using Clock = DebounceQueue::Clock;

// The budget is half the number, rounded down, so "1" gives 0. Blanks around the number and a
// leading plus are accepted; a minus, trailing letters or a second number give the default of
// 32768. The largest 64-bit value is still halved, while one more overflows and also gives the
// default.
TEST(WatchBudget, HalfTheKernelLimitOrTheDefault) {
    struct Case {
        std::string text;
        std::uint64_t budget;
    };
    const std::vector<Case> cases = {
        {"8192\n", 4096},
        {"1", 0},
        {"  100 \t", 50},
        {"+10", 5},
        {"", 32768},
        {"+", 32768},
        {"-", 32768},
        {"-5", 32768},
        {"12x", 32768},
        {"abc", 32768},
        {"1 2", 32768},
        {"18446744073709551615", 9223372036854775807ull},
        {"18446744073709551616", 32768},
    };
    for (const auto& c : cases)
        EXPECT_EQ(watch_budget_from_text(c.text), c.budget) << '"' << c.text << '"';
}

TEST(WatchBudget, ReadsTheKernelLimit) {
    std::ifstream in("/proc/sys/fs/inotify/max_user_watches");
    // Stream buffer iterators keep blanks and the newline, so the parser gets the text exactly as
    // the kernel writes it.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(watch_budget(), watch_budget_from_text(text));
}

// A plain prefix test would place /musical/a inside /music. A folder lies within itself, a
// trailing separator makes no difference, and a folder deeper than the path never contains it.
TEST(PathWithin, ComparesWholeComponents) {
    struct Case {
        const char* path;
        const char* folder;
        bool within;
    };
    const std::vector<Case> cases = {
        {"/music", "/music", true},         {"/music/a.flac", "/music", true},
        {"/music/jazz/x", "/music/", true}, {"/musical/a", "/music", false},
        {"/mu", "/music", false},           {"/audio/x", "/music", false},
        {"/music", "/music/jazz", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(path_within(c.path, c.folder), c.within) << c.path << " in " << c.folder;
    EXPECT_TRUE(same_path("/music/", "/music"));
    EXPECT_FALSE(same_path("/music/jazz", "/music"));
}

// One event fed to the queue. at_ms counts from the start of the case, and a rename lists the old
// path before the new one.
struct Step {
    Kind kind;
    std::vector<std::string> paths;
    int at_ms;
};

// Feeds all steps to a queue with a quiet time of 100 ms and reads it once. The queue is given its
// times as arguments, so a case runs without sleeping and its outcome does not depend on the
// machine.
std::vector<WatchEvent> run_steps(const std::vector<Step>& steps, int read_at_ms) {
    DebounceQueue queue(100ms);
    const auto t0 = Clock::time_point{};
    for (const auto& s : steps) {
        WatchEvent e{s.kind, {}};
        for (const auto& p : s.paths) e.paths.emplace_back(p);
        queue.add(e, t0 + std::chrono::milliseconds(s.at_ms));
    }
    return queue.take_ready(t0 + std::chrono::milliseconds(read_at_ms));
}

// Each event on a path restarts its quiet time, and the limit is inclusive. Writes at 0, 50 and 90
// are ready at 190, exactly 100 ms after the last; with writes at 0 and 90, a read at 150 finds
// only 60 ms of quiet and returns nothing.
TEST(DebounceQueue, MergesEventsPerPath) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int read_at_ms;
        std::vector<WatchEvent> expected;
    };
    // Merging keeps what a listener needs to know. A creation or rename outlasts later writes, and
    // a removal replaces a change. If /r/a becomes /r/b and is then removed, the result is a
    // removal of /r/a, the only name the listener has heard of. A later event does not move a path
    // back in the order: /r/z, written again at 8, still precedes /r/a from 5.
    const std::vector<Case> cases = {
        {"many writes are one change",
         {{Kind::Modify, {"/r/a"}, 0}, {Kind::Modify, {"/r/a"}, 50}, {Kind::Modify, {"/r/a"}, 90}},
         190,
         {{Kind::Modify, {"/r/a"}}}},
        {"writes keep the path from being delivered",
         {{Kind::Modify, {"/r/a"}, 0}, {Kind::Modify, {"/r/a"}, 90}},
         150,
         {}},
        {"a new file written to stays a creation",
         {{Kind::Create, {"/r/a"}, 0}, {Kind::Modify, {"/r/a"}, 10}},
         110,
         {{Kind::Create, {"/r/a"}}}},
        {"a changed file then removed is a removal",
         {{Kind::Modify, {"/r/a"}, 0}, {Kind::Remove, {"/r/a"}, 10}},
         110,
         {{Kind::Remove, {"/r/a"}}}},
        {"removed then created again is a creation",
         {{Kind::Remove, {"/r/a"}, 0}, {Kind::Create, {"/r/a"}, 10}},
         110,
         {{Kind::Create, {"/r/a"}}}},
        {"a rename is held under its new path and survives writes",
         {{Kind::Rename, {"/r/a", "/r/b"}, 0}, {Kind::Modify, {"/r/b"}, 10}},
         110,
         {{Kind::Rename, {"/r/a", "/r/b"}}}},
        {"a renamed file removed is gone from its old path",
         {{Kind::Rename, {"/r/a", "/r/b"}, 0}, {Kind::Remove, {"/r/b"}, 10}},
         110,
         {{Kind::Remove, {"/r/a"}}}},
        {"paths come out in the order they first appeared",
         {{Kind::Create, {"/r/z"}, 0}, {Kind::Create, {"/r/a"}, 5}, {Kind::Modify, {"/r/z"}, 8}},
         110,
         {{Kind::Create, {"/r/z"}}, {Kind::Create, {"/r/a"}}}},
        {"only quiet paths are delivered",
         {{Kind::Create, {"/r/old"}, 0}, {Kind::Create, {"/r/new"}, 60}},
         100,
         {{Kind::Create, {"/r/old"}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(run_steps(c.steps, c.read_at_ms), c.expected) << c.name;
}

// take_ready removes what it returns, so the queue is empty straight after the first read and a
// much later read finds nothing.
TEST(DebounceQueue, DeliversEachEventOnce) {
    DebounceQueue queue(100ms);
    const auto t0 = Clock::time_point{};
    queue.add({Kind::Create, {"/r/a"}}, t0);
    EXPECT_EQ(queue.take_ready(t0 + 100ms).size(), 1u);
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(queue.take_ready(t0 + 500ms).empty());
}

// The worker sleeps until its next look is due, rounded up, and not at all
// while nothing waits for one; a wait cut to 0 ms made it poll again and
// again through the last fraction of every tick.
TEST(PollTimeout, SleepsUntilTheTickIsDue) {
    using namespace std::chrono_literals;
    // Taken once and passed in, so the time left is exactly the one in the table.
    const auto now = std::chrono::steady_clock::now();
    struct Case {
        // Idle wins over the due time: the result is -1, which poll() takes as no timeout, even
        // when the due time is already past.
        bool idle;
        std::chrono::steady_clock::duration until_due;
        int expected;
    };
    // Rounding goes up: 0.5 ms becomes 1 and 99.2 ms becomes 100, so the worker never wakes just
    // short of the tick. An overdue tick gives 0 and not a negative number, which poll() would
    // take as an endless wait.
    const Case cases[] = {
        {false, 250ms, 250}, {false, 500us, 1}, {false, 99ms + 200us, 100}, {false, 0ms, 0},
        {false, -5ms, 0},    {true, 250ms, -1}, {true, -5ms, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(poll_timeout_ms(c.idle, now + c.until_due, now), c.expected)
            << "idle " << c.idle << ", due in "
            << std::chrono::duration<double, std::milli>(c.until_due).count() << " ms";
}

}  // namespace
}  // namespace zyv::library
