// Seeking inside an entry, the A-B loop, resuming a live entry and taking over
// a new output.

#include <cmath>
#include <limits>

#include "base/log.h"
#include "playback/engine/engine_state.h"

namespace zyv::playback {

namespace {
constexpr const char* kTarget = "zyv_playback::engine";
}

// Seeks in the entry the listener hears, which may not be the one being decoded, because decoding
// runs ahead into the next entry. In that case the heard entry is opened again and takes over as
// current.
void EngineState::seek_position(double s) {
    std::optional<std::size_t> p;
    // Right after a jump the entry just started is meant, whatever the audible position still
    // reports.
    if (just_started) p = position_of_entry(*just_started);
    if (!p) p = audible_position();
    if (!p || *p >= order.size()) return;
    std::optional<Opened> fresh;
    std::optional<double> landed;
    if (*p != current_position || !current_) {
        current_.reset();
        fresh = open_at(*p);
        if (fresh) landed = seek_track(fresh->decoder, s);
    } else {
        landed = seek_track(*current_, s);
    }
    // Runs after the opening and the decoder seek, so the old sound goes on meanwhile, and before
    // the segment is pushed, because the flush resets the written clock that segments count from.
    flush_output();
    if (fresh) {
        install(fresh->position, fresh->facts, 0, 0);
        current_ = std::move(fresh->decoder);
        shared->queue_ended.store(false);
    }
    if (!landed) return;
    push_segment(0, *landed);
    // The loop survives only a landing inside it, both ends included. At 48000 Hz with a at 96000
    // and b at 240000, landing at 3 s keeps it and landing at 6 s drops it.
    bool keep = ab_loop && ab_loop->entry == current_entry && double(ab_loop->a) / output_rate <= *landed &&
                *landed <= double(ab_loop->b) / output_rate;
    if (!keep) {
        ab_loop.reset();
        shared->set_ab_bounds(std::nullopt);
    }
}

void EngineState::set_ab_loop(bool on, double a, double b) {
    ab_loop.reset();
    if (on && b - a >= 0.25) {
        seek_position(std::max(a, 0.0));
        ab_loop.reset();
        if (current_) {
            // A is where the seek really landed, not where it was asked to, so the length is
            // checked again in frames. At 48000 Hz with b at 10 s, pb is 480000; a landing at
            // 470000 leaves 10000 frames, under the 12000 needed, and no loop is set.
            std::uint64_t pa = current_->frames_out;
            std::uint64_t pb = round_frames(std::floor(b * output_rate));
            if (pb >= pa + std::uint64_t(std::floor(output_rate * 0.25))) ab_loop = AbLoop{current_entry, pa, pb};
        }
    }
    if (ab_loop)
        shared->set_ab_bounds(std::pair{double(ab_loop->a) / output_rate, double(ab_loop->b) / output_rate});
    else
        shared->set_ab_bounds(std::nullopt);
}

// Works on the block just decoded into `pending`, before it is written. It turns back at B, or at
// the end of the entry if that comes first, and sets goes_on so the entry is not treated as
// finished.
void EngineState::apply_ab_loop(bool& goes_on) {
    if (!ab_loop || ab_loop->entry != current_entry || !current_) return;
    const std::uint64_t pos = current_->frames_out;
    if (goes_on && pos < ab_loop->b) return;
    // Samples past B, two per frame. With B at 480000 and the decoder at 480300, 600 samples go; a
    // block of 2048 keeps 1448, so the segment for A starts 724 frames ahead.
    std::uint64_t beyond = pos > ab_loop->b ? 2 * (pos - ab_loop->b) : 0;
    pending.resize(beyond >= pending.size() ? 0 : pending.size() - std::size_t(beyond));
    auto landed = seek_track(*current_, double(ab_loop->a) / output_rate);
    if (!landed) return;
    push_segment(pending.size() / 2, *landed);
    goes_on = true;
}

// Reconnects a live entry that a long pause let go. The caller must make sure resume_pending holds
// a value, as it is read unchecked. The flags are set before opening because open_at may set them
// the other way when it refuses.
void EngineState::resume_live() {
    const std::uint64_t pending_pos = *resume_pending;
    resume_pending.reset();
    shared->playing.store(true);
    shared->queue_ended.store(false);
    auto audible = audible_position();
    if (!audible || *audible >= order.size()) return;
    refusal_hold = false;
    if (auto o = open_at(*audible, true)) {
        // The saved position belongs to the entry that was paused; if a later one opened instead,
        // it starts at 0.
        install(o->position, o->facts, o->position == *audible ? pending_pos : 0, 0);
        current_ = std::move(o->decoder);
    }
}

void EngineState::replace_output(std::shared_ptr<AudioOutput> fresh) {
    // A station's tape rewinds by what the lost device never played.
    std::optional<double> behind;
    if (current_ && current_->tape) {
        auto audible = audible_position();
        if (audible && *audible == current_position) {
            current_->tape->set_unheard_secs(unheard_secs());
            behind = current_->tape->status().behind_secs;
        }
    }
    base::log_info(kTarget, "output stream replaced under the running session");
    output = std::move(fresh);
    if (behind) {
        live_seek(*behind);
        return;
    }
    // Entries that are not live seek back to the second being heard, which decodes again what the
    // old output held. Live ones without a tape, or a position that is unknown, just get a flush.
    auto at = shared->audible_at_clock(output_rate);
    if (current_ && at && std::isfinite(at->second)) {
        auto a = audible_position();
        if (a && *a < order.size() && entry_is_live(entries[order[*a].entry])) flush_output();
        else seek_position(at->second);
        return;
    }
    flush_output();
}

}  // namespace zyv::playback

namespace zyv::playback {

// Seconds decoded but not yet heard: the ring plus the unwritten rest of the block, as interleaved
// stereo. 90000 and 6000 samples make 48000 frames, or 1 s at 48000 Hz. A zero rate counts as 1 to
// avoid dividing by zero.
double EngineState::unheard_secs() const {
    double rate = output_rate == 0 ? 1.0 : double(output_rate);
    return double(ring_samples() + (pending.size() - pending_written)) / 2.0 / rate;
}

// Publishes the tape's state for other threads and watches for long pauses. Without a tape it
// clears what was published, but only if something is still there.
void EngineState::tape_housekeeping() {
    if (!current_ || !current_->tape) {
        paused_since.reset();
        if (shared->tape_entry.load() >= 0 || !shared->tape_title_marks().empty() ||
            !shared->tape_reconnect_marks().empty())
            shared->clear_tape_status();
        return;
    }
    const auto now = clock->now();
    if (!shared->playing.load()) {
        if (!paused_since) {
            paused_since = now;
        } else if (now - *paused_since >= std::chrono::seconds(1800)) {
            // The timer restarts even if the entry cannot be let go below, so the next try comes
            // after another full half hour.
            base::log_info(kTarget, "station paused for {}s, letting the connection go", 1800);
            paused_since.reset();
            auto audible = audible_position();
            if (audible && *audible == current_position && entry_is_live(entries[current_entry])) {
                std::uint64_t pos = 0;
                // Read before the flush, which moves the playback clock; resume_live later hands
                // this position to install.
                if (auto at = shared->audible_at_clock(output_rate); at && at->first == current_entry)
                    pos = round_frames(at->second * output_rate);
                current_.reset();
                flush_output();
                resume_pending = pos;
                return;
            }
        }
    } else {
        paused_since.reset();
    }
    DecoderTape& tape = *current_->tape;
    tape.set_unheard_secs(unheard_secs());
    TapeStatus st = tape.status();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    shared->tape_behind_secs.store(st.behind_secs);
    shared->tape_window_secs.store(st.window_secs);
    shared->tape_cap_secs.store(st.cap_secs);
    shared->tape_byte_rate.store(st.byte_rate);
    // NaN marks an absent value, since a plain atomic number has no empty state.
    shared->tape_title_elapsed_secs.store(st.title_elapsed_secs.value_or(nan));
    shared->tape_title_length_secs.store(st.title_length_secs.value_or(nan));
    shared->tape_entry.store(std::int64_t(current_entry));
    const std::uint64_t identity = tape.tags_identity();
    const bool changed = !last_tags_identity || *last_tags_identity != identity;
    // The figures above are stored on each pass, but tags and mark lists go out at most once per
    // 16 ms unless the tape's tags changed.
    if (changed || now - last_tags_publish >= std::chrono::milliseconds(16)) {
        if (auto tags = tape.segment_tags()) shared->set_entry_live_tags(current_entry, *tags);
        shared->publish_tape_marks(tape.title_marks(), tape.reconnect_marks(), changed);
        last_tags_publish = now;
        last_tags_identity = identity;
    }
    if (tape.pause_outlasted()) {
        base::log_info(kTarget, "the pause outlasted the buffer, re-syncing at the back of it");
        live_seek(st.window_secs);
    }
}

// Moves within the tape by opening a second decoder on a reader placed `s` seconds behind. The
// running decoder is replaced only after that succeeds, so a failure leaves playback as it was.
void EngineState::live_seek(double s) {
    if (!current_ || !current_->tape) return;
    auto audible = audible_position();
    if (!audible || *audible != current_position) return;
    std::shared_ptr<DecoderTape> tape = current_->tape;
    auto source = tape->reader_behind(s);
    // Starts as a failure only because the result needs a value; both branches below overwrite it.
    base::Result<OpenedTrack> opened = base::fail("");
    if (source) {
        std::optional<std::string> hint = current_->format_hint;
        opened = open_decoder(std::move(*source), hint, current_->label, current_->source_text, output_rate,
                              std::nullopt, Span{}, std::nullopt, clock->now(), true, tape);
    } else {
        opened = base::fail(source.error());
    }
    if (!opened) {
        if (source) tape->reader_behind_failed();
        base::log_warn(kTarget, "live seek to {:.1f}s behind failed: {}", s, opened.error().message);
        return;
    }
    opened->decoder.gain = gain_of(current_entry);
    // The entry's own clock carries on across the move, so the position shown does not jump; it
    // has to be read before the flush.
    std::uint64_t offset = 0;
    if (auto at = shared->audible_at_clock(output_rate); at && at->first == current_entry)
        offset = round_frames(at->second * output_rate);
    flush_output();
    install(current_position, TrackFacts{opened->info, opened->source_rate}, offset, 0);
    current_ = std::move(opened->decoder);
}

}  // namespace zyv::playback
