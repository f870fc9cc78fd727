#pragma once
// Sample-rate conversion of interleaved stereo f32 with a 128-tap windowed sinc.
//
// The output is time-aligned with the input (the filter delay is cut off at the
// start) and a flushed stream yields exactly round(frames_in * to / from) frames.
// Input is taken in fixed chunks of 1024 frames; a shorter remainder waits in
// `pending` until more input or a flush comes. Single-threaded: one owner.

#include <cstdint>
#include <memory>
#include <vector>

namespace zyv::playback {

class SincKernel;

class Resampler {
public:
    /// Pass-through when either rate is 0 or both are equal.
    Resampler(std::uint32_t from_rate, std::uint32_t to_rate);
    Resampler(Resampler&&) noexcept;
    Resampler& operator=(Resampler&&) noexcept;
    ~Resampler();

    std::uint32_t from_rate() const { return from_rate_; }
    std::uint32_t to_rate() const { return to_rate_; }
    bool passes_through() const { return !inner_; }

    /// Appends the converted form of `count` samples (two per frame) to `out`.
    void push(const float* samples, std::size_t count, std::vector<float>& out);
    /// Delivers the held tail into `out` so the stream totals the exact frame
    /// count the ratio asks for, then resets.
    void flush(std::vector<float>& out);
    /// Drops the held tail and restarts the stream (before a seek).
    void reset();

    /// Output frames dropped at the start to cancel the filter delay.
    static std::uint64_t delay_frames(std::uint32_t from_rate, std::uint32_t to_rate);

private:
    struct Inner;
    void process_chunk(const float* frames, std::size_t n, std::vector<float>& out);

    std::uint32_t from_rate_;
    std::uint32_t to_rate_;
    std::unique_ptr<Inner> inner_;
};

inline Resampler resampler_new(std::uint32_t from_rate, std::uint32_t to_rate) {
    return Resampler(from_rate, to_rate);
}

}  // namespace zyv::playback
