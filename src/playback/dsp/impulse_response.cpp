/*
 * Turns WAV data into per-channel float responses and converts such responses to another sample
 * rate. The parser first walks the chunks, noting the format and where the samples lie, then
 * checks the format, and only then seeks back to read and decode the samples. It therefore needs a
 * seekable stream. Rate conversion feeds the channels through the stereo resampler in pairs and
 * splits the result again.
 */
#include "playback/dsp/impulse_response.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "base/log.h"
#include "playback/dsp/resampler.h"

namespace zyv::playback {

namespace {

// The top byte is widened to unsigned before the shift, because a value of 0x80 or more shifted by
// 24 does not fit a signed int.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool read_exact(std::istream& in, std::uint8_t* dst, std::size_t n) {
    in.read(reinterpret_cast<char*>(dst), std::streamsize(n));
    return std::size_t(in.gcount()) == n;
}

/// Skips `n` bytes; false when the data ends first.
bool skip(std::istream& in, std::uint64_t n) {
    in.seekg(std::streamoff(n), std::ios::cur);
    return bool(in);
}

}  // namespace

base::Result<ImpulseResponse> parse_wav_ir(std::istream& in, std::string name) {
    std::uint8_t head[12];
    if (!read_exact(in, head, 12)) return base::fail("WAV data too short");
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return base::fail("Not a valid RIFF/WAVE file");
    bool have_fmt = false;
    std::uint16_t tag = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::uint8_t sub[2] = {0, 0};
    std::optional<std::streamoff> data_pos;
    std::uint32_t data_size = 0;
    while (true) {
        std::uint8_t ch[8];
        if (!read_exact(in, ch, 8)) break;
        const std::uint32_t size = le32(ch + 4);
        // RIFF chunks start at even offsets, so an odd size is followed by one byte that the size
        // does not count.
        const std::uint32_t pad = size & 1;
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            if (size < 16) return base::fail("fmt chunk too small");
            // Only the first 40 bytes matter; the rest is consumed in small
            // pieces so a huge declared size costs no memory.
            std::uint8_t body[40] = {};
            const std::uint32_t keep = std::min<std::uint32_t>(size, 40);
            if (!read_exact(in, body, keep)) return base::fail("Failed to read fmt chunk");
            std::uint8_t sink[4096];
            for (std::uint32_t left = size - keep; left > 0;) {
                const std::uint32_t n = std::min<std::uint32_t>(left, sizeof sink);
                if (!read_exact(in, sink, n)) return base::fail("Failed to read fmt chunk");
                left -= n;
            }
            tag = le16(&body[0]);
            channels = le16(&body[2]);
            rate = le32(&body[4]);
            bits = le16(&body[14]);
            sub[0] = sub[1] = 0;
            // In the extensible format the real sample type sits in the sub-format field at byte
            // 24, which is present only when the chunk has 40 bytes.
            if (tag == 0xFFFE && size >= 40) {
                sub[0] = body[24];
                sub[1] = body[25];
            }
            have_fmt = true;
            if (pad) in.ignore(1);
        } else if (std::memcmp(ch, "data", 4) == 0) {
            // Only the position is noted here, so the data chunk may come before the fmt chunk. If
            // there are several, the last one wins.
            std::streamoff pos = in.tellg();
            if (pos < 0) return base::fail("position query failed");
            data_pos = pos;
            data_size = size;
            // Leaving the loop here still keeps the data chunk just noted, so a final chunk whose
            // padding byte is absent can be read.
            if (!skip(in, std::uint64_t(size) + pad)) break;
        } else {
            if (!skip(in, std::uint64_t(size) + pad)) break;
        }
        in.clear();
    }
    // Running into the end sets the fail flag, and seekg does nothing while that is set.
    in.clear();
    if (!have_fmt || channels == 0 || rate == 0) return base::fail("Missing or invalid fmt chunk in WAV");
    if (!data_pos) return base::fail("Missing data chunk in WAV");
    const bool is_float = tag == 3 || (tag == 0xFFFE && sub[0] == 3 && sub[1] == 0);
    const std::size_t bytes = bits / 8;
    if (bytes == 0) return base::fail("Invalid zero bits per sample");
    // Everything the reader would allocate depends on these two: refuse
    // before reading any sample.
    if (channels > kMaxIrChannels) return base::fail(fmt::format("Unsupported channel count: {}", channels));
    if (is_float && bits != 32 && bits != 64) return base::fail(fmt::format("Unsupported float bit depth: {}", bits));
    if (!is_float && bits != 16 && bits != 24 && bits != 32)
        return base::fail(fmt::format("Unsupported PCM bit depth: {}", bits));
    const std::size_t frame_size = std::size_t(channels) * bytes;
    // A trailing partial frame is dropped: 10 bytes of 16-bit stereo make 2 frames of 4 bytes.
    const std::size_t frames = data_size / frame_size;
    if (frames == 0) return base::fail("No audio frames found in WAV data");
    const std::size_t n = std::min(frames, kMaxIrFrames);
    in.seekg(*data_pos);
    if (!in) return base::fail("seek failed");
    // The limits checked above cap this buffer at 8192 frames x 16 channels x 8 bytes, which is 1
    // MiB, whatever size the header declares.
    std::vector<std::uint8_t> raw(n * frame_size);
    if (!read_exact(in, raw.data(), raw.size())) return base::fail("Failed to read audio frames");
    ImpulseResponse ir;
    ir.channels.assign(channels, std::vector<float>(n));
    for (std::size_t f = 0; f < n; ++f)
        for (std::size_t c = 0; c < channels; ++c) {
            const std::uint8_t* p = raw.data() + f * frame_size + c * bytes;
            float v = 0;
            if (is_float && bits == 32) {
                std::memcpy(&v, p, 4);
            } else if (is_float) {
                double d;
                std::memcpy(&d, p, 8);
                v = float(d);
            } else if (bits == 16) {
                v = float(std::int16_t(le16(p))) / 32768.0f;
            } else if (bits == 24) {
                // The three bytes go into the top of the word so that the shift back by 8 extends
                // the sign: FF FF FF becomes 0xFFFFFF00, which is -256, and then -1.
                std::int32_t s = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 |
                                              std::uint32_t(p[2]) << 24) >> 8;
                v = float(s) / 8388608.0f;
            } else {
                v = float(double(std::int32_t(le32(p))) / 2147483648.0);
            }
            ir.channels[c][f] = v;
        }
    // A response cut at the limit would end in a step, so the last 64 kept frames fade along a
    // quarter cosine, from a factor of 1 down to about 0.025. Shorter responses stay as they are.
    if (frames > kMaxIrFrames)
        for (auto& chan : ir.channels)
            for (std::size_t k = 0; k < 64; ++k)
                chan[kMaxIrFrames - 64 + k] *= float(std::cos(double(k) / 64.0 * M_PI / 2.0));
    ir.source_channels = channels;
    // Seven channels are repeated to fill the 14-channel layout, channel c also becoming channel c
    // + 7. source_channels still says 7.
    if (channels == 7) {
        for (std::size_t c = 0; c < 7; ++c) ir.channels.push_back(ir.channels[c]);
        ir.layout = IrLayout::Hesuvi;
    } else {
        ir.layout = channels == 14   ? IrLayout::Hesuvi
                    : channels == 4  ? IrLayout::TrueStereo
                    : channels == 2  ? IrLayout::Stereo
                    : channels == 1  ? IrLayout::Mono
                                     : IrLayout::Generic;
    }
    ir.name = std::move(name);
    ir.sample_rate = rate;
    ir.builtin = 0;
    return ir;
}

base::Result<ImpulseResponse> parse_wav_ir(std::span<const std::uint8_t> bytes, std::string name) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return parse_wav_ir(in, std::move(name));
}

ImpulseResponse resample_ir(const ImpulseResponse& ir, std::uint32_t rate) {
    if (rate == ir.sample_rate || ir.channels.empty()) return ir;
    ImpulseResponse out = ir;
    out.sample_rate = rate;
    out.channels.clear();
    // One resampler serves all pairs: flush resets it, so nothing of one pair leaks into the next.
    Resampler r(ir.sample_rate, rate);
    // An odd last channel is paired with silence and its right half is discarded, so the count and
    // order of channels stay the same. With 3 channels the passes are 0 with 1, then 2 with
    // silence.
    for (std::size_t c = 0; c < ir.channels.size(); c += 2) {
        const auto& a = ir.channels[c];
        const bool pair = c + 1 < ir.channels.size();
        std::vector<float> inter(a.size() * 2, 0.0f);
        for (std::size_t i = 0; i < a.size(); ++i) {
            inter[2 * i] = a[i];
            if (pair && i < ir.channels[c + 1].size()) inter[2 * i + 1] = ir.channels[c + 1][i];
        }
        std::vector<float> conv;
        r.push(inter.data(), inter.size(), conv);
        r.flush(conv);
        std::vector<float> left(conv.size() / 2), right(conv.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] = conv[2 * i];
            right[i] = conv[2 * i + 1];
        }
        out.channels.push_back(std::move(left));
        if (pair) out.channels.push_back(std::move(right));
    }
    return out;
}

}  // namespace zyv::playback
