#include "services/player/analysis_feed.h"

#include <algorithm>
#include <cstring>

#include "playback/dsp/spectrum.h"

namespace zyv::services {

namespace {

// Spectra handed out per size: a reader may hold one across frames, so a
// buffer is rewritten only once the cache alone holds it. Enough for the
// current one, the previous one and a couple of slow readers.
constexpr std::size_t kPooledSpectra = 4;

}  // namespace

struct AnalysisFeed::CacheEntry {
    explicit CacheEntry(std::size_t n)
        : analyzer(playback::spectrum_analyzer_new(n)), work(n, 0.0f) {
        pool.reserve(kPooledSpectra);
    }
    playback::SpectrumAnalyzer analyzer;
    std::vector<float> work;
    std::uint64_t generation = ~std::uint64_t(0);
    std::shared_ptr<const std::vector<float>> spectrum;
    std::vector<std::shared_ptr<std::vector<float>>> pool;

    // A buffer no reader holds, or a new one.
    std::shared_ptr<std::vector<float>> free_buffer() {
        for (auto& b : pool) {
            if (b.use_count() == 1) {
                // Pairs with the release of the last reader's handle, so its
                // reads are done before the buffer is overwritten.
                std::atomic_thread_fence(std::memory_order_acquire);
                return b;
            }
        }
        auto made = std::make_shared<std::vector<float>>(analyzer.size() / 2);
        if (pool.size() < kPooledSpectra) pool.push_back(made);
        return made;
    }
};

AnalysisFeed::AnalysisFeed() : ring_(kCapacity, 0.0f) {
    cache_.reserve(6);
}

AnalysisFeed::~AnalysisFeed() = default;

void AnalysisFeed::push(std::span<const float> values) {
    if (values.empty()) return;
    std::lock_guard lock(ring_lock_);
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    // Only the last kCapacity values of a longer push can stay.
    const std::span<const float> kept =
        values.size() > kCapacity ? values.subspan(values.size() - kCapacity) : values;
    std::uint64_t at = written + (values.size() - kept.size());
    std::size_t from = 0;
    while (from < kept.size()) {
        const std::size_t slot = std::size_t(at % kCapacity);
        const std::size_t run = std::min(kept.size() - from, kCapacity - slot);
        std::memcpy(ring_.data() + slot, kept.data() + from, run * sizeof(float));
        from += run;
        at += run;
    }
    written_.store(written + values.size(), std::memory_order_release);
}

void AnalysisFeed::mark_gap() {
    std::lock_guard lock(ring_lock_);
    gap_at_ = written_.load(std::memory_order_relaxed);
}

std::uint64_t AnalysisFeed::generation() const {
    return written_.load(std::memory_order_acquire);
}

void AnalysisFeed::set_sample_rate(std::uint32_t rate) {
    rate_.store(rate, std::memory_order_relaxed);
}

std::uint32_t AnalysisFeed::sample_rate() const {
    return rate_.load(std::memory_order_relaxed);
}

void AnalysisFeed::feed_set_track(std::optional<std::uint64_t> entry) {
    track_.store(entry.value_or(kNoTrack), std::memory_order_relaxed);
}

std::uint64_t AnalysisFeed::track_marker() const {
    return track_.load(std::memory_order_relaxed);
}

std::pair<std::size_t, std::uint64_t> AnalysisFeed::latest_samples(std::span<float> out) const {
    std::lock_guard lock(ring_lock_);
    const std::uint64_t c = written_.load(std::memory_order_relaxed);
    const std::uint64_t held = std::min<std::uint64_t>(c - gap_at_, kCapacity);
    const std::size_t n = std::min<std::size_t>(out.size(), std::size_t(held / 2));
    const std::uint64_t first = c - 2 * std::uint64_t(n);
    std::size_t slot = std::size_t(first % kCapacity);
    if (slot % 2 != 0) {
        // After an odd push a frame straddles the ring's end.
        for (std::size_t i = 0; i < n; ++i)
            out[i] = (ring_[std::size_t((first + 2 * i) % kCapacity)] +
                      ring_[std::size_t((first + 2 * i + 1) % kCapacity)]) *
                     0.5f;
        return {n, c};
    }
    // Whole frames: at most two runs of the ring, each a plain loop.
    for (std::size_t i = 0; i < n;) {
        const std::size_t run = std::min(n - i, (kCapacity - slot) / 2);
        const float* in = ring_.data() + slot;
        for (std::size_t k = 0; k < run; ++k) out[i + k] = (in[2 * k] + in[2 * k + 1]) * 0.5f;
        i += run;
        slot = 0;
    }
    return {n, c};
}

std::size_t AnalysisFeed::latest_stereo(std::span<float> left, std::span<float> right) const {
    std::lock_guard lock(ring_lock_);
    const std::uint64_t c = written_.load(std::memory_order_relaxed);
    const std::uint64_t held = std::min<std::uint64_t>(c - gap_at_, kCapacity);
    const std::size_t n = std::min({left.size(), std::size_t(held / 2), right.size()});
    const std::uint64_t first = c - 2 * std::uint64_t(n);
    for (std::size_t i = 0; i < n; ++i) {
        left[i] = ring_[std::size_t((first + 2 * i) % kCapacity)];
        right[i] = ring_[std::size_t((first + 2 * i + 1) % kCapacity)];
    }
    return n;
}

std::uint64_t AnalysisFeed::recent_into(std::uint64_t since, std::vector<float>& out) const {
    out.clear();
    std::lock_guard lock(ring_lock_);
    const std::uint64_t c = written_.load(std::memory_order_relaxed);
    const std::uint64_t oldest = c - std::min<std::uint64_t>(c, kCapacity);
    std::uint64_t at = std::clamp(since, oldest, c);
    out.reserve(std::size_t(c - at));
    while (at < c) {
        const std::size_t slot = std::size_t(at % kCapacity);
        const std::size_t run = std::size_t(std::min<std::uint64_t>(c - at, kCapacity - slot));
        out.insert(out.end(), ring_.begin() + std::ptrdiff_t(slot),
                   ring_.begin() + std::ptrdiff_t(slot + run));
        at += run;
    }
    return c;
}

std::shared_ptr<const std::vector<float>> AnalysisFeed::spectrum(std::size_t n) const {
    if (!playback::valid_analyzer_size(n)) return nullptr;
    std::lock_guard lock(cache_lock_);
    CacheEntry* entry = nullptr;
    for (auto& e : cache_)
        if (e->analyzer.size() == n) entry = e.get();
    if (!entry) entry = cache_.emplace_back(std::make_unique<CacheEntry>(n)).get();
    if (entry->spectrum && entry->generation == generation()) return entry->spectrum;
    // The counter comes with the samples, so a push landing meanwhile is in
    // the new spectrum and not counted twice.
    const auto [frames, counter] = latest_samples(entry->work);
    if (frames < n) return nullptr;
    const auto& magnitudes = playback::spectrum_analyzer_run(entry->analyzer, entry->work);
    auto buffer = entry->free_buffer();
    std::copy(magnitudes.begin(), magnitudes.end(), buffer->begin());
    entry->generation = counter;
    entry->spectrum = std::move(buffer);
    return entry->spectrum;
}

std::shared_ptr<AnalysisFeed> analysis_feed_new() {
    return std::make_shared<AnalysisFeed>();
}

}  // namespace zyv::services
