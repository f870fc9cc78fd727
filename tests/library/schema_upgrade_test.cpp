// Upgrades files of every earlier schema version, filled with rows in every
// table, and checks the final schema and that no row or value is lost.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "library/store/library_db.h"
#include "library/support/schema_fixture.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using namespace testing_support;
using Row = std::map<std::string, std::string>;  // column -> storage:text
using Rows = std::vector<Row>;

// Puts SQLite's storage class number before the text, so that the integer 1 ("1:1") and the text
// '1' ("3:1") compare as different and a change of type during migration is noticed.
std::string repr(const sqlite::Statement& st, int i) {
    return std::to_string(static_cast<int>(st.storage(i))) + ":" + st.value_text(i);
}
// NULL has storage class 5 and no text, which keeps it apart from the empty string, "3:".
const std::string kNull = "5:";
std::string int_repr(std::int64_t v) {
    return "1:" + std::to_string(v);
}
std::string text_repr(const std::string& v) {
    return "3:" + v;
}

// Rows come back in the order of the table's key, so the lists read before and after a migration
// can be paired by index. Cells are keyed by column name, so added or moved columns do not disturb
// the pairing.
Rows read_rows(sqlite::Connection& conn, const FixtureTable& t) {
    Rows out;
    auto st = conn.prepare("SELECT * FROM " + t.name + " ORDER BY " + t.key);
    EXPECT_TRUE(st) << t.name;
    if (!st) return out;
    while (*st->step()) {
        Row row;
        for (int i = 0; i < st->column_count(); ++i)
            row[std::string(st->column_name(i))] = repr(*st, i);
        out.push_back(std::move(row));
    }
    return out;
}

using ColumnInfo = std::tuple<std::string, std::string, std::int64_t, std::string, std::int64_t>;

// Defaults are returned as SQL source text, quotes included. "<null>" marks a column that declares
// none, which default_repr relies on. "notnull" is quoted because it is also an SQLite keyword.
std::vector<ColumnInfo> table_info(sqlite::Connection& conn, const std::string& table) {
    std::vector<ColumnInfo> out;
    auto st =
        conn.prepare("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
    EXPECT_TRUE(st->bind(1, table));
    while (*st->step()) {
        out.emplace_back(std::string(st->text(0)), std::string(st->text(1)), *st->integer(2),
                         st->is_null(3) ? "<null>" : std::string(st->text(3)), *st->integer(4));
    }
    return out;
}

// Holds type, name and table only, in a set, so creation order doesn't matter. Differences in
// columns are left to table_info and index_columns.
std::set<std::string> schema_objects(sqlite::Connection& conn) {
    std::set<std::string> out;
    auto st = conn.prepare("SELECT type || ' ' || name || ' on ' || tbl_name FROM sqlite_master");
    while (*st->step()) out.insert(std::string(st->text(0)));
    return out;
}

// The columns of index `name`, in key order, comma separated.
std::string index_columns(sqlite::Connection& conn, const std::string& name) {
    auto st = conn.prepare(
        "SELECT group_concat(name, ',') FROM "
        "(SELECT name FROM pragma_index_info(?1) ORDER BY seqno)");
    EXPECT_TRUE(st && st->bind(1, name));
    // group_concat over no rows still returns one row, holding NULL, so an index that does not
    // exist ends up as "" here.
    if (!st || !*st->step() || st->is_null(0)) return "";
    return std::string(st->text(0));
}

// Builds a second database straight from the fixture's current schema and compares the two: first
// the object names, then the key columns of the upkeep indexes, then each table's columns. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void expect_final_schema(sqlite::Connection& conn) {
    TempDir ref_dir;
    auto ref = sqlite::Connection::open(ref_dir / "ref.db", {.wal = false, .foreign_keys = false});
    ASSERT_TRUE(ref);
    create_current_schema(*ref);
    EXPECT_EQ(schema_objects(conn), schema_objects(*ref));
    for (const std::string& sql : upkeep_indexes()) {
        // The prefix is 13 characters long and the name runs to the next space: "CREATE INDEX idx
        // ON t" has that space at 16, which gives substr(13, 3), "idx". A statement with IF NOT
        // EXISTS would give "IF" instead.
        const std::string name = sql.substr(13, sql.find(' ', 13) - 13);  // after "CREATE INDEX "
        EXPECT_EQ(index_columns(conn, name), index_columns(*ref, name)) << name;
    }
    for (const FixtureTable& t : schema_at(kLibrarySchemaVersion)) {
        EXPECT_EQ(table_info(conn, t.name), table_info(*ref, t.name)) << t.name;
    }
}

// The value a column added after the fixture's version must hold: its
// declared default (NULL when it has none).
std::string default_repr(const std::string& dflt) {
    if (dflt == "<null>") return kNull;
    // A quoted default loses its outer quotes: 'local' is 7 characters long and becomes "3:local".
    if (dflt.size() >= 2 && dflt.front() == '\'') return text_repr(dflt.substr(1, dflt.size() - 2));
    // Other defaults are read as integers. stoll throws on something like CURRENT_TIMESTAMP, so a
    // new kind of default needs its own branch.
    return int_repr(std::stoll(dflt));
}

TEST(SchemaUpgrade, NewFileGetsExactlyTheFinalSchema) {
    TempDir dir;
    auto conn = open_library_connection(dir / "library.db");
    ASSERT_TRUE(conn);
    ASSERT_TRUE(migrate_library_db(*conn));
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), kLibrarySchemaVersion);
    expect_final_schema(*conn);
    // A second run has nothing to do.
    ASSERT_TRUE(migrate_library_db(*conn));
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), kLibrarySchemaVersion);
}

// The parameter is the schema version the fixture file is created with.
class UpgradeFrom : public testing::TestWithParam<int> {};

// Snapshots the tables, migrates, then works out the expected value of each cell from the old row
// and compares. A migration step that deliberately changes existing data needs its own exception
// in the loop below.
TEST_P(UpgradeFrom, KeepsEveryRowAndChangesOnlyWhatStepsSay) {
    const int version = GetParam();
    TempDir dir;
    const auto path = dir / "library.db";
    {
        // With foreign keys off, rows can be inserted in any order and may name tracks that don't
        // exist. The enclosing block closes this connection before the file is opened the way the
        // library does it.
        auto fixture = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        ASSERT_TRUE(fixture);
        create_schema(*fixture, version);
        fill_rows(*fixture, version);
    }
    // Taken before the migration and in whole seconds, so a time stamped during the migration
    // cannot be smaller.
    const auto started = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    auto conn = open_library_connection(path);
    ASSERT_TRUE(conn);
    std::map<std::string, Rows> before;
    // Has to happen before migrate_library_db, as this is the only record of the old values.
    for (const FixtureTable& t : schema_at(version)) before[t.name] = read_rows(*conn, t);

    auto migrated = migrate_library_db(*conn);
    ASSERT_TRUE(migrated) << migrated.error().message;
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), kLibrarySchemaVersion);
    expect_final_schema(*conn);
    EXPECT_EQ(scalar_text(*conn, "PRAGMA integrity_check"), "ok");

    std::map<std::string, Row> tracks_by_id;
    // Keys are in repr form, such as "1:4", the same form a track_id cell has, so lookups need no
    // conversion.
    for (const Row& t : before["tracks"]) tracks_by_id[t.at("id")] = t;
    auto track_col = [&](const std::string& id,
                         const std::string& col) -> std::optional<std::string> {
        auto it = tracks_by_id.find(id);
        // Some listens and playlist entries name a track that does not exist; they get nullopt,
        // and the rules below choose a fallback.
        if (it == tracks_by_id.end()) return std::nullopt;
        return it->second.at(col);
    };
    // The "3:" belongs to repr, not to the stored value: the source 'plugin:x' reads "3:plugin:x".
    auto is_plugin = [](const std::string& source) { return source.rfind("3:plugin:", 0) == 0; };

    for (const FixtureTable& table : schema_at(kLibrarySchemaVersion)) {
        const Rows after = read_rows(*conn, table);
        const auto found = before.find(table.name);
        if (found == before.end()) {
            // Tables newer than the fixture start empty, except the resync list
            // that step 24 derives from existing memberships and the listen
            // tallies of step 27 (their figures are checked in the tallies test).
            if (table.name.rfind("listen_", 0) == 0) continue;
            std::size_t expected = 0;
            if (table.name == "source_resync" && version >= 21) expected = 1;  // ('plugin:x', 'c1')
            EXPECT_EQ(after.size(), expected) << table.name;
            continue;
        }
        const Rows& old_rows = found->second;
        // Stops here on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(after.size(), old_rows.size()) << table.name << " lost or gained rows";
        const auto info = table_info(*conn, table.name);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const Row& old = old_rows[i];
            const Row& now = after[i];
            // The columns come from the migrated table, so added ones are checked too.
            for (const auto& [name, type, notnull, dflt, pk] : info) {
                (void)type, (void)notnull, (void)pk;
                const bool existed = old.count(name) != 0;
                // The basic rule: an existing column keeps its value and an added one holds its
                // default. The conditions that follow override this where a step rewrites data.
                std::string expected = existed ? old.at(name) : default_repr(dflt);
                const std::string where = table.name + "[" + std::to_string(i) + "]." + name;
                if (table.name == "tracks") {
                    // A rescan step was pending (the last one is step 26).
                    if (name == "mtime" && version < 26) expected = int_repr(0);
                    // Only plugin tracks whose album artist is absent or empty take over the
                    // artist. The source is read from the new row, since the old one may lack that
                    // column.
                    if (name == "album_artist" && version < 25 && is_plugin(now.at("source")) &&
                        (!existed || old.at(name) == text_repr("")))
                        expected = now.at("artist");
                    if (name == "added" && !existed) {
                        // The exact time can't be predicted, so only a lower bound is checked;
                        // substr(2) cuts off the "1:".
                        EXPECT_GE(std::stoll(now.at(name).substr(2)), started) << where;
                        continue;
                    }
                }
                if (table.name == "listens" || table.name == "playlist_tracks") {
                    const std::string track = old.at("track_id");
                    const auto src = track_col(track, "source");
                    const auto tpath = track_col(track, "path");
                    // An added path is copied from the track only if that track is local. Entries
                    // of other sources, or of a missing track, get an empty text.
                    if (name == "path" && !existed)
                        expected = src && *src == text_repr("local") ? *tpath : text_repr("");
                    // An entry whose track is missing counts as local.
                    if (name == "source" && !existed) expected = src ? *src : text_repr("local");
                    // Must come after the path rule above, because it overrides it: before version
                    // 22, a plugin track's listen ends up with the track's path even where that
                    // rule gave "". A playlist entry for the same track keeps "".
                    if (table.name == "listens" && name == "path" && version < 22 && src &&
                        *src != text_repr("local"))
                        expected = *tpath;
                }
                EXPECT_EQ(now.at(name), expected) << where << " from version " << version;
            }
        }
    }
}

// Range leaves out its upper end, so the current version is not among these; the next test covers
// it.
INSTANTIATE_TEST_SUITE_P(EveryEarlierVersion, UpgradeFrom,
                         testing::Range(0, kLibrarySchemaVersion));

// A file already at the current version, written before the vector table had
// its filter index: migrating adds the index and changes nothing else.
TEST(SchemaUpgrade, ACurrentFileGetsTheIndexesItLacks) {
    TempDir dir;
    const auto path = dir / "library.db";
    {
        auto fixture = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        ASSERT_TRUE(fixture);
        create_schema(*fixture, kLibrarySchemaVersion);
        fill_rows(*fixture, kLibrarySchemaVersion);
    }
    auto conn = open_library_connection(path);
    ASSERT_TRUE(conn);
    // Without this precondition the test could pass with a migration that adds nothing.
    ASSERT_EQ(index_columns(*conn, "embeddings_model_dim"), "");
    std::map<std::string, Rows> before;
    for (const FixtureTable& t : schema_at(kLibrarySchemaVersion))
        before[t.name] = read_rows(*conn, t);

    auto migrated = migrate_library_db(*conn);
    ASSERT_TRUE(migrated) << migrated.error().message;
    // The version is the same as before, so the index can't depend on a version step being run.
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), kLibrarySchemaVersion);
    EXPECT_EQ(index_columns(*conn, "embeddings_model_dim"), "model,dim,track_id");
    expect_final_schema(*conn);
    EXPECT_EQ(scalar_text(*conn, "PRAGMA integrity_check"), "ok");
    for (const FixtureTable& t : schema_at(kLibrarySchemaVersion))
        EXPECT_EQ(read_rows(*conn, t), before[t.name]) << t.name;
    // Opening it again finds nothing left to do.
    ASSERT_TRUE(migrate_library_db(*conn));
    expect_final_schema(*conn);
}

// An upgraded file hands out no id that a row still names: the fixture's
// listens and playlist entries name the missing track 99, and its track 4
// is deleted before the next file is added.
TEST(SchemaUpgrade, NoIdStillNamedIsGivenToANewTrack) {
    TempDir dir;
    const auto path = dir / "library.db";
    {
        auto fixture = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        ASSERT_TRUE(fixture);
        create_schema(*fixture, 27);  // the version before ids were kept
        fill_rows(*fixture, 27);
    }
    auto conn = open_library_connection(path);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(migrate_library_db(*conn));
    // The placeholder gives each insert its own path. The string is not a compile-time constant
    // here, hence fmt::runtime.
    const char* add =
        "INSERT INTO tracks (path, title, artist, album, genre, year, track_no, duration_ms, "
        "size, mtime) VALUES ('/new{}.flac', 't', 'a', 'b', 'g', 2000, 1, 1000, 1, 1)";
    ASSERT_TRUE(conn->exec(fmt::format(fmt::runtime(add), 1)));
    // One above 99, the highest id that any row names, although no track 99 exists.
    EXPECT_EQ(conn->last_insert_rowid(), 100);
    // Also removes the track just added, so the highest id left in the table is at most 3.
    ASSERT_TRUE(conn->exec("DELETE FROM tracks WHERE id >= 4"));
    ASSERT_TRUE(conn->exec(fmt::format(fmt::runtime(add), 2)));
    // An ordinary SQLite rowid would restart just above the highest remaining id and hand out 4 at
    // most. Getting 101 shows that used ids are remembered after deletion.
    EXPECT_EQ(conn->last_insert_rowid(), 101);
}

TEST(SchemaUpgrade, DeletingATrackCascadesOnlyToVectorsAndCueRanges) {
    TempDir dir;
    auto conn = open_library_connection(dir / "library.db");
    ASSERT_TRUE(conn);
    ASSERT_TRUE(migrate_library_db(*conn));
    // Gives each table checked below one row naming track 1, then deletes that track in the same
    // script. SQLite cascades only on connections with foreign keys switched on, so this also
    // depends on open_library_connection doing that.
    ASSERT_TRUE(conn->exec(R"(
INSERT INTO tracks (id, path, title, artist, album, genre, year, track_no, duration_ms, size, mtime)
    VALUES (1, '/a.flac', 't', 'a', 'b', 'g', 2000, 1, 1000, 1, 1);
INSERT INTO embeddings VALUES (1, 'm', 2, x'00');
INSERT INTO cue_tracks VALUES (1, '/a.cue', 0, NULL);
INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES (1, 5, 't', 'a', 'b', 'g');
INSERT INTO playlists (id, name, created, updated) VALUES (1, 'p', 0, 0);
INSERT INTO playlist_tracks (playlist_id, track_id, position, title, artist, album) VALUES (1, 1, 0, 't', 'a', 'b');
INSERT INTO bookmarks (track_id, position_ms, created) VALUES (1, 10, 0);
INSERT INTO track_meta VALUES (1, 's', 'user', 0);
DELETE FROM tracks WHERE id = 1;
)"));
    // With one row per table, 0 means the delete reached it and 1 means the row outlived its
    // track.
    const std::pair<const char*, int> expected[] = {
        {"embeddings", 0},      {"cue_tracks", 0}, {"listens", 1},
        {"playlist_tracks", 1}, {"bookmarks", 1},  {"track_meta", 1},
    };
    for (const auto& [table, count] : expected) {
        EXPECT_EQ(*conn->query_int(std::string("SELECT COUNT(*) FROM ") + table), count) << table;
    }
}

}  // namespace
}  // namespace zyv::library
