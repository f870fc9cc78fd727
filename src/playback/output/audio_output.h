#pragma once
// What opening an output gives: the device facts, the object that keeps the
// output thread running, the output ring's producer for the engine and the tap
// ring's consumer for the output's holder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "playback/output/sample_ring.h"

namespace zyv::playback {

/// Keeps the output thread alive; destroying it stops the thread and waits.
class OutputStream {
public:
    virtual ~OutputStream() = default;
};

struct OutputRings {
    RingProducer producer;
    RingConsumer consumer;
    RingProducer tap_producer;
    RingConsumer tap_consumer;
    std::size_t capacity_frames = 0;
};

/// Output ring of half a second at `rate`, tap ring of 8192 frames.
OutputRings make_output_rings(std::uint32_t rate);

struct AudioOutput {
    std::string device_name;
    std::string sample_format;
    std::optional<std::string> fallback_reason;
    std::uint32_t rate = 0;
    std::uint16_t channels = 2;
    bool exclusive = false;
    std::unique_ptr<OutputStream> stream;
    RingProducer producer;
    RingConsumer tap;
    std::size_t capacity_frames = 0;
    std::uint32_t engine_rate = 0;
};

struct OutputRequest {
    bool exclusive = false;
    std::optional<std::string> device;
    std::optional<std::string> format;
    std::optional<std::uint32_t> rate;
    std::optional<double> period_ms;
};

}  // namespace zyv::playback
