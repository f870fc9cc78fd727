/*
 * Creates the first form of the `tracks`, `listens` and playlist tables inside the caller's
 * transaction, and brings an older `tracks` table up to that form. Creation runs first, then each
 * possibly absent column is looked up and added. On a new file the lookups find every column, so
 * no upgrade statement runs.
 */
#include "library/store/baseline.h"

#include <chrono>
#include <string_view>

#include "library/playlists/playlist_tables.h"
#include "library/store/migration.h"

namespace zyv::library {
namespace {

// IF NOT EXISTS leaves an existing table exactly as it is, so every column that an older file may
// lack also needs an entry in kUpgrades.
constexpr std::string_view kTracksFirstForm = R"(
CREATE TABLE IF NOT EXISTS tracks (
    id INTEGER PRIMARY KEY,
    source TEXT NOT NULL DEFAULT 'local',
    path TEXT NOT NULL,
    title TEXT NOT NULL,
    artist TEXT NOT NULL,
    album_artist TEXT NOT NULL DEFAULT '',
    album TEXT NOT NULL,
    genre TEXT NOT NULL,
    year INTEGER NOT NULL,
    disc_no INTEGER NOT NULL DEFAULT 0,
    track_no INTEGER NOT NULL,
    duration_ms INTEGER NOT NULL,
    codec TEXT NOT NULL DEFAULT '',
    bitrate INTEGER NOT NULL DEFAULT 0,
    rating INTEGER NOT NULL DEFAULT 0,
    added INTEGER NOT NULL DEFAULT 0,
    size INTEGER NOT NULL,
    mtime INTEGER NOT NULL,
    UNIQUE (source, path)
);)";

// `track_id` has no foreign key and the track's texts are stored in the row, so in this form a
// listen can outlive its track.
constexpr std::string_view kListensFirstForm = R"(
CREATE TABLE IF NOT EXISTS listens (
    id INTEGER PRIMARY KEY,
    track_id INTEGER NOT NULL,
    played_at INTEGER NOT NULL,
    title TEXT NOT NULL,
    artist TEXT NOT NULL,
    album TEXT NOT NULL,
    genre TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS listens_track ON listens (track_id);
CREATE INDEX IF NOT EXISTS listens_played ON listens (played_at);
)";

// The presence of `column` decides for all of `statements`: finding `codec` also skips adding
// `bitrate`. SQLite accepts a new NOT NULL column only with a non-null default, hence the DEFAULT
// in each.
struct ColumnUpgrade {
    std::string_view column;
    std::string_view statements;
};

// Columns a pre-ladder `tracks` may lack, each with what adds it.
constexpr ColumnUpgrade kUpgrades[] = {
    {"album_artist", "ALTER TABLE tracks ADD COLUMN album_artist TEXT NOT NULL DEFAULT '';"},
    {"codec",
     "ALTER TABLE tracks ADD COLUMN codec TEXT NOT NULL DEFAULT '';"
     "ALTER TABLE tracks ADD COLUMN bitrate INTEGER NOT NULL DEFAULT 0;"},
    {"disc_no", "ALTER TABLE tracks ADD COLUMN disc_no INTEGER NOT NULL DEFAULT 0;"},
    {"rating", "ALTER TABLE tracks ADD COLUMN rating INTEGER NOT NULL DEFAULT 0;"},
    {"added", "ALTER TABLE tracks ADD COLUMN added INTEGER NOT NULL DEFAULT 0;"},
};

// A clock set before 1970 gives 0 instead of a negative time.
std::int64_t unix_now() {
    using namespace std::chrono;
    const auto s = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return s < 0 ? 0 : s;
}

}  // namespace

base::Result<> create_tracks_baseline(sqlite::Transaction& tx) {
    sqlite::Connection& conn = tx.connection();
    if (auto r = conn.exec(kTracksFirstForm); !r) return r;
    for (const ColumnUpgrade& up : kUpgrades) {
        auto present = has_column(conn, "tracks", up.column);
        if (!present) return base::fail(present.error());
        if (*present) continue;
        if (auto r = conn.exec(up.statements); !r) return r;
        // Rows from before the column existed get the time of the upgrade instead of the default
        // 0. This happens only when the column was just added, so running the step again keeps the
        // stored times.
        if (up.column == "added") {
            auto st = conn.prepare("UPDATE tracks SET added = ?1");
            if (!st) return base::fail(st.error());
            if (auto b = st->bind(1, unix_now()); !b) return b;
            if (auto r = st->run(); !r) return r;
        }
    }
    if (auto r = conn.exec(kListensFirstForm); !r) return r;
    return create_playlist_tables(conn);
}

}  // namespace zyv::library
