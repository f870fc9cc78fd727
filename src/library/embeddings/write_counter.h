#pragma once
// The per-file write counter that tells the vector caches a tempo changed.

#include <cstdint>
#include <optional>
#include <string>

#include "library/sqlite/connection.h"

namespace zyv::library {

/// Increments the counter of the connection's main database file (a new
/// file starts at 0 and becomes 1); nothing for a database without a file.
/// Any thread; never fails.
void bump_write_counter(sqlite::Connection& conn);

/// The counter of a file name, 0 when there is none yet.
std::uint64_t write_counter(const std::optional<std::string>& file_name);

}  // namespace zyv::library
