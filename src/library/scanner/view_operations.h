#pragma once
// Small operations on the library's views and records: smart playlists
// evaluated against the projection, the projection's memory estimate and a
// bookmark's colour.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/playlists/playlist_records.h"
#include "library/projection/projection.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// The rows a smart playlist shows, in view order, cut to its limit. `base`
/// is every row in the library's base order. Pure; any thread.
std::vector<RowIndex> view_spec_rows(const SmartDef& def, const Projection& p,
                                     std::shared_ptr<const std::vector<RowIndex>> base);
/// The same rows uncopied: the view's own list and how many of its first
/// rows the limit keeps.
struct SpecRowSet {
    std::shared_ptr<const std::vector<RowIndex>> rows;
    std::size_t count = 0;
};
SpecRowSet view_spec_row_set(const SmartDef& def, const Projection& p,
                             std::shared_ptr<const std::vector<RowIndex>> base);
/// The same as track ids.
std::vector<TrackId> view_spec_entries(const SmartDef& def, const Projection& p,
                                       std::shared_ptr<const std::vector<RowIndex>> base);

/// Heap bytes held by the projection's columns, pools and lookup maps (an
/// estimate: allocator overhead and fixed parts are not counted).
std::uint64_t projection_memory_estimate(const Projection& p);

/// Stores the colour trimmed, an absent one as the empty text; an unknown id
/// changes nothing and is no error.
base::Result<> set_bookmark_color(sqlite::Connection& conn, std::int64_t id,
                                  std::optional<std::string_view> color);

}  // namespace zyv::library
