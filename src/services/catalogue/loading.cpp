/*
 * Builds one LoadedLibrary from the database file: the projection is loaded in parallel, hidden
 * sources are applied to it, and a connection opened here then supplies the root-only and saved
 * track ids. build_row_of gives the id-to-row map through which those id lists are matched to
 * rows. A failing step returns its error at once, so the caller gets a complete snapshot or none.
 */
#include "services/catalogue/loading.h"

#include "base/thread.h"
#include "core/store/live_settings.h"
#include "library/projection/name_orders.h"
#include "library/projection/projection_load.h"
#include "library/projection/visibility.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "services/catalogue/neighbours.h"
#include "services/sources/sources.h"

namespace zyv::services {

std::unordered_map<TrackId, RowIndex> build_row_of(const std::vector<TrackId>& ids) {
    std::unordered_map<TrackId, RowIndex> map;
    map.reserve(ids.size());
    // An id met twice keeps its last row: ids {7, 9, 7} give 7 -> 2 and 9 -> 1.
    for (std::size_t i = 0; i < ids.size(); ++i) map[ids[i]] = static_cast<RowIndex>(i);
    return map;
}

base::Result<std::vector<TrackId>> root_only_member_ids(library::sqlite::Connection& conn) {
    return library::pick_only_track_ids(conn);
}

base::Result<LoadedLibrary> load_library(const std::filesystem::path& db) {
    const unsigned threads = base::usable_cpu_count();
    const bool fold = core::fold_case();
    auto projection = library::load_projection_parallel(db, threads, fold);
    if (!projection) return base::fail(projection.error());

    sources::refresh_source_labels();
    const auto configured = configured_source_keys(sources::load_accounts());
    if (auto applied = library::apply_hidden_sources(*projection, configured); !applied)
        return base::fail(applied.error());

    LoadedLibrary out;
    out.row_of = build_row_of(projection->ids);

    auto conn = library::open_library_connection(db);
    if (!conn) return base::fail(conn.error());
    auto root_only = root_only_member_ids(*conn);
    if (!root_only) return base::fail(root_only.error());
    auto saved = library::saved_plugin_track_ids(*conn);
    if (!saved) return base::fail(saved.error());

    library::mark_unlisted_rows(*projection, *root_only, out.row_of);
    library::fill_saved_rows(*projection, *saved, out.row_of);
    out.album_order = library::rows_in_album_order(*projection);
    // Moved last, because the marking steps and the album order above still work on *projection.
    out.projection = std::move(*projection);
    return out;
}

}  // namespace zyv::services
