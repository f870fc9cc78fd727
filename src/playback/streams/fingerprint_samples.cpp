/*
 * Scales float samples to 16-bit integers and writes them behind whatever the output vector
 * already holds.
 */
#include "playback/streams/fingerprint_samples.h"

#include <algorithm>
#include <cmath>

namespace zyv::playback::streams {
namespace {

// 0.5 becomes 16384 and -1.0 becomes -32768, but 1.0 scales to 32768 and is clamped to 32767.
inline std::int16_t convert(float s) {
    const float scaled = std::round(s * 32768.0f);
    // Clamping lets NaN through, and converting it to an integer is undefined.
    if (std::isnan(scaled)) return 0;
    return std::int16_t(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

void append_fingerprint_samples(std::vector<std::int16_t>& out, std::span<const float> samples) {
    out.reserve(out.size() + samples.size());
    const std::size_t base = out.size();
    out.resize(base + samples.size());
    std::int16_t* dst = out.data() + base;
    std::size_t i = 0;
    // Four at a time, so the compiler can keep them in one vector register.
    for (; i + 4 <= samples.size(); i += 4) {
        dst[i] = convert(samples[i]);
        dst[i + 1] = convert(samples[i + 1]);
        dst[i + 2] = convert(samples[i + 2]);
        dst[i + 3] = convert(samples[i + 3]);
    }
    // The zero to three samples left over.
    for (; i < samples.size(); ++i) dst[i] = convert(samples[i]);
}

}  // namespace zyv::playback::streams
