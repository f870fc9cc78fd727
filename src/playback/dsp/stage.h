#pragma once
// A processing stage of the decode loop (equaliser, convolver). Owned by the
// engine once sent; called only on the decode thread.

#include <cstddef>
#include <cstdint>

namespace zyv::playback {

class ProcessingStage {
public:
    virtual ~ProcessingStage() = default;
    /// Announces the output rate (Hz) and clears every filter state.
    virtual void set_rate(std::uint32_t rate) = 0;
    /// Processes interleaved stereo f32 in place; `count` counts samples.
    virtual void process(float* samples, std::size_t count) = 0;
};

}  // namespace zyv::playback
