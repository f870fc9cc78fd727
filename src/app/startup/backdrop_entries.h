#pragma once
// Whether the backdrop's tracked entries hold one of kind 1 less than a
// second old, asked on every drawing step.

#include <cstdint>
#include <unordered_map>

namespace zyv::startup {

/// A monotonic instant: whole seconds and nanoseconds below 1e9.
struct MonoInstant {
    std::int64_t seconds = 0;
    std::uint32_t nanos = 0;
};

struct TrackedEntry {
    std::uint8_t kind = 0;
    MonoInstant stamp;
};

/// True at the first kind-1 entry whose age at `now` is below one second (a
/// stamp after `now` has age zero). Allocates nothing.
template <class Key>
bool any_recent_entry(const std::unordered_map<Key, TrackedEntry>& entries, MonoInstant now) {
    for (const auto& [key, entry] : entries) {
        (void)key;
        if (entry.kind != 1) continue;
        const auto& s = entry.stamp;
        // The age saturates at zero; under a second means the whole seconds are 0.
        if (s.seconds > now.seconds || (s.seconds == now.seconds && s.nanos >= now.nanos))
            return true;
        std::int64_t whole = now.seconds - s.seconds;
        if (now.nanos < s.nanos) --whole;
        if (whole == 0) return true;
    }
    return false;
}

}  // namespace zyv::startup
