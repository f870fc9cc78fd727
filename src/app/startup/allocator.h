#pragma once

namespace zyv::startup {

/// glibc malloc tuned for a long-running player: at most 4 arenas, memory given
/// back and large blocks mapped from 1 MiB. Failures are ignored.
void tune_allocator() noexcept;

/// Gives the free pages inside every malloc arena back to the system. By
/// itself an arena gives back only the free memory at its top: a scan's
/// workers leave theirs holed with what they freed. Takes each arena's lock
/// in turn, so it belongs on a worker thread. Whether any memory went back.
bool trim_free_memory() noexcept;

/// `trim_free_memory` on the global thread pool.
void trim_free_memory_soon();

}  // namespace zyv::startup
