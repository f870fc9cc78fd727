#pragma once
// The field record of the playing track that presence lines render from.

#include <optional>

#include "services/presence/presence_fields.h"

namespace zyv::services {

class Player;
class Library;

/// None while nothing is loaded. The catalogue adds codec and bitrate; live
/// stream titles lie over the record; an empty artist reads "Unknown Artist".
std::optional<PresenceTrack> track_pattern_fields(const Player& player, Library* catalogue);

}  // namespace zyv::services
