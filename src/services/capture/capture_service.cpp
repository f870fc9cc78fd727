/*
 * Cuts a live stream into songs and hands the complete ones over to be saved. A hook on the
 * stream's reading thread queues audio, title and end events; drain takes them out and gathers the
 * audio between two titles in current_, and dispatch turns each finished song into a save job.
 * capture_tick refreshes the station first, while drain_tick works with the station known so far.
 * Both sides share the count of pending bytes: the hook adds and drain subtracts, which bounds the
 * audio waiting in the queue.
 */
#include "services/capture/capture_service.h"

#include <fmt/format.h>

#include <ctime>

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/look_apply.h"
#include "core/store/settings_store.h"
#include "i18n/text_util.h"
#include "playback/decode/open_entry.h"

namespace zyv::services::capture {
namespace {

constexpr std::string_view kTarget = "zyv_services::capture";
using playback::streams::CaptureEvent;

// Converting a double outside the integer's range is undefined, so both ends are cut first; `!(v >
// 0)` also catches NaN. The literal rounds to 2^64, so what lies below it fits.
std::uint64_t saturating_bytes(double v) {
    if (!(v > 0)) return 0;
    if (v >= 18446744073709551615.0) return UINT64_MAX;
    return std::uint64_t(v);
}

}  // namespace

std::atomic<std::uint32_t>& shared_live_buffer_secs() {
    static std::atomic<std::uint32_t> secs{900};
    return secs;
}

std::string capitalise_source(std::string_view source) {
    // "radio:jazz" and "radio" both give "Radio": without a colon find returns npos and substr
    // takes the whole text.
    std::string_view head = i18n::text::trim(source.substr(0, source.find(':')));
    if (head.empty()) return {};
    std::size_t i = 0;
    const char32_t first = i18n::text::next_code_point(head, i);
    // Qt's upper case is the full mapping: "ß" becomes "SS".
    std::string out = QString::fromUcs4(&first, 1).toUpper().toStdString();
    out.append(head.substr(i));
    return out;
}

PreviewSample default_preview_sample() {
    return {"Some Band", "A Song", "Noise FM", capitalise_source("radio"), "Electronic", "mp3"};
}

Capture::Capture(std::shared_ptr<CapturePlayer> player, std::weak_ptr<CaptureCatalogue> catalogue, CaptureDeps deps)
    : player_(std::move(player)), catalogue_(std::move(catalogue)), deps_(std::move(deps)),
      pending_(std::make_shared<Pending>()) {
    if (!deps_.load_settings) deps_.load_settings = [] { return core::load_settings(); };
    auto [tx, rx] = base::make_channel<Queued>();
    events_ = std::move(rx);
    // The hook runs on the stream's reading thread and never blocks: audio
    // beyond the cap of pending bytes is dropped and leaves a gap marker,
    // which makes the song it belonged to incomplete.
    auto pending = pending_;
    // The hook holds the sender and the counter, not the Capture object, so a call that outlasts
    // the object touches none of its members.
    hook_ = std::make_shared<const std::function<void(CaptureEvent)>>(
        [tx = std::move(tx), pending](CaptureEvent e) mutable {
            if (e.kind == CaptureEvent::Kind::Audio) {
                const std::uint64_t n = e.audio.size();
                if (pending->bytes.load() + n > kPendingCap) {
                    // A run of dropped audio sends one marker, however long it is; the next
                    // accepted event arms it again. Titles do not count against the cap, so song
                    // borders get through while audio is being dropped.
                    if (!pending->gap_sent.exchange(true)) tx.send(Queued{std::nullopt});
                    return;
                }
                pending->bytes.fetch_add(n);
            }
            pending->gap_sent.store(false);
            tx.send(Queued{std::move(e)});
        });
    playback::streams::set_capture_hook(hook_);
    apply_capture_settings();
    // Events are also drained every second, so a player that reports nothing
    // for a while does not let them pile up.
    if (QCoreApplication::instance()) {
        drain_timer_ = std::make_unique<QTimer>();
        QObject::connect(drain_timer_.get(), &QTimer::timeout, [this] { drain_tick(); });
        drain_timer_->start(1000);
    }
}

Capture::~Capture() = default;

void Capture::apply_capture_settings() {
    const core::Settings s = deps_.load_settings();
    playback::streams::set_capture_streams_enabled(s.capture.enabled);
    shared_live_buffer_secs().store(core::clamp_live_buffer_secs(s.live_buffer_secs));
}

// An unknown bitrate counts as 128 kbit/s: 128 × 1000 / 8 = 16,000 bytes a second, so 900 seconds
// allow 14,400,000 bytes unless kSongCap is lower.
std::uint64_t Capture::song_limit() const {
    const double b = bitrate_kbps_ == 0 ? 128 : bitrate_kbps_;
    const std::uint64_t limit = saturating_bytes(b * 1000 * 0.125 * double(shared_live_buffer_secs().load()));
    return std::min(limit, kSongCap);
}

// The early returns leave the last known station in place, so a song finished while nothing is
// audible can still be saved under it.
void Capture::refresh_station() {
    if (!player_) return;
    auto np = player_->now_playing();
    auto engine = player_->engine();
    if (!np || !engine) return;
    auto at = engine->audible_at_clock(player_->output_rate());
    if (!at) return;
    auto tags = engine->entry_tags(at->first);
    if (!tags) return;
    StationRecord record{np->location, tags->name, tags->genre, capitalise_source(np->source),
                         playback::mime_to_extension(tags->content_type).value_or("mp3")};
    if (station_ && *station_ == record) return;
    const double b = tags->bitrate == 0 ? 128 : tags->bitrate;
    // The least a song needs is 30 seconds at the stated bitrate: 480,000 bytes at 128 kbit/s.
    min_song_bytes_ = saturating_bytes(b * 1000 * 0.125 * 30);
    bitrate_kbps_ = tags->bitrate;
    station_ = std::move(record);
}

void Capture::drain(std::vector<CaptureSong>& finished) {
    for (;;) {
        auto [status, item] = events_.try_recv();
        if (status != base::RecvStatus::Ok || !item) return;
        if (!item->event) {
            // Audio of the song being recorded was dropped: it has a hole.
            if (current_)
                base::log_info(kTarget, "capture: dropping {} - {}: audio was lost while the service was busy",
                               current_->artist, current_->title);
            current_.reset();
            continue;
        }
        CaptureEvent& e = *item->event;
        switch (e.kind) {
            case CaptureEvent::Kind::Audio: {
                // Subtracted before the song is looked at, so for discarded audio too; otherwise
                // the count would creep up to the cap and the hook would drop everything.
                pending_->bytes.fetch_sub(e.audio.size());
                if (!current_) break;
                const std::uint64_t limit = song_limit();
                // A song that grows too long is dropped whole, not cut; the rest of its audio is
                // ignored until a title starts the next one.
                if (current_->bytes.size() + e.audio.size() > limit) {
                    base::log_info(kTarget, "capture: dropping {} - {}: longer than the live buffer allows",
                                   current_->artist, current_->title);
                    current_.reset();
                    break;
                }
                current_->bytes.insert(current_->bytes.end(), e.audio.begin(), e.audio.end());
                break;
            }
            case CaptureEvent::Kind::Title:
                // The first title after a stream's end may belong to a song already under way, so
                // it starts no recording; the title after it does.
                if (skip_next_title_) {
                    skip_next_title_ = false;
                    current_.reset();
                    break;
                }
                // A title closes one song and opens the next. A piece below the minimum length is
                // discarded without a message.
                if (current_ && current_->bytes.size() >= min_song_bytes_) finished.push_back(std::move(*current_));
                current_ = CaptureSong{e.title.artist, e.title.title, {}};
                break;
            case CaptureEvent::Kind::StreamEnded:
                current_.reset();
                skip_next_title_ = true;
                break;
        }
    }
}

void Capture::dispatch(std::vector<CaptureSong> finished) {
    // Without a station there is no extension or station name for the files, so the finished songs
    // are discarded.
    if (!station_) return;
    for (auto& song : finished) {
        // Read anew for each song, so a changed folder or pattern applies from the next save. The
        // job holds its own copies and is not affected when the station changes later.
        const core::Settings settings = deps_.load_settings();
        SaveJob job{settings.capture.folder.empty() ? core::captures_dir() : settings.capture.folder,
                    std::move(song),
                    *station_,
                    core::capture_pattern(settings.capture),
                    settings.capture.album,
                    local_time("%Y-%m-%d"),
                    local_time("%Y")};
        auto run = [job = std::move(job), writer = deps_.tag_writer, art = deps_.station_art] {
            return save_capture_job(job, writer, art);
        };
        auto done = [catalogue = catalogue_](
                        base::Result<std::filesystem::path> outcome) {
            if (!outcome) {
                base::log_warn(kTarget, "capture: {}", outcome.error().message);
                return;
            }
            base::log_info(kTarget, "capture: saved {}", outcome->string());
            // The save may end after the catalogue is gone, which is why it is held weakly.
            auto cat = catalogue.lock();
            if (!cat) return;
            // Only a file inside a library folder is reported, and the first match ends the
            // search, so overlapping folders do not refresh it twice.
            for (const auto& folder : cat->library_folders()) {
                if (core::path_starts_with(*outcome, folder)) {
                    cat->refresh_files({*outcome});
                    return;
                }
            }
        };
        // Without run_save the whole save runs here and holds up the caller.
        if (deps_.run_save) deps_.run_save(std::move(run), std::move(done));
        else done(run());
    }
}

void Capture::capture_tick() {
    // The station comes first because drain measures songs by its bitrate and dispatch copies it
    // into the jobs.
    refresh_station();
    std::vector<CaptureSong> finished;
    drain(finished);
    dispatch(std::move(finished));
}

void Capture::drain_tick() {
    std::vector<CaptureSong> finished;
    drain(finished);
    dispatch(std::move(finished));
}

// Describes what is audible now and leaves station_ alone. If the live title, the stream's tags or
// the playing item is missing the answer is none, not a half-filled sample.
std::optional<PreviewSample> Capture::capture_preview_sample() const {
    if (!player_) return std::nullopt;
    auto engine = player_->engine();
    if (!engine) return std::nullopt;
    auto at = engine->audible_at_clock(player_->output_rate());
    if (!at) return std::nullopt;
    auto live = engine->entry_live_tags(at->first);
    auto tags = engine->entry_tags(at->first);
    auto np = player_->now_playing();
    if (!live || !tags || !np) return std::nullopt;
    return PreviewSample{live->first,
                         live->second,
                         tags->name,
                         capitalise_source(np->source),
                         tags->genre,
                         playback::mime_to_extension(tags->content_type).value_or("mp3")};
}

}  // namespace zyv::services::capture
