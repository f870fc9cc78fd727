#pragma once
// The row statement that brings `tracks` rows to the projection.

#include <functional>
#include <string_view>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/track_row.h"

namespace zyv::library {

/// Rows with ?1 < id <= ?2 and a source other than 'unknown', by id, with the
/// 28 columns of TrackRow in order.
extern const std::string_view kTrackRowStatement;

/// Reads the current row of the row statement. Fails with the
/// invalid-column-type error when an integer column holds another storage
/// class (or a real column holds text or a blob).
base::Result<TrackRow> read_track_row(const sqlite::Statement& st);

/// Runs the row statement (cached) over (after_id, last_id] and hands each
/// row to `sink`; the row's texts are valid only during the call. Stops at
/// the first read error.
base::Result<> for_each_track_row(sqlite::Connection& conn, std::int64_t after_id,
                                  std::int64_t last_id,
                                  const std::function<void(const TrackRow&)>& sink);

}  // namespace zyv::library
