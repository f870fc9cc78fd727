#pragma once
// The network path's resampler: a Blackman-windowed sinc, 16 zero crossings
// of the lower rate on each side, renormalised by its own weights at every
// output sample (so the ends of the input are not faded).

#include <cstdint>
#include <span>
#include <vector>

namespace zyv::acoustic {

/// One channel from `from_rate` to `to_rate` (Hz): floor(n * to / from)
/// samples; a copy for equal rates; empty for a zero rate or no input.
std::vector<float> resample_mono(std::span<const float> samples, std::uint32_t from_rate,
                                 std::uint32_t to_rate);

}  // namespace zyv::acoustic
