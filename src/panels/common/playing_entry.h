#pragma once
// The library track of the player's current entry, as a list panel marks
// it: looked up again only once another entry plays, since the player
// notifies many times a second while a track plays and the look-up reads
// the library file. UI thread.

#include <optional>

#include "library/projection/types.h"
#include "panel_api/panel/panel_context.h"
#include "services/player/player_types.h"

namespace zyv::panels {

/// The entry the track was last looked up for.
struct PlayingEntry {
    bool known = false;
    std::optional<services::ItemKey> key;
};

/// Looks the track up when the player's entry is not `entry`'s and stores
/// it in `track`: true when the track changed. Without a player, false.
bool refresh_playing_track(const panel_api::PanelContext& context, PlayingEntry& entry,
                           std::optional<library::TrackId>& track);

}  // namespace zyv::panels
