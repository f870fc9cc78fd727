#pragma once

#include <cstdint>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// In the first favourites playlist, drops entries that repeat a track
/// (keeping the lowest entry id) and touches its updated time when any went.
base::Result<> dedupe_favourites(sqlite::Connection& conn, std::int64_t now);

}  // namespace zyv::library
