#include "library/store/kept_track_ids.h"

#include <string>
#include <vector>

#include "library/sqlite/error.h"

namespace zyv::library {
namespace {

base::Result<std::vector<std::string>> texts(sqlite::Connection& conn, std::string_view sql) {
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    std::vector<std::string> out;
    for (;;) {
        auto row = st->step();
        if (!row) return base::fail(row.error());
        if (!*row) return out;
        out.emplace_back(st->text(0));
    }
}

// Every id a row of the file still names, so none of them is given out again.
constexpr std::string_view kSeedCounter = R"(
DELETE FROM sqlite_sequence WHERE name IN ('tracks', 'tracks_kept');
INSERT INTO sqlite_sequence (name, seq) SELECT 'tracks', MAX(
    COALESCE((SELECT MAX(id) FROM tracks), 0),
    COALESCE((SELECT MAX(track_id) FROM listens), 0),
    COALESCE((SELECT MAX(track_id) FROM playlist_tracks), 0),
    COALESCE((SELECT MAX(track_id) FROM bookmarks), 0),
    COALESCE((SELECT MAX(track_id) FROM track_meta), 0));
)";

}  // namespace

base::Result<> keep_track_ids(sqlite::Transaction& tx) {
    sqlite::Connection& conn = tx.connection();
    auto create =
        texts(conn, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'tracks'");
    if (!create) return base::fail(create.error());
    if (create->size() != 1)
        return base::fail(sqlite::make_error(sqlite::ErrorKind::Sqlite, "no tracks table"));
    std::string body = create->front().substr(create->front().find('('));
    constexpr std::string_view kKey = "id INTEGER PRIMARY KEY";
    const auto key = body.find(kKey);
    if (key == std::string::npos)
        return base::fail(
            sqlite::make_error(sqlite::ErrorKind::Sqlite, "tracks has no integer id column"));
    if (body.find("AUTOINCREMENT") == std::string::npos) {
        body.insert(key + kKey.size(), " AUTOINCREMENT");
        // Indexes and triggers go with the dropped table; their own texts
        // make them again.
        auto attached = texts(conn,
                              "SELECT sql FROM sqlite_master WHERE tbl_name = 'tracks' AND type IN "
                              "('index', 'trigger') AND sql IS NOT NULL ORDER BY type, name");
        if (!attached) return base::fail(attached.error());
        // With foreign keys on, dropping `tracks` cascades into the tables
        // that refer to it: their rows are set aside and put back.
        auto children = texts(conn,
                              "SELECT DISTINCT m.name FROM sqlite_master m, "
                              "pragma_foreign_key_list(m.name) f WHERE m.type = 'table' AND "
                              "f.\"table\" = 'tracks' ORDER BY m.name");
        if (!children) return base::fail(children.error());
        if (auto r = conn.exec("CREATE TABLE tracks_kept " + body); !r) return r;
        if (auto r = conn.exec("INSERT INTO tracks_kept SELECT * FROM tracks"); !r) return r;
        for (const std::string& child : *children) {
            if (auto r = conn.exec("CREATE TEMP TABLE \"kept_" + child + "\" AS SELECT * FROM \"" +
                                   child + "\"");
                !r)
                return r;
        }
        // The triggers of other tables name `tracks` while it is briefly
        // gone; the legacy rename leaves every other schema text as it is.
        if (auto r = conn.exec("PRAGMA legacy_alter_table = ON"); !r) return r;
        auto swapped = conn.exec("DROP TABLE tracks; ALTER TABLE tracks_kept RENAME TO tracks;");
        if (auto r = conn.exec("PRAGMA legacy_alter_table = OFF"); !r) return r;
        if (!swapped) return swapped;
        for (const std::string& sql : *attached)
            if (auto r = conn.exec(sql); !r) return r;
        for (const std::string& child : *children) {
            if (auto r =
                    conn.exec("INSERT OR IGNORE INTO \"" + child + "\" SELECT * FROM temp.\"kept_" +
                              child + "\"; DROP TABLE temp.\"kept_" + child + "\";");
                !r)
                return r;
        }
    }
    return conn.exec(kSeedCounter);
}

}  // namespace zyv::library
