/*
 * Converts interleaved stereo between two fixed rates with a windowed-sinc filter whose taps come
 * from a precomputed table. Input is gathered into chunks of 1024 frames; each chunk joins a
 * history buffer, and output frames are made for as long as that history covers their taps. The
 * filter's delay is skipped at the start of a stream, and flush pushes out the tail and trims the
 * total to the length the ratio calls for. Equal or zero rates leave no inner state, and samples
 * then pass through unchanged.
 */
#include "playback/dsp/resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "base/log.h"

namespace zyv::playback {

namespace {

constexpr std::size_t kTaps = 128;
constexpr std::size_t kHalf = kTaps / 2;
constexpr std::size_t kOversample = 256;
constexpr std::size_t kChunk = 1024;
constexpr std::size_t kMaxSilentChunks = 64;
constexpr const char* kTarget = "zyv_playback::resample";

// Blackman-Harris squared, over d in [-64, 64].
double window_at(double d) {
    double x = (d + double(kHalf)) / double(kTaps);
    if (x <= 0.0 || x >= 1.0) return 0.0;
    constexpr double a0 = 0.35875, a1 = 0.48829, a2 = 0.14128, a3 = 0.01168;
    double p = 2.0 * M_PI * x;
    double w = a0 - a1 * std::cos(p) + a2 * std::cos(2 * p) - a3 * std::cos(3 * p);
    return w * w;
}

}  // namespace

/// Rows of 128 taps for fractional offsets -1/256 .. 258/256, so that cubic
/// interpolation between four neighbouring rows never leaves the table.
class SincKernel {
public:
    // Row r belongs to the fraction (r - 1) / 256, so row 1 is an offset of zero. A lookup for
    // step i reads rows i to i + 3, which is why there are three rows more than steps.
    explicit SincKernel(double cutoff) : rows_((kOversample + 3) * kTaps) {
        double sum = 0;
        for (std::size_t r = 0; r < kOversample + 3; ++r) {
            double f = (double(r) - 1.0) / double(kOversample);
            for (std::size_t k = 0; k < kTaps; ++k) {
                // Distance from tap k to the output position. With f = 0 it is zero at k = 63, the
                // tap that lies on input frame n0.
                double d = double(kHalf) - 1.0 + f - double(k);
                double arg = M_PI * cutoff * d;
                double s = d == 0.0 ? 1.0 : std::sin(arg) / arg;
                double v = cutoff * s * window_at(d);
                rows_[r * kTaps + k] = float(v);
                // Rows 1 to 256 cover the fractions 0 to 255/256 once each; the outer rows only
                // serve interpolation and would skew the average.
                if (r >= 1 && r <= kOversample) sum += v;
            }
        }
        // Unity gain at DC, averaged over the fractional offsets.
        float scale = float(double(kOversample) / sum);
        for (auto& v : rows_) v *= scale;
    }
    const float* row(std::size_t r) const { return rows_.data() + r * kTaps; }

private:
    std::vector<float> rows_;
};

struct Resampler::Inner {
    std::vector<float> coeffs = std::vector<float>(2 * kTaps);
    SincKernel kernel;
    // Interleaved history: frames of the delayed input from `base` on.
    std::vector<float> hist;
    std::int64_t base = 0;
    std::uint64_t next_out = 0;  // index of the next output frame before the skip
    std::vector<float> pending;
    std::vector<float> scratch;
    std::uint64_t frames_in = 0;
    std::uint64_t frames_out = 0;
    // Output frames still to be dropped at the start of the stream to hide the filter delay.
    std::uint64_t skip_frames = 0;
    std::uint64_t delay = 0;

    explicit Inner(double cutoff) : kernel(cutoff) {}

    void restart() {
        // 63 frames before time 0 plus the 64-frame delay line, all silence.
        hist.assign((kHalf - 1 + kHalf) * 2, 0.0f);
        // The 127 silent frames cover times -63 to 63, so the first real input frame lands at time
        // 64.
        base = -std::int64_t(kHalf - 1);
        next_out = 0;
        pending.clear();
        frames_in = 0;
        frames_out = 0;
        skip_frames = delay;
    }
};

std::uint64_t Resampler::delay_frames(std::uint32_t from_rate, std::uint32_t to_rate) {
    if (from_rate == 0) return 0;
    // This is the 64-frame input delay expressed in output frames and rounded down: 44100 to 48000
    // gives 69.
    return std::uint64_t(kTaps) * to_rate / (2ull * from_rate);
}

Resampler::Resampler(std::uint32_t from_rate, std::uint32_t to_rate) : from_rate_(from_rate), to_rate_(to_rate) {
    if (from_rate == 0 || to_rate == 0 || from_rate == to_rate) return;
    // Transition band of the squared window at 128 taps: about 4/128 of the
    // sample rate on either side; keep the stop band at the lower Nyquist.
    double cutoff = 0.94 * std::min(1.0, double(to_rate) / double(from_rate));
    try {
        inner_ = std::make_unique<Inner>(cutoff);
    } catch (const std::exception& e) {
        base::log_error(kTarget, "resampler {} -> {} could not be built: {}", from_rate, to_rate, e.what());
        return;
    }
    inner_->delay = delay_frames(from_rate, to_rate);
    inner_->restart();
}

Resampler::Resampler(Resampler&&) noexcept = default;
Resampler& Resampler::operator=(Resampler&&) noexcept = default;
Resampler::~Resampler() = default;

// Output comes only as whole chunks fill up, so a call may add nothing, and the stream is complete
// only after flush.
void Resampler::push(const float* samples, std::size_t count, std::vector<float>& out) {
    if (!inner_) {
        out.insert(out.end(), samples, samples + count);
        return;
    }
    if (count < 2) return;
    std::size_t frames = count / 2;
    inner_->frames_in += frames;
    std::size_t used = 0;
    auto& pending = inner_->pending;
    // With 300 frames pending and 2000 new ones, 724 complete the first chunk, 1024 go straight
    // from the caller's buffer, and 252 wait for the next call.
    while (pending.size() / 2 + (frames - used) >= kChunk) {
        if (!pending.empty()) {
            std::size_t take = kChunk - pending.size() / 2;
            pending.insert(pending.end(), samples + used * 2, samples + (used + take) * 2);
            used += take;
            process_chunk(pending.data(), kChunk, out);
            pending.clear();
        } else {
            process_chunk(samples + used * 2, kChunk, out);
            used += kChunk;
        }
    }
    pending.insert(pending.end(), samples + used * 2, samples + frames * 2);
}

void Resampler::process_chunk(const float* frames, std::size_t n, std::vector<float>& out) {
    Inner& s = *inner_;
    // Append the chunk (silence beyond n) to the history.
    std::size_t old = s.hist.size();
    s.hist.resize(old + kChunk * 2, 0.0f);
    if (n > 0) std::memcpy(s.hist.data() + old, frames, n * 2 * sizeof(float));
    const std::int64_t end = s.base + std::int64_t(s.hist.size() / 2);  // exclusive
    const std::uint64_t from = from_rate_, to = to_rate_;

    // Room for one chunk's output plus rounding: 44100 to 48000 gives 1114 + 2 frames.
    std::size_t max_out = std::size_t(kChunk * to / from + 2);
    if (s.scratch.size() < max_out * 2) s.scratch.resize(max_out * 2, 0.0f);
    std::size_t produced = 0;
    float* coeffs = s.coeffs.data();
    while (true) {
        // The position is worked out afresh from the output index in whole numbers, so no rounding
        // error builds up over a long stream. The wide type keeps the product from overflowing.
        unsigned __int128 num = (unsigned __int128)s.next_out * from;
        std::int64_t n0 = std::int64_t(num / to);
        std::uint64_t rem = std::uint64_t(num % to);
        // Taps cover n0 - 63 .. n0 + 64.
        if (n0 + std::int64_t(kHalf) >= end) break;
        if (produced >= max_out) {
            // Cannot happen with max_out computed from the ratio; keep the bound.
            break;
        }
        // The remainder becomes a table step and a fraction. For output frame 1 from 44100 to
        // 48000, n0 is 0 and pos is 235.2, so i is 235 and u is 0.2. As rem is less than to, i
        // stays at 255 or below.
        double pos = double(rem) * double(kOversample) / double(to);
        std::size_t i = std::size_t(pos);
        float u = float(pos - double(i));
        // Four-point Lagrange weights for rows i-1..i+2 (table row = index + 1).
        float wm = -u * (u - 1) * (u - 2) / 6.0f;
        // At u = 0 this weight is 1 and the other three are 0, so row i + 1 is used exactly.
        float w0 = (u + 1) * (u - 1) * (u - 2) / 2.0f;
        float w1 = -(u + 1) * u * (u - 2) / 2.0f;
        float w2 = (u + 1) * u * (u - 1) / 6.0f;
        const float* r0 = s.kernel.row(i);
        const float* r1 = s.kernel.row(i + 1);
        const float* r2 = s.kernel.row(i + 2);
        const float* r3 = s.kernel.row(i + 3);
        // Coefficients doubled for both channels, so that one vectorisable pass
        // over the interleaved history makes both sums (even lanes left, odd right).
        for (std::size_t k = 0; k < kTaps; ++k) {
            float c = wm * r0[k] + w0 * r1[k] + w1 * r2[k] + w2 * r3[k];
            coeffs[2 * k] = c;
            coeffs[2 * k + 1] = c;
        }
        const float* x = s.hist.data() + (n0 - std::int64_t(kHalf - 1) - s.base) * 2;
        float acc[16] = {};
        for (std::size_t k = 0; k < 2 * kTaps; k += 16)
            for (std::size_t j = 0; j < 16; ++j) acc[j] += coeffs[k + j] * x[k + j];
        float l = 0, r = 0;
        for (std::size_t j = 0; j < 16; j += 2) {
            l += acc[j];
            r += acc[j + 1];
        }
        s.scratch[produced * 2] = l;
        s.scratch[produced * 2 + 1] = r;
        ++produced;
        ++s.next_out;
    }
    // Keep only the history the next output still needs.
    unsigned __int128 num = (unsigned __int128)s.next_out * from;
    std::int64_t keep_from = std::int64_t(num / to) - std::int64_t(kHalf - 1);
    // The drop is capped at what is held, and base moves by just that amount, so base keeps naming
    // the time of the first stored frame even when a steep ratio jumps past the buffer.
    if (keep_from > s.base) {
        std::size_t drop = std::size_t(keep_from - s.base) * 2;
        drop = std::min(drop, s.hist.size());
        s.hist.erase(s.hist.begin(), s.hist.begin() + std::ptrdiff_t(drop));
        s.base += std::int64_t(drop / 2);
    }
    std::uint64_t skip = std::min<std::uint64_t>(produced, s.skip_frames);
    s.skip_frames -= skip;
    out.insert(out.end(), s.scratch.data() + skip * 2, s.scratch.data() + produced * 2);
    // Skipped frames are not counted, so flush can compare this directly with the expected length.
    s.frames_out += produced - skip;
}

void Resampler::flush(std::vector<float>& out) {
    if (!inner_) return;
    Inner& s = *inner_;
    if (s.frames_in == 0) {
        s.pending.clear();
        return;
    }
    std::size_t start = out.size();
    // Adding half the divisor rounds to the nearest frame: 1000 frames from 44100 to 48000 give
    // 1088.
    unsigned __int128 num = (unsigned __int128)s.frames_in * to_rate_ + from_rate_ / 2;
    std::uint64_t expected = std::uint64_t(num / from_rate_);
    std::vector<float> last = std::move(s.pending);
    s.pending.clear();
    // The remainder may be empty; process_chunk fills the rest with silence, which also starts
    // pushing the delayed tail out.
    process_chunk(last.data(), last.size() / 2, out);
    static const std::vector<float> silence(kChunk * 2, 0.0f);
    std::size_t silent = 0;
    // The limit on silent chunks makes the loop end even if no output appears.
    while (s.frames_out < expected && silent < kMaxSilentChunks) {
        process_chunk(silence.data(), kChunk, out);
        ++silent;
    }
    if (s.frames_out < expected)
        base::log_warn(kTarget, "resampler flush stalled at {} of {} frames", s.frames_out, expected);
    if (s.frames_out > expected) {
        std::size_t cut = std::size_t(2 * (s.frames_out - expected));
        // The cut is limited to what this call appended, so frames the caller already had in out
        // are kept.
        cut = std::min(cut, out.size() - start);
        out.resize(out.size() - cut);
    }
    reset();
}

// The filter table survives a reset, so starting a new stream costs no rebuild.
void Resampler::reset() {
    if (inner_) inner_->restart();
}

}  // namespace zyv::playback
