#pragma once
// Sort names of album and artist names kept apart from the tags, in
// `album_meta` and `artist_meta`; a write never replaces a name of a source
// with a higher priority (sort_source_priority).

#include <string_view>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Stores the trimmed sort name for the trimmed name; a blank name or sort
/// name writes nothing, and so does a stored entry of higher priority (both
/// still succeed).
base::Result<> save_album_sort_name(sqlite::Connection& conn, std::string_view name,
                                    std::string_view sort_name, std::string_view source);
base::Result<> save_artist_sort_name(sqlite::Connection& conn, std::string_view name,
                                     std::string_view sort_name, std::string_view source);

}  // namespace zyv::library
