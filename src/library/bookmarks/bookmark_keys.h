#pragma once

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Rewrites each bookmark's stored track key to its track's current key,
/// then re-attaches bookmarks whose track is gone by that stored key.
base::Result<> refresh_bookmark_keys(sqlite::Connection& conn);

}  // namespace zyv::library
