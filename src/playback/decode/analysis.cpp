/*
 * Opens tracks outside the playback path and boils their audio down to samples or waveform peaks.
 * For peaks, a track is opened once to learn its source rate and again to be decoded at it;
 * `decode_peaks` folds the stereo output into blocks of min, max and RMS, merges the blocks down
 * to the wanted bucket count and shapes them for drawing. Buffered bytes and growing downloads go
 * through the same decoder opening as each other, differing in the byte source they read from.
 */
#include "playback/decode/analysis.h"

#include <cmath>

#include "playback/streams/download.h"

namespace zyv::playback {

namespace {

constexpr std::size_t kPeakBlock = 2048;

// A sample that is not a number (or infinite, from a damaged float file)
// has no level: it counts as silence, so that nothing drawn becomes NaN.
struct Block {
    // Min starts at the largest float and max at the lowest, so the first finite sample replaces
    // both.
    float min = 3.4028235e38f, max = -3.4028235e38f;
    double sum = 0;
    bool any = false;
    void add(float v) {
        if (!std::isfinite(v)) return;
        any = true;
        min = std::min(min, v);
        max = std::max(max, v);
        sum += double(v) * double(v);
    }
    // n counts the skipped samples too, so they weigh as zeros in the RMS: 1, NaN, 1, 0 gives
    // sqrt(2 / 4), about 0.71. Min and max ignore them.
    PeakTriple finish(std::size_t n) const {
        if (!any) return PeakTriple{};
        return PeakTriple{min, max, float(std::sqrt(sum / double(n)))};
    }
};

// The download read in order and never sought: a demuxer that may seek
// looks at the end of the file (trailing chunks, tags, the length) and
// would wait there for bytes still on their way.
class InOrderReader final : public ffmpeg::ByteSource {
public:
    explicit InOrderReader(std::unique_ptr<streams::DownloadViewReader> inner) : inner_(std::move(inner)) {}
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override { return inner_->read(dst, n); }

private:
    std::unique_ptr<streams::DownloadViewReader> inner_;
};

// Each list is scaled by its own largest extreme, so mid, left and right all reach full height
// whatever their relative loudness.
void normalise(std::vector<PeakTriple>& list) {
    float peak = 0;
    for (auto& t : list) peak = std::max({peak, std::abs(t.min), std::abs(t.max)});
    shape_peaks(list, peak);
}

}  // namespace

void shape_peaks(std::vector<PeakTriple>& list, float peak) {
    // Written as a negation so that a NaN peak is turned away along with zero, before the division
    // by it.
    if (!(peak > 0)) return;
    // With a peak of 0.5, a value of -0.25 becomes -(0.5 to the power 0.7), about -0.62; the power
    // lifts quiet parts, and the peak itself lands on 1.
    auto curve = [peak](float v) { return std::copysign(std::pow(std::abs(v) / peak, 0.7f), v); };
    for (auto& t : list) {
        t.min = curve(t.min);
        t.max = curve(t.max);
        // Compares against the min and max already shaped by the two lines above, so the order
        // matters.
        t.rms = std::min(curve(t.rms), std::max(std::abs(t.min), std::abs(t.max)));
    }
}

base::Result<OpenedTrack> open_for_analysis(const QueueEntry& entry, std::uint32_t rate, Span span) {
    return open_entry(entry, rate, span, EntryHooks::inert(), std::make_shared<std::atomic<bool>>(false), 30, nullptr);
}

base::Result<OpenedTrack> open_bytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes, const std::string& hint,
                                     std::uint32_t rate) {
    return open_decoder(ffmpeg::memory_source(std::move(bytes)), hint.empty() ? std::nullopt : std::optional(hint), "",
                        "buffered stream", rate, std::nullopt, Span{}, std::nullopt, std::chrono::steady_clock::now(),
                        false, nullptr);
}

base::Result<OpenedTrack> open_download(std::shared_ptr<streams::DownloadView> view, const std::string& hint,
                                        std::uint32_t rate, std::shared_ptr<std::atomic<bool>> cancel) {
    auto reader = std::make_unique<InOrderReader>(
        std::make_unique<streams::DownloadViewReader>(std::move(view), std::move(cancel)));
    return open_decoder(std::move(reader), hint.empty() ? std::nullopt : std::optional(hint), "",
                        "growing download", rate, std::nullopt, Span{}, std::nullopt, std::chrono::steady_clock::now(),
                        false, nullptr);
}

base::Result<std::vector<float>> decode_window(const QueueEntry& entry, std::uint32_t rate, std::size_t frames,
                                               double start_secs) {
    if (!std::holds_alternative<LocalEntry>(entry)) return base::fail("no decode window for a remote track");
    auto track = open_for_analysis(entry, rate, Span{});
    if (!track) return base::fail(track.error());
    if (start_secs > 0) seek_track(track->decoder, start_secs);
    std::vector<float> out, pull;
    out.reserve(frames * 2);
    // Counts floats, two to a frame. The last pull is appended whole, so the result may run past
    // `frames`, and it is shorter when the track ends first.
    while (out.size() < frames * 2) {
        pull.clear();
        bool more = decode_more(track->decoder, rate, pull);
        out.insert(out.end(), pull.begin(), pull.end());
        // Checked after the append, so samples delivered by the final call are kept.
        if (!more) break;
    }
    if (out.empty()) return base::fail("no decodable audio");
    return out;
}

base::Result<PeakSet> decode_peaks(OpenedTrack& track, std::size_t buckets) {
    std::vector<PeakTriple> mid, left, right;
    Block bm, bl, br;
    std::size_t in_block = 0;
    std::vector<float> pull;
    const std::uint32_t rate = track.decoder.output_rate;
    bool more = true;
    while (more) {
        pull.clear();
        more = decode_more(track.decoder, rate, pull);
        // Steps over whole left/right pairs; the bound keeps an odd last float from being read as
        // a pair.
        for (std::size_t i = 0; i + 1 < pull.size(); i += 2) {
            float l = pull[i], r = pull[i + 1];
            bm.add((l + r) / 2);
            bl.add(l);
            br.add(r);
            // One counter serves all three blocks, which keeps the mid, left and right lists equal
            // in length. A block may span several pulls.
            if (++in_block == kPeakBlock) {
                mid.push_back(bm.finish(kPeakBlock));
                left.push_back(bl.finish(kPeakBlock));
                right.push_back(br.finish(kPeakBlock));
                bm = bl = br = Block{};
                in_block = 0;
            }
        }
    }
    // The tail is averaged over its own length: 5000 frames give two full blocks and one of 904.
    if (in_block > 0) {
        mid.push_back(bm.finish(in_block));
        left.push_back(bl.finish(in_block));
        right.push_back(br.finish(in_block));
    }
    if (mid.empty()) return base::fail("no decodable audio");
    PeakSet set;
    set.push_back(std::move(mid));
    // The pulled audio is stereo whatever the source, so for a mono track the side lists would add
    // nothing and are left out.
    if (track.info.channels >= 2) {
        set.push_back(std::move(left));
        set.push_back(std::move(right));
    }
    for (auto& list : set) {
        // Lists already short enough keep their length, so a short track may return fewer entries
        // than `buckets`. Reduction comes before shaping, since RMS values can only be averaged as
        // squares while still linear.
        if (list.size() > std::max<std::size_t>(buckets, 1)) list = peaks_reduce_one(list, buckets);
        normalise(list);
    }
    return set;
}

std::vector<PeakTriple> peaks_reduce_one(const std::vector<PeakTriple>& list, std::size_t buckets) {
    std::vector<PeakTriple> out;
    if (buckets == 0) return out;
    const double ratio = double(list.size()) / double(buckets);
    for (std::size_t i = 0; i < buckets; ++i) {
        // Edges come from the fractional ratio, so rounding never piles up: 10 entries into 4
        // buckets split at 0, 2, 5, 7 and 10.
        std::size_t start = std::size_t(std::floor(double(i) * ratio));
        std::size_t end = std::size_t(std::floor(double(i + 1) * ratio));
        // Gives each bucket at least one entry when there are more buckets than entries: 2 entries
        // into 4 buckets are used as 0, 0, 1, 1.
        end = std::min(std::max(end, start + 1), list.size());
        float mn = 3.4028235e38f, mx = -3.4028235e38f;
        double sq = 0;
        for (std::size_t k = start; k < end; ++k) {
            if (!std::isnan(list[k].min)) mn = std::min(mn, list[k].min);
            if (!std::isnan(list[k].max)) mx = std::max(mx, list[k].max);
            // Squares are averaged, then rooted, with every entry weighing the same, even a
            // shorter last block.
            sq += double(list[k].rms) * double(list[k].rms);
        }
        out.push_back(PeakTriple{mn, mx, float(std::sqrt(sq / double(std::max<std::size_t>(end - start, 1))))});
    }
    return out;
}

std::vector<PeakTriple> finish_peaks(const std::vector<PeakAccumulator>& acc) {
    std::vector<PeakTriple> out;
    // min above max: the bucket held only samples without a level.
    for (const auto& a : acc)
        out.push_back(a.count == 0 || a.min > a.max
                          ? PeakTriple{}
                          : PeakTriple{a.min, a.max, float(std::sqrt(a.sum_squares / a.count))});
    return out;
}

base::Result<PeakSet> file_peaks(const std::filesystem::path& path, std::size_t buckets) {
    auto probe = open_for_analysis(LocalEntry{path}, 48000, Span{});
    if (!probe) return base::fail(probe.error());
    const std::uint32_t rate = probe->source_rate;
    // Overwriting the result destroys the probing track, so it is gone before the file is opened
    // again.
    probe = base::fail("");
    auto track = open_for_analysis(LocalEntry{path}, rate, Span{});
    if (!track) return base::fail(track.error());
    return decode_peaks(*track, buckets);
}

// Both opens share the one buffer through the pointer; the second starts on a fresh source, as the
// first has already read from its own.
base::Result<PeakSet> bytes_peaks(std::shared_ptr<const std::vector<std::uint8_t>> bytes, const std::string& hint,
                                  std::size_t buckets) {
    auto probe = open_bytes(bytes, hint, 48000);
    if (!probe) return base::fail(probe.error());
    const std::uint32_t rate = probe->source_rate;
    auto track = open_bytes(bytes, hint, rate);
    if (!track) return base::fail(track.error());
    return decode_peaks(*track, buckets);
}

}  // namespace zyv::playback
