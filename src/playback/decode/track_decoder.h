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
#include "playback/engine_shared.h"
#include "playback/queue_entry.h"

namespace zyv::playback {

/// What a station's time-shift tape tells the engine.
struct TapeStatus {
    std::optional<double> title_elapsed_secs, title_length_secs;
    double behind_secs = 0, window_secs = 0, cap_secs = 0, byte_rate = 0;
};

/// A station's time-shift tape as the engine uses it. The tape itself, its
/// feeder and its locking live with the stream code; the decode thread calls
/// these, the feeder fills the tape on its own thread.
class DecoderTape {
public:
    virtual ~DecoderTape() = default;
    /// Seconds of audio the last pull produced.
    virtual void produced_secs(double secs) = 0;
    /// How far the reader's audio still is from being heard (ring + block).
    virtual void set_unheard_secs(double) {}
    virtual TapeStatus status() const { return {}; }
    /// Changes whenever the titles or reconnect marks change.
    virtual std::uint64_t tags_identity() const { return 0; }
    virtual std::vector<TitleMark> title_marks() const { return {}; }
    virtual std::vector<ReconnectMark> reconnect_marks() const { return {}; }
    /// The in-band title of the segment being read, if any.
    virtual std::optional<std::pair<std::string, std::string>> segment_tags() const { return std::nullopt; }
    /// The pause lasted so long that the reader fell off the back of the tape.
    virtual bool pause_outlasted() const { return false; }
    virtual void set_capacity_secs(std::uint32_t) {}
    /// A new reader `secs` behind the live edge; the current reader stays
    /// where it is until the engine takes the new one.
    virtual base::Result<std::unique_ptr<ffmpeg::ByteSource>> reader_behind(double secs) = 0;
    /// No decoder could be made over the last reader_behind: the tape goes
    /// back to accounting for the reader still in use.
    virtual void reader_behind_failed() {}
};

struct TrackDecoder {
    std::optional<std::uint64_t> total_frames;  // at the output rate, span-relative
    std::uint64_t span_kind = Span::Whole;
    std::uint64_t span_end_frame = 0;    // source-rate frames
    std::uint64_t span_start_frame = 0;  // source-rate frames
    std::string source_text;
    std::string label;
    std::optional<std::string> format_hint;  // the hint the probe used
    std::vector<float> scratch;
    std::optional<std::chrono::steady_clock::time_point> open_began;
    std::unique_ptr<ffmpeg::MediaReader> reader;
    int tb_num = 0, tb_den = 1;
    Resampler resampler{0, 0};
    std::uint64_t frames_out = 0;
    std::uint64_t frames_in = 0;
    // A seek lands on the packet at or before its target: the frames up to
    // the target (source rate) are decoded and dropped, so play resumes
    // where it was asked to.
    std::uint64_t seek_skip_to = 0;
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
