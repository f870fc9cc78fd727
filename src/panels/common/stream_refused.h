#pragma once
// The toast of a stream that could not be opened (a station that does not
// answer), shown in whichever window the user is in, whatever started the
// play: the player stops on such a stream, and this says why. UI thread.

#include "panel_api/toast/toast.h"
#include "services/player/player.h"

namespace zyv::panels {

/// "Couldn't reach { name }: { reason }", a warning; a newer one replaces it.
panel_api::Toast stream_refused_toast(const services::StreamRefusal& refusal);

/// Shows that toast for every stream `player` cannot open, for as long as
/// the player lives.
void toast_stream_refusals(services::Player& player);

}  // namespace zyv::panels
