#pragma once
// Where the waveform's peak envelope comes from and how far it got: nothing
// asked yet, a request running, finished peaks, a failed decode, no cached
// envelope for an item that is no local file, or an envelope growing from
// a download still arriving (the trailing decode) or from what the playback
// itself has heard (the analysis feed), and the steps that grow it. UI
// thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "panels/waveform/wave_source.h"
#include "panels/waveform/waveform_trail.h"
#include "playback/decode/analysis.h"
#include "playback/streams/growing_peaks.h"
#include "services/player/analysis_feed.h"

namespace zyv::panels::waveform {

/// Every envelope has this many columns whatever the track's length.
inline constexpr std::size_t kPeakColumns = 2048;

/// The growing envelope fed from the analysis feed, around the playhead.
struct FeedGrowth {
    playback::streams::GrowingPeaks store;
    std::vector<float> buffer;
    std::uint64_t position = 0;  // the feed's write count read up to
};

namespace load {
struct Idle {};
struct Loading {};
struct Ready {
    std::shared_ptr<const WavePeaks> peaks;
};
struct Failed {};
struct Missing {};
struct Growing {
    /// The feeder: the analysis feed around the playhead, or the trailing
    /// decode of a download still arriving (its owner: dropping it joins).
    std::optional<FeedGrowth> feed;
    std::shared_ptr<TrailingDecode> trail;
    std::shared_ptr<const WavePeaks> published;
    std::shared_ptr<const ArrivalList> arrivals;
    bool final_decode = false;  // the finished download is being decoded
};
}  // namespace load

using PeakLoadState = std::variant<load::Idle, load::Loading, load::Ready, load::Failed,
                                   load::Missing, load::Growing>;

/// The panel's lanes from the decoder's.
WavePeaks wave_peaks_of(const playback::PeakSet& set);

/// A store of `kPeakColumns` buckets for `rate` × `duration` frames (stereo,
/// saturating, negative as 0), read from `feed_position` on.
load::Growing grow_from_feed(std::uint32_t rate, double duration, std::uint64_t feed_position);

/// Folds the feed's samples since the stored position in so they end at the
/// playhead (`position`, s) and publishes a new envelope and arrival list
/// when at least two arrived. True when it published.
bool advance_feed_growth(load::Growing& growing, const services::AnalysisFeed& feed,
                         double position, float now);

/// Takes the trailing decode's newest snapshot, if any, and publishes it
/// with its arrival list. True when it published.
bool advance_trail_growth(load::Growing& growing, float now);

/// A new arrival list from the filled flags: a bucket keeps the time it
/// first had data, a newly filled one gets `now`, an empty one none.
ArrivalList next_arrivals(const ArrivalList& before, const std::vector<std::uint8_t>& filled,
                          float now);

/// The stamped cache of a local file, else a whole-file decode written back
/// to the cache; the decoder's error text on failure. Blocks.
base::Result<WavePeaks> load_local_peaks(const std::filesystem::path& path);
/// A finished download's decode, written to the stamp-less cache under the
/// item's source and path. Blocks.
base::Result<WavePeaks> decode_downloaded_peaks(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes, const std::string& hint,
    const std::string& source, const std::string& path);

}  // namespace zyv::panels::waveform
