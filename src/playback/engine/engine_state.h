#pragma once
// The decode thread's own state. Internal to the engine files.

#include <chrono>
#include <optional>
#include <vector>

#include "playback/decode/track_decoder.h"
#include "playback/engine/engine.h"

namespace zyv::playback {

struct OrderItem {
    std::uint64_t id = 0;
    std::uint64_t entry = 0;
    bool flag = false;
};

struct Outgoing {
    DecoderSlot slot;
    std::uint64_t fade_position = 0;
    std::uint64_t fade_length = 0;
    std::uint64_t entry = 0;
};

struct Opened {
    TrackDecoder decoder;
    TrackFacts facts;
    std::size_t position = 0;
    std::optional<HeaderTags> tags;
};

struct Snapshot {
    TrackDecoder decoder;
    std::uint64_t clock = 0;
    std::uint64_t residual = 0;
    std::uint64_t entry = 0;
};

struct PendingJump {
    std::size_t target = 0;
    bool from_previous = false;
};

struct PendingSeek {
    bool live = false;
    double seconds = 0;
};

struct AbLoop {
    std::uint64_t entry = 0;
    std::uint64_t a = 0, b = 0;
};

class EngineState {
public:
    EngineState(EngineInit init, std::shared_ptr<EngineShared> shared, std::shared_ptr<AudioOutput> output,
                std::uint32_t rate, base::Receiver<EngineCommand> commands, std::shared_ptr<EngineClock> clock);
    void run();

    // ---- loop (engine.cpp) -------------------------------------------------
    bool turn();  // false: end the thread
    bool drain();
    bool handle(EngineCommand& command);
    void feed();
    void idle_step();
    void wait_for(std::chrono::nanoseconds d);
    std::chrono::nanoseconds output_wait(bool fast) const;
    std::size_t ring_samples() const;
    bool write_pending();

    // ---- positions ---------------------------------------------------------
    std::optional<std::size_t> audible_position() const;
    std::optional<std::size_t> position_of_entry(std::uint64_t entry) const;
    std::optional<std::size_t> position_of_id(std::uint64_t id) const;
    std::optional<std::size_t> next_position(std::size_t from) const;
    bool idle() const { return !current_; }

    // ---- track changes (track_change.cpp) -----------------------------------
    /// Opens the first openable entry at or after `position`. When the
    /// entry was asked for (`asked`: a start, a jump, a resume) and is a
    /// live stream that cannot be opened, nothing else is tried: the engine
    /// stops on it instead of playing what follows unasked.
    std::optional<Opened> open_at(std::size_t position, bool asked = false);
    void install(std::size_t position, const TrackFacts& facts, std::uint64_t offset, std::uint64_t lead_in);
    std::uint64_t flush_output();
    std::optional<Snapshot> crossfade_snapshot(std::optional<TrackDecoder> old);
    void push_segment(std::uint64_t frames_ahead, double seconds);
    void perform_jump(PendingJump jump, std::optional<double> seek_after);
    void end_of_entry();
    void maybe_start_crossfade();
    void mix_outgoing();
    float gain_of(std::uint64_t entry) const;
    void cancel_crossfade();

    // ---- queue edits (queue_edits.cpp) ---------------------------------------
    void publish_queue();
    bool current_is_ahead() const;
    void add_entries(cmd::AddEntries& c);
    void remove_entry(std::uint64_t id);
    void remove_entries(const std::vector<std::uint64_t>& ids);
    void move_entry(std::uint64_t id, std::optional<std::uint64_t> after);
    void reorder_upcoming(bool shuffle_on, bool by_ids, const std::vector<std::uint64_t>& ids);

    // ---- seeking (seeking.cpp) -----------------------------------------------
    void seek_position(double seconds);
    void set_ab_loop(bool on, double a, double b);
    void apply_ab_loop(bool& goes_on);
    void replace_output(std::shared_ptr<AudioOutput> output);
    void resume_live();
    void toggle_after_pending();
    void live_seek(double seconds_behind);
    void tape_housekeeping();
    double unheard_secs() const;

    // ---- state -------------------------------------------------------------
    std::shared_ptr<EngineShared> shared;
    std::shared_ptr<AudioOutput> output;
    std::uint32_t output_rate;
    base::Receiver<EngineCommand> commands;
    std::shared_ptr<EngineClock> clock;
    std::shared_ptr<OpenerContext> opener;

    std::vector<QueueEntry> entries;
    std::vector<std::optional<std::uint64_t>> album_ids;
    std::vector<ReplayGainInfo> gains;
    std::vector<std::optional<OpeningHint>> hints;
    std::vector<OrderItem> order;
    std::uint64_t next_id = 0;
    std::size_t current_position = 0;
    std::uint64_t current_entry = 0;
    std::size_t start_position = 0;
    std::optional<EngineCommand> stashed;
    // Every sender is gone: nothing more can come, and each wait is a sleep.
    bool commands_closed = false;
    std::optional<std::uint64_t> step_this_turn;  // the number of the last step read this turn
    std::optional<Outgoing> outgoing;
    std::vector<float> pending;
    std::size_t pending_written = 0;
    std::uint64_t written_clock = 0;
    std::vector<std::shared_ptr<ProcessingStage>> stages;
    std::uint32_t stage_rate = 0;

    float replaygain_preamp_db = 0, replaygain_fallback_db = 0;
    std::uint8_t replaygain_mode = 0;
    float crossfade_secs = 0;
    std::uint32_t live_buffer_secs = 30;
    std::uint8_t loop_mode = 0;
    bool stop_after = false, crossfade_albums = false;
    bool stop_pending = false, crossfade_started = false;
    std::optional<AbLoop> ab_loop;
    std::optional<std::uint64_t> resume_pending;
    std::optional<std::uint64_t> just_started;
    std::optional<EngineClock::Instant> paused_since;
    EngineClock::Instant last_tags_publish{};
    std::optional<std::uint64_t> last_tags_identity;

    std::optional<TrackDecoder> current_;
    // A live stream asked for could not be opened: the engine stays stopped
    // on it and entries added meanwhile wait for a play; the next jump ends
    // it.
    bool refusal_hold = false;

    // Per-turn accumulators.
    std::optional<PendingJump> jump;
    std::optional<PendingSeek> seek;
    std::optional<double> seek_after_jump;
    bool play_requested = false;
    bool current_changed = false;
};

}  // namespace zyv::playback
