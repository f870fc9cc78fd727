#pragma once
// Reads of the `cue_tracks` table for the scan, the loader, the catalogue
// and playback. Each returns the SQL layer's error unchanged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/projection/projection.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// A cue track's span inside its audio file.
using CueSpan = CueRange;

/// The stored facts of one entry for playback.
struct EntryFacts {
    std::optional<std::int64_t> track_id;
    std::optional<std::uint64_t> album_key;
    std::optional<float> rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak;
    std::optional<CueSpan> cue;
};

/// Path -> ascending sub numbers of the local rows that have a cue_tracks row.
base::Result<std::unordered_map<std::string, std::vector<std::uint16_t>>> load_cue_subs(
    sqlite::Connection& conn);
/// Every cue_tracks row by track id.
base::Result<std::unordered_map<TrackId, CueSpan>> load_cue_spans(sqlite::Connection& conn);
/// The spans of the ids that have one.
base::Result<std::unordered_map<TrackId, CueSpan>> cue_spans_for_ids(sqlite::Connection& conn,
                                                                     std::span<const TrackId> ids);
/// For each path in order: its local rows, then the tracks of the sheet at
/// that path; repeats kept.
base::Result<std::vector<TrackId>> track_ids_for_paths(
    sqlite::Connection& conn, std::span<const std::filesystem::path> paths);
/// Every field absent when no row matches.
base::Result<EntryFacts> replaygain_for_path(sqlite::Connection& conn, std::string_view source,
                                             std::string_view path, std::uint16_t sub);

}  // namespace zyv::library
