/*
 * Fetches all songs of a Subsonic account over the network and writes them to the library in a
 * fixed order: save, prune, remove departed sources, import playlists, import stations. The public
 * starters all go through run_sync, which claims the process-wide flag and starts one background
 * job; inside it sync_one handles each account under the rows lock. The job updates the progress
 * counters and the marker while other threads may read them. The completion on the UI thread
 * releases the flag, clears the marker, reloads the catalogue if needed and reports the outcome.
 */
#include "services/sources/sync.h"

#include <QPointer>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "library/playlists/playlist_entries.h"
#include "library/playlists/playlist_records.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "library/store/source_tracks.h"
#include "library/store/track_queries.h"
#include "services/catalogue/library.h"
#include "services/sources/accounts.h"
#include "services/sources/background.h"
#include "services/sources/sources.h"
#include "services/sources/sync_state.h"

namespace zyv::services::sources {
namespace {

// Readers load the two one after the other, so a pair is not a snapshot of one moment.
std::atomic<std::uint64_t> albums_done{0}, albums_total{0};
std::mutex marker_lock;
// The source key of the account being synced, empty when none is; read and written only under
// marker_lock.
std::optional<std::string> marker;

void set_marker(std::optional<std::string> value) {
    std::lock_guard lock(marker_lock);
    marker = std::move(value);
}

// Must run after the songs are saved, because the server's entry ids become track ids by looking
// up their rows. A failed listing, creation or filling is not reported; the playlist is just not
// counted.
std::uint64_t import_playlists(const net::SubsonicClient& client, const std::string& key,
                               library::sqlite::Connection& conn, std::int64_t now) {
    auto remote = net::subsonic_playlists(client);
    if (!remote) return 0;
    std::unordered_set<std::string> local;
    if (auto listed = library::list_playlists(conn))
        for (const auto& p : *listed) local.insert(p.name);
    std::uint64_t created = 0;
    // The local names are read once: a playlist made by an earlier sync is
    // left alone, two new ones of one name are both made.
    for (const auto& playlist : *remote) {
        if (playlist.name.empty() || local.contains(playlist.name)) continue;
        std::vector<std::int64_t> ids;
        // The outer test is for a failed query, the inner one for a song without a row. Entries a,
        // b, c with b unknown give the ids of a and c, in that order.
        for (const auto& entry : playlist.entry_ids)
            if (auto id = library::track_id_by_path(conn, key, entry); id && *id)
                ids.push_back(**id);
        // No empty playlist is made: its name would count as local from then on, and a later sync
        // that does know the songs would pass it over.
        if (ids.empty()) continue;
        auto made = library::create_playlist(conn, playlist.name, now);
        if (!made) continue;
        if (library::add_to_playlist(conn, *made, ids, now)) ++created;
    }
    return created;
}

// A failure here gives 0 and does not fail the sync. The result is the number of entries handed to
// the store, not the number that were new.
std::uint64_t import_stations(const net::SubsonicClient& client,
                              library::sqlite::Connection& conn) {
    auto stations = net::subsonic_radio_stations(client);
    if (!stations || stations->empty()) return 0;
    std::vector<library::StationEntry> entries;
    for (const auto& s : *stations) entries.push_back({s.stream_url, s.name, ""});
    if (auto saved = library::save_stations(conn, entries); !saved) {
        base::log_warn(kSourcesTarget, "subsonic: writing {} stations failed: {}", entries.size(),
                       saved.error().message);
        return 0;
    }
    return entries.size();
}

}  // namespace

namespace detail {
// The flag and the lock below cover different spans. The flag is set from the claim until the
// completion on the UI thread; the lock is held for one account at a time and is free between two
// accounts of a job.
std::atomic<bool>& sync_running() {
    static std::atomic<bool> flag{false};
    return flag;
}
std::mutex& rows_lock() {
    static std::mutex lock;
    return lock;
}
}  // namespace detail

std::optional<std::pair<std::uint64_t, std::uint64_t>> source_sync_progress() {
    // The counters are not reset when a sync ends, so without this test the last sync's numbers
    // would still be shown.
    if (!source_sync_running()) return std::nullopt;
    return std::pair{albums_done.load(std::memory_order_relaxed),
                     albums_total.load(std::memory_order_relaxed)};
}

std::optional<std::string> syncing_source() {
    std::lock_guard lock(marker_lock);
    return marker;
}

// The song id serves as the row's path. The prune, the playlist import and the artwork lookup all
// find the track by it, so it must stay the bare id.
library::TrackUpsert song_track_row(const net::SubsonicSong& song, std::int64_t now) {
    library::TrackUpsert row;
    row.path = song.id;
    row.sub = 0;
    row.title = song.title;
    row.artist = song.artist;
    row.album_artist = song.album_artist;
    row.album = song.album;
    row.genre = song.genre;
    row.codec = song.suffix;
    row.remote_url = song.stream_url;
    row.year = song.year;
    row.disc_no = song.disc;
    row.track_no = song.track;
    row.bitrate = song.bit_rate;
    row.duration_ms = song.duration_ms;
    // A size of 2^63 or more would turn negative as a signed 64-bit value, so it is stored as 0.
    row.size = static_cast<std::int64_t>(song.size) < 0 ? 0 : static_cast<std::int64_t>(song.size);
    // The sync time is used as the modification time, so all rows built in one sync carry the same
    // value.
    row.mtime = now;
    row.remote_live = false;
    return row;
}

// All or nothing, because the caller prunes by the ids returned: a partial list would delete the
// tracks of every album not reached. The walk makes one request for the index, one per artist and
// one per album, so 10 artists with 30 albums take 41 requests.
base::Result<std::vector<net::SubsonicSong>> fetch_all_songs(const net::SubsonicClient& client) {
    auto index = net::subsonic_call(client, "getArtists");
    if (!index) return base::fail(index.error());
    std::vector<std::string> album_ids;
    for (const auto& artist : net::subsonic_index_artist_ids(*index)) {
        auto answer = net::subsonic_call(client, "getArtist", {{"id", artist}});
        if (!answer) return base::fail(answer.error());
        for (auto& id : net::subsonic_artist_album_ids(*answer)) album_ids.push_back(std::move(id));
    }
    std::vector<net::SubsonicSong> songs;
    for (std::size_t i = 0; i < album_ids.size(); ++i) {
        auto answer = net::subsonic_call(client, "getAlbum", {{"id", album_ids[i]}});
        if (!answer) return base::fail(answer.error());
        for (auto& s : net::subsonic_album_songs(client, *answer)) songs.push_back(std::move(s));
        // The number of albums is known only once all artists have been asked, so both counters
        // stay 0 until the first album has answered.
        albums_done.store(i + 1, std::memory_order_relaxed);
        albums_total.store(album_ids.size(), std::memory_order_relaxed);
    }
    return songs;
}

// Neither claims the sync flag nor takes the rows lock; sync_one holds the lock and reads the
// accounts under it before calling this. A failed fetch, save or prune ends the sync with its
// error, while the steps after them can only leave their counts at 0.
base::Result<SyncReport> sync_subsonic_source(const net::SubsonicClient& client,
                                              const core::AccountsState& accounts,
                                              library::sqlite::Connection& conn) {
    const std::string key = net::subsonic_source_key(client);
    auto songs = fetch_all_songs(client);
    if (!songs) return base::fail(songs.error());
    const std::int64_t now = library::unix_seconds_now();
    std::vector<library::TrackUpsert> rows;
    rows.reserve(songs->size());
    std::unordered_set<std::string> ids;
    for (const auto& song : *songs) {
        rows.push_back(song_track_row(song, now));
        // A song listed in two albums gives two rows but one id here, so songs_written can be
        // larger than the number of tracks kept.
        ids.insert(song.id);
    }
    SyncReport report;
    // Saving comes before pruning, so a failed save returns with the tracks already in the library
    // not yet pruned.
    if (auto saved = library::save_source_tracks(conn, key, rows); !saved)
        return base::fail(saved.error());
    report.songs_written = rows.size();
    // Every track of this source whose id was not fetched goes. If the server lists no songs at
    // all, the set is empty and the source loses all its tracks.
    auto pruned = library::prune_source_tracks(conn, key, ids);
    if (!pruned) return base::fail(pruned.error());
    report.tracks_removed = static_cast<std::uint64_t>(*pruned);
    report.departed_removed = remove_departed_sources(conn, accounts);
    report.playlists_created = import_playlists(client, key, conn, now);
    report.stations_written = import_stations(client, conn);
    return report;
}

void record_last_sync(const std::string& source_key, std::int64_t when) {
    core::update_settings([&](core::Settings& s) {
        for (auto& account : s.accounts.subsonic_servers) {
            // The accounts are matched afresh inside the update, since the list may have changed
            // while the sync ran. An account with a blank address has no key and never equals the
            // one sought.
            if (account_source_key(account) != source_key) continue;
            account.last_sync = when;
            return;
        }
    });
}

namespace {

void add_report(SyncReport& sum, const SyncReport& one) {
    sum.songs_written += one.songs_written;
    sum.tracks_removed += one.tracks_removed;
    sum.departed_removed += one.departed_removed;
    sum.playlists_created += one.playlists_created;
    sum.stations_written += one.stations_written;
}

// One account's sync on the job's thread; the accounts it keeps are read
// under the rows lock, so a removal never prunes with an older list.
base::Result<SyncReport> sync_one(const net::SubsonicClient& client,
                                  const std::filesystem::path& path) {
    const std::string key = net::subsonic_source_key(client);
    // For the first account run_sync has set this already; the call matters for the later accounts
    // of the same job.
    set_marker(key);
    // Starts each account from zero, so the counts of the one before are not shown as its
    // progress.
    albums_done.store(0);
    albums_total.store(0);
    auto conn = library::open_library_connection(path);
    if (!conn) return base::fail(conn.error());
    // Held through the network fetch as well as the writes. A background removal waits that long,
    // while the start-up pass only tries the lock and gives up.
    std::lock_guard lock(detail::rows_lock());
    auto result = sync_subsonic_source(client, load_accounts(), *conn);
    // Only a sync that went through moves the time; after a failure the account keeps its earlier
    // one.
    if (result) record_last_sync(key, library::unix_seconds_now());
    return result;
}

// What a sync job yields: its outcome, and whether some account's sync
// went through (so the catalogue has rows to read again).
using SyncOutcome = std::pair<base::Result<SyncReport>, bool>;

// Claims the one sync of the process and runs `job` in the background; the
// flag and marker clear on the UI thread before `done` hears the outcome.
// The catalogue reloads only after a sync that went through: a failed one
// leaves nothing it would see differently.
// `first` names the account synced first, shown as syncing from the start.
void run_sync(Library& catalogue, std::optional<std::string> first,
              std::function<SyncOutcome(std::filesystem::path)> job,
              std::function<void(base::Result<SyncReport>)> done) {
    using Outcome = base::Result<SyncReport>;
    // The exchange tests and claims in one step, so two starts cannot both go on. From here the
    // code has to reach run_background, because only its completion clears the flag.
    if (detail::sync_running().exchange(true))
        return detail::yield_later<Outcome>(std::move(done),
                                            base::fail("a sync is already running"));
    // Done before the job is started, so that a progress query made right after this call does not
    // see the previous sync's numbers.
    albums_done.store(0);
    albums_total.store(0);
    if (first) set_marker(std::move(first));
    open_saved_sources();
    QPointer<Library> target(&catalogue);
    detail::run_background(
        "subsonic-sync",
        [job = std::move(job), path = catalogue.db_path()]() -> SyncOutcome { return job(path); },
        [target, done = std::move(done)](SyncOutcome outcome) {
            // With the flag cleared first, `done` can start another sync without being refused. It
            // is called even when the catalogue has been destroyed meanwhile.
            detail::sync_running().store(false);
            set_marker(std::nullopt);
            if (target && outcome.second) target->catalog_refresh_or_defer();
            if (done) done(std::move(outcome.first));
        });
}

void sync_with(std::optional<net::SubsonicClient> client, Library& catalogue,
               std::function<void(base::Result<SyncReport>)> done) {
    using Outcome = base::Result<SyncReport>;
    if (!client)
        return detail::yield_later<Outcome>(std::move(done), base::fail("no server configured"));
    std::string key = net::subsonic_source_key(*client);  // before the client moves
    run_sync(
        catalogue, std::move(key),
        [client = std::move(*client)](const std::filesystem::path& path) -> SyncOutcome {
            auto result = sync_one(client, path);
            // Read before the result is moved into the outcome.
            const bool through = result.has_value();
            return {std::move(result), through};
        },
        std::move(done));
}

}  // namespace

void start_source_sync(const std::string& source_key, Library& catalogue,
                       std::function<void(base::Result<SyncReport>)> done) {
    sync_with(subsonic_client_with_key(source_key), catalogue, std::move(done));
}

void start_source_sync(const core::SubsonicAccount& seen, Library& catalogue,
                       std::function<void(base::Result<SyncReport>)> done) {
    sync_with(subsonic_client_for(seen), catalogue, std::move(done));
}

void sync_sources(Library& catalogue, std::function<void(base::Result<SyncReport>)> done) {
    std::vector<std::string> keys;
    for (const auto& a : load_subsonic_accounts()) {
        if (!a.enabled) continue;
        auto key = account_source_key(a);
        // Accounts with the same address and user share a key and are synced once. The saved order
        // is kept: keys A, B, A give A, B.
        if (key && std::find(keys.begin(), keys.end(), *key) == keys.end())
            keys.push_back(std::move(*key));
    }
    // Copied out here because the list is moved into the job below.
    std::optional<std::string> first;
    if (!keys.empty()) first = keys.front();
    run_sync(
        catalogue, std::move(first),
        [keys = std::move(keys)](const std::filesystem::path& path) -> SyncOutcome {
            SyncReport sum;
            std::optional<base::Error> failed;
            bool through = false;
            for (const auto& key : keys) {
                auto client = subsonic_client_with_key(key);
                if (!client) continue;  // edited or removed since the start
                auto one = sync_one(*client, path);
                if (one) {
                    add_report(sum, *one);
                    through = true;
                } else if (!failed) {
                    failed = one.error();
                }
            }
            // One failing account does not stop the others. If A succeeds, B fails and C succeeds,
            // `done` gets B's error and the sums are dropped, but `through` is true and the
            // catalogue still reloads.
            if (failed) return {base::fail(*failed), through};
            // With no account to sync this is a report of zeros and `through` is false: a success
            // without a reload.
            return {sum, through};
        },
        std::move(done));
}

}  // namespace zyv::services::sources
