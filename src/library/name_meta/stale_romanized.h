#pragma once
// Album sort names made by another version of the romanisation than the one
// in use, so the romanisation pass can redo them. The whole-table reads of
// `album_meta` and `artist_meta` are album_sort_names and artist_sort_names;
// the readings are written with save_album_sort_name and save_artist_sort_name.

#include <string>
#include <string_view>
#include <unordered_set>

#include "base/result.h"
#include "library/projection/enrichment_reads.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Names of `album_meta` rows from "romanized" or "romanized:<version>"
/// other than `current` (itself "romanized:<version>").
base::Result<std::unordered_set<std::string>> stale_romanized_albums(sqlite::Connection& conn,
                                                                     std::string_view current);
/// The same for `artist_meta` rows.
base::Result<std::unordered_set<std::string>> stale_romanized_artists(sqlite::Connection& conn,
                                                                      std::string_view current);

}  // namespace zyv::library
