#pragma once
// Seams for the renderer's tests.

namespace zyv::milkdrop::testing {

/// The next start_renderer behaves as if the system refused a new thread.
void fail_next_spawn();

}  // namespace zyv::milkdrop::testing
