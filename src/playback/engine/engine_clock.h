#pragma once
// Time as the decode loop sees it. The system clock waits for real; a manual
// clock lets tests run the loop without sleeping and move time on by hand.

#include <atomic>
#include <chrono>
#include <memory>

namespace zyv::playback {

class EngineClock {
public:
    using Instant = std::chrono::steady_clock::time_point;
    virtual ~EngineClock() = default;
    virtual Instant now() = 0;
    /// How long to really block for a wait of `requested`.
    virtual std::chrono::nanoseconds real_wait(std::chrono::nanoseconds requested) = 0;
};

std::shared_ptr<EngineClock> system_clock();

/// Time moves by what the loop waits (each real wait lasts at most 1 ms) and
/// by `advance`.
class ManualClock final : public EngineClock {
public:
    Instant now() override { return Instant(std::chrono::nanoseconds(ns_.load())); }
    std::chrono::nanoseconds real_wait(std::chrono::nanoseconds requested) override {
        ns_.fetch_add(requested.count());
        return std::min<std::chrono::nanoseconds>(requested, std::chrono::milliseconds(1));
    }
    void advance(std::chrono::nanoseconds d) { ns_.fetch_add(d.count()); }

private:
    std::atomic<std::int64_t> ns_{0};
};

}  // namespace zyv::playback
