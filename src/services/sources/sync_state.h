#pragma once
// The process-wide state of the Subsonic sync that the removals read, and
// the once-flag of the start-up pass.

#include <atomic>
#include <mutex>

namespace zyv::services::sources::detail {

/// Set by a sync's start (an atomic exchange), cleared when it ends.
std::atomic<bool>& sync_running();

/// Held by a sync's job and by every removal of rows while it reads the
/// saved accounts and deletes: a removal then never works from a list older
/// than the rows a sync wrote.
std::mutex& rows_lock();

/// Set by the first start-up pass that ran; a process prunes at start-up once.
std::atomic<bool>& startup_prune_done();

}  // namespace zyv::services::sources::detail
