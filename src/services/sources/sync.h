#pragma once
// The sync of a saved Subsonic account into the library: every song as a
// track of the account's source, the tracks the server no longer lists
// dropped, departed sources removed, the server's playlists and stations
// imported, the sync time recorded in the account. One sync at a time in
// the process.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/settings/accounts.h"
#include "library/sqlite/connection.h"
#include "library/track_upsert.h"
#include "net/subsonic/client.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::sources {

struct SyncReport {
    std::uint64_t songs_written = 0;  // songs fetched, duplicates included
    std::uint64_t tracks_removed = 0;
    std::uint64_t departed_removed = 0;
    std::uint64_t playlists_created = 0;
    std::uint64_t stations_written = 0;
};

/// Starts the sync of the first saved account with the source key; `done`
/// gets the report or the error text on the UI thread ("no server
/// configured" when no saved account has the key or it has no usable
/// address, "a sync is already running", or what failed). UI thread.
void start_source_sync(const std::string& source_key, Library& catalogue,
                       std::function<void(base::Result<SyncReport>)> done = {});
/// The same for the saved account `seen` names (`subsonic_client_for`): of
/// two entries with one address and user, the login of the one named.
void start_source_sync(const core::SubsonicAccount& seen, Library& catalogue,
                       std::function<void(base::Result<SyncReport>)> done = {});

/// Syncs every switched-on account with an address, one after the other in
/// one job, each looked up by its key when its turn comes (one gone
/// meanwhile is passed over). `done` gets the reports summed, or the first
/// failure once the rest have run; "a sync is already running" at once when
/// one runs. UI thread.
void sync_sources(Library& catalogue, std::function<void(base::Result<SyncReport>)> done = {});

/// (albums done, albums total) while a sync runs. Any thread.
std::optional<std::pair<std::uint64_t, std::uint64_t>> source_sync_progress();
/// The source key of the account being synced. Any thread.
std::optional<std::string> syncing_source();

/// The whole sync of one account on the calling (background) thread.
base::Result<SyncReport> sync_subsonic_source(const net::SubsonicClient& client,
                                              const core::AccountsState& accounts,
                                              library::sqlite::Connection& conn);
/// Every song of the server, artist by artist, album by album; the first
/// failing request fails the walk.
base::Result<std::vector<net::SubsonicSong>> fetch_all_songs(const net::SubsonicClient& client);
/// The track row of a song; `now` is the sync time in Unix seconds.
library::TrackUpsert song_track_row(const net::SubsonicSong& song, std::int64_t now);
/// Sets `last_sync` of the first saved account with the key; none: nothing.
void record_last_sync(const std::string& source_key, std::int64_t when);

}  // namespace zyv::services::sources
