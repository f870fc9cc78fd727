#include "playback/dsp/spectrum.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

#include "playback/dsp/fftw_planner.h"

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
    std::lock_guard lock(fftw::planner_mutex());
    in_ = fftwf_alloc_real(size);
    auto* out = fftwf_alloc_complex(size / 2 + 1);
    out_ = out;
    plan_ = fftwf_plan_dft_r2c_1d(int(size), in_, out, FFTW_ESTIMATE);
}

SpectrumAnalyzer::SpectrumAnalyzer(SpectrumAnalyzer&& other) noexcept
    : size_(other.size_),
      window_(std::move(other.window_)),
      window_sum_(other.window_sum_),
      in_(std::exchange(other.in_, nullptr)),
      out_(std::exchange(other.out_, nullptr)),
      plan_(std::exchange(other.plan_, nullptr)),
      magnitudes_(std::move(other.magnitudes_)) {}

SpectrumAnalyzer& SpectrumAnalyzer::operator=(SpectrumAnalyzer&& other) noexcept {
    if (this != &other) {
        release();
        size_ = other.size_;
        window_ = std::move(other.window_);
        window_sum_ = other.window_sum_;
        in_ = std::exchange(other.in_, nullptr);
        out_ = std::exchange(other.out_, nullptr);
        plan_ = std::exchange(other.plan_, nullptr);
        magnitudes_ = std::move(other.magnitudes_);
    }
    return *this;
}

SpectrumAnalyzer::~SpectrumAnalyzer() {
    release();
}

void SpectrumAnalyzer::release() noexcept {
    if (!plan_ && !in_ && !out_) return;
    std::lock_guard lock(fftw::planner_mutex());
    if (plan_) fftwf_destroy_plan(static_cast<fftwf_plan>(plan_));
    fftwf_free(in_);
    fftwf_free(out_);
    plan_ = nullptr;
    in_ = nullptr;
    out_ = nullptr;
}

SpectrumAnalyzer spectrum_analyzer_new(std::size_t size) {
    if (!valid_analyzer_size(size)) {
        std::fprintf(stderr, "%s\n", kAnalyzerSizeMessage);
        std::abort();
    }
    return SpectrumAnalyzer(size);
}

const std::vector<float>& spectrum_analyzer_run(SpectrumAnalyzer& a,
                                                std::span<const float> samples) {
    const std::size_t n = std::min(samples.size(), a.size_);
    for (std::size_t i = 0; i < n; ++i) a.in_[i] = samples[i] * a.window_[i];
    std::fill(a.in_ + n, a.in_ + a.size_, 0.0f);
    fftwf_execute(static_cast<fftwf_plan>(a.plan_));
    const auto* out = static_cast<const fftwf_complex*>(a.out_);
    for (std::size_t k = 0; k < a.magnitudes_.size(); ++k) {
        const float re = out[k][0], im = out[k][1];
        a.magnitudes_[k] = 2.0f * std::sqrt(re * re + im * im) / a.window_sum_;
    }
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
