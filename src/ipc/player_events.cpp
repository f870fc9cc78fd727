/*
 * Compares two player snapshots and reports which kinds of event the change calls for, each kind
 * judged on its own so that one change can raise several.
 */
#include "ipc/player_events.h"

#include <filesystem>

namespace zyv::ipc {
namespace {

// Unequal when either is NaN, as a plain comparison gives.
template <class F>
bool differ(F a, F b) {
    return !(a == b);
}

bool same_identity(const TrackIdentity& a, const TrackIdentity& b) {
    if (a.sub != b.sub) return false;
    // Equal pointers skip the text comparison; a null source counts as an empty one.
    if (a.source != b.source) {
        const std::string empty;
        const std::string& sa = a.source ? *a.source : empty;
        const std::string& sb = b.source ? *b.source : empty;
        if (sa != sb) return false;
    }
    // Component by component, so "/music//a.flac" is "/music/a.flac".
    return std::filesystem::path(a.path) == std::filesystem::path(b.path);
}

bool track_changed(const std::optional<TrackIdentity>& a, const std::optional<TrackIdentity>& b) {
    if (!a && !b) return false;
    if (!a || !b) return true;
    return !same_identity(*a, *b);
}

bool ab_changed(const std::optional<AbLoop>& a, const std::optional<AbLoop>& b) {
    if (!a && !b) return false;
    if (!a || !b) return true;
    // Adding B to an A-only loop is a change by itself. Past this line both have B or neither
    // does, so testing a->b below covers both dereferences.
    if (a->b.has_value() != b->b.has_value()) return true;
    if (differ(a->a, b->a)) return true;
    return a->b && differ(*a->b, *b->b);
}

}  // namespace

PlayerEventKinds player_event_kinds(const PlayerSnapshot& before, const PlayerSnapshot& after) {
    PlayerEventKinds k;
    k.track = track_changed(before.track, after.track);
    k.playback = before.playing != after.playing || before.engine != after.engine || before.muted != after.muted ||
                 differ(before.volume, after.volume) || ab_changed(before.ab_loop, after.ab_loop);
    // Optionals are compared, so going from no revision to revision 0 counts as a change.
    k.queue = before.queue_rev != after.queue_rev;
    return k;
}

}  // namespace zyv::ipc
