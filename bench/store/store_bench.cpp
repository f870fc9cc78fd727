// Measures the source upsert against a bare prepared INSERT loop on the same
// schema, and the full migration of a large pre-ladder library.db; and over
// a history of 1M listens, the step that makes the listen tallies against
// one plain all-time top list, and the writes of listens (a play recorded,
// scrobbles imported, the two clears) against the same writes on the file
// without the tallies.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/listens/history_writes.h"
#include "library/listens/listen_tallies.h"
#include "library/listens/top_lists.h"
#include "library/sqlite/connection.h"
#include "library/store/library_db.h"
#include "library/store/source_tracks.h"

namespace {

using namespace zyv::library;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 100'000;
// Has to divide kRows evenly: bench_upsert cuts the rows with subspan(i, kBatch) and no shorter
// last batch. 100,000 / 1,000 gives 100 full batches, the last starting at 99,000.
constexpr int kBatch = 1'000;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ends the whole run with status 1 on the first failed step, so no timing is printed for work that
// did not happen.
void check(const zyv::base::Result<>& r, const char* what) {
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", what, r.error().message.c_str());
        std::exit(1);
    }
}

// The rounds reuse the same paths, so the -wal and -shm files go along with the database: SQLite
// would otherwise find the log of a deleted file beside the new one. Removing a file that is not
// there is no error. The library comes back migrated and without tracks, so both insert benches
// start from the same schema.
sqlite::Connection fresh_library(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
    auto conn = open_library_connection(path);
    if (!conn) std::exit(1);
    check(migrate_library_db(*conn), "migrate");
    return std::move(*conn);
}

// No path repeats, so in a fresh library every row is new. Artists cycle over 700 names and albums
// over 5,000, which makes an album title recur under several artists: row 0 is Album 0 by Artist
// 0, row 5000 is Album 0 by Artist 100. Fields not set here keep the defaults of TrackUpsert.
std::vector<TrackUpsert> make_rows() {
    std::vector<TrackUpsert> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        TrackUpsert& t = rows[i];
        t.path = "item/" + std::to_string(i);
        t.title = "Title " + std::to_string(i);
        t.artist = "Artist " + std::to_string(i % 700);
        t.album_artist = t.artist;
        t.album = "Album " + std::to_string(i % 5000);
        t.genre = "Rock";
        t.codec = "flac";
        t.year = 2000;
        t.track_no = static_cast<std::uint16_t>(i % 20);
        t.duration_ms = 200'000;
        t.size = 30'000'000;
    }
    return rows;
}

double bench_upsert(const std::filesystem::path& path, const std::vector<TrackUpsert>& rows) {
    sqlite::Connection conn = fresh_library(path);
    // The clock starts after the library is made, so creating and migrating the file stays out of
    // the figure, as in bench_bare.
    const auto start = Clock::now();
    for (int i = 0; i < kRows; i += kBatch) {
        check(save_source_tracks(conn, "plugin:bench",
                                 std::span<const TrackUpsert>(rows).subspan(i, kBatch)),
              "save");
    }
    return ms_since(start);
}

double bench_bare(const std::filesystem::path& path, const std::vector<TrackUpsert>& rows) {
    sqlite::Connection conn = fresh_library(path);
    const auto start = Clock::now();
    // One transaction around the whole loop. Without it SQLite would commit each of the 100,000
    // inserts on its own, and the reference would mostly measure commits.
    check(conn.exec("BEGIN"), "begin");
    auto st = conn.prepare(
        "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, year, "
        "disc_no, track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, added, "
        "size, "
        "mtime, remote_url, remote_live, title_sort, artist_sort, album_artist_sort, album_sort) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
        "?19, "
        "?20, ?21, ?22, ?23, ?24, ?25, ?26)");
    if (!st) std::exit(1);
    for (const TrackUpsert& t : rows) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset comes before the bind.
        st->reset();
        // The values follow the column list by position, ?1 to ?26. Two are constants instead of
        // track fields: `added` (?18) is 1 and `remote_live` (?22) is 0. A column added to the
        // list above needs its value at the same place here.
        check(
            st->bind_all("plugin:bench", t.path, t.sub, t.title, t.artist, t.album_artist, t.album,
                         t.genre, t.year, t.disc_no, t.track_no, t.duration_ms, t.codec, t.bitrate,
                         t.sample_rate, t.bit_depth, t.rating, 1, t.size, t.mtime, t.remote_url, 0,
                         t.title_sort, t.artist_sort, t.album_artist_sort, t.album_sort),
            "bind");
        check(st->run(), "insert");
    }
    // The commit is part of the timed work, since that is where the transaction becomes durable.
    check(conn.exec("COMMIT"), "commit");
    return ms_since(start);
}

double bench_migrate(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    {
        // The inner scope closes this connection before the library's own opens the file. The
        // script leaves user_version at 0, the value of a new SQLite file.
        auto conn = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        if (!conn) std::exit(1);
        // The oldest form: `tracks` before the ladder, without codec and added.
        check(conn->exec(R"(
CREATE TABLE tracks (id INTEGER PRIMARY KEY, source TEXT NOT NULL DEFAULT 'local',
    path TEXT NOT NULL, title TEXT NOT NULL, artist TEXT NOT NULL, album TEXT NOT NULL,
    genre TEXT NOT NULL, year INTEGER NOT NULL, track_no INTEGER NOT NULL,
    duration_ms INTEGER NOT NULL, size INTEGER NOT NULL, mtime INTEGER NOT NULL,
    UNIQUE (source, path));
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO tracks (path, title, artist, album, genre, year, track_no, duration_ms, size, mtime)
SELECT '/music/' || (i % 900) || '/' || i || '.flac', 'Title ' || i, 'Artist ' || (i % 700),
       'Album ' || (i % 5000), 'Rock', 2000, i % 20, 200000, 30000000, 1700000000 FROM n;
)"),
              "fixture");
    }
    auto conn = open_library_connection(path);
    if (!conn) std::exit(1);
    // Only the migration is timed; building the fixture and opening the file come before the
    // clock.
    const auto start = Clock::now();
    check(migrate_library_db(*conn), "migrate");
    return ms_since(start);
}

constexpr std::int64_t kListenTracks = 200'000;
constexpr std::int64_t kListens = 1'000'000;

// A file one step short of the tallies: 200k tracks and 1M listens, one in
// a hundred of a track whose row is gone and one in ten imported.
void write_listen_history(const std::filesystem::path& path) {
    sqlite::Connection conn = fresh_library(path);
    std::vector<std::string> drops;
    {
        // A fresh library already has the tallies, so they are taken out again: all triggers, plus
        // the four named objects. `type` comes from sqlite_master, so one expression builds DROP
        // TABLE, DROP INDEX or DROP TRIGGER as needed. The statements are collected first and run
        // once the SELECT is gone, because SQLite will not drop a table while a statement is still
        // reading.
        auto st = conn.prepare(
            "SELECT 'DROP ' || type || ' ' || name FROM sqlite_master WHERE type = 'trigger' OR "
            "name IN ('listen_names', 'listen_tracks', 'listen_orphans', 'listens_imported')");
        if (!st) std::exit(1);
        while (*st->step()) drops.push_back(st->value_text(0));
    }
    for (const std::string& drop : drops) check(conn.exec(drop), "drop");
    const std::string tracks = std::to_string(kListenTracks), listens = std::to_string(kListens);
    check(conn.exec("BEGIN"), "begin");
    // The recursive query counts from 1 to 200,000, and in the empty table the ids follow the same
    // count. The listens below rely on that when they compute a track_id.
    check(conn.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    tracks +
                    ") INSERT INTO tracks (path, title, artist, album, genre, year, track_no, "
                    "duration_ms, size, mtime) SELECT '/music/' || (i % 900) || '/' || i || "
                    "'.flac', 'Title ' || i, 'Artist ' || (i % 3000), 'Album ' || (i % 16000), "
                    "'Genre ' || (i % 40), 2000, i % 20, 200000, 30000000, 1700000000 FROM n"),
          "tracks");
    // Listen 1 goes to track 1 + 7919 = 7920. As 7919 shares no factor with 200,000, the plays
    // spread evenly instead of piling up on a few tracks. Every hundredth gets an id past the last
    // track: listen 100 gets 200,101, which has no row. Those are also multiples of ten, so they
    // all count as imported. Times run backwards from 1,700,000,000, one minute apart.
    check(conn.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    listens +
                    ") INSERT INTO listens (track_id, played_at, title, artist, album, genre, "
                    "path, origin) SELECT CASE WHEN i % 100 = 0 THEN " +
                    tracks + " + 1 + i % 1000 ELSE 1 + (i * 7919) % " + tracks +
                    " END, 1700000000 - i * 60, 'Title', 'Artist ' || (i % 500), 'Album', "
                    "'Genre', '/gone/' || i, CASE WHEN i % 10 = 0 THEN 'lastfm' ELSE '' END "
                    "FROM n"),
          "listens");
    // Makes the next migrate_library_db run the last step again. This counts on the tallies being
    // the ladder's last step: once another step follows them, both this number and the drops above
    // have to change.
    check(conn.exec("PRAGMA user_version = " + std::to_string(kLibrarySchemaVersion - 1)),
          "version");
    check(conn.exec("COMMIT"), "commit");
}

// Copies the main database file alone, so connections to `from` have to be closed first. In WAL
// mode, closing the last one moves the log into the main file; before that the copy could miss
// committed rows.
void copy_over(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// record_ms is the mean for one play, while the other three are the time of the whole operation.
struct ListenWrites {
    double record_ms = 0, import_ms = 0, clear_imported_ms = 0, clear_all_ms = 0;
};

// The import as it ran before the tallies: each play tested for a duplicate,
// each track's facts read once, one insert per play, in one transaction.
std::uint64_t bare_import(sqlite::Connection& conn, const std::vector<ImportedPlay>& plays) {
    check(conn.exec("BEGIN"), "begin");
    // Runs inside the open transaction, so it also sees plays inserted earlier in this import, and
    // a play listed twice goes in once.
    auto exists = conn.prepare("SELECT 1 FROM listens WHERE track_id = ?1 AND played_at = ?2");
    auto facts = conn.prepare(
        "SELECT title, artist, album, genre, CASE WHEN sub = 0 THEN path ELSE path || '#' || sub "
        "END, source FROM tracks WHERE id = ?1");
    auto insert = conn.prepare(
        "INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, source, "
        "origin) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (!exists || !facts || !insert) std::exit(1);
    // Facts per track id. An empty vector stands for a track without a row, so a missing track is
    // looked up only once and its plays are skipped without being counted.
    std::unordered_map<std::int64_t, std::vector<std::string>> known;
    std::uint64_t inserted = 0;
    for (const auto& [track, at] : plays) {
        exists->reset();
        check(exists->bind_all(track, at), "bind");
        if (*exists->step()) continue;
        auto it = known.find(track);
        if (it == known.end()) {
            facts->reset();
            check(facts->bind(1, track), "bind");
            std::vector<std::string> f;
            if (*facts->step())
                for (int c = 0; c < 6; ++c) f.emplace_back(facts->text(c));
            it = known.emplace(track, std::move(f)).first;
        }
        const auto& f = it->second;
        if (f.empty()) continue;
        insert->reset();
        check(insert->bind_all(track, at, f[0], f[1], f[2], f[3], f[4], f[5], "lastfm"), "bind");
        check(insert->run(), "insert");
        ++inserted;
    }
    check(conn.exec("COMMIT"), "commit");
    return inserted;
}

// The writes a user waits for, on a copy of `file`: plays recorded one by
// one (each its own transaction), a scrobble import, then the clear of the
// imported listens and the clear of everything; with the tallies when
// `kept`, else as these writes ran before them.
ListenWrites time_listen_writes(const std::filesystem::path& file,
                                const std::filesystem::path& copy, bool kept) {
    // The writes change the file, so they run on a copy and `file` can serve the next round.
    copy_over(file, copy);
    auto opened = open_library_connection(copy);
    if (!opened) std::exit(1);
    sqlite::Connection& conn = *opened;
    ListenWrites w;
    constexpr int kPlays = 2'000;
    auto t = Clock::now();
    for (int i = 0; i < kPlays; ++i) {
        // The times lie after the whole history, whose newest listen is at 1,699,999,940. The ids
        // step by 31 (1, 32, 63 and so on) and end at 61,970 without wrapping, so each of the
        // 2,000 plays is of a different track.
        const NewListen play{"Title",          "Artist",        "Album",
                             "Genre",          "/music/1.flac", 1 + (i * 31) % kListenTracks,
                             1'800'000'000 + i};
        if (!record_listen(conn, play)) std::exit(1);
    }
    w.record_ms = ms_since(t) / kPlays;
    // None of these plays can be a duplicate: their times end at 1,600,099,999, while the
    // history's oldest listen is at 1,640,000,000. The tracks exist too, since the ids stay within
    // 1 to 200,000.
    std::vector<ImportedPlay> plays;
    for (std::int64_t i = 0; i < 100'000; ++i)
        plays.push_back({1 + (i * 13) % kListenTracks, 1'600'000'000 + i});
    t = Clock::now();
    const std::uint64_t imported =
        kept ? import_listens(conn, plays, {}).value_or(0) : bare_import(conn, plays);
    // As every play is new and has its track, the count must match exactly. A failed import counts
    // as 0 and ends the run here as well.
    if (imported != plays.size()) std::exit(1);
    w.import_ms = ms_since(t);
    auto clear = [&](bool only_imported) {
        const auto start = Clock::now();
        if (kept) {
            if (!delete_listens(conn, only_imported)) std::exit(1);
        } else {
            check(conn.exec(only_imported ? "DELETE FROM listens WHERE origin <> ''"
                                          : "DELETE FROM listens"),
                  "clear");
        }
        return ms_since(start);
    };
    // The order matters: after the clear of everything there would be no imported listens left to
    // time. Here the history's 100,000 imported listens go together with the import just made, and
    // the second clear takes what remains.
    w.clear_imported_ms = clear(true);
    w.clear_all_ms = clear(false);
    return w;
}

void bench_listens(const std::filesystem::path& dir) {
    // `plain` is never migrated and stays one step short; `kept` is its copy with the step
    // applied.
    const auto plain = dir / "listens-plain.db", kept = dir / "listens-kept.db";
    write_listen_history(plain);
    double step = 1e18, grouped = 1e18;
    for (int round = 0; round < 2; ++round) {
        {
            auto conn = open_library_connection(plain);
            if (!conn) std::exit(1);
            const auto t = Clock::now();
            // The reference for the step: one grouping over all listens, from time 0 to the
            // largest possible. An empty answer means the fixture is broken, so it ends the run.
            auto top = top_list(*conn, TopListKind::Artist, 0,
                                std::numeric_limits<std::int64_t>::max(), 10, false);
            if (!top || top->empty()) std::exit(1);
            grouped = std::min(grouped, ms_since(t));
        }
        // A new copy each round, because a migrated file has no step left to time. The copy of the
        // last round stays behind with its tallies, and the write benches below use it.
        copy_over(plain, kept);
        auto conn = open_library_connection(kept);
        if (!conn) std::exit(1);
        const auto t = Clock::now();
        check(migrate_library_db(*conn), "migrate");
        step = std::min(step, ms_since(t));
    }
    std::printf("store/listen-tallies-step-1m: %.1f ms ratio %.2f vs plain-top-artists (%.1f ms)\n",
                step, step / grouped, grouped);
    // Best of two each, alternating.
    ListenWrites with{1e18, 1e18, 1e18, 1e18}, without{1e18, 1e18, 1e18, 1e18};
    auto best = [](ListenWrites& into, const ListenWrites& w) {
        into.record_ms = std::min(into.record_ms, w.record_ms);
        into.import_ms = std::min(into.import_ms, w.import_ms);
        into.clear_imported_ms = std::min(into.clear_imported_ms, w.clear_imported_ms);
        into.clear_all_ms = std::min(into.clear_all_ms, w.clear_all_ms);
    };
    // Both sides write to the same file name, which copy_over overwrites each time. Each of the
    // four figures keeps its own best, so they need not come from the same round.
    for (int round = 0; round < 2; ++round) {
        best(without, time_listen_writes(plain, dir / "writes.db", false));
        best(with, time_listen_writes(kept, dir / "writes.db", true));
    }
    std::printf("store/record-listen-1m: %.3f ms ratio %.2f vs without-tallies (%.3f ms)\n",
                with.record_ms, with.record_ms / without.record_ms, without.record_ms);
    std::printf("store/import-listens-100k: %.1f ms ratio %.2f vs without-tallies (%.1f ms)\n",
                with.import_ms, with.import_ms / without.import_ms, without.import_ms);
    std::printf(
        "store/clear-imported-listens-1m: %.1f ms ratio %.2f vs without-tallies (%.1f ms)\n",
        with.clear_imported_ms, with.clear_imported_ms / without.clear_imported_ms,
        without.clear_imported_ms);
    std::printf("store/clear-all-listens-1m: %.1f ms ratio %.2f vs without-tallies (%.1f ms)\n",
                with.clear_all_ms, with.clear_all_ms / without.clear_all_ms, without.clear_all_ms);
}

}  // namespace

int main() {
    // The process id in the name keeps two runs at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("zyv-bench-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto rows = make_rows();
    // Best of three each, alternating, so a noisy moment does not decide the ratio.
    double upsert = 1e18, bare = 1e18;
    for (int round = 0; round < 3; ++round) {
        bare = std::min(bare, bench_bare(dir / "bare.db", rows));
        upsert = std::min(upsert, bench_upsert(dir / "upsert.db", rows));
    }
    // The ratio compares the best upsert with the best bare run, which may come from different
    // rounds. Above 1 means the upsert is slower: 300 ms against 200 ms prints 1.50.
    std::printf("store/upsert: %.1f ms ratio %.2f vs bare-insert\n", upsert, upsert / bare);
    // The migration has no reference to compare with, so only its time is printed.
    double migrate = 1e18;
    for (int round = 0; round < 2; ++round)
        migrate = std::min(migrate, bench_migrate(dir / "migrate.db"));
    std::printf("store/migrate: %.1f ms\n", migrate);
    bench_listens(dir);
    std::filesystem::remove_all(dir);
    return 0;
}
