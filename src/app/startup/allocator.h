#pragma once

namespace zyv::startup {

/// glibc malloc tuned for a long-running player: at most 4 arenas, memory given
/// back and large blocks mapped from 1 MiB. Failures are ignored.
void tune_allocator() noexcept;

}  // namespace zyv::startup
