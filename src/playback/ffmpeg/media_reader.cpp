/*
 * Demuxes a ByteSource through FFmpeg and turns the packets of one audio track into interleaved
 * float samples. The order of calls matters: open probes the container, select_audio picks the
 * track, open_decoder prepares either our Opus decoder or an avcodec context, and then read_packet
 * and decode alternate. The two share the packet in Impl, which read_packet fills and decode
 * consumes, along with flags that mark a packet read ahead or the final drain. FFmpeg pulls its
 * bytes through read_cb and seek_cb, which forward to the source Impl owns.
 */
#include "playback/ffmpeg/media_reader.h"

#include <bit>
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <mutex>

#include "base/log.h"

#include "playback/ffmpeg/ffmpeg_library.h"
#include "playback/ffmpeg/opus_decoder.h"
#include "playback/ffmpeg/sample_convert.h"

namespace zyv::playback::ffmpeg {

namespace {

constexpr int kBufferSize = 65536;

// The table MediaReader::open opened; everything else runs on a reader it made.
const Library& ff() {
    // The first star takes the pointer out of the result, the second the table behind it. There is
    // no check, so library() must have succeeded before; open sees to that.
    return **library();
}

// Both limits are included. The signed comparison comes first, so a negative rate is refused
// before the cast could turn it into a huge unsigned one.
bool usable_rate(int rate) {
    return rate >= int(min_sample_rate) && std::uint32_t(rate) <= max_sample_rate;
}

std::string av_text(int err) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    ff().av_strerror(err, buf, sizeof buf);
    return buf;
}

// FFmpeg's own chatter about damaged input goes to our log at debug level.
void log_cb(void*, int level, const char* format, va_list args) {
    // FFmpeg's levels grow with verbosity, so this keeps warnings and anything graver.
    if (level > AV_LOG_WARNING || !base::log_enabled(base::LogLevel::Debug)) return;
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    // Messages usually bring their own line end, which would leave blank lines in our log. One
    // longer than 511 characters has been cut by vsnprintf.
    std::size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
    base::log_debug("zyv_playback::engine", "ffmpeg: {}", line);
}

// The callback is global to FFmpeg, not tied to a reader, so setting it once serves them all.
void route_library_log() {
    static std::once_flag once;
    std::call_once(once, [] { ff().av_log_set_callback(log_cb); });
}

int read_cb(void* opaque, std::uint8_t* buf, int size) {
    auto* src = static_cast<ByteSource*>(opaque);
    auto got = src->read(buf, std::size_t(size));
    if (!got) return AVERROR(EIO);
    // A ByteSource says "end" with 0, but avio wants AVERROR_EOF for that; a plain 0 is not a
    // valid answer from a read callback.
    if (*got == 0) return AVERROR_EOF;
    return int(*got);
}

std::int64_t seek_cb(void* opaque, std::int64_t offset, int whence) {
    auto* src = static_cast<ByteSource*>(opaque);
    // Not a seek at all: avio asks for the total size, and the position must stay where it is. -1
    // says the size is unknown.
    if (whence & AVSEEK_SIZE) {
        auto s = src->size();
        return s ? std::int64_t(*s) : -1;
    }
    whence &= ~AVSEEK_FORCE;
    std::int64_t target = offset;
    if (whence == SEEK_END) {
        auto s = src->size();
        if (!s) return -1;
        // The offset counts from the end and is normally negative: size 1000 and offset -100 give
        // 900.
        target = std::int64_t(*s) + offset;
    } else if (whence == SEEK_CUR) {
        return -1;  // avio tracks positions itself and never asks for this
    }
    if (target < 0) return -1;
    auto r = src->seek(std::uint64_t(target));
    return r ? std::int64_t(*r) : -1;
}

// Bounds of a live probe: bytes for a few frames at any station bitrate, and
// half a second of audio so that a low-bitrate station costs no more.
constexpr std::int64_t kLiveProbeBytes = 16384;
constexpr std::int64_t kLiveAnalyzeMicros = 500000;

// The demuxer a format hint names; a few hints are spelled unlike the demuxer.
const AVInputFormat* input_format_for(const std::optional<std::string>& hint) {
    // A null answer, here or for a name no demuxer has, leaves avformat_open_input to detect the
    // format from the content.
    if (!hint || hint->empty()) return nullptr;
    std::string name = *hint;
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (name == "opus" || name == "oga") name = "ogg";
    else if (name == "m4a" || name == "mp4") name = "mov";
    return ff().av_find_input_format(name.c_str());
}

// Every audio stream already knows its codec, rate and channels.
bool codecs_known(const AVFormatContext* fmt) {
    bool any = false;
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        const AVCodecParameters* p = fmt->streams[i]->codecpar;
        if (p->codec_type != AVMEDIA_TYPE_AUDIO) continue;
        if (p->codec_id == AV_CODEC_ID_NONE || p->sample_rate <= 0 || p->ch_layout.nb_channels <= 0) return false;
        any = true;
    }
    // False when there is no audio stream yet, so that open goes on to the longer probe instead of
    // trusting an empty header.
    return any;
}

// In native order each set bit of the mask is one speaker, so mask 0x3 gives 2 and 0x3F gives 6. A
// layout that states neither order nor count is taken as stereo.
std::uint64_t channels_of(const AVChannelLayout& l) {
    if (l.order == AV_CHANNEL_ORDER_NATIVE) return std::uint64_t(std::popcount(l.u.mask));
    if (l.order == AV_CHANNEL_ORDER_UNSPEC && l.nb_channels == 0) return 2;
    return std::uint64_t(l.nb_channels);
}

}  // namespace

// Owns everything FFmpeg allocates for one reader. A failed open can return at once, since the
// destructor copes with whatever has been set up so far.
struct MediaReader::Impl {
    std::unique_ptr<ByteSource> source;
    AVIOContext* avio = nullptr;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    std::unique_ptr<OpusTrackDecoder> opus;
    bool opus_shifted = false;  // Ogg timestamps already have the pre-skip taken off
    // Runs while Impl is being constructed, so the FFmpeg table must be loaded before a
    // MediaReader is made.
    AVPacket* packet = ff().av_packet_alloc();
    AVFrame* frame = ff().av_frame_alloc();
    bool peeked = false;     // `packet` holds a packet read ahead by a seek
    bool drain_sent = false; // the empty draining packet was handed out
    bool draining = false;   // the packet last read is the draining one
    // Set by select_audio. open_decoder, decode and seek index the stream array with it and do not
    // check for -1.
    int stream = -1;

    // The format context goes before the avio context it reads through, and the source, a member,
    // outlives both because members are destroyed after this body. With custom I/O
    // avformat_close_input leaves avio to us. Its buffer is freed through avio->buffer because
    // FFmpeg may have replaced the one open allocated.
    ~Impl() {
        ff().av_frame_free(&frame);
        ff().av_packet_free(&packet);
        if (codec) ff().avcodec_free_context(&codec);
        if (fmt) ff().avformat_close_input(&fmt);
        if (avio) {
            ff().av_freep(&avio->buffer);
            ff().avio_context_free(&avio);
        }
    }
};

MediaReader::MediaReader() : impl_(std::make_unique<Impl>()) {}
MediaReader::~MediaReader() = default;

base::Result<std::unique_ptr<MediaReader>> MediaReader::open(std::unique_ptr<ByteSource> source,
                                                             const std::optional<std::string>& hint,
                                                             ProbeDepth depth) {
    if (auto opened = library(); !opened) return base::fail(opened.error());
    route_library_log();
    std::unique_ptr<MediaReader> r(new MediaReader());
    Impl& m = *r->impl_;
    m.source = std::move(source);
    auto* buffer = static_cast<std::uint8_t*>(ff().av_malloc(kBufferSize));
    if (!buffer) return base::fail("out of memory");
    // avio keeps a raw pointer to the source, which is why Impl must hold the source as long as
    // avio lives. Without a seek callback FFmpeg treats the input as a forward-only stream.
    m.avio = ff().avio_alloc_context(buffer, kBufferSize, 0, m.source.get(), read_cb, nullptr,
                                     m.source->seekable() ? seek_cb : nullptr);
    if (!m.avio) {
        // Nobody has taken over the buffer yet; once avio exists, ~Impl frees it.
        ff().av_free(buffer);
        return base::fail("out of memory");
    }
    m.avio->seekable = m.source->seekable() ? AVIO_SEEKABLE_NORMAL : 0;
    m.fmt = ff().avformat_alloc_context();
    m.fmt->pb = m.avio;
    // Tells FFmpeg that pb belongs to the caller, so closing the input does not close it.
    m.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    const bool live = depth == ProbeDepth::Live;
    // A live source is read at the pace the station sends it: the probe must
    // not wait for seconds of audio that only the future holds.
    const AVInputFormat* format = live ? input_format_for(hint) : nullptr;
    if (live) {
        m.fmt->format_probesize = int(kLiveProbeBytes);
        m.fmt->probesize = kLiveProbeBytes;
        m.fmt->max_analyze_duration = kLiveAnalyzeMicros;
    }
    // The extension steers the probe the way a file name would.
    std::string name = hint && !hint->empty() ? "stream." + *hint : "stream";
    int err = ff().avformat_open_input(&m.fmt, name.c_str(), format, nullptr);
    if (err < 0) {
        // Clearing it keeps ~Impl from closing the context a second time.
        m.fmt = nullptr;  // freed by avformat_open_input
        return base::fail(av_text(err));
    }
    // Reading stream info may decode many packets. A full probe always does it; a live one skips
    // it when the header alone has named codec, rate and channels.
    if (!live || !codecs_known(m.fmt)) {
        err = ff().avformat_find_stream_info(m.fmt, nullptr);
        if (err < 0) return base::fail(av_text(err));
    }
    return r;
}

base::Result<StreamFacts> MediaReader::select_audio() {
    Impl& m = *impl_;
    int idx = ff().av_find_best_stream(m.fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (idx < 0) return base::fail("no audio track");
    AVStream* st = m.fmt->streams[idx];
    if (st->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) return base::fail("no audio codec parameters");
    if (st->codecpar->sample_rate <= 0) return base::fail("unknown sample rate");
    if (!usable_rate(st->codecpar->sample_rate))
        return base::fail(fmt::format("unsupported sample rate {} Hz", st->codecpar->sample_rate));
    // Set only after the checks, so a refused track is never selected.
    m.stream = idx;
    // Lets the demuxer skip packets of the other tracks; read_packet still filters, as a demuxer
    // may deliver some anyway.
    for (unsigned i = 0; i < m.fmt->nb_streams; ++i)
        if (int(i) != idx) m.fmt->streams[i]->discard = AVDISCARD_ALL;
    StreamFacts f;
    f.sample_rate = std::uint32_t(st->codecpar->sample_rate);
    f.channels = channels_of(st->codecpar->ch_layout);
    f.tb_num = st->time_base.num;
    f.tb_den = st->time_base.den;
    // The track's own length is preferred. The container's is in microseconds and is converted to
    // the track's time base: 2000000 at 1/44100 becomes 88200. With neither, duration_ts stays
    // empty.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
        f.duration_ts = st->duration;
    } else if (m.fmt->duration != AV_NOPTS_VALUE && m.fmt->duration > 0 && f.tb_num > 0) {
        f.duration_ts =
            ff().av_rescale_q(m.fmt->duration, AVRational{1, AV_TIME_BASE}, st->time_base);
    }
    const AVCodecDescriptor* d = ff().avcodec_descriptor_get(st->codecpar->codec_id);
    f.codec_name = d ? d->name : "unknown";
    return f;
}

base::Result<> MediaReader::open_decoder() {
    Impl& m = *impl_;
    AVStream* st = m.fmt->streams[m.stream];
    if (st->codecpar->codec_id == AV_CODEC_ID_OPUS) {
        // The extradata carries the Opus header with pre-skip and gain. Passing true has the
        // decoder cut the pre-skip and the end padding itself.
        auto d = OpusTrackDecoder::create(
            std::uint64_t(st->codecpar->ch_layout.nb_channels),
            std::span<const std::uint8_t>(st->codecpar->extradata, std::size_t(std::max(0, st->codecpar->extradata_size))),
            true);
        if (!d) return base::fail(d.error());
        m.opus = std::move(*d);
        m.opus_shifted = std::strcmp(m.fmt->iformat->name, "ogg") == 0;
        return {};
    }
    const AVCodec* codec = ff().avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec) return base::fail("unsupported codec");
    m.codec = ff().avcodec_alloc_context3(codec);
    if (!m.codec) return base::fail("out of memory");
    int err = ff().avcodec_parameters_to_context(m.codec, st->codecpar);
    if (err >= 0) {
        // Lets the decoder interpret packet timestamps, which it needs when it trims samples by
        // time.
        m.codec->pkt_timebase = st->time_base;
        // Frame threading would hold frames back, so a packet's audio would come out several
        // packets later.
        m.codec->thread_count = 1;
        err = ff().avcodec_open2(m.codec, codec, nullptr);
    }
    if (err < 0) return base::fail(av_text(err));
    return {};
}

ReadStatus MediaReader::read_packet(std::string& error) {
    Impl& m = *impl_;
    m.draining = false;
    // seek has already read this packet to learn where it landed; it is handed out now, or the
    // first audio after the seek would be lost.
    if (m.peeked) {
        m.peeked = false;
        return ReadStatus::Packet;
    }
    // Frees the previous packet's data, so a packet can be decoded only until the next read.
    ff().av_packet_unref(m.packet);
    while (true) {
        int err = ff().av_read_frame(m.fmt, m.packet);
        // An error with the input at its end, as in a file cut off mid-packet, counts as the end
        // too.
        if (err == AVERROR_EOF || (err < 0 && ff().avio_feof(m.fmt->pb))) {
            // The drain packet is handed out once, and afterwards the answer is End. The Opus path
            // gets none, as decode would give it to a decoder that has no drain step.
            if (m.drain_sent || m.opus) return ReadStatus::End;
            m.drain_sent = true;
            m.draining = true;
            return ReadStatus::Packet;
        }
        if (err < 0) {
            error = av_text(err);
            return ReadStatus::Error;
        }
        if (m.packet->stream_index == m.stream) return ReadStatus::Packet;
        ff().av_packet_unref(m.packet);
    }
}

DecodeStatus MediaReader::decode(std::vector<float>& out, DecodedFormat& format, std::string& error) {
    Impl& m = *impl_;
    out.clear();
    format = {};
    if (m.opus) {
        std::int64_t ts = m.packet->pts == AV_NOPTS_VALUE ? 0 : m.packet->pts;
        AVStream* st = m.fmt->streams[m.stream];
        // Our decoder counts time in 48 kHz samples: pts 20 in a 1/1000 time base becomes 960.
        ts = ff().av_rescale_q(ts, st->time_base, AVRational{1, 48000});
        // Undoes the shift, since the decoder compares the timestamp with the pre-skip: with a
        // pre-skip of 312, the first pts of -312 becomes 0.
        if (m.opus_shifted) ts += std::int64_t(m.opus->pre_skip());
        std::uint64_t end_trim = 0;
        std::size_t side_size = 0;
        if (const std::uint8_t* side =
                ff().av_packet_get_side_data(m.packet, AV_PKT_DATA_SKIP_SAMPLES, &side_size);
            side && side_size >= 8)
            end_trim = std::uint64_t(side[4]) | std::uint64_t(side[5]) << 8 | std::uint64_t(side[6]) << 16 |
                       std::uint64_t(side[7]) << 24;
        auto r = m.opus->decode(std::span<const std::uint8_t>(m.packet->data, std::size_t(m.packet->size)), ts,
                                end_trim);
        if (!r) {
            error = r.error().message;
            return DecodeStatus::DecodeError;
        }
        format.channels = m.opus->channels();
        format.rate = 48000;
        format.frames = m.opus->frames();
        if (format.frames == 0) return DecodeStatus::Empty;
        out.resize(format.frames * format.channels);
        // Planes become interleaved frames: in stereo, sample 1 of channel 1 lands at out[3].
        for (std::size_t c = 0; c < format.channels; ++c) {
            const float* p = m.opus->plane(c);
            for (std::size_t i = 0; i < format.frames; ++i) out[i * format.channels + c] = p[i];
        }
        return DecodeStatus::Audio;
    }
    // A null packet switches avcodec to draining, so it gives up the frames it still holds.
    int err = ff().avcodec_send_packet(m.codec, m.draining ? nullptr : m.packet);
    if (err < 0 && err != AVERROR(EAGAIN) && err != AVERROR_EOF) {
        error = av_text(err);
        if (err == AVERROR(EIO)) return DecodeStatus::IoError;
        if (err == AVERROR_INVALIDDATA || err == AVERROR(EINVAL) || err == AVERROR_BUG) return DecodeStatus::DecodeError;
        return DecodeStatus::Fatal;
    }
    int bad_rate = 0;  // a frame's rate outside the usable range
    // A packet can yield several frames or none, so frames are taken until the decoder asks for
    // more input or reports its end.
    while (true) {
        err = ff().avcodec_receive_frame(m.codec, m.frame);
        if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) break;
        if (err < 0) {
            error = av_text(err);
            return err == AVERROR_INVALIDDATA ? DecodeStatus::DecodeError : DecodeStatus::Fatal;
        }
        std::size_t ch = std::size_t(m.frame->ch_layout.nb_channels);
        if (!usable_rate(m.frame->sample_rate)) {
            bad_rate = m.frame->sample_rate;
            ff().av_frame_unref(m.frame);
            continue;
        }
        // The first usable frame fixes channels and rate for the whole buffer, because
        // DecodedFormat has room for just one of each.
        if (format.frames == 0) {
            format.channels = ch;
            format.rate = std::uint32_t(m.frame->sample_rate);
        }
        // A buffer whose shape changes mid-packet ends the packet's audio.
        if (ch == format.channels && std::uint32_t(m.frame->sample_rate) == format.rate && ch > 0) {
            append_interleaved(m.frame->extended_data, AVSampleFormat(m.frame->format), std::size_t(m.frame->nb_samples),
                               ch, out);
            format.frames += std::size_t(m.frame->nb_samples);
        }
        ff().av_frame_unref(m.frame);
    }
    // A bad rate is an error only if no usable frame came with it; otherwise the good audio is
    // returned.
    if (format.frames == 0 && bad_rate != 0) {
        error = fmt::format("unsupported sample rate {} Hz", bad_rate);
        return DecodeStatus::DecodeError;
    }
    return format.frames == 0 ? DecodeStatus::Empty : DecodeStatus::Audio;
}

// Needs select_audio first. The decoder is left as it is, so callers follow up with reset_decoder.
base::Result<double> MediaReader::seek(double seconds) {
    Impl& m = *impl_;
    AVStream* st = m.fmt->streams[m.stream];
    // Seconds become ticks of the track: 2.5 s at 1/48000 is 120000. Without a time base the
    // target is in microseconds, and index -1 below tells FFmpeg so.
    std::int64_t ts = st->time_base.num > 0
                          ? std::int64_t(seconds * double(st->time_base.den) / double(st->time_base.num))
                          : std::int64_t(seconds * AV_TIME_BASE);
    int idx = st->time_base.num > 0 ? m.stream : -1;
    // Backward means landing at or before the target, so the caller may have to skip ahead from
    // the returned time.
    int err = ff().av_seek_frame(m.fmt, idx, ts, AVSEEK_FLAG_BACKWARD);
    if (err < 0) return base::fail(av_text(err));
    m.drain_sent = false;
    m.peeked = false;
    // The first packet after the seek tells where the reader landed.
    std::string read_error;
    ReadStatus rs = read_packet(read_error);
    if (rs == ReadStatus::Packet && !m.draining) {
        m.peeked = true;
        if (m.packet->pts != AV_NOPTS_VALUE && st->time_base.num > 0)
            return std::max(0.0, double(m.packet->pts) * av_q2d(st->time_base));
        return seconds;
    }
    if (rs == ReadStatus::Packet) {
        m.drain_sent = false;  // hand the drain out again on the next read
        m.draining = false;
    }
    return seconds;
}

// Drops samples and prediction state from before a seek. An avcodec decoder that has been drained
// also takes no new packets until it is flushed.
void MediaReader::reset_decoder() {
    Impl& m = *impl_;
    if (m.opus) m.opus->reset();
    if (m.codec) ff().avcodec_flush_buffers(m.codec);
}

}  // namespace zyv::playback::ffmpeg
