/*
 * Gives stream capture the playing item and runs its tick on player changes.
 */
#include "services/player/player_capture.h"

namespace zyv::services {

std::optional<capture::CapturePlayer::NowPlaying> CapturePlayerView::now_playing() const {
    auto np = player_.now_playing();
    if (!np) return std::nullopt;
    return NowPlaying{np->item.path, np->item.source};
}

QMetaObject::Connection connect_capture(Player& player, capture::Capture& capture) {
    // `capture` is held by reference, and only the player's end disconnects this by itself.
    return QObject::connect(&player, &Player::changed, &player, [&capture] { capture.capture_tick(); });
}

}  // namespace zyv::services
