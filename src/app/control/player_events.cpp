#include "app/control/player_events.h"

#include "app/control/status_objects.h"
#include "ipc/player_events.h"
#include "services/player/player.h"

namespace zyv::control {

void publish_player_events(const AppServices& services, std::shared_ptr<ipc::EventHub> hub) {
    services::Player* player = services.player.data();
    if (!player || !hub) return;
    auto kept = std::make_shared<ipc::PlayerSnapshot>(player_snapshot(*player));
    // The connection dies with the player, so the observer never outlives it.
    QObject::connect(player, &services::Player::changed, player, [services, hub, kept] {
        if (!services.player) return;
        const auto now = player_snapshot(*services.player);
        const auto kinds = ipc::player_event_kinds(*kept, now);
        // Payloads are built only for events that go out, in this order.
        if (kinds.track) ipc::ipc_publish_event(*hub, "event.track", now_playing_status(services));
        if (kinds.playback) ipc::ipc_publish_event(*hub, "event.playback", transport_status(services));
        if (kinds.queue) {
            ipc::Json params = ipc::Json::object();
            params["queue_rev"] = now.queue_rev ? ipc::Json(*now.queue_rev) : ipc::Json(nullptr);
            ipc::ipc_publish_event(*hub, "event.queue", params);
        }
        *kept = now;
    });
}

}  // namespace zyv::control
