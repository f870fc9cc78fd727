#pragma once
// The stream-capture service follows the player: it reads what is audible and
// the engine's shared state through the player, and drains its events on
// every change the player reports.

#include <QMetaObject>

#include <memory>

#include "services/capture/capture_service.h"
#include "services/player/player.h"

namespace zyv::services {

/// The capture service's view of one player.
class CapturePlayerView final : public capture::CapturePlayer {
public:
    explicit CapturePlayerView(const Player& player) : player_(player) {}
    std::optional<NowPlaying> now_playing() const override;
    std::shared_ptr<playback::EngineShared> engine() const override { return player_.engine_shared(); }
    std::uint32_t output_rate() const override { return player_.output_rate(); }

private:
    const Player& player_;
};

/// Runs `capture_tick` on every notification of the player, for as long as
/// the returned connection (and both objects) live.
QMetaObject::Connection connect_capture(Player& player, capture::Capture& capture);

}  // namespace zyv::services
