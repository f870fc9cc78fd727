#pragma once
// The player service: owns the link to the running engine and the bookkeeping
// the engine does not keep, turns requests into engine commands, polls what
// the engine publishes every 16 ms and tells observers through `changed`.
// Lives on the UI thread; other threads reach it only through queued calls.

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/channel.h"
#include "core/settings/settings.h"
#include "library/sqlite/connection.h"
#include "playback/engine/engine_command.h"
#include "services/player/analysis_feed.h"
#include "services/player/player_types.h"

namespace zyv::services {

class Player : public QObject {
    Q_OBJECT

public:
    explicit Player(PlayerEnv env = {}, QObject* parent = nullptr);
    ~Player() override;

    // ---- lifecycle --------------------------------------------------------
    void start_engine(std::vector<ItemKey> items, std::size_t start_index, bool paused,
                      std::vector<std::uint8_t> queued_marks, bool keep_order, double start_seconds,
                      std::vector<std::optional<std::uint64_t>> album_identities = {});
    void restore_queue(std::vector<ItemKey> items, std::vector<std::uint8_t> queued_marks, std::size_t start_index,
                       double position);
    /// Loads one entry paused at `position` (the session restore).
    void play_item_at(ItemKey item, double position);
    /// Plays one entry now, from `position`.
    void play_entry_from(ItemKey item, double position);
    void restore_queue_origin(const std::string& reference);
    bool restart_engine();
    std::uint32_t live_buffer_secs() const;
    float step_preview_ms() const;
    std::optional<std::chrono::nanoseconds> sleep_timer_remaining() const;
    /// How often the engine is polled now: every 16 ms, or four times a
    /// second while it has been paused with nothing moving.
    std::chrono::milliseconds poll_interval() const;
    std::vector<LibraryFacts> queue_entry_facts(const std::vector<ItemKey>& items);
    std::pair<bool, float> eq_response_db(float hz) const;
    bool engine_running() const { return link_ != nullptr; }
    const core::Settings& settings() const { return settings_; }
    std::shared_ptr<AnalysisFeed> analysis_feed() const { return feed_; }
    std::shared_ptr<playback::EngineShared> engine_shared() const;
    std::optional<std::string> notice() const { return notice_; }
    /// The stream the engine last could not open, while it is not retried
    /// with success and no new queue replaced it.
    const std::optional<StreamRefusal>& stream_refusal() const { return refusal_; }
    /// The running output's rate; 48000 while no engine runs.
    std::uint32_t output_rate() const { return link_ ? link_->rate : 48000; }

    // ---- engine commands ---------------------------------------------------
    void send_engine_command(playback::EngineCommand command);

    // ---- polling -------------------------------------------------------------
    bool tick();
    bool reopen_output_after_loss();
    void track_live_title();

    // ---- transport ---------------------------------------------------------
    void toggle_pause();
    void stop();
    void next_track();
    void skip_next();
    void previous_track();
    void seek_to(double seconds);
    void seek_by(double delta);
    void seek_live(double seconds_behind);
    void go_live();
    void step(bool backward);
    float step_ms() const;
    void jump_to(std::uint64_t key);
    void play_entry_now(std::uint64_t key);
    bool is_playing() const;
    /// The engine's play flag, which stays on at the queue's end.
    bool play_requested() const;
    bool queue_ended() const;
    /// Where the latest Next or Previous took the engine: none while the
    /// engine has not read it yet; then the entry it went to, none when the
    /// step found nowhere to go.
    std::optional<std::optional<std::uint64_t>> step_landing() const;
    bool simulate_device_lost();

    // ---- queue ---------------------------------------------------------------
    void enqueue_end(std::vector<ItemKey> items);
    void enqueue_next(std::vector<ItemKey> items);
    void enqueue_now(std::vector<ItemKey> items);
    void insert_items(std::optional<std::uint64_t> after, std::vector<ItemKey> items, bool play,
                      std::optional<double> start_at = std::nullopt);
    void play_items(std::vector<ItemKey> items, std::size_t start_index);
    void play_item_from(ItemKey item, double seconds);
    /// Makes `item` the whole queue and plays it from max(position, 0) s,
    /// starting the engine when none runs (a bookmark's Play from Here).
    void play_entry_at(ItemKey item, double position);
    void remove_from_queue(std::vector<std::uint64_t> keys);
    void move_in_queue(std::uint64_t key, std::optional<std::uint64_t> after);
    void clear_upcoming();
    std::vector<playback::QueueItem> upcoming() const;
    std::size_t upcoming_count() const { return upcoming().size(); }
    std::optional<std::pair<std::vector<QueueRow>, std::size_t>> queue_view() const;
    std::vector<std::pair<std::uint64_t, ItemKey>> upcoming_rows(std::size_t limit) const;
    std::optional<std::pair<std::optional<TrackId>, std::vector<QueueRow>>> upcoming_after(bool newest,
                                                                                          std::uint64_t last_key) const;
    struct ResolverRow {
        QueueRow row;
        bool placeholder = false;
    };
    /// At most `count` entries behind the current one, for the unknown-track resolver.
    std::vector<ResolverRow> upcoming_for_resolver(std::size_t count) const;
    std::optional<std::uint64_t> queue_revision() const;
    /// The item and library track an entry of `upcoming` stands for, as
    /// recorded when it was queued; none for an entry of another engine.
    std::optional<std::pair<ItemKey, std::optional<TrackId>>> entry_item(
        const playback::QueueItem& entry) const;
    std::optional<std::uint64_t> tags_revision() const;
    std::optional<std::uint64_t> now_playing_entry_key() const;
    std::optional<std::size_t> current_position(const std::vector<playback::QueueItem>& entries) const;
    /// The entry `current_position` finds the place of: the one decoded, else
    /// the newest buffered, else the one heard; none without an engine.
    std::optional<std::uint64_t> current_entry() const;
    void set_queue_origin(std::shared_ptr<QueueOrigin> origin);
    void set_queue_label(std::optional<std::string> label);
    std::optional<std::string> queue_origin_text() const;
    /// Where the queue came from, as the refills and random starts read it.
    std::shared_ptr<QueueOrigin> queue_origin() const { return origin_; }
    std::optional<std::string> queue_label() const { return label_; }
    void play_similar_to_now_playing();
    void play_similar_to(TrackId seed);
    void play_random();
    /// The track ids recorded for the items of the current queue.
    std::vector<TrackId> queue_track_ids() const;
    const std::deque<TrackId>& recent_tracks() const { return recent_; }

    // ---- placeholders and refill ---------------------------------------------
    struct ResolutionRequest {
        ItemKey item;
        std::optional<std::string> context;
        std::uint64_t generation = 0;
        std::uint64_t key = 0;
    };
    std::vector<ResolutionRequest> unresolved_upcoming();
    void placeholder_resolved(std::uint64_t generation, std::uint64_t key, std::optional<ItemKey> found);
    /// The placeholder playback waits on, by its entry key.
    std::optional<std::uint64_t> pending_next() const;
    /// A stub track to fold into `found` once it plays; `found` is about to
    /// replace the stub's placeholder (the mark goes when it does not).
    void attach_on_play(ItemKey found, TrackId stub);
    /// When something plays that carries a mark, removes and returns it.
    std::optional<std::pair<TrackId, ItemKey>> take_attach_on_play();
    /// The plugin asked first for the unknown entries of this queue.
    const std::optional<std::string>& lookup_plugin() const { return lookup_plugin_; }
    void set_lookup_plugin(std::optional<std::string> id) { lookup_plugin_ = std::move(id); }
    void continuation_refill(std::uint8_t mode, std::uint8_t code, bool force, std::vector<TrackId> ids);
    /// Replaces the queue with `items`, plays the first and keeps the
    /// continuation that extends it when few entries are left.
    void play_with_continuation(std::vector<ItemKey> items,
                                std::shared_ptr<QueueContinuation> continuation);
    /// Keeps a continuation for the queue as it is (a restored session).
    void set_queue_continuation(std::shared_ptr<QueueContinuation> continuation);
    std::shared_ptr<QueueContinuation> queue_continuation() const { return continuation_; }

    // ---- modes -----------------------------------------------------------------
    void set_volume(float volume);
    void toggle_mute();
    void set_shuffle(bool on);
    void toggle_shuffle();
    void set_shuffle_mode(core::ShuffleMode mode);
    void apply_shuffle_mode();
    bool similar_shuffle_active() const;
    void cycle_loop_mode();
    std::uint8_t loop_mode() const;
    void set_crossfade(float seconds);
    void toggle_crossfade();
    void set_crossfade_albums(bool on);
    void set_live_buffer(std::uint32_t seconds);
    void set_step_ms(float ms);
    void set_step_preview_ms(float ms);
    void set_replaygain_mode(core::GainModeSetting mode);
    void set_replaygain_preamp(float db);
    void set_replaygain_fallback(float db);
    void set_replaygain_auto(bool on);
    void set_replaygain_save(core::ReplayGainSave target);
    void set_continuation(core::ContinuationMode mode);
    void toggle_continuation();
    void continue_queue(bool force);
    bool queue_nearly_done() const;
    /// The queue ends on a live stream: continuation adds nothing behind it.
    bool behind_a_station() const;
    void request_similar_rerank(std::uint64_t weight, std::optional<std::uint64_t> seed, bool skipped);
    void on_audible_item_change();
    void toggle_stop_after();
    bool stop_after() const { return stop_after_; }
    void set_sleep_timer(std::optional<std::chrono::nanoseconds> duration);
    base::Result<> set_ab_loop(double a, double b);
    void mark_ab_point();
    void clear_ab_loop();
    AbLoopState ab_loop_state() const;
    std::uint8_t skip_mark() const { return skip_mark_; }
    std::uint64_t save_counter() const { return save_counter_; }

    // ---- now playing -------------------------------------------------------
    std::optional<NowPlaying> now_playing() const;
    TransportSnapshot transport_snapshot() const;
    std::optional<ItemKey> playing_item_key() const;
    std::optional<PlayerTrack> now_playing_track() const;
    std::optional<PlayerTrack> apply_live_tags(std::optional<PlayerTrack> track) const;
    std::optional<std::pair<std::string, std::string>> now_playing_live_tags() const;
    /// The stream tags the engine recorded for the audible entry; none while
    /// no engine runs or nothing was recorded for it (a file, say).
    std::optional<AudibleStreamTags> stream_tags() const;
    std::vector<playback::TitleMark> live_title_history() const;
    std::optional<double> live_title_elapsed() const;
    std::uint8_t now_playing_state() const;
    /// Moves whenever something observers read may have changed: the audible
    /// entry, playing or paused, tags, the queue, the entry's facts, a seek or
    /// any other jump of the position, and every change made through the
    /// player. Steady advance during playback leaves it alone, so an observer
    /// that saw this value may skip the snapshot.
    std::uint64_t change_revision() const { return change_revision_; }
    /// How far the position may stray from steady advance (from where it was
    /// when the revision last moved) before the revision moves, seconds.
    static constexpr double kSteadySlack = 0.25;
    /// The audible position the last notification was sent at, seconds; 0
    /// when nothing plays.
    double notified_position() const { return notified_position_; }
    std::pair<std::uint8_t, std::uint8_t> span_progress_level() const;
    std::optional<float> station_buffer_size() const;
    void stream_refused_notice();

    // ---- output ------------------------------------------------------------
    void set_output_device(std::optional<std::string> device);
    void set_output_format(std::optional<std::string> format);
    void set_period_ms(std::optional<double> period);
    void set_exclusive(bool on);
    void set_output_rate(std::optional<std::uint32_t> rate);
    std::optional<std::uint32_t> audible_source_rate() const;
    bool follow_source_rate();
    std::optional<OutputStatus> output_status() const;
    const std::vector<std::uint32_t>& tried_rates() const { return tried_rates_; }

Q_SIGNALS:
    /// Something observers show may have changed; they ask again.
    void changed();
    /// A stream could not be opened (`stream_refusal` says which and why).
    void stream_refused();

private:
    struct ItemRow {
        ItemKey key;
        playback::ReplayGainInfo gains;
        bool live = false;
        std::optional<TrackId> track_id;
    };
    // An insertion sent to the engine. Its entries' keys are known before the
    // engine reads it: the engine numbers entries in the order they come, as
    // the item table is filled.
    struct SentInsert {
        std::uint64_t first_key = 0;
        std::size_t count = 0;
        std::optional<std::uint64_t> after;
        bool queued = false;
    };
    struct EngineLink {
        base::Sender<playback::EngineCommand> tx;
        std::shared_ptr<playback::EngineShared> shared;
        std::shared_ptr<playback::AudioOutput> output;
        std::uint32_t rate = 48000;
        std::vector<ItemRow> items;
        std::vector<std::uint8_t> start_marks;  // queued marks of the start entries, by key
        std::size_t start_index = 0;
        std::vector<SentInsert> sent;  // insertions the engine may not have published yet
        std::optional<std::uint32_t> requested_rate;
        std::uint64_t tap_gap_seen = 0;  // the output's last tap gap, passed to the feed
        std::uint64_t step_sent = 0;     // the number of the latest Next or Previous sent
        ~EngineLink();
    };
    // The thread of an engine: let go with its link, it ends once the engine
    // reads the shutdown; `ended` is set as it does.
    struct DecodeThread {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    struct TickState {
        bool was_playing = false;
        bool engine_seen = false;
        std::uint64_t revision = 0;
        struct Paused {
            std::uint64_t index = 0;
            std::uint64_t position_bits = 0;
            std::uint64_t timing = 0;
            bool operator==(const Paused&) const = default;
        };
        std::optional<Paused> paused;
    };
    struct LiveTitle {
        std::pair<std::string, std::string> tags;
        std::uint64_t index = 0;
        std::uint64_t revision = 0;
        double position = 0;
        bool changed = false;
    };
    struct PendingNext {
        ItemKey item;
        std::uint64_t key = 0;
        std::optional<std::uint64_t> expected;
    };
    struct AbMarker {
        ItemKey item;
        double a = 0;
        // A section was sent: the mark stands until the engine shows it, so
        // the state never reads as no section in between.
        bool asked = false;
    };
    // The queue a stop kept: Play starts it again at its cursor. Entry i holds
    // item i and has the key i, as an engine started on it numbers them.
    struct StoppedQueue {
        std::vector<ItemRow> items;
        std::vector<std::uint8_t> marks;
        std::size_t cursor = 0;
        std::uint64_t revision = 0;
    };

    /// What the steady tick compares to move the change revision.
    struct Observed {
        std::optional<std::uint64_t> index;
        std::uint64_t tags = 0;
        std::uint64_t queue = 0;
        bool playing = false;
        bool facts = false;
        bool operator==(const Observed&) const = default;
    };
    void notify();
    /// The playing tick's notification: the revision moves only when what
    /// observers read changed or the position left its steady advance.
    void notify_steady(bool playing, std::uint64_t queue_revision);
    Observed observe(bool playing, std::uint64_t queue_revision,
                     const std::optional<std::pair<std::uint64_t, double>>& audible) const;
    void move_revision(const Observed& seen, double position, std::chrono::steady_clock::time_point now);
    void stop_engine();
    playback::OutputRequest output_request() const;
    std::optional<TickState::Paused> paused_timeline() const;
    void start_tick();
    /// After a tick: whether what it read moved decides the next tick's wait.
    void pace_tick(bool moved);
    /// The full rate again at once: something was asked of the engine.
    void wake_tick();
    std::optional<std::pair<std::uint64_t, double>> audible() const;
    const ItemRow* item_row(std::uint64_t index) const;
    /// The engine's published queue with the insertions it has not published
    /// yet laid in, and the position of its current entry (the audible one,
    /// else the engine's). Without an engine: empty.
    std::pair<std::vector<playback::QueueItem>, std::size_t> expected_queue() const;
    /// The key of the current entry of `expected_queue`.
    std::optional<std::uint64_t> expected_current_key() const;
    /// Starts an engine on the queue a stop kept, playing or paused at its
    /// cursor; false when there is none (or an engine runs).
    bool resume_stopped(bool play);
    /// The kept queue's entries from `from` on, as engine entries.
    std::vector<playback::QueueItem> stopped_entries(std::size_t from) const;
    /// After an edit of the kept queue: keys renumbered, views told.
    void stopped_edited();
    bool entry_queued(const playback::QueueItem& item) const;
    std::optional<std::size_t> audible_entry_position(const std::vector<playback::QueueItem>& entries) const;
    std::optional<ItemKey> item_of_entry(const playback::QueueItem& entry) const;
    library::sqlite::Connection* library_connection();
    std::filesystem::path library_path() const;
    void append_items(const std::vector<ItemKey>& items, const std::vector<LibraryFacts>& facts);
    playback::cmd::AddEntries add_command(const std::vector<ItemKey>& items, std::optional<std::uint64_t> after,
                                          bool queued, bool play, std::optional<double> start_at);
    void save_at_once(const std::function<void(core::Settings&)>& change);
    void debounced_save();
    std::uint8_t shuffle_code() const;
    void start_decode_window(const std::filesystem::path& file, double position);
    void extend_by_continuation();
    void continuation_extended(std::vector<TrackId> ids);
    void wait_and_remove(std::uint64_t key, int waits);
    template <class Job, class Apply>
    void run_job(const char* name, Job job, Apply apply);

    PlayerEnv env_;
    core::Settings settings_;
    std::shared_ptr<AnalysisFeed> feed_;
    std::unique_ptr<EngineLink> link_;
    // Joined when the player goes, so no engine runs on into what is torn
    // down after it (at the program's end, its statics).
    std::vector<DecodeThread> decode_threads_;
    QTimer tick_timer_;
    std::uint64_t tick_owner_ = 0;  // counts engine starts: which engine the tick runs for
    TickState tick_state_;
    int quiet_ticks_ = 0;  // paused ticks in a row that found nothing changed

    std::deque<TrackId> recent_;
    std::shared_ptr<QueueOrigin> origin_;
    std::shared_ptr<QueueContinuation> continuation_;
    std::optional<std::string> label_;
    std::optional<PendingNext> pending_next_;
    std::vector<std::pair<ItemKey, TrackId>> attach_on_play_;
    std::optional<std::string> lookup_plugin_;
    std::set<std::uint64_t> handed_placeholders_;
    std::set<std::uint64_t> removed_placeholders_;
    std::vector<std::pair<ItemKey, ItemKey>> resolved_;
    std::uint64_t resolver_generation_ = 0;
    std::optional<std::uint64_t> last_audible_index_;
    std::optional<LiveTitle> live_title_;
    std::optional<library::sqlite::Connection> library_;
    core::ContinuationMode remembered_continuation_ = core::ContinuationMode::continue_;
    bool fill_in_progress_ = false;
    bool filled_once_ = false;
    std::uint64_t fill_revision_ = 0;
    std::uint8_t skip_mark_ = 2;

    bool stop_after_ = false;
    std::optional<std::chrono::steady_clock::time_point> sleep_deadline_;
    std::uint32_t skip_count_ = 0;
    std::optional<std::chrono::steady_clock::time_point> last_skip_at_;
    std::optional<AbMarker> ab_marker_;
    // Where a paused step put the playhead: its preview plays on from there,
    // and the playhead goes back once the preview has played, so a step back
    // ends before where it began.
    struct StepReturn {
        const void* engine = nullptr;  // the engine's shared state the step was sent to
        std::uint64_t item = 0;
        double from = 0;        // the position before the step
        double target = 0;      // the position the step moved to
        bool returned = false;  // the playhead was sent back to the target
    };
    std::optional<StepReturn> step_return_;
    void return_after_preview();
    std::optional<StoppedQueue> stopped_;
    std::optional<std::string> notice_;
    std::optional<StreamRefusal> refusal_;
    std::uint64_t save_counter_ = 0;
    std::vector<std::uint32_t> tried_rates_;
    std::optional<std::uint32_t> rate_follow_;

    std::uint64_t change_revision_ = 0;
    Observed observed_;
    double notified_position_ = 0;
    double anchor_position_ = 0;
    std::chrono::steady_clock::time_point anchor_at_{};
};

}  // namespace zyv::services
