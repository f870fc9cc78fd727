#pragma once
// The process-wide state of the Subsonic sync that the removals read.

#include <atomic>

namespace zyv::services::sources::detail {

/// Set by a sync's start (an atomic exchange), cleared when it ends.
std::atomic<bool>& sync_running();

}  // namespace zyv::services::sources::detail
