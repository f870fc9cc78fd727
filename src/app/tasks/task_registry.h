#pragma once
// The application-wide view of long background work, read from the job
// slots: whether anything runs (the refresh loop's test), the one overall
// count the launcher's bar shows, and the loop that keeps every window
// redrawn twice a second while work runs. Workers only write their records;
// everything here runs on the UI thread.

#include <QObject>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zyv::tasks {

/// Items done of items to do, for one run or summed over several.
struct TaskCount {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool operator==(const TaskCount&) const = default;
};

/// None without entries; else the sum of each min(done, total) and the sum
/// of the totals.
std::optional<TaskCount> sum_task_progress(std::span<const TaskCount> entries);

/// One entry per running piece of work, in this order: the library scan of
/// the front-most main window's catalogue, each occupied job slot (either
/// Last.fm import included, so one running alone still moves the launcher
/// bar), each running plugin action job.
std::vector<TaskCount> running_task_counts();
/// The sum of `running_task_counts`; none when nothing runs.
std::optional<TaskCount> overall_task_progress();

/// Asks every window to redraw, then answers whether a job slot holds a run
/// (in slot order: acoustic, ReplayGain, tempo, sort names, romanisation,
/// loved-tracks import, play-count import, conversion, bake) or a plugin
/// action job runs. The library scan does not count.
bool any_task_running();

/// What windows showing progress follow: `ticked` is the redraw request of
/// `any_task_running`, so it comes once more after the last run ended.
class TaskTicker : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void ticked();
};
TaskTicker& task_ticker();

/// Starts the refresh loop (a 500 ms timer running `any_task_running`,
/// ending on its first false) unless it runs.
void ensure_task_refresh();
/// Whether the refresh loop runs.
bool task_refresh_running();

}  // namespace zyv::tasks
