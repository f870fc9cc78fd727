#pragma once
// What editors and routes read from one pool signal without evaluating it:
// the label shown for it, an aggregate's source and usable rate, and its
// usable gate. Pure; any thread.

#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/shaders.h"

namespace zyv::viz {

/// The trimmed name, or one derived from the source: "Level",
/// "Band 30 - 120 Hz" (edges of 1000 Hz and up as "2.0k"), "Aggregate
/// 0.04/s" (the stored rate). Fixed English, like the kind words the
/// workspace file uses.
std::string signal_label(const core::Signal& signal);

struct AggregateSettings {
    std::uint64_t of = 0;
    float rate = 0;  // 0 … 8
    bool operator==(const AggregateSettings&) const = default;
};
/// An aggregate's source and its rate clamped to 0 … 8 (not a number reads
/// 0); none for the other kinds.
std::optional<AggregateSettings> aggregate_settings(const core::Signal& signal);

/// The threshold clamped to 0 … 1 (not a number reads 0).
float signal_gate(const core::Signal& signal);

/// `v` clamped to lo … hi, with a value that is not a number read as lo.
inline float clamp_or_low(float v, float lo, float hi) {
    return v >= lo ? (v <= hi ? v : hi) : lo;
}

}  // namespace zyv::viz
