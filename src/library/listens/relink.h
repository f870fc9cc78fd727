#pragma once
// Keeps listens attached to their tracks after rows were replaced.

#include <cstdint>
#include <optional>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Copies each live track's source and key path onto its listens, then
/// re-attaches listens whose track row is gone (by path, then by the only
/// local row with the same title, artist and album). Returns how many were
/// re-attached, or none when no listen was orphaned. Runs on the caller's
/// transaction when there is one.
base::Result<std::optional<std::int64_t>> relink_listens(sqlite::Connection& conn);

}  // namespace zyv::library
