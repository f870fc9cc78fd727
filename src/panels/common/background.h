#pragma once
// What a panel's deps fall back on outside tests: the framework's thread
// pool for background jobs, and the steady clock.

#include <functional>

namespace zyv::panels {

/// Starts `job` on the framework's thread pool.
void run_on_pool(std::function<void()> job);
/// Seconds on the steady clock.
double steady_seconds();

}  // namespace zyv::panels
