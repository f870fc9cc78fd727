#include "library/listens/listen_tallies.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

constexpr std::array<const char*, 3> kFacetColumns = {"artist", "album", "genre"};

// The name a listen counts under for one facet: the track's value while its
// row exists, else the listen's own copy. `row` is NEW or OLD.
std::string resolved(const char* column, const char* row) {
    return fmt::format("COALESCE((SELECT {0} FROM tracks WHERE id = {1}.track_id), {1}.{0})",
                       column, row);
}

// Whether the listen's track is a station (its plays group by the song).
std::string live(const char* row) {
    return fmt::format("COALESCE((SELECT remote_live FROM tracks WHERE id = {}.track_id), 0)", row);
}

// One listen `row` added to, or taken from, every tally.
std::string listen_added(const char* row) {
    std::string sql;
    for (std::size_t f = 0; f < kFacetColumns.size(); ++f)
        sql += fmt::format(
            "INSERT INTO listen_names (facet, name, plays) SELECT {0}, v, 1 FROM (SELECT {1} AS v) "
            "WHERE v <> '' ON CONFLICT (facet, name) DO UPDATE SET plays = plays + 1;\n",
            f, resolved(kFacetColumns[f], row));
    sql += fmt::format(
        "INSERT INTO listen_tracks (track_id, artist, title, plays, last_at) "
        "SELECT {0}.track_id, CASE WHEN live THEN {0}.artist ELSE '' END, "
        "CASE WHEN live THEN {0}.title ELSE '' END, 1, {0}.played_at FROM (SELECT {1} AS live) "
        "WHERE true ON CONFLICT (track_id, artist, title) DO UPDATE SET plays = plays + 1, "
        "last_at = MAX(last_at, excluded.last_at);\n",
        row, live(row));
    sql += fmt::format(
        "INSERT INTO listen_orphans (listen_id) SELECT {0}.id "
        "WHERE NOT EXISTS (SELECT 1 FROM tracks WHERE id = {0}.track_id);\n",
        row);
    return sql;
}

std::string listen_taken(const char* row) {
    std::string sql;
    for (std::size_t f = 0; f < kFacetColumns.size(); ++f) {
        const std::string name = resolved(kFacetColumns[f], row);
        sql += fmt::format(
            "UPDATE listen_names SET plays = plays - 1 WHERE facet = {0} AND name = {1};\n"
            "DELETE FROM listen_names WHERE facet = {0} AND name = {1} AND plays <= 0;\n",
            f, name);
    }
    // The group's latest listen is looked for again only when the one taken
    // could have been it.
    sql += fmt::format(
        "UPDATE listen_tracks SET plays = plays - 1, last_at = CASE WHEN {0}.played_at < last_at "
        "THEN last_at ELSE COALESCE((SELECT MAX(l.played_at) FROM listens l, (SELECT {1} AS live) "
        "WHERE l.track_id = {0}.track_id AND CASE WHEN live THEN l.artist ELSE '' END = "
        "listen_tracks.artist AND CASE WHEN live THEN l.title ELSE '' END = listen_tracks.title), "
        "0) END WHERE track_id = {0}.track_id AND artist = (SELECT CASE WHEN {1} THEN {0}.artist "
        "ELSE '' END) AND title = (SELECT CASE WHEN {1} THEN {0}.title ELSE '' END);\n"
        "DELETE FROM listen_tracks WHERE track_id = {0}.track_id AND plays <= 0;\n"
        "DELETE FROM listen_orphans WHERE listen_id = {0}.id;\n",
        row, live(row));
    return sql;
}

// Every listen of track `id` moves from the names of its old state to those
// of its new one. A side is the row (OLD or NEW) or none, when the track row
// does not exist on that side and the listens' own copies count.
std::string track_moved(const char* id, const char* before, const char* after) {
    std::string sql;
    auto count = fmt::format("(SELECT COUNT(*) FROM listens WHERE track_id = {})", id);
    for (std::size_t f = 0; f < kFacetColumns.size(); ++f) {
        const char* c = kFacetColumns[f];
        if (before) {
            sql += fmt::format(
                "UPDATE listen_names SET plays = plays - {2} WHERE facet = {0} AND name = "
                "{1}.{3};\n"
                "DELETE FROM listen_names WHERE facet = {0} AND name = {1}.{3} AND plays <= 0;\n",
                f, before, count, c);
        } else {
            sql += fmt::format(
                "UPDATE listen_names SET plays = plays - c.n FROM (SELECT {2} AS v, COUNT(*) AS n "
                "FROM listens WHERE track_id = {1} GROUP BY {2}) AS c WHERE listen_names.facet = "
                "{0} AND listen_names.name = c.v;\n"
                "DELETE FROM listen_names WHERE facet = {0} AND plays <= 0 AND name IN (SELECT {2} "
                "FROM listens WHERE track_id = {1});\n",
                f, id, c);
        }
        if (after) {
            sql += fmt::format(
                "INSERT INTO listen_names (facet, name, plays) SELECT {0}, {1}.{3}, {2} "
                "WHERE {1}.{3} <> '' ON CONFLICT (facet, name) DO UPDATE SET plays = plays + "
                "excluded.plays;\n",
                f, after, count, c);
        } else {
            sql += fmt::format(
                "INSERT INTO listen_names (facet, name, plays) SELECT {0}, {2}, COUNT(*) FROM "
                "listens WHERE track_id = {1} AND {2} <> '' GROUP BY {2} ON CONFLICT (facet, name) "
                "DO UPDATE SET plays = plays + excluded.plays;\n",
                f, id, c);
        }
    }
    return sql;
}

// Track `id`'s groups made again for its station flag `flag` (an
// expression).
std::string track_regrouped(const char* id, const std::string& flag) {
    return fmt::format(
        "DELETE FROM listen_tracks WHERE track_id = {0};\n"
        "INSERT INTO listen_tracks (track_id, artist, title, plays, last_at) SELECT {0}, "
        "CASE WHEN {1} THEN artist ELSE '' END AS a, CASE WHEN {1} THEN title ELSE '' END AS b, "
        "COUNT(*), MAX(played_at) FROM listens WHERE track_id = {0} GROUP BY a, b;\n",
        id, flag);
}

constexpr std::string_view kTables = R"(
CREATE TABLE listen_names (
    facet INTEGER NOT NULL,
    name TEXT NOT NULL,
    plays INTEGER NOT NULL,
    PRIMARY KEY (facet, name)
) WITHOUT ROWID;
CREATE TABLE listen_tracks (
    track_id INTEGER NOT NULL,
    artist TEXT NOT NULL,
    title TEXT NOT NULL,
    plays INTEGER NOT NULL,
    last_at INTEGER NOT NULL,
    PRIMARY KEY (track_id, artist, title)
) WITHOUT ROWID;
CREATE TABLE listen_orphans (listen_id INTEGER PRIMARY KEY);
)";

// The tallies of the listens already stored, grouped as the lists group.
// Listens are first counted per track over the (track_id, played_at) index,
// so each track row is read once and in id order: joining every listen to
// its track instead reads the tracks table at random, several times over.
constexpr std::string_view kFill = R"(
DROP TABLE IF EXISTS temp.listen_fill;
CREATE TEMP TABLE listen_fill AS
    SELECT c.track_id AS track_id, c.n AS n, c.last_at AS last_at, t.id IS NOT NULL AS linked,
           COALESCE(t.remote_live, 0) AS live, t.artist AS artist, t.album AS album,
           t.genre AS genre
    FROM (SELECT track_id, COUNT(*) AS n, MAX(played_at) AS last_at FROM listens
          GROUP BY track_id) c
    LEFT JOIN tracks t ON t.id = c.track_id;
INSERT INTO listen_orphans (listen_id)
    SELECT l.id FROM temp.listen_fill f JOIN listens l ON l.track_id = f.track_id
    WHERE NOT f.linked;
INSERT INTO listen_names (facet, name, plays)
    SELECT 0, v, SUM(n) FROM (SELECT artist AS v, n FROM temp.listen_fill WHERE linked
        UNION ALL SELECT l.artist, 1 FROM listen_orphans o CROSS JOIN listens l ON l.id = o.listen_id)
    WHERE v <> '' GROUP BY v;
INSERT INTO listen_names (facet, name, plays)
    SELECT 1, v, SUM(n) FROM (SELECT album AS v, n FROM temp.listen_fill WHERE linked
        UNION ALL SELECT l.album, 1 FROM listen_orphans o CROSS JOIN listens l ON l.id = o.listen_id)
    WHERE v <> '' GROUP BY v;
INSERT INTO listen_names (facet, name, plays)
    SELECT 2, v, SUM(n) FROM (SELECT genre AS v, n FROM temp.listen_fill WHERE linked
        UNION ALL SELECT l.genre, 1 FROM listen_orphans o CROSS JOIN listens l ON l.id = o.listen_id)
    WHERE v <> '' GROUP BY v;
INSERT INTO listen_tracks (track_id, artist, title, plays, last_at)
    SELECT track_id, '', '', n, last_at FROM temp.listen_fill WHERE NOT live ORDER BY track_id;
INSERT INTO listen_tracks (track_id, artist, title, plays, last_at)
    SELECT l.track_id, l.artist, l.title, COUNT(*), MAX(l.played_at)
    FROM temp.listen_fill f JOIN listens l ON l.track_id = f.track_id WHERE f.live
    GROUP BY l.track_id, l.artist, l.title;
DROP TABLE temp.listen_fill;
)";

// Built after the fill: an index filled row by row costs several times one
// built from the finished table.
constexpr std::string_view kTallyIndexes = R"(
CREATE INDEX listen_tracks_rank ON listen_tracks (plays, last_at);
)";

constexpr std::string_view kDropTallies = R"(
DROP TRIGGER IF EXISTS listens_tally_insert;
DROP TRIGGER IF EXISTS listens_tally_delete;
DROP TRIGGER IF EXISTS listens_tally_update;
DROP TRIGGER IF EXISTS tracks_tally_insert;
DROP TRIGGER IF EXISTS tracks_tally_delete;
DROP TRIGGER IF EXISTS tracks_tally_update;
DROP TRIGGER IF EXISTS tracks_tally_update_id;
DROP TABLE IF EXISTS listen_names;
DROP TABLE IF EXISTS listen_tracks;
DROP TABLE IF EXISTS listen_orphans;
)";

std::string triggers() {
    std::string sql;
    sql += "CREATE TRIGGER listens_tally_insert AFTER INSERT ON listens BEGIN\n" +
           listen_added("NEW") + "END;\n";
    sql += "CREATE TRIGGER listens_tally_delete AFTER DELETE ON listens BEGIN\n" +
           listen_taken("OLD") + "END;\n";
    sql +=
        "CREATE TRIGGER listens_tally_update AFTER UPDATE OF track_id, played_at, title, artist, "
        "album, genre ON listens BEGIN\n" +
        listen_taken("OLD") + listen_added("NEW") + "END;\n";
    const std::string has_listens_new = "EXISTS (SELECT 1 FROM listens WHERE track_id = NEW.id)";
    const std::string has_listens_old = "EXISTS (SELECT 1 FROM listens WHERE track_id = OLD.id)";
    // One trigger per kind of write: each costs every row written a call of
    // its own, the scan's inserts included.
    sql += "CREATE TRIGGER tracks_tally_insert AFTER INSERT ON tracks WHEN " + has_listens_new +
           " BEGIN\n" + track_moved("NEW.id", nullptr, "NEW") +
           "DELETE FROM listen_orphans WHERE listen_id IN (SELECT id FROM listens WHERE track_id "
           "= NEW.id);\n" +
           track_regrouped("NEW.id", "NEW.remote_live") + "END;\n";
    sql += "CREATE TRIGGER tracks_tally_delete AFTER DELETE ON tracks WHEN " + has_listens_old +
           " BEGIN\n" + track_moved("OLD.id", "OLD", nullptr) +
           "INSERT OR IGNORE INTO listen_orphans (listen_id) SELECT id FROM listens WHERE "
           "track_id = OLD.id;\n" +
           track_regrouped("OLD.id", "0") + "END;\n";
    // A track's id changing is its row leaving one id and arriving at another.
    // Names moved alike and groups made alike give back what was there, so
    // one trigger serves a change of names, of the station flag or both.
    sql +=
        "CREATE TRIGGER tracks_tally_update AFTER UPDATE OF artist, album, genre, remote_live ON "
        "tracks WHEN OLD.id = NEW.id AND (OLD.artist IS NOT NEW.artist OR OLD.album IS NOT "
        "NEW.album OR OLD.genre IS NOT NEW.genre OR (OLD.remote_live <> 0) IS NOT "
        "(NEW.remote_live <> 0)) AND " +
        has_listens_new + " BEGIN\n" + track_moved("NEW.id", "OLD", "NEW") +
        track_regrouped("NEW.id", "NEW.remote_live") + "END;\n";
    sql +=
        "CREATE TRIGGER tracks_tally_update_id AFTER UPDATE OF id ON tracks WHEN OLD.id <> "
        "NEW.id BEGIN\n" +
        track_moved("OLD.id", "OLD", nullptr) +
        "INSERT OR IGNORE INTO listen_orphans (listen_id) SELECT id FROM listens WHERE "
        "track_id = OLD.id;\n" +
        track_regrouped("OLD.id", "0") + track_moved("NEW.id", nullptr, "NEW") +
        "DELETE FROM listen_orphans WHERE listen_id IN (SELECT id FROM listens WHERE track_id "
        "= NEW.id);\n" +
        track_regrouped("NEW.id", "NEW.remote_live") + "END;\n";
    return sql;
}

// The tallies made and filled from the listens stored, and their triggers.
base::Result<> make_tallies(sqlite::Connection& conn) {
    ZYV_TRY(conn.exec(kTables));
    ZYV_TRY(conn.exec(kFill));
    ZYV_TRY(conn.exec(kTallyIndexes));
    return conn.exec(triggers());
}

}  // namespace

base::Result<> create_listen_tallies(sqlite::Transaction& tx) {
    ZYV_TRY(make_tallies(tx.connection()));
    return tx.connection().exec(
        "CREATE INDEX listens_imported ON listens (origin) WHERE origin <> '';");
}

base::Result<> write_listens_in_bulk(sqlite::Connection& conn, std::uint64_t rows,
                                     const std::function<base::Result<>()>& write) {
    // Ids only grow, so the largest bounds how many listens are held.
    auto held = conn.query_int("SELECT COALESCE(MAX(id), 0) FROM listens");
    if (!held) return base::fail(held.error());
    // A listen written under the triggers costs about what counting 32 held
    // listens afresh costs: its upserts land all over the tallies and spill
    // the page cache.
    constexpr std::uint64_t kRowCost = 32;
    if (rows < std::uint64_t(std::max<std::int64_t>(*held, 0)) / kRowCost) return write();
    ZYV_TRY(conn.exec(kDropTallies));
    ZYV_TRY(write());
    return make_tallies(conn);
}

base::Result<std::int64_t> delete_listens(sqlite::Connection& conn, bool only_imported) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    auto rows = conn.query_int(only_imported ? "SELECT COUNT(*) FROM listens WHERE origin <> ''"
                                             : "SELECT COUNT(*) FROM listens");
    if (!rows) return base::fail(rows.error());
    std::int64_t deleted = 0;
    ZYV_TRY(write_listens_in_bulk(conn, std::uint64_t(*rows), [&]() -> base::Result<> {
        ZYV_TRY(conn.exec(only_imported ? "DELETE FROM listens WHERE origin <> ''"
                                        : "DELETE FROM listens"));
        deleted = conn.changes();
        return {};
    }));
    ZYV_TRY(tx->commit());
    return deleted;
}

namespace {

// What a kept name shows besides its count, as the grouping query takes it:
// the greatest path of its local tracks, else the greatest path its listens
// stored, and for albums the greatest album artist of its listens (the
// listen's own artist where the track is gone or names none).
struct NameLook {
    std::optional<std::string> local_path, listen_path, detail;
};

void raise(std::optional<std::string>& to, std::string_view v) {
    if (!to || *to < v) to = std::string(v);
}

std::string placeholders(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += i == 0 ? "?" : ", ?";
    return s;
}

base::Result<std::map<std::string, NameLook>> looks_of(sqlite::Connection& conn, TopListKind facet,
                                                       const std::vector<std::string>& names) {
    std::map<std::string, NameLook> looks;
    if (names.empty()) return looks;
    const char* c = kFacetColumns[static_cast<std::size_t>(facet)];
    const std::string in = placeholders(names.size());
    // Tracks of those names that have a listen: one pass over the tracks.
    auto linked = conn.prepare(fmt::format(
        "SELECT t.{0}, MAX(CASE WHEN t.source = 'local' THEN t.path END), "
        "MAX(COALESCE(NULLIF(t.album_artist, ''), (SELECT MAX(l.artist) FROM listens l WHERE "
        "l.track_id = t.id))), MAX(CASE WHEN t.source <> 'local' THEN (SELECT MAX(l.path) FROM "
        "listens l WHERE l.track_id = t.id) END) FROM tracks t WHERE t.{0} IN ({1}) AND EXISTS "
        "(SELECT 1 FROM listens l WHERE l.track_id = t.id) GROUP BY t.{0}",
        c, in));
    if (!linked) return base::fail(linked.error());
    // Listens whose track is gone count under their own copies.
    auto orphans = conn.prepare(fmt::format(
        "SELECT l.{0}, MAX(l.path), MAX(l.artist) FROM listen_orphans o CROSS JOIN listens l ON "
        "l.id = o.listen_id WHERE l.{0} IN ({1}) GROUP BY l.{0}",
        c, in));
    if (!orphans) return base::fail(orphans.error());
    for (auto* st : {&*linked, &*orphans})
        for (std::size_t i = 0; i < names.size(); ++i) ZYV_TRY(st->bind(int(i + 1), names[i]));
    ZYV_TRY(detail::each_row(*linked, [&](sqlite::Statement& s) -> base::Result<> {
        NameLook& look = looks[std::string(s.text(0))];
        if (s.storage(1) != sqlite::Storage::Null) raise(look.local_path, s.text(1));
        if (s.storage(2) != sqlite::Storage::Null) raise(look.detail, s.text(2));
        if (s.storage(3) != sqlite::Storage::Null) raise(look.listen_path, s.text(3));
        return {};
    }));
    ZYV_TRY(detail::each_row(*orphans, [&](sqlite::Statement& s) -> base::Result<> {
        NameLook& look = looks[std::string(s.text(0))];
        raise(look.listen_path, s.text(1));
        raise(look.detail, s.text(2));
        return {};
    }));
    return looks;
}

// The art and detail of a line as the grouping query takes them.
void show_look(TopListRow& line, TopListKind facet, const NameLook& look) {
    line.art = look.local_path ? *look.local_path : look.listen_path.value_or("");
    if (facet == TopListKind::Album)
        line.detail = look.detail.value_or("");
}

}  // namespace

base::Result<std::vector<TopListRow>> top_list_all_time(sqlite::Connection& conn, TopListKind facet,
                                                        std::uint64_t limit, bool fold) {
    const bool merge = top_rows_merge(facet, fold);
    auto st = conn.cached(
        "SELECT name, plays FROM listen_names WHERE facet = ?1 ORDER BY plays DESC, name "
        "LIMIT ?2");
    if (!st) return base::fail(st.error());
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    ZYV_TRY((*st)->bind_all(static_cast<std::int64_t>(facet),
                            static_cast<std::int64_t>(merge ? kMax : std::min(limit, kMax))));
    std::vector<TopListRow> rows;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto plays = s.integer(1);
        if (!plays) return base::fail(plays.error());
        rows.push_back({std::string(s.text(0)), {}, *plays, {}});
        return {};
    }));
    auto merged = merge_top_rows(facet, rows, limit, fold);
    // Only the rows the lines show need their pictures and album artists.
    std::vector<std::string> shown;
    for (const MergedName& m : merged) shown.push_back(rows[m.from].name);
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    auto looks = looks_of(conn, facet, shown);
    if (!looks) return base::fail(looks.error());
    std::vector<TopListRow> out;
    out.reserve(merged.size());
    for (MergedName& m : merged) {
        show_look(m.line, facet, (*looks)[rows[m.from].name]);
        out.push_back(std::move(m.line));
    }
    return out;
}

base::Result<std::array<std::vector<TopListRow>, 3>> top_lists_in_period(
    sqlite::Connection& conn, std::int64_t from, std::int64_t to,
    const std::array<std::uint64_t, 3>& limits, bool fold) {
    // One row per track played in the period (its listens counted over the
    // index first, so each track row is read once) and one per listen in it
    // whose track is gone: the names, the plays and what the lines show.
    auto st = conn.cached(
        "SELECT t.artist, t.album, t.genre, c.n, t.source = 'local', t.path, CASE WHEN "
        "t.album_artist <> '' THEN t.album_artist ELSE (SELECT MAX(m.artist) FROM listens m WHERE "
        "m.track_id = t.id AND m.played_at >= ?1 AND m.played_at < ?2) END, CASE WHEN t.source <> "
        "'local' THEN (SELECT MAX(m.path) FROM listens m WHERE m.track_id = t.id AND m.played_at "
        ">= ?1 AND m.played_at < ?2) END FROM (SELECT track_id, COUNT(*) AS n FROM listens WHERE "
        "played_at >= ?1 AND played_at < ?2 GROUP BY track_id) c JOIN tracks t ON t.id = "
        "c.track_id UNION ALL SELECT l.artist, l.album, l.genre, 1, 0, NULL, l.artist, l.path FROM "
        "listen_orphans o CROSS JOIN listens l ON l.id = o.listen_id WHERE l.played_at >= ?1 AND "
        "l.played_at < ?2");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(from, to));
    struct Group {
        std::int64_t plays = 0;
        NameLook look;
    };
    std::array<std::unordered_map<std::string, Group>, 3> groups;
    std::string key;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto n = s.integer(3);
        if (!n) return base::fail(n.error());
        auto local = s.integer(4);
        if (!local) return base::fail(local.error());
        for (std::size_t f = 0; f < groups.size(); ++f) {
            key.assign(s.text(int(f)));
            if (key.empty()) continue;
            Group& g = groups[f][key];
            g.plays += *n;
            if (*local) raise(g.look.local_path, s.text(5));
            if (s.storage(7) != sqlite::Storage::Null) raise(g.look.listen_path, s.text(7));
            if (s.storage(6) != sqlite::Storage::Null) raise(g.look.detail, s.text(6));
        }
        return {};
    }));
    std::array<std::vector<TopListRow>, 3> out;
    for (std::size_t f = 0; f < groups.size(); ++f) {
        const auto facet = static_cast<TopListKind>(f);
        std::vector<TopListRow> rows;
        rows.reserve(groups[f].size());
        for (const auto& [name, g] : groups[f]) {
            TopListRow row{name, {}, g.plays, {}};
            show_look(row, facet, g.look);
            rows.push_back(std::move(row));
        }
        // The order the grouping query gives: most plays, then name bytes.
        std::sort(rows.begin(), rows.end(), [](const TopListRow& a, const TopListRow& b) {
            return a.plays != b.plays ? a.plays > b.plays : a.name < b.name;
        });
        for (MergedName& m : merge_top_rows(facet, std::move(rows), limits[f], fold))
            out[f].push_back(std::move(m.line));
    }
    return out;
}

base::Result<std::int64_t> imported_listens(sqlite::Connection& conn) {
    return conn.query_int("SELECT COUNT(*) FROM listens WHERE origin <> ''");
}

}  // namespace zyv::library
