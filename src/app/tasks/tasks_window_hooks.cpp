/*
 * Passes each request on to the two loops or to the one stored opener, which a later install
 * replaces.
 */
#include "app/tasks/tasks_window_hooks.h"

#include "app/integrations/taskbar/launcher_progress.h"
#include "app/tasks/task_registry.h"

namespace zyv::tasks {
namespace {

TasksWindowHooks& hooks() {
    static TasksWindowHooks h;
    return h;
}

}  // namespace

void tasks_registry() {
    integrations::taskbar::ensure_ticking();
    ensure_task_refresh();
}

void open_tasks_window() {
    if (hooks().open) hooks().open();
}

void set_tasks_window_hooks(TasksWindowHooks h) {
    hooks() = std::move(h);
}

}  // namespace zyv::tasks
