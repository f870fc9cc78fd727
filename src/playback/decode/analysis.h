#pragma once
// Decoded audio for callers off the decode thread: a stretch of samples for
// analysis, and whole-track peak overviews for waveforms. Each call owns its
// track and runs on the caller's thread.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "playback/decode/open_entry.h"

namespace zyv::playback {

namespace streams {
class DownloadView;
}

struct PeakTriple {
    float min = 0, max = 0, rms = 0;
    bool operator==(const PeakTriple&) const = default;
};
/// One list (mid) for a track of fewer than two channels, else mid, left, right.
using PeakSet = std::vector<std::vector<PeakTriple>>;

struct PeakAccumulator {
    double sum_squares = 0;
    float min = 3.4028235e38f, max = -3.4028235e38f;
    std::uint32_t count = 0;
};

base::Result<OpenedTrack> open_for_analysis(const QueueEntry& entry, std::uint32_t rate, Span span);
base::Result<OpenedTrack> open_bytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes, const std::string& hint,
                                     std::uint32_t rate);
/// A decoder over a download that is still arriving, reading it in order
/// from the start (never seeking ahead): its reads wait for the bytes and
/// fail once `cancel` is raised (or the download fails), which ends the
/// track. Blocks the calling thread while it probes.
base::Result<OpenedTrack> open_download(std::shared_ptr<streams::DownloadView> view, const std::string& hint,
                                        std::uint32_t rate, std::shared_ptr<std::atomic<bool>> cancel);
/// About `frames` stereo frames from `start_secs` of a local track.
base::Result<std::vector<float>> decode_window(const QueueEntry& entry, std::uint32_t rate, std::size_t frames,
                                               double start_secs);
base::Result<PeakSet> file_peaks(const std::filesystem::path& path, std::size_t buckets);
base::Result<PeakSet> bytes_peaks(std::shared_ptr<const std::vector<std::uint8_t>> bytes, const std::string& hint,
                                  std::size_t buckets);
base::Result<PeakSet> decode_peaks(OpenedTrack& track, std::size_t buckets);
std::vector<PeakTriple> finish_peaks(const std::vector<PeakAccumulator>& accumulators);
std::vector<PeakTriple> peaks_reduce_one(const std::vector<PeakTriple>& list, std::size_t buckets);
/// Scales a list by `peak` onto the drawn curve (|v| / peak to the power
/// 0.7, sign kept; the RMS never above the larger extreme). Nothing when
/// `peak` is not above 0.
void shape_peaks(std::vector<PeakTriple>& list, float peak);

}  // namespace zyv::playback
