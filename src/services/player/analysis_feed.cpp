#include "services/player/analysis_feed.h"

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

std::shared_ptr<AnalysisFeed> analysis_feed_new() { return std::make_shared<AnalysisFeed>(); }

}  // namespace zyv::services
