/*
 * Keeps one timing function each for the acoustic and tempo kinds under a shared lock; lookup
 * hands out a copy, so the caller runs it with the lock already released.
 */
#include "services/passes/pace_timers.h"

#include <mutex>

namespace zyv::services::passes {

namespace {

struct Timers {
    std::mutex mutex;
    PaceTimer acoustic, tempo;
};

Timers& timers() {
    // Never freed, so the timers outlast the destruction of other statics at exit.
    static auto* t = new Timers;
    return *t;
}

}  // namespace

void install_pace_timer(PassKind kind, PaceTimer timer) {
    Timers& t = timers();
    std::lock_guard lock(t.mutex);
    if (kind == PassKind::acoustic) t.acoustic = std::move(timer);
    if (kind == PassKind::tempo) t.tempo = std::move(timer);
}

PaceTimer pace_timer(PassKind kind) {
    Timers& t = timers();
    std::lock_guard lock(t.mutex);
    if (kind == PassKind::acoustic) return t.acoustic;
    if (kind == PassKind::tempo) return t.tempo;
    return {};
}

}  // namespace zyv::services::passes
