// Measures the source upsert against a bare prepared INSERT loop on the same
// schema, and the full migration of a large pre-ladder library.db.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "library/sqlite/connection.h"
#include "library/store/library_db.h"
#include "library/store/source_tracks.h"

namespace {

using namespace zyv::library;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 100'000;
constexpr int kBatch = 1'000;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void check(const zyv::base::Result<>& r, const char* what) {
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", what, r.error().message.c_str());
        std::exit(1);
    }
}

sqlite::Connection fresh_library(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
    auto conn = open_library_connection(path);
    if (!conn) std::exit(1);
    check(migrate_library_db(*conn), "migrate");
    return std::move(*conn);
}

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
    check(conn.exec("BEGIN"), "begin");
    auto st = conn.prepare(
        "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, year, "
        "disc_no, track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, added, size, "
        "mtime, remote_url, remote_live, title_sort, artist_sort, album_artist_sort, album_sort) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, "
        "?20, ?21, ?22, ?23, ?24, ?25, ?26)");
    if (!st) std::exit(1);
    for (const TrackUpsert& t : rows) {
        st->reset();
        check(st->bind_all("plugin:bench", t.path, t.sub, t.title, t.artist, t.album_artist, t.album,
                           t.genre, t.year, t.disc_no, t.track_no, t.duration_ms, t.codec, t.bitrate,
                           t.sample_rate, t.bit_depth, t.rating, 1, t.size, t.mtime, t.remote_url, 0,
                           t.title_sort, t.artist_sort, t.album_artist_sort, t.album_sort),
              "bind");
        check(st->run(), "insert");
    }
    check(conn.exec("COMMIT"), "commit");
    return ms_since(start);
}

double bench_migrate(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    {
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
    const auto start = Clock::now();
    check(migrate_library_db(*conn), "migrate");
    return ms_since(start);
}

}  // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zyv-bench-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto rows = make_rows();
    // Best of three each, alternating, so a noisy moment does not decide the ratio.
    double upsert = 1e18, bare = 1e18;
    for (int round = 0; round < 3; ++round) {
        bare = std::min(bare, bench_bare(dir / "bare.db", rows));
        upsert = std::min(upsert, bench_upsert(dir / "upsert.db", rows));
    }
    std::printf("store/upsert: %.1f ms ratio %.2f vs bare-insert\n", upsert, upsert / bare);
    double migrate = 1e18;
    for (int round = 0; round < 2; ++round) migrate = std::min(migrate, bench_migrate(dir / "migrate.db"));
    std::printf("store/migrate: %.1f ms\n", migrate);
    std::filesystem::remove_all(dir);
    return 0;
}
