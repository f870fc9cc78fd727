#pragma once
// The favourite flag and rating of the playing track, read once per track
// and kept until the track or a catalogue event changes them, so a panel
// does not ask the library on every draw. The library flag only: plugin
// sources mark no favourites here. UI thread.

#include <QPointer>

#include <optional>

#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::panels {

struct FavouriteState {
    services::TrackId track = 0;
    bool favourite = false;
    std::uint8_t rating = 0;
    bool operator==(const FavouriteState&) const = default;
};

class FavouriteCache {
public:
    /// The state of the track now playing; none when nothing plays or the
    /// track is not in the library.
    std::optional<FavouriteState> get(services::Player* player, services::Library* library);
    /// A catalogue event: a favourite or rating change re-reads that value,
    /// anything else drops the cache. True when a cached value changed.
    bool on_event(services::LibraryEvent event, services::Library* library);
    void clear() { cached_.reset(); }
    /// Flips the library flag of the playing track; nothing without one.
    void toggle(services::Player* player, services::Library* library);

private:
    struct Cached {
        services::ItemKey item;
        std::optional<FavouriteState> state;
    };
    std::optional<Cached> cached_;
};

}  // namespace zyv::panels
