#pragma once
// Romanised sort titles kept apart from the tags, in `track_meta`.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Track id → sort title of every entry.
base::Result<std::unordered_map<std::int64_t, std::string>> load_title_sorts(sqlite::Connection& conn);

/// Ids whose entry came from another romanisation than `current`; entries
/// of other sources ("user", "musicbrainz") are never stale.
base::Result<std::vector<std::int64_t>> stale_title_sort_ids(sqlite::Connection& conn,
                                                             std::string_view current);

/// Rows deleted (0 or 1).
base::Result<std::int64_t> delete_title_sort(sqlite::Connection& conn, std::int64_t track_id);

/// Priority of a sort-name source: 3 "user", 2 "musicbrainz", 1 "romanized"
/// or "romanized:…", 0 otherwise.
int sort_source_priority(std::string_view source) noexcept;
/// The same priority as an SQL expression over the source column `operand`
/// (e.g. "excluded.source"), for conflict clauses.
std::string sort_source_priority_sql(const std::string& operand);

/// Stores the trimmed text unless it is blank or the stored entry's source
/// has a higher priority (both still succeed).
base::Result<> save_title_sort(sqlite::Connection& conn, std::int64_t track_id, std::string_view text,
                               std::string_view source);

}  // namespace zyv::library
