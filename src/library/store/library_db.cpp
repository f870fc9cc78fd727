#include "library/store/library_db.h"

namespace zyv::library {

base::Result<sqlite::Connection> open_library_connection(const std::filesystem::path& path) {
    return sqlite::Connection::open(path, sqlite::OpenOptions{});
}

base::Result<> force_rescan_hook(sqlite::Transaction& tx) {
    return tx.connection().exec("UPDATE tracks SET mtime = 0;");
}

base::Result<> migrate_library_db(sqlite::Connection& conn) {
    return run_migration_ladder(conn, library_ladder(), force_rescan_hook);
}

}  // namespace zyv::library
