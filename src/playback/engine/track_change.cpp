// Opening positions, making them current, flushing, gapless continuation and
// the equal-power crossfade.

#include <algorithm>
#include <cmath>
#include <thread>

#include "base/log.h"
#include "playback/engine/engine_state.h"

namespace zyv::playback {

namespace {
constexpr const char* kTarget = "zyv_playback::engine";

// Turns decibels into a linear factor, limited to 0.01 through 100: 20 dB gives 10, and 60 dB is
// cut to 40 dB and gives 100.
float level_factor(float db) {
    if (db == 0.0f) return 1.0f;
    return float(std::pow(10.0, std::clamp(double(db), -40.0, 40.0) / 20.0));
}
}  // namespace

float replaygain_factor(std::uint8_t mode, float preamp_db, float fallback_db, const ReplayGainInfo& info) {
    if (mode == 0) return 1.0f;
    std::optional<std::pair<float, std::optional<float>>> pair;
    auto track = info.track_gain ? std::optional(std::pair{*info.track_gain, info.track_peak}) : std::nullopt;
    auto album = info.album_gain ? std::optional(std::pair{*info.album_gain, info.album_peak}) : std::nullopt;
    // Album mode prefers the album values and any other mode the track values, each falling back
    // on the other pair. The peak is taken from the same pair as the gain.
    pair = mode == 2 ? (album ? album : track) : (track ? track : album);
    // The preamp is added only to a known gain; an entry without one gets the fallback alone.
    if (!pair) return level_factor(fallback_db);
    float f = level_factor(pair->first + preamp_db);
    // Keeps the loudest sample within full scale. A gain of +6 dB is about 1.995, but a peak of
    // 0.8 allows only 1.25. An absent or zero peak sets no limit.
    if (pair->second && *pair->second > 0 && f >= 1.0f / *pair->second) f = 1.0f / *pair->second;
    return f;
}

float EngineState::gain_of(std::uint64_t entry) const {
    return entry < gains.size()
               ? replaygain_factor(replaygain_mode, replaygain_preamp_db, replaygain_fallback_db, gains[entry])
               : 1.0f;
}

// Walks forward without wrapping and returns the decoder without making it current; callers pass
// the result to install and then store the decoder. The result may lie behind `p`, so its own
// position has to be used.
std::optional<Opened> EngineState::open_at(std::size_t p, bool asked) {
    std::optional<std::string> held;
    bool first = true;
    for (std::size_t q = p; q < order.size(); ++q) {
        const std::uint64_t e = order[q].entry;
        const QueueEntry& entry = entries[e];
        if (std::holds_alternative<PlaceholderEntry>(entry)) continue;
        // Only the first entry really tried counts as asked for; placeholders passed over before
        // it do not use this up.
        const bool asked_for = asked && std::exchange(first, false);
        const bool stream = entry_is_stream(entry);
        if (stream) shared->set_entry_state(e, kStateOpening);
        // The hooks hold a weak pointer, so a stream that outlives the session does not keep the
        // shared state alive.
        std::weak_ptr<EngineShared> weak = shared;
        EntryHooks hooks{
            [weak, e](std::pair<std::string, std::string> t) {
                if (auto s = weak.lock()) s->set_entry_live_tags(e, std::move(t));
            },
            [weak, e](std::uint8_t st) {
                if (auto s = weak.lock()) s->set_entry_state(e, st);
            },
            [weak](std::string text) {
                if (auto s = weak.lock()) s->post_skip_notice(std::move(text));
            },
            [weak, e](std::weak_ptr<streams::DownloadView> h) {
                if (auto s = weak.lock()) s->register_entry_stream(e, std::move(h));
            },
        };
        Span span = hints[e] && hints[e]->span ? *hints[e]->span : Span{};
        auto opened = open_entry(entry, output_rate, span, hooks, shared->interrupt, live_buffer_secs, opener.get());
        if (opened) {
            if (stream) shared->set_entry_state(e, kStateRunning);
            if (opened->header_tags && !(*opened->header_tags == HeaderTags{}))
                shared->set_entry_tags(e, *opened->header_tags);
            Opened o;
            o.decoder = std::move(opened->decoder);
            o.decoder.gain = gain_of(e);
            o.facts = TrackFacts{opened->info, opened->source_rate};
            o.position = q;
            return o;
        }
        std::string label = entry_label(opener.get(), entry);
        if (stream && shared->interrupt->load()) {
            // A waiting command cut the stream's open short: the command
            // decides what plays, so the entries behind are not tried (their
            // opens would be cut short too) and this one is not reported as
            // failed.
            shared->set_entry_state(e, kStateUnknown);
            base::log_info(kTarget, "opening {} ended for a waiting command: {}", label,
                           opened.error().message);
            break;
        }
        if (std::holds_alternative<LocalEntry>(entry)) {
            // Overwritten by each failing local file and posted only when the search ends with
            // nothing opened: of three failures in a row only the third is shown, and none if a
            // later entry plays.
            held = fmt::format("{}: {}", label, opened.error().message);
        } else {
            shared->set_entry_state(e, kStateGone);
            shared->post_stream_refusal(e, opened.error().message);
            if (asked_for && entry_is_live(entry)) {
                // The station asked for is what would sound: it says why
                // it cannot, and nothing else starts in its place. A song
                // of a source is one of what the user queued, so the search
                // goes on to the rest of it.
                base::log_warn(kTarget, "cannot open {}: {}", label, opened.error().message);
                refusal_hold = true;
                shared->playing.store(false);
                return std::nullopt;
            }
        }
        base::log_warn(kTarget, "skipping {}: {}", label, opened.error().message);
    }
    if (held) shared->post_skip_notice(*held);
    return std::nullopt;
}

// Makes an entry current in the books and on the timeline; the caller stores the decoder itself.
// `offset` is the frame of the entry that the first new sound stands for, and `lead_in` delays the
// switch of the displayed entry.
void EngineState::install(std::size_t p, const TrackFacts& facts, std::uint64_t offset, std::uint64_t lead_in) {
    just_started.reset();
    current_position = p;
    current_entry = order[p].entry;
    crossfade_started = false;
    shared->set_entry_facts(current_entry, facts);
    // Frames of a block decoded but not yet in the ring still sound first.
    std::uint64_t unwritten = pending.size() / 2;
    // With lead_in 96000, written_clock 1000000 and 2048 pending samples, the segment starts at
    // 1097024 and at frame 96000 of the entry. Adding the lead-in on both sides keeps the position
    // true, since the entry has already been sounding that long.
    shared->push_segment(TimelineSegment{written_clock + unwritten + lead_in, current_entry, offset + lead_in});
}

void EngineState::push_segment(std::uint64_t frames, double seconds) {
    shared->push_segment(
        TimelineSegment{written_clock + frames, current_entry, round_frames(std::floor(seconds * output_rate))});
}

void EngineState::cancel_crossfade() {
    if (!outgoing) return;
    outgoing.reset();
    shared->crossfade_frames.store(0);
}

// Drops what is decoded but unheard and waits for the output side to acknowledge. Positions that
// depend on the old sound must be read before this call, and segments pushed after it, because the
// written clock is set back to the frames really played.
std::uint64_t EngineState::flush_output() {
    pending.clear();
    pending_written = 0;
    outgoing.reset();
    shared->crossfade_frames.store(0);
    for (auto& s : stages) s->set_rate(stage_rate);
    std::uint64_t want = shared->flush_request.fetch_add(1) + 1;
    // Waits for this request's own number or a later one, for at most 500 steps of 1 ms; without
    // an answer the engine carries on rather than hang.
    for (int i = 0; i < 500 && shared->flush_ack.load() < want; ++i)
        std::this_thread::sleep_for(clock->real_wait(std::chrono::milliseconds(1)));
    written_clock = shared->frames_played.load();
    return written_clock;
}

// Sets the old decoder back to the point being heard, so that it can fade out from there; it had
// run ahead by whatever the ring holds. It consumes `old`, and gives nothing if crossfading is
// off, playback is paused or the decoder is not on the heard entry.
std::optional<Snapshot> EngineState::crossfade_snapshot(std::optional<TrackDecoder> old) {
    if (!(crossfade_secs > 0) || !old || !shared->playing.load()) return std::nullopt;
    auto audible = audible_position();
    if (!audible || *audible != current_position) return std::nullopt;
    auto at = shared->audible_at_clock(output_rate);
    if (!at || at->first != current_entry || !std::isfinite(at->second)) return std::nullopt;
    // Taken before the seek, so the time the seek costs counts as age in perform_jump.
    std::uint64_t clock_now = shared->frames_played.load();
    auto landed = seek_track(*old, at->second);
    if (!landed) return std::nullopt;
    // Frames by which the seek fell short: heard at 10 s and landed at 9.75 s leaves 12000 at
    // 48000 Hz.
    double residual = (at->second - *landed) * output_rate;
    return Snapshot{std::move(*old), clock_now, residual > 0 ? std::uint64_t(residual) : 0, current_entry};
}

// Moves playback to another item, fading out the old one if possible. For other than live entries
// the old sound runs on until the new decoder is open, and only then is the snapshot taken and the
// ring flushed.
void EngineState::perform_jump(PendingJump j, std::optional<double> seek_after) {
    if (j.target >= order.size()) return;
    const std::size_t p = j.target;
    refusal_hold = false;
    resume_pending.reset();
    ab_loop.reset();
    shared->set_ab_bounds(std::nullopt);
    std::optional<TrackDecoder> old = std::move(current_);
    current_.reset();
    std::optional<Snapshot> snap;
    bool snapped = false;
    const std::uint64_t target_entry = order[p].entry;
    if (entry_is_live(entries[target_entry])) {
        // Opening a live entry can take long, so the display switches to it at once. The snapshot
        // has to come first, because it compares the heard position with current_position, which
        // changes just below.
        snap = crossfade_snapshot(std::move(old));
        old.reset();
        snapped = true;
        current_position = p;
        current_entry = target_entry;
        shared->push_segment(TimelineSegment{shared->frames_played.load(), target_entry, 0});
    }
    shared->set_opening_entry(target_entry);
    auto opened = open_at(p, true);
    shared->set_opening_entry(std::nullopt);
    // Nothing was being decoded but the tail of the last entry is still in the ring: let it play
    // out, and the new entry follows on from it.
    const bool keep_ring = !old && !snapped && !outgoing && ring_samples() > 0;
    if (!keep_ring) {
        if (!snapped) snap = crossfade_snapshot(std::move(old));
        old.reset();
        flush_output();
    }
    shared->queue_ended.store(false);
    if (!opened) {
        current_.reset();
        return;
    }
    double landed = 0;
    // A failed seek starts the entry from its beginning.
    if (seek_after) landed = seek_track(opened->decoder, *seek_after).value_or(0.0);
    std::uint64_t lead_in = 0;
    if (snap) {
        std::uint64_t age = written_clock > snap->clock ? written_clock - snap->clock : 0;
        // The old decoder must continue exactly where the flush cut the sound. A residual of 12000
        // and an age of 4800 mean skipping 16800 frames. Beyond a quarter second of age or one
        // second of skipping, the fade is given up.
        std::uint64_t skip = snap->residual + age;
        if (age <= output_rate / 4 && skip <= output_rate) {
            std::uint64_t xf = round_frames(std::floor(std::max(crossfade_secs, 0.0f) * output_rate));
            std::uint64_t len = xf;
            if (snap->decoder.total_frames) {
                std::uint64_t total = *snap->decoder.total_frames;
                std::uint64_t pos = snap->decoder.frames_out;
                // Bounded by half the old entry and by what is left of it: 192000 wanted, 300000
                // in total and 200000 done gives 100000.
                len = std::min({xf, total / 2, total > pos ? total - pos : 0});
            }
            DecoderSlot slot{std::move(snap->decoder), {}, 0, {}, false};
            if (skip > 0) slot_take(slot, output_rate, std::size_t(skip * 2));
            if (len > 0) {
                shared->crossfade_start.store(written_clock);
                shared->crossfade_frames.store(len);
                shared->crossfade_from_previous.store(j.from_previous);
                outgoing = Outgoing{std::move(slot), 0, len, snap->entry};
                // The skipped samples must not reach the mix.
                outgoing->slot.output.clear();
                // The displayed entry changes halfway through the fade.
                lead_in = len / 2;
            }
        }
    }
    install(opened->position, opened->facts, round_frames(landed * output_rate), lead_in);
    // Set after install, which clears it; seek_position reads it.
    just_started = current_entry;
    current_ = std::move(opened->decoder);
}

void EngineState::end_of_entry() {
    // The incoming entry is over before the fade is, so the outgoing one gets about 20 ms more: at
    // 48000 Hz and position 100000 the fade ends at 100960.
    if (outgoing)
        outgoing->fade_length =
            std::min(outgoing->fade_length, outgoing->fade_position + std::max<std::uint64_t>(output_rate / 50, 1));
    if (stop_after) {
        stop_pending = true;
        current_.reset();
        return;
    }
    current_.reset();
    auto next = next_position(current_position);
    if (!next) return;
    // Continues without a flush, and install counts the pending frames, so the next entry starts
    // right behind the last one. Not being asked for, a live stream that fails here is passed
    // over.
    if (auto o = open_at(*next)) {
        install(o->position, o->facts, 0, 0);
        current_ = std::move(o->decoder);
    }
}

// Begins the fade into the next item once the remaining frames no longer exceed the fade length.
// It needs a known total, and is skipped for a loop, a stop after this entry or a repeat of the
// same entry.
void EngineState::maybe_start_crossfade() {
    if (!current_ || !current_->total_frames) return;
    if (crossfade_started || outgoing || stop_after) return;
    if (ab_loop && ab_loop->entry == current_entry) return;
    const std::uint64_t total = *current_->total_frames;
    const std::uint64_t xf = round_frames(std::floor(std::max(crossfade_secs, 0.0f) * output_rate));
    // Short entries fade for at most half their length: 5 s with a 4 s setting gives 2.5 s.
    const std::uint64_t l = std::min(total / 2, xf);
    if (l == 0) return;
    const std::uint64_t pos = current_->frames_out;
    const std::uint64_t remaining = total > pos ? total - pos : 0;
    if (l < remaining) return;
    auto next = next_position(current_position);
    if (!next || order[*next].entry == current_entry) return;
    const std::uint64_t next_entry = order[*next].entry;
    if (!crossfade_albums && album_ids[current_entry] && album_ids[next_entry] &&
        *album_ids[current_entry] == *album_ids[next_entry])
        return;
    // Set before opening, so a failure is not tried again on each pass; the entry then plays to
    // its end. On success install clears it for the new entry.
    crossfade_started = true;
    // The check falls between blocks and may come late: with 192000 wanted but 190500 left, the
    // fade is 190500.
    const std::uint64_t fade = std::min({remaining, total / 2, xf});
    if (fade == 0) return;
    auto o = open_at(*next);
    if (!o) return;
    // Saved now because install overwrites current_entry.
    const std::uint64_t old_entry = current_entry;
    TrackDecoder old = std::move(*current_);
    install(o->position, o->facts, 0, fade / 2);
    shared->crossfade_start.store(written_clock);
    shared->crossfade_frames.store(fade);
    shared->crossfade_from_previous.store(false);
    outgoing = Outgoing{DecoderSlot{std::move(old), {}, 0, {}, false}, 0, fade, old_entry};
    current_ = std::move(o->decoder);
}

// Blends the outgoing entry into the pending block in place. It takes as many samples as the block
// holds, so both entries advance in step, and silence stands in where the old one has run out.
void EngineState::mix_outgoing() {
    if (!outgoing) return;
    Outgoing& o = *outgoing;
    slot_take(o.slot, output_rate, pending.size());
    const std::size_t frames = pending.size() / 2;
    const double len = double(std::max<std::uint64_t>(o.fade_length, 1));
    for (std::size_t k = 0; k < frames; ++k) {
        double t = std::min(1.0, double(o.fade_position + k) / len);
        float angle = float(t) * 1.5707964f;
        // The squares of the two factors add up to 1, which keeps the power even for unrelated
        // signals. Halfway, at 96000 of 192000 frames, both are about 0.707.
        float gn = std::sin(angle), go = std::cos(angle);
        float ol = 2 * k < o.slot.output.size() ? o.slot.output[2 * k] : 0.0f;
        float orr = 2 * k + 1 < o.slot.output.size() ? o.slot.output[2 * k + 1] : 0.0f;
        pending[2 * k] = pending[2 * k] * gn + ol * go;
        pending[2 * k + 1] = pending[2 * k + 1] * gn + orr * go;
    }
    o.fade_position += frames;
    // A fade ending inside a block needs no split, since `t` stops at 1 and the old sound is
    // practically silent from there.
    if (o.fade_position >= o.fade_length) outgoing.reset();
}

}  // namespace zyv::playback
