#pragma once
// Which peak envelope the waveform shows for the audible track, and how it
// gets there: during each render it decides whether a new request is due
// (a cache read or whole-file decode for a local file, a cache read for any
// other item), checks the item's download (decode it once finished, trail
// it while it arrives) or grows the envelope from what the playback plays,
// and applies the jobs' answers, only the newest generation's. Jobs run on
// the background executor; everything here runs on the UI thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "panels/waveform/waveform_peaks.h"
#include "services/player/player_types.h"

namespace zyv::playback::streams {
class DownloadView;
}

namespace zyv::panels::waveform {

/// The audible entry's download as the panel sees it: its finished bytes
/// once complete, else the view of the bytes still arriving; both null
/// without a download.
struct EntryDownloadNow {
    std::shared_ptr<const std::vector<std::uint8_t>> finished;
    std::shared_ptr<playback::streams::DownloadView> arriving;
};

/// The slow and outside pieces, replaceable so tests reach neither the
/// cache folder, the decoder, the thread pool nor a thread.
struct PeakJobs {
    /// The background executor (default: the global thread pool).
    std::function<void(std::function<void()>)> run;
    /// Back on the UI thread (default: queued to the application object).
    std::function<void(std::function<void()>)> post;
    std::function<base::Result<WavePeaks>(const std::filesystem::path&)> local_peaks;
    std::function<std::optional<WavePeaks>(const std::string& source, const std::string& path)>
        cached_peaks;
    std::function<base::Result<WavePeaks>(std::shared_ptr<const std::vector<std::uint8_t>>,
                                          const std::string& hint, const std::string& source,
                                          const std::string& path)>
        download_peaks;
    /// The audible entry's download (default: none).
    std::function<EntryDownloadNow()> download;
    /// Starts a trailing decode (default: `TrailingDecode::spawn`).
    std::function<std::shared_ptr<TrailingDecode>(std::shared_ptr<playback::streams::DownloadView>,
                                                  const std::string& hint, double duration)>
        trail;
};

/// Fills what `jobs` leaves unset with the real pieces (`download` with none).
PeakJobs with_default_jobs(PeakJobs jobs);

class PeakLoader {
public:
    /// `changed` is called after an answer changed the state.
    PeakLoader(PeakJobs jobs, std::function<void()> changed);
    ~PeakLoader();
    PeakLoader(const PeakLoader&) = delete;
    PeakLoader& operator=(const PeakLoader&) = delete;

    /// One render's requests for a snapshot that is not live: the first
    /// request for a new item, then for other items the download checks and
    /// the growing envelope (`feed` may be null). `clock`: the panel clock.
    void update(const services::NowPlaying& np, const services::AnalysisFeed* feed, float clock);

    const PeakLoadState& state() const { return state_; }
    std::uint64_t generation() const { return generation_; }
    float started_at() const { return started_at_; }
    const PeakJobs& jobs() const { return jobs_; }

private:
    void request(const services::NowPlaying& np, float clock);
    void download_checks(const services::NowPlaying& np, const services::AnalysisFeed* feed,
                         float clock);
    void apply_peaks(std::uint64_t generation, base::Result<WavePeaks> answer);
    void apply_cached(std::uint64_t generation, std::optional<WavePeaks> answer);
    /// Runs `job` in the background and `apply` with its answer on the UI
    /// thread while this loader lives.
    template <class Answer>
    void start(std::function<Answer()> job, void (PeakLoader::*apply)(std::uint64_t, Answer));

    PeakJobs jobs_;
    std::function<void()> changed_;
    PeakLoadState state_ = load::Idle{};
    std::optional<std::filesystem::path> local_path_;
    std::optional<services::ItemKey> item_key_;
    std::uint64_t generation_ = 0;
    float started_at_ = 0;
    /// Reached by the answers through a weak handle, so an answer that
    /// lands after the loader went is dropped.
    std::shared_ptr<PeakLoader*> self_;
};

}  // namespace zyv::panels::waveform
