#include "playback/dsp/spectrum.h"

#include <fftw3.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <utility>

#include "playback/dsp/fftw_planner.h"

namespace zyv::playback {

SpectrumAnalyzer::SpectrumAnalyzer(std::size_t size) : size_(size) {
    assert(size >= 512 && size <= 16384 && (size & (size - 1)) == 0);
    window_.resize(size);
    double sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const double w =
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(size - 1));
        window_[i] = static_cast<float>(w);
        sum += window_[i];
    }
    window_sum_ = static_cast<float>(sum);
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
    return SpectrumAnalyzer(size);
}

const std::vector<float>& spectrum_analyzer_run(SpectrumAnalyzer& a,
                                                std::span<const float> samples) {
    const std::size_t n = std::min(samples.size(), a.size_);
    for (std::size_t i = 0; i < n; ++i) a.in_[i] = samples[i] * a.window_[i];
    std::fill(a.in_ + n, a.in_ + a.size_, 0.0f);
    fftwf_execute(static_cast<fftwf_plan>(a.plan_));
    const auto* out = static_cast<const fftwf_complex*>(a.out_);
    const float scale = 2.0f / a.window_sum_;
    for (std::size_t k = 0; k < a.magnitudes_.size(); ++k) {
        const float re = out[k][0], im = out[k][1];
        a.magnitudes_[k] = std::sqrt(re * re + im * im) * scale;
    }
    return a.magnitudes_;
}

std::vector<BinRange> spectrum_bands(std::size_t count, std::uint32_t rate, std::size_t bins,
                                     float low, float high) {
    std::vector<BinRange> out;
    out.reserve(count);
    const float nyquist = static_cast<float>(rate) / 2.0f;
    const float ratio = high / low;
    // A frequency's bin position, truncated towards zero and never below 0.
    auto position = [&](float f) -> std::size_t {
        const float p = f / nyquist * static_cast<float>(bins);
        return p > 0.0f ? static_cast<std::size_t>(p) : 0;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const float lo = low * std::pow(ratio, static_cast<float>(i) / static_cast<float>(count));
        const float hi =
            low * std::pow(ratio, static_cast<float>(i + 1) / static_cast<float>(count));
        const std::size_t lower = position(lo), upper = position(hi);
        const std::size_t start = lower == 0 ? 1 : std::min(lower, bins - 1);
        const std::size_t end = std::clamp(upper, start + 1, bins);
        out.push_back({start, end});
    }
    return out;
}

}  // namespace zyv::playback
