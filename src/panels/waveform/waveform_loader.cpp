/*
 * Finds the peaks for the playing item and keeps the outcome in state_. update() is the entry
 * point: request() starts a load when the item changes, and for items that are not local
 * download_checks() then follows the download if the cache had nothing. Jobs run elsewhere and
 * post their answers back to apply_peaks() or apply_cached(). A change of item raises generation_,
 * and answers carrying an older number are dropped.
 */
#include "panels/waveform/waveform_loader.h"

#include <QCoreApplication>

#include <utility>

#include "base/log.h"
#include "panels/common/background.h"
#include "services/waveform/peak_folder.h"

namespace zyv::panels::waveform {

namespace {

constexpr std::string_view kTarget = "zyv_panels::waveform";

// The format hint of an item: its path's extension without the dot.
std::string hint_of(const std::string& path) {
    // "a/song.flac" gives "flac"; a path without an extension gives an empty hint.
    const std::string ext = std::filesystem::path(path).extension().string();
    return ext.empty() ? ext : ext.substr(1);
}

}  // namespace

// Fills in only the jobs the caller left empty, so a test can replace one and keep the rest. The
// default post queues onto the application object's thread, which is what keeps state_ free of
// locks.
PeakJobs with_default_jobs(PeakJobs d) {
    if (!d.run)
        d.run = run_on_pool;
    if (!d.post)
        d.post = [](std::function<void()> apply) {
            QMetaObject::invokeMethod(qApp, std::move(apply), Qt::QueuedConnection);
        };
    if (!d.local_peaks) d.local_peaks = load_local_peaks;
    if (!d.cached_peaks)
        d.cached_peaks = [](const std::string& source, const std::string& path) {
            return services::load_peaks(source, path);
        };
    if (!d.download_peaks) d.download_peaks = decode_downloaded_peaks;
    if (!d.download) d.download = [] { return EntryDownloadNow{}; };
    if (!d.trail)
        d.trail = [](std::shared_ptr<playback::streams::DownloadView> view, const std::string& hint,
                     double duration) {
            return TrailingDecode::spawn(std::move(view), hint, duration, kPeakColumns);
        };
    return d;
}

PeakLoader::PeakLoader(PeakJobs jobs, std::function<void()> changed)
    : jobs_(with_default_jobs(std::move(jobs))),
      changed_(std::move(changed)),
      self_(std::make_shared<PeakLoader*>(this)) {}

// Dropping the state stops and joins a trailing decode.
PeakLoader::~PeakLoader() = default;

// Runs the job and hands its answer to the given member, unless the loader has gone by then. self_
// exists for this check: it dies with the loader, so the weak pointer no longer locks.
template <class Answer>
void PeakLoader::start(std::function<Answer()> job,
                       void (PeakLoader::*apply)(std::uint64_t, Answer)) {
    std::weak_ptr<PeakLoader*> weak = self_;
    // Everything the job needs is copied into the closure, so the worker never touches the loader
    // itself.
    jobs_.run([weak, n = generation_, job = std::move(job), apply, post = jobs_.post] {
        // Shared so that the posted closure can be copied, as std::function requires, without
        // copying the peaks.
        auto answer = std::make_shared<Answer>(job());
        post([weak, n, answer, apply] {
            if (auto self = weak.lock()) ((*self)->*apply)(n, std::move(*answer));
        });
    });
}

// Takes the answers of both the local decode and the decode of a finished download. A failure
// lasts as long as the item does, since request() does not start the same item again.
void PeakLoader::apply_peaks(std::uint64_t generation, base::Result<WavePeaks> answer) {
    // If item A started as generation 4 and B has since made it 5, A's late answer stops here and
    // cannot overwrite B's state.
    if (generation != generation_) return;
    if (answer) {
        state_ = load::Ready{std::make_shared<const WavePeaks>(std::move(*answer))};
    } else {
        state_ = load::Failed{};
        base::log_warn(kTarget, "waveform decode failed: {}", answer.error().message);
    }
    if (changed_) changed_();
}

// Nothing cached is not an error: Missing is the state that lets download_checks() take over at
// the next update.
void PeakLoader::apply_cached(std::uint64_t generation, std::optional<WavePeaks> answer) {
    if (generation != generation_) return;
    if (answer)
        state_ = load::Ready{std::make_shared<const WavePeaks>(std::move(*answer))};
    else
        state_ = load::Missing{};
    if (changed_) changed_();
}

void PeakLoader::update(const services::NowPlaying& np, const services::AnalysisFeed* feed,
                        float clock) {
    // A live stream has no whole to load peaks for; the state of the last item is left alone.
    if (np.live) return;
    request(np, clock);
    if (np.item.source != "local") download_checks(np, feed, clock);
}

// Starts a load only when the item differs from the last one asked for, so it can be called on
// every update. Just one of local_path_ and item_key_ is set at a time, so going from a local file
// to another source and back loads the file again.
void PeakLoader::request(const services::NowPlaying& np, float clock) {
    if (np.item.source == "local") {
        const std::filesystem::path path(np.item.path);
        // Component by component: a doubled separator is the same file.
        if (local_path_ && local_path_->lexically_normal() == path.lexically_normal()) return;
        local_path_ = path;
        item_key_.reset();
        state_ = load::Loading{};
        started_at_ = clock;
        // Must be raised before start(), which copies the number into the job.
        ++generation_;
        start<base::Result<WavePeaks>>([path, job = jobs_.local_peaks] { return job(path); },
                                       &PeakLoader::apply_peaks);
        return;
    }
    // Other items: the same source text and the same path bytes.
    if (item_key_ && *item_key_ == np.item) return;
    item_key_ = np.item;
    local_path_.reset();
    state_ = load::Loading{};
    started_at_ = clock;
    ++generation_;
    start<std::optional<WavePeaks>>([source = np.item.source, path = np.item.path,
                                     job = jobs_.cached_peaks] { return job(source, path); },
                                    &PeakLoader::apply_cached);
}

void PeakLoader::download_checks(const services::NowPlaying& np, const services::AnalysisFeed* feed,
                                 float clock) {
    auto* growing = std::get_if<load::Growing>(&state_);
    const bool missing = std::holds_alternative<load::Missing>(state_);
    // Goes on only while the cache came up empty or an envelope is growing whose final decode has
    // not been started. Loading, Ready and Failed all end here.
    if (!missing && !(growing && !growing->final_decode)) return;
    const EntryDownloadNow download = jobs_.download();
    if (download.finished) {
        if (missing) {
            // Leaving Missing, or setting final_decode below, closes the test above, so the next
            // update does not start a second decode of the same bytes.
            state_ = load::Loading{};
        } else {
            growing->final_decode = true;
            if (growing->trail) growing->trail->stop();
        }
        // The current generation: this answer replaces the growing envelope.
        start<base::Result<WavePeaks>>(
            [bytes = download.finished, hint = hint_of(np.item.path), source = np.item.source,
             path = np.item.path,
             job = jobs_.download_peaks] { return job(bytes, hint, source, path); },
            &PeakLoader::apply_peaks);
        return;
    }
    // Growing peaks need the full length to place what has arrived, so without a positive duration
    // the item waits for the finished download.
    const bool timed = np.duration && *np.duration > 0;
    if (timed && download.arriving) {
        // An envelope grown from the feed gives way to a trailing decode once download data is
        // arriving; one that already has a trail is kept.
        const bool fed = growing && !growing->trail;
        if (missing || fed) {
            load::Growing trailing;
            trailing.trail = jobs_.trail(download.arriving, hint_of(np.item.path), *np.duration);
            state_ = std::move(trailing);
        }
    } else if (timed && missing && feed) {
        // With no arriving data to decode, the envelope grows from what is being played, starting
        // at the feed's current count.
        state_ = grow_from_feed(feed->sample_rate(), *np.duration, feed->generation());
    }
    // Fetched again because state_ may have been assigned above, which leaves the earlier pointer
    // null or stale. A growth started in this call takes its first step right away.
    if (auto* g = std::get_if<load::Growing>(&state_)) {
        if (g->trail)
            advance_trail_growth(*g, clock);
        else if (feed)
            advance_feed_growth(*g, *feed, np.position, clock);
    }
}

}  // namespace zyv::panels::waveform
