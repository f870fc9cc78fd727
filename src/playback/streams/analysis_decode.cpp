/*
 * Decodes local files for loudness measurement and for mono excerpts. Both paths open the file
 * with open_analysis_track and then let decode_buffers pull packets, handing each usable buffer to
 * a sink that either feeds a meter or mixes down to mono. The loop reports success even when it
 * stops early, so each caller decides from what its sink collected whether the result is usable.
 * Reader and decoder calls run through guarded, which turns an escaping exception into an ordinary
 * error.
 */
#include "playback/streams/analysis_decode.h"

#include <ebur128.h>
#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "base/log.h"

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::analysis";

// A library call under the guard: an exception escaping it is reported
// like a crash of that stage, and fails the task.
template <class F>
auto guarded(const char* stage, const std::filesystem::path& path, F&& f) -> base::Result<decltype(f())> {
    // When f itself returns a Result, the two nest: callers check the outer one for an exception
    // and the inner one for the call's own failure.
    try {
        return f();
    } catch (const std::exception& e) {
        std::string text = fmt::format("{} panicked on {}: {}", stage, path.string(), e.what());
        base::log_error("zyv_playback::engine", "{}", text);
        return base::fail(text);
    } catch (...) {
        std::string text = fmt::format("{} panicked on {}: {}", stage, path.string(), "unknown error");
        base::log_error("zyv_playback::engine", "{}", text);
        return base::fail(text);
    }
}

std::string ebur128_text(int code) {
    switch (code) {
        case EBUR128_ERROR_NOMEM: return "out of memory";
        case EBUR128_ERROR_INVALID_MODE: return "invalid mode";
        case EBUR128_ERROR_INVALID_CHANNEL_INDEX: return "invalid channel index";
        case EBUR128_ERROR_NO_CHANGE: return "no change";
        default: return fmt::format("error {}", code);
    }
}

// Backs both public measuring functions. A null cancel turns the polling off, so an empty optional
// can then not come back.
base::Result<std::optional<TrackLoudness>> measure(const std::filesystem::path& path,
                                                   const std::shared_ptr<std::atomic<bool>>& cancel) {
    auto track = open_analysis_track(path);
    if (!track) return base::fail(track.error());
    auto meter = loudness_meter_new(std::uint32_t(track->facts.channels), track->facts.sample_rate);
    if (!meter) return base::fail(meter.error());
    std::shared_ptr<LoudnessMeter> m = *meter;
    // NaN stands for "no peak yet", and fold ignores it on either side: NaN with 0.8 gives 0.8,
    // and 0.8 with 0.5 stays 0.8.
    double peak_max = std::nan("");
    auto fold = [](double a, double b) {
        if (std::isnan(a)) return b;
        if (std::isnan(b)) return a;
        return std::max(a, b);
    };
    std::uint64_t frames = 0, since_check = 0;
    // The sink can only say "stop", which decode_buffers reports as success, so the reason for
    // stopping is carried out in these two variables.
    std::optional<std::string> failure;
    bool cancelled = false;
    auto looped = decode_buffers(*track, "measurement", kTarget, [&](const std::vector<float>& s,
                                                                    const ffmpeg::DecodedFormat& f) {
        // A meter is bound to one channel count and rate. Before it is replaced, its peak is
        // folded into peak_max, or the peak of the earlier part would be lost with it.
        if (f.channels != m->channels() || f.rate != m->rate()) {
            peak_max = fold(peak_max, m->true_peak());
            auto fresh = loudness_meter_new(std::uint32_t(f.channels), f.rate);
            if (!fresh) {
                failure = fmt::format("format changed mid-file to {} ch at {} Hz: {}", f.channels, f.rate,
                                      fresh.error().message);
                return false;
            }
            m = *fresh;
        }
        if (auto added = m->add(s.data(), f.frames); !added) {
            failure = "meter: " + added.error().message;
            return false;
        }
        frames += f.frames;
        if (cancel) {
            since_check += f.frames;
            // Polls the flag about once per quarter second of audio rather than per buffer: at
            // 44100 Hz, after at least 11025 further frames.
            if (since_check >= quarter_second_frames(f.rate)) {
                if (cancel->load()) {
                    cancelled = true;
                    return false;
                }
                since_check = 0;
            }
        }
        return true;
    });
    if (!looped) return base::fail(looped.error());
    if (failure) return base::fail(*failure);
    // Cancelling is a success without a value, unlike a file that yields no frames, which is an
    // error.
    if (cancelled) return std::optional<TrackLoudness>();
    if (frames == 0) return base::fail("no decodable audio");
    TrackLoudness out;
    const double peak = fold(m->true_peak(), peak_max);
    // The comparison is also false for NaN, so an unreadable peak and digital silence both leave
    // the field unset.
    if (peak > 0) out.peak = float(peak);
    out.loudness = m->integrated();
    out.frames = frames;
    out.sample_rate = m->rate();
    out.channels = m->channels();
    // Moved last, since the lines above still read from the meter.
    out.meter = std::move(m);
    return std::optional<TrackLoudness>(std::move(out));
}

}  // namespace

LoudnessMeter::~LoudnessMeter() {
    auto* st = static_cast<ebur128_state*>(state_);
    if (st) ebur128_destroy(&st);
}

base::Result<std::shared_ptr<LoudnessMeter>> loudness_meter_new(std::uint32_t channels, std::uint32_t rate) {
    // Zero channels or a zero rate never reach the library and end in the same error as a failed
    // init.
    ebur128_state* st = channels == 0 || rate == 0 ? nullptr
                                                   : ebur128_init(channels, rate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (!st) return base::fail(fmt::format("meter for {} ch at {} Hz: {}", channels, rate, "could not set up"));
    // The constructor is private and open to this friend only, so make_shared could not call it.
    std::shared_ptr<LoudnessMeter> m(new LoudnessMeter);
    m->state_ = st;
    m->channels_ = channels;
    m->rate_ = rate;
    return m;
}

base::Result<> LoudnessMeter::add(const float* interleaved, std::size_t frames) {
    int rc = ebur128_add_frames_float(static_cast<ebur128_state*>(state_), interleaved, frames);
    if (rc != EBUR128_SUCCESS) return base::fail(ebur128_text(rc));
    return {};
}

// Channels whose peak cannot be read are skipped; NaN remains only if none could be read.
double LoudnessMeter::true_peak() const {
    double best = std::nan("");
    for (std::uint32_t c = 0; c < channels_; ++c) {
        double p = 0;
        if (ebur128_true_peak(static_cast<ebur128_state*>(state_), c, &p) != EBUR128_SUCCESS) continue;
        best = std::isnan(best) ? p : std::max(best, p);
    }
    return best;
}

std::optional<double> LoudnessMeter::integrated() const {
    double out = 0;
    if (ebur128_loudness_global(static_cast<ebur128_state*>(state_), &out) != EBUR128_SUCCESS) return std::nullopt;
    // Silence measures as minus infinity, which is reported as no loudness.
    if (!std::isfinite(out)) return std::nullopt;
    return out;
}

std::size_t quarter_second_frames(std::uint32_t rate) {
    // 44100 gives 11025; rates below 4 would round down to 0 and are lifted to 1.
    return std::max<std::size_t>(1, std::size_t(std::floor(double(rate) * 0.25)));
}

base::Result<AnalysisTrack> open_analysis_track(const std::filesystem::path& path) {
    auto source = ffmpeg::open_file_source(path);
    if (!source) return base::fail(source.error());
    std::optional<std::string> hint;
    // extension() includes the dot, so ".flac" becomes "flac".
    if (path.has_extension()) hint = path.extension().string().substr(1);
    auto reader = guarded("probe", path, [&] { return ffmpeg::MediaReader::open(std::move(*source), hint); });
    if (!reader) return base::fail(reader.error());
    if (!*reader) return base::fail("probe: " + reader->error().message);
    AnalysisTrack t;
    t.path = path;
    // One dereference is for guarded's result, the other for the reader's own.
    t.reader = std::move(**reader);
    auto facts = t.reader->select_audio();
    if (!facts) return base::fail(facts.error());
    t.facts = *facts;
    auto decoder = guarded("decoder setup", path, [&] { return t.reader->open_decoder(); });
    if (!decoder) return base::fail(decoder.error());
    if (!*decoder) return base::fail("decoder: " + decoder->error().message);
    return t;
}

base::Result<> decode_buffers(AnalysisTrack& track, const std::string& task, std::string_view log_target,
                              const BufferSink& sink) {
    // Declared outside the loop so that the same buffer is handed to the decoder for each packet.
    std::vector<float> samples;
    std::string error;
    const std::string path = track.path.string();
    for (;;) {
        auto status = guarded("packet read", track.path, [&] { return track.reader->read_packet(error); });
        if (!status) return base::fail(status.error());
        if (*status == ffmpeg::ReadStatus::End) return {};
        if (*status == ffmpeg::ReadStatus::Error) {
            // A read error ends the loop like the end of the file, so what was decoded up to here
            // still counts.
            base::log_warn(log_target, "packet error, ending the {} of {}: {}", task, path, error);
            return {};
        }
        ffmpeg::DecodedFormat format;
        auto decoded = guarded("decode", track.path, [&] { return track.reader->decode(samples, format, error); });
        if (!decoded) return base::fail(decoded.error());
        switch (*decoded) {
            // Inside this switch, continue moves on to the next packet, while break only leaves
            // the switch and goes on to the format checks.
            case ffmpeg::DecodeStatus::Empty: continue;
            case ffmpeg::DecodeStatus::DecodeError:
                base::log_warn(log_target, "decode error, skipping packet: {}", error);
                continue;
            case ffmpeg::DecodeStatus::IoError:
                base::log_warn(log_target, "io error, skipping packet: {}", error);
                continue;
            case ffmpeg::DecodeStatus::Fatal:
                base::log_error(log_target, "fatal decode error, ending the {}: {}", task, error);
                return {};
            case ffmpeg::DecodeStatus::Audio: break;
        }
        // Sinks rely on a non-zero channel count; decode_excerpt divides by it.
        if (format.channels == 0) {
            base::log_error(log_target, "fatal decode error, ending the {}: {}", task, "a buffer without channels");
            return {};
        }
        if (format.frames == 0) continue;
        if (!sink(samples, format)) return {};
    }
}

base::Result<TrackLoudness> measure_loudness(const std::filesystem::path& path) {
    auto r = measure(path, nullptr);
    if (!r) return base::fail(r.error());
    // Without a cancel flag, a successful measure holds a value, so both dereferences are valid.
    return std::move(**r);
}

base::Result<std::optional<TrackLoudness>> measure_loudness_cancellable(const std::filesystem::path& path,
                                                                        std::shared_ptr<std::atomic<bool>> cancel) {
    return measure(path, cancel ? cancel : std::make_shared<std::atomic<bool>>(false));
}

base::Result<Excerpt> decode_excerpt(const std::filesystem::path& path, double start_secs, double length_secs) {
    auto track = open_analysis_track(path);
    if (!track) return base::fail(track.error());
    if (start_secs > 0) {
        auto sought = guarded("seek", path, [&] { return track->reader->seek(start_secs); });
        if (!sought) return base::fail(sought.error());
        // A failed seek is only logged, and decoding goes on from where the reader stands.
        if (!*sought)
            base::log_warn(kTarget, "seek to {:.1f}s in {} failed: {}", start_secs, path.string(),
                           sought->error().message);
        // The decoder may still hold state from before the jump, so it is reset before the first
        // packet is read. The returned 0 merely gives guarded a value to wrap.
        auto reset = guarded("decoder reset", path, [&] {
            track->reader->reset_decoder();
            return 0;
        });
        if (!reset) return base::fail(reset.error());
    }
    const std::uint32_t rate = track->facts.sample_rate;
    // Ten seconds at 48000 Hz make 480000 mono samples; a length of 0 still asks for one.
    const std::size_t target = std::max<std::size_t>(1, std::size_t(std::floor(length_secs * rate)));
    Excerpt out;
    out.rate = rate;
    // Reserves at most a minute up front, so a very large length does not allocate memory the file
    // may never fill.
    out.samples.reserve(std::min<std::size_t>(std::size_t(rate) * 60, target));
    auto looped = decode_buffers(*track, "decode", kTarget, [&](const std::vector<float>& s,
                                                               const ffmpeg::DecodedFormat& f) {
        // The excerpt carries a single rate, so samples at another one cannot be appended. A
        // changed channel count is fine, because each frame is averaged over its own buffer's
        // channels.
        if (f.rate != rate) {
            base::log_warn(kTarget, "{} changes sample rate mid-file, ending the excerpt at the seam", path.string());
            return false;
        }
        for (std::size_t i = 0; i < f.frames; ++i) {
            // Averages the channels of one frame: 0.5 and -0.1 become 0.2.
            float sum = 0;
            for (std::size_t c = 0; c < f.channels; ++c) sum += s[i * f.channels + c];
            out.samples.push_back(sum / float(f.channels));
        }
        return out.samples.size() < target;
    });
    if (!looped) return base::fail(looped.error());
    if (out.samples.empty()) return base::fail("no decodable audio");
    // Buffers are appended whole, so the last one can overshoot: a target of 1000 with one
    // 1024-frame buffer is cut back by 24.
    if (out.samples.size() > target) out.samples.resize(target);
    return out;
}

}  // namespace zyv::playback::streams
