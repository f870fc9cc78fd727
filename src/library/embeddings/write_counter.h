#pragma once
// How many vector and tempo writes this process made to each library file,
// through any connection. The similarity caches stamp their entries with it,
// so a write by one connection is noticed by requests on another.

#include <cstdint>
#include <optional>
#include <string>

#include "library/sqlite/connection.h"

namespace zyv::library {

/// The connection's main database file as text; none for an in-memory or
/// temporary database or a name that is not UTF-8.
std::optional<std::string> database_path(sqlite::Connection& conn);

/// Adds one write to the connection's file; nothing for a database without
/// a file. Any thread; never fails.
void note_library_write(sqlite::Connection& conn);

/// The writes noted for a file, 0 when none (or without a path).
std::uint64_t library_write_count(const std::optional<std::string>& path);

}  // namespace zyv::library
