#include "playback/dsp/spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zyv::playback {

SpectrumAnalyzer::SpectrumAnalyzer(std::size_t size) : size_(size) {
    // Float throughout, so every display and the acoustic sketch agree to
    // the bit on the window and its sum.
    constexpr float kTwoPi = 6.2831855f;
    window_.resize(size);
    float sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        window_[i] = 0.5f - 0.5f * std::cos(kTwoPi * float(i) / float(size - 1));
        sum += window_[i];
    }
    window_sum_ = sum;
    magnitudes_.resize(size / 2);
    re_.assign(size, 0.0f);
    im_.assign(size, 0.0f);

    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < size) ++bits;
    reversed_.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t r = 0;
        for (std::size_t b = 0; b < bits; ++b) r |= ((i >> b) & 1u) << (bits - 1 - b);
        reversed_[i] = static_cast<std::uint32_t>(r);
    }

    twiddle_re_.reserve(size - 1);
    twiddle_im_.reserve(size - 1);
    for (std::size_t len = 2; len <= size; len *= 2) {
        const float angle = -kTwoPi / float(len);
        const float step_re = std::cos(angle), step_im = std::sin(angle);
        float t_re = 1.0f, t_im = 0.0f;
        for (std::size_t j = 0; j < len / 2; ++j) {
            twiddle_re_.push_back(t_re);
            twiddle_im_.push_back(t_im);
            const float next_re = t_re * step_re - t_im * step_im;
            t_im = t_re * step_im + t_im * step_re;
            t_re = next_re;
        }
    }
}

SpectrumAnalyzer spectrum_analyzer_new(std::size_t size) {
    if (!valid_analyzer_size(size)) {
        std::fprintf(stderr, "%s\n", kAnalyzerSizeMessage);
        std::abort();
    }
    return SpectrumAnalyzer(size);
}

namespace {

// The butterflies of one block of a stage, `half` of them. Its halves and
// the stage's twiddles never overlap: said so, they run four at a time.
void butterflies(float* __restrict lo_re, float* __restrict lo_im, float* __restrict hi_re,
                 float* __restrict hi_im, const float* __restrict t_re,
                 const float* __restrict t_im, std::size_t half) {
    for (std::size_t j = 0; j < half; ++j) {
        const float v_re = hi_re[j] * t_re[j] - hi_im[j] * t_im[j];
        const float v_im = hi_re[j] * t_im[j] + hi_im[j] * t_re[j];
        const float u_re = lo_re[j], u_im = lo_im[j];
        lo_re[j] = u_re + v_re;
        lo_im[j] = u_im + v_im;
        hi_re[j] = u_re - v_re;
        hi_im[j] = u_im - v_im;
    }
}

// One butterfly in registers, the same products and sums as `butterflies`
// (which GCC vectorises only as a loop over arrays of its own): the first
// two stages run on each group of four this way, as a call per block of
// one or two butterflies cost more than the butterflies.
inline void butterfly(float& lo_re, float& lo_im, float& hi_re, float& hi_im, float t_re,
                      float t_im) {
    const float v_re = hi_re * t_re - hi_im * t_im;
    const float v_im = hi_re * t_im + hi_im * t_re;
    const float u_re = lo_re, u_im = lo_im;
    lo_re = u_re + v_re;
    lo_im = u_im + v_im;
    hi_re = u_re - v_re;
    hi_im = u_im - v_im;
}

}  // namespace

const std::vector<float>& spectrum_analyzer_run(SpectrumAnalyzer& a,
                                                std::span<const float> samples) {
    const std::size_t size = a.size_;
    const std::size_t n = std::min(samples.size(), size);
    float* re = a.re_.data();
    float* im = a.im_.data();
    const float* twiddle_re = a.twiddle_re_.data();
    const float* twiddle_im = a.twiddle_im_.data();
    // The windowed frame lands in bit-reversed order (the reversal is its
    // own inverse; missing samples count as 0), and the first two stages
    // run on each group of four as it lands.
    for (std::size_t g = 0; g < size; g += 4) {
        float r[4], i[4];
        for (std::size_t e = 0; e < 4; ++e) {
            const std::uint32_t from = a.reversed_[g + e];
            r[e] = from < n ? samples[from] * a.window_[from] : 0.0f;
            i[e] = 0.0f;
        }
        butterfly(r[0], i[0], r[1], i[1], twiddle_re[0], twiddle_im[0]);
        butterfly(r[2], i[2], r[3], i[3], twiddle_re[0], twiddle_im[0]);
        butterfly(r[0], i[0], r[2], i[2], twiddle_re[1], twiddle_im[1]);
        butterfly(r[1], i[1], r[3], i[3], twiddle_re[2], twiddle_im[2]);
        std::copy(r, r + 4, re + g);
        std::copy(i, i + 4, im + g);
    }
    for (std::size_t half = 4; half < size; half *= 2) {
        const float* t_re = twiddle_re + (half - 1);
        const float* t_im = twiddle_im + (half - 1);
        for (std::size_t k = 0; k < size; k += 2 * half)
            butterflies(re + k, im + k, re + k + half, im + k + half, t_re, t_im, half);
    }
    for (std::size_t k = 0; k < a.magnitudes_.size(); ++k)
        a.magnitudes_[k] = 2.0f * std::sqrt(re[k] * re[k] + im[k] * im[k]) / a.window_sum_;
    return a.magnitudes_;
}

namespace {

// A frequency's bin position, truncated towards zero: negative and NaN give
// 0, past the integer range its largest value.
std::size_t bin_position(float f, float nyquist, std::size_t bins) {
    const float p = f / nyquist * static_cast<float>(bins);
    if (!(p > 0.0f)) return 0;
    if (p >= static_cast<float>(std::numeric_limits<std::size_t>::max()))
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(p);
}

}  // namespace

BinRange spectrum_band(std::size_t index, std::size_t count, std::uint32_t rate, std::size_t bins,
                       float low, float high) {
    const float nyquist = static_cast<float>(rate) * 0.5f;
    const float ratio = high / low;
    const float lo = low * std::pow(ratio, static_cast<float>(index) / static_cast<float>(count));
    const float hi =
        low * std::pow(ratio, static_cast<float>(index + 1) / static_cast<float>(count));
    const std::size_t start = std::clamp<std::size_t>(bin_position(lo, nyquist, bins), 1, bins - 1);
    const std::size_t end = std::clamp(bin_position(hi, nyquist, bins), start + 1, bins);
    return {start, end};
}

std::vector<BinRange> spectrum_bands(std::size_t count, std::uint32_t rate, std::size_t bins,
                                     float low, float high) {
    std::vector<BinRange> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(spectrum_band(i, count, rate, bins, low, high));
    return out;
}

std::vector<FrequencyTick> log_frequency_ticks(float low, float high) {
    std::vector<FrequencyTick> out;
    // An infinite top would never end the decade walk.
    if (!(low > 0.0f) || !(low < high) || !std::isfinite(high)) return out;
    const float span = std::log(high / low);
    for (float d = std::pow(10.0f, std::floor(std::log10(low))); d <= high; d *= 10.0f) {
        for (int m = 1; m <= 9; ++m) {
            const float f = static_cast<float>(m) * d;
            if (low <= f && f <= high)
                out.push_back({f, std::log(f / low) / span, m == 1 || m == 2 || m == 5});
        }
    }
    return out;
}

}  // namespace zyv::playback
