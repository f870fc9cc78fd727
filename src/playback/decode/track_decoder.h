#pragma once
// An opened track: container reader, decoder, the entry's span and a resampler
// to the output rate. Pulls append interleaved stereo f32 at the output rate.
// Owned by one thread at a time (the decode thread or an analysis worker).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "playback/dsp/resampler.h"
#include "playback/ffmpeg/byte_source.h"
#include "playback/ffmpeg/media_reader.h"
#include "playback/queue_entry.h"

namespace zyv::playback {

/// A station's time-shift tape as the decoder uses it: told how much audio each
/// pull produced. The tape itself lives with the stream code.
class DecoderTape {
public:
    virtual ~DecoderTape() = default;
    virtual void produced_secs(double secs) = 0;
};

struct TrackDecoder {
    std::optional<std::uint64_t> total_frames;  // at the output rate, span-relative
    std::uint64_t span_kind = Span::Whole;
    std::uint64_t span_end_frame = 0;    // source-rate frames
    std::uint64_t span_start_frame = 0;  // source-rate frames
    std::string source_text;
    std::string label;
    std::vector<float> scratch;
    std::optional<std::chrono::steady_clock::time_point> open_began;
    std::unique_ptr<ffmpeg::MediaReader> reader;
    int tb_num = 0, tb_den = 1;
    Resampler resampler{0, 0};
    std::uint64_t frames_out = 0;
    std::uint64_t frames_in = 0;
    std::shared_ptr<DecoderTape> tape;
    std::uint32_t output_rate = 0;
    float gain = 1.0f;
    bool ended = false;
    std::vector<float> stereo;  // reused buffer for the stereo form of a buffer
};

struct OpenedTrack {
    TrackDecoder decoder;
    TrackInfo info;
    std::uint32_t source_rate = 0;
    std::optional<HeaderTags> header_tags;
};

/// The MP4 movie-header duration probe (seconds), installed by the library at
/// start-up; without one the opener does without it.
using Mp4DurationProbe = std::function<std::optional<double>(const std::filesystem::path&)>;
void set_mp4_duration_probe(Mp4DurationProbe probe);
const Mp4DurationProbe& mp4_duration_probe();

/// Probes `source` and builds the decoder (the set-up half of opening).
base::Result<OpenedTrack> open_decoder(std::unique_ptr<ffmpeg::ByteSource> source, std::optional<std::string> hint,
                                       std::string label, std::string source_text, std::uint32_t output_rate,
                                       std::optional<double> duration_hint, Span span,
                                       const std::optional<std::filesystem::path>& local_path,
                                       std::chrono::steady_clock::time_point open_began, bool remote,
                                       std::shared_ptr<DecoderTape> tape);

/// One pull: appends zero or more samples to `out`; false once the track ended.
bool decode_more(TrackDecoder& track, std::uint32_t output_rate, std::vector<float>& out);
/// Seeks to `seconds` after the span start; the reached position, or none.
std::optional<double> seek_track(TrackDecoder& track, double seconds);
/// Seeks the container to an absolute time; the reached absolute time.
std::optional<double> seek_source(TrackDecoder& track, double seconds);

/// A decoder with its own block buffer, pulled in blocks of a given size.
struct DecoderSlot {
    TrackDecoder track;
    std::vector<float> pending;
    std::size_t read_pos = 0;
    std::vector<float> output;
    bool ended = false;
};
/// Fills `slot.output` with `samples` samples, fewer when the track ends.
void slot_take(DecoderSlot& slot, std::uint32_t output_rate, std::size_t samples);

/// Rounds to the nearest integer, halves away from zero, saturating to u64.
std::uint64_t round_frames(double value);

}  // namespace zyv::playback
