/*
 * Builds a library database as it stood at a chosen schema version and fills it with predictable
 * rows. Static tables record in which version each table, column, index and trigger appeared;
 * schema_at picks those valid for a version, create_schema turns them into SQL, and fill_rows
 * inserts rows into the same tables. Call create_schema on an empty database first, then fill_rows
 * on the same connection with the same version, because the rows depend on foreign keys being off.
 */
#include "library/support/schema_fixture.h"

#include <gtest/gtest.h>

#include "library/store/library_db.h"

namespace zyv::library::testing_support {
namespace {

// One column over a range of versions, with since included and before excluded. A column that
// moved or changed its declaration is listed once per range: the id of tracks has entries for 0 to
// 7, 8 to 27 and 28 onwards. The ranges of one name must not overlap, or CREATE TABLE would get
// the column twice.
struct Versioned {
    const char* name;
    const char* decl;
    int since;   // first version that has the column
    int before;  // first version that no longer has it in this position
};

// Stands for "still present", so it has to stay above every schema version in use.
constexpr int kNever = 1000;

// `tracks` before step 8 rebuilt it, then after (step 28 rebuilt it once
// more, with the same columns).
const Versioned kTracksOld[] = {
    {"id", "INTEGER PRIMARY KEY", 0, 8},
    {"source", "TEXT NOT NULL DEFAULT 'local'", 0, 8},
    {"path", "TEXT NOT NULL", 0, 8},
    {"title", "TEXT NOT NULL", 0, 8},
    {"artist", "TEXT NOT NULL", 0, 8},
    {"album_artist", "TEXT NOT NULL DEFAULT ''", 1, 8},
    {"album", "TEXT NOT NULL", 0, 8},
    {"genre", "TEXT NOT NULL", 0, 8},
    {"year", "INTEGER NOT NULL", 0, 8},
    {"disc_no", "INTEGER NOT NULL DEFAULT 0", 1, 8},
    {"track_no", "INTEGER NOT NULL", 0, 8},
    {"duration_ms", "INTEGER NOT NULL", 0, 8},
    {"codec", "TEXT NOT NULL DEFAULT ''", 1, 8},
    {"bitrate", "INTEGER NOT NULL DEFAULT 0", 1, 8},
    {"rating", "INTEGER NOT NULL DEFAULT 0", 1, 8},
    {"added", "INTEGER NOT NULL DEFAULT 0", 1, 8},
    {"size", "INTEGER NOT NULL", 0, 8},
    {"mtime", "INTEGER NOT NULL", 0, 8},
    {"sample_rate", "INTEGER NOT NULL DEFAULT 0", 4, 8},
    {"bit_depth", "INTEGER NOT NULL DEFAULT 0", 4, 8},
    {"rg_track_gain", "REAL", 5, 8},
    {"rg_track_peak", "REAL", 5, 8},
    {"rg_album_gain", "REAL", 5, 8},
    {"rg_album_peak", "REAL", 5, 8},
    {"rg_source", "INTEGER", 6, 8},
    {"id", "INTEGER PRIMARY KEY", 8, 28},
    {"id", "INTEGER PRIMARY KEY AUTOINCREMENT", 28, kNever},
    {"source", "TEXT NOT NULL DEFAULT 'local'", 8, kNever},
    {"path", "TEXT NOT NULL", 8, kNever},
    {"sub", "INTEGER NOT NULL DEFAULT 0", 8, kNever},
    {"title", "TEXT NOT NULL", 8, kNever},
    {"artist", "TEXT NOT NULL", 8, kNever},
    {"album_artist", "TEXT NOT NULL DEFAULT ''", 8, kNever},
    {"album", "TEXT NOT NULL", 8, kNever},
    {"genre", "TEXT NOT NULL", 8, kNever},
    {"year", "INTEGER NOT NULL", 8, kNever},
    {"disc_no", "INTEGER NOT NULL DEFAULT 0", 8, kNever},
    {"track_no", "INTEGER NOT NULL", 8, kNever},
    {"duration_ms", "INTEGER NOT NULL", 8, kNever},
    {"codec", "TEXT NOT NULL DEFAULT ''", 8, kNever},
    {"bitrate", "INTEGER NOT NULL DEFAULT 0", 8, kNever},
    {"sample_rate", "INTEGER NOT NULL DEFAULT 0", 8, kNever},
    {"bit_depth", "INTEGER NOT NULL DEFAULT 0", 8, kNever},
    {"rating", "INTEGER NOT NULL DEFAULT 0", 8, kNever},
    {"added", "INTEGER NOT NULL DEFAULT 0", 8, kNever},
    {"size", "INTEGER NOT NULL", 8, kNever},
    {"mtime", "INTEGER NOT NULL", 8, kNever},
    {"rg_track_gain", "REAL", 8, kNever},
    {"rg_track_peak", "REAL", 8, kNever},
    {"rg_album_gain", "REAL", 8, kNever},
    {"rg_album_peak", "REAL", 8, kNever},
    {"rg_source", "INTEGER", 8, kNever},
    {"bpm", "REAL", 11, kNever},
    {"bpm_source", "INTEGER", 11, kNever},
    {"title_sort", "TEXT NOT NULL DEFAULT ''", 12, kNever},
    {"artist_sort", "TEXT NOT NULL DEFAULT ''", 12, kNever},
    {"album_artist_sort", "TEXT NOT NULL DEFAULT ''", 12, kNever},
    {"album_sort", "TEXT NOT NULL DEFAULT ''", 12, kNever},
    {"remote_url", "TEXT NOT NULL DEFAULT ''", 19, kNever},
    {"remote_live", "INTEGER NOT NULL DEFAULT 0", 19, kNever},
    {"comment", "TEXT NOT NULL DEFAULT ''", 26, kNever},
};

// One table other than tracks. Its columns can be newer than the table itself: listens exists from
// version 0 but gains path at 2, origin at 20 and source at 22.
struct TableSpec {
    const char* name;
    int since;
    // The key columns, separated by commas, handed on through schema_at. No SQL is built from this
    // field, so it must be kept in step with the PRIMARY KEY in the column declaration or in the
    // tail.
    const char* key;
    // List order is the column order in CREATE TABLE.
    std::vector<Versioned> columns;
    const char* tail = "";     // table constraints, with their leading comma
    const char* options = "";  // after the closing parenthesis
};

// At version 0 this list gives listens, playlists and playlist_tracks; the others join as the
// version reaches their since value. A table with a key over several columns states it in the
// tail, since a column declaration can mark only a single column as the key.
std::vector<TableSpec> other_tables() {
    return {
        {"listens",
         0,
         "id",
         {{"id", "INTEGER PRIMARY KEY", 0, kNever},
          {"track_id", "INTEGER NOT NULL", 0, kNever},
          {"played_at", "INTEGER NOT NULL", 0, kNever},
          {"title", "TEXT NOT NULL", 0, kNever},
          {"artist", "TEXT NOT NULL", 0, kNever},
          {"album", "TEXT NOT NULL", 0, kNever},
          {"genre", "TEXT NOT NULL", 0, kNever},
          {"path", "TEXT NOT NULL DEFAULT ''", 2, kNever},
          {"origin", "TEXT NOT NULL DEFAULT ''", 20, kNever},
          {"source", "TEXT NOT NULL DEFAULT 'local'", 22, kNever}}},
        {"playlists",
         0,
         "id",
         {{"id", "INTEGER PRIMARY KEY", 0, kNever},
          {"name", "TEXT NOT NULL", 0, kNever},
          {"created", "INTEGER NOT NULL", 0, kNever},
          {"updated", "INTEGER NOT NULL", 0, kNever},
          {"favourite", "INTEGER NOT NULL DEFAULT 0", 1, kNever},
          {"kind", "INTEGER NOT NULL DEFAULT 0", 10, kNever},
          {"definition", "TEXT", 10, kNever}}},
        {"playlist_tracks",
         0,
         "id",
         {{"id", "INTEGER PRIMARY KEY", 0, kNever},
          {"playlist_id", "INTEGER NOT NULL", 0, kNever},
          {"track_id", "INTEGER NOT NULL", 0, kNever},
          {"position", "INTEGER NOT NULL", 0, kNever},
          {"title", "TEXT NOT NULL", 0, kNever},
          {"artist", "TEXT NOT NULL", 0, kNever},
          {"album", "TEXT NOT NULL", 0, kNever},
          {"path", "TEXT NOT NULL DEFAULT ''", 2, kNever},
          {"source", "TEXT NOT NULL DEFAULT 'local'", 21, kNever}}},
        {"genre_meta",
         3,
         "name",
         {{"name", "TEXT PRIMARY KEY", 3, kNever},
          {"fold_into", "TEXT NOT NULL DEFAULT ''", 3, kNever},
          {"display", "TEXT NOT NULL DEFAULT ''", 3, kNever},
          {"art", "TEXT NOT NULL DEFAULT ''", 3, kNever}}},
        {"embeddings",
         7,
         "track_id, model",
         {{"track_id", "INTEGER NOT NULL REFERENCES tracks(id) ON DELETE CASCADE", 7, kNever},
          {"model", "TEXT NOT NULL", 7, kNever},
          {"dim", "INTEGER NOT NULL", 7, kNever},
          {"vec", "BLOB NOT NULL", 7, kNever}},
         ", PRIMARY KEY (track_id, model)"},
        {"cue_tracks",
         9,
         "track_id",
         {{"track_id", "INTEGER PRIMARY KEY REFERENCES tracks(id) ON DELETE CASCADE", 9, kNever},
          {"cue_path", "TEXT NOT NULL", 9, kNever},
          {"start_ms", "INTEGER NOT NULL", 9, kNever},
          {"end_ms", "INTEGER", 9, kNever}}},
        {"artist_meta",
         15,
         "name",
         {{"name", "TEXT PRIMARY KEY", 15, kNever},
          {"sort_name", "TEXT NOT NULL", 15, kNever},
          {"source", "TEXT NOT NULL", 15, kNever},
          {"fetched", "INTEGER NOT NULL", 15, kNever}}},
        {"album_meta",
         16,
         "name",
         {{"name", "TEXT PRIMARY KEY", 16, kNever},
          {"sort_name", "TEXT NOT NULL", 16, kNever},
          {"source", "TEXT NOT NULL", 16, kNever},
          {"fetched", "INTEGER NOT NULL", 16, kNever}}},
        {"track_meta",
         17,
         "track_id",
         {{"track_id", "INTEGER PRIMARY KEY", 17, kNever},
          {"title_sort", "TEXT NOT NULL", 17, kNever},
          {"source", "TEXT NOT NULL", 17, kNever},
          {"fetched", "INTEGER NOT NULL", 17, kNever}}},
        {"bookmarks",
         18,
         "id",
         {{"id", "INTEGER PRIMARY KEY", 18, kNever},
          {"track_id", "INTEGER NOT NULL", 18, kNever},
          {"position_ms", "INTEGER NOT NULL", 18, kNever},
          {"name", "TEXT NOT NULL DEFAULT ''", 18, kNever},
          {"color", "TEXT NOT NULL DEFAULT ''", 18, kNever},
          {"created", "INTEGER NOT NULL", 18, kNever},
          {"path", "TEXT NOT NULL DEFAULT ''", 18, kNever}}},
        {"source_members",
         21,
         "source, collection, path",
         {{"source", "TEXT NOT NULL", 21, kNever},
          {"collection", "TEXT NOT NULL", 21, kNever},
          {"path", "TEXT NOT NULL", 21, kNever},
          {"position", "INTEGER NOT NULL", 21, kNever}},
         ", PRIMARY KEY (source, collection, path)"},
        {"source_saved",
         23,
         "source, path",
         {{"source", "TEXT NOT NULL", 23, kNever},
          {"path", "TEXT NOT NULL", 23, kNever},
          {"saved_at", "INTEGER NOT NULL", 23, kNever}},
         ", PRIMARY KEY (source, path)"},
        {"source_go_to",
         24,
         "source, path",
         {{"source", "TEXT NOT NULL", 24, kNever},
          {"path", "TEXT NOT NULL", 24, kNever},
          {"go_to", "TEXT NOT NULL", 24, kNever}},
         ", PRIMARY KEY (source, path)"},
        {"source_resync",
         24,
         "source, collection",
         {{"source", "TEXT NOT NULL", 24, kNever}, {"collection", "TEXT NOT NULL", 24, kNever}},
         ", PRIMARY KEY (source, collection)"},
        {"listen_names",
         27,
         "facet, name",
         {{"facet", "INTEGER NOT NULL", 27, kNever},
          {"name", "TEXT NOT NULL", 27, kNever},
          {"plays", "INTEGER NOT NULL", 27, kNever}},
         ", PRIMARY KEY (facet, name)",
         " WITHOUT ROWID"},
        {"listen_tracks",
         27,
         "track_id, artist, title",
         {{"track_id", "INTEGER NOT NULL", 27, kNever},
          {"artist", "TEXT NOT NULL", 27, kNever},
          {"title", "TEXT NOT NULL", 27, kNever},
          {"plays", "INTEGER NOT NULL", 27, kNever},
          {"last_at", "INTEGER NOT NULL", 27, kNever}},
         ", PRIMARY KEY (track_id, artist, title)",
         " WITHOUT ROWID"},
        {"listen_orphans", 27, "listen_id", {{"listen_id", "INTEGER PRIMARY KEY", 27, kNever}}},
    };
}

// There is no end version here, so an index listed once is created for all later versions too.
struct IndexSpec {
    const char* sql;
    int since;
};

// An index may only name columns that exist at its since version: listens_track_played needs
// nothing newer than version 0, while listens_imported relies on origin, which came at 20.
const IndexSpec kIndexes[] = {
    {"CREATE INDEX listens_track ON listens (track_id)", 0},
    {"CREATE INDEX listens_played ON listens (played_at)", 0},
    {"CREATE INDEX playlist_tracks_list ON playlist_tracks (playlist_id, position)", 1},
    {"CREATE INDEX embeddings_model ON embeddings (model)", 7},
    {"CREATE INDEX idx_tracks_tags ON tracks (title, artist, album)", 13},
    {"CREATE INDEX idx_tracks_rg_source ON tracks (rg_source)", 14},
    {"CREATE INDEX bookmarks_track ON bookmarks (track_id, position_ms)", 18},
    {"CREATE INDEX listens_track_played ON listens (track_id, played_at)", 20},
    {"CREATE INDEX source_members_path ON source_members (source, path)", 21},
    {"CREATE INDEX listen_tracks_rank ON listen_tracks (plays, last_at)", 27},
    {"CREATE INDEX listens_imported ON listens (origin) WHERE origin <> ''", 27},
};

// The triggers that keep the listen tallies, by table; their bodies are the
// store's, so a fixture only needs their names.
struct TriggerSpec {
    const char* name;
    const char* table;
    int since;
};

const TriggerSpec kTriggers[] = {
    {"listens_tally_insert", "listens", 27},  {"listens_tally_delete", "listens", 27},
    {"listens_tally_update", "listens", 27},  {"tracks_tally_insert", "tracks", 27},
    {"tracks_tally_delete", "tracks", 27},    {"tracks_tally_update", "tracks", 27},
    {"tracks_tally_update_id", "tracks", 27},
};

// Filters without sorting, so the result keeps the order of the list.
std::vector<FixtureColumn> columns_at(const std::vector<Versioned>& list, int version) {
    std::vector<FixtureColumn> out;
    for (const Versioned& c : list) {
        // At version 8 the old title entry (0 to 8) fails the second test and the new one (8
        // onwards) passes the first, so title appears once, in its new position.
        if (c.since <= version && version < c.before) out.push_back({c.name, c.decl});
    }
    return out;
}

// A failed ASSERT leaves only this helper. The failure is recorded, but the caller carries on with
// its next statement.
void exec_or_fail(sqlite::Connection& conn, const std::string& sql) {
    auto r = conn.exec(sql);
    ASSERT_TRUE(r) << r.error().message << "\n" << sql;
}

// A literal for column `col` of row `r` of `table`; rows point at tracks 1,
// 2 and the missing 99 where a table refers to tracks.
std::string literal(const std::string& table, const FixtureColumn& col, int r) {
    const std::string rs = std::to_string(r);
    if (table == "tracks") {
        // Indexed by row, so it needs an entry for each of the four rows that row_count gives
        // tracks.
        static const char* sources[] = {"local", "plugin:x", "radio", "local"};
        if (col.name == "id") return std::to_string(r + 1);
        if (col.name == "source") return std::string("'") + sources[r] + "'";
        if (col.name == "path") return r == 3 ? "'/m/a3.flac'" : "'/m/a" + rs + ".flac'";
        // Row 1 has no album artist, so the data holds both an empty and a filled case.
        if (col.name == "album_artist") return r == 1 ? "''" : "'AA" + rs + "'";
        if (col.name == "bpm_source") return std::to_string(r % 3);
    }
    // With three rows, a table refers to tracks 1 and 2 and to 99, which does not exist. In
    // embeddings that breaks a declared foreign key, so the insert works only with enforcement
    // off.
    static const int refs[] = {1, 2, 99};
    if (col.name == "track_id") {
        // Track 4 is the second sub-track that fill_rows adds from version 8 on; cue_tracks starts
        // at 9, so the track is there.
        if (table == "cue_tracks") return r == 0 ? "1" : "4";
        // Here track_id is the primary key, so the two rows take tracks 1 and 2.
        if (table == "track_meta") return std::to_string(r + 1);
        return std::to_string(refs[r % 3]);
    }
    if (table == "source_members") {
        if (col.name == "source") return "'plugin:x'";
        // Rows 0 and 2 share collection 'c1' and row 1 has an empty one. The key stays unique
        // because the path differs in each row.
        if (col.name == "collection") return r == 1 ? "''" : "'c1'";
    }
    if (table == "source_resync" && col.name == "source") return "'plugin:x'";
    // 'c1' also occurs in source_members, while 'c9' has no members there.
    if (table == "source_resync" && col.name == "collection") return r == 0 ? "'c1'" : "'c9'";
    if (table == "embeddings" && col.name == "model") return "'m'";
    // The rows share one playlist but differ in track id, which satisfies the unique rule that
    // version 0 puts on the pair.
    if (table == "playlist_tracks" && col.name == "playlist_id") return "1";
    // The value combines the row and the length of the column name, so a swapped column or row
    // tends to show: played_at in row 2 is 1000 + 20 + 9 = 1029. The test looks at how the
    // declaration starts, so "INTEGER PRIMARY KEY" lands here too and gets a different id per row.
    if (col.decl.rfind("INTEGER", 0) == 0) return std::to_string(1000 + 10 * r + col.name.size());
    if (col.decl.rfind("REAL", 0) == 0) return std::to_string(r) + ".25";
    // Row 1 gets three bytes and the other rows two, so blob lengths vary.
    if (col.decl.rfind("BLOB", 0) == 0) return "x'0102" + std::string(r % 2 ? "03" : "") + "'";
    // Text names its own origin, such as 'listens.title.0', which lets a failed comparison show
    // where a value came from.
    return "'" + table + "." + col.name + "." + rs + "'";
}

int row_count(const std::string& table) {
    // The fourth row is the second sub-track, which fill_rows leaves out before version 8.
    if (table == "tracks") return 4;
    if (table == "playlists" || table == "genre_meta" || table == "source_go_to") return 1;
    // Two is the limit for cue_tracks and source_resync: literal gives their rows 1 and 2 the same
    // key, so a third row would fail to insert.
    if (table == "cue_tracks" || table == "track_meta" || table == "source_resync" ||
        table == "bookmarks" || table == "source_saved" || table == "artist_meta" ||
        table == "album_meta")
        return 2;
    // A table not named above gets three rows, enough to reach the missing track 99.
    return 3;
}

}  // namespace

// Lists tracks first and then the other tables in their listed order. Only name, columns and key
// are passed on; constraints and options stay in the specs.
std::vector<FixtureTable> schema_at(int version) {
    std::vector<FixtureTable> out;
    out.push_back(
        {"tracks", columns_at({std::begin(kTracksOld), std::end(kTracksOld)}, version), "id"});
    for (const TableSpec& t : other_tables()) {
        if (t.since > version) continue;
        out.push_back({t.name, columns_at(t.columns, version), t.key});
    }
    return out;
}

// Expects a database without these tables, because the CREATE statements do not allow for existing
// ones.
void create_schema(sqlite::Connection& conn, int version) {
    exec_or_fail(conn, "PRAGMA foreign_keys=OFF");
    for (const FixtureTable& t : schema_at(version)) {
        std::string sql = "CREATE TABLE " + t.name + " (";
        // The comma goes before each column but the first, so the constraints appended below can
        // bring their own leading comma.
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            sql += (i ? ", " : "") + t.columns[i].name + " " + t.columns[i].decl;
        }
        // Constraints must follow the last column. Before version 8 there is no sub column to
        // include, so a path can occur once per source; later it can occur once per sub number.
        if (t.name == "tracks")
            sql += version < 8 ? ", UNIQUE (source, path)" : ", UNIQUE (source, path, sub)";
        // Only version 0 forbids the same track twice in a playlist.
        if (t.name == "playlist_tracks" && version == 0) sql += ", UNIQUE (playlist_id, track_id)";
        std::string options;
        // Looks the spec up again by name for the parts that schema_at leaves out. The tracks
        // table has no spec here, so it gets no tail or options.
        for (const TableSpec& spec : other_tables()) {
            if (spec.name == t.name) {
                sql += spec.tail;
                options = spec.options;
            }
        }
        // Options belong after the closing parenthesis: listen_names ends in "PRIMARY KEY (facet,
        // name)) WITHOUT ROWID".
        exec_or_fail(conn, sql + ")" + options);
    }
    // Runs after the table loop because an index needs its table to exist.
    for (const IndexSpec& ix : kIndexes) {
        if (ix.since <= version) exec_or_fail(conn, ix.sql);
    }
    for (const TriggerSpec& tr : kTriggers) {
        if (tr.since <= version)
            exec_or_fail(conn, std::string("CREATE TRIGGER ") + tr.name + " AFTER DELETE ON " +
                                   tr.table + " WHEN 0 BEGIN SELECT 1; END");
    }
    exec_or_fail(conn, "PRAGMA user_version = " + std::to_string(version));
}

// These indexes belong to no schema version, so create_schema does not make them. The list is
// built once and lives until the program ends, so callers may keep the reference.
const std::vector<std::string>& upkeep_indexes() {
    static const std::vector<std::string> list = {
        "CREATE INDEX embeddings_model_dim ON embeddings (model, dim, track_id)",
    };
    return list;
}

// The extra index is on embeddings, so it can be added only after the tables exist.
void create_current_schema(sqlite::Connection& conn) {
    create_schema(conn, kLibrarySchemaVersion);
    for (const std::string& sql : upkeep_indexes()) exec_or_fail(conn, sql);
}

// Returns the number of rows over all tables. Version 0 gives 3 tracks, 3 listens, 1 playlist and
// 3 playlist tracks, 10 in total; version 8 gives 4 tracks and adds 1 genre_meta and 3 embeddings
// rows, making 15.
int fill_rows(sqlite::Connection& conn, int version) {
    int total = 0;
    for (const FixtureTable& t : schema_at(version)) {
        for (int r = 0; r < row_count(t.name); ++r) {
            if (t.name == "tracks" && r == 3 && version < 8)
                continue;  // a second sub-track needs `sub`
            std::string names, values;
            for (const FixtureColumn& c : t.columns) {
                std::string v = literal(t.name, c, r);
                // The general integer rule would give row 0 a sub of 1003. Sub-tracks need small
                // numbers instead: 1 for the last row and 0 for the rest.
                if (t.name == "tracks" && c.name == "sub") v = r == 3 ? "1" : "0";
                // Row 3 shares source 'local' and this path with row 0, so only sub tells them
                // apart. That is the case the wider unique rule from version 8 permits.
                if (t.name == "tracks" && r == 3 && c.name == "path") v = "'/m/a0.flac'";
                // Names and values grow together, so the two lists stay aligned whatever columns
                // the version has.
                names += (names.empty() ? "" : ", ") + c.name;
                values += (values.empty() ? "" : ", ") + v;
            }
            exec_or_fail(conn,
                         "INSERT INTO " + t.name + " (" + names + ") VALUES (" + values + ")");
            ++total;
        }
    }
    return total;
}

// Reads the first column of the first row as text and reports problems in the returned string, so
// a comparison in a test shows them directly.
std::string scalar_text(sqlite::Connection& conn, const std::string& sql) {
    auto st = conn.prepare(sql);
    if (!st) return "<" + st.error().message + ">";
    auto row = st->step();
    // A failed step and an empty result both end here and look the same to the caller.
    if (!row || !*row) return "<no row>";
    // Copied into a string because the statement that supplies the text is destroyed on return.
    return std::string(st->text(0));
}

}  // namespace zyv::library::testing_support
