/*
 * Brings the playlist tables to one fixed shape whatever the database held before. The creation
 * script runs first and leaves existing tables and the index alone. Then the stored definition of
 * the entries table decides whether its rows move into a fresh table, and the column list of
 * `playlists` decides whether one column is added. Each change depends on what is found, so a
 * second run alters nothing.
 */
#include "library/playlists/playlist_tables.h"

#include <string>
#include <string_view>

namespace zyv::library {
namespace {

// The entries table as it stands: made so, and an older one (with a unique
// constraint) rebuilt into it.
constexpr std::string_view kEntryColumns = R"((
    id INTEGER PRIMARY KEY,
    playlist_id INTEGER NOT NULL,
    track_id INTEGER NOT NULL,
    position INTEGER NOT NULL,
    title TEXT NOT NULL,
    artist TEXT NOT NULL,
    album TEXT NOT NULL
))";

constexpr std::string_view kEntryIndex =
    "CREATE INDEX IF NOT EXISTS playlist_tracks_list ON playlist_tracks (playlist_id, position);\n";

std::string create_sql() {
    return std::string(R"(
CREATE TABLE IF NOT EXISTS playlists (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    created INTEGER NOT NULL,
    updated INTEGER NOT NULL,
    favourite INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS playlist_tracks )") +
           std::string(kEntryColumns) + ";\n" + std::string(kEntryIndex);
}

// SQLite has no statement that drops a table constraint, so the rows are copied, ids included.
// Dropping the old table takes its index along, hence the index is made again after the rename.
std::string drop_unique_sql() {
    return "\nCREATE TABLE playlist_tracks_new " + std::string(kEntryColumns) + R"(;
INSERT INTO playlist_tracks_new (id, playlist_id, track_id, position, title, artist, album)
    SELECT id, playlist_id, track_id, position, title, artist, album FROM playlist_tracks;
DROP TABLE playlist_tracks;
ALTER TABLE playlist_tracks_new RENAME TO playlist_tracks;
)" + std::string(kEntryIndex);
}

}  // namespace

base::Result<> create_playlist_tables(sqlite::Connection& conn) {
    if (auto r = conn.exec(create_sql()); !r) return r;
    // The inner block ends the statement before the rebuild, because SQLite refuses to drop a
    // table while a read is pending.
    bool unique = false;
    {
        // An unreadable definition is taken as one without the constraint.
        auto st = conn.prepare(
            "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'playlist_tracks'");
        if (st) {
            auto row = st->step();
            unique = row && *row && std::string(st->text(0)).find("UNIQUE") != std::string::npos;
        }
    }
    if (unique) {
        if (auto r = conn.exec(drop_unique_sql()); !r) return r;
    }
    auto fav =
        conn.prepare("SELECT 1 FROM pragma_table_info('playlists') WHERE name = 'favourite'");
    if (!fav) return base::fail(fav.error());
    auto has = fav->step();
    if (!has) return base::fail(has.error());
    // Ends the read before the table it describes is altered.
    fav->reset();
    if (!*has)
        return conn.exec("ALTER TABLE playlists ADD COLUMN favourite INTEGER NOT NULL DEFAULT 0;");
    return {};
}

}  // namespace zyv::library
