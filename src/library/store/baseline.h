#pragma once
// Ladder step 1: the first form of the library tables, upgrading a file that
// was written before the ladder existed.

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

base::Result<> create_tracks_baseline(sqlite::Transaction& tx);

}  // namespace zyv::library
