#pragma once
// Opus decoding with libopus at 48 kHz, honouring the Ogg Opus header's output
// gain and pre-skip. Used by the media reader for every Opus track.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace zyv::playback::ffmpeg {

class OpusTrackDecoder {
public:
    ~OpusTrackDecoder();
    /// `channels` from the track's layout (0: none declared); `extradata` is the
    /// identification header. With `trim` the decoder drops pre-skip and end trim.
    static base::Result<std::unique_ptr<OpusTrackDecoder>> create(std::uint64_t channels,
                                                                 std::span<const std::uint8_t> extradata, bool trim);
    /// Decodes one packet into planar output; `timestamp` in 48 kHz frames as
    /// the identification header counts them (pre-skip included).
    base::Result<> decode(std::span<const std::uint8_t> packet, std::int64_t timestamp, std::uint64_t end_trim);
    std::size_t frames() const { return frames_; }
    std::size_t channels() const { return channels_; }
    const float* plane(std::size_t c) const { return output_.data() + c * kMaxFrames; }
    std::uint64_t pre_skip() const { return pre_skip_; }
    std::optional<float> gain() const { return gain_; }
    void reset();

    static constexpr std::size_t kMaxFrames = 5760;

private:
    OpusTrackDecoder() = default;
    struct State;
    State* state_ = nullptr;
    std::vector<float> scratch_, output_;
    std::size_t frames_ = 0, channels_ = 0;
    std::optional<float> gain_;
    std::uint64_t pre_skip_ = 0;
    bool trim_ = true;
};

}  // namespace zyv::playback::ffmpeg
