#pragma once
// The container reader and audio decoder, wrapped once: FFmpeg demuxes through
// a custom byte source; FFmpeg's decoders (or our Opus decoder) decode; our own
// code turns every sample format into interleaved f32. One thread at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "playback/ffmpeg/byte_source.h"

namespace zyv::playback::ffmpeg {

/// Sample rates a stream may have. A damaged header can claim 1 Hz, and
/// resampling that to the output rate would make millions of frames from
/// every input frame; such a stream is refused as "unsupported sample rate".
inline constexpr std::uint32_t min_sample_rate = 1000;
inline constexpr std::uint32_t max_sample_rate = 1536000;

struct StreamFacts {
    std::uint32_t sample_rate = 0;
    std::uint64_t channels = 2;   // by the channel description rule
    int tb_num = 0, tb_den = 1;   // tb_num 0: no time base
    std::optional<std::int64_t> duration_ts;
    std::optional<std::uint64_t> frame_count;
    std::string codec_name;
};

/// One decoded buffer, interleaved into the caller's vector.
struct DecodedFormat {
    std::size_t channels = 0;
    std::uint32_t rate = 0;
    std::size_t frames = 0;
};

enum class ReadStatus { Packet, End, Error };

/// How much of the input the probe may read before it answers. A file is
/// probed fully; a live source (a station's tape) only until its codec is
/// known, since every further second of probing is a second of waiting for
/// the station to send it.
enum class ProbeDepth { Full, Live };
enum class DecodeStatus { Audio, Empty, IoError, DecodeError, Fatal };

class MediaReader {
public:
    ~MediaReader();
    /// Probes the container; `hint` is a file extension. With `Live` depth a
    /// hint naming a known container picks the demuxer outright. Error text is
    /// the library's ("probe: " is added by the caller).
    static base::Result<std::unique_ptr<MediaReader>> open(std::unique_ptr<ByteSource> source,
                                                           const std::optional<std::string>& hint,
                                                           ProbeDepth depth = ProbeDepth::Full);
    /// Chooses the default audio track. Errors: "no audio track",
    /// "no audio codec parameters", "unknown sample rate".
    base::Result<StreamFacts> select_audio();
    /// Makes the decoder for the chosen track; the error is the library's text.
    base::Result<> open_decoder();
    /// The next packet of the chosen track (others are dropped). After the
    /// last real packet one empty packet drains the decoder.
    ReadStatus read_packet(std::string& error);
    /// Decodes the packet last read; appends nothing but replaces `out` with
    /// the interleaved buffer.
    DecodeStatus decode(std::vector<float>& out, DecodedFormat& format, std::string& error);
    /// Seeks the chosen track to `seconds`; the landing time in seconds.
    base::Result<double> seek(double seconds);
    void reset_decoder();

private:
    MediaReader();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zyv::playback::ffmpeg
