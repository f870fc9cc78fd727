#include "services/player/analysis_feed.h"

#include <algorithm>

#include "playback/dsp/spectrum.h"

namespace zyv::services {

void AnalysisFeed::push(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    if (samples.size() > kCapacity) samples = samples.subspan(samples.size() - kCapacity);
    for (float s : samples) ring_[written_++ % kCapacity] = s;
    ++generation_;
}

std::uint64_t AnalysisFeed::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

void AnalysisFeed::set_sample_rate(std::uint32_t rate) {
    std::lock_guard lock(mutex_);
    rate_ = rate;
}

std::uint32_t AnalysisFeed::sample_rate() const {
    std::lock_guard lock(mutex_);
    return rate_;
}

void AnalysisFeed::set_audible_entry(std::optional<std::uint64_t> key) {
    std::lock_guard lock(mutex_);
    audible_ = key;
}

std::optional<std::uint64_t> AnalysisFeed::audible_entry() const {
    std::lock_guard lock(mutex_);
    return audible_;
}

std::vector<float> AnalysisFeed::samples() const {
    std::lock_guard lock(mutex_);
    const std::size_t n = written_ < kCapacity ? std::size_t(written_) : kCapacity;
    std::vector<float> out;
    out.reserve(n);
    for (std::uint64_t i = written_ - n; i < written_; ++i) out.push_back(ring_[i % kCapacity]);
    return out;
}

struct AnalysisFeed::SpectrumCache {
    std::uint64_t generation = 0;
    playback::SpectrumAnalyzer analyzer;
    std::shared_ptr<const std::vector<float>> magnitudes;
};

std::shared_ptr<const std::vector<float>> AnalysisFeed::spectrum(std::size_t fft_size) const {
    std::uint64_t generation = 0;
    std::vector<float> mono(fft_size, 0.0f);
    {
        std::lock_guard lock(mutex_);
        generation = generation_;
        std::lock_guard cached(spectrum_mutex_);
        if (spectrum_ && spectrum_->generation == generation &&
            spectrum_->analyzer.size() == fft_size)
            return spectrum_->magnitudes;
        // The newest frames, right-aligned; a feed shorter than the frame
        // leaves zeros in front.
        const std::uint64_t kept = written_ < kCapacity ? written_ : kCapacity;
        const std::uint64_t frames = std::min<std::uint64_t>(kept / 2, fft_size);
        const std::uint64_t first = written_ - frames * 2;
        for (std::uint64_t f = 0; f < frames; ++f) {
            const float l = ring_[(first + 2 * f) % kCapacity];
            const float r = ring_[(first + 2 * f + 1) % kCapacity];
            mono[fft_size - frames + f] = 0.5f * (l + r);
        }
    }
    std::lock_guard cached(spectrum_mutex_);
    if (!spectrum_ || spectrum_->analyzer.size() != fft_size)
        spectrum_ = std::make_shared<SpectrumCache>(
            SpectrumCache{0, playback::spectrum_analyzer_new(fft_size), nullptr});
    spectrum_->generation = generation;
    spectrum_->magnitudes = std::make_shared<const std::vector<float>>(
        playback::spectrum_analyzer_run(spectrum_->analyzer, mono));
    return spectrum_->magnitudes;
}

std::shared_ptr<AnalysisFeed> analysis_feed_new() { return std::make_shared<AnalysisFeed>(); }

}  // namespace zyv::services
