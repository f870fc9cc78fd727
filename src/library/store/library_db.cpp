#include "library/store/library_db.h"

#include "library/embeddings/embedding_schema.h"

namespace zyv::library {

base::Result<sqlite::Connection> open_library_connection(const std::filesystem::path& path) {
    return sqlite::Connection::open(path, sqlite::OpenOptions{});
}

base::Result<> force_rescan_hook(sqlite::Transaction& tx) {
    return tx.connection().exec("UPDATE tracks SET mtime = 0;");
}

base::Result<> migrate_library_db(sqlite::Connection& conn) {
    if (auto r = run_migration_ladder(conn, library_ladder(), force_rescan_hook); !r) return r;
    // Indexes that only speed reading up come without a step of their own, so
    // files of the current version made before them are brought up here. A
    // file of a newer version is left as its own build made it.
    auto version = schema_version(conn);
    if (!version) return base::fail(version.error());
    if (*version != kLibrarySchemaVersion) return {};
    if (auto r = ensure_tag_index(conn); !r) return r;
    return ensure_embedding_indexes(conn);
}

base::Result<> ensure_tag_index(sqlite::Connection& conn) {
    return conn.exec("CREATE INDEX IF NOT EXISTS idx_tracks_tags ON tracks (title, artist, album)");
}

}  // namespace zyv::library
