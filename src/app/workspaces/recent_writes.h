#pragma once
// The package files this program wrote in the last few seconds, so the
// packages folder's watcher can tell its own saves from hand edits. One
// process-wide list behind one lock; any thread.

#include <chrono>
#include <filesystem>

namespace zyv::workspaces {

using WriteClock = std::chrono::steady_clock;

/// Records a write of `path` at `now`, first dropping records 3 s old or
/// older.
void record_workspace_write(const std::filesystem::path& path,
                            WriteClock::time_point now = WriteClock::now());
/// Whether `path` (compared component by component, links not resolved) was
/// written less than 3 whole seconds before `now`.
bool written_recently(const std::filesystem::path& path,
                      WriteClock::time_point now = WriteClock::now());

}  // namespace zyv::workspaces
