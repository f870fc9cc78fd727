#pragma once
// Named, optionally coloured time marks inside tracks. No operation opens a
// transaction; ids that match no row change nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/playlists/list_rows.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

struct Bookmark {
    std::int64_t id = 0;
    std::int64_t track_id = 0;
    std::int64_t position_ms = 0;  // a negative stored value reads as 0
    std::string name;
    std::optional<std::string> color;  // none when blank
    std::int64_t created = 0;
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

struct BookmarkWithTrack {
    Bookmark bookmark;
    BookmarkTrack track;
};

/// `key` is the track's key as the caller built it (see kTrackKeySql); name
/// and colour are stored trimmed, no colour as ''. `created` is now.
base::Result<std::int64_t> add_bookmark(sqlite::Connection& conn, std::int64_t track_id,
                                        std::string_view key, std::uint32_t position_ms,
                                        std::string_view name,
                                        std::optional<std::string_view> color);
base::Result<std::optional<Bookmark>> bookmark(sqlite::Connection& conn, std::int64_t id);
/// By position, then id.
base::Result<std::vector<Bookmark>> bookmarks_for_track(sqlite::Connection& conn,
                                                        std::int64_t track_id);
/// Bookmarks whose track row exists, in album order of their tracks.
base::Result<std::vector<BookmarkWithTrack>> all_bookmarks(sqlite::Connection& conn);
base::Result<> move_bookmark(sqlite::Connection& conn, std::int64_t id, std::uint32_t position_ms);
base::Result<> rename_bookmark(sqlite::Connection& conn, std::int64_t id, std::string_view name);
/// The colour trimmed, none as ''. One definition serves both this store and
/// the view operations (library/scanner/view_operations.cpp).
base::Result<> set_bookmark_color(sqlite::Connection& conn, std::int64_t id,
                                  std::optional<std::string_view> color);
base::Result<> delete_bookmark(sqlite::Connection& conn, std::int64_t id);
/// Returns the rows deleted.
base::Result<std::int64_t> delete_bookmarks_of_tracks(sqlite::Connection& conn,
                                                      std::span<const std::int64_t> track_ids);
/// The sum over the ids; an id given twice counts twice.
base::Result<std::int64_t> bookmark_count(sqlite::Connection& conn,
                                          std::span<const std::int64_t> track_ids);
/// The number of bookmarks of every track that has any, in one grouped query.
base::Result<std::unordered_map<std::int64_t, std::int64_t>> bookmark_counts(
    sqlite::Connection& conn);

}  // namespace zyv::library
