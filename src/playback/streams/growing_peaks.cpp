/*
 * Folds decoded frames into mix, left and right buckets that cover the whole track, and turns them
 * into normalised levels on request. A frame's position alone picks its bucket, so blocks may
 * arrive in any order. There is no lock here: calls to push and levels from different threads need
 * one outside.
 */
#include "playback/streams/growing_peaks.h"

#include <algorithm>
#include <cmath>

namespace zyv::playback::streams {
namespace {

// A sample that is not a number (or infinite) has no level: it counts as
// silence, so that nothing drawn becomes NaN.
inline void add(PeakAccumulator& b, float x) {
    // Counted before the test, so a bucket that received only NaN still shows as filled.
    ++b.count;
    if (!std::isfinite(x)) return;
    if (x < b.min) b.min = x;
    if (x > b.max) b.max = x;
    b.sum_squares += double(x) * double(x);
}

// `peak` is the starting value, so calls can be chained to find the peak of several lists.
float list_peak(const std::vector<PeakTriple>& list, float peak) {
    for (const auto& t : list) {
        if (!std::isnan(t.min)) peak = std::max(peak, std::abs(t.min));
        if (!std::isnan(t.max)) peak = std::max(peak, std::abs(t.max));
    }
    return peak;
}

}  // namespace

// The minimum of 1 keeps push from dividing by zero and `n - 1` from wrapping.
GrowingPeaks::GrowingPeaks(std::size_t buckets, std::uint64_t total_frames, bool stereo)
    : mix_(std::max<std::size_t>(buckets, 1)),
      left_(mix_.size()),
      right_(mix_.size()),
      total_frames_(std::max<std::uint64_t>(total_frames, 1)),
      stereo_(stereo) {}

void GrowingPeaks::push(std::uint64_t start, std::span<const float> samples) {
    const std::size_t n = mix_.size();
    const std::size_t frames = samples.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        // The product of frame and bucket count can exceed 64 bits. With 4 buckets over 1000
        // frames, frame 600 lands in bucket 2; frames past the stated length go into the last one.
        const unsigned __int128 f = start + i;
        std::size_t b = std::size_t(std::min<unsigned __int128>(f * n / total_frames_, n - 1));
        const float l = samples[2 * i], r = samples[2 * i + 1];
        add(mix_[b], (l + r) / 2);
        add(left_[b], l);
        add(right_[b], r);
    }
}

bool GrowingPeaks::has_data() const {
    return std::any_of(mix_.begin(), mix_.end(), [](const PeakAccumulator& b) { return b.count > 0; });
}

std::pair<PeakSet, std::vector<std::uint8_t>> GrowingPeaks::levels() const {
    std::vector<std::uint8_t> filled;
    filled.reserve(mix_.size());
    for (const auto& b : mix_) filled.push_back(b.count > 0 ? 1 : 0);
    PeakSet set;
    set.push_back(finish_peaks(mix_));
    shape_peaks(set[0], list_peak(set[0], 0));
    if (stereo_) {
        set.push_back(finish_peaks(left_));
        set.push_back(finish_peaks(right_));
        // Left and right are scaled by one common peak, so the quieter channel stays visibly
        // quieter.
        const float peak = list_peak(set[2], list_peak(set[1], 0));
        shape_peaks(set[1], peak);
        shape_peaks(set[2], peak);
    }
    return {std::move(set), std::move(filled)};
}

}  // namespace zyv::playback::streams
