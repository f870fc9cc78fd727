#pragma once
// Writing a save's jobs through the verified tag writer on at most four
// workers: each takes the front job of one shared queue; the failure kept is
// the one earliest in job order, not the first in time. Blocking; call off
// the UI thread.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/tags/editor/tag_editor.h"

namespace zyv::tags::editor {

/// The worker count: the jobs, and at most the machine's parallelism clamped to 1..4.
std::size_t save_workers(std::size_t jobs);

/// A writer's failure in the active language: the step that failed in the
/// program's words, with the system's reason after it where one is given.
std::string write_error_text(std::string_view error);
/// A reader's failure in the active language: a named step ("open: ...",
/// "read: ...") as the file that could not be read and why, any other text
/// through `i18n::reason_text`.
std::string read_error_text(std::string_view error);

/// Writes every job; `progress` (any worker thread, one call at a time)
/// follows each result. A raised `stop` lets no worker take another job.
SaveOutcome run_save_jobs(std::span<const SaveJob> jobs, const std::function<void()>& progress = {},
                          const std::function<bool()>& stop = {});

}  // namespace zyv::tags::editor
