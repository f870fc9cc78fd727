#pragma once
// The one object through which the decode thread publishes what it does. The
// player polls it on the UI thread; the output thread reads the volume, playing
// flag and preview allowance and writes the audible clock and flush ack.
// Lock-free scalars are atomics; every section has its own lock, and no
// operation holds two section locks at once.

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playback/queue_entry.h"

namespace zyv::playback {

namespace streams {
class DownloadView;
}

/// Frames into `entry` (at the output rate) audible at clock `start`.
/// A skip notice as the player takes it: the text, and the entry of the
/// stream that could not be opened when a stream's refusal posted it.
struct SkipNotice {
    std::string text;
    std::optional<std::uint64_t> stream_entry;
};

struct TimelineSegment {
    std::uint64_t start = 0;
    std::uint64_t entry = 0;
    std::uint64_t offset = 0;
};

/// Per-entry facts once opened.
struct TrackFacts {
    TrackInfo info;
    std::uint32_t source_rate = 0;
};

/// One published queue item.
struct QueueItem {
    std::optional<std::uint64_t> album_identity;
    QueueEntry entry;
    std::uint64_t id = 0;
    std::uint64_t entry_index = 0;
    bool live = false;
};

struct TitleMark {
    std::string artist, title;
    double behind_secs = 0;
};
struct ReconnectMark {
    double behind_secs = 0;
    double from_playhead_secs = 0;
};

/// The timing of a live entry's tape.
struct EntryTiming {
    std::optional<double> title_elapsed_secs, title_length_secs;
    double behind_secs = 0, window_secs = 0, cap_secs = 0, byte_rate = 0;
};

inline constexpr std::uint8_t kStateUnknown = 255, kStateOpening = 0, kStateRunning = 1, kStateReconnecting = 2,
                              kStateGone = 3;

class EngineShared {
public:
    explicit EngineShared(std::size_t entries);

    // ---- lock-free scalars ------------------------------------------------
    /// Raised by the player before an urgent command; openers hold a clone.
    std::shared_ptr<std::atomic<bool>> interrupt = std::make_shared<std::atomic<bool>>(false);
    std::atomic<std::uint64_t> preview_frames{0};
    std::atomic<std::uint64_t> flush_request{0};
    std::atomic<std::uint64_t> flush_ack{0};
    std::atomic<std::uint64_t> crossfade_start{0};
    std::atomic<std::uint64_t> crossfade_frames{0};
    std::atomic<bool> crossfade_from_previous{false};
    std::atomic<std::uint64_t> ab_start_bits{~0ull};  // f64 bits; all ones = none
    std::atomic<double> ab_end_secs{0};
    /// The tap position (in samples) after which frames are missing because
    /// the tap was full; 0 while none ever were. Only the output stores it,
    /// after the samples before it are in the tap.
    std::atomic<std::uint64_t> tap_gap{0};
    /// The audible clock: frames handed to the device; only the output adds.
    std::atomic<std::uint64_t> frames_played{0};
    std::atomic<std::uint64_t> queue_revision{0};
    std::atomic<std::uint64_t> tags_revision{0};
    std::atomic<std::int64_t> tape_entry{-1};
    std::atomic<double> tape_behind_secs{0}, tape_window_secs{0}, tape_cap_secs{0}, tape_byte_rate{0};
    std::atomic<double> tape_title_elapsed_secs{std::numeric_limits<double>::quiet_NaN()};
    std::atomic<double> tape_title_length_secs{std::numeric_limits<double>::quiet_NaN()};
    std::atomic<std::int64_t> opening_entry{-1};
    std::atomic<float> volume{1.0f};
    std::atomic<bool> playing{true};
    std::atomic<bool> queue_ended{false};
    std::atomic<bool> device_lost{false};
    std::atomic<bool> skip_notice_pending{false};
    /// Set while the decode thread has nothing to play.
    std::atomic<bool> idle{false};
    /// The entry the latest Next or Previous carried out went to (-1 when it
    /// went nowhere), then that step's number.
    std::atomic<std::int64_t> step_entry{-1};
    std::atomic<std::uint64_t> step_read{0};

    // ---- player side ------------------------------------------------------
    void set_interrupt() { interrupt->store(true); }
    std::optional<std::pair<std::uint64_t, double>> timeline_position(std::uint64_t clock, std::uint32_t rate) const;
    std::optional<std::pair<std::uint64_t, double>> audible_at_clock(std::uint32_t rate) const {
        return timeline_position(frames_played.load(), rate);
    }
    std::pair<std::vector<QueueItem>, std::size_t> queue_snapshot() const;
    struct PublishedQueue {
        std::vector<QueueItem> items;
        std::size_t current = 0;
        /// How many entries the engine had read in by then: every insertion
        /// counted, whatever became of its entries.
        std::size_t entries = 0;
    };
    /// The queue as last published, read as one; none before the first
    /// publication.
    std::optional<PublishedQueue> published_queue() const;
    /// Its `entries` alone.
    std::optional<std::size_t> published_entries() const;
    /// (position, items after it); none for an empty queue.
    std::optional<std::pair<std::size_t, std::size_t>> queue_position(std::optional<std::uint64_t> entry) const;
    std::optional<std::uint64_t> item_id_of(std::optional<std::uint64_t> entry) const;
    /// The queue's last entry is a live stream (a station).
    bool queue_ends_live() const;
    std::optional<HeaderTags> entry_tags(std::uint64_t entry) const;
    std::optional<std::pair<std::string, std::string>> entry_live_tags(std::uint64_t entry) const;
    std::uint8_t entry_state(std::uint64_t entry) const;
    std::optional<TrackFacts> entry_facts(std::uint64_t entry) const;
    std::optional<EntryTiming> entry_timing(std::uint64_t entry) const;
    std::vector<TitleMark> tape_title_marks() const;
    std::vector<ReconnectMark> tape_reconnect_marks() const;
    /// (from previous, fraction elapsed) of a running crossfade at the audible clock.
    std::optional<std::pair<bool, float>> span_progress() const;
    std::optional<std::pair<double, double>> ab_loop_bounds() const;
    std::uint64_t engine_queue_revision() const { return queue_revision.load(); }
    std::uint64_t engine_tags_revision() const { return tags_revision.load(); }
    std::optional<std::uint64_t> engine_entry_index() const;
    std::optional<std::string> take_skip_notice();
    std::optional<SkipNotice> take_notice();
    /// The entry of the newest timeline segment.
    std::optional<std::uint64_t> newest_segment_entry() const;
    /// The download under a remote entry while it runs, else null.
    std::shared_ptr<streams::DownloadView> entry_download(std::uint64_t entry) const;

    // The player's names for some of the above.
    std::optional<std::string> take_refused_reason() { return take_skip_notice(); }
    std::optional<std::pair<double, double>> ab_section() const { return ab_loop_bounds(); }
    std::optional<std::uint64_t> newest_segment_item() const { return newest_segment_entry(); }
    /// The play-order id of the item holding `entry`, or of the current item.
    std::optional<std::uint64_t> entry_index_of(std::optional<std::uint64_t> entry) const { return item_id_of(entry); }

    // ---- engine side ------------------------------------------------------
    void set_entry_state(std::uint64_t entry, std::uint8_t state);
    void set_entry_tags(std::uint64_t entry, HeaderTags tags);
    void set_entry_live_tags(std::uint64_t entry, std::pair<std::string, std::string> tags);
    void post_skip_notice(std::string text);
    /// The notice of a stream entry that could not be opened.
    void post_stream_refusal(std::uint64_t entry, std::string text);
    void register_entry_stream(std::uint64_t entry, std::weak_ptr<streams::DownloadView> handle);
    void publish_tape_marks(std::vector<TitleMark> titles, std::vector<ReconnectMark> reconnects, bool changed);
    void clear_tape_status();
    void set_ab_bounds(std::optional<std::pair<double, double>> bounds);
    void set_opening_entry(std::optional<std::uint64_t> entry);
    void set_entry_facts(std::uint64_t entry, std::optional<TrackFacts> facts);
    /// Appends a segment and drops those no longer audible.
    void push_segment(TimelineSegment segment);
    std::vector<TimelineSegment> timeline() const;
    /// `entries`: how many entries the engine has read in so far.
    void publish_queue(std::vector<QueueItem> items, std::size_t current, std::size_t entries);
    /// One row in every per-entry section.
    void add_entry_rows(std::size_t count);

private:
    mutable std::mutex timeline_mutex_;
    std::vector<TimelineSegment> timeline_;
    mutable std::mutex facts_mutex_;
    std::vector<std::optional<TrackFacts>> facts_;
    mutable std::mutex live_tags_mutex_;
    std::vector<std::optional<std::pair<std::string, std::string>>> live_tags_;
    mutable std::mutex header_tags_mutex_;
    std::vector<std::optional<HeaderTags>> header_tags_;
    mutable std::mutex states_mutex_;
    std::vector<std::uint8_t> states_;
    mutable std::mutex queue_mutex_;
    std::vector<QueueItem> queue_;
    std::size_t queue_current_ = 0;
    std::optional<std::size_t> queue_entries_;
    mutable std::mutex titles_mutex_;
    std::vector<TitleMark> titles_;
    mutable std::mutex reconnects_mutex_;
    std::vector<ReconnectMark> reconnects_;
    mutable std::mutex notice_mutex_;
    std::optional<SkipNotice> notice_;
    mutable std::mutex streams_mutex_;
    std::vector<std::pair<std::uint64_t, std::weak_ptr<streams::DownloadView>>> streams_;
};

std::shared_ptr<EngineShared> engine_shared_new(std::size_t entries);

}  // namespace zyv::playback
