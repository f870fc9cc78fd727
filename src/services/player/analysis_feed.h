#pragma once
// The audio the visualizers and the signal router read: the newest 65,536
// interleaved stereo values that reached the device, a counter of every value
// ever written, the rate, the queue entry now audible, and magnitude spectra
// cached per analyser size. The player writes it on the UI thread (the
// MilkDrop thumbnail renderer writes a private one on its own thread);
// readers on any thread hold shared handles. Lock order: the cache lock
// before the ring lock; the counter, rate and marker are atomics read
// without a lock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zyv::services {

class AnalysisFeed {
public:
    static constexpr std::size_t kCapacity = 65536;
    /// The track marker while no queue entry is audible.
    static constexpr std::uint64_t kNoTrack = ~std::uint64_t(0);

    AnalysisFeed();
    ~AnalysisFeed();
    AnalysisFeed(const AnalysisFeed&) = delete;
    AnalysisFeed& operator=(const AnalysisFeed&) = delete;

    /// Appends whole frames (an even count; not checked) and keeps the
    /// newest kCapacity values; the counter grows by the count. An empty push
    /// changes nothing, so cached spectra stay current.
    void push(std::span<const float> values);
    /// Audio is missing before the next push: the frame readers and the
    /// spectra hold only what is pushed after it, so no window joins the
    /// two sides. The counter and recent_into are unchanged.
    void mark_gap();
    /// The number of values ever pushed; never decreases.
    std::uint64_t generation() const;
    void set_sample_rate(std::uint32_t rate);
    std::uint32_t sample_rate() const;
    /// The queue entry the pushed audio belongs to; none stores kNoTrack.
    void feed_set_track(std::optional<std::uint64_t> entry);
    /// The marker as stored: kNoTrack when none.
    std::uint64_t track_marker() const;

    /// The newest min(out.size(), held / 2) frames (held: the values kept
    /// since the last gap), oldest first, as the mean
    /// of both channels; the frame count and the counter read with them.
    std::pair<std::size_t, std::uint64_t> latest_samples(std::span<float> out) const;
    /// The newest min(left.size(), held / 2, right.size()) frames split by
    /// channel, oldest first; the frame count.
    std::size_t latest_stereo(std::span<float> left, std::span<float> right) const;
    /// Replaces `out`'s contents (its storage kept) with the values written
    /// after the absolute position `since`, clamped to what the ring keeps; the
    /// counter, to pass back as `since` next time.
    std::uint64_t recent_into(std::uint64_t since, std::vector<float>& out) const;

    /// The n / 2 magnitudes of the newest n frames (both channels averaged):
    /// one computation per size per counter value, shared by every reader.
    /// None for a size that is not a power of two in 512 … 16384, and while
    /// fewer than n frames are held.
    std::shared_ptr<const std::vector<float>> spectrum(std::size_t n) const;

private:
    struct CacheEntry;

    mutable std::mutex ring_lock_;
    std::vector<float> ring_;  // kCapacity values, indexed by position mod kCapacity
    std::atomic<std::uint64_t> written_{0};
    std::uint64_t gap_at_ = 0;  // the counter at the last gap; under the ring lock
    std::atomic<std::uint32_t> rate_{48000};
    std::atomic<std::uint64_t> track_{kNoTrack};

    mutable std::mutex cache_lock_;
    // One per valid size (six at most), in order of first request.
    mutable std::vector<std::unique_ptr<CacheEntry>> cache_;
};

std::shared_ptr<AnalysisFeed> analysis_feed_new();

}  // namespace zyv::services
