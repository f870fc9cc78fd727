// The two steps of thumbs.db and opening it.

#include <array>

#include "library/store/library_db.h"
#include "library/store/query_helpers.h"
#include "library/thumbs/thumb_store.h"
#include "library/thumbs/thumbnail.h"

namespace zyv::library {
namespace {

// Leaves the table with the image inside each row, the form that dedup_images starts from. An
// existing table is not touched by the CREATE, hence the added columns below.
base::Result<> thumbs_baseline(sqlite::Transaction& tx) {
    auto& c = tx.connection();
    ZYV_TRY(c.exec("CREATE TABLE IF NOT EXISTS thumbs (path TEXT PRIMARY KEY, mtime INTEGER NOT NULL, "
                   "size INTEGER NOT NULL, art_path TEXT NOT NULL DEFAULT '', art_mtime INTEGER NOT NULL "
                   "DEFAULT 0, art_size INTEGER NOT NULL DEFAULT 0, image BLOB NOT NULL)"));
    // A table from before the art columns gains them; where they exist these fail.
    (void)c.exec("ALTER TABLE thumbs ADD COLUMN art_path TEXT NOT NULL DEFAULT ''");
    (void)c.exec("ALTER TABLE thumbs ADD COLUMN art_mtime INTEGER NOT NULL DEFAULT 0");
    (void)c.exec("ALTER TABLE thumbs ADD COLUMN art_size INTEGER NOT NULL DEFAULT 0");
    return {};
}

// Moves the images into a table of their own under a hash, so that rows with identical images
// share one copy.
base::Result<> dedup_images(sqlite::Transaction& tx) {
    auto& c = tx.connection();
    ZYV_TRY(c.exec("CREATE TABLE IF NOT EXISTS images (hash INTEGER PRIMARY KEY, image BLOB NOT NULL);"
                   "ALTER TABLE thumbs ADD COLUMN art_hash INTEGER NOT NULL DEFAULT 0;"));
    // Paths and keys are collected first and written afterwards, so thumbs is not updated while
    // the SELECT is still walking it.
    std::vector<std::pair<std::string, std::int64_t>> moved;
    {
        // Rows with an empty image are left out and keep art_hash 0, which stands for no image.
        auto read = c.prepare("SELECT path, image FROM thumbs WHERE length(image) > 0");
        if (!read) return base::fail(read.error());
        auto ins = c.prepare("INSERT OR IGNORE INTO images (hash, image) VALUES (?1, ?2)");
        if (!ins) return base::fail(ins.error());
        ZYV_TRY(detail::each_row(*read, [&](sqlite::Statement& s) -> base::Result<> {
            const auto image = s.blob(1);
            // Hashes the stored thumbnail, as the source art is not in the table. The thumbnail
            // store hashes the source art, so these images are reached through their rows.
            const auto key = static_cast<std::int64_t>(thumb_image_key(image, false));
            // One statement serves all rows and has to be reset before it is bound again.
            ins->reset();
            ZYV_TRY(ins->bind_all(key, sqlite::Blob{image}));
            ZYV_TRY(ins->run());
            moved.emplace_back(std::string(s.text(0)), key);
            return {};
        }));
    }
    auto upd = c.prepare("UPDATE thumbs SET art_hash = ?2 WHERE path = ?1");
    if (!upd) return base::fail(upd.error());
    for (const auto& [path, key] : moved) {
        upd->reset();
        ZYV_TRY(upd->bind_all(path, key));
        ZYV_TRY(upd->run());
    }
    // Comes last, once the images are copied and the rows point to them.
    return c.exec("ALTER TABLE thumbs DROP COLUMN image;");
}

}  // namespace

base::Result<sqlite::Connection> open_thumbs_db(const std::filesystem::path& path) {
    auto conn = open_library_connection(path);
    if (!conn) return base::fail(conn.error());
    // The order matters: the second step reads the image column that the first guarantees.
    static const std::array<MigrationStep, 2> ladder = {
        MigrationStep{"baseline", thumbs_baseline, false},
        MigrationStep{"dedup-images", dedup_images, false},
    };
    ZYV_TRY(run_migration_ladder_unhooked(*conn, ladder));
    // Runs at each opening and removes images that no row names, such as those left behind when a
    // row was replaced for new art.
    ZYV_TRY(conn->exec("DELETE FROM images WHERE hash NOT IN "
                       "(SELECT art_hash FROM thumbs WHERE art_hash <> 0)"));
    return conn;
}

}  // namespace zyv::library
