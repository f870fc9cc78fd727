#pragma once
// Publishes "event.track", "event.playback" and "event.queue" to subscribed
// control-socket clients whenever the player's observable state changes.

#include <memory>

#include "app/control/app_services.h"
#include "ipc/event_hub.h"

namespace zyv::control {

/// Observes the player from now on, comparing each change with the state seen
/// at the previous one (the first comparison is with the state of this call).
/// Stops by itself when the player goes away.
void publish_player_events(const AppServices& services, std::shared_ptr<ipc::EventHub> hub);

}  // namespace zyv::control
