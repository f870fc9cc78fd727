#pragma once
// Decoding local files for the library passes, off the engine: EBU R 128
// loudness with true peak, mono excerpts for acoustic analysis, and the
// shared opening steps and packet loop the fingerprint code uses too. Every
// call runs on its caller's thread.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "playback/ffmpeg/media_reader.h"

namespace zyv::playback::streams {

/// An EBU R 128 meter (integrated loudness with true peak).
class LoudnessMeter {
public:
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;
    std::uint32_t channels() const { return channels_; }
    std::uint32_t rate() const { return rate_; }
    base::Result<> add(const float* interleaved, std::size_t frames);
    /// The largest per-channel true peak (NaN when it cannot be read).
    double true_peak() const;
    std::optional<double> integrated() const;
    void* state() const { return state_; }

private:
    friend base::Result<std::shared_ptr<LoudnessMeter>> loudness_meter_new(std::uint32_t, std::uint32_t);
    LoudnessMeter() = default;
    void* state_ = nullptr;
    std::uint32_t channels_ = 0, rate_ = 0;
};

/// Error: "meter for {channels} ch at {rate} Hz: {error}".
base::Result<std::shared_ptr<LoudnessMeter>> loudness_meter_new(std::uint32_t channels, std::uint32_t rate);

struct TrackLoudness {
    std::optional<double> loudness;  // LUFS, when finite
    std::shared_ptr<LoudnessMeter> meter;
    std::optional<float> peak;       // linear true peak, when above 0
    std::uint64_t frames = 0;
    std::uint32_t sample_rate = 0;
    std::uint32_t channels = 0;
};

base::Result<TrackLoudness> measure_loudness(const std::filesystem::path& path);
/// None when the cancel flag stopped it.
base::Result<std::optional<TrackLoudness>> measure_loudness_cancellable(const std::filesystem::path& path,
                                                                        std::shared_ptr<std::atomic<bool>> cancel);

struct Excerpt {
    std::vector<float> samples;  // mono
    std::uint32_t rate = 0;
};
base::Result<Excerpt> decode_excerpt(const std::filesystem::path& path, double start_secs, double length_secs);

std::size_t quarter_second_frames(std::uint32_t rate);

// The shared scaffolding.

struct AnalysisTrack {
    std::filesystem::path path;
    std::unique_ptr<ffmpeg::MediaReader> reader;
    ffmpeg::StreamFacts facts;
};
/// Opens, probes, picks the audio track and sets up its decoder.
base::Result<AnalysisTrack> open_analysis_track(const std::filesystem::path& path);

/// Called per decoded buffer; false stops the loop.
using BufferSink = std::function<bool(const std::vector<float>& samples, const ffmpeg::DecodedFormat& format)>;
/// The packet loop: bad packets are skipped, a stream error or a fatal
/// decoder error ends it early; only a panic in a stage is an error.
base::Result<> decode_buffers(AnalysisTrack& track, const std::string& task, std::string_view log_target,
                              const BufferSink& sink);

}  // namespace zyv::playback::streams
