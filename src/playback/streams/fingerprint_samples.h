#pragma once
// Float samples to the signed 16-bit samples the fingerprinter is fed.

#include <cstdint>
#include <span>
#include <vector>

namespace zyv::playback::streams {

/// Appends each sample times 32768, rounded half away from zero and clamped
/// to [-32768, 32767]; NaN gives 0.
void append_fingerprint_samples(std::vector<std::int16_t>& out, std::span<const float> samples);

}  // namespace zyv::playback::streams
