#pragma once
// A waveform that fills in while a track of known length is decoded: blocks
// are folded into fixed buckets in any order, and drawable levels can be
// taken at any time.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "playback/decode/analysis.h"

namespace zyv::playback::streams {

class GrowingPeaks {
public:
    /// A bucket count or length of 0 is raised to 1.
    GrowingPeaks(std::size_t buckets, std::uint64_t total_frames, bool stereo);
    /// Interleaved stereo from frame `start` on.
    void push(std::uint64_t start, std::span<const float> samples);
    bool has_data() const;
    /// Normalised levels (mix; or mix, left, right) and one filled byte per bucket.
    std::pair<PeakSet, std::vector<std::uint8_t>> levels() const;

private:
    std::vector<PeakAccumulator> mix_, left_, right_;
    std::uint64_t total_frames_;
    bool stereo_;
};

}  // namespace zyv::playback::streams
