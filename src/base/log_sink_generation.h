#pragma once
// How many times the log's sink has been replaced: a caller that reports a
// thing once tells a report made into an earlier sink (the start-up's
// discarding one, or a test's) from one the current sink has received.

#include <cstdint>

namespace zyv::base {

/// Moves on each set_log_sink. Any thread.
std::uint64_t log_sink_generation();

}  // namespace zyv::base
