#pragma once
// The audio the visualizers read: the newest samples that reached the device,
// interleaved stereo, with a write counter and the entry audible now. The
// player writes it on the UI thread; visualizers read it from any thread.
// Spectra are cached per write counter, so readers of one frame share one
// transform.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace zyv::services {

class AnalysisFeed {
public:
    static constexpr std::size_t kCapacity = 65536;

    /// Appends samples; only the newest kCapacity are kept.
    void push(std::span<const float> samples);
    std::uint64_t generation() const;
    void set_sample_rate(std::uint32_t rate);
    std::uint32_t sample_rate() const;
    void set_audible_entry(std::optional<std::uint64_t> key);
    std::optional<std::uint64_t> audible_entry() const;
    /// The kept samples, oldest first.
    std::vector<float> samples() const;
    /// The fft_size / 2 magnitudes of the newest `fft_size` frames (both
    /// channels averaged); the same result while the feed has not moved.
    /// `fft_size` is a power of two from 512 to 16384.
    std::shared_ptr<const std::vector<float>> spectrum(std::size_t fft_size) const;

private:
    mutable std::mutex mutex_;
    std::vector<float> ring_ = std::vector<float>(kCapacity, 0.0f);
    std::uint64_t written_ = 0;
    std::uint64_t generation_ = 0;
    std::uint32_t rate_ = 48000;
    std::optional<std::uint64_t> audible_;

    struct SpectrumCache;
    mutable std::mutex spectrum_mutex_;
    mutable std::shared_ptr<SpectrumCache> spectrum_;
};

std::shared_ptr<AnalysisFeed> analysis_feed_new();

}  // namespace zyv::services
