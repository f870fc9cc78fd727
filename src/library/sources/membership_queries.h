#pragma once
// Read-only questions about plugin-source membership: counts, collections,
// resync marks, stored items and the tracks a set of ids belongs to.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/sources/membership.h"
#include "library/sqlite/connection.h"
#include "library/store/track_queries.h"

namespace zyv::library {

struct LibraryRowCounts {
    std::int64_t in_library = 0;  // kept or saved
    std::int64_t saved = 0;
    friend bool operator==(const LibraryRowCounts&, const LibraryRowCounts&) = default;
};

struct Memberships {
    std::vector<std::pair<std::string, std::string>> saved;  // (source, path)
    std::vector<std::pair<std::string, std::string>> kept;   // (source, collection)
};

base::Result<LibraryRowCounts> library_row_counts(sqlite::Connection& conn,
                                                  std::string_view source);
/// (collection, items) by collection bytes; the picks group '' included.
base::Result<std::vector<std::pair<std::string, std::int64_t>>> collection_counts(
    sqlite::Connection& conn, std::string_view source);
base::Result<bool> needs_resync(sqlite::Connection& conn, std::string_view source,
                                std::string_view collection);
/// Pick-only items of every source, no defined order.
base::Result<std::vector<TrackId>> pick_only_track_ids(sqlite::Connection& conn);
/// By track id.
base::Result<std::vector<std::string>> source_track_paths(sqlite::Connection& conn,
                                                          std::string_view source);
/// By position.
base::Result<std::vector<TrackLocation>> collection_items(sqlite::Connection& conn,
                                                          std::string_view source,
                                                          std::string_view collection);
/// Newest save first, equal times by path.
base::Result<std::vector<TrackLocation>> saved_items(sqlite::Connection& conn,
                                                     std::string_view source);
/// Paths without a target are left out.
base::Result<std::unordered_map<std::string, std::string>> go_to_targets(
    sqlite::Connection& conn, std::string_view source, std::span<const std::string> paths);
/// Saved items and kept collections of the plugin tracks among the ids, each
/// pair once, in first-seen order.
base::Result<Memberships> memberships_of(sqlite::Connection& conn, std::span<const TrackId> ids);
/// The stored track rebuilt; none when the source has no such row.
base::Result<std::optional<SourceTrack>> plugin_track_details(sqlite::Connection& conn,
                                                              std::string_view source,
                                                              std::string_view path);
/// (id, credited name, title) per plugin track with a title: one row for its
/// artist, one more for a different album artist.
base::Result<std::vector<std::tuple<TrackId, std::string, std::string>>> plugin_credited_titles(
    sqlite::Connection& conn);

}  // namespace zyv::library
