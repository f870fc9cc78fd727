/*
 * Builds a decoder over a byte source and then pulls, seeks and cuts blocks from it. open_decoder
 * probes the container, settles the length, applies the span and seeks to its start; after that
 * decode_more appends stereo samples through pull, and slot_take repeats decode_more until a block
 * is full. Two counters tie these together: frames_in is the position in the source at the source
 * rate, and frames_out is the play position at the output rate, relative to the span. A seek has
 * to reset both, along with the resampler, or span ends and reported positions would drift from
 * the audio.
 */
#include "playback/decode/track_decoder.h"

#include <cmath>
#include <limits>

#include "base/log.h"

namespace zyv::playback {

namespace {
constexpr const char* kTarget = "zyv_playback::engine";
// The farthest a seek decodes and drops to reach its target (seconds).
constexpr double kLongestSeekSkip = 30.0;

// Logs the message as well as returning it, so callers inside the decode loop can ignore the
// result.
std::string panic_text(const char* stage, const std::string& source, const char* message) {
    std::string t = fmt::format("{} panicked on {}: {}", stage, source, message);
    base::log_error(kTarget, "{}", t);
    return t;
}
}  // namespace

namespace {
Mp4DurationProbe& probe_slot() {
    // A function-local static is built on first use, so it exists even if a setter runs during
    // static initialisation. No lock guards later assignments: install the probe before other
    // threads open tracks.
    static Mp4DurationProbe probe;
    return probe;
}
}  // namespace

void set_mp4_duration_probe(Mp4DurationProbe probe) { probe_slot() = std::move(probe); }
const Mp4DurationProbe& mp4_duration_probe() { return probe_slot(); }

std::uint64_t round_frames(double v) {
    // NaN, zero and negative values give 0, as converting NaN or a negative out of range to an
    // unsigned integer is undefined.
    if (std::isnan(v) || v <= 0) return 0;
    double r = std::round(v);
    // The literal becomes 2^64 as a double, so anything at or above it saturates here and the cast
    // below stays in range.
    if (r >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return std::uint64_t(r);
}

base::Result<OpenedTrack> open_decoder(std::unique_ptr<ffmpeg::ByteSource> source, std::optional<std::string> hint,
                                       std::string label, std::string source_text, std::uint32_t output_rate,
                                       std::optional<double> duration_hint, Span span,
                                       const std::optional<std::filesystem::path>& local_path,
                                       std::chrono::steady_clock::time_point open_began, bool remote,
                                       std::shared_ptr<DecoderTape> tape) {
    auto probe_start = std::chrono::steady_clock::now();
    base::Result<std::unique_ptr<ffmpeg::MediaReader>> reader = base::fail("");
    try {
        // A tape is a live station: probe only as deep as the codec needs.
        reader = ffmpeg::MediaReader::open(std::move(source), hint,
                                           tape ? ffmpeg::ProbeDepth::Live : ffmpeg::ProbeDepth::Full);
    } catch (const std::exception& e) {
        return base::fail(panic_text("probe", source_text, e.what()));
    }
    if (!reader) return base::fail("probe: " + reader.error().message);
    if (remote && base::log_enabled(base::LogLevel::Debug)) {
        auto now = std::chrono::steady_clock::now();
        base::log_debug(kTarget, "stream open: probe settled in {}ms, {}ms into the open",
                        std::chrono::duration_cast<std::chrono::milliseconds>(now - probe_start).count(),
                        std::chrono::duration_cast<std::chrono::milliseconds>(now - open_began).count());
    }
    auto facts = (*reader)->select_audio();
    if (!facts) return base::fail(facts.error());
    const std::uint32_t rate = facts->sample_rate;

    bool duration_known = false, frames_known = false;
    double duration = 0;
    std::uint64_t frames = 0;
    // Length sources are tried in order of preference: container ticks, frame count, the MP4 probe
    // for local files, then the caller's hint. With a time base of 1/44100, 10584000 ticks give
    // 240 s.
    if (facts->tb_num > 0 && facts->duration_ts && *facts->duration_ts > 0) {
        duration = double(*facts->duration_ts) * double(facts->tb_num) / double(facts->tb_den);
        duration_known = true;
    } else if (facts->frame_count && *facts->frame_count > 0) {
        frames = *facts->frame_count;
        frames_known = true;
        duration = double(frames) / rate;
        duration_known = true;
    } else if (local_path && mp4_duration_probe()) {
        if (auto d = mp4_duration_probe()(*local_path)) {
            duration = *d;
            duration_known = true;
        }
    }
    // The hint fills a gap only; it does not override a length the container or the probe gave.
    if (!duration_known && duration_hint && *duration_hint > 0) {
        duration = *duration_hint;
        duration_known = true;
    }
    // Turns a known time into source frames, so the span arithmetic below can work in frames.
    if (duration_known && !frames_known) {
        frames = round_frames(double(rate) * duration);
        frames_known = true;
    }

    try {
        auto opened = (*reader)->open_decoder();
        if (!opened) return base::fail("decoder: " + opened.error().message);
    } catch (const std::exception& e) {
        return base::fail(panic_text("decoder setup", source_text, e.what()));
    }

    // Widening to 64 bits before multiplying keeps long offsets from overflowing; the division
    // rounds down. 1500 ms at 44100 Hz is frame 66150.
    std::uint64_t start_frame = std::uint64_t(span.start_ms) * rate / 1000;
    std::uint64_t end_frame = std::uint64_t(span.end_ms) * rate / 1000;
    double start_secs = double(start_frame) / rate;
    if (span.kind == Span::Between) {
        // The span is cut to the file. With 441000 frames at 44100 Hz and a span of 8000 to 12000
        // ms, the end drops from 529200 to 441000, and taking off the start at 352800 leaves 88200
        // frames, or 2 s. A start past the end gives 0 frames.
        frames = frames_known ? std::min(frames, end_frame) : end_frame;
        frames = frames > start_frame ? frames - start_frame : 0;
        frames_known = duration_known = true;
        duration = double(frames) / rate;
    } else if (span.kind == Span::FromStart) {
        if (frames_known) {
            frames = frames > start_frame ? frames - start_frame : 0;
            duration = double(frames) / rate;
            duration_known = true;
        } else if (duration_known) {
            duration = std::max(duration - start_secs, 0.0);
        }
    }

    OpenedTrack out;
    TrackDecoder& d = out.decoder;
    // Scaled to the output rate: 88200 frames at 44100 Hz become 96000 at 48000 Hz.
    if (frames_known) d.total_frames = round_frames(double(output_rate) * double(frames) / rate);
    else if (duration_known) d.total_frames = round_frames(duration * output_rate);
    d.span_kind = span.kind;
    d.span_end_frame = end_frame;
    d.span_start_frame = span.kind == Span::Whole ? 0 : start_frame;
    d.source_text = source_text;
    d.label = label;
    d.format_hint = hint;
    // Set for streams only; decode_more uses it to log the time to first audio.
    if (remote) d.open_began = open_began;
    d.reader = std::move(*reader);
    d.tb_num = facts->tb_num;
    d.tb_den = facts->tb_den;
    d.resampler = Resampler(rate, output_rate);
    d.tape = std::move(tape);
    d.output_rate = output_rate;
    out.info = TrackInfo{duration_known, duration, frames_known, frames, label, facts->channels};
    out.source_rate = rate;

    // Must come after the reader, time base and resampler are in place, since seek_source uses all
    // three. A failure fails the open, so a span does not start playing from the wrong place.
    if (span.kind != Span::Whole && start_frame != 0) {
        if (!seek_source(d, start_secs)) return base::fail(fmt::format("seek to span start {}s failed", start_secs));
    }
    return out;
}

namespace {

// Interleaved buffer of `channels` -> stereo in `t.stereo`.
const std::vector<float>& make_stereo(TrackDecoder& t, std::size_t channels, std::size_t frames) {
    // Stereo is returned as it is, without a copy. The result refers to a buffer of the decoder
    // that the next decode overwrites, so it has to be used before then.
    if (channels == 2) return t.scratch;
    t.stereo.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        if (channels == 1) {
            t.stereo[2 * i] = t.stereo[2 * i + 1] = t.scratch[i];
        } else {
            // With more than two channels the first two are kept and the rest dropped, not mixed
            // in. For 6 channels, frame 1 reads samples 6 and 7.
            t.stereo[2 * i] = t.scratch[i * channels];
            t.stereo[2 * i + 1] = t.scratch[i * channels + 1];
        }
    }
    return t.stereo;
}

bool pull(TrackDecoder& t, std::uint32_t output_rate, std::vector<float>& out) {
    // Covers a pull that starts at or past the span end, such as after a seek there; flushing
    // passes on what the resampler still holds.
    if (t.span_kind == Span::Between && t.frames_in >= t.span_end_frame) {
        t.resampler.flush(out);
        return false;
    }
    // Set here after an exception and also by seek_source, so a reader that threw is not used
    // again.
    if (t.ended) return false;
    while (true) {
        std::string error;
        ffmpeg::ReadStatus rs;
        try {
            rs = t.reader->read_packet(error);
        } catch (const std::exception& e) {
            panic_text("packet read", t.source_text, e.what());
            t.ended = true;
            t.resampler.flush(out);
            return false;
        }
        if (rs == ffmpeg::ReadStatus::End) {
            t.resampler.flush(out);
            return false;
        }
        // A read error ends the track, while the decode errors below cost just one packet and the
        // loop goes on with the next.
        if (rs == ffmpeg::ReadStatus::Error) {
            base::log_warn(kTarget, "packet error, ending track: {}", error);
            t.resampler.flush(out);
            return false;
        }
        ffmpeg::DecodedFormat f;
        ffmpeg::DecodeStatus ds;
        try {
            ds = t.reader->decode(t.scratch, f, error);
        } catch (const std::exception& e) {
            panic_text("decode", t.source_text, e.what());
            t.ended = true;
            t.resampler.flush(out);
            return false;
        }
        if (ds == ffmpeg::DecodeStatus::IoError) {
            base::log_warn(kTarget, "io error, skipping packet: {}", error);
            continue;
        }
        if (ds == ffmpeg::DecodeStatus::DecodeError) {
            base::log_warn(kTarget, "decode error, skipping packet: {}", error);
            continue;
        }
        if (ds == ffmpeg::DecodeStatus::Fatal) {
            base::log_error(kTarget, "fatal decode error, ending track: {}", error);
            t.resampler.flush(out);
            return false;
        }
        // A packet may yield no audio, so the loop reads on and does not return an empty pull.
        if (ds == ffmpeg::DecodeStatus::Empty || f.frames == 0 || f.channels == 0) continue;
        // The stream can change its rate midway. The old resampler is flushed first, so its tail
        // lands in the output ahead of audio at the new rate.
        if (f.rate != t.resampler.from_rate()) {
            t.resampler.flush(out);
            t.resampler = Resampler(f.rate, output_rate);
        }
        const std::vector<float>& st = make_stereo(t, f.channels, f.frames);
        std::size_t first = 0, count = f.frames;
        bool at_end = false;
        // The later of the span start and the seek target wins, so a landing before the span does
        // not let audio from outside it through.
        const std::uint64_t drop_to =
            std::max(t.span_kind != Span::Whole ? t.span_start_frame : 0, t.seek_skip_to);
        if (t.frames_in < drop_to) {
            // With frames_in at 43008, a target of 44100 and a buffer of 1152 frames, 1092 are
            // dropped and the last 60 kept. Dropped frames still count in frames_in, which has to
            // follow the source position.
            std::uint64_t drop = std::min<std::uint64_t>(count, drop_to - t.frames_in);
            first = std::size_t(drop);
            count -= std::size_t(drop);
            t.frames_in += drop;
            if (count == 0) continue;
        }
        if (t.span_kind != Span::Whole) {
            if (t.span_kind == Span::Between) {
                std::uint64_t remaining = t.span_end_frame > t.frames_in ? t.span_end_frame - t.frames_in : 0;
                // Equality counts as the end too, so a buffer that exactly fills the span finishes
                // it without reading another packet. At frame 88000 of a span ending at 88200, 200
                // of 1152 frames are kept.
                if (count >= remaining) {
                    count = std::size_t(remaining);
                    at_end = true;
                }
            }
        }
        t.frames_in += count;
        // Offsets and counts are in samples, two per frame, hence the doubling.
        t.resampler.push(st.data() + first * 2, count * 2, out);
        if (at_end) {
            t.resampler.flush(out);
            return false;
        }
        return true;
    }
}

}  // namespace

bool decode_more(TrackDecoder& t, std::uint32_t output_rate, std::vector<float>& out) {
    // The buffer may already hold earlier samples, so gain and counters apply only from this point
    // on; otherwise old samples would be scaled twice.
    std::size_t before = out.size();
    bool more = pull(t, output_rate, out);
    std::size_t appended = out.size() - before;
    // Two samples make one frame: 9600 appended samples at 48000 Hz report 0.1 s.
    if (t.tape && appended > 0 && output_rate > 0) t.tape->produced_secs(double(appended / 2) / output_rate);
    if (t.gain != 1.0f)
        for (std::size_t i = before; i < out.size(); ++i) out[i] *= t.gain;
    t.frames_out += appended / 2;
    if (appended > 0 && t.open_began) {
        auto began = *t.open_began;
        // Cleared even when debug logging is off, so the time to first audio is considered once
        // per open.
        t.open_began.reset();
        if (base::log_enabled(base::LogLevel::Debug))
            base::log_debug(kTarget, "stream open: first audio {}ms after the open began",
                            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                  began)
                                .count());
    }
    return more;
}

std::optional<double> seek_source(TrackDecoder& t, double x) {
    // Infinite, NaN, negative and huge targets all fall back to the start of the source.
    if (!std::isfinite(x) || std::abs(x) > 9.2233720368547758e18 || x < 0) x = 0;
    base::Result<double> landed = base::fail("");
    try {
        landed = t.reader->seek(x);
    } catch (const std::exception& e) {
        panic_text("seek", t.source_text, e.what());
        t.ended = true;
        return std::nullopt;
    }
    // A refused seek returns before the counters and the resampler are touched and leaves ended
    // alone; an exception above marks the track ended.
    if (!landed) {
        base::log_warn(kTarget, "seek failed: {}", landed.error().message);
        return std::nullopt;
    }
    try {
        // Decoder state from before the jump must not run into the new position; the resampler is
        // reset below for the same reason.
        t.reader->reset_decoder();
    } catch (const std::exception& e) {
        panic_text("decoder reset", t.source_text, e.what());
        t.ended = true;
        return std::nullopt;
    }
    t.resampler.reset();
    // Without a time base the landing time is not used and the requested time stands in for it.
    double reached = t.tb_num > 0 ? std::max(*landed, 0.0) : x;
    t.frames_in = round_frames(reached * t.resampler.from_rate());
    // Cleared on each seek: after a skip to 60 s, a seek back to 10 s would otherwise drop the 50
    // s in between.
    t.seek_skip_to = 0;
    // Landed early (the packet holding the target starts before it): what
    // lies between is decoded and dropped, unless it is so far that the
    // decode thread would stall on it; then play starts at the landing.
    if (reached < x && x - reached <= kLongestSeekSkip) {
        // For a target of 60 s and a landing at 59.98 s at 44100 Hz, frames_in is 2645118 and the
        // skip ends at 2646000, so pull drops 882 frames and 60 s is reported. A landing at 20 s
        // is 40 s short, over the limit, so play starts there and 20 s is reported.
        t.seek_skip_to = round_frames(x * t.resampler.from_rate());
        reached = x;
    }
    return reached;
}

std::optional<double> seek_track(TrackDecoder& t, double p) {
    // Stops 0.1 s before a known end: 480000 frames at 48000 Hz allow at most 9.9 s. A track
    // shorter than 0.1 s seeks to 0.
    if (t.total_frames && t.output_rate > 0)
        p = std::min(p, std::max(double(*t.total_frames) / t.output_rate - 0.1, 0.0));
    std::optional<double> result;
    if (t.span_kind == Span::Whole) {
        result = seek_source(t, p);
    } else {
        double rate = t.resampler.from_rate();
        double start = double(t.span_start_frame) / rate;
        // Callers count from the span start, the container from its own: 10 s into a span starting
        // at 30 s seeks to 40 s. The way back subtracts the start again and is held at 0 or above.
        double target = p + start;
        if (t.span_kind == Span::Between) target = std::clamp(target, start, double(t.span_end_frame) / rate);
        auto reached = seek_source(t, target);
        if (reached) result = std::max(*reached - start, 0.0);
    }
    // Moves the play position to where the seek ended up, not to where it was asked to go; a
    // failed seek leaves it as it was.
    if (result) t.frames_out = round_frames(*result * t.output_rate);
    return result;
}

void slot_take(DecoderSlot& slot, std::uint32_t output_rate, std::size_t n) {
    // The block is rebuilt on each call, while pending and read_pos carry the surplus of a pull
    // over to the next. seek_track works on the decoder alone, so samples in pending still belong
    // to the old position after it.
    slot.output.clear();
    while (slot.output.size() < n) {
        if (slot.read_pos >= slot.pending.size()) {
            slot.pending.clear();
            slot.read_pos = 0;
            // Checked only once pending is used up, so the samples of the final pull are handed
            // out before the block comes back short.
            if (slot.ended) break;
            // A pull that returns false may still have appended the resampler's tail, so the loop
            // goes round again to take it.
            if (!decode_more(slot.track, output_rate, slot.pending)) slot.ended = true;
            continue;
        }
        std::size_t take = std::min(n - slot.output.size(), slot.pending.size() - slot.read_pos);
        slot.output.insert(slot.output.end(), slot.pending.begin() + std::ptrdiff_t(slot.read_pos),
                           slot.pending.begin() + std::ptrdiff_t(slot.read_pos + take));
        slot.read_pos += take;
    }
}

}  // namespace zyv::playback
