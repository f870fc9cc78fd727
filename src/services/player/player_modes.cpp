// Playback modes: each lives in the player's settings copy, reaches the engine
// as a command and is saved at once or by the debounced save.

#include "base/log.h"
#include "core/store/live_settings.h"
#include "library/store/library_db.h"
#include "services/acoustic/acoustic_model.h"
#include "services/capture/capture_service.h"
#include "services/player/player_internal.h"
#include "services/player/player_jobs.h"
#include "services/player/similar.h"

namespace zyv::services {

namespace {

/// Tracks a continuation is asked for at a time.
constexpr std::size_t kContinuationBatch = 20;
// Shortest section in seconds, shared by set_ab_loop and mark_ab_point so that both refuse the
// same lengths.
constexpr double kAbMinimum = 0.25;

const char* continuation_log_name(std::uint8_t mode) {
    switch (mode) {
        case 0: return "Off";
        case 1: return "Continue";
        default: return "Weighted";
    }
}
}  // namespace

// Gives 0 for off, 1 for random and 2 for similar. Similar drops to 1 while similar_available()
// says no, so the answer can change without any setting changing. Background replies compare it
// with the code they started with for that reason.
std::uint8_t Player::shuffle_code() const {
    if (!settings_.session.shuffle) return 0;
    return settings_.session.shuffle_mode == core::ShuffleMode::similar && similar_available() ? 2 : 1;
}

void Player::set_volume(float volume) {
    // An infinity is out of range like any other value and clamps; only NaN,
    // which has no side, falls to silence.
    volume = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 2.0f);
    settings_.session.volume = volume;
    // Setting a volume also lifts the mute. The engine gets the real level here, so a mute flag
    // left standing would contradict what is heard.
    settings_.session.muted = false;
    send_engine_command(playback::cmd::SetVolume{volume});
    debounced_save();
    notify();
}

void Player::toggle_mute() {
    auto& s = settings_.session;
    s.muted = !s.muted;
    // Muting sends 0 but leaves the stored volume alone: at 0.8 the engine gets 0, and the next
    // toggle sends 0.8 again.
    send_engine_command(playback::cmd::SetVolume{s.muted ? 0.0f : s.volume});
    save_at_once([muted = s.muted](core::Settings& st) { st.session.muted = muted; });
    notify();
}

void Player::set_shuffle(bool on) {
    if (settings_.session.shuffle == on) return;
    settings_.session.shuffle = on;
    send_engine_command(playback::cmd::SetShuffle{on});
    save_at_once([on](core::Settings& s) { s.session.shuffle = on; });
    notify();
}

void Player::toggle_shuffle() {
    const bool on = !settings_.session.shuffle;
    // Has to be set before apply_shuffle_mode runs, which reads this flag to decide on a refill.
    settings_.session.shuffle = on;
    save_at_once([on](core::Settings& s) { s.session.shuffle = on; });
    if (on) apply_shuffle_mode();
    else send_engine_command(playback::cmd::SetShuffle{false});
    notify();
}

void Player::set_shuffle_mode(core::ShuffleMode mode) {
    if (settings_.session.shuffle_mode == mode) return;
    settings_.session.shuffle_mode = mode;
    save_at_once([mode](core::Settings& s) { s.session.shuffle_mode = mode; });
    // With shuffle off the mode is only stored; the engine hears nothing until shuffle is turned
    // on.
    if (settings_.session.shuffle) apply_shuffle_mode();
    notify();
}

void Player::apply_shuffle_mode() {
    // Similar order without the means to compute it falls back to the engine's own shuffle.
    if (settings_.session.shuffle_mode == core::ShuffleMode::random || !similar_available()) {
        send_engine_command(playback::cmd::SetShuffle{true});
        return;
    }
    // No shuffle command is sent on this path. The order arrives later as a ReorderUpcoming
    // command, once the background job has answered.
    request_similar_rerank(1, std::nullopt, false);
    // Asks for fresh continuation tracks right away, without waiting for the queue to run low,
    // since earlier ones were picked under another order.
    if (settings_.session.continuation != core::ContinuationMode::off && settings_.session.shuffle && play_requested() &&
        !stop_after_)
        continue_queue(true);
}

bool Player::similar_shuffle_active() const {
    return settings_.session.shuffle_mode == core::ShuffleMode::similar && similar_available();
}

std::uint8_t Player::loop_mode() const { return loop_code(settings_.session.loop_mode); }

void Player::cycle_loop_mode() {
    // Steps off, all, one and back to off, in codes 0, 1, 2, 0. The text form is what gets stored,
    // and loop_code turns it back into the number.
    const std::uint8_t next = loop_mode() == 1 ? 2 : loop_mode() == 2 ? 0 : 1;
    const std::string text = next == 1 ? "all" : next == 2 ? "one" : "off";
    settings_.session.loop_mode = text;
    send_engine_command(playback::cmd::SetLoopMode{next});
    save_at_once([&](core::Settings& s) { s.session.loop_mode = text; });
    // Views drawing the mode hear of it only from here while nothing plays.
    notify();
}

void Player::set_crossfade(float seconds) {
    // NaN is replaced first because clamp would let it through, and NaN never equals the stored
    // value, so the check below could not stop it. Infinity becomes 12.
    seconds = std::clamp(std::isnan(seconds) ? 0.0f : seconds, 0.0f, 12.0f);
    if (settings_.crossfade_secs == seconds) return;
    settings_.crossfade_secs = seconds;
    // Remembers the last length above zero for toggle_crossfade: with 6 s set, switching off and
    // on again returns to 6 s. A zero is not remembered, or there would be nothing to return to.
    if (seconds > 0) settings_.crossfade_restore_secs = seconds;
    // The command carries length and album flag together, so each setter sends the other's current
    // value along with its own.
    send_engine_command(playback::cmd::SetCrossfade{seconds, settings_.crossfade_albums});
    debounced_save();
    notify();
}

void Player::toggle_crossfade() {
    float target = 0;
    if (settings_.crossfade_secs <= 0)
        target = settings_.crossfade_restore_secs > 0 ? settings_.crossfade_restore_secs : 4.0f;
    set_crossfade(target);
}

void Player::set_crossfade_albums(bool on) {
    if (settings_.crossfade_albums == on) return;
    settings_.crossfade_albums = on;
    send_engine_command(playback::cmd::SetCrossfade{settings_.crossfade_secs, on});
    save_at_once([on](core::Settings& s) { s.crossfade_albums = on; });
    notify();
}

void Player::set_live_buffer(std::uint32_t seconds) {
    // Clamped before the comparison, so a request beyond the limit does nothing when the limit is
    // already set.
    seconds = core::clamp_live_buffer_secs(seconds);
    if (settings_.live_buffer_secs == seconds) return;
    settings_.live_buffer_secs = seconds;
    send_engine_command(playback::cmd::SetLiveBuffer{seconds});
    capture::shared_live_buffer_secs().store(seconds);  // what the stream tape reads
    debounced_save();
    notify();
}

void Player::set_step_ms(float ms) {
    // A step of 0.2 becomes 1 and NaN becomes 25. The value is kept and saved here without a
    // command to the engine.
    ms = clamp_step_ms(ms);
    if (settings_.step_ms == ms) return;
    settings_.step_ms = ms;
    debounced_save();
    notify();
}

void Player::set_step_preview_ms(float ms) {
    ms = clamp_preview_ms(ms);
    if (settings_.step_preview_ms == ms) return;
    settings_.step_preview_ms = ms;
    debounced_save();
    notify();
}

void Player::set_replaygain_mode(core::GainModeSetting mode) {
    auto& rg = settings_.replay_gain;
    if (rg.mode == mode) return;
    rg.mode = mode;
    // The engine takes preamp, fallback and mode as one command, so a change of one resends all
    // three.
    send_engine_command(playback::cmd::SetReplayGain{rg.preamp_db, rg.fallback_db, std::uint8_t(mode)});
    save_at_once([mode](core::Settings& s) { s.replay_gain.mode = mode; });
    // Only the mode is also passed to the core's live setting; preamp and fallback changes go to
    // the engine and the save alone.
    core::set_live_replaygain_mode(mode);
    notify();
}

void Player::set_replaygain_preamp(float db) {
    auto& rg = settings_.replay_gain;
    if (rg.preamp_db == db) return;
    rg.preamp_db = db;
    send_engine_command(playback::cmd::SetReplayGain{rg.preamp_db, rg.fallback_db, std::uint8_t(rg.mode)});
    debounced_save();
    notify();
}

void Player::set_replaygain_fallback(float db) {
    auto& rg = settings_.replay_gain;
    if (rg.fallback_db == db) return;
    rg.fallback_db = db;
    send_engine_command(playback::cmd::SetReplayGain{rg.preamp_db, rg.fallback_db, std::uint8_t(rg.mode)});
    debounced_save();
    notify();
}

void Player::set_replaygain_auto(bool on) {
    if (settings_.replay_gain.auto_ == on) return;
    settings_.replay_gain.auto_ = on;
    save_at_once([on](core::Settings& s) { s.replay_gain.auto_ = on; });
    notify();
}

void Player::set_replaygain_save(core::ReplayGainSave target) {
    if (settings_.replay_gain.save == target) return;
    settings_.replay_gain.save = target;
    save_at_once([target](core::Settings& s) { s.replay_gain.save = target; });
    notify();
}

void Player::set_continuation(core::ContinuationMode mode) {
    if (settings_.session.continuation == mode) return;
    settings_.session.continuation = mode;
    // Off is not remembered, so toggle_continuation has a real mode to go back to.
    if (mode != core::ContinuationMode::off) remembered_continuation_ = mode;
    // Lets the new mode ask for tracks even if the queue has not changed since the previous mode
    // asked.
    filled_once_ = false;
    save_at_once([mode](core::Settings& s) { s.session.continuation = mode; });
    notify();
}

void Player::toggle_continuation() {
    set_continuation(settings_.session.continuation != core::ContinuationMode::off ? core::ContinuationMode::off
                                                                                : remembered_continuation_);
}

bool Player::queue_nearly_done() const {
    // A looping queue starts over instead of running out, so it never counts as nearly done.
    if (!link_ || loop_mode() != 0) return false;
    // Asked on every tick: a position lookup, not a copy of the queue.
    auto a = audible();
    auto position = link_->shared->queue_position(a ? std::optional(a->first) : std::nullopt);
    return position && position->second < 3;
}

bool Player::behind_a_station() const {
    // A station never runs out; when it fails, the user asked for that
    // station, not for whatever the library would put behind it.
    return link_ && link_->shared->queue_ends_live();
}

void Player::continue_queue(bool force) {
    // A queue with a continuation of its own (a radio) goes on by it alone.
    if (continuation_) {
        // Force asks for a refill from the library, which a queue with its own continuation does
        // not take, so a forced call does nothing here.
        if (!force) extend_by_continuation();
        return;
    }
    const auto mode = settings_.session.continuation;
    if (mode == core::ContinuationMode::off || fill_in_progress_ || !play_requested() || stop_after_) return;
    if (behind_a_station()) return;
    // Read before the job starts. If the queue changes while the job runs, the stored revision no
    // longer matches and a later call may ask again.
    const std::uint64_t revision = link_->shared->engine_queue_revision();
    std::optional<TrackId> seed;
    auto a = audible();
    auto track_of = [&](std::uint64_t index) -> std::optional<TrackId> {
        const ItemRow* row = item_row(index);
        return row ? row->track_id : std::nullopt;
    };
    if (force) {
        if (a) seed = track_of(a->first);
    } else {
        // One request per queue revision. Without this a library with nothing more to offer would
        // be queried again on each call while the queue stays short.
        if (filled_once_ && fill_revision_ == revision) return;
        if (!queue_nearly_done()) return;
        if (a) seed = track_of(a->first);
    }
    playback::ContinuationRequest request;
    request.seed = seed;
    if (origin_) request.source = origin_->origin_tracks();
    request.queued = queue_track_ids();
    request.model = active_acoustic_model().id();
    request.count = 25;
    const std::uint8_t m = std::uint8_t(mode);
    const std::uint8_t code = shuffle_code();
    // Set before the job starts; a further call returns early until the reply clears it, so two
    // fills cannot overlap.
    fill_in_progress_ = true;
    filled_once_ = true;
    fill_revision_ = revision;
    run_job(
        "zyv-continuation",
        [path = library_path(), m, code, request] { return continuation_job(path, m, code, request); },
        [m, code, force](Player& p, std::optional<std::vector<TrackId>> ids) {
            // Cleared first, because the continue_queue call at the end of this reply would
            // otherwise return at once.
            p.fill_in_progress_ = false;
            // A library that could not be opened is treated like an empty list: nothing is added.
            p.continuation_refill(m, code, force, ids.value_or(std::vector<TrackId>{}));
            // A forced fill does not use up the one request for this revision. The flag falls only
            // after continuation_refill, which drops the ids when it is not set.
            if (force) p.filled_once_ = false;
            // Similar order came into force while the job ran, so the refill above rejected these
            // ids by their code. Ask once more; that run carries code 2 and cannot end up here
            // again.
            if (code != 2 && p.shuffle_code() == 2) p.continue_queue(true);
        });
}

void Player::play_with_continuation(std::vector<ItemKey> items,
                                    std::shared_ptr<QueueContinuation> continuation) {
    // An empty list leaves the running queue and its continuation as they are.
    if (items.empty()) return;
    start_engine(std::move(items), 0, false, {}, true, 0.0);
    continuation_ = std::move(continuation);
}

void Player::set_queue_continuation(std::shared_ptr<QueueContinuation> continuation) {
    continuation_ = std::move(continuation);
    // A newly attached continuation may be asked at once, even if the queue revision has not moved
    // since the last fill.
    filled_once_ = false;
}

void Player::extend_by_continuation() {
    if (fill_in_progress_ || !play_requested() || stop_after_) return;
    const std::uint64_t revision = link_->shared->engine_queue_revision();
    // Asked again only once the queue moved since the last answer.
    if (filled_once_ && fill_revision_ == revision) return;
    if (!queue_nearly_done()) return;
    // The same flag as in continue_queue, so a library fill and a continuation fill exclude each
    // other.
    fill_in_progress_ = true;
    filled_once_ = true;
    fill_revision_ = revision;
    run_job(
        "zyv-radio",
        [path = library_path(), continuation = continuation_, known = queue_track_ids()] {
            // The connection is opened inside the job and belongs to it alone. If that fails, the
            // empty list ends quietly in continuation_extended.
            auto conn = library::open_library_connection(path);
            if (!conn) return std::vector<TrackId>{};
            return continuation->more(*conn, known, kContinuationBatch);
        },
        [continuation = continuation_](Player& p, std::vector<TrackId> ids) {
            // Cleared even when the ids are dropped below; otherwise no later fill could start.
            p.fill_in_progress_ = false;
            // Ids from a continuation that has since been replaced are dropped. The captured
            // pointer keeps the old object alive, so a new one cannot have the same address.
            if (p.continuation_ == continuation) p.continuation_extended(std::move(ids));
        });
}

void Player::continuation_extended(std::vector<TrackId> ids) {
    if (!link_ || ids.empty()) return;
    auto* conn = library_connection();
    if (!conn) return;
    std::vector<LocationItem> wanted;
    // The two tags stay 0 because nothing is matched back to the input; only the order counts.
    for (TrackId id : ids) wanted.push_back(LocationItem{0, 0, id});
    std::vector<ItemKey> items;
    for (auto& located : resolve_item_locations(wanted, *conn))
        items.push_back(std::move(located.item));
    if (items.empty()) return;
    send_engine_command(add_command(items, std::nullopt, false, false, std::nullopt));
    notify();
}

void Player::continuation_refill(std::uint8_t mode, std::uint8_t code, bool force, std::vector<TrackId> ids) {
    // The job took time, so each condition is checked again. Switching the mode away and back also
    // drops the ids, because set_continuation clears filled_once_.
    if (mode != std::uint8_t(settings_.session.continuation) || code != shuffle_code() || !filled_once_ ||
        !play_requested() || stop_after_)
        return;
    // The user may have added tracks during the job; an unforced fill is then no longer needed.
    if (!force && !queue_nearly_done()) return;
    if (behind_a_station()) return;
    if (ids.empty()) {
        base::log_info(kPlayerTarget, "continuation: {} had nothing left", continuation_log_name(mode));
        return;
    }
    auto* conn = library_connection();
    if (!conn) return;
    std::vector<LocationItem> wanted;
    for (TrackId id : ids) wanted.push_back(LocationItem{0, 0, id});
    std::vector<ItemKey> items;
    for (auto& located : resolve_item_locations(wanted, *conn)) items.push_back(std::move(located.item));
    if (items.empty()) return;
    // Random shuffle mixes the new items here, walking from the end and swapping each place with a
    // randomly chosen one: with 4 items i runs 4, 3, 2. Code 2 skips this, since the similar order
    // is requested below.
    if (settings_.session.shuffle && code != 2)
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random_below(i)]);
    send_engine_command(add_command(items, std::nullopt, false, false, std::nullopt));
    notify();
    if (code == 2) request_similar_rerank(1, std::nullopt, false);
}

void Player::request_similar_rerank(std::uint64_t weight, std::optional<std::uint64_t> seed, bool skipped) {
    SimilarOrderRequest request{library_path(), std::nullopt, active_acoustic_model().id(), {}, weight};
    if (link_) {
        // The request is filled completely before the job starts, so the job works on copies and
        // not on the live queue. Without an engine it keeps an empty pool and no seed.
        auto [entries, current] = link_->shared->queue_snapshot();
        // The seed entry's track, else the audible one's.
        for (const auto& e : entries)
            if (seed && e.id == *seed)
                if (const ItemRow* row = item_row(e.entry_index)) request.seed = row->track_id;
        if (!request.seed)
            if (auto a = audible())
                if (const ItemRow* row = item_row(a->first)) request.seed = row->track_id;
        // The pool pairs an entry's queue id with its track. Entries without a library track are
        // left out, as they have nothing to compare by.
        for (const auto& e : upcoming())
            if (const ItemRow* row = item_row(e.entry_index); row && row->track_id)
                request.pool.emplace_back(e.id, *row->track_id);
    }
    run_job(
        "zyv-similar-order", [request] { return order_by_similarity(request); },
        [skipped](Player& p, std::optional<std::vector<std::uint64_t>> keys) {
            // An order is applied only if similar shuffle is still in force when it arrives.
            if (p.shuffle_code() == 2 && keys) {
                // After a skip, the mark tells whether the item change came first. At 0 it has
                // not, so 4 is stored and on_audible_item_change lets one change pass, going from
                // 4 to 2. At 1 it already has, so 2 is stored and the next change reranks.
                if (skipped) p.skip_mark_ = p.skip_mark_ == 0 ? 4 : 2;
                p.send_engine_command(playback::cmd::ReorderUpcoming{std::move(*keys)});
                p.notify();
                return;
            }
            if (!skipped) return;
            const std::uint8_t was = p.skip_mark_;
            // The skip produced no usable order, so the mark returns to normal. If the item
            // changed in the meantime, the rerank held back for that change is requested now.
            p.skip_mark_ = 2;
            if (was == 1 && p.shuffle_code() == 2) p.request_similar_rerank(1, std::nullopt, false);
        });
}

// Starts a new similar order when another item becomes audible, unless skip_mark_ holds it back.
// At 0 or 1 the change is only recorded as 1 for the reply of a skip's rerank; above 2 it is
// swallowed and the mark drops by 2; at exactly 2 the rerank goes ahead.
void Player::on_audible_item_change() {
    auto a = audible();
    if (!a) return;
    const auto before = last_audible_index_;
    // Updated before the comparison and before any early return, so a change that is held back
    // still counts as seen.
    last_audible_index_ = a->first;
    if (before && *before == a->first) return;
    if (skip_mark_ <= 1) {
        skip_mark_ = 1;
        return;
    }
    if (skip_mark_ > 2) {
        skip_mark_ -= 2;
        return;
    }
    // Needs a previous item, so the first one to become audible does not trigger a rerank.
    if (settings_.session.shuffle && settings_.session.shuffle_mode == core::ShuffleMode::similar && before &&
        similar_available())
        request_similar_rerank(1, std::nullopt, false);
}

void Player::toggle_stop_after() {
    // Kept in memory and sent to the engine, but not saved with the settings.
    stop_after_ = !stop_after_;
    send_engine_command(playback::cmd::SetStopAfter{stop_after_});
    notify();
}

void Player::set_sleep_timer(std::optional<std::chrono::nanoseconds> duration) {
    if (duration) {
        // A deadline past what the clock can hold is as good as none.
        const auto now = std::chrono::steady_clock::now();
        // Comparing with the remaining room avoids adding first, since now plus a huge duration
        // would overflow the clock's counter.
        const auto room = std::chrono::steady_clock::time_point::max() - now;
        sleep_deadline_ = *duration >= room ? std::chrono::steady_clock::time_point::max() : now + *duration;
    } else {
        sleep_deadline_.reset();
    }
    wake_tick();
    notify();
}

base::Result<> Player::set_ab_loop(double a, double b) {
    if (!now_playing()) return base::fail("nothing is playing");
    // NaN has to be refused explicitly: it is neither below 0 nor closer than the minimum, so the
    // other checks would let it pass.
    if (!std::isfinite(a) || !std::isfinite(b) || a < 0 || b < 0)
        return base::fail("a section's positions are seconds into the track: 0 or more");
    // Exactly 0.25 is accepted: 10 and 10.25 make a section, 10 and 10.2 do not.
    if (std::abs(a - b) < kAbMinimum)
        return base::fail(fmt::format("a section needs two positions in seconds at least {} apart", kAbMinimum));
    if (ab_marker_) ab_marker_->asked = true;
    // The positions may come in either order; 30 and 12 become a section from 12 to 30.
    send_engine_command(playback::cmd::SetAbLoop{true, std::min(a, b), std::max(a, b)});
    notify();
    return {};
}

void Player::mark_ab_point() {
    auto np = now_playing();
    if (!np) return;
    const double x = np->position;
    // The state is derived, not stored, so a mark left on another item reads as Off and the next
    // press replaces it.
    auto state = ab_loop_state();
    switch (state.kind) {
        case AbLoopState::Kind::Off:
            ab_marker_ = AbMarker{np->item, x};
            break;
        case AbLoopState::Kind::ArmedAt:
            // With a mark at 40, a press at 52 starts the section from 40 to 52. A press at 40.1,
            // or anywhere before the mark, removes it instead.
            if (x - state.a >= kAbMinimum) {
                ab_marker_->asked = true;
                send_engine_command(playback::cmd::SetAbLoop{true, state.a, x});
            } else {
                ab_marker_.reset();
            }
            break;
        case AbLoopState::Kind::Running:
            ab_marker_.reset();
            send_engine_command(playback::cmd::SetAbLoop{false, 0, 0});
            break;
    }
    notify();
}

void Player::clear_ab_loop() {
    ab_marker_.reset();
    send_engine_command(playback::cmd::SetAbLoop{false, 0, 0});
    notify();
}

AbLoopState Player::ab_loop_state() const {
    // A section running in the engine wins over a mark that is still kept here.
    if (link_)
        if (auto s = link_->shared->ab_section()) return AbLoopState{AbLoopState::Kind::Running, s->first, s->second};
    if (ab_marker_) {
        auto np = now_playing();
        // The mark counts only while its own item is audible. It is not erased by a change of
        // item, so it shows again if that item returns.
        if (np && same_item(np->item, ab_marker_->item)) return AbLoopState{AbLoopState::Kind::ArmedAt, ab_marker_->a, 0};
    }
    return AbLoopState{};
}

}  // namespace zyv::services
