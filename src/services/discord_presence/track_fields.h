#pragma once
// The field record of the playing track that presence lines render from.

#include <optional>

#include "services/player/player_types.h"
#include "services/presence/presence_fields.h"

namespace zyv::services {

class Player;
class Library;

/// None while nothing is loaded. The catalogue adds codec and bitrate; live
/// stream titles lie over the record; an empty artist reads "Unknown Artist".
/// Reads the catalogue's store; UI thread.
std::optional<PresenceTrack> track_pattern_fields(const Player& player, Library* catalogue);

/// `track_pattern_fields` for a caller asked on every player tick: the
/// catalogue is read once per playing item, and again after `forget` (the
/// catalogue changed); live titles are laid over on every call. UI thread.
class TrackFieldReader {
public:
    std::optional<PresenceTrack> read(const Player& player, Library* catalogue);
    void forget() { item_.reset(); }

private:
    std::optional<ItemKey> item_;
    PresenceTrack stored_;
};

}  // namespace zyv::services
