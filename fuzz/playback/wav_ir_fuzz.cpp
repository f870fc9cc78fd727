// Impulse-response files come from the user: any bytes must parse or fail
// cleanly, and a parsed response must be well-formed.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "playback/dsp/impulse_response.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto ir = zyv::playback::parse_wav_ir(std::span<const std::uint8_t>(data, size), "fuzz.wav");
    if (!ir) return 0;
    if (ir->channels.empty() || ir->sample_rate == 0) std::abort();
    const std::size_t n = ir->channels[0].size();
    if (n == 0 || n > zyv::playback::kMaxIrFrames) std::abort();
    for (const auto& c : ir->channels)
        if (c.size() != n) std::abort();
    return 0;
}
