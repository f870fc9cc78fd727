#pragma once
// The favourite flag and rating of the playing track, read once per track
// and kept until the track or a catalogue event changes them, so a panel
// does not ask the library on every draw. A plugin track also carries its
// plugin's favourite mark, read again only when the plugins or their marks
// change. UI thread.

#include <QPointer>

#include <cstdint>
#include <optional>
#include <utility>

#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::panels {

struct FavouriteState {
    services::TrackId track = 0;
    bool favourite = false;
    /// The plugin's mark; none when the track is no plugin's, plugin
    /// favourites are off or the plugin holds no mark for it.
    std::optional<bool> plugin_favourite;
    std::uint8_t rating = 0;
    bool operator==(const FavouriteState&) const = default;
};

class FavouriteCache {
public:
    /// The state of the track now playing; none when nothing plays or the
    /// track is not in the library.
    std::optional<FavouriteState> get(services::Player* player, services::Library* library);
    /// A catalogue event: a favourite or rating change re-reads that value,
    /// a library change drops the cache, the rest change nothing. True when
    /// a cached value changed.
    bool on_event(services::LibraryEvent event, services::Library* library);
    void clear() { cached_.reset(); }
    /// Flips the library flag of the playing track; nothing without one.
    void toggle(services::Player* player, services::Library* library);

private:
    struct Cached {
        services::ItemKey item;
        std::optional<FavouriteState> state;
        /// The plugin revisions the plugin mark was read at.
        std::pair<std::uint64_t, std::uint64_t> plugins_seen;
    };
    std::optional<Cached> cached_;
};

}  // namespace zyv::panels
