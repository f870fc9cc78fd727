/*
 * Renders into memory instead of a device. The engine pushes through the producer that take_output
 * copies out, and pump drains the same ring on the caller's thread through the shared render step.
 */
#include "playback/output/memory_output.h"

#include "playback/output/render.h"

namespace zyv::playback {

MemoryOutput::MemoryOutput(std::shared_ptr<EngineShared> shared, std::uint32_t rate, std::size_t channels)
    : shared_(std::move(shared)), rate_(rate), channels_(channels), rings_(make_output_rings(rate)) {
    tap_consumer_ = rings_.tap_consumer;
}

AudioOutput MemoryOutput::take_output() {
    AudioOutput out;
    out.device_name = "memory";
    out.sample_format = "f32";
    out.rate = rate_;
    out.engine_rate = rate_;
    out.channels = std::uint16_t(channels_);
    out.producer = rings_.producer;
    out.tap = rings_.tap_consumer;
    out.capacity_frames = rings_.capacity_frames;
    return out;
}

std::size_t MemoryOutput::pump(std::size_t frames) {
    buffer_.resize(frames * channels_);
    std::uint64_t before = shared_->frames_played.load();
    render_output<float>(buffer_.data(), buffer_.size(), channels_, *shared_, rings_.consumer, rings_.tap_producer);
    std::size_t got = std::size_t(shared_->frames_played.load() - before);
    // Silence sits behind the ring's frames, so cutting the tail keeps just the audio: 480 stereo
    // frames asked with 100 played keep 200 of 960 samples.
    std::size_t keep = only_audio_ ? got * channels_ : buffer_.size();
    rendered_.insert(rendered_.end(), buffer_.begin(), buffer_.begin() + std::ptrdiff_t(keep));
    return got;
}

}  // namespace zyv::playback
