#pragma once
// What the starters of watched background work ask of the tasks window: that
// its watcher runs, and that it comes to the front. The tasks window installs
// both when it exists; until then they do nothing. UI thread.

#include <functional>

namespace zyv::tasks {

/// Makes sure the tasks window's watcher and the launcher progress run.
void tasks_registry();
/// Brings the tasks window to the front, opening it when none is open.
void open_tasks_window();

struct TasksWindowHooks {
    std::function<void()> registry;
    std::function<void()> open;
};
void set_tasks_window_hooks(TasksWindowHooks hooks);

}  // namespace zyv::tasks
