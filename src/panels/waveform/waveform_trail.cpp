/*
 * Builds a waveform envelope from a download that is still arriving. A spawned thread runs the
 * decode loop, which pushes each block into a growing store and publishes snapshots to a one-slot
 * mailbox, where the owner takes the newest. Thread and owner share only the view, the stop flag
 * and the mailbox. To end the thread, the owner raises the flag, wakes blocked reads and joins.
 */
#include "panels/waveform/waveform_trail.h"

#include <limits>
#include <system_error>

#include "base/log.h"
#include "base/thread.h"
#include "panels/common/background.h"
#include "panels/waveform/waveform_peaks.h"
#include "playback/decode/analysis.h"
#include "playback/decode/track_decoder.h"
#include "playback/streams/download.h"
#include "playback/streams/growing_peaks.h"

namespace zyv::panels::waveform {

namespace {

constexpr std::string_view kTarget = "zyv_panels::waveform";
constexpr double kPublishEvery = 0.25;  // s

// Saturates instead of overflowing the cast, and the negated test sends NaN to 0 as well. 44100 Hz
// for 200 s gives 8820000 frames.
std::uint64_t frames_for(double rate_times_duration) {
    if (!(rate_times_duration > 0)) return 0;
    if (rate_times_duration >= double(std::numeric_limits<std::uint64_t>::max()))
        return ~std::uint64_t(0);
    return std::uint64_t(rate_times_duration);
}

TrailSnapshot snapshot_of(const playback::streams::GrowingPeaks& store) {
    auto [levels, filled] = store.levels();
    return TrailSnapshot{wave_peaks_of(levels), std::move(filled)};
}

}  // namespace

void TrailState::publish(TrailSnapshot snapshot) {
    std::lock_guard lock(mutex_);
    snapshot_ = std::move(snapshot);
}

std::optional<TrailSnapshot> TrailState::take() {
    std::lock_guard lock(mutex_);
    std::optional<TrailSnapshot> out = std::move(snapshot_);
    // Moving from an optional leaves it engaged, so without the reset the next take() would return
    // a moved-from snapshot.
    snapshot_.reset();
    return out;
}

base::Result<> trailing_decode(std::shared_ptr<playback::streams::DownloadView> view,
                               const std::string& hint, std::size_t buckets,
                               std::shared_ptr<std::atomic<bool>> stop, TrailState& state,
                               double duration, const TrailClock& now_fn) {
    const TrailClock now = now_fn ? now_fn : TrailClock(steady_seconds);
    // The first open learns the source's own rate, so the envelope is
    // built from unresampled audio.
    std::uint32_t rate = 0;
    std::uint64_t channels = 0;
    {
        auto probe = playback::open_download(view, hint, 48000, stop);
        if (!probe) return base::fail(probe.error());
        rate = probe->source_rate;
        channels = probe->info.channels;
    }
    auto track = playback::open_download(view, hint, rate, stop);
    if (!track) return base::fail(track.error());
    playback::streams::GrowingPeaks store(buckets, frames_for(double(rate) * duration),
                                          channels > 1);
    double last = now();
    std::uint64_t frame = 0;
    std::vector<float> block;
    for (;;) {
        block.clear();
        const bool more = playback::decode_more(track->decoder, rate, block);
        store.push(frame, block);
        // Tested before the end of the audio, so a decode cut short by a stop is not published as
        // the finished envelope.
        if (stop->load()) return base::fail("stopped");
        if (!more) {
            state.publish(snapshot_of(store));
            return {};
        }
        // Samples are interleaved in pairs, so 2048 floats move the position on by 1024 frames.
        frame += block.size() / 2;
        // Each snapshot is a fresh envelope for the UI thread, so a few a
        // second are enough.
        if (now() - last >= kPublishEvery && store.has_data()) {
            state.publish(snapshot_of(store));
            last = now();
        }
    }
}

TrailingDecode::TrailingDecode() = default;

TrailingDecode::~TrailingDecode() {
    stop();
    if (thread_.joinable()) thread_.join();
}

void TrailingDecode::stop() {
    // The flag goes up before the wake, so a woken reader finds it set.
    stop_->store(true);
    if (view_) view_->wake_readers();
}

std::shared_ptr<TrailingDecode> TrailingDecode::spawn(
    std::shared_ptr<playback::streams::DownloadView> view, std::string hint, double duration,
    std::size_t buckets, TrailClock now) {
    auto decode = std::make_shared<TrailingDecode>();
    decode->view_ = view;
    try {
        // The thread gets shared handles and not the TrailingDecode itself, which it would keep
        // alive, so that releasing the object would no longer run its destructor.
        decode->thread_ = base::spawn_named(
            "waveform-trail", [view, hint = std::move(hint), duration, buckets, now,
                               stop = decode->stop_, state = decode->state_] {
                auto done = trailing_decode(view, hint, buckets, stop, *state, duration, now);
                if (!done)
                    base::log_debug(kTarget, "waveform: the trailing decode ended early: {}",
                                    done.error().message);
            });
    } catch (const std::system_error& e) {
        base::log_warn(kTarget, "waveform: could not start the trailing decode: {}", e.what());
    }
    return decode;
}

}  // namespace zyv::panels::waveform
