#pragma once
// Keeping bookmarks attached to their tracks through the stored track key.

#include <cstdint>
#include <optional>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// The track key of a `tracks` row aliased `t`, as SQL: "source|" unless
/// local, the path, "#sub" unless 0.
extern const char* const kTrackKeySql;

/// Rewrites each bookmark's stored key to its track's current key, then
/// re-attaches bookmarks whose track row is gone to the row with that key.
/// None when no bookmark is detached after the refresh, else the number
/// re-attached. Opens no transaction.
base::Result<std::optional<std::int64_t>> relink_bookmarks(sqlite::Connection& conn);

/// relink_bookmarks without its count.
base::Result<> refresh_bookmark_keys(sqlite::Connection& conn);

}  // namespace zyv::library
