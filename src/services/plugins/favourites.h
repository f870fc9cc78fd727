#pragma once
// Mirroring the favourites playlist into plugins: while plugin favourites
// are on, a plugin track that enters the playlist is sent to its plugin's
// declared "add" action and one that leaves it to "remove", in chunks of 20,
// one request at a time. UI thread only.

#include <QPointer>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/store/track_queries.h"
#include "services/catalogue/library.h"

namespace zyv::services::plugins {

inline constexpr std::string_view kFavouritesTarget = "zyv_services::plugin_favourites";
inline constexpr std::size_t kFavouritesChunk = 20;

enum class FavouriteState { Favourite, NotFavourite, Unknown };

/// What the plugin's flags say of the track; Unknown while plugin favourites
/// are off, for a plugin without favourites, or without recorded flags.
FavouriteState plugin_favourite_state(const library::TrackLocation& track);
/// The plugin's (add, remove) action ids.
std::optional<std::pair<std::string, std::string>> plugin_favourites_decl(
    std::string_view source_key);
/// Queues the add (love) or remove actions for the tracks of plugins that
/// declare them and starts the queue.
void sync_plugin_favourites(const std::vector<library::TrackLocation>& tracks, bool love);
/// Starts the next queued request unless one runs.
void run_next_favourites_sync();
/// Re-reads the favourites playlist without syncing anything.
void refresh_favourite_ids(QPointer<Library> catalogue);
/// Switches the feature; switching off drops the queued requests.
void set_plugin_favourites_enabled(bool on, QPointer<Library> catalogue);
/// Follows the catalogue's events; once, by the first workspace.
void subscribe_plugin_favourites(QPointer<Library> catalogue);

/// The requests waiting, for tests and the tasks window.
std::size_t queued_favourite_requests();
bool favourites_sync_busy();

}  // namespace zyv::services::plugins
