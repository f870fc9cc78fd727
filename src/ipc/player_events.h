#pragma once
// Which player events a change between two snapshots calls for.

#include "ipc/event_hub.h"

namespace zyv::ipc {

struct PlayerEventKinds {
    bool track = false;     // "event.track"
    bool playback = false;  // "event.playback"
    bool queue = false;     // "event.queue"
    friend bool operator==(const PlayerEventKinds&, const PlayerEventKinds&) = default;
};

/// Track: the audible entry's identity (sub-track, source text, path compared
/// component by component). Playback: playing, engine, muted, volume (as
/// 32-bit floats) or the A-B section, NaN always counting as a change. Queue:
/// the revision. The position is not compared.
PlayerEventKinds player_event_kinds(const PlayerSnapshot& before, const PlayerSnapshot& after);

}  // namespace zyv::ipc
