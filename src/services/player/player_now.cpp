// What is audible now, the transport snapshot and the output's status.

#include <cmath>
#include <tuple>

#include "core/store/live_settings.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/text_util.h"
#include "playback/engine/engine.h"
#include "services/player/player_internal.h"

namespace zyv::services {

// Resolves through entry_index, the entry's row in the player's item list, and not through its id
// or place in the queue. Without a row there is no key.
std::optional<ItemKey> Player::item_of_entry(const playback::QueueItem& entry) const {
    if (const ItemRow* row = item_row(entry.entry_index)) return row->key;
    return std::nullopt;
}

std::optional<std::pair<ItemKey, std::optional<TrackId>>> Player::entry_item(
    const playback::QueueItem& entry) const {
    if (const ItemRow* row = item_row(entry.entry_index)) return std::pair{row->key, row->track_id};
    return std::nullopt;
}

bool Player::entry_queued(const playback::QueueItem& item) const {
    // The engine keeps the mark of inserted entries; the start entries' marks
    // are kept here, by their keys (their positions at the start).
    if (link_ && item.id < link_->start_marks.size()) return link_->start_marks[item.id] != 0;
    return item.live;
}

std::optional<std::size_t> Player::audible_entry_position(const std::vector<playback::QueueItem>& entries) const {
    auto a = audible();
    if (!a) return std::nullopt;
    // The answer is a place in the list passed in, not an entry_index: after a reorder, the entry
    // with index 7 may stand at place 2.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].entry_index == a->first) return i;
    return std::nullopt;
}

// Puts the audible index and position together with the item's row and the engine's facts. It uses
// link_ without a check once audible() has answered, so audible() must give a value only while the
// engine link exists. A missing row counts as nothing playing.
std::optional<NowPlaying> Player::now_playing() const {
    auto a = audible();
    if (!a) return std::nullopt;
    const ItemRow* row = item_row(a->first);
    if (!row) return std::nullopt;
    NowPlaying np;
    np.item = row->key;
    np.item_index = a->first;
    np.position = a->second;
    // The duration stays unset when the engine does not know it, so unknown is not mistaken for
    // zero.
    if (auto f = link_->shared->entry_facts(a->first); f && f->info.duration_known) np.duration = f->info.duration;
    np.source_kind = source_kind_of(row->key.source);
    np.live = row->live;
    if (row->live) {
        // The noted title belongs to one entry; after a switch it must not be shown for the next
        // station.
        const bool ours = live_title_ && live_title_->index == a->first;
        if (ours) np.title_started_at = live_title_->position;
        auto t = link_->shared->entry_timing(a->first);
        if (t) {
            // The stream's own timing replaces the noted start: at position 125 with 20 seconds
            // elapsed, the title began at 105.
            if (t->title_elapsed_secs) np.title_started_at = np.position - *t->title_elapsed_secs;
            np.live_timing = LiveTiming{t->title_elapsed_secs, t->title_length_secs, t->behind_secs,
                                        t->window_secs,        t->cap_secs,          float(t->byte_rate)};
        }
        // A listener can be behind the broadcast, so the change is reported only once playback has
        // reached the place where the title begins.
        np.title_changed = ours && live_title_->changed && np.position >= live_title_->position;
    }
    np.entry_state = link_->shared->entry_state(a->first);
    return np;
}

std::pair<std::uint8_t, std::uint8_t> Player::span_progress_level() const {
    // The pair {2, 0} stands for no span; with one, the first number is 0 or 1.
    if (!link_) return {2, 0};
    auto s = link_->shared->span_progress();
    if (!s) return {2, 0};
    // NaN or infinity counts as 0, because converting such a value to an integer is undefined.
    const float f = std::clamp(std::isfinite(s->second) ? s->second : 0.0f, 0.0f, 1.0f);
    // The fraction is cut to 64 steps: 0.5 gives 32, 0.51 still gives 32, and 1 gives 64.
    return {std::uint8_t(s->first ? 1 : 0), std::uint8_t(std::min(255.0f, f * 64.0f))};
}

TransportSnapshot Player::transport_snapshot() const {
    TransportSnapshot t;
    auto np = now_playing();
    if (np) {
        t.duration = np->duration;
        t.item = np->item;
    }
    t.playing = is_playing();
    t.engine_running = link_ != nullptr;
    t.queue_ended = queue_ended();
    t.loop_mode = loop_mode();
    t.shuffle = settings_.session.shuffle;
    t.similar_usable = similar_shuffle_active();
    t.continuation = std::uint8_t(settings_.session.continuation);
    t.crossfade_secs = settings_.crossfade_secs;
    t.stop_after = stop_after_;
    t.ab_loop_state = ab_loop_state();
    if (sleep_deadline_) {
        auto left = *sleep_deadline_ - std::chrono::steady_clock::now();
        // Whole seconds, rounded down: 59.9 left shows as 59. Once the deadline has passed the
        // field stays unset.
        if (left > std::chrono::nanoseconds(0))
            t.sleep_remaining = std::uint64_t(std::chrono::duration_cast<std::chrono::seconds>(left).count());
    }
    t.muted = settings_.session.muted;
    t.volume = settings_.session.volume;
    t.notice = notice_;
    std::tie(t.span, t.span_level) = span_progress_level();
    t.tags_revision = link_ ? link_->shared->engine_tags_revision() : 0;
    // 255 stands for no entry, as in now_playing_state; the engine's entry replaces it below when
    // one is already being opened.
    t.entry_state = np ? np->entry_state : 255;
    // Nothing sounds yet while the first entry opens: a station being
    // connected to says so, not that a track is being opened.
    if (!np && link_)
        if (auto opening = link_->shared->engine_entry_index())
            t.entry_state = link_->shared->entry_state(*opening);
    // Set only when the engine's item differs from the audible one, for example when it has moved
    // on to B while A is still heard, or when nothing is heard yet.
    if (auto key = playing_item_key(); key && (!np || !same_item(*key, np->item))) t.opening = std::move(key);
    t.output = output_status();
    return t;
}

std::optional<ItemKey> Player::playing_item_key() const {
    if (!link_) return std::nullopt;
    // The entry the engine is on comes first; the pending next item is looked at only when that
    // gives no row.
    if (auto current = link_->shared->engine_entry_index())
        if (const ItemRow* row = item_row(*current)) return row->key;
    if (pending_next_) {
        auto np = now_playing();
        auto expected = link_->shared->entry_index_of(np ? std::optional(np->item_index) : std::nullopt);
        // The pending item holds only while the queue still leads to the entry it was stored for.
        // If the queue has changed since, the answer is no item.
        if (expected == pending_next_->expected) return pending_next_->item;
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> Player::now_playing_live_tags() const {
    auto a = audible();
    if (!a) return std::nullopt;
    return link_->shared->entry_live_tags(a->first);
}

std::optional<AudibleStreamTags> Player::stream_tags() const {
    auto a = audible();
    if (!a) return std::nullopt;
    auto header = link_->shared->entry_tags(a->first);
    auto live = link_->shared->entry_live_tags(a->first);
    // Either kind of tag is enough: a stream may send its station header without titles, or titles
    // without a header. The missing fields keep their defaults.
    if (!header && !live) return std::nullopt;
    AudibleStreamTags out;
    if (live) std::tie(out.artist, out.title) = *live;
    if (header) {
        out.station = header->name;
        out.homepage = header->url;
    }
    return out;
}

std::optional<PlayerTrack> Player::apply_live_tags(std::optional<PlayerTrack> track) const {
    auto np = now_playing();
    if (!np || !np->live) return track;
    auto tags = now_playing_live_tags();
    if (!tags) return track;
    PlayerTrack t = track.value_or(PlayerTrack{});
    // For a live stream the track's own title moves to the album field. This must happen before
    // the title is overwritten by the one being broadcast.
    t.album = t.title;
    t.artist = tags->first;
    t.title = tags->second;
    return t;
}

std::optional<PlayerTrack> Player::now_playing_track() const {
    auto np = now_playing();
    if (!np) return std::nullopt;
    std::optional<PlayerTrack> track;
    // Without a catalog, or without an entry in it, a live stream still gets a track, built by
    // apply_live_tags from the broadcast tags alone.
    if (env_.catalog) track = env_.catalog->catalog_read_track(np->item);
    return apply_live_tags(std::move(track));
}

std::vector<playback::TitleMark> Player::live_title_history() const {
    auto np = now_playing();
    if (!np || !np->live_timing) return {};
    return link_->shared->tape_title_marks();
}

std::optional<double> Player::live_title_elapsed() const {
    auto np = now_playing();
    if (!np || !np->title_started_at) return std::nullopt;
    // Going back to before the title's start would give a negative time; it is held at 0.
    return std::max(0.0, np->position - *np->title_started_at);
}

std::uint8_t Player::now_playing_state() const {
    auto np = now_playing();
    return np ? np->entry_state : 255;
}

std::optional<float> Player::station_buffer_size() const {
    auto np = now_playing();
    if (!np || !np->live_timing) return std::nullopt;
    return np->live_timing->station_buffer_size;
}

void Player::stream_refused_notice() {
    if (!link_) return;
    // Comes before the early return for no new notice, so an earlier refusal is cleared even when
    // the engine has nothing to report.
    if (refusal_) {
        // Opened after all (a retry from the queue): nothing to tell any more.
        auto np = now_playing();
        if (np && same_item(np->item, refusal_->item) &&
            np->entry_state == playback::kStateRunning) {
            refusal_.reset();
            notify();
        }
    }
    auto taken = link_->shared->take_notice();
    if (!taken) return;
    // A notice without an entry, or with one whose row is gone, cannot name a station and gets the
    // general text.
    const ItemRow* row = taken->stream_entry ? item_row(*taken->stream_entry) : nullptr;
    if (!row) {
        notice_ = i18n::tr("player-stream-refused", {{"reason", i18n::reason_text(taken->text)}});
        notify();
        return;
    }
    std::string name;
    if (env_.catalog)
        if (auto track = env_.catalog->catalog_read_track(row->key))
            name = std::string(i18n::text::trim(track->title));
    // A title that is missing or blank falls back to the item's path, so the message still names
    // something.
    if (name.empty()) name = row->key.path;
    // The item is kept with the refusal so that a later call can recognise the same station once
    // it plays.
    refusal_ = StreamRefusal{row->key, name, taken->text};
    notice_ = i18n::tr("player-stream-unreachable",
                       {{"name", name}, {"reason", i18n::reason_text(taken->text)}});
    notify();
    // Sent last, so that a listener already finds the refusal and the notice in place.
    Q_EMIT stream_refused();
}

// ---- output -------------------------------------------------------------------

std::optional<std::uint32_t> Player::audible_source_rate() const {
    auto a = audible();
    if (!a) return std::nullopt;
    auto f = link_->shared->entry_facts(a->first);
    // A rate of 0 means unknown, and callers then see no rate at all.
    if (!f || f->source_rate == 0) return std::nullopt;
    return f->source_rate;
}

bool Player::follow_source_rate() {
    // The device follows the track's rate only in exclusive mode and only while the user has not
    // fixed a rate.
    if (!link_ || !link_->output->exclusive || settings_.output.rate) return false;
    auto source = audible_source_rate();
    if (!source || *source == link_->rate) return false;
    // A rate the device did not take is not tried again; otherwise each call would restart the
    // engine for the same track.
    if (std::find(tried_rates_.begin(), tried_rates_.end(), *source) != tried_rates_.end()) return false;
    rate_follow_ = *source;
    if (!restart_engine()) return false;
    // With a source at 96000, a link that comes back at 48000 puts 96000 on the list, and the next
    // call returns false.
    if (!link_ || link_->rate != *source) tried_rates_.push_back(*source);
    return true;
}

std::optional<OutputStatus> Player::output_status() const {
    if (!link_) return std::nullopt;
    const auto& o = *link_->output;
    OutputStatus s{o.device_name, o.sample_format, o.fallback_reason, link_->rate, o.channels, o.exclusive,
                   audible_source_rate(), std::nullopt};
    if (auto a = audible()) {
        const ItemRow* row = item_row(a->first);
        const auto& rg = settings_.replay_gain;
        const float factor = playback::replaygain_factor(std::uint8_t(rg.mode), rg.preamp_db, rg.fallback_db,
                                                         row ? row->gains : playback::ReplayGainInfo{});
        // A factor of 1 changes nothing and is not shown; 0 has no logarithm. A factor of 0.5
        // shows as about -6 dB.
        if (factor != 1.0f && factor > 0) s.levelling_db = 20.0f * std::log10(factor);
    }
    return s;
}

std::string format_signed_db(float db) {
    // The sign is taken before rounding and the digits from the absolute value, so levels of zero
    // or more carry a plus.
    const bool minus = db < 0;
    return std::string(minus ? "-" : "+") + i18n::format_decimal(1, std::abs(double(db)));
}

// Builds the fallback reason, the levelling and the rate in that order. The long form gives each
// its own line; the short form joins levelling and rate into one line with commas.
std::vector<std::string> output_status_text(const OutputStatus& status, bool long_form, bool show_native_rate) {
    std::vector<std::string> lines;
    if (status.fallback_reason)
        lines.push_back(i18n::tr("output-fell-back-to-shared",
                                 {{"why", i18n::reason_text(*status.fallback_reason)}}));
    std::vector<std::string> pieces;
    if (status.levelling_db)
        pieces.push_back(i18n::tr(long_form ? "output-replaygain-levelling" : "output-replaygain-short",
                                  {{"db", format_signed_db(*status.levelling_db)}}));
    if (status.source_rate) {
        const i18n::MessageArgs rate{{"rate", std::int64_t(*status.source_rate)}};
        if (*status.source_rate == status.rate) {
            // A rate that matches the output is mentioned only on request, while a resampled one
            // is always reported.
            if (show_native_rate)
                pieces.push_back(i18n::tr(long_form ? "output-rate-native" : "output-rate-native-short", rate));
        } else {
            pieces.push_back(i18n::tr(long_form ? "output-rate-resampled" : "output-rate-resampled-short", rate));
        }
    }
    if (long_form) {
        lines.insert(lines.end(), pieces.begin(), pieces.end());
    } else if (!pieces.empty()) {
        std::string joined;
        for (const auto& p : pieces) joined += (joined.empty() ? "" : ", ") + p;
        lines.push_back(joined);
    }
    return lines;
}

namespace {
// Tells whether the value changed, so that setters can skip the save and the engine restart for a
// repeated choice. Field and value must have the same type, as both decide T.
template <class T>
bool store_output(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

void Player::set_output_device(std::optional<std::string> device) {
    // Shared and exclusive output each remember a device of their own, and the current mode
    // decides which one is set.
    auto& field = settings_.output.exclusive ? settings_.output.exclusive_device : settings_.output.device;
    if (!store_output(field, device)) return;
    const bool exclusive = settings_.output.exclusive;
    save_at_once([&](core::Settings& s) { (exclusive ? s.output.exclusive_device : s.output.device) = device; });
    // Another device may accept rates the previous one did not, so following the source rate
    // starts afresh.
    tried_rates_.clear();
    restart_engine();
    notify();
}

void Player::set_output_format(std::optional<std::string> format) {
    if (!store_output(settings_.output.format, format)) return;
    save_at_once([&](core::Settings& s) { s.output.format = format; });
    restart_engine();
    notify();
}

void Player::set_period_ms(std::optional<double> period) {
    if (!store_output(settings_.output.period_ms, period)) return;
    save_at_once([&](core::Settings& s) { s.output.period_ms = period; });
    restart_engine();
    notify();
}

void Player::set_exclusive(bool on) {
    if (!store_output(settings_.output.exclusive, on)) return;
    save_at_once([&](core::Settings& s) { s.output.exclusive = on; });
    // Rates noted under the previous mode say nothing about the new one, so each may be tried
    // again.
    tried_rates_.clear();
    restart_engine();
    notify();
}

void Player::set_output_rate(std::optional<std::uint32_t> rate) {
    if (!store_output(settings_.output.rate, rate)) return;
    save_at_once([&](core::Settings& s) { s.output.rate = rate; });
    tried_rates_.clear();
    // The followed rate is dropped as well, so neither a fixed rate nor a return to automatic
    // starts from the rate of an earlier track.
    rate_follow_.reset();
    restart_engine();
    notify();
}

}  // namespace zyv::services
