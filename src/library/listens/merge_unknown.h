#pragma once
// Moving the listens and hearts of placeholder ('unknown') tracks onto the
// library tracks they stand for, matched by artist and title.

#include <cstdint>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Placeholders matching a local track by artist (or album artist) and title
/// are merged into it. Returns the listens moved; the first error ends it.
base::Result<std::uint64_t> merge_unknown_listens(sqlite::Connection& conn);

/// Placeholders in a favourites playlist matching a plugin track are merged
/// into it. Returns the listens moved; the first error ends it.
base::Result<std::uint64_t> merge_unknown_hearts(sqlite::Connection& conn);

}  // namespace zyv::library
