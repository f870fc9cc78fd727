#pragma once
// The trailing decode: while a remote track's download is still arriving,
// a thread of its own ("waveform-trail") decodes it from the start behind
// the bytes, folds the audio into a growing store and every quarter second
// hands the panel a normalised snapshot, so the envelope fills in from the
// left long before the download ends. The panel owns the running decode;
// dropping it stops the thread and joins it. Built and dropped on the UI
// thread; the thread meets the panel only through `TrailState` and the
// stop flag.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/result.h"
#include "panels/waveform/wave_source.h"

namespace zyv::playback::streams {
class DownloadView;
}

namespace zyv::panels::waveform {

/// A normalised envelope with one filled flag (0 or 1) per bucket.
struct TrailSnapshot {
    WavePeaks peaks;
    std::vector<std::uint8_t> filled;
};

/// The newest snapshot nobody has taken yet. Any thread.
class TrailState {
public:
    /// Replaces whatever is stored: a snapshot not taken yet is simply lost.
    void publish(TrailSnapshot snapshot);
    /// The stored snapshot, leaving none.
    std::optional<TrailSnapshot> take();

private:
    std::mutex mutex_;
    std::optional<TrailSnapshot> snapshot_;
};

/// Seconds on a steady clock; the decode's publication throttle reads it.
using TrailClock = std::function<double()>;

/// Decodes `view` (format `hint`, may be empty) from its start into a store
/// of `buckets` for `duration` seconds, publishing into `state` at most
/// every 0.25 s once a bucket has data and once more at the end of the
/// audio. Ends with "stopped" when `stop` is raised, or with the decoder's
/// error text. Blocks; the decode thread's body.
base::Result<> trailing_decode(std::shared_ptr<playback::streams::DownloadView> view,
                               const std::string& hint, std::size_t buckets,
                               std::shared_ptr<std::atomic<bool>> stop, TrailState& state,
                               double duration, const TrailClock& now = {});

/// One running trailing decode. Dropping it raises the stop flag, wakes a
/// read waiting for bytes and joins the thread (which ends after the block
/// it is decoding). UI thread.
class TrailingDecode {
public:
    /// A decode with no thread (one that could not start; tests feed its
    /// state by hand).
    TrailingDecode();
    ~TrailingDecode();
    TrailingDecode(const TrailingDecode&) = delete;
    TrailingDecode& operator=(const TrailingDecode&) = delete;

    /// Starts the thread over a download still arriving. When the thread
    /// cannot start, a warning is logged and the decode publishes nothing.
    static std::shared_ptr<TrailingDecode> spawn(
        std::shared_ptr<playback::streams::DownloadView> view, std::string hint, double duration,
        std::size_t buckets, TrailClock now = {});

    /// Raises the stop flag without waiting (the final decode took over).
    void stop();
    bool stopping() const { return stop_->load(); }
    /// Whether the thread runs (false when it could not start).
    bool running() const { return thread_.joinable(); }
    std::optional<TrailSnapshot> take() { return state_->take(); }
    TrailState& state() { return *state_; }

private:
    std::shared_ptr<TrailState> state_ = std::make_shared<TrailState>();
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<playback::streams::DownloadView> view_;
    std::jthread thread_;
};

}  // namespace zyv::panels::waveform
