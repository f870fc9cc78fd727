#pragma once
// Listen counts over several trailing windows at once.

#include <cstdint>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// For each lower bound, how many listens have `played_at` at or above it,
/// counted in one walk of the played_at index. At most 16 bounds.
base::Result<std::vector<std::int64_t>> listens_at_or_after(
    sqlite::Connection& conn, const std::vector<std::int64_t>& bounds);

}  // namespace zyv::library
