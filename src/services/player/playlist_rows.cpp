/*
 * Builds playlist rows by joining ids in order, the projection's row for each, and a path from the
 * store. An id without a valid row is left out, so results can be shorter than the list of ids.
 * The export can also do without a projection, reading the playlist's local tracks directly by
 * SQL.
 */
#include "services/player/playlist_rows.h"

#include <array>

#include "library/scanner/view_operations.h"
#include "library/store/track_queries.h"
#include "services/player/player_types.h"

namespace zyv::services {

namespace {

/// The row of `id`, unless the index has none or holds a stale row.
std::optional<library::RowIndex> row_of(const CatalogRows& c, library::TrackId id) {
    // The projection is dereferenced below without a check, so callers must have ruled out a null
    // one.
    if (!c.row_of) return std::nullopt;
    auto it = c.row_of->find(id);
    if (it == c.row_of->end()) return std::nullopt;
    const auto row = it->second;
    // The bounds test has to come first, since a stale index may point past the end of ids.
    if (std::size_t(row) >= c.projection->ids.size() || c.projection->ids[std::size_t(row)] != id) return std::nullopt;
    return row;
}

/// The local members of a playlist straight from the store, in playlist order.
std::vector<PlaylistExportRow> playlist_local_rows(library::sqlite::Connection& conn, std::int64_t playlist) {
    std::vector<PlaylistExportRow> out;
    auto stmt = conn.prepare(
        "SELECT t.path, t.title, t.artist, t.duration_ms FROM playlist_tracks pt "
        "JOIN tracks t ON t.id = pt.track_id WHERE pt.playlist_id = ?1 AND t.source = 'local' "
        "ORDER BY pt.position, pt.id");
    if (!stmt || !stmt->bind(1, playlist)) return {};
    while (true) {
        auto row = stmt->step();
        // A failure halfway drops the rows already read, so the caller gets all local rows or
        // none.
        if (!row) return {};
        if (!*row) break;
        // Missing and negative durations become 0 before the cast, which would turn -1 into a huge
        // unsigned value. 2500 ms gives (2500 + 500) / 1000 = 3 s.
        auto ms = stmt->opt_integer(3);
        out.push_back(PlaylistExportRow{std::string(stmt->text(0)), std::string(stmt->text(1)),
                                        std::string(stmt->text(2)),
                                        export_secs(std::uint64_t(std::max<std::int64_t>(0, ms ? ms->value_or(0) : 0)))});
    }
    return out;
}

}  // namespace

std::vector<ViewTrackRow> catalog_view_rows(const CatalogRows& c, const library::SmartDef& spec) {
    if (!c.projection) return {};
    const auto ids = library::view_spec_entries(spec, *c.projection, c.view_base);
    std::unordered_map<library::TrackId, std::string> paths;
    // One lookup covers all ids. Without a store, or when the lookup fails, the rows still appear,
    // with empty paths.
    if (c.store)
        if (auto found = library::track_path(*c.store, ids)) paths = std::move(*found);
    std::vector<ViewTrackRow> out;
    for (library::TrackId id : ids) {
        auto row = row_of(c, id);
        if (!row) continue;
        auto it = paths.find(id);
        out.push_back(ViewTrackRow{library::track_row(*c.projection, *row), it == paths.end() ? "" : it->second, id});
    }
    return out;
}

std::vector<PlaylistExportRow> catalog_playlist_export_rows(
    const CatalogRows& c, std::int64_t playlist,
    const std::function<std::vector<library::TrackId>(std::int64_t)>& playlist_track_ids) {
    if (!c.store) return {};
    if (!c.projection) return playlist_local_rows(*c.store, playlist);
    std::vector<PlaylistExportRow> out;
    for (library::TrackId id : playlist_track_ids(playlist)) {
        auto row = row_of(c, id);
        if (!row) continue;
        const auto view = library::track_row(*c.projection, *row);
        const std::array<library::TrackId, 1> one{id};
        auto path = library::track_path(*c.store, one);
        // The key is built from the path, so a track without one is dropped here, where
        // catalog_view_rows would keep it.
        if (!path || !path->contains(id)) continue;
        const ItemKey item{path->at(id), std::string(view.source), view.sub};
        out.push_back(PlaylistExportRow{track_key_text(item), std::string(view.title), std::string(view.artist),
                                        export_secs(view.duration_ms)});
    }
    return out;
}

}  // namespace zyv::services
