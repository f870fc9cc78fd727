// The 28 steps of library.db. A step's position is its schema version, so
// the order below is part of the file format: never reorder or remove a step.

#include <array>
#include <string_view>

#include "library/embeddings/embedding_schema.h"
#include "library/listens/listen_tallies.h"
#include "library/store/baseline.h"
#include "library/store/kept_track_ids.h"
#include "library/store/library_db.h"

namespace zyv::library {
namespace {

using sqlite::Transaction;

// A step that is one fixed batch.
MigrationStep batch(std::string name, std::string_view sql, bool rescan = false) {
    // The closure keeps only a view of the SQL, not a copy, and it lives as long as the static
    // ladder does. Pass string literals or the constants below; text built at run time would
    // dangle by the time the step runs.
    return {std::move(name), [sql](Transaction& tx) { return tx.connection().exec(sql); }, rescan};
}

// A step of two batches; the second runs only when the first succeeded.
MigrationStep two_batches(std::string name, std::string_view first, std::string_view second) {
    // Both batches use the transaction handed to the step, so the pair counts as one schema
    // version. The rescan flag is fixed at false: a step that needs files read again must be built
    // another way.
    return {std::move(name),
            [first, second](Transaction& tx) -> base::Result<> {
                if (auto r = tx.connection().exec(first); !r) return r;
                return tx.connection().exec(second);
            },
            false};
}

// The subquery gives NULL when the track is gone or isn't local, and the new column is NOT NULL,
// so without COALESCE one orphaned entry would fail the whole step. Such entries get '' as their
// path.
constexpr std::string_view kSnapshotPlaylistPaths = R"(
ALTER TABLE playlist_tracks ADD COLUMN path TEXT NOT NULL DEFAULT '';
UPDATE playlist_tracks SET path = COALESCE(
    (SELECT t.path FROM tracks t WHERE t.id = playlist_tracks.track_id AND t.source = 'local'), '');
)";

// Same rule as for playlist entries: listens to tracks that aren't local end up with an empty path
// here. kListenSource, twenty steps later, fills those in from the tracks that still exist.
constexpr std::string_view kSnapshotListenPaths = R"(
ALTER TABLE listens ADD COLUMN path TEXT NOT NULL DEFAULT '';
UPDATE listens SET path = COALESCE(
    (SELECT t.path FROM tracks t WHERE t.id = listens.track_id AND t.source = 'local'), '');
)";

// The key compares byte by byte, SQLite's default for text, so 'Rock' and 'rock' are two rows.
// Apart from the name, each column defaults to '', so a row can be inserted with just the one
// value that is known.
constexpr std::string_view kGenreMeta = R"(
CREATE TABLE IF NOT EXISTS genre_meta (
    name TEXT PRIMARY KEY,
    fold_into TEXT NOT NULL DEFAULT '',
    display TEXT NOT NULL DEFAULT '',
    art TEXT NOT NULL DEFAULT ''
);)";

// With foreign keys on, dropping the old `tracks` would cascade into
// `embeddings`; the vectors are set aside and put back within the step, and
// rows that never had a track (left by older builds) are not touched at all.
constexpr std::string_view kTrackSubsong = R"(
CREATE TABLE tracks_new (
    id INTEGER PRIMARY KEY,
    source TEXT NOT NULL DEFAULT 'local',
    path TEXT NOT NULL,
    sub INTEGER NOT NULL DEFAULT 0,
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
    sample_rate INTEGER NOT NULL DEFAULT 0,
    bit_depth INTEGER NOT NULL DEFAULT 0,
    rating INTEGER NOT NULL DEFAULT 0,
    added INTEGER NOT NULL DEFAULT 0,
    size INTEGER NOT NULL,
    mtime INTEGER NOT NULL,
    rg_track_gain REAL,
    rg_track_peak REAL,
    rg_album_gain REAL,
    rg_album_peak REAL,
    rg_source INTEGER,
    UNIQUE (source, path, sub)
);
INSERT INTO tracks_new (id, source, path, sub, title, artist, album_artist, album, genre, year,
    disc_no, track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, added, size,
    mtime, rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak, rg_source)
SELECT id, source, path, 0, title, artist, album_artist, album, genre, year,
    disc_no, track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, added, size,
    mtime, rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak, rg_source FROM tracks;
CREATE TEMP TABLE embeddings_kept AS SELECT track_id, model, dim, vec FROM embeddings;
DROP TABLE tracks;
ALTER TABLE tracks_new RENAME TO tracks;
INSERT OR IGNORE INTO embeddings (track_id, model, dim, vec)
    SELECT track_id, model, dim, vec FROM temp.embeddings_kept;
DROP TABLE temp.embeddings_kept;
)";

// At most one row per track, removed with it through the cascade. That same cascade empties this
// table if `tracks` is dropped with foreign keys on. The rebuild in kTrackSubsong needs no copy of
// it because it runs one step before this table exists; a later rebuild has to set these rows
// aside.
constexpr std::string_view kCueTracks = R"(
CREATE TABLE IF NOT EXISTS cue_tracks (
    track_id INTEGER PRIMARY KEY REFERENCES tracks(id) ON DELETE CASCADE,
    cue_path TEXT NOT NULL,
    start_ms INTEGER NOT NULL,
    end_ms INTEGER
);)";

// Keyed by name with no reference to `tracks`, so rows stay when the last track carrying the name
// is removed. Only the name has to be unique; the other columns must be given at insert, as they
// have no defaults.
constexpr std::string_view kArtistMeta = R"(
CREATE TABLE IF NOT EXISTS artist_meta (
    name TEXT PRIMARY KEY,
    sort_name TEXT NOT NULL,
    source TEXT NOT NULL,
    fetched INTEGER NOT NULL
);)";

// Same columns as artist_meta but a separate table, because the name alone is the key: an artist
// and an album that share a name would otherwise compete for one row.
constexpr std::string_view kAlbumMeta = R"(
CREATE TABLE IF NOT EXISTS album_meta (
    name TEXT PRIMARY KEY,
    sort_name TEXT NOT NULL,
    source TEXT NOT NULL,
    fetched INTEGER NOT NULL
);)";

// Unlike cue_tracks, track_id has no REFERENCES clause, so a row outlives its track. It would then
// attach itself to another file if the id were given out again, which is one more reason to keep
// ids unique over time.
constexpr std::string_view kTrackMeta = R"(
CREATE TABLE IF NOT EXISTS track_meta (
    track_id INTEGER PRIMARY KEY,
    title_sort TEXT NOT NULL,
    source TEXT NOT NULL,
    fetched INTEGER NOT NULL
);)";

// Bookmarks also survive the removal of their track, since track_id is a plain number here. The
// index serves a lookup by track with the positions already in order; it isn't unique, so two
// bookmarks may share a position.
constexpr std::string_view kBookmarks = R"(
CREATE TABLE IF NOT EXISTS bookmarks (
    id INTEGER PRIMARY KEY,
    track_id INTEGER NOT NULL,
    position_ms INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    color TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    path TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS bookmarks_track ON bookmarks (track_id, position_ms);
)";

// A path may sit in several collections of a source but only once in each. The primary key leads
// with source and collection, so it can't serve a search by path alone within a source; the second
// index does.
constexpr std::string_view kSourceMembers = R"(
CREATE TABLE IF NOT EXISTS source_members (
    source TEXT NOT NULL,
    collection TEXT NOT NULL,
    path TEXT NOT NULL,
    position INTEGER NOT NULL,
    PRIMARY KEY (source, collection, path)
);
CREATE INDEX IF NOT EXISTS source_members_path ON source_members (source, path);
)";

// Entries whose track no longer exists fall back to 'local', as the subquery finds no row for
// them.
constexpr std::string_view kPlaylistSources = R"(
ALTER TABLE playlist_tracks ADD COLUMN source TEXT NOT NULL DEFAULT 'local';
UPDATE playlist_tracks SET source = COALESCE(
    (SELECT t.source FROM tracks t WHERE t.id = playlist_tracks.track_id), 'local');
)";

// The order matters: the last update picks rows by the source that the one before it has just set.
// EXISTS keeps the subquery from yielding NULL, which the NOT NULL path would reject. A listen
// whose track is gone gets source 'local' and keeps the path it had; one whose track has a source
// other than 'local' takes that track's path.
constexpr std::string_view kListenSource = R"(
ALTER TABLE listens ADD COLUMN source TEXT NOT NULL DEFAULT 'local';
UPDATE listens SET source = COALESCE(
    (SELECT t.source FROM tracks t WHERE t.id = listens.track_id), 'local');
UPDATE listens SET path = (SELECT t.path FROM tracks t WHERE t.id = listens.track_id)
    WHERE source <> 'local'
      AND EXISTS (SELECT 1 FROM tracks t WHERE t.id = listens.track_id AND t.source <> 'local');
)";

// One row per item of a source, so saving it twice conflicts on the key. Nothing ties the row to
// `tracks`, so an item can be saved without having a track row.
constexpr std::string_view kSourceSaved = R"(
CREATE TABLE IF NOT EXISTS source_saved (
    source TEXT NOT NULL,
    path TEXT NOT NULL,
    saved_at INTEGER NOT NULL,
    PRIMARY KEY (source, path)
);)";

// Queues each named collection already in source_members for a resync, once each thanks to
// DISTINCT; members with an empty collection name are skipped. This needs the table made by the
// plugin-membership step, so it can't move ahead of it.
constexpr std::string_view kSourceGoTo = R"(
CREATE TABLE IF NOT EXISTS source_go_to (
    source TEXT NOT NULL,
    path TEXT NOT NULL,
    go_to TEXT NOT NULL,
    PRIMARY KEY (source, path)
);
CREATE TABLE IF NOT EXISTS source_resync (
    source TEXT NOT NULL,
    collection TEXT NOT NULL,
    PRIMARY KEY (source, collection)
);
INSERT OR IGNORE INTO source_resync (source, collection)
    SELECT DISTINCT source, collection FROM source_members WHERE collection <> '';
)";

// Fills in only empty album artists, so values already present stay. The bound 7 is the length of
// "plugin:" and must change with it: 'plugin:abc' is cut to 'plugin:' and matches, while 'local'
// doesn't.
base::Result<> plugin_album_artist(Transaction& tx) {
    auto st = tx.connection().prepare(
        "UPDATE tracks SET album_artist = artist "
        "WHERE substr(source, 1, ?1) = ?2 AND album_artist = ''");
    if (!st) return base::fail(st.error());
    if (auto b = st->bind_all(7, "plugin:"); !b) return b;
    return st->run();
}

// A new step goes at the end, with both 28s here and kLibrarySchemaVersion raised together. Too
// many entries for the array won't compile, but too few will, leaving empty steps at the end.
const std::array<MigrationStep, 28>& ladder() {
    // Later steps lean on earlier ones: track-subsong, the eighth, copies rg_source from the sixth
    // and the vectors from the table made by the seventh. A trailing true asks for a rescan, as a
    // new column such as bpm or comment holds just its default until files are read again.
    static const std::array<MigrationStep, 28> steps = {
        MigrationStep{"baseline", create_tracks_baseline, true},
        two_batches("snapshot-paths", kSnapshotPlaylistPaths, kSnapshotListenPaths),
        batch("genre-meta", kGenreMeta),
        batch("stream-format",
              "ALTER TABLE tracks ADD COLUMN sample_rate INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE tracks ADD COLUMN bit_depth INTEGER NOT NULL DEFAULT 0;",
              true),
        batch("replaygain",
              "ALTER TABLE tracks ADD COLUMN rg_track_gain REAL;"
              "ALTER TABLE tracks ADD COLUMN rg_track_peak REAL;"
              "ALTER TABLE tracks ADD COLUMN rg_album_gain REAL;"
              "ALTER TABLE tracks ADD COLUMN rg_album_peak REAL;",
              true),
        batch("replaygain-source", "ALTER TABLE tracks ADD COLUMN rg_source INTEGER;"),
        MigrationStep{"acoustic-embeddings", create_embeddings_table, false},
        batch("track-subsong", kTrackSubsong),
        batch("cue-tracks", kCueTracks),
        batch("smart-playlists",
              "ALTER TABLE playlists ADD COLUMN kind INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE playlists ADD COLUMN definition TEXT;"),
        batch("tempo",
              "ALTER TABLE tracks ADD COLUMN bpm REAL;"
              "ALTER TABLE tracks ADD COLUMN bpm_source INTEGER;",
              true),
        batch("sort-names",
              "ALTER TABLE tracks ADD COLUMN title_sort TEXT NOT NULL DEFAULT '';"
              "ALTER TABLE tracks ADD COLUMN artist_sort TEXT NOT NULL DEFAULT '';"
              "ALTER TABLE tracks ADD COLUMN album_artist_sort TEXT NOT NULL DEFAULT '';"
              "ALTER TABLE tracks ADD COLUMN album_sort TEXT NOT NULL DEFAULT '';",
              true),
        batch("idx-tracks-tags",
              "CREATE INDEX IF NOT EXISTS idx_tracks_tags ON tracks (title, artist, album);"),
        batch("idx-tracks-rg-source",
              "CREATE INDEX IF NOT EXISTS idx_tracks_rg_source ON tracks (rg_source);"),
        batch("artist-meta", kArtistMeta),
        batch("album-meta", kAlbumMeta),
        batch("track-meta", kTrackMeta),
        batch("bookmarks", kBookmarks),
        batch("remote-rows",
              "ALTER TABLE tracks ADD COLUMN remote_url TEXT NOT NULL DEFAULT '';"
              "ALTER TABLE tracks ADD COLUMN remote_live INTEGER NOT NULL DEFAULT 0;"),
        batch("listen-origin",
              "ALTER TABLE listens ADD COLUMN origin TEXT NOT NULL DEFAULT '';"
              "CREATE INDEX IF NOT EXISTS listens_track_played ON listens (track_id, played_at);"),
        two_batches("plugin-membership", kSourceMembers, kPlaylistSources),
        batch("listen-source", kListenSource),
        batch("plugin-saved", kSourceSaved),
        batch("plugin-go-to", kSourceGoTo),
        MigrationStep{"plugin-album-artist", plugin_album_artist, false},
        batch("comment", "ALTER TABLE tracks ADD COLUMN comment TEXT NOT NULL DEFAULT '';", true),
        MigrationStep{"listen-tallies", create_listen_tallies, false},
        MigrationStep{"kept-track-ids", keep_track_ids, false},
    };
    return steps;
}

}  // namespace

// The span points into the function's static array, so it stays valid for the rest of the program
// and costs no copy.
std::span<const MigrationStep> library_ladder() {
    return ladder();
}

}  // namespace zyv::library
