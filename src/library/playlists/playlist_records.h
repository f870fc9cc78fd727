#pragma once
// Whole playlists: create (static or smart), rename, delete, list with their
// entry counts, and the stored definition of a smart playlist. Times are
// Unix seconds handed in by the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/playlists/list_rows.h"
#include "library/projection/filter_set.h"
#include "library/projection/sort_rows.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// What a smart playlist shows: a search, a filter, an order and a cap.
struct SmartDef {
    std::string query;
    FilterSet filter;
    SortColumn sort = SortColumn::Title;
    /// 0 ascending, 1 descending, 2 none (the catalogue's own order, `sort`
    /// kept but unused); older definitions hold none of it and sort ascending.
    std::uint8_t sort_direction = 0;
    std::optional<std::uint32_t> limit;  // none: no cap
    friend bool operator==(const SmartDef&, const SmartDef&) = default;
};

/// Compact JSON {"query", "filter", "sort", "limit"}, "sort" null (no order)
/// or [column name, descending]; empty when a text cannot be encoded (not
/// UTF-8).
std::string smart_def_to_json(const SmartDef& def);
/// Strict: every member present, nothing after the object. Also reads the
/// older bare column name with its "sort_direction".
base::Result<SmartDef> smart_def_from_json(std::string_view text);

base::Result<std::int64_t> create_playlist(sqlite::Connection& conn, std::string_view name,
                                           std::int64_t now);
base::Result<std::int64_t> create_smart_playlist(sqlite::Connection& conn, std::string_view name,
                                                 const SmartDef& def, std::int64_t now);
/// The name is stored as given; an unknown id changes nothing.
base::Result<> rename_playlist(sqlite::Connection& conn, std::int64_t id, std::string_view name,
                               std::int64_t now);
/// The playlist and its entries, in one transaction.
base::Result<> delete_playlist(sqlite::Connection& conn, std::int64_t id);
/// Favourites first, then most recently changed, newer ids first.
base::Result<std::vector<PlaylistSummary>> list_playlists(sqlite::Connection& conn);
/// None for no row, no definition, or a definition that does not decode.
base::Result<std::optional<SmartDef>> playlist_definition(sqlite::Connection& conn,
                                                          std::int64_t id);
/// Stores the definition and makes the playlist smart; its entries stay.
base::Result<> set_playlist_definition(sqlite::Connection& conn, std::int64_t id,
                                       const SmartDef& def, std::int64_t now);

}  // namespace zyv::library
