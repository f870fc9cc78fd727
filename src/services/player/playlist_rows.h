#pragma once
// The playlists panel's rows: a smart playlist's tracks as display rows with
// their paths, and a playlist's rows as an export writes them. Both read the
// catalogue's projection for what it holds and the store for paths; neither
// reports a failure (a closed store or a missing projection shrinks the
// answer).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/playlists/playlist_records.h"
#include "library/projection/projection.h"
#include "library/projection/row_view.h"
#include "library/sqlite/connection.h"

namespace zyv::services {

/// What the catalogue holds, as far as the row queries read it; any part may
/// be absent.
struct CatalogRows {
    const library::Projection* projection = nullptr;
    const std::unordered_map<library::TrackId, library::RowIndex>* row_of = nullptr;
    library::sqlite::Connection* store = nullptr;
    std::shared_ptr<const std::vector<library::RowIndex>> view_base;
};

struct ViewTrackRow {
    library::RowView row;
    std::string path;
    library::TrackId id = 0;
};

struct PlaylistExportRow {
    std::string key;
    std::string title;
    std::string artist;
    std::uint64_t duration_secs = 0;
    bool operator==(const PlaylistExportRow&) const = default;
};

/// Milliseconds to whole seconds, halves up.
inline std::uint64_t export_secs(std::uint64_t ms) { return (ms + 500) / 1000; }

std::vector<ViewTrackRow> catalog_view_rows(const CatalogRows& catalog, const library::SmartDef& spec);

/// `playlist_track_ids` gives the playlist's ids in playlist order (a smart
/// playlist evaluated, a static one's members read).
std::vector<PlaylistExportRow> catalog_playlist_export_rows(
    const CatalogRows& catalog, std::int64_t playlist,
    const std::function<std::vector<library::TrackId>(std::int64_t)>& playlist_track_ids);

}  // namespace zyv::services
