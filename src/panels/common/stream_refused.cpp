/*
 * Turns a refusal held by the player into a warning toast, and connects the player's signal to
 * showing it.
 */
#include "panels/common/stream_refused.h"

#include "i18n/messages.h"
#include "i18n/reason_text.h"

namespace zyv::panels {

panel_api::Toast stream_refused_toast(const services::StreamRefusal& refusal) {
    panel_api::Toast t;
    t.kind = panel_api::ToastKind::Warning;
    t.key = "stream-refused";
    t.message = i18n::tr("player-stream-unreachable",
                         {{"name", refusal.name}, {"reason", i18n::reason_text(refusal.reason)}});
    return t;
}

void toast_stream_refusals(services::Player& player) {
    // The player is also the connection's context, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(&player, &services::Player::stream_refused, &player, [&player] {
        if (const auto& refusal = player.stream_refusal())
            panel_api::show_toast_anywhere(stream_refused_toast(*refusal));
    });
}

}  // namespace zyv::panels
