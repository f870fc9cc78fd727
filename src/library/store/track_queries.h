#pragma once
// Queries on `tracks`. Every call runs on the caller's library.db connection
// and returns the SQL layer's error unchanged; none of them logs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "base/result.h"
#include "library/source_name.h"
#include "library/sqlite/connection.h"
#include "library/tag_field.h"

namespace zyv::library {

using TrackId = std::int64_t;

struct TrackLocation {
    SourceName source;
    std::string path;
    std::uint16_t sub = 0;
};

/// What the player opens for one track.
struct LocalTarget {
    std::string path;
};
struct PluginTarget {
    std::string source;
    std::string path;
    std::optional<std::uint32_t> duration_ms;
    bool live = false;
};
struct RemoteTarget {
    std::string url;
    bool live = false;
};
using PlayTarget = std::variant<LocalTarget, PluginTarget, RemoteTarget>;

struct SourceTotals {
    std::int64_t tracks = 0;
    std::int64_t albums = 0;
    std::int64_t bytes = 0;
    std::int64_t folders = 0;
    friend bool operator==(const SourceTotals&, const SourceTotals&) = default;
};

struct TempoCandidate {
    TrackId id = 0;
    std::string path;
    std::int64_t duration_ms = 0;
    std::int64_t sub = 0;
};

struct TempoCounts {
    std::int64_t tagged = 0;     // bpm present, not measured
    std::int64_t measured = 0;   // bpm present and measured
    std::int64_t not_found = 0;  // analysed, no tempo
    std::int64_t missing = 0;    // no tempo yet
};

struct FileStamp {
    std::int64_t mtime = 0;
    std::int64_t size = 0;
};

base::Result<std::optional<TrackLocation>> track_location(sqlite::Connection& conn, TrackId id);
base::Result<std::optional<TrackId>> track_id_by_path(sqlite::Connection& conn,
                                                      std::string_view source, std::string_view path);

/// Per-id lookups: an id whose row is missing or unreadable is left out.
base::Result<std::unordered_map<TrackId, std::string>> track_path(sqlite::Connection& conn,
                                                                  std::span<const TrackId> ids);
base::Result<std::vector<std::string>> track_paths(sqlite::Connection& conn,
                                                   std::span<const TrackId> ids);
/// (artist, title) pairs; pairs with an empty artist or title are left out.
base::Result<std::vector<std::pair<std::string, std::string>>> track_artists_titles(
    sqlite::Connection& conn, std::span<const TrackId> ids);
/// 'unknown' rows give nothing.
base::Result<std::vector<PlayTarget>> play_targets(sqlite::Connection& conn,
                                                   std::span<const TrackId> ids);

/// (id, artist or album artist, title) of local rows; no defined order.
base::Result<std::vector<std::tuple<TrackId, std::string, std::string>>> local_artist_title_index(
    sqlite::Connection& conn);

/// Local tracks with a positive duration and no tempo, by id; those the
/// tempo pass refused before only with `include_refused`.
base::Result<std::vector<TempoCandidate>> tracks_missing_tempo(sqlite::Connection& conn,
                                                               bool include_refused);
/// Tracks of every source by their tempo; kept stations are no tracks here.
base::Result<TempoCounts> tempo_counts(sqlite::Connection& conn);

/// The deepest folder holding every local file; none for the root or no rows.
base::Result<std::optional<std::filesystem::path>> local_common_folder(sqlite::Connection& conn);
/// Calls `row` with the path and stamp of every row whose source is "local"
/// and whose id lies in [first, last], in id order. The path's text lives
/// only for the call.
base::Result<> for_each_local_stamp(sqlite::Connection& conn, TrackId first, TrackId last,
                                    const std::function<void(std::string_view, FileStamp)>& row);
base::Result<std::vector<std::pair<std::string, std::uint16_t>>> local_files_first_sub(
    sqlite::Connection& conn);

/// The library's tracks: no kept station, no listen to an unknown song.
base::Result<SourceTotals> library_totals(sqlite::Connection& conn);
/// Local rows strictly below the folder.
base::Result<SourceTotals> folder_totals(sqlite::Connection& conn,
                                         const std::filesystem::path& folder);
/// [lower, upper): every path under the folder and no other.
std::pair<std::string, std::string> folder_prefix_bounds(const std::filesystem::path& folder);

/// A file's own rows or everything below a folder; no defined order.
base::Result<std::vector<TrackId>> local_track_ids_under(sqlite::Connection& conn,
                                                         const std::filesystem::path& path);
base::Result<std::vector<TrackId>> local_ids_in_album_order(sqlite::Connection& conn);
base::Result<std::vector<std::pair<std::string, std::int64_t>>> source_counts(
    sqlite::Connection& conn);
base::Result<std::int64_t> max_track_id(sqlite::Connection& conn);
base::Result<std::vector<TrackId>> saved_plugin_track_ids(sqlite::Connection& conn);

/// Deletes the source's rows whose path is not kept, in one transaction;
/// returns the number of rows deleted. All or nothing.
base::Result<std::int64_t> prune_source_tracks(sqlite::Connection& conn, std::string_view source,
                                               const std::unordered_set<std::string>& kept);

/// Applies tag edits to one row, one statement each; the first failure ends
/// the call and earlier edits stay.
base::Result<> set_track_column(sqlite::Connection& conn, TrackId id,
                                std::span<const FieldEdit> edits);

/// Path text as stored: bytes that are not valid UTF-8 become U+FFFD.
std::string path_text(const std::filesystem::path& path);

}  // namespace zyv::library
