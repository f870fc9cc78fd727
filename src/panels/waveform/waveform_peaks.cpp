/*
 * Builds envelopes of kPeakColumns columns in two ways. The loaders block and return a whole
 * envelope, writing what they decode to the cache. The growth steps run repeatedly on one Growing
 * state, fold in what has newly come, and replace its arrival list and envelope with new shared
 * objects, so a holder of the older ones keeps them unchanged.
 */
#include "panels/waveform/waveform_peaks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/waveform/peak_folder.h"

namespace zyv::panels::waveform {

namespace {

std::uint64_t saturating_frames(double v) {
    // The negated test sends NaN to 0 as well. The limit below rounds up to 2^64 as a double, so
    // `>=` keeps out every value whose cast would be undefined.
    if (!(v > 0)) return 0;
    if (v >= double(std::numeric_limits<std::uint64_t>::max())) return ~std::uint64_t(0);
    return std::uint64_t(v);
}

}  // namespace

WavePeaks wave_peaks_of(const playback::PeakSet& set) {
    WavePeaks out;
    out.reserve(set.size());
    for (const auto& series : set) {
        auto& lane = out.emplace_back();
        lane.reserve(series.size());
        for (const auto& t : series) lane.push_back({t.min, t.max, t.rms});
    }
    return out;
}

load::Growing grow_from_feed(std::uint32_t rate, double duration, std::uint64_t feed_position) {
    load::Growing g;
    // At 44100 Hz and 200 s the store spans 8,820,000 frames, about 4307 to a column.
    g.feed = FeedGrowth{playback::streams::GrowingPeaks(
                            kPeakColumns, saturating_frames(double(rate) * duration), true),
                        {},
                        feed_position};
    return g;
}

ArrivalList next_arrivals(const ArrivalList& before, const std::vector<std::uint8_t>& filled,
                          float now) {
    ArrivalList out(filled.size());
    for (std::size_t i = 0; i < filled.size(); ++i) {
        if (!filled[i]) continue;
        // A `before` shorter than the flags, such as the empty list of a first call, counts as
        // holding no times.
        out[i] = i < before.size() && before[i] ? before[i] : std::optional(now);
    }
    return out;
}

bool advance_feed_growth(load::Growing& g, const services::AnalysisFeed& feed, double position,
                         float now) {
    if (!g.feed) return false;
    FeedGrowth& f = *g.feed;
    // Stored ahead of the size test, so a call that returns false still keeps the new read
    // position.
    f.position = feed.recent_into(f.position, f.buffer);
    if (f.buffer.size() < 2) return false;
    const std::uint64_t frames = f.buffer.size() / 2;
    const std::uint64_t at = saturating_frames(double(feed.sample_rate()) * position);
    // At 48000 Hz and 10 s, 9600 floats are 4800 frames and start at 480000 - 4800 = 475200. Near
    // the track's start the unsigned difference would wrap, hence the 0.
    f.store.push(at > frames ? at - frames : 0, f.buffer);
    auto [levels, filled] = f.store.levels();
    g.arrivals = std::make_shared<const ArrivalList>(
        next_arrivals(g.arrivals ? *g.arrivals : ArrivalList{}, filled, now));
    g.published = std::make_shared<const WavePeaks>(wave_peaks_of(levels));
    return true;
}

bool advance_trail_growth(load::Growing& g, float now) {
    if (!g.trail) return false;
    auto snapshot = g.trail->take();
    if (!snapshot) return false;
    g.arrivals = std::make_shared<const ArrivalList>(
        next_arrivals(g.arrivals ? *g.arrivals : ArrivalList{}, snapshot->filled, now));
    g.published = std::make_shared<const WavePeaks>(std::move(snapshot->peaks));
    return true;
}

base::Result<WavePeaks> load_local_peaks(const std::filesystem::path& path) {
    if (auto cached = services::load_file_peaks(path)) return std::move(*cached);
    // Taken before the decode: if the file changes meanwhile, its peaks are saved under the older
    // stamp, not the new one.
    const auto stamp = zyv::library::peak_file_stamp(path);
    auto decoded = playback::file_peaks(path, kPeakColumns);
    if (!decoded) return base::fail(decoded.error());
    WavePeaks peaks = wave_peaks_of(*decoded);
    services::save_file_peaks(path, stamp, peaks);
    return peaks;
}

base::Result<WavePeaks> decode_downloaded_peaks(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes, const std::string& hint,
    const std::string& source, const std::string& path) {
    auto decoded = playback::bytes_peaks(std::move(bytes), hint, kPeakColumns);
    if (!decoded) return base::fail(decoded.error());
    WavePeaks peaks = wave_peaks_of(*decoded);
    services::save_peaks(source, path, peaks);
    return peaks;
}

}  // namespace zyv::panels::waveform
