/*
 * Holds the state that playback threads share: per-entry rows, the published queue, the timeline
 * of segments, tape marks and a one-slot notice. Writers change a section under its own lock, and
 * those that signal a change raise a revision counter or flag after letting the lock go, so a
 * poller that sees the new number finds data at least that new. Readers get copies, never
 * references into a section. Per-entry rows are indexed by entry number and must first be made by
 * add_entry_rows; writes to a row that does not exist are dropped, and reads of it give none or
 * the unknown state.
 */
#include "playback/engine_shared.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zyv::playback {

EngineShared::EngineShared(std::size_t entries) { add_entry_rows(entries); }

std::shared_ptr<EngineShared> engine_shared_new(std::size_t entries) { return std::make_shared<EngineShared>(entries); }

// Grows the four per-entry sections by the same count, one lock at a time. Existing rows keep
// their index and content, so entry numbers stay valid.
void EngineShared::add_entry_rows(std::size_t count) {
    {
        std::lock_guard l(facts_mutex_);
        facts_.resize(facts_.size() + count);
    }
    {
        std::lock_guard l(live_tags_mutex_);
        live_tags_.resize(live_tags_.size() + count);
    }
    {
        std::lock_guard l(header_tags_mutex_);
        header_tags_.resize(header_tags_.size() + count);
    }
    std::lock_guard l(states_mutex_);
    // States have no optional around them, so new rows need an explicit unknown value; the other
    // sections grow with empty optionals.
    states_.resize(states_.size() + count, kStateUnknown);
}

// Maps a clock value to an entry and the seconds into it. With a segment of start 48000 and offset
// 24000, clock 96000 at rate 48000 gives 72000 frames, or 1.5 seconds.
std::optional<std::pair<std::uint64_t, double>> EngineShared::timeline_position(std::uint64_t clock,
                                                                                std::uint32_t rate) const {
    std::lock_guard l(timeline_mutex_);
    // Searches from the newest segment back, so the one pushed last wins among those already
    // started.
    for (auto it = timeline_.rbegin(); it != timeline_.rend(); ++it) {
        // Skipping later starts also keeps the unsigned subtraction below from wrapping.
        if (it->start > clock) continue;
        double frames = double(clock - it->start + it->offset);
        double secs = rate == 0 ? std::numeric_limits<double>::infinity() : frames / double(rate);
        return std::pair{it->entry, secs};
    }
    return std::nullopt;
}

// The new segment may start in the future, so the one now sounding must survive the pruning. With
// the clock at 500 and starts 0, 400 and 900, the latest reached start is 400: the segment at 0
// goes, the other two stay.
void EngineShared::push_segment(TimelineSegment segment) {
    std::lock_guard l(timeline_mutex_);
    timeline_.push_back(segment);
    std::uint64_t now = frames_played.load();
    std::optional<std::uint64_t> h;
    for (const auto& s : timeline_)
        if (s.start <= now && (!h || s.start > *h)) h = s.start;
    // No segment has started yet, so all of them are still to come and none is dropped.
    if (!h) return;
    std::erase_if(timeline_, [&](const TimelineSegment& s) { return s.start < *h; });
}

std::vector<TimelineSegment> EngineShared::timeline() const {
    std::lock_guard l(timeline_mutex_);
    return timeline_;
}

// The segment pushed last, which may not be audible yet; audible_at_clock tells what is heard now.
std::optional<std::uint64_t> EngineShared::newest_segment_entry() const {
    std::lock_guard l(timeline_mutex_);
    if (timeline_.empty()) return std::nullopt;
    return timeline_.back().entry;
}

void EngineShared::publish_queue(std::vector<QueueItem> items, std::size_t current,
                                 std::size_t entries) {
    {
        std::lock_guard l(queue_mutex_);
        queue_ = std::move(items);
        queue_current_ = current;
        queue_entries_ = entries;
    }
    // Raised even when the new queue equals the old one.
    queue_revision.fetch_add(1);
}

std::pair<std::vector<QueueItem>, std::size_t> EngineShared::queue_snapshot() const {
    std::lock_guard l(queue_mutex_);
    return {queue_, queue_current_};
}

std::optional<EngineShared::PublishedQueue> EngineShared::published_queue() const {
    std::lock_guard l(queue_mutex_);
    // The count stays empty until the first publish_queue, which tells an unpublished queue from
    // one published with no items.
    if (!queue_entries_) return std::nullopt;
    return PublishedQueue{queue_, queue_current_, *queue_entries_};
}

std::optional<std::size_t> EngineShared::published_entries() const {
    std::lock_guard l(queue_mutex_);
    return queue_entries_;
}

namespace {

// The place of `entry` in the published queue; the current place when it is
// none or not there.
template <class Queue>
std::size_t place_of(const Queue& queue, std::size_t current, std::optional<std::uint64_t> entry) {
    // The first match wins if several items carry the same entry index.
    if (entry)
        for (std::size_t i = 0; i < queue.size(); ++i)
            if (queue[i].entry_index == *entry) return i;
    return current;
}

}  // namespace

std::optional<std::pair<std::size_t, std::size_t>> EngineShared::queue_position(
    std::optional<std::uint64_t> entry) const {
    std::lock_guard l(queue_mutex_);
    if (queue_.empty()) return std::nullopt;
    const std::size_t pos = place_of(queue_, queue_current_, entry);
    // With four items and position 1, two come after. The test keeps the unsigned subtraction from
    // wrapping when the current place lies past the end.
    std::size_t after = pos + 1 < queue_.size() ? queue_.size() - pos - 1 : 0;
    return std::pair{pos, after};
}

bool EngineShared::queue_ends_live() const {
    std::lock_guard l(queue_mutex_);
    return !queue_.empty() && queue_.back().live;
}

std::optional<std::uint64_t> EngineShared::item_id_of(std::optional<std::uint64_t> entry) const {
    std::lock_guard l(queue_mutex_);
    const std::size_t pos = place_of(queue_, queue_current_, entry);
    // Covers both an empty queue and a current place beyond the last item.
    if (pos >= queue_.size()) return std::nullopt;
    return queue_[pos].id;
}

std::optional<HeaderTags> EngineShared::entry_tags(std::uint64_t entry) const {
    std::lock_guard l(header_tags_mutex_);
    return entry < header_tags_.size() ? header_tags_[entry] : std::nullopt;
}

std::optional<std::pair<std::string, std::string>> EngineShared::entry_live_tags(std::uint64_t entry) const {
    std::lock_guard l(live_tags_mutex_);
    return entry < live_tags_.size() ? live_tags_[entry] : std::nullopt;
}

std::uint8_t EngineShared::entry_state(std::uint64_t entry) const {
    std::lock_guard l(states_mutex_);
    return entry < states_.size() ? states_[entry] : kStateUnknown;
}

std::optional<TrackFacts> EngineShared::entry_facts(std::uint64_t entry) const {
    std::lock_guard l(facts_mutex_);
    return entry < facts_.size() ? facts_[entry] : std::nullopt;
}

// Passing none clears the row. Unlike the tag and state setters, this leaves tags_revision alone.
void EngineShared::set_entry_facts(std::uint64_t entry, std::optional<TrackFacts> facts) {
    std::lock_guard l(facts_mutex_);
    if (entry < facts_.size()) facts_[entry] = std::move(facts);
}

// The tape scalars describe one entry at a time, so any entry other than the one in tape_entry
// gets none.
std::optional<EntryTiming> EngineShared::entry_timing(std::uint64_t entry) const {
    if (tape_entry.load() != std::int64_t(entry)) return std::nullopt;
    EntryTiming t;
    double e = tape_title_elapsed_secs.load(), len = tape_title_length_secs.load();
    // NaN in the atomics stands for an unknown time and becomes an empty optional here.
    if (!std::isnan(e)) t.title_elapsed_secs = e;
    if (!std::isnan(len)) t.title_length_secs = len;
    t.behind_secs = tape_behind_secs.load();
    t.window_secs = tape_window_secs.load();
    t.cap_secs = tape_cap_secs.load();
    t.byte_rate = tape_byte_rate.load();
    return t;
}

std::vector<TitleMark> EngineShared::tape_title_marks() const {
    std::lock_guard l(titles_mutex_);
    return titles_;
}

std::vector<ReconnectMark> EngineShared::tape_reconnect_marks() const {
    std::lock_guard l(reconnects_mutex_);
    return reconnects_;
}

// With start 1000 and length 400, clock 1100 gives 0.25, while 999 and 1400 give none: the end is
// exclusive, so the fraction stays below one before rounding. Length 0 means no crossfade and
// keeps the division valid.
std::optional<std::pair<bool, float>> EngineShared::span_progress() const {
    std::uint64_t len = crossfade_frames.load();
    std::uint64_t start = crossfade_start.load();
    std::uint64_t now = frames_played.load();
    if (len == 0 || now < start || now - start >= len) return std::nullopt;
    return std::pair{crossfade_from_previous.load(), float(now - start) / float(len)};
}

std::optional<std::pair<double, double>> EngineShared::ab_loop_bounds() const {
    std::uint64_t bits = ab_start_bits.load();
    // All ones is a NaN bit pattern, so no ordinary start time can be mistaken for the none
    // marker.
    if (bits == ~0ull) return std::nullopt;
    return std::pair{std::bit_cast<double>(bits), ab_end_secs.load()};
}

void EngineShared::set_ab_bounds(std::optional<std::pair<double, double>> bounds) {
    if (!bounds) {
        ab_start_bits.store(~0ull);
        return;
    }
    // The end goes in before the start, because the start bits are what make a section visible: a
    // reader that sees one appear finds its end already stored.
    ab_end_secs.store(bounds->second);
    ab_start_bits.store(std::bit_cast<std::uint64_t>(bounds->first));
}

std::optional<std::uint64_t> EngineShared::engine_entry_index() const {
    std::int64_t e = opening_entry.load();
    if (e < 0) return std::nullopt;
    return std::uint64_t(e);
}

void EngineShared::set_opening_entry(std::optional<std::uint64_t> entry) {
    std::int64_t v = entry ? std::int64_t(*entry) : -1;
    // The exchange returns the value it replaced, so storing the same entry again does not raise
    // the revision.
    if (opening_entry.exchange(v) != v) tags_revision.fetch_add(1);
}

// Each notice is handed out once. The flag lets a poll with nothing pending return without the
// lock. A post landing between the flag and the lock is taken here already; the flag it then
// raises leads the next call to an empty slot and none.
std::optional<SkipNotice> EngineShared::take_notice() {
    if (!skip_notice_pending.exchange(false)) return std::nullopt;
    std::lock_guard l(notice_mutex_);
    return std::exchange(notice_, std::nullopt);
}

// Draws from the same slot as take_notice, so the stream entry is dropped with the notice and a
// later take_notice will not see it.
std::optional<std::string> EngineShared::take_skip_notice() {
    auto notice = take_notice();
    if (!notice) return std::nullopt;
    return std::move(notice->text);
}

// There is a single slot: a newer post replaces a notice not yet taken. The text must be in place
// before the flag is raised, or a taker could clear the flag and find nothing.
void EngineShared::post_skip_notice(std::string text) {
    {
        std::lock_guard l(notice_mutex_);
        notice_ = SkipNotice{std::move(text), std::nullopt};
    }
    skip_notice_pending.store(true);
}

void EngineShared::post_stream_refusal(std::uint64_t entry, std::string text) {
    {
        std::lock_guard l(notice_mutex_);
        notice_ = SkipNotice{std::move(text), entry};
    }
    skip_notice_pending.store(true);
}

void EngineShared::set_entry_state(std::uint64_t entry, std::uint8_t state) {
    {
        std::lock_guard l(states_mutex_);
        // Returning here also skips the revision, so repeating a state does not make pollers
        // refresh.
        if (entry >= states_.size() || states_[entry] == state) return;
        states_[entry] = state;
    }
    tags_revision.fetch_add(1);
}

void EngineShared::set_entry_tags(std::uint64_t entry, HeaderTags tags) {
    {
        std::lock_guard l(header_tags_mutex_);
        if (entry >= header_tags_.size() || header_tags_[entry] == tags) return;
        header_tags_[entry] = std::move(tags);
    }
    tags_revision.fetch_add(1);
}

void EngineShared::set_entry_live_tags(std::uint64_t entry, std::pair<std::string, std::string> tags) {
    {
        std::lock_guard l(live_tags_mutex_);
        if (entry >= live_tags_.size() || live_tags_[entry] == tags) return;
        live_tags_[entry] = std::move(tags);
    }
    tags_revision.fetch_add(1);
}

void EngineShared::register_entry_stream(std::uint64_t entry, std::weak_ptr<streams::DownloadView> handle) {
    std::lock_guard l(streams_mutex_);
    // Ended downloads are swept out on each registration, which keeps the list from growing with
    // every stream opened.
    std::erase_if(streams_, [](const auto& p) { return p.second.expired(); });
    for (auto& p : streams_)
        if (p.first == entry) {
            // One handle per entry: a reopened stream replaces its earlier one, so entry_download
            // cannot find a stale pair first.
            p.second = std::move(handle);
            return;
        }
    streams_.emplace_back(entry, std::move(handle));
}

std::shared_ptr<streams::DownloadView> EngineShared::entry_download(std::uint64_t entry) const {
    std::lock_guard l(streams_mutex_);
    for (const auto& p : streams_)
        if (p.first == entry) return p.second.lock();
    return nullptr;
}

void EngineShared::publish_tape_marks(std::vector<TitleMark> titles, std::vector<ReconnectMark> reconnects,
                                      bool changed) {
    {
        std::lock_guard l(titles_mutex_);
        titles_ = std::move(titles);
    }
    {
        std::lock_guard l(reconnects_mutex_);
        reconnects_ = std::move(reconnects);
    }
    // Both lists are stored either way; the caller decides whether the difference is worth a
    // refresh.
    if (changed) tags_revision.fetch_add(1);
}

void EngineShared::clear_tape_status() {
    // Withdrawn first, so entry_timing gives none from here on; the other tape scalars keep their
    // last values.
    tape_entry.store(-1);
    bool had = false;
    {
        std::lock_guard l(titles_mutex_);
        had = !titles_.empty();
        titles_.clear();
    }
    {
        std::lock_guard l(reconnects_mutex_);
        had = had || !reconnects_.empty();
        reconnects_.clear();
    }
    // Clearing a tape that had no marks leaves the revision as it was, so repeated calls cost
    // pollers nothing.
    if (had) tags_revision.fetch_add(1);
}

}  // namespace zyv::playback
