/*
 * Turns decoded audio in FFmpeg's sample layouts into interleaved floats at the end of a caller's
 * vector. append_interleaved grows the vector and maps the format to an element type and a planar
 * flag, convert walks the planes, and to_float scales one sample. No state is kept between calls.
 */
#include "playback/ffmpeg/sample_convert.h"

#include <cstring>

namespace zyv::playback::ffmpeg {

namespace {

template <class T>
float to_float(T v);
// Unsigned bytes are centred on 128: 0 gives -1.0, 128 gives 0.0 and 255 gives 127/128.
template <>
float to_float(std::uint8_t v) { return float(int(v) - 128) * (1.0f / 128.0f); }
template <>
float to_float(std::int16_t v) { return float(v) * (1.0f / 32768.0f); }
// Scaled in double because a float holds only 24 significant bits. The final narrowing still
// rounds, so 2147483647 becomes exactly 1.0.
template <>
float to_float(std::int32_t v) { return float(double(v) * (1.0 / 2147483648.0)); }
template <>
float to_float(std::int64_t v) { return float(double(v) * (1.0 / 9223372036854775808.0)); }
// Floating-point samples are not clipped, so values beyond 1.0 pass through.
template <>
float to_float(float v) { return v; }
template <>
float to_float(double v) { return float(v); }

template <class T>
void convert(std::uint8_t* const* data, bool planar, std::size_t frames, std::size_t channels, float* dst) {
    if (planar) {
        for (std::size_t c = 0; c < channels; ++c) {
            const T* src = reinterpret_cast<const T*>(data[c]);
            // With two channels, sample 3 of channel 1 lands at 3 * 2 + 1 = 7.
            for (std::size_t i = 0; i < frames; ++i) dst[i * channels + c] = to_float<T>(src[i]);
        }
    } else {
        const T* src = reinterpret_cast<const T*>(data[0]);
        for (std::size_t i = 0; i < frames * channels; ++i) dst[i] = to_float<T>(src[i]);
    }
}

}  // namespace

void append_interleaved(std::uint8_t* const* data, AVSampleFormat format, std::size_t frames, std::size_t channels,
                        std::vector<float>& out) {
    std::size_t at = out.size();
    out.resize(at + frames * channels);
    // Taken after the resize, which may move the storage.
    float* dst = out.data() + at;
    // The layouts by their fixed values (FFmpeg is only opened to decode).
    switch (format) {
        case AV_SAMPLE_FMT_U8: convert<std::uint8_t>(data, false, frames, channels, dst); break;
        case AV_SAMPLE_FMT_U8P: convert<std::uint8_t>(data, true, frames, channels, dst); break;
        case AV_SAMPLE_FMT_S16: convert<std::int16_t>(data, false, frames, channels, dst); break;
        case AV_SAMPLE_FMT_S16P: convert<std::int16_t>(data, true, frames, channels, dst); break;
        case AV_SAMPLE_FMT_S32: convert<std::int32_t>(data, false, frames, channels, dst); break;
        case AV_SAMPLE_FMT_S32P: convert<std::int32_t>(data, true, frames, channels, dst); break;
        case AV_SAMPLE_FMT_S64: convert<std::int64_t>(data, false, frames, channels, dst); break;
        case AV_SAMPLE_FMT_S64P: convert<std::int64_t>(data, true, frames, channels, dst); break;
        case AV_SAMPLE_FMT_FLT: convert<float>(data, false, frames, channels, dst); break;
        case AV_SAMPLE_FMT_FLTP: convert<float>(data, true, frames, channels, dst); break;
        case AV_SAMPLE_FMT_DBL: convert<double>(data, false, frames, channels, dst); break;
        case AV_SAMPLE_FMT_DBLP: convert<double>(data, true, frames, channels, dst); break;
        // An unlisted format yields silence of the same length.
        default: std::memset(dst, 0, frames * channels * sizeof(float)); break;
    }
}

}  // namespace zyv::playback::ffmpeg
