#pragma once
// Changing a projection in place while its holder has the only reference:
// changed tracks are appended as new rows and the rows they replace marked
// removed; rows are never taken out, so earlier RowIndex values stay valid.

#include <optional>
#include <unordered_map>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

struct PatchOutcome {
    std::vector<RowIndex> added_rows;    // in delta order (ascending)
    std::vector<RowIndex> removed_rows;  // in the order they were marked
    std::vector<TrackId> removed_ids;    // remove_projection_ids only
    bool sort_names_changed = false;
};

/// Appends the delta's rows. None when refused (the delta dropped a row at
/// the ceiling, or its texts would pass 4 GiB): the caller then reloads.
/// The delta is consumed either way. Exclusive access.
std::optional<PatchOutcome> apply_projection_patch(
    Projection& p, ProjectionBuilder&& delta, const std::unordered_map<TrackId, RowIndex>& current,
    const std::unordered_map<TrackId, std::uint32_t>& plays,
    const std::unordered_map<TrackId, CueRange>& cue_ranges);

/// Marks the rows of deleted tracks removed. Exclusive access.
PatchOutcome remove_projection_ids(Projection& p, const std::vector<TrackId>& ids,
                                   const std::unordered_map<TrackId, RowIndex>& current);

/// Drops the album lists and the genre index, and with `pools_changed` the
/// name-order and sort-name ranks. Exclusive access.
void drop_derived_caches(Projection& p, bool pools_changed);

PoolNameIndex new_pool_name_index();

/// The library rows of the patched projection in album order, from the
/// previous list by binary-search insertions and deletions.
std::vector<RowIndex> update_album_order_rows(const Projection& p,
                                              const std::vector<RowIndex>& previous,
                                              const PatchOutcome& outcome);

}  // namespace zyv::library
