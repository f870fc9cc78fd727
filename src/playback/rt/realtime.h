#pragma once
// Realtime scheduling of the audio threads through RealtimeKit on the system
// bus. Best effort: every failure is logged as a warning and the thread keeps
// its normal priority. Each call blocks on its own bus connection.

#include <cstdint>
#include <string>

#include "base/result.h"

namespace zyv::playback {

/// Asks RealtimeKit to make the kernel thread `tid` realtime.
base::Result<> make_thread_realtime(std::uint64_t tid);
/// Finds this process's thread named `name` (first 15 characters) and raises it.
void raise_thread_by_name(const std::string& name);
/// Raises the calling thread.
void raise_current_thread();

/// The thread id of the task named `name` under `task_dir` (normally
/// /proc/self/task). Errors: "no thread named {}", "task id: {}".
base::Result<std::uint64_t> find_task_by_name(const std::string& task_dir, const std::string& name);
/// MaxRealtimePriority clamped to the range asked for.
std::uint32_t clamp_priority(std::int32_t max_priority);

}  // namespace zyv::playback
