#pragma once
// Our own conversion of every FFmpeg sample layout into interleaved f32.
// Internal to the ffmpeg wrapper.

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace zyv::playback::ffmpeg {

/// Appends `frames` x `channels` interleaved floats from `data` (one plane per
/// channel for planar layouts, else one interleaved plane).
void append_interleaved(std::uint8_t* const* data, AVSampleFormat format, std::size_t frames, std::size_t channels,
                        std::vector<float>& out);

}  // namespace zyv::playback::ffmpeg
