/*
 * Serves one process-wide monotonic clock and turns time spans into float seconds.
 */
#include "panel_kit/gestures/clock.h"

namespace zyv::panel_kit {
namespace {

class SteadyClock final : public Clock {
public:
    Instant now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

const Clock& steady_clock() {
    static const SteadyClock clock;
    return clock;
}

float seconds_f32(std::chrono::nanoseconds span) {
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(span);
    const auto nanos = span - whole;
    // Whole seconds and remainder convert separately: 1.5 s becomes 1 + 500000000 / 1e9.
    return float(whole.count()) + float(nanos.count()) / 1e9f;
}

}  // namespace zyv::panel_kit
