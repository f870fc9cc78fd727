#pragma once
// An output without a device: the caller pumps the render step by hand and the
// rendered frames collect in memory. Used by tests and benchmarks to drive the
// engine without a sound card and without waiting in real time.

#include <cstdint>
#include <memory>
#include <vector>

#include "playback/engine_shared.h"
#include "playback/output/audio_output.h"

namespace zyv::playback {

class MemoryOutput {
public:
    /// Builds the rings for `rate`; `take_output` hands the engine its end.
    MemoryOutput(std::shared_ptr<EngineShared> shared, std::uint32_t rate, std::size_t channels = 2);

    /// The AudioOutput record for the engine (once).
    AudioOutput take_output();
    /// Renders one device buffer of `frames` frames and keeps it. Returns the
    /// frames that came from the ring (the rest is silence).
    std::size_t pump(std::size_t frames);
    /// Everything rendered so far, interleaved at the device channel count.
    const std::vector<float>& rendered() const { return rendered_; }
    std::vector<float> take_rendered() { return std::exchange(rendered_, {}); }
    /// Keep only frames that came from the ring (drop silence of underruns,
    /// pauses and flushes).
    void keep_only_audio(bool on) { only_audio_ = on; }
    RingConsumer& tap() { return tap_consumer_; }
    /// Samples waiting in the output ring.
    std::size_t ring_readable() const { return rings_.consumer.readable(); }
    std::uint32_t rate() const { return rate_; }

private:
    std::shared_ptr<EngineShared> shared_;
    std::uint32_t rate_;
    std::size_t channels_;
    OutputRings rings_;
    RingConsumer tap_consumer_;
    std::vector<float> buffer_;
    std::vector<float> rendered_;
    bool only_audio_ = false;
};

}  // namespace zyv::playback
