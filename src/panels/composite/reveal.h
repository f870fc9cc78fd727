#pragma once
// The eased 0.35 s movement every container animates with (slides gliding,
// the overlay fading, the drawer opening), on a clock the container is
// given, so tests step time by hand.

#include <chrono>
#include <functional>

namespace zyv::panels::composite {

using Instant = std::chrono::steady_clock::time_point;
using Clock = std::function<Instant()>;

/// The monotonic clock containers use unless a test gives another.
Clock steady_clock();

inline constexpr std::chrono::nanoseconds kRevealSpan{350'000'000};
/// Subtracted from now to start a container at rest: the movement is over.
inline constexpr std::chrono::nanoseconds kAtRestOffset{349'999'994};

/// t × t × (3 − 2t) for t in 0..1.
float smoothstep(float t);
/// Time since `start` over 0.35 s, capped to 0..1.
float reveal_linear(Instant start, Instant now);
/// The eased value of `reveal_linear`.
float reveal_progress(Instant start, Instant now);
/// The start instant of a movement that is already over at `now`.
inline Instant at_rest_start(Instant now) {
    return now - kAtRestOffset;
}

}  // namespace zyv::panels::composite
