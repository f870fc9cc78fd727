#pragma once
// The library track of the player's current entry, as the panels that mark
// the playing track find it. UI thread.

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>

#include "library/projection/types.h"
#include "panel_api/panel/panel_context.h"
#include "services/player/player_types.h"

namespace zyv::panels {

/// The default look-ups of a panel that follows the player: what it plays
/// now, and whether it plays; none and false once the player is gone.
std::function<std::optional<services::NowPlaying>()> now_playing_lookup(
    QPointer<services::Player> player);
std::function<bool()> is_playing_lookup(QPointer<services::Player> player);

/// The playing track's id under the player's current entry, when the
/// library holds it.
std::optional<zyv::library::TrackId> playing_track_id(const panel_api::PanelContext& context);

/// `playing_track_id`, kept for the entry it was looked up for: the player
/// notifies many times a second while a track plays, and the look-up reads
/// the library file. Asked again once another entry plays, or after
/// `forget` (the catalogue changed). UI thread.
class PlayingTrackLookup {
public:
    std::optional<zyv::library::TrackId> of(const panel_api::PanelContext& context);
    void forget() { looked_up_for_.reset(); }
    /// Look-ups that reached the library (tests).
    std::uint64_t lookups() const { return lookups_; }

private:
    std::optional<services::ItemKey> looked_up_for_;
    std::optional<zyv::library::TrackId> id_;
    std::uint64_t lookups_ = 0;
};

}  // namespace zyv::panels
