/*
 * Runs the decode loop: each turn reads the waiting commands, then carries out one jump or seek,
 * reopens after a queue edit, or feeds the output. Handlers for seeks and steps only record a
 * request in `jump` or `seek`, so several read together end in one action. A decoded block passes
 * through the crossfade mix and the stages into `pending`, and reaches the ring on later turns.
 * `written_clock` moves on only once that block is fully taken, and the next one is decoded after
 * that.
 */
#include "playback/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "base/log.h"
#include "playback/engine/broadcast_tap.h"
#include "playback/engine/engine_state.h"

namespace zyv::playback {

namespace {

// Waits last exactly as long as requested here; a clock passed to engine_new may answer real_wait
// with another length.
class SystemClock final : public EngineClock {
public:
    Instant now() override { return std::chrono::steady_clock::now(); }
    std::chrono::nanoseconds real_wait(std::chrono::nanoseconds requested) override { return requested; }
};

// Merges the call operators of several lambdas so std::visit picks one by command type. There is
// no catch-all, so a command type without a handler fails to compile.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

std::shared_ptr<EngineClock> system_clock() {
    static auto clock = std::make_shared<SystemClock>();
    return clock;
}

// A count instead of a flag, so overlapping users can each add and remove their own claim. Above
// 0, write_pending keeps less audio in the ring and output_wait wakes sooner.
std::atomic<int>& low_latency_counter() {
    static std::atomic<int> counter{0};
    return counter;
}

bool command_is_urgent(const EngineCommand& c) {
    if (auto* add = std::get_if<cmd::AddEntries>(&c)) return add->play;
    return std::holds_alternative<cmd::TogglePause>(c) || std::holds_alternative<cmd::SeekLive>(c) ||
           std::holds_alternative<cmd::Next>(c) || std::holds_alternative<cmd::Previous>(c) ||
           std::holds_alternative<cmd::RemoveEntries>(c) || std::holds_alternative<cmd::JumpTo>(c) ||
           std::holds_alternative<cmd::Shutdown>(c);
}

// Defined where EngineState is a complete type, so code holding a handle needs no more than its
// declaration.
void EngineStateDelete::operator()(EngineState* state) const { delete state; }

EngineHandle engine_new(EngineInit init, std::shared_ptr<EngineShared> shared,
                                        std::shared_ptr<AudioOutput> output, std::uint32_t output_rate,
                                        base::Receiver<EngineCommand> commands, std::shared_ptr<EngineClock> clock) {
    return EngineHandle(new EngineState(std::move(init), std::move(shared), std::move(output), output_rate,
                                        std::move(commands), clock ? std::move(clock) : system_clock()));
}

// Takes the handle by value: the state is destroyed on the calling thread once the loop ends.
void engine_run(EngineHandle state) { state->run(); }

EngineState::EngineState(EngineInit init, std::shared_ptr<EngineShared> sh, std::shared_ptr<AudioOutput> out,
                         std::uint32_t rate, base::Receiver<EngineCommand> rx, std::shared_ptr<EngineClock> clk)
    : shared(std::move(sh)),
      output(std::move(out)),
      output_rate(rate),
      commands(std::move(rx)),
      clock(std::move(clk)),
      opener(std::move(init.opener)) {
    // Counted before the move below empties init.entries.
    const std::size_t n = init.entries.size();
    entries = std::move(init.entries);
    album_ids = std::move(init.album_identities);
    gains = std::move(init.replaygain);
    hints = std::move(init.hints);
    // The three lists run parallel to `entries`. Padding or trimming them to n keeps an entry's
    // index valid in each, even when the caller supplied fewer items.
    album_ids.resize(n);
    gains.resize(n);
    hints.resize(n);
    // At the start an item's id equals its entry index. New ids continue from n, so they cannot
    // collide with these.
    for (std::size_t i = 0; i < n; ++i) order.push_back(OrderItem{i, i, entry_is_live(entries[i])});
    next_id = n;
    // Clamped to the last entry: with 5 entries a requested 9 becomes 4.
    start_position = n == 0 ? 0 : std::min(init.start_position, n - 1);
    // The first publication, made before the start entry is open, already
    // names it: an edit read from it lands around the entry about to play.
    current_position = start_position;
    live_buffer_secs = std::max<std::uint32_t>(init.live_buffer_secs, 30);
    stage_rate = output_rate;
    last_tags_publish = clock->now();
}

void EngineState::run() {
    for (auto& s : stages) s->set_rate(output_rate);
    publish_queue();
    if (!order.empty()) {
        const std::size_t p = start_position;
        // A live entry that starts paused is not opened. The segment still names it on the
        // timeline, and `resume_pending` leaves the connection to resume_live.
        if (!shared->playing.load() && entry_is_live(entries[order[p].entry])) {
            current_position = p;
            current_entry = order[p].entry;
            resume_pending = 0;
            shared->push_segment(TimelineSegment{0, current_entry, 0});
        } else {
            shared->set_opening_entry(order[p].entry);
            if (auto o = open_at(p, true)) {
                install(o->position, o->facts, 0, 0);
                current_ = std::move(o->decoder);
            }
            // Cleared whether or not the open succeeded, or a failed entry would be shown as
            // opening for good.
            shared->set_opening_entry(std::nullopt);
        }
    }
    while (turn()) {
    }
    current_.reset();
}

// One pass of the loop; false only after a Shutdown. Requests are reset at the top, so they live
// for a single turn and must be carried out in the turn that read them.
bool EngineState::turn() {
    // Lowered before the commands are read. Done afterwards, it could wipe an interrupt raised for
    // a command that arrived in between.
    shared->interrupt->store(false);
    jump.reset();
    seek.reset();
    seek_after_jump.reset();
    play_requested = false;
    current_changed = false;
    step_this_turn.reset();
    if (!drain()) return false;

    bool acted = false;
    // Most handlers clear `seek` when they set `jump`, and the reverse. SetLoopMode does not, and
    // then the jump wins.
    if (jump) {
        resume_pending.reset();
        ab_loop.reset();
        shared->set_ab_bounds(std::nullopt);
        // -1 means the target lies outside the order, as when Previous is read on an empty queue:
        // target 0, size 0.
        const std::int64_t to =
            jump->target < order.size() ? std::int64_t(order[jump->target].entry) : -1;
        perform_jump(*jump, seek_after_jump);
        if (step_this_turn) shared->step_entry.store(to);
        acted = true;
    } else if (seek) {
        resume_pending.reset();
        if (seek->live) live_seek(seek->seconds);
        else seek_position(seek->seconds);
        acted = true;
    }
    if (step_this_turn) {
        // A step undone by a later seek in the same read went nowhere.
        if (!jump) shared->step_entry.store(-1);
        // Stored after step_entry, so a reader that sees this step number finds the entry that
        // belongs to it.
        shared->step_read.store(*step_this_turn);
    }
    // The start that toggle_after_pending held back happens here, once the jump or seek has been
    // carried out.
    if (play_requested) shared->playing.store(true);
    if (acted) return true;

    // A queue edit touched the entry being decoded. The undelivered block is dropped and decoding
    // restarts at the entry following the audible one, because the decoder may already be ahead of
    // what is heard.
    if (!resume_pending && current_changed) {
        pending.clear();
        pending_written = 0;
        std::optional<std::size_t> after;
        if (auto a = audible_position()) {
            if (*a + 1 < order.size()) after = *a + 1;
            else if (loop_mode == 1 && !order.empty()) after = 0;
        }
        current_.reset();
        if (after) {
            if (auto o = open_at(*after)) {
                install(o->position, o->facts, 0, 0);
                current_ = std::move(o->decoder);
            }
        }
        return true;
    }
    feed();
    return true;
}

// Handles commands until the channel is empty; false only on Shutdown. The stashed command goes
// first: wait_for took it off the channel ahead of those still queued.
bool EngineState::drain() {
    while (true) {
        std::optional<EngineCommand> c;
        if (stashed) {
            c = std::move(stashed);
            stashed.reset();
        } else {
            auto [status, item] = commands.try_recv();
            // With every sender gone the engine goes on with what it has;
            // only a Shutdown ends it.
            if (status == base::RecvStatus::Closed) {
                commands_closed = true;
                return true;
            }
            if (status == base::RecvStatus::Timeout) return true;
            c = std::move(item);
        }
        if (!handle(*c)) return false;
    }
}

// A start read together with a seek or jump still to be carried out waits
// for it: played at once, the old place would sound, and be shown, first.
void EngineState::toggle_after_pending() {
    // A start already held back counts as playing, so a second toggle undoes it. Paused, then
    // seek, toggle, toggle in one read: the first sets play_requested, the second clears it and
    // playback stays paused.
    const bool playing = shared->playing.load() || play_requested;
    if (!playing && (seek || jump)) {
        play_requested = true;
        return;
    }
    play_requested = false;
    shared->playing.store(!playing);
}

// Applies one command and returns false only for Shutdown, which ends the loop without reading the
// rest.
bool EngineState::handle(EngineCommand& command) {
    auto cancel_preview = [&] { shared->preview_frames.store(0); };
    return std::visit(
        Overload{
            [&](cmd::TogglePause&) {
                cancel_preview();
                if (idle()) {
                    // After the queue has run out there is no decoder to unpause, so a toggle
                    // restarts the last audible entry, or the first one if that position no longer
                    // exists.
                    if (shared->queue_ended.load()) {
                        shared->playing.store(true);
                        if (auto a = audible_position(); a && *a < order.size())
                            jump = PendingJump{*a, false};
                        else if (!order.empty())
                            jump = PendingJump{0, false};
                        seek.reset();
                    } else if (resume_pending) {
                        resume_live();
                    } else {
                        toggle_after_pending();
                    }
                } else {
                    toggle_after_pending();
                }
                return true;
            },
            [&](cmd::SeekTo& c) {
                cancel_preview();
                auto a = audible_position();
                // The entry decides: an item's flag is the sender's mark (the
                // player's "queued"), not whether the stream can seek.
                if (a && *a < order.size() && entry_is_live(entries[order[*a].entry])) {
                    seek.reset();
                    jump.reset();
                } else {
                    seek = PendingSeek{false, std::max(c.seconds, 0.0)};
                    jump.reset();
                }
                return true;
            },
            [&](cmd::SeekLive& c) {
                cancel_preview();
                seek = PendingSeek{true, std::max(c.seconds_behind, 0.0)};
                jump.reset();
                return true;
            },
            [&](cmd::PreviewSnippet& c) {
                if (idle() || shared->playing.load()) return true;
                // Seconds become whole output frames: 0.25 s at 48000 Hz gives 12000. Ignored
                // above while playing or idle.
                shared->preview_frames.store(round_frames(std::floor(c.seconds * output_rate)));
                return true;
            },
            [&](cmd::Next& c) {
                cancel_preview();
                step_this_turn = c.step;
                seek.reset();
                // Counts from a jump already requested in this read, so quick presses add up: from
                // position 2, three Next commands lead to 5 if the order is that long. Without one
                // it counts from what is heard, not from what is being decoded.
                auto base = jump ? std::optional(jump->target) : audible_position();
                std::size_t b = base.value_or(0);
                if (b + 1 < order.size())
                    jump = PendingJump{b + 1, false};
                else if (loop_mode == 1 && !order.empty())
                    jump = PendingJump{0, false};
                return true;
            },
            [&](cmd::Previous& c) {
                cancel_preview();
                step_this_turn = c.step;
                seek.reset();
                auto base = jump ? std::optional(jump->target) : audible_position();
                std::size_t b = base.value_or(0);
                std::size_t t = b == 0 ? 0 : b - 1;
                // At the first entry, Previous wraps to the last one under loop mode 1 and
                // otherwise starts the first entry again.
                if (b == 0 && loop_mode == 1) t = order.empty() ? 0 : order.size() - 1;
                jump = PendingJump{t, true};
                return true;
            },
            [&](cmd::SetVolume& c) {
                // NaN is tested first because std::clamp would hand it back unchanged. The upper
                // limit of 2 doubles the amplitude.
                float v = std::isnan(c.volume) ? 0.0f : std::clamp(c.volume, 0.0f, 2.0f);
                shared->volume.store(v);
                return true;
            },
            [&](cmd::SetLoopMode& c) {
                loop_mode = c.mode;
                // Nothing is being decoded when idle, so a new mode has to start playback itself:
                // mode 1 from the first entry, any other nonzero mode from the current one. Mode 0
                // withdraws a jump requested earlier in the read.
                if (idle()) {
                    if (c.mode == 0)
                        jump.reset();
                    else if (c.mode == 1)
                        jump = order.empty() ? std::nullopt : std::optional(PendingJump{0, false});
                    else
                        jump = PendingJump{current_position, false};
                }
                return true;
            },
            [&](cmd::SetShuffle& c) {
                reorder_upcoming(c.on, false, {});
                return true;
            },
            [&](cmd::ReorderUpcoming& c) {
                reorder_upcoming(false, true, c.ids);
                return true;
            },
            [&](cmd::SetStopAfter& c) {
                stop_after = c.on;
                return true;
            },
            [&](cmd::SetAbLoop& c) {
                set_ab_loop(c.on, c.a, c.b);
                return true;
            },
            [&](cmd::AddEntries& c) {
                add_entries(c);
                return true;
            },
            [&](cmd::RemoveEntry& c) {
                remove_entry(c.id);
                return true;
            },
            [&](cmd::RemoveEntries& c) {
                remove_entries(c.ids);
                return true;
            },
            [&](cmd::MoveEntry& c) {
                move_entry(c.id, c.after);
                return true;
            },
            [&](cmd::JumpTo& c) {
                cancel_preview();
                seek.reset();
                // An id no longer in the order leaves an earlier jump request standing.
                if (auto p = position_of_id(c.id)) jump = PendingJump{*p, false};
                return true;
            },
            [&](cmd::AddStage& c) {
                if (c.stage) {
                    // run() announces the rate only to stages present at its start, so a later one
                    // must learn it before its first process call.
                    c.stage->set_rate(stage_rate);
                    stages.push_back(std::move(c.stage));
                }
                return true;
            },
            [&](cmd::SetCrossfade& c) {
                crossfade_secs = std::isnan(c.seconds) ? 0.0f : std::clamp(c.seconds, 0.0f, 12.0f);
                crossfade_albums = c.albums;
                return true;
            },
            [&](cmd::SetLiveBuffer& c) {
                live_buffer_secs = std::max<std::uint32_t>(c.seconds, 30);
                if (current_ && current_->tape) current_->tape->set_capacity_secs(live_buffer_secs);
                return true;
            },
            [&](cmd::SetReplayGain& c) {
                replaygain_preamp_db = c.preamp_db;
                replaygain_fallback_db = c.fallback_db;
                replaygain_mode = c.mode;
                // Both sides of a running crossfade are updated, or the outgoing entry would
                // finish at its old gain.
                if (current_) current_->gain = gain_of(current_entry);
                if (outgoing) outgoing->slot.track.gain = gain_of(outgoing->entry);
                return true;
            },
            [&](cmd::ReplaceOutput& c) {
                replace_output(std::move(c.output));
                return true;
            },
            [&](cmd::Shutdown&) { return false; },
        },
        command);
}

// Counts samples, two per frame, still waiting in the ring; 0 without an output.
std::size_t EngineState::ring_samples() const { return output ? output->producer.readable() : 0; }

// Sleeps for half of the buffered time, a quarter in low latency, so the ring is refilled before
// it runs dry. 48000 samples at 48000 Hz are 0.5 s, giving a wait of 0.25 s, or 16 ms when `fast`.
// The 1 ms floor keeps a nearly empty ring from turning the loop into a spin, and a rate of 0
// counts as 1 to avoid dividing by zero.
std::chrono::nanoseconds EngineState::output_wait(bool fast) const {
    double rate = output_rate == 0 ? 1.0 : double(output_rate);
    double buffered = double(ring_samples()) / 2.0 / rate;
    double secs = buffered / (low_latency_counter().load() > 0 ? 4.0 : 2.0);
    double hi = fast ? 0.016 : 0.250;
    secs = std::clamp(secs, 0.001, hi);
    return std::chrono::nanoseconds(std::int64_t(secs * 1e9));
}

// Waits on the command channel instead of sleeping, so a command cuts the wait short. It is kept
// in `stashed` for the next drain, since receiving has already removed it from the channel.
void EngineState::wait_for(std::chrono::nanoseconds d) {
    const auto real = clock->real_wait(d);
    if (!commands_closed) {
        auto [status, item] = commands.recv_for(real);
        if (status == base::RecvStatus::Ok) stashed = std::move(item);
        if (status != base::RecvStatus::Closed) return;
        commands_closed = true;
    }
    // A closed channel answers at once: without the sleep the loop would spin.
    std::this_thread::sleep_for(real);
}

// Pushes as much of `pending` as fits and returns true once all of it is delivered.
// `pending_written` remembers the place, so a partly taken block continues from there on the next
// turn.
bool EngineState::write_pending() {
    if (!output || !output->producer) {
        // No output: nothing can sound, but the clock moves so the loop goes on.
        return true;
    }
    std::size_t cap = output->producer.capacity();
    // Low latency keeps at most 120 ms in the ring: at 48000 Hz that is 5760 frames, or 11520
    // samples.
    if (low_latency_counter().load() > 0)
        cap = std::min(cap, std::size_t(2 * std::size_t(std::floor(double(output_rate) * 120.0 / 1000.0))));
    std::size_t in_ring = output->producer.readable();
    // The ring may hold more than the cap right after low latency is switched on. The test keeps
    // the unsigned subtraction from wrapping into a huge room.
    std::size_t room = cap > in_ring ? cap - in_ring : 0;
    std::size_t left = pending.size() - pending_written;
    std::size_t n = output->producer.push(pending.data() + pending_written, std::min(room, left));
    pending_written += n;
    return pending_written >= pending.size();
}

// Delivers the previous block before decoding another, so at most one decoded block waits outside
// the ring. An empty `pending` counts as delivered and goes straight on to decoding.
void EngineState::feed() {
    tape_housekeeping();
    if (!write_pending()) {
        wait_for(output_wait(current_ && current_->tape));
        return;
    }
    // Two samples make one frame. This must come before the clear, which discards the size.
    written_clock += pending.size() / 2;
    pending.clear();
    pending_written = 0;
    if (!current_) {
        idle_step();
        return;
    }
    shared->idle.store(false);
    maybe_start_crossfade();
    // Tested again because starting a crossfade can leave no current decoder.
    if (!current_) return;
    bool goes_on = decode_more(*current_, output_rate, pending);
    apply_ab_loop(goes_on);
    // The outgoing entry is mixed in before the stages, so they filter the sum as one signal. The
    // tap comes after them, so a broadcast gets the same processed block as the output.
    mix_outgoing();
    for (auto& s : stages) s->process(pending.data(), pending.size());
    broadcast_tap(pending.data(), pending.size(), output_rate);
    if (!goes_on) end_of_entry();
}

// Runs when no decoder is left. Audio still in the ring plays out first; only then does a pending
// stop take effect or the queue count as ended.
void EngineState::idle_step() {
    shared->idle.store(true);
    if (resume_pending) {
        wait_for(std::chrono::milliseconds(250));
        return;
    }
    cancel_crossfade();
    if (ring_samples() > 0) {
        wait_for(output_wait(false));
        return;
    }
    if (stop_pending) {
        stop_pending = false;
        // `stop_after` is read again here, so withdrawing it while the ring drained lets playback
        // run on into the next entry.
        if (stop_after) shared->playing.store(false);
        // The next entry is opened even when playback has just stopped, so a later toggle starts
        // there without a jump.
        if (auto next = next_position(current_position)) {
            if (auto o = open_at(*next)) {
                install(o->position, o->facts, 0, 0);
                current_ = std::move(o->decoder);
                return;
            }
        }
    }
    shared->queue_ended.store(true);
    wait_for(std::chrono::milliseconds(250));
}

// Positions index `order`, while entry numbers index `entries`. A position found here is stale as
// soon as the order is edited.
std::optional<std::size_t> EngineState::position_of_entry(std::uint64_t entry) const {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].entry == entry) return i;
    return std::nullopt;
}

std::optional<std::size_t> EngineState::position_of_id(std::uint64_t id) const {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].id == id) return i;
    return std::nullopt;
}

// What is heard lags behind the decoder by the ring's contents. While entry 3 still sounds and 4
// is being decoded this gives 3's position, so Next leads to 4 and does not skip it. The fallback
// may lie outside an empty order, so callers check the range before indexing.
std::optional<std::size_t> EngineState::audible_position() const {
    if (auto a = shared->audible_at_clock(output_rate)) {
        // The current entry first: a looping track sits once in the order.
        if (current_position < order.size() && order[current_position].entry == a->first) return current_position;
        if (auto p = position_of_entry(a->first)) return p;
    }
    return current_position;
}

// Mode 2 repeats the same position and mode 1 wraps around. With 3 entries, going on from position
// 2 gives 2 in mode 2, 0 in mode 1 and nothing in mode 0.
std::optional<std::size_t> EngineState::next_position(std::size_t from) const {
    if (loop_mode == 2 && from < order.size()) return from;
    if (from + 1 < order.size()) return from + 1;
    if (loop_mode == 1 && !order.empty()) return 0;
    return std::nullopt;
}

}  // namespace zyv::playback
