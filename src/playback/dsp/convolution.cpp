/*
 * Turns an impulse response into a running convolution and renders interleaved stereo through it.
 * The build step cuts each response channel into a directly applied head and pre-transformed
 * partitions, picks the speaker-to-ear paths and scales the filters. Rendering stores each input
 * sample per speaker, applies the head at once and adds a tail sample computed when the previous
 * block ended; every 128th frame triggers the transform work for the next 128 tail samples. The
 * state carries its position and history between calls, so buffers can be of any length but must
 * arrive in stream order. Without a state, a delayed and filtered crossfeed is rendered instead.
 */
#include "playback/dsp/convolution.h"

#include <algorithm>
#include <cmath>

namespace zyv::playback {

namespace {

// One row per speaker, in the order of the path table's speaker numbers, with the weights of the
// left and right input. The last four rows subtract the opposite input, so they favour what
// differs between the sides: l = r = 1 gives row 3 a level of 0.2, while l = 1, r = -1 gives it
// 0.7 and row 2 nothing.
constexpr float kUpmix[7][2] = {{0.5f, 0.0f},   {0.0f, 0.5f},   {0.2f, 0.2f}, {0.45f, -0.25f},
                                {-0.25f, 0.45f}, {0.3f, -0.2f}, {-0.2f, 0.3f}};

struct Row {
    std::size_t speakers;
    std::vector<ConvolutionPath> paths;
};

// Maps each speaker to the response channels that lead to the two ears; the arguments of p are
// speaker, filter index and left ear. The Hesuvi channel order is not symmetric: speaker 1 reaches
// the left ear through channel 8 and the right ear through channel 7. Without surround only the
// four front paths of such a response are used.
Row path_table(const ImpulseResponse& ir, bool surround) {
    auto p = [](int s, int f, bool left) { return ConvolutionPath{std::uint8_t(s), std::uint16_t(f), 1.0f, left}; };
    const std::size_t n = ir.channels.size();
    if (ir.layout == IrLayout::Hesuvi && n >= 14) {
        if (surround)
            return {7, {p(0, 0, true), p(0, 1, false), p(1, 8, true), p(1, 7, false), p(2, 6, true), p(2, 13, false),
                        p(3, 2, true), p(3, 3, false), p(4, 10, true), p(4, 9, false), p(5, 4, true), p(5, 5, false),
                        p(6, 12, true), p(6, 11, false)}};
        return {2, {p(0, 0, true), p(0, 1, false), p(1, 8, true), p(1, 7, false)}};
    }
    if (ir.layout == IrLayout::TrueStereo && n >= 4)
        return {2, {p(0, 0, true), p(0, 1, false), p(1, 2, true), p(1, 3, false)}};
    if (ir.layout == IrLayout::Stereo && n >= 2) return {2, {p(0, 0, true), p(1, 1, false)}};
    if (ir.layout == IrLayout::Mono && n >= 1) return {2, {p(0, 0, true), p(1, 0, false)}};
    // A layout with too few channels for its own table falls back to one path per ear; with a
    // single channel both ears share it.
    return {2, {p(0, 0, true), p(1, n >= 2 ? 1 : 0, false)}};
}

// The build's level measurement and the renderer both ask this, so the gain is measured with the
// same speaker feed that is later played.
bool surround_feed(const ConvolutionState& s) { return s.layout == IrLayout::Hesuvi && s.surround; }

void widen(float& l, float& r, float width) {
    if (std::abs(width - 1.0f) <= 0.001f) return;
    float mid = (l + r) * 0.5f, side = (l - r) * 0.5f * width;
    l = mid + side;
    r = mid - side;
}

void to_split(const Bins& b, SplitBins& out) {
    for (std::size_t k = 0; k < fftw::kBins; ++k) {
        out.re[k] = b[k].real();
        out.im[k] = b[k].imag();
    }
    // The padding must be zero, because the multiply-add loop in block_step runs over it as well.
    for (std::size_t k = fftw::kBins; k < kPaddedBins; ++k) out.re[k] = out.im[k] = 0;
}

// Overlap-save: the first half of the inverse transform is spoilt by circular wrap-around, so only
// the second 128 samples are kept. The division by 256 undoes the gain of an unnormalised forward
// and inverse pair.
void inverse_tail(ConvolutionState& s, const SplitBins& acc, std::array<float, kConvBlock>& tail) {
    for (std::size_t k = 0; k < fftw::kBins; ++k) s.spectrum_scratch[k] = {acc.re[k], acc.im[k]};
    s.fft->inverse(s.spectrum_scratch.data(), s.inverse_out.data());
    for (std::size_t n = 0; n < kConvBlock; ++n) tail[n] = s.inverse_out[kConvBlock + n] / 256.0f;
}

std::size_t slot(std::size_t head, std::size_t age, std::size_t size) { return (head + age) % size; }
std::size_t ch_head(const ConvolutionState& s, const ConvolutionPath& path) { return s.channels[path.speaker].fdl_head; }

// Runs when a block of 128 input samples is full and computes the tails for the next block.
// Partition 0 starts at tap 128, so its output is due exactly one block after its input, which is
// why this adds no latency.
void block_step(ConvolutionState& s) {
    const std::size_t p_count = s.partition_count;
    // With no response longer than 128 taps the head does all the work and the tails stay at zero.
    if (p_count == 0) return;
    for (auto& ch : s.channels) {
        // The transform covers the previous and the current block, which gives the second half of
        // the result the full input history it needs for 128 taps.
        std::copy(ch.previous.begin(), ch.previous.end(), s.time_scratch.begin());
        std::copy(ch.current.begin(), ch.current.end(), s.time_scratch.begin() + kConvBlock);
        ch.previous = ch.current;
        // The delay line is a ring: the oldest entry's storage becomes the newest.
        ch.fdl_head = (ch.fdl_head + ch.fdl.size() - 1) % ch.fdl.size();
        s.fft->forward(s.time_scratch.data(), s.spectrum_scratch.data());
        to_split(s.spectrum_scratch, ch.fdl[ch.fdl_head]);
    }
    // All paths of one ear are summed as spectra, so a block takes two inverse transforms however
    // many paths there are; with 14 paths from 7 speakers that makes 7 forward and 2 inverse.
    s.acc_left.clear();
    s.acc_right.clear();
    for (const auto& path : s.paths) {
        const IrFilter& f = s.filters[path.filter];
        const auto& fdl = s.channels[path.speaker].fdl;
        SplitBins& acc = path.to_left ? s.acc_left : s.acc_right;
        // The delay line is as long as the longest filter needs, so a shorter filter stops at its
        // own last partition.
        const std::size_t n = std::min(fdl.size(), f.partitions.size());
        const float g = std::abs(path.gain - 1.0f) >= 0.001f ? path.gain : 1.0f;
        float* __restrict ar = acc.re.data();
        float* __restrict ai = acc.im.data();
        // Partition p meets the input spectrum that is p blocks old. The head index moves
        // backwards, so that entry lies p places after it, modulo the ring size.
        for (std::size_t p = 0; p < n; ++p) {
            const float* __restrict xr = fdl[slot(ch_head(s, path), p, fdl.size())].re.data();
            const float* __restrict xi = fdl[slot(ch_head(s, path), p, fdl.size())].im.data();
            const float* __restrict hr = f.partitions[p].re.data();
            const float* __restrict hi = f.partitions[p].im.data();
#if !defined(__clang__)  // clang has no ivdep; the restrict pointers tell it as much
#pragma GCC ivdep
#endif
            for (std::size_t k = 0; k < kPaddedBins; ++k) {
                ar[k] += (xr[k] * hr[k] - xi[k] * hi[k]) * g;
                ai[k] += (xr[k] * hi[k] + xi[k] * hr[k]) * g;
            }
        }
    }
    inverse_tail(s, s.acc_left, s.tail_left);
    inverse_tail(s, s.acc_right, s.tail_right);
}

}  // namespace

// For example, 6 dB gives about 1.995 and -20 dB gives 0.1.
float db_factor(float db) { return std::abs(db) < 0.01f ? 1.0f : float(std::pow(10.0, double(db) / 20.0)); }

ConvolutionState build_convolution_state(const ImpulseResponse& ir, bool surround,
                                         std::shared_ptr<const fftw::RealFft> fft) {
    ConvolutionState s;
    s.fft = std::move(fft);
    std::vector<float> buf(fftw::kFftSize);
    for (const auto& taps : ir.channels) {
        IrFilter f;
        const std::size_t len = taps.size();
        // Stored reversed so that the renderer can multiply it with a window running from oldest
        // to newest sample in one forward pass; a short response leaves zeros at the front.
        for (std::size_t j = 0; j < std::min(len, kConvBlock); ++j) f.head[kConvBlock - 1 - j] = taps[j];
        if (len > kConvBlock) {
            // Rounds up to whole partitions: 300 taps leave 172 after the head, so there are two,
            // covering taps 128-255 and 256-299.
            std::size_t parts = (len - kConvBlock + kConvBlock - 1) / kConvBlock;
            for (std::size_t k = 0; k < parts; ++k) {
                // The upper half of the buffer has to be zero for overlap-save, and a short last
                // partition must not keep taps of the one before it.
                std::fill(buf.begin(), buf.end(), 0.0f);
                std::size_t from = kConvBlock + kConvBlock * k, to = std::min(from + kConvBlock, len);
                std::copy(taps.begin() + std::ptrdiff_t(from), taps.begin() + std::ptrdiff_t(to), buf.begin());
                Bins spectrum(fftw::kBins);
                s.fft->forward(buf.data(), spectrum.data());
                SplitBins split;
                to_split(spectrum, split);
                f.partitions.push_back(split);
            }
        }
        s.filters.push_back(std::move(f));
    }
    Row row = path_table(ir, surround);
    s.paths = row.paths;
    s.layout = ir.layout;
    s.source_channels = ir.source_channels;
    s.surround = surround;
    const bool upmix = surround_feed(s);

    // Attenuate so that no 20-300 Hz test tone comes out louder than it went in.
    const double r = std::max<double>(ir.sample_rate, 1.0);
    double m = 0;
    bool finite = true;
    for (int j = 0; j < 16; ++j) {
        // Sixteen frequencies in equal ratios, from 20 Hz at j = 0 to 20 * 15 = 300 Hz at j = 15.
        double w = 2.0 * M_PI * (20.0 * std::pow(15.0, j / 15.0)) / r;
        std::vector<std::complex<double>> h(ir.channels.size());
        for (std::size_t c = 0; c < ir.channels.size(); ++c) {
            std::complex<double> sum = 0;
            const auto& taps = ir.channels[c];
            for (std::size_t n = 0; n < taps.size(); ++n) sum += double(taps[n]) * std::polar(1.0, -w * double(n));
            h[c] = sum;
        }
        // The three test inputs are left only, right only and both sides equal.
        for (int input = 0; input < 3; ++input) {
            auto weight = [&](std::size_t sp) -> double {
                if (upmix) {
                    double l = kUpmix[sp][0], rr = kUpmix[sp][1];
                    return input == 0 ? l : input == 1 ? rr : l + rr;
                }
                if (input == 0) return sp == 0 ? 1 : 0;
                if (input == 1) return sp == 0 ? 0 : 1;
                return 1;
            };
            for (bool left : {true, false}) {
                // Paths are added as complex values before the magnitude is taken, so cancellation
                // and reinforcement between them count.
                std::complex<double> sum = 0;
                for (const auto& p : s.paths)
                    if (p.to_left == left) sum += double(p.gain) * weight(p.speaker) * h[p.filter];
                double mag = std::abs(sum);
                if (std::isnan(mag)) continue;
                if (std::isinf(mag)) finite = false;
                m = std::max(m, mag);
            }
        }
    }
    // Only ever attenuates: a peak of 1.25 gives 0.8, while a peak of 1 or less, or an infinite
    // one, leaves the filters as they are.
    float g = (finite && m > 1.0) ? float(1.0 / m) : 1.0f;
    if (g < 1.0f)
        for (auto& f : s.filters) {
            for (float& t : f.head) t *= g;
            // The transform is linear, so scaling the spectra equals scaling their taps; head and
            // partitions need the same factor or the response would step at tap 128.
            for (auto& part : f.partitions) {
                for (float& v : part.re) v *= g;
                for (float& v : part.im) v *= g;
            }
        }
    s.normalisation = g;
    for (const auto& f : s.filters) s.partition_count = std::max(s.partition_count, f.partitions.size());
    s.channels.resize(row.speakers);
    for (auto& ch : s.channels) ch.fdl.assign(std::max<std::size_t>(s.partition_count, 1), SplitBins{});
    return s;
}

ConvolutionState prepare_convolution_state(const ImpulseResponse& ir, bool surround, std::uint32_t rate,
                                           std::shared_ptr<const fftw::RealFft> fft) {
    if (ir.sample_rate != rate) return build_convolution_state(resample_ir(ir, rate), surround, std::move(fft));
    return build_convolution_state(ir, surround, std::move(fft));
}

// Clears the signal history and keeps filters and paths, so no rebuild is needed. Position, rings,
// delay lines and tails belong together and must be reset as one.
void reset_convolution_state(ConvolutionState& s) {
    s.position = 0;
    for (auto& ch : s.channels) {
        ch.ring.fill(0);
        ch.current.fill(0);
        ch.previous.fill(0);
        for (auto& b : ch.fdl) b.clear();
        ch.fdl_head = 0;
    }
    s.tail_left.fill(0);
    s.tail_right.fill(0);
}

void crossfeed_set_rate(CrossfeedState& cf, std::uint32_t rate) {
    double r = std::max<double>(rate, 8000);
    // At 48 kHz this is 12.48, rounded to 12 frames. The limits 1 and 63 keep the read index of
    // the 64-entry ring off the slot about to be written.
    long d = std::lround(0.00026 * r);
    cf.delay = std::size_t(std::clamp<long>(d == 0 ? 1 : d, 1, 63));
    // Step size of a one-pole low-pass with a time constant of about 0.227 ms; at 48 kHz it is
    // about 0.0839, the default in CrossfeedState.
    cf.coefficient = float(std::clamp((1.0 / r) / (0.00022736419 + 1.0 / r), 0.01, 0.99));
    cf.ring_left.fill(0);
    cf.ring_right.fill(0);
    cf.lp_left = cf.lp_right = 0;
}

void render_block(ConvolutionState* state, CrossfeedState& cf, const VirtualizerParams& prm,
                  std::span<float> samples) {
    const std::size_t frames = samples.size() / 2;
    const float wet = prm.wet, dry = 1.0f - prm.wet;
    if (!state) {
        const bool feed = prm.crossfeed > 0.001f;
        const float g = 0.45f * prm.crossfeed;
        for (std::size_t f = 0; f < frames; ++f) {
            float l = samples[2 * f], r = samples[2 * f + 1];
            float l1 = l, r1 = r;
            if (feed) {
                std::size_t at = (cf.write + 64 - cf.delay) % 64;
                float dl = cf.ring_left[at], dr = cf.ring_right[at];
                cf.ring_left[cf.write] = l;
                cf.ring_right[cf.write] = r;
                cf.write = (cf.write + 1) % 64;
                cf.lp_left += (dl - cf.lp_left) * cf.coefficient;
                cf.lp_right += (dr - cf.lp_right) * cf.coefficient;
                // Each side receives the filtered, delayed opposite side. The divisor offsets part
                // of the added level: full crossfeed gives g = 0.45 and a divisor of 1.315.
                l1 = (l + g * cf.lp_right) / (1 + 0.7f * g);
                r1 = (r + g * cf.lp_left) / (1 + 0.7f * g);
            }
            widen(l1, r1, prm.width);
            samples[2 * f] = (l1 * wet + l * dry) * prm.gain;
            samples[2 * f + 1] = (r1 * wet + r * dry) * prm.gain;
        }
        return;
    }
    ConvolutionState& s = *state;
    const bool upmix = surround_feed(s);
    for (std::size_t f = 0; f < frames; ++f) {
        const float l = samples[2 * f], r = samples[2 * f + 1];
        const std::size_t i = s.position;
        const std::size_t speakers = s.channels.size();
        for (std::size_t sp = 0; sp < speakers; ++sp) {
            float x;
            if (upmix) x = (kUpmix[sp][0] * l + kUpmix[sp][1] * r) * prm.trims[sp];
            else x = (sp == 0 ? l : r) * prm.trims[sp];
            auto& ch = s.channels[sp];
            // Each sample is written twice, 128 apart, so the latest 128 samples always lie in one
            // contiguous run starting at i + 1, with no wrap inside the loop.
            ch.ring[i] = ch.ring[i + kConvBlock] = x;
            ch.current[i] = x;
        }
        float out_l = s.tail_left[i], out_r = s.tail_right[i];
        for (const auto& path : s.paths) {
            const float* x = s.channels[path.speaker].ring.data() + i + 1;
            const float* h = s.filters[path.filter].head.data();
            // Eight separate sums let the compiler vectorise the loop without reordering float
            // additions.
            float acc[8] = {};
            for (std::size_t m = 0; m < kConvBlock; m += 8)
                for (std::size_t j = 0; j < 8; ++j) acc[j] += x[m + j] * h[m + j];
            float y = ((acc[0] + acc[1]) + (acc[2] + acc[3])) + ((acc[4] + acc[5]) + (acc[6] + acc[7]));
            y *= path.gain;
            (path.to_left ? out_l : out_r) += y;
        }
        // Must come after the tail sample at this position has been read, since block_step
        // overwrites both tails.
        if (++s.position == kConvBlock) {
            s.position = 0;
            block_step(s);
        }
        widen(out_l, out_r, prm.width);
        samples[2 * f] = (out_l * wet + l * dry) * prm.gain;
        samples[2 * f + 1] = (out_r * wet + r * dry) * prm.gain;
    }
}

}  // namespace zyv::playback
