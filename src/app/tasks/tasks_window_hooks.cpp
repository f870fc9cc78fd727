#include "app/tasks/tasks_window_hooks.h"

namespace zyv::tasks {
namespace {

TasksWindowHooks& hooks() {
    static TasksWindowHooks h;
    return h;
}

}  // namespace

void tasks_registry() {
    if (hooks().registry) hooks().registry();
}

void open_tasks_window() {
    if (hooks().open) hooks().open();
}

void set_tasks_window_hooks(TasksWindowHooks h) {
    hooks() = std::move(h);
}

}  // namespace zyv::tasks
