// The task registry over the real job slots: which runs keep the windows
// refreshing, which count toward the overall bar, and the refresh loop's
// birth and end.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/lastfm/import_state.h"
#include "app/tasks/task_registry.h"
#include "services/catalogue/catalogue_support.h"
#include "services/passes/pass_status.h"

namespace zyv::tasks {
namespace {

using services::passes::pass_status_slots;
using services::passes::PassKind;
using services::passes::PassStatus;

// The field where picks the slot. Only a pass reads kind; the import rows fill it just to reach
// done and total in the initializer.
struct JobRun {
    enum Where { pass, loved, plays } where = pass;
    PassKind kind = PassKind::replaygain;
    std::uint64_t done = 0, total = 0;
};

// The counts are stored as given, even 12 of 10, because cutting done down to total is what the
// test expects of the overall count.
std::shared_ptr<PassStatus> pass_record(std::uint64_t done, std::uint64_t total) {
    auto s = std::make_shared<PassStatus>();
    s->done = done;
    s->total = total;
    return s;
}

void start(const JobRun& r) {
    if (r.where == JobRun::pass) {
        pass_status_slots().fill(r.kind, pass_record(r.done, r.total));
        return;
    }
    // Both imports use the same record type; the conditional below picks which of the two slots
    // takes the pointer, replacing what it held.
    auto progress = std::make_shared<lastfm::ImportProgress>();
    progress->done = r.done;
    progress->total = r.total;
    (r.where == JobRun::loved ? lastfm::import_state().loved_running
                              : lastfm::import_state().plays_running) = progress;
}

// The slots outlive a single test, so a run left in one would count in the next case. This empties
// every pass kind and both import slots.
void end_all() {
    for (PassKind kind : services::passes::kPassKinds) pass_status_slots().empty(kind);
    lastfm::import_state().loved_running.reset();
    lastfm::import_state().plays_running.reset();
}

TEST(TaskRegistry, RunningAndOverallFollowTheSlots) {
    services::testing::app();
    struct Case {
        const char* name;
        std::vector<JobRun> runs;
        bool running;
        // No value means that nothing runs. A run that has counted nothing yet still gives
        // TaskCount{0, 0}, so the two must not be merged.
        std::optional<TaskCount> overall;
    };
    // Done is capped for each run before the sum. With tempo at 1 of 5 and the play-count import
    // at 12 of 10, the import adds 10 and the result is 11 of 15; capping only the sum would give
    // 13 of 15.
    const Case cases[] = {
        {"nothing runs", {}, false, std::nullopt},
        {"two passes sum their counts",
         {{JobRun::pass, PassKind::replaygain, 50, 100}, {JobRun::pass, PassKind::tempo, 0, 300}},
         true,
         TaskCount{50, 400}},
        {"done past total counts as total",
         {{JobRun::pass, PassKind::sortnames, 12, 10}},
         true,
         TaskCount{10, 10}},
        {"a run of nothing yet", {{JobRun::pass, PassKind::romanize, 0, 0}}, true, TaskCount{0, 0}},
        {"the play-count import alone moves the bar",
         {{JobRun::plays, PassKind::replaygain, 3, 7}},
         true,
         TaskCount{3, 7}},
        {"the loved-tracks import counts beside the play-count one",
         {{JobRun::loved, PassKind::replaygain, 3, 4},
          {JobRun::plays, PassKind::replaygain, 5, 10}},
         true,
         TaskCount{8, 14}},
        {"a play-count import joins a running pass",
         {{JobRun::pass, PassKind::tempo, 1, 5}, {JobRun::plays, PassKind::replaygain, 12, 10}},
         true,
         TaskCount{11, 15}},
        {"the acoustic slot with the shared record",
         {{JobRun::pass, PassKind::acoustic, 1, 2}},
         true,
         TaskCount{1, 2}},
    };
    for (const Case& c : cases) {
        // Each case starts from empty slots, as start only fills the slots it is given and leaves
        // the others alone.
        end_all();
        for (const JobRun& r : c.runs) start(r);
        EXPECT_EQ(any_task_running(), c.running) << c.name;
        EXPECT_EQ(overall_task_progress(), c.overall) << c.name;
    }
    end_all();
}

TEST(TaskRegistry, EveryCheckAsksForARedrawEvenWithNothingRunning) {
    services::testing::app();
    end_all();
    int ticks = 0;
    // A lambda connected without a context object is called directly by the signal, so ticks is up
    // to date as soon as the emitting call returns.
    auto connection = QObject::connect(&task_ticker(), &TaskTicker::ticked, [&ticks] { ++ticks; });
    // The question itself sends the tick: this one call, with no loop started by the test, must
    // raise the count to 1.
    EXPECT_FALSE(any_task_running());
    EXPECT_EQ(ticks, 1);
    // The lambda refers to a local counter while the ticker lives on past this test, so the
    // connection has to be cut before the counter goes.
    QObject::disconnect(connection);
}

TEST(TaskRegistry, TheLoopTicksWhileWorkRunsAndEndsAfterOneLastRedraw) {
    services::testing::app();
    end_all();
    // A loop left over from an earlier test would make the checks below pass or miscount for the
    // wrong reason, so stop here if there is one.
    ASSERT_FALSE(task_refresh_running());
    start({JobRun::pass, PassKind::replaygain, 1, 4});
    ensure_task_refresh();
    ASSERT_TRUE(task_refresh_running());
    int ticks = 0;
    auto connection = QObject::connect(&task_ticker(), &TaskTicker::ticked, [&ticks] { ++ticks; });
    // Two ticks are asked for, since one alone would not show that the loop repeats.
    ASSERT_TRUE(services::testing::wait_until([&] { return ticks >= 2; }));
    EXPECT_TRUE(task_refresh_running());

    // The run ends: one more tick still redraws, then the loop is gone.
    end_all();
    // The count is taken before the test waits again, so the closing tick falls after it. The wait
    // asks task_refresh_running and not any_task_running, which sends a tick of its own and would
    // spoil the exact count of one.
    const int before = ticks;
    ASSERT_TRUE(services::testing::wait_until([] { return !task_refresh_running(); }));
    EXPECT_EQ(ticks, before + 1);

    // The next start gives a new loop.
    start({JobRun::plays, PassKind::replaygain, 0, 0});
    // A run at 0 of 0 is enough to keep the loop alive: what counts is the filled slot, not the
    // numbers in it.
    ensure_task_refresh();
    EXPECT_TRUE(task_refresh_running());
    end_all();
    ASSERT_TRUE(services::testing::wait_until([] { return !task_refresh_running(); }));
    QObject::disconnect(connection);
}

}  // namespace
}  // namespace zyv::tasks
