#pragma once
// The answer objects of the transport methods, which are also the payloads of
// the player events: transport status, track, now playing and time shift.

#include "app/control/app_services.h"
#include "ipc/json.h"
#include "ipc/event_hub.h"

namespace zyv::control {

/// The transport status object of the player as it is now.
ipc::Json transport_status(const AppServices& services);

/// The now-playing object, or null when nothing plays.
ipc::Json now_playing_status(const AppServices& services);

/// The player facts the event observer compares.
ipc::PlayerSnapshot player_snapshot(const services::Player& player);

}  // namespace zyv::control
