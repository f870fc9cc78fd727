#pragma once
// What the starters of watched background work ask of the task registry:
// that its loops run, and that the tasks window comes to the front. The
// tasks window installs its opener when the application starts; until then
// the opener does nothing. UI thread.

#include <functional>

namespace zyv::tasks {

/// Makes sure the task refresh loop and the launcher progress loop run.
void tasks_registry();
/// Brings the tasks window to the front, opening it when none is open.
void open_tasks_window();

struct TasksWindowHooks {
    std::function<void()> open;
};
void set_tasks_window_hooks(TasksWindowHooks hooks);

}  // namespace zyv::tasks
