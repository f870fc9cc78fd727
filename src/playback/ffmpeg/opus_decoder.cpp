/*
 * Decodes Opus packets with libopus into planar float at 48 kHz, applying the header's gain and
 * cutting the pre-skip and end padding. create reads the header values once; decode then uses two
 * buffers allocated there, scratch_ for libopus's interleaved output and output_ for the planes.
 * Its outcome is left in output_ and frames_, which the next decode or reset overwrites, so
 * callers must copy the samples out first.
 */
#include "playback/ffmpeg/opus_decoder.h"

#include <cmath>
#include <cstring>
#include <opus/opus.h>

#include "base/log.h"

namespace zyv::playback::ffmpeg {

// Never instantiated: state_ is really a ::OpusDecoder pointer and must be cast back before each
// use.
struct OpusTrackDecoder::State {};

OpusTrackDecoder::~OpusTrackDecoder() {
    if (state_) opus_decoder_destroy(reinterpret_cast<::OpusDecoder*>(state_));
}

base::Result<std::unique_ptr<OpusTrackDecoder>> OpusTrackDecoder::create(std::uint64_t channels,
                                                                        std::span<const std::uint8_t> extra,
                                                                        bool trim) {
    if (channels == 0) return base::fail("opus: no channel layout");
    if (channels != 1 && channels != 2) return base::fail("opus: multistream channel layouts");
    int err = 0;
    ::OpusDecoder* st = opus_decoder_create(48000, int(channels), &err);
    if (!st || err != OPUS_OK) return base::fail("opus: decoder rejected the stream parameters");
    std::unique_ptr<OpusTrackDecoder> d(new OpusTrackDecoder());
    d->state_ = reinterpret_cast<State*>(st);
    d->channels_ = std::size_t(channels);
    // Low byte first: 0x38 0x01 is 312 samples. A header too short for a field leaves its default
    // in place.
    if (extra.size() >= 12) d->pre_skip_ = std::uint64_t(extra[10]) | (std::uint64_t(extra[11]) << 8);
    if (extra.size() >= 18) {
        // Signed, in 1/256 dB: 1536 is 6 dB, a factor of about 2.0. A gain of 0 leaves gain_
        // unset, and decode then skips the multiplication.
        std::int16_t g = std::int16_t(std::uint16_t(extra[16]) | (std::uint16_t(extra[17]) << 8));
        if (g != 0) d->gain_ = float(std::pow(10.0, double(g) / 256.0 / 20.0));
    }
    d->scratch_.assign(d->channels_ * kMaxFrames, 0.0f);
    d->output_.assign(d->channels_ * kMaxFrames, 0.0f);
    d->trim_ = trim;
    return d;
}

base::Result<> OpusTrackDecoder::decode(std::span<const std::uint8_t> packet, std::int64_t timestamp,
                                        std::uint64_t end_trim) {
    auto* st = reinterpret_cast<::OpusDecoder*>(state_);
    int n = opus_decode_float(st, packet.data(), opus_int32(packet.size()), scratch_.data(), int(kMaxFrames), 0);
    if (n < 0) {
        base::log_debug("zyv_playback::opus", "opus: packet decode failed ({})", opus_strerror(n));
        frames_ = 0;
        return base::fail("opus: packet decode failed");
    }
    std::size_t frames = std::min<std::size_t>(std::size_t(n), kMaxFrames);
    for (std::size_t c = 0; c < channels_; ++c) {
        // Planes start kMaxFrames apart however short the packet is, so a channel's place never
        // changes.
        float* dst = output_.data() + c * kMaxFrames;
        for (std::size_t i = 0; i < frames; ++i) {
            float v = scratch_[i * channels_ + c];
            dst[i] = gain_ ? v * *gain_ : v;
        }
    }
    if (trim_) {
        std::uint64_t ts = timestamp < 0 ? 0 : std::uint64_t(timestamp);
        // Only the part of the pre-skip this packet still covers is cut: with 312 and 960 frames,
        // timestamp 0 cuts 312 and timestamp 960 cuts none.
        std::uint64_t front = pre_skip_ > ts ? std::min<std::uint64_t>(pre_skip_ - ts, frames) : 0;
        // The end goes first, so front is measured against what remains: 960 frames less 200 at
        // the end and 312 in front leave 448. A trim as long as the packet leaves 0 rather than
        // wrapping.
        frames = end_trim >= frames ? 0 : frames - std::size_t(end_trim);
        if (front < frames) {
            for (std::size_t c = 0; c < channels_; ++c) {
                float* p = output_.data() + c * kMaxFrames;
                // The ranges can overlap, which memcpy would not allow.
                std::memmove(p, p + front, (frames - front) * sizeof(float));
            }
            frames -= std::size_t(front);
        } else {
            frames = 0;
        }
    }
    frames_ = frames;
    return {};
}

void OpusTrackDecoder::reset() {
    int r = opus_decoder_ctl(reinterpret_cast<::OpusDecoder*>(state_), OPUS_RESET_STATE);
    if (r != OPUS_OK) base::log_warn("zyv_playback::opus", "opus: decoder reset failed ({})", opus_strerror(r));
    frames_ = 0;
}

}  // namespace zyv::playback::ffmpeg
