#pragma once
// The menubar's tasks chip as of now: one entry per running job, composed
// into the chip's icon and text. UI thread; rebuilt on every menubar refresh.

#include "app/tools/tasks/task_rows.h"

namespace zyv::tools::tasks {

/// The running jobs' entries, in chip order (the library scan has none).
std::vector<ChipEntry> running_chip_entries();
/// The chip's icon and text (empty text: the icon alone).
ChipEntry render_tasks_chip();

}  // namespace zyv::tools::tasks
