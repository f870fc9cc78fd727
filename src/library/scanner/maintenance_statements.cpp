/*
 * Deletes or updates catalogue rows with single SQL statements and reports how many rows changed.
 * The two path-based deletes share a helper that takes the change count and then clears cue rows
 * left without a track. The embeddings delete also notes the write and compacts the database.
 */
#include "library/scanner/maintenance_statements.h"

#include "base/log.h"
#include "library/embeddings/write_counter.h"
#include "library/store/query_helpers.h"
#include "library/store/track_queries.h"

namespace zyv::library {

namespace {

constexpr std::string_view kCueOrphans =
    "DELETE FROM cue_tracks WHERE track_id NOT IN (SELECT id FROM tracks)";

// Call this straight after the DELETE: conn.changes() describes the latest data change, so the
// count is saved before the cleanup replaces it. When nothing was deleted, no new orphans can
// exist and the cleanup is skipped.
base::Result<std::int64_t> deleted_with_cleanup(sqlite::Connection& conn) {
    const std::int64_t n = conn.changes();
    if (n > 0) ZYV_TRY(conn.exec(kCueOrphans));
    return n;
}

}  // namespace

base::Result<std::int64_t> remove_folder_tracks(sqlite::Connection& conn,
                                                const std::filesystem::path& folder) {
    const auto [low, high] = folder_prefix_bounds(folder);
    auto st = conn.cached("DELETE FROM tracks WHERE source = 'local' AND path >= ?1 AND path < ?2");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(low, high));
    ZYV_TRY((*st)->run());
    return deleted_with_cleanup(conn);
}

base::Result<std::int64_t> remove_path_tracks(sqlite::Connection& conn,
                                              const std::filesystem::path& path) {
    const auto [low, high] = folder_prefix_bounds(path);
    // The equality matches the rows of the path itself, and the half-open range matches the rows
    // below it when it is a folder.
    auto st = conn.cached(
        "DELETE FROM tracks WHERE source = 'local' AND (path = ?1 OR (path >= ?2 AND path < ?3))");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(path_text(path), low, high));
    ZYV_TRY((*st)->run());
    return deleted_with_cleanup(conn);
}

base::Result<std::int64_t> delete_model_embeddings(sqlite::Connection& conn,
                                                   std::string_view model) {
    std::int64_t n = 0;
    {
        // The scope drops the statement handle before VACUUM, which SQLite refuses while another
        // statement on the connection is active.
        auto st = conn.cached("DELETE FROM embeddings WHERE model = ?1");
        if (!st) return base::fail(st.error());
        ZYV_TRY((*st)->bind_all(model));
        ZYV_TRY((*st)->run());
        n = conn.changes();
    }
    note_library_write(conn);
    // The rows are already deleted here, so a VACUUM failure does not change the result.
    if (auto v = conn.exec("VACUUM;"); !v)
        base::log_warn("zyv_library::embeddings",
                       "embeddings: cleared {} but the file kept its pages: {}", model,
                       v.error().message);
    return n;
}

base::Result<std::int64_t> set_track_rating(sqlite::Connection& conn, std::int64_t id,
                                            std::uint8_t rating) {
    auto st = conn.cached("UPDATE tracks SET rating = ?2 WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(id, rating));
    ZYV_TRY((*st)->run());
    return conn.changes();
}

}  // namespace zyv::library
