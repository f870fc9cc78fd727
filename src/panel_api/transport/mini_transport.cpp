/*
 * Passes button presses to the player it holds and repeats that player's change signal so that QML
 * reads the icon again; without a player the buttons do nothing and the icon is play.
 */
#include "panel_api/transport/mini_transport.h"

namespace zyv::panel_api {

namespace {
constexpr double kStepSeconds = 15.0;
}

const char* play_pause_icon(bool playing) {
    return playing ? "icons/pause.svg" : "icons/play.svg";
}

void MiniTransport::set_player(QObject* player) {
    auto* p = qobject_cast<services::Player*>(player);
    if (p == player_) return;
    // Otherwise a replaced player that lives on would still raise changed() here.
    disconnect(follow_);
    player_ = p;
    // The play/pause icon follows the player as the window redraws.
    if (p) {
        follow_ = connect(p, &services::Player::changed, this, &MiniTransport::changed);
    }
    Q_EMIT changed();
}

QString MiniTransport::play_icon() const {
    return QString::fromLatin1(play_pause_icon(player_ && player_->is_playing()));
}

void MiniTransport::back() {
    if (player_) player_->seek_by(-kStepSeconds);
}
void MiniTransport::toggle() {
    if (player_) player_->toggle_pause();
}
void MiniTransport::forward() {
    if (player_) player_->seek_by(kStepSeconds);
}
void MiniTransport::random() {
    if (player_) player_->play_random();
}

}  // namespace zyv::panel_api
